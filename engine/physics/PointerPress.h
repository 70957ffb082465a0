#pragma once

#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class PhysicsWorld;
class World;

// Press and release of finger 0 on colliders. When the finger goes down outside the user interface,
// the front-most collider under it is pressed: the one whose object (or a descendant) has the
// enabled renderer drawn in front, compared by (sorting layer, sorting order); a collider without
// renderers is behind any with one, and ties go to the earlier collider in query order. Every
// behaviour on the pressed object gets OnMouseDown; when the finger lifts (or is cancelled), the
// same object's behaviours get OnMouseUp if it still exists, wherever the finger is by then.
class PointerPress {
public:
    void Update(World& world, PhysicsWorld& physics);
    GameObject* pressed() const { return pressed_.get(); }

private:
    void Press(World& world, PhysicsWorld& physics);
    void Release();

    Handle<GameObject> pressed_;
};

} // namespace engine
