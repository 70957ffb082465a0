#include "engine/physics/PointerPress.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"

#include <tuple>
#include <vector>

namespace engine {

namespace {
// (has a renderer, sorting layer index, sorting order) of the front-most enabled renderer.
using Rank = std::tuple<bool, int, int>;

bool HasEnabledCollider(const GameObject& object) {
    for (const Collider2D* c : object.GetComponents<Collider2D>()) {
        if (c->enabled()) {
            return true;
        }
    }
    return false;
}

// The object's own drawing: its renderers and its active descendants', except below a descendant
// with a collider of its own (a toy on a shelf is pressed as the toy, and does not put the shelf in
// front of what lies beside it).
void FrontOfDrawing(const GameObject& object, const Renderer*& front) {
    for (const Renderer* r : object.GetComponents<Renderer>()) {
        if (r->isActiveAndEnabled() && (!front || DrawnBefore(*front, *r))) {
            front = r;
        }
    }
    for (int i = 0; i < object.childCount(); ++i) {
        const GameObject* child = object.child(i);
        if (child->activeSelf() && !HasEnabledCollider(*child)) {
            FrontOfDrawing(*child, front);
        }
    }
}

Rank RankOf(const GameObject& object) {
    const Renderer* front = nullptr;
    FrontOfDrawing(object, front);
    return front ? Rank{true, front->sortingLayerIndex(), front->sortingOrder} : Rank{false, 0, 0};
}

std::vector<Handle<Behaviour>> BehavioursOf(const GameObject& object) {
    std::vector<Handle<Behaviour>> out;
    for (Behaviour* b : object.GetComponents<Behaviour>()) {
        out.emplace_back(b);
    }
    return out;
}
} // namespace

void PointerPress::Update(World& world, PhysicsWorld& physics) {
    const Input& input = world.input();
    if (input.mouseButtonUp()) {
        Release();
    }
    if (input.mouseButtonDown()) {
        Press(world, physics);
    }
}

void PointerPress::Press(World& world, PhysicsWorld& physics) {
    pressed_.reset();
    const glm::vec2 screen = world.input().pointerPosition();
    if (world.IsPointerOverInterface(screen)) {
        return;
    }
    const Camera* camera = world.mainCamera();
    if (!camera) {
        return;
    }
    const glm::vec3 at = camera->ScreenToWorldPoint(glm::vec3(screen, 0.0f));
    Collider2D* best = nullptr;
    Rank bestRank{};
    for (Collider2D* c : physics.OverlapPointAll({at.x, at.y})) {
        const Rank rank = RankOf(c->gameObject());
        if (!best || bestRank < rank) {
            best = c;
            bestRank = rank;
        }
    }
    if (!best) {
        return;
    }
    GameObject& object = best->gameObject();
    pressed_.reset(&object);
    for (const Handle<Behaviour>& h : BehavioursOf(object)) {
        if (Behaviour* b = h.get()) {
            b->OnMouseDown();
        }
    }
}

void PointerPress::Release() {
    GameObject* object = pressed_.get();
    pressed_.reset();
    if (!object) {
        return;
    }
    for (const Handle<Behaviour>& h : BehavioursOf(*object)) {
        if (Behaviour* b = h.get()) {
            b->OnMouseUp();
        }
    }
}

} // namespace engine
