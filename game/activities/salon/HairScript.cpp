/*
 * Trigger entries on the head start two separate treatments. Shampoo passes through a chain of
 * carry, tilt, timed pour and tilt back, whose end swaps the head's collider for the foam's. A
 * dryer starts timed runs that add to one shared `counter`, and the run that fills it ends them
 * all and frees the customer. Between the two, HairWetScript has to rinse the foam, since it sets
 * `useDryer` and switches the head's collider back on.
 */
#include "game/activities/salon/HairScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/activities/salon/SalonSteps.h"
#include "game/activities/shop/ShopItems.h"
#include "game/input/Interactable.h"
#include "game/input/ItemMover.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
// Both the wait in seconds and the amount added per step, so a single run fills the counter from 0
// to 1 in ten steps, about a second.
constexpr float kStep = 0.1f;
}

void HairScript::Start() {
    counter = 0.0f;
    amount = 0.01f;
}

void HairScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!SalonIsFreePlay(world())) {
        return;
    }
    engine::GameObject& entering = other.gameObject();
    // The tag is read from the object that entered, but the item moved is the one being carried;
    // effects are played on the former, and the two need not be the same object.
    if (entering.CompareTag("shampoo") && !isShampooOn && ItemMover::selectedItem) {
        PourShampoo(*ItemMover::selectedItem, entering);
    } else if (entering.CompareTag("dryer") && useDryer && !ishairDry) {
        // Runs add up: with two going from the start, each 0.1 s adds 0.2 and the hair is dry
        // after about 0.5 s.
        StartSequence(DryingRun());
    }
}

void HairScript::PourShampoo(engine::GameObject& shampoo, engine::GameObject& entering) {
    ItemMover::selectedItem.reset();
    // Set before the bottle is carried over, so another entry during the pour cannot start a
    // second one.
    isShampooOn = true;
    SetDraggable(&shampoo, false);
    const glm::vec3 head = transform().position();
    engine::Handle<engine::GameObject> held(&shampoo);
    engine::Handle<engine::GameObject> effects(&entering);
    CarryAndTilt(*this, shampoo, {head.x + 0.4f, head.y + 0.2f, 0.0f}, 45.0f, [this, held, effects] {
        if (effects) {
            PlayEffects(*effects);
        }
        StartSequence(Pouring(held, effects));
    });
}

engine::Sequence HairScript::Pouring(engine::Handle<engine::GameObject> shampoo,
                                     engine::Handle<engine::GameObject> entering) {
    // The effects run for 2 s and a pause of 1 s follows, so the celebration comes 3 s after the
    // pour began.
    co_await engine::Wait{2.0f};
    if (entering) {
        StopEffects(*entering);
    }
    co_await engine::Wait{1.0f};
    CelebrateAt(completePS1.get(), completeSound1, transform().position());
    if (!shampoo) {
        co_return;
    }
    TiltUpright(*this, *shampoo, [this, shampoo] {
        if (auto* item = shampoo->GetComponent<Interactable>()) {
            item->InteractedWith();
            item->isAllowToDrag = true;
        }
        // The head takes no more entries until the shower's rinsing enables its collider again.
        SetColliderEnabled(&gameObject(), false);
        SetColliderEnabled(hairCollider.get(), true); // the foam may be rubbed now
    });
}

engine::Sequence HairScript::DryingRun() {
    while (true) {
        co_await engine::Wait{kStep};
        counter += kStep;
        if (counter >= 1.0f) {
            break;
        }
    }
    Dried();
}

void HairScript::Dried() {
    counter = 0.0f;
    // Other runs may still be going; left alone they would refill the zeroed counter and finish
    // the drying a second time.
    StopAllSequences();
    ishairDry = true;
    CelebrateAt(completePS.get(), completeSound, transform().position());
    SetColliderEnabled(&gameObject(), false);
    if (character) {
        StopEffectsNamed(*character, "waterDropletsPS");
    }
    // `ishairDry` is false again when this method ends, so it is `useDryer` that turns a dryer
    // away until the next rinse. Clearing `isShampooOn` lets the next treatment begin.
    useDryer = false;
    SetDraggable(character.get(), true); // he may get up
    isShampooOn = false;
    ishairDry = false;
}

void HairScript::ResetVariables() {
    isShampooOn = false;
    ishairDry = false;
}

namespace {
const bool registered = engine::RegisterType<HairScript, engine::Behaviour>("HairScript", [](auto& t) {
    t.field("hairCollider", &HairScript::hairCollider);
    t.field("character", &HairScript::character);
    t.field("hair", &HairScript::hair);
    t.field("completeSound", &HairScript::completeSound);
    t.field("completeSound1", &HairScript::completeSound1);
    t.field("completePS", &HairScript::completePS);
    t.field("completePS1", &HairScript::completePS1);
    t.field("useDryer", &HairScript::useDryer);
    t.field("isShampooOn", &HairScript::isShampooOn);
    t.field("ishairDry", &HairScript::ishairDry);
    t.field("counter", &HairScript::counter);
    t.field("amount", &HairScript::amount);
    t.op("ResetVariables", &HairScript::ResetVariables);
});
} // namespace

} // namespace game
