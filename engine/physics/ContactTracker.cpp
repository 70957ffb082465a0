#include "engine/physics/ContactTracker.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeSpace.h"

#include <algorithm>

namespace engine {

namespace {
bool Moving(const Rigidbody2D* body) {
    return body && body->bodyType != RigidbodyType2D::Static;
}

void AddBehaviours(const GameObject& object, std::vector<Handle<Behaviour>>& out) {
    for (Behaviour* b : object.GetComponents<Behaviour>()) {
        out.emplace_back(b);
    }
}

// The behaviours of the collider's object and of its body's object (when another one). Cached on
// the collider: finding behaviours among components is most of the cost of a resting contact.
std::shared_ptr<const std::vector<Handle<Behaviour>>>
ReceiversOf(Collider2D& own, const GameObject* bodyObject, std::uint64_t& ownVersion,
            std::uint64_t& bodyVersion, std::shared_ptr<const std::vector<Handle<Behaviour>>>& cache) {
    const std::uint64_t v = own.gameObject().componentsVersion();
    const std::uint64_t bv = bodyObject ? bodyObject->componentsVersion() : 0;
    if (!cache || v != ownVersion || bv != bodyVersion) {
        auto list = std::make_shared<std::vector<Handle<Behaviour>>>();
        AddBehaviours(own.gameObject(), *list);
        if (bodyObject) {
            AddBehaviours(*bodyObject, *list);
        }
        cache = std::move(list);
        ownVersion = v;
        bodyVersion = bv;
    }
    return cache;
}
} // namespace

bool ContactTracker::Eligible(Collider2D& a, Collider2D& b) {
    Rigidbody2D* ra = a.attachedRigidbody();
    Rigidbody2D* rb = b.attachedRigidbody();
    return !(ra && ra == rb) && (Moving(ra) || Moving(rb));
}

bool ContactTracker::Overlapping(const Collider2D& a, const Collider2D& b) {
    if (!a.hasShape_ || !b.hasShape_ || !b2TestOverlap(a.aabb_, b.aabb_)) {
        return false;
    }
    return b2TestOverlap(&a.shape(), 0, &b.shape(), 0, WorldSpace(), WorldSpace());
}

ContactTracker::Pair ContactTracker::MakePair(Collider2D& x, Collider2D& y) {
    Collider2D* a = x.serial_ < y.serial_ ? &x : &y;
    Collider2D* b = a == &x ? &y : &x;
    return Pair{(a->serial_ << 32) | b->serial_, a, b, false, false};
}

bool ContactTracker::HasPair(std::uint64_t key) const {
    const auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                                     [](const Pair& p, std::uint64_t k) { return p.key < k; });
    return it != pairs_.end() && it->key == key && it->touching;
}

void ContactTracker::Collect(PhysicsWorld& physics, const std::vector<Collider2D*>& moved,
                             const std::vector<Collider2D*>& enlarged, bool full) {
    pending_.clear();
    if (pairs_.empty() && physics.bodies_.empty()) {
        return; // nothing can touch without a body
    }
    auto byKey = [](const Pair& l, const Pair& r) {
        return l.key < r.key;
    };

    // New candidates. Two fat boxes can only start to overlap when one of them is put into the
    // tree anew, so only colliders placed since the last step look for partners (all colliders
    // with a moving body when the bodies changed).
    // Members reused frame after frame, so a step allocates nothing once warm.
    std::vector<Pair>& fresh = fresh_;
    fresh.clear();
    auto seek = [&](Collider2D& c) {
        if (c.proxy_.empty() || c.isDestroying()) {
            return;
        }
        physics.ForEachInBox(physics.tree_.GetFatAABB(c.proxy_.id()), [&](Collider2D& o) {
            if (&o == &c || o.isDestroying()) {
                return;
            }
            Pair p = MakePair(c, o);
            const bool seen =
                std::any_of(fresh.begin(), fresh.end(), [&](const Pair& f) { return f.key == p.key; });
            if (seen || std::binary_search(pairs_.begin(), pairs_.end(), p, byKey) || !Eligible(c, o)) {
                return;
            }
            p.fresh = true;
            fresh.push_back(p);
        });
    };
    if (full) {
        for (Collider2D* c : physics.colliders_) {
            if (Moving(c->attachedRigidbody())) {
                seek(*c);
            }
        }
    } else if (!physics.bodies_.empty()) {
        for (Collider2D* c : enlarged) {
            seek(*c);
        }
    }
    if (!fresh.empty()) {
        std::sort(fresh.begin(), fresh.end(), byKey);
        std::vector<Pair>& merged = merged_;
        merged.clear();
        std::merge(pairs_.begin(), pairs_.end(), fresh.begin(), fresh.end(), std::back_inserter(merged),
                   byKey);
        pairs_.swap(merged);
    }

    // Every candidate: only those with a side rebuilt since the last step can have changed.
    std::vector<Event>& later = later_; // enters and stays go after all exits
    later.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        Pair p = pairs_[i];
        const bool wasTouching = p.touching;
        bool keep = true;
        if (p.a->isDestroying() || p.b->isDestroying()) {
            // Ends when that side leaves the world at the end of the frame; no stay meanwhile.
        } else if (full || p.fresh || p.a->moved_ || p.b->moved_) {
            if (p.a->proxy_.empty() || p.b->proxy_.empty() || !Eligible(*p.a, *p.b)) {
                keep = false; // degenerate now (out of the tree), or no longer a moving pair
                p.touching = false;
            } else {
                keep = b2TestOverlap(physics.tree_.GetFatAABB(p.a->proxy_.id()),
                                     physics.tree_.GetFatAABB(p.b->proxy_.id()));
                p.touching = keep && Overlapping(*p.a, *p.b);
            }
            if (wasTouching && !p.touching) {
                pending_.push_back({p, Phase::Exit, false});
            } else if (!wasTouching && p.touching) {
                p.trigger = p.a->isTrigger || p.b->isTrigger; // decided once, when the touch begins
                later.push_back({p, Phase::Enter, false});
            } else if (p.touching) {
                later.push_back({p, Phase::Stay, false});
            }
        } else if (p.touching) {
            later.push_back({p, Phase::Stay, false});
        }
        p.fresh = false;
        if (keep) {
            pairs_[kept++] = p;
        }
    }
    pairs_.resize(kept);
    pending_.insert(pending_.end(), later.begin(), later.end());
}

std::size_t ContactTracker::pairCount() const {
    return static_cast<std::size_t>(
        std::count_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.touching; }));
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
    ++removals_;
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
            if (p.touching) {
                ended.push_back(p);
            }
            return true;
        }
        return false;
    });
    for (const Pair& p : ended) {
        Deliver(p, Phase::Exit);
    }
}

bool ContactTracker::Intact(const Pair& pair, Phase phase, Mark mark) const {
    if (phase != Phase::Exit) {
        // Pairs only end through Remove, so the search is needed only after one.
        return (removals_ == mark.removals || HasPair(pair.key)) && !pair.a->isDestroying() &&
               !pair.b->isDestroying();
    }
    return std::none_of(left_.begin() + static_cast<std::ptrdiff_t>(mark.left), left_.end(),
                        [&](const Collider2D* c) { return c == pair.a || c == pair.b; });
}

void ContactTracker::Deliver(const Pair& pair, Phase phase) {
    ++delivering_;
    const Mark mark{left_.size(), removals_};
    Notify(pair, *pair.a, *pair.b, phase, mark);
    Notify(pair, *pair.b, *pair.a, phase, mark);
    if (--delivering_ == 0) {
        left_.clear();
    }
}

void ContactTracker::Notify(const Pair& pair, Collider2D& own, Collider2D& other, Phase phase, Mark mark) {
    if (!Intact(pair, phase, mark)) {
        return;
    }
    Rigidbody2D* ownBody = own.attachedRigidbody();
    const GameObject* bodyObject =
        ownBody && &ownBody->gameObject() != &own.gameObject() ? &ownBody->gameObject() : nullptr;
    const auto receivers =
        ReceiversOf(own, bodyObject, own.receiversVersion_, own.receiversBodyVersion_, own.receivers_);
    if (receivers->empty()) {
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
    for (const Handle<Behaviour>& h : *receivers) {
        // A handler may have ended the pair or freed a side (a scene loaded on the spot).
        if (!Intact(pair, phase, mark)) {
            return;
        }
        // A live handle means the behaviour and its object are not being destroyed.
        Behaviour* b = h.get();
        if (!b || !b->gameObject().activeInHierarchy()) {
            continue;
        }
        if (pair.trigger) {
            switch (phase) {
            case Phase::Enter:
                b->OnTriggerEnter2D(other);
                break;
            case Phase::Stay:
                b->OnTriggerStay2D(other);
                break;
            case Phase::Exit:
                b->OnTriggerExit2D(other);
                break;
            }
        } else {
            switch (phase) {
            case Phase::Enter:
                b->OnCollisionEnter2D(collision);
                break;
            case Phase::Stay:
                b->OnCollisionStay2D(collision);
                break;
            case Phase::Exit:
                b->OnCollisionExit2D(collision);
                break;
            }
        }
    }
}

} // namespace engine
