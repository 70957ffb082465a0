#pragma once

#include "engine/core/Handle.h"

#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;

// The world's behaviours in update order (the order they were added, which is scene order), and the
// ones waiting for their Start. Removing leaves a hole that Compact closes at the end of the frame,
// so a frame's loop never sees the list shift under it.
class BehaviourList {
public:
    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour);
    // Start of every queued behaviour that is still active, in update order whatever order they were
    // queued in (an Awake may enable an object that comes later). A Start may queue further
    // behaviours; they start in this same pass.
    void RunPendingStarts();
    // Update (or LateUpdate) of every started, active behaviour that was in the list when the loop
    // began; one destroyed earlier in the frame gets no more steps.
    void RunUpdate();
    void RunLateUpdate();
    // OnApplicationQuit of the same behaviours: the program is closing.
    void RunApplicationQuit();
    void Compact();

private:
    template <class Step> void Run(Step step);

    std::vector<Behaviour*> behaviours_; // nulls are compacted at the end of a frame
    bool hasHoles_ = false;
    std::vector<Handle<Behaviour>> pendingStart_;
};

} // namespace engine
