/*
 * Each press in free play toggles the water, and during a treatment turning it on also starts the
 * sequence that is due: Wetting while `wetHair` is false, Rinsing once `shampooApplied` is set.
 * Wetting enables the customer's hair colliders, so the head can take shampoo; Rinsing enables
 * them again and sets `useDryer` on the head's HairScript. Turning the water off stops a running
 * sequence. The stored water state is read back in Start.
 */
#include "game/activities/salon/HairWetScript.h"

#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/activities/salon/HairScript.h"
#include "game/activities/salon/SalonSteps.h"
#include "game/input/CameraController.h"
#include "game/props/stateful/SwitcherObject.h"

namespace game {

namespace {
constexpr const char* kWaterKey = "isWaterOn";
constexpr float kStep = 0.1f;

// Picks the customer's hair colliders by tag; with none tagged the list is empty and the callers'
// loops do nothing.
std::vector<engine::Collider2D*> HairColliders(engine::GameObject& customer) {
    std::vector<engine::Collider2D*> out;
    for (auto* collider : customer.GetComponentsInChildren<engine::Collider2D>(true)) {
        if (collider->gameObject().CompareTag("hairCollider")) {
            out.push_back(collider);
        }
    }
    return out;
}
} // namespace

void HairWetScript::Start() {
    wetHair = false;
    counter = 0.0f;
    amount = 0.01f;
    amountR = 0.1f;
    const int stored = world().service<engine::Prefs>().GetInt(kWaterKey);
    // A stored value other than 1 or 0 leaves the water as it was set up.
    if (stored == 1) {
        isWaterOn = true;
        if (showerSound) {
            showerSound->Play();
        }
        // The water is seen as well as heard: the shower's switch shows it running.
        if (auto* water = GetComponent<SwitcherObject>(); water && water->touchCount) {
            // This press goes to the switch component alone. This class's own OnMouseDown would
            // find `isWaterOn` set and, in free play, turn the water off again.
            water->OnMouseDown();
            water->OnMouseUp();
        }
    } else if (stored == 0) {
        isWaterOn = false;
        if (showerSound) {
            showerSound->Stop();
        }
        StopAllSequences();
    }
}

void HairWetScript::OnMouseDown() {
    // The camera is held even while the activity is guided and the press does nothing else;
    // OnMouseUp releases it.
    CameraController::stop = true;
    if (!SalonIsFreePlay(world())) {
        return;
    }
    if (isWaterOn) {
        TurnWaterOff();
        return;
    }
    TurnWaterOn();
    // Outside a treatment the 1 that TurnWaterOn has just stored stays; past this return it is
    // overwritten with 0, so that write has to come after TurnWaterOn.
    if (!operationStart) {
        return;
    }
    // Water used for a treatment is not remembered.
    world().service<engine::Prefs>().SetInt(kWaterKey, 0);
    if (!sittingPoint || sittingPoint->childCount() == 0) {
        return;
    }
    // Hair that is wet but not yet lathered matches neither branch: the water runs and no sequence
    // starts.
    if (!wetHair) {
        character = sittingPoint->child(0);
        StartSequence(Wetting());
    } else if (shampooApplied) {
        character = sittingPoint->child(0);
        // Cleared first, so a customer without a foam mesh does not inherit the last one's. If
        // several meshes carry the tag, the last one found is kept.
        foam.reset();
        for (auto* mesh : character->GetComponentsInChildren<engine::SkinnedSpriteMesh>(true)) {
            if (mesh->gameObject().CompareTag("foam")) {
                foam = mesh;
            }
        }
        StartSequence(Rinsing());
    }
}

void HairWetScript::OnMouseUp() {
    CameraController::stop = false;
}

void HairWetScript::TurnWaterOn() {
    isWaterOn = true;
    if (showerSound) {
        showerSound->Play();
    }
    world().service<engine::Prefs>().SetInt(kWaterKey, 1);
}

void HairWetScript::TurnWaterOff() {
    isWaterOn = false;
    world().service<engine::Prefs>().SetInt(kWaterKey, 0);
    if (showerSound) {
        showerSound->Stop();
    }
    // The progress of a stopped treatment is kept. Wetting stopped at a counter of 0.4 needs about
    // six more steps after the next press, and a half-rinsed foam goes on from the alpha it had.
    StopAllSequences();
}

engine::Sequence HairWetScript::Wetting() {
    while (true) {
        co_await engine::Wait{kStep};
        counter += kStep;
        if (counter >= 1.0f) {
            break;
        }
    }
    // Back to zero, so the next customer's wetting takes the full ten steps.
    counter = 0.0f;
    StopAllSequences();
    wetHair = true;
    if (!character) {
        co_return;
    }
    for (engine::Collider2D* target : HairColliders(*character)) {
        target->setEnabled(true);
        if (completePS) {
            // With several hair colliders the effect is moved to each in turn and plays at the
            // last one.
            completePS->transform().setPosition(target->transform().position());
        }
    }
    if (completePS) {
        completePS->Play();
    }
    PlaySoundEffect(completeSound);
    PlayEffectsNamed(*character, "waterDropletsPS");
}

engine::Sequence HairWetScript::Rinsing() {
    // Without a foam mesh the loop is skipped and the rinse completes at once.
    while (foam) {
        co_await engine::Wait{kStep};
        // The foam may have gone during the wait, so the handle is tested again before use.
        if (!foam) {
            break;
        }
        // With `amountR` at 0.1, foam at full alpha is gone after about ten steps, roughly a
        // second.
        if (RinseStep(*foam, amountR)) {
            break;
        }
    }
    StopAllSequences();
    shampooApplied = false;
    if (foam) {
        CelebrateAt(completePS.get(), completeSound, foam->transform().position());
    }
    if (character) {
        for (engine::Collider2D* target : HairColliders(*character)) {
            // HairScript switched the head's collider off after the pour; without this a dryer's
            // entry would go unnoticed.
            target->setEnabled(true);
            if (auto* head = target->gameObject().GetComponent<HairScript>()) {
                head->useDryer = true;
            }
        }
    }
    // With the treatment over, further presses just toggle the water, and its state is remembered
    // again.
    operationStart = false;
    wetHair = false;
    shampooApplied = false;
}

// Clears the treatment's two progress flags; `operationStart`, `counter` and the water itself stay
// as they are.
void HairWetScript::ResetVariables() {
    wetHair = false;
    shampooApplied = false;
}

namespace {
const bool registered = engine::RegisterType<HairWetScript, engine::Behaviour>("HairWetScript", [](auto& t) {
    t.field("sittingPoint", &HairWetScript::sittingPoint);
    t.field("showerSound", &HairWetScript::showerSound);
    t.field("completeSound", &HairWetScript::completeSound);
    t.field("completePS", &HairWetScript::completePS);
    t.field("shampooApplied", &HairWetScript::shampooApplied);
    t.field("operationStart", &HairWetScript::operationStart);
    t.field("wetHair", &HairWetScript::wetHair);
    t.field("counter", &HairWetScript::counter);
    t.field("amountR", &HairWetScript::amountR);
    t.field("amount", &HairWetScript::amount);
    t.field("character", &HairWetScript::character);
    t.field("foam", &HairWetScript::foam);
    t.field("hair", &HairWetScript::hair);
    t.field("isWaterOn", &HairWetScript::isWaterOn);
    t.op("ResetVariables", &HairWetScript::ResetVariables);
    t.op("OnMouseDown", &HairWetScript::OnMouseDown);
    t.op("OnMouseUp", &HairWetScript::OnMouseUp);
});
} // namespace

} // namespace game
