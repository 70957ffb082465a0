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
// Work is incremental, as in Box2D's contact manager: candidate pairs are those whose fattened
// tree boxes overlap; only colliders put into the tree anew look for new candidates, and only
// candidates with a collider rebuilt since the last step are tested again (everything after
// bodies come, go or change type). Pairs are found first and sent afterwards, so notifications may move,
// disable or destroy anything. When a collider leaves the world its contacts end at once with Exit,
// while both colliders still exist: when it is disabled or its object deactivated, right then; when
// it is destroyed, as it goes at the end of the frame (no Stay is sent in between). The side that
// left hears the Exit too if its object is still active (a collider merely switched off).
class ContactTracker {
public:
    // Finds this frame's contacts. `moved`: colliders rebuilt since the last step; `enlarged`: those
    // put into the broad-phase tree anew; `full`: bodies changed, re-test everything.
    void Collect(PhysicsWorld& physics, const std::vector<Collider2D*>& moved,
                 const std::vector<Collider2D*>& enlarged, bool full);
    // Sends what Collect found: exits first, then enters and stays, each in pair order.
    void Dispatch();
    // `collider` is leaving the world: end its pairs now (Exit to the sides still in the scene).
    void Remove(Collider2D& collider);

    // Pairs touching now.
    std::size_t pairCount() const;
    // Pairs whose fat boxes overlap (tested each time one side moves).
    std::size_t candidateCount() const { return pairs_.size(); }

private:
    enum class Phase { Enter, Stay, Exit };
    // A candidate: two eligible colliders whose fat tree boxes overlap. a has the lower query
    // order; both are in the world while the pair exists.
    struct Pair {
        std::uint64_t key;
        Collider2D* a;
        Collider2D* b;
        bool trigger;  // OnTrigger* rather than OnCollision*, fixed when the touch began
        bool touching; // the shapes overlap: the pair is a contact
        bool fresh = false;
    };
    struct Event {
        Pair pair;
        Phase phase;
        bool done;
    };

    // Not on one body, and at least one side has a moving body.
    static bool Eligible(Collider2D& a, Collider2D& b);
    static bool Overlapping(const Collider2D& a, const Collider2D& b);
    static Pair MakePair(Collider2D& x, Collider2D& y);
    bool HasPair(std::uint64_t key) const;
    // How far removals had got when a delivery began.
    struct Mark {
        std::size_t left;
        std::uint64_t removals;
    };
    // Sends one phase of a pair to both sides, a first.
    void Deliver(const Pair& pair, Phase phase);
    // Notifies the behaviours of one side (`own`) about `other`.
    void Notify(const Pair& pair, Collider2D& own, Collider2D& other, Phase phase, Mark mark);
    // False once handlers ended the pair (enter, stay) or made a side leave the world since `mark`
    // (exit; its memory may be gone by then).
    bool Intact(const Pair& pair, Phase phase, Mark mark) const;

    std::vector<Pair> pairs_;    // candidates, sorted by key
    std::vector<Event> pending_; // from the last Collect; an Exit stays pending until sent
    // Scratch lists of Collect, kept so that a step allocates nothing in steady state.
    std::vector<Pair> fresh_;
    std::vector<Pair> merged_;
    std::vector<Event> later_;
    // Colliders that left while notifications were running (compared by address only).
    std::vector<const Collider2D*> left_;
    int delivering_ = 0;
    std::uint64_t removals_ = 0;
};

} // namespace engine
