#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Small steps the shops' props share.

// The item an area's placed event brought: the first child of the point.
engine::GameObject* PlacedItem(engine::GameObject* point);
// Lets the player drag the item on `object`, or not (nothing for an object without one).
void SetDraggable(engine::GameObject* object, bool allow);
// Switches the first 2D collider of `object` on or off.
void SetColliderEnabled(engine::GameObject* object, bool enabled);
// Closes a packed box: every item under the box's first child (inactive ones included) and the lid
// can no longer be dragged.
void LockBoxContents(engine::GameObject* box, engine::GameObject* lid);

} // namespace game
