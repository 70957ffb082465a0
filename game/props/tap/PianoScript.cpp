/*
 * Keeps a piano's sound and particles in step with one stored number. Start applies that number
 * without writing it. A press flips it between 0 and 1 and stores the new value before PlayBoth or
 * StopBoth acts on it.
 */
#include "game/props/tap/PianoScript.h"

#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/input/CameraController.h"

namespace game {

void PianoScript::Start() {
    // Only 0 and 1 are ever stored; anything else leaves the piano as the scene has it.
    const int stored = world().service<engine::Prefs>().GetInt(kKey);
    if (stored == 1) {
        PlayBoth();
    } else if (stored == 0) {
        StopBoth();
    }
}

void PianoScript::OnMouseDown() {
    // Raised before the stored value is looked at, so a press that changes nothing still sets it;
    // OnMouseUp lowers it again.
    CameraController::stop = true;
    auto& prefs = world().service<engine::Prefs>();
    const int stored = prefs.GetInt(kKey);
    if (stored == 0) {
        prefs.SetInt(kKey, 1);
        PlayBoth();
    } else if (stored == 1) {
        prefs.SetInt(kKey, 0);
        StopBoth();
    }
}

void PianoScript::OnMouseUp() {
    CameraController::stop = false;
}

// Sound and particles are checked separately, so a piano with just one of them still works.
void PianoScript::PlayBoth() {
    if (pianoSound) {
        pianoSound->Play();
    }
    if (pianoPS) {
        pianoPS->Play();
    }
}

void PianoScript::StopBoth() {
    if (pianoSound) {
        pianoSound->Stop();
    }
    if (pianoPS) {
        pianoPS->Stop();
    }
}

namespace {
const bool registered = engine::RegisterType<PianoScript, engine::Behaviour>("PianoScript", [](auto& t) {
    t.field("pianoSound", &PianoScript::pianoSound);
    t.field("pianoPS", &PianoScript::pianoPS);
    t.op("OnMouseDown", &PianoScript::OnMouseDown);
    t.op("OnMouseUp", &PianoScript::OnMouseUp);
});
} // namespace

} // namespace game
