#include "engine/core/BehaviourList.h"

#include "engine/core/Behaviour.h"

#include <algorithm>

namespace engine {

void BehaviourList::Add(Behaviour& behaviour) {
    behaviour.updateIndex_ = behaviours_.size();
    behaviours_.push_back(&behaviour);
}

void BehaviourList::Remove(Behaviour& behaviour) {
    if (behaviour.updateIndex_ < behaviours_.size() && behaviours_[behaviour.updateIndex_] == &behaviour) {
        behaviours_[behaviour.updateIndex_] = nullptr;
        hasHoles_ = true;
    }
}

void BehaviourList::QueueStart(Behaviour& behaviour) {
    pendingStart_.emplace_back(&behaviour);
}

void BehaviourList::RunPendingStarts() {
    std::sort(pendingStart_.begin(), pendingStart_.end(),
              [](const Handle<Behaviour>& a, const Handle<Behaviour>& b) {
                  const Behaviour* x = a.get();
                  const Behaviour* y = b.get();
                  return x && (!y || x->updateIndex_ < y->updateIndex_);
              });
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i].get();
        if (b && !b->started_ && b->isActiveAndEnabled()) {
            b->started_ = true;
            b->Start();
        }
    }
    pendingStart_.clear();
}

template <class Step> void BehaviourList::Run(Step step) {
    const std::size_t count = behaviours_.size();
    // The list only grows during the frame, unless a scene is switched at once from inside an
    // Update (which compacts it): stay within its current size.
    for (std::size_t i = 0; i < count && i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        // A behaviour destroyed earlier in this frame is already gone for the game (its handles
        // read null), so it gets no more steps.
        if (b && b->started_ && b->isActiveAndEnabled() && !b->isDestroying()) {
            step(*b);
        }
    }
}

void BehaviourList::RunUpdate() {
    Run([](Behaviour& b) { b.Update(); });
}

void BehaviourList::RunLateUpdate() {
    Run([](Behaviour& b) { b.LateUpdate(); });
}

void BehaviourList::RunApplicationQuit() {
    Run([](Behaviour& b) { b.OnApplicationQuit(); });
}

void BehaviourList::Compact() {
    if (!hasHoles_) {
        return;
    }
    std::erase(behaviours_, nullptr);
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        behaviours_[i]->updateIndex_ = i;
    }
    hasHoles_ = false;
}

} // namespace engine
