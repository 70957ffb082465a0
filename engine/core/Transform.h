#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>

namespace engine {

class GameObject;

// Position, rotation and scale of a game object relative to its parent. The world matrix is cached
// and recomputed only after the transform or one of its ancestors changed. Hierarchy calls are
// shortcuts to the owning GameObject, which holds the children.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p);
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q);
    glm::vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(QuatFromEuler(degrees)); }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s);
    // Sets all three at once with a single invalidation (scene loading, copies).
    void SetLocal(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);

    // World space.
    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void setRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    void setEulerAngles(const glm::vec3& degrees) { setRotation(QuatFromEuler(degrees)); }
    // Product of the local scales up the chain (rotation skew ignored, as the game never needs it).
    glm::vec3 lossyScale() const;

    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    // Changes whenever the world matrix of this transform changes (its own or an ancestor's
    // change). Lets colliders and renderers skip work for objects that did not move.
    std::uint64_t version() const { return version_; }
    // The newest version handed out to any transform: unchanged means no transform anywhere moved,
    // so a service can skip scanning its objects.
    static std::uint64_t LatestVersion();

    // Hierarchy shortcuts.
    int childCount() const;
    Transform* child(int index) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    // Child by name, or by a relative path "A/B/C".
    Transform* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class World;
    void Invalidate();

    GameObject* owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool dirty_ = true;
    std::uint64_t version_ = 0;
};

} // namespace engine
