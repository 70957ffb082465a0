/*
 * Follows one seat of the couch on behalf of the component that owns it. A placed event sets the
 * owner's flag, asks the couch to check and starts the delayed shrink, while Update undoes flag
 * and scale once the point is empty. Bind must come first, since the other methods work through
 * the pointers it stores.
 */
#include "game/activities/wedding/CouchSeat.h"

#include "engine/core/World.h"
#include "game/activities/wedding/CouchHandler2.h"
#include "game/activities/wedding/WeddingScript.h"

namespace game {

// Keeps addresses, not copies: the flag and the couch handle must outlive the seat and stay where
// they are in memory.
void CouchSeat::Bind(engine::Behaviour& owner, bool& found, engine::Handle<engine::GameObject>& couch) {
    owner_ = &owner;
    found_ = &found;
    couch_ = &couch;
}

void CouchSeat::OnEnable() {
    placed_.Subscribe(*owner_, [this](engine::GameObject*) { Placed(); });
}

void CouchSeat::OnDisable() {
    placed_.Unsubscribe();
}

void CouchSeat::Start() {
    *found_ = false;
}

engine::GameObject* CouchSeat::Point() const {
    engine::GameObject& seat = owner_->gameObject();
    return seat.childCount() > 0 ? seat.child(0) : nullptr;
}

void CouchSeat::Placed() {
    // The flag is raised before the couch is asked, because CheckCouch reads it.
    if (WeddingScript::IsGuided(owner_->world())) {
        *found_ = true;
        if (auto* couch = *couch_ ? (*couch_)->GetComponent<CouchHandler2>() : nullptr) {
            couch->CheckCouch();
        }
    }
    owner_->StartSequence(Shrink());
}

engine::Sequence CouchSeat::Shrink() {
    co_await engine::Wait{kShrinkDelay};
    // Taken off meanwhile: the empty seat stays at 1.
    engine::GameObject* point = Point();
    if (point && point->childCount() > 0) {
        point->transform().setLocalScale(glm::vec3(kSittingScale));
    }
}

void CouchSeat::Update() {
    engine::GameObject* point = Point();
    if (!point || point->childCount() > 0) {
        return;
    }
    *found_ = false;
    if (point->transform().localScale() != glm::vec3(1.0f)) {
        point->transform().setLocalScale(glm::vec3(1.0f));
    }
}

} // namespace game
