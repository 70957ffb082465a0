#pragma once

#include <memory>

namespace engine {

class Object;

// Shared by an object and every handle to it. The object clears `object` when it is destroyed (or
// marked for destruction), so handles read as null from then on and never dangle.
struct ObjectAnchor {
    Object* object = nullptr;
};

// Base of everything that lives in a scene and can be referred to by a weak handle: game objects and
// components. Not copyable: an object has exactly one owner (its parent, its scene or its game object).
class Object {
public:
    Object() : anchor_(std::make_shared<ObjectAnchor>(ObjectAnchor{this})) {}
    virtual ~Object() { anchor_->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True once Destroy was requested; the object is deleted at the end of the frame.
    bool isDestroying() const { return anchor_->object == nullptr; }

    const std::shared_ptr<ObjectAnchor>& anchor() const { return anchor_; }

private:
    friend class GameObject;
    friend class World;
    friend class DestroyQueue;
    // Handles read null from here on; the owner deletes the object later.
    void detachAnchor() { anchor_->object = nullptr; }

    std::shared_ptr<ObjectAnchor> anchor_;
};

} // namespace engine
