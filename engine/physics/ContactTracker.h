#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace engine {

class Collider2D;
class PhysicsWorld;

// Which collider pairs touch, frame to frame, and the enter/stay/exit notifications that follow.
//
// A pair counts when the two shapes overlap (edges touching included), they are not on the same
// body, and at least one has a moving body (dynamic or kinematic; a frozen dynamic body counts).
// A trigger on either side makes it a trigger pair (OnTrigger*), decided when the pair begins.
//
// Work is incremental: only pairs with a collider rebuilt since the last step are tested again, and
// only rebuilt colliders look for new partners (everything is re-tested after bodies come, go or
// change type). Pairs are found first and sent afterwards, so notifications may move, disable or
// destroy anything. When a collider leaves the world (disabled, object deactivated or destroyed)
// its pairs end at once with Exit, while both colliders still exist.
class ContactTracker {
public:
    // Finds this frame's pairs. `moved`: colliders rebuilt since the last step; `full`: re-test all.
    void Collect(PhysicsWorld& physics, const std::vector<Collider2D*>& moved, bool full);
    // Sends what Collect found: exits first, then enters and stays, each in pair order.
    void Dispatch();
    // `collider` is leaving the world: end its pairs now (Exit to the sides still in the scene).
    void Remove(Collider2D& collider);

    std::size_t pairCount() const { return pairs_.size(); }

private:
    enum class Phase { Enter, Stay, Exit };
    // a has the lower query order; both are in the world while the pair exists.
    struct Pair {
        std::uint64_t key;
        Collider2D* a;
        Collider2D* b;
        bool trigger;
    };
    struct Event {
        Pair pair;
        Phase phase;
        bool done;
    };

    static bool Touching(Collider2D& a, Collider2D& b);
    static Pair MakePair(Collider2D& x, Collider2D& y);
    bool HasPair(std::uint64_t key) const;
    // Sends one phase of a pair to both sides, a first.
    void Deliver(const Pair& pair, Phase phase);
    // Notifies the behaviours of one side (`own`) about `other`.
    void Notify(const Pair& pair, Collider2D& own, Collider2D& other, Phase phase, std::size_t mark);
    // False once handlers ended the pair (enter, stay) or made a side leave the world since `mark`
    // (exit; its memory may be gone by then).
    bool Intact(const Pair& pair, Phase phase, std::size_t mark) const;

    std::vector<Pair> pairs_;    // sorted by key
    std::vector<Event> pending_; // from the last Collect; an Exit stays pending until sent
    std::unordered_set<std::uint64_t> freshKeys_;
    // Colliders that left while notifications were running (compared by address only).
    std::vector<const Collider2D*> left_;
    int delivering_ = 0;
};

} // namespace engine
