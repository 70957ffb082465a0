/*
 * Small helpers that look up a child or a component and change it when it is there; a null object
 * or a missing component leaves everything as it was.
 */
#include "game/activities/shop/ShopItems.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/input/Interactable.h"

namespace game {

engine::GameObject* PlacedItem(engine::GameObject* point) {
    return point && point->childCount() > 0 ? point->child(0) : nullptr;
}

void SetDraggable(engine::GameObject* object, bool allow) {
    if (auto* item = object ? object->GetComponent<Interactable>() : nullptr) {
        item->isAllowToDrag = allow;
    }
}

void SetColliderEnabled(engine::GameObject* object, bool enabled) {
    if (auto* collider = object ? object->GetComponent<engine::Collider2D>() : nullptr) {
        collider->setEnabled(enabled);
    }
}

// Locks the first child's subtree only; items under the box's other children keep their setting.
// The lid is locked even when the box is null or empty.
void LockBoxContents(engine::GameObject* box, engine::GameObject* lid) {
    if (box && box->childCount() > 0) {
        for (Interactable* item : box->child(0)->GetComponentsInChildren<Interactable>(true)) {
            item->isAllowToDrag = false;
        }
    }
    SetDraggable(lid, false);
}

} // namespace game
