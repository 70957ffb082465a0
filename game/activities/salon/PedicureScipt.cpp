/*
 * Runs the foot bath in free play as a chain in which each stage starts the next: a carried bottle
 * touches the bath, is carried over and tilted, pours, is tilted back, and then the bath foams
 * until the customer may get up. `isPedicureApplied` is set at the first stage and cleared at the
 * end of the last, so one treatment runs at a time.
 */
#include "game/activities/salon/PedicureScipt.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/Tweens.h"
#include "game/activities/salon/SalonSteps.h"
#include "game/activities/shop/ShopItems.h"
#include "game/input/Interactable.h"
#include "game/input/ItemMover.h"
#include "game/state/GameManager.h"

namespace game {

void PedicureScipt::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    engine::GameObject* carried = ItemMover::selectedItem.get();
    // Somebody has to be seated and a bottle in the finger. The tag is checked on the colliding
    // object, while the item moved is the carried one, which may be a different object.
    if (!SalonIsFreePlay(world()) || !other || other->tag() != "pedicureBottle" || !sittingPoint ||
        sittingPoint->childCount() == 0 || isPedicureApplied || !carried) {
        return;
    }
    Apply(*carried, *other);
}

void PedicureScipt::Apply(engine::GameObject& bottle, engine::GameObject& colliding) {
    ItemMover::selectedItem.reset();
    // Set before the bottle starts moving, since further contacts on the way would otherwise begin
    // a second treatment.
    isPedicureApplied = true;
    SetDraggable(&bottle, false);
    const glm::vec3 bath = transform().position();
    engine::Handle<engine::GameObject> held(&bottle);
    engine::Handle<engine::GameObject> touching(&colliding);
    // The bottle goes 0.85 to the right of the bath and 0.85 above it: for a bath at (2, 1) that
    // is (2.85, 1.85).
    CarryAndTilt(*this, bottle, {bath.x + 0.85f, bath.y + 0.85f, 0.0f}, 120.0f, [this, held, touching] {
        if (touching) {
            PlayEffects(*touching);
        }
        StartSequence(Painting(held, touching));
    });
}

engine::Sequence PedicureScipt::Painting(engine::Handle<engine::GameObject> bottle,
                                         engine::Handle<engine::GameObject> colliding) {
    // The effects play for 2 s, then 1 s passes before the bottle is tilted back.
    co_await engine::Wait{2.0f};
    if (colliding) {
        StopEffects(*colliding);
    }
    co_await engine::Wait{1.0f};
    if (!bottle) {
        co_return;
    }
    TiltUpright(*this, *bottle, [this, bottle] {
        if (auto* item = bottle->GetComponent<Interactable>()) {
            item->InteractedWith();
            // Gives back the dragging that Apply took away, now that the bottle is upright.
            item->isAllowToDrag = true;
        }
        // The bath stops colliding once the bottle is done, so another bottle does not touch it
        // while it foams.
        SetColliderEnabled(&gameObject(), false);
        CelebrateAt(completePS.get(), completeSound, transform().position());
        PlayEffectsNamed(gameObject(), "foamPS");
        StartSequence(Foaming());
    });
}

engine::Sequence PedicureScipt::Foaming() {
    co_await engine::Wait{5.0f};
    CelebrateAt(completePS1.get(), completeSound1, transform().position());
    // The seat is looked up again after the 5 s, because it may be empty by now.
    if (sittingPoint && sittingPoint->childCount() > 0) {
        SetDraggable(sittingPoint->child(0), true); // she may get up
    }
    StopEffectsNamed(gameObject(), "foamPS");
    // Cleared last, after the foam has been stopped, so the flag covers the whole treatment.
    isPedicureApplied = false;
}

namespace {
const bool registered = engine::RegisterType<PedicureScipt, engine::Behaviour>("PedicureScipt", [](auto& t) {
    t.field("sittingPoint", &PedicureScipt::sittingPoint);
    t.field("completeSound", &PedicureScipt::completeSound);
    t.field("completeSound1", &PedicureScipt::completeSound1);
    t.field("completePS", &PedicureScipt::completePS);
    t.field("completePS1", &PedicureScipt::completePS1);
    t.field("isPedicureApplied", &PedicureScipt::isPedicureApplied);
});
} // namespace

} // namespace game
