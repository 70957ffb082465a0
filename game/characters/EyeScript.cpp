/*
 * Blinking runs as two timed steps that book each other by name: OpenEyeLid hides the eyelid
 * drawing and books CloseEyeLid after a random wait, and CloseEyeLid shows it and books OpenEyeLid
 * after kClosedTime. Start enters the loop with the eyes open.
 */
#include "game/characters/EyeScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

void EyeScript::Start() {
    OpenEyeLid();
}

void EyeScript::ShowEyeLid(bool shown) {
    // An eyelid with no kind set is left alone; the timing still runs.
    engine::Component* drawing = nullptr;
    // The first flag that is set wins: with both the mesh and the sprite flag on, only the mesh is
    // switched.
    if (isSkinnedMeshRendererBased) {
        drawing = GetComponent<engine::SkinnedSpriteMesh>();
    } else if (IsSpriteRendererBased) {
        drawing = GetComponent<engine::SpriteRenderer>();
    } else if (IsImageBased) {
        drawing = GetComponent<engine::Image>();
    }
    if (drawing) {
        drawing->setEnabled(shown);
    }
}

void EyeScript::OpenEyeLid() {
    ShowEyeLid(false);
    Invoke("CloseEyeLid", world().RandomRange(minDelay, maxDelay));
}

void EyeScript::CloseEyeLid() {
    ShowEyeLid(true);
    Invoke("OpenEyeLid", kClosedTime);
}

namespace {
const bool registered = engine::RegisterType<EyeScript, engine::Behaviour>("EyeScript", [](auto& t) {
    t.field("minDelay", &EyeScript::minDelay);
    t.field("maxDelay", &EyeScript::maxDelay);
    t.field("isSkinnedMeshRendererBased", &EyeScript::isSkinnedMeshRendererBased);
    t.field("IsSpriteRendererBased", &EyeScript::IsSpriteRendererBased);
    t.field("IsImageBased", &EyeScript::IsImageBased);
    // These names must match the strings passed to Invoke above, or the loop has no next step.
    t.op("OpenEyeLid", &EyeScript::OpenEyeLid);
    t.op("CloseEyeLid", &EyeScript::CloseEyeLid);
});
} // namespace

} // namespace game
