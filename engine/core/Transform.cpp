/*
 * Keeps local position, rotation and scale, and derives world values from them by walking up the
 * parents. The local setters store their value and call Invalidate, which marks the whole subtree
 * stale; localToWorld rebuilds a matrix only when it is next asked for. The world setters convert
 * into the parent's space and then go through the local ones. Hierarchy calls pass to the owning
 * GameObject.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
// Shared by all transforms, so no two invalidations get the same number.
std::uint64_t versionCounter = 0;
std::uint64_t NextVersion() {
    return ++versionCounter;
}
} // namespace

std::uint64_t Transform::LatestVersion() {
    return versionCounter;
}

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::Invalidate() {
    dirty_ = true;
    version_ = NextVersion();
    // Runs even if this transform was dirty already, since every change must give each descendant
    // a new version.
    for (const auto& child : owner_->children_) {
        child->transform_.Invalidate();
    }
}

void Transform::setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Invalidate();
}

void Transform::setLocalRotation(const glm::quat& q) {
    // The matrix and the rotation products expect a unit quaternion.
    localRotation_ = glm::normalize(q);
    Invalidate();
}

void Transform::setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Invalidate();
}

void Transform::SetLocal(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    localPosition_ = position;
    localRotation_ = glm::normalize(rotation);
    localScale_ = scale;
    Invalidate();
}

const glm::mat4& Transform::localToWorld() const {
    if (dirty_) {
        // Read right to left: scale first, then rotation, then translation.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        const Transform* p = parent();
        // The recursive call refreshes stale ancestors before their matrix is used.
        world_ = p ? p->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorld()[3]);
}

void Transform::setPosition(const glm::vec3& p) {
    const Transform* par = parent();
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 becomes local x = 2.
    setLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const glm::quat& q) {
    const Transform* p = parent();
    // Solves parent rotation * local = q for local, so the inverse goes on the left.
    setLocalRotation(p ? glm::inverse(p->rotation()) * q : q);
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    // The 1 in w makes the translation count, as a point needs.
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}

int Transform::childCount() const {
    return owner_->childCount();
}

Transform* Transform::child(int index) const {
    GameObject* c = owner_->child(index);
    return c ? &c->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::siblingIndex() const {
    return owner_->siblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    owner_->SetSiblingIndex(index);
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* g = owner_->Find(path);
    return g ? &g->transform() : nullptr;
}

} // namespace engine
