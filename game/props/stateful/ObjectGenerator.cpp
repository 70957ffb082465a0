/*
 * Hands out pooled objects one per tap. Start locks dragging on the pooled items and records where
 * each one waits; OnMouseDown picks a slot through currentIndexToActive, and HandOut detaches the
 * object, shows it and either gives it to ItemMover or drops it at the instantiation point. When a
 * finite pool is used up, taps fall back to the dispenser's own children. The press raises the
 * shared camera stop flag and OnMouseUp lowers it.
 */
#include "game/props/stateful/ObjectGenerator.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/input/CameraController.h"
#include "game/input/Interactable.h"
#include "game/input/ItemMover.h"

namespace game {

void ObjectGenerator::Start() {
    for (const auto& o : arrayOfObjectsHolding) {
        if (!o) {
            continue;
        }
        if (auto* item = o->GetComponent<Interactable>()) {
            item->isAllowToDrag = false;
            // Put away, it comes back in here as it waits now, to be handed out again in its turn.
            item->SetHome({o->parent(), o->transform().localPosition(), o->transform().localScale(),
                           o->transform().localRotation(), isObjectToHideAutoAtStart || !o->activeSelf()});
        }
        if (isObjectToHideAutoAtStart) {
            o->SetActive(false);
        }
    }
}

void ObjectGenerator::HandOut(engine::GameObject& object) {
    auto* item = object.GetComponent<Interactable>();
    object.SetParent(nullptr, true);
    object.SetActive(true);
    // Items from the object with this exact name stay undraggable, and the pick-up test below then
    // skips them too, so renaming that object in the scene changes its behaviour.
    if (item && gameObject().name() != "CoffeeMachineButton") {
        item->isAllowToDrag = true;
    }
    if (isObjectPickWhenClick) {
        // The finger holds the new item at once.
        engine::Camera* camera = world().mainCamera();
        const glm::vec2 pointer = world().input().pointerPosition();
        if (camera) {
            const glm::vec3 w = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
            object.transform().setPosition({w.x, w.y, 0.0f});
        }
        // This reads the drag permission set above, so the unlocking has to come first.
        if (ItemMover::instance && item && item->isAllowToDrag) {
            ItemMover::instance->PickUp(*item);
        }
    } else {
        if (instantiationPoint) {
            object.transform().setPosition(instantiationPoint->transform().position());
        }
        if (item) {
            item->InteractedWith();
        }
    }
}

void ObjectGenerator::OnMouseDown() {
    if (!enabled()) {
        return;
    }
    CameraController::stop = true;
    // With an item already selected, the tap ends before the sound and the index, so no pool entry
    // is used up. The stop flag is already raised by then and waits for OnMouseUp.
    if (ItemMover::selectedItem) {
        return;
    }
    if (tappingSound && SoundManager::instance) {
        SoundManager::instance->PlayEffect(tappingSound);
    }
    const int count = static_cast<int>(arrayOfObjectsHolding.size());
    int k = currentIndexToActive;
    if (k < count || isGenerateInfinite) {
        // Reached only by an infinite dispenser. With three entries the taps use slots 0, 1 and 2;
        // the fourth finds k at 3 and starts again from slot 0.
        if (k >= count) {
            k = 0;
            currentIndexToActive = 0;
        }
        // The range is tested again because an empty pool still has no slot 0 after the restart.
        if (k < count && arrayOfObjectsHolding[static_cast<std::size_t>(k)]) {
            HandOut(*arrayOfObjectsHolding[static_cast<std::size_t>(k)]);
        }
        // The index moves on even when the slot's handle was empty, so such a slot costs one tap
        // that hands out nothing.
        currentIndexToActive += 1;
    } else if (gameObject().childCount() > 1) {
        // A used-up finite dispenser hands out what it still holds, one child per tap.
        engine::GameObject& child = *gameObject().child(1);
        child.SetActive(true);
        if (instantiationPoint) {
            child.transform().setPosition(instantiationPoint->transform().position());
        }
        if (auto* item = child.GetComponent<Interactable>()) {
            item->isAllowToDrag = true;
            item->InteractedWith();
        }
        // Only if the drop left it in the dispenser: a child that settled on an area stays there.
        if (child.parent() == &gameObject()) {
            child.SetParent(nullptr, true);
        }
    }
}

void ObjectGenerator::OnMouseUp() {
    CameraController::stop = false;
}

namespace {
const bool registered =
    engine::RegisterType<ObjectGenerator, engine::Behaviour>("ObjectGenerator", [](auto& t) {
        t.field("arrayOfObjectsHolding", &ObjectGenerator::arrayOfObjectsHolding);
        t.field("isObjectToHideAutoAtStart", &ObjectGenerator::isObjectToHideAutoAtStart);
        t.field("currentIndexToActive", &ObjectGenerator::currentIndexToActive);
        t.field("instantiationPoint", &ObjectGenerator::instantiationPoint);
        t.field("isGenerateInfinite", &ObjectGenerator::isGenerateInfinite);
        t.field("isObjectPickWhenClick", &ObjectGenerator::isObjectPickWhenClick);
        t.field("tappingSound", &ObjectGenerator::tappingSound);
        t.op("OnMouseDown", &ObjectGenerator::OnMouseDown);
        t.op("OnMouseUp", &ObjectGenerator::OnMouseUp);
    });
} // namespace

} // namespace game
