#include "engine/physics/ContactTracker.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace engine {

namespace {
const b2Transform& Identity() {
    static const b2Transform identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
    return identity;
}

bool Moving(const Rigidbody2D* body) { return body && body->bodyType != RigidbodyType2D::Static; }

void CollectBehaviours(GameObject& object, std::vector<Handle<Behaviour>>& out) {
    if (object.isDestroying() || !object.activeInHierarchy()) {
        return;
    }
    for (Behaviour* b : object.GetComponents<Behaviour>()) {
        out.emplace_back(b);
    }
}
} // namespace

bool ContactTracker::Touching(Collider2D& a, Collider2D& b) {
    if (!a.hasShape_ || !b.hasShape_ || !b2TestOverlap(a.aabb_, b.aabb_)) {
        return false;
    }
    Rigidbody2D* ra = a.attachedRigidbody();
    Rigidbody2D* rb = b.attachedRigidbody();
    if ((ra && ra == rb) || !(Moving(ra) || Moving(rb))) {
        return false;
    }
    return b2TestOverlap(&a.shape(), 0, &b.shape(), 0, Identity(), Identity());
}

ContactTracker::Pair ContactTracker::MakePair(Collider2D& x, Collider2D& y) {
    Collider2D* a = x.serial_ < y.serial_ ? &x : &y;
    Collider2D* b = a == &x ? &y : &x;
    return Pair{(a->serial_ << 32) | b->serial_, a, b, a->isTrigger || b->isTrigger};
}

bool ContactTracker::HasPair(std::uint64_t key) const {
    return std::binary_search(pairs_.begin(), pairs_.end(), Pair{key, nullptr, nullptr, false},
                              [](const Pair& l, const Pair& r) { return l.key < r.key; });
}

void ContactTracker::Collect(PhysicsWorld& physics, const std::vector<Collider2D*>& moved, bool full) {
    pending_.clear();
    freshKeys_.clear();
    if (pairs_.empty() && physics.bodies_.empty()) {
        return; // nothing can touch without a body
    }

    // Pairs from last frame: only those with a rebuilt side can have changed.
    std::vector<Pair> kept;
    kept.reserve(pairs_.size());
    for (const Pair& p : pairs_) {
        // A side being destroyed ends its pairs when it leaves the world at the end of the frame.
        const bool recheck = !p.a->isDestroying() && !p.b->isDestroying() && (full || p.a->moved_ || p.b->moved_);
        if (recheck && !Touching(*p.a, *p.b)) {
            pending_.push_back({p, Phase::Exit, false});
        } else {
            kept.push_back(p);
        }
    }

    // New pairs: every pair has a moving side, so a full pass starts from colliders with a moving
    // body; otherwise only rebuilt colliders can have found new partners.
    std::vector<Pair> fresh;
    auto seek = [&](Collider2D& c) {
        if (!c.hasShape_ || c.isDestroying()) {
            return;
        }
        physics.ForEachInBox(c.aabb_, [&](Collider2D& o) {
            if (&o == &c || o.isDestroying() || !o.hasShape_) {
                return;
            }
            const Pair p = MakePair(c, o);
            if (freshKeys_.count(p.key) != 0 ||
                std::binary_search(kept.begin(), kept.end(), p,
                                   [](const Pair& l, const Pair& r) { return l.key < r.key; })) {
                return;
            }
            if (Touching(c, o)) {
                freshKeys_.insert(p.key);
                fresh.push_back(p);
            }
        });
    };
    if (full) {
        for (Collider2D* c : physics.colliders_) {
            if (Moving(c->attachedRigidbody())) {
                seek(*c);
            }
        }
    } else if (!physics.bodies_.empty()) {
        for (Collider2D* c : moved) {
            seek(*c);
        }
    }

    std::sort(fresh.begin(), fresh.end(), [](const Pair& l, const Pair& r) { return l.key < r.key; });
    pairs_.clear();
    std::merge(kept.begin(), kept.end(), fresh.begin(), fresh.end(), std::back_inserter(pairs_),
               [](const Pair& l, const Pair& r) { return l.key < r.key; });

    // Exits (already queued, in pair order), then enters and stays in pair order.
    for (const Pair& p : pairs_) {
        if (freshKeys_.count(p.key) != 0) {
            pending_.push_back({p, Phase::Enter, false});
        } else if (!p.a->isDestroying() && !p.b->isDestroying()) {
            pending_.push_back({p, Phase::Stay, false});
        }
    }
}

void ContactTracker::Dispatch() {
    // Index loop: handlers never add events, but Remove may mark them done meanwhile.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Event& e = pending_[i];
        if (e.done) {
            continue;
        }
        e.done = true;
        const Pair pair = e.pair;
        Deliver(pair, e.phase);
    }
    pending_.clear();
}

void ContactTracker::Remove(Collider2D& collider) {
    if (delivering_ > 0) {
        left_.push_back(&collider);
    }
    // An Exit found by the last step but not sent yet goes out now, while both sides exist.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Event& e = pending_[i];
        if (!e.done && (e.pair.a == &collider || e.pair.b == &collider)) {
            e.done = true;
            if (e.phase == Phase::Exit) {
                const Pair pair = e.pair;
                Deliver(pair, Phase::Exit);
            }
        }
    }
    std::vector<Pair> ended;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a == &collider || p.b == &collider) {
            ended.push_back(p);
            return true;
        }
        return false;
    });
    for (const Pair& p : ended) {
        Deliver(p, Phase::Exit);
    }
}

bool ContactTracker::Intact(const Pair& pair, Phase phase, std::size_t mark) const {
    if (phase != Phase::Exit) {
        return HasPair(pair.key) && !pair.a->isDestroying() && !pair.b->isDestroying();
    }
    return std::none_of(left_.begin() + static_cast<std::ptrdiff_t>(mark), left_.end(),
                        [&](const Collider2D* c) { return c == pair.a || c == pair.b; });
}

void ContactTracker::Deliver(const Pair& pair, Phase phase) {
    ++delivering_;
    const std::size_t mark = left_.size();
    Notify(pair, *pair.a, *pair.b, phase, mark);
    Notify(pair, *pair.b, *pair.a, phase, mark);
    if (--delivering_ == 0) {
        left_.clear();
    }
}

void ContactTracker::Notify(const Pair& pair, Collider2D& own, Collider2D& other, Phase phase, std::size_t mark) {
    if (!Intact(pair, phase, mark)) {
        return;
    }
    // The collider's object, and its body's object when the body sits higher up.
    std::vector<Handle<Behaviour>> receivers;
    GameObject& object = own.gameObject();
    CollectBehaviours(object, receivers);
    Rigidbody2D* ownBody = own.attachedRigidbody();
    if (ownBody && &ownBody->gameObject() != &object) {
        CollectBehaviours(ownBody->gameObject(), receivers);
    }
    if (receivers.empty()) {
        return;
    }
    Collision2D collision;
    if (!pair.trigger) {
        Rigidbody2D* otherBody = other.attachedRigidbody();
        collision.collider = &other;
        collision.otherCollider = &own;
        collision.gameObject = &other.gameObject();
        collision.rigidbody = otherBody;
        collision.otherRigidbody = ownBody;
        collision.relativeVelocity = (otherBody ? otherBody->velocity : glm::vec2(0.0f)) -
                                     (ownBody ? ownBody->velocity : glm::vec2(0.0f));
    }
    for (const Handle<Behaviour>& h : receivers) {
        // A handler may have ended the pair or freed a side (a scene loaded on the spot).
        if (!Intact(pair, phase, mark)) {
            return;
        }
        Behaviour* b = h.get();
        if (!b || !b->gameObject().activeInHierarchy()) {
            continue;
        }
        if (pair.trigger) {
            switch (phase) {
            case Phase::Enter: b->OnTriggerEnter2D(other); break;
            case Phase::Stay: b->OnTriggerStay2D(other); break;
            case Phase::Exit: b->OnTriggerExit2D(other); break;
            }
        } else {
            switch (phase) {
            case Phase::Enter: b->OnCollisionEnter2D(collision); break;
            case Phase::Stay: b->OnCollisionStay2D(collision); break;
            case Phase::Exit: b->OnCollisionExit2D(collision); break;
            }
        }
    }
}

} // namespace engine
