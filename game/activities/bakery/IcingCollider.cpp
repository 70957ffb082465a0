/*
 * Counts how often an icing bag enters this trigger and shows the count as the layer's opacity.
 * OnTriggerEnter2D starts or strengthens the layer and calls Completed when it is full; Completed
 * closes the trigger and passes the result on, to the cake's CheckCake in free play or to
 * CakeMakingScript in the guided order. The looping sound is shared through SoundManager, with
 * doOnce marking that this layer has asked for it.
 */
#include "game/activities/bakery/IcingCollider.h"

#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/activities/bakery/BakerySteps.h"
#include "game/activities/bakery/CakeMakingScript.h"
#include "game/activities/bakery/CheckCake.h"
#include "game/activities/shop/ShopItems.h"

namespace game {

namespace {
constexpr int kIcedStep = 1;
constexpr int kBags = 6;

// 0 to 5 for the bags "icing (1)" to "icing (6)", else -1.
int BagIndex(const std::string& name) {
    for (int i = 0; i < kBags; ++i) {
        if (name == "icing (" + std::to_string(i + 1) + ")") {
            return i;
        }
    }
    return -1;
}
} // namespace

void IcingCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != "icing") {
        return;
    }
    // Entries that follow without an exit between them must not start the loop again; an exit or a
    // full layer clears the flag.
    if (!doOnce) {
        if (SoundManager::instance) {
            SoundManager::instance->PlayLoop(bottleSound);
        }
        doOnce = true;
    }
    icingName = other.gameObject().name();
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (icingName != currentIcingName) {
        // A new icing: its picture, not yet laid.
        const int bag = BagIndex(icingName);
        // A bag without a picture here leaves the old sprite, but the name and opacity below still
        // start over.
        if (sprite && bag >= 0 && bag < static_cast<int>(icingSprite.size())) {
            sprite->sprite = icingSprite[static_cast<std::size_t>(bag)];
        }
        currentIcingName = icingName;
        amount = 0.0f;
        if (sprite) {
            sprite->color = {1.0f, 1.0f, 1.0f, 0.0f};
        }
    } else {
        // The sprite's own alpha is the running count, and amount stands in only when there is no
        // sprite. Entry 1 sets 0, entry 2 gives 0.1, and entry 11 reaches about 1 and completes
        // the layer.
        amount = (sprite ? sprite->color.a : amount) + 0.1f;
        if (sprite) {
            sprite->color = {1.0f, 1.0f, 1.0f, amount};
        }
        // A tenth of a hair short of 1 after ten additions still counts as full.
        if (amount >= 1.0f - 1e-4f) {
            Completed();
        }
    }
    engine::Log::Info("Icing Name = " + icingName);
    engine::Log::Info("Current Icing Name = " + currentIcingName);
}

void IcingCollider::Completed() {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        sprite->color = engine::Color::White();
    }
    // With the collider off, further rubbing cannot add to a finished layer or complete it twice.
    SetColliderEnabled(&gameObject(), false);
    if (SoundManager::instance) {
        SoundManager::instance->StopLoop();
    }
    doOnce = false;
    if (completePS) {
        completePS->transform().setPosition(transform().position());
        completePS->Play();
    }
    PlaySoundEffect(completeSound);
    amount = 0.0f;
    if (!BakeryIsGuided(world())) {
        SetColliderEnabled(placingObjectForFigure.get(), true);
        SetColliderEnabled(placingObjectForRibbon.get(), true);
        SetColliderEnabled(placingObjectForFlower.get(), true);
        engine::GameObject* cake = gameObject().parent();
        if (auto* check = cake ? cake->GetComponent<CheckCake>() : nullptr) {
            // The step is recorded first because the check reads the list; the cake becomes
            // draggable here only if the other steps are already done.
            check->SetStep(kIcedStep, true);
            check->CheckCakeProcess();
        }
    } else {
        SetColliderEnabled(placingObjectForFlower.get(), true);
        if (CakeMakingScript::instance) {
            CakeMakingScript::instance->IcingDone();
        }
    }
}

// Clearing doOnce lets the next bag entry start the loop again; the opacity reached so far is
// kept.
void IcingCollider::OnTriggerExit2D(engine::Collider2D&) {
    if (SoundManager::instance) {
        SoundManager::instance->StopLoop();
    }
    doOnce = false;
}

namespace {
const bool registered = engine::RegisterType<IcingCollider, engine::Behaviour>("IcingCollider", [](auto& t) {
    t.field("icingSprite", &IcingCollider::icingSprite);
    t.field("placingObjectForFigure", &IcingCollider::placingObjectForFigure);
    t.field("placingObjectForRibbon", &IcingCollider::placingObjectForRibbon);
    t.field("placingObjectForFlower", &IcingCollider::placingObjectForFlower);
    t.field("bottleSound", &IcingCollider::bottleSound);
    t.field("completeSound", &IcingCollider::completeSound);
    t.field("completePS", &IcingCollider::completePS);
    t.field("amount", &IcingCollider::amount);
    t.field("doOnce", &IcingCollider::doOnce);
    t.field("icingName", &IcingCollider::icingName);
    t.field("currentIcingName", &IcingCollider::currentIcingName);
});
} // namespace

} // namespace game
