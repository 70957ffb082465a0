/*
 * Runs all tweens from one pool of reusable slots. The creation calls funnel into Start, which
 * fills a slot and appends an index and generation pair to order_; Advance then walks order_ once
 * per step, captures the start value when a tween first moves, applies the eased value and frees
 * the slot before running its callback. Freeing bumps the slot's generation, which turns handles
 * and order_ entries that still name it stale. Stale entries are tolerated everywhere and swept
 * out only when no walk over order_ is in progress.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
glm::vec4 V4(const glm::vec3& v) {
    return {v, 0.0f};
}
glm::vec4 V4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
Color ToColorValue(const glm::vec4& v) {
    return {v.x, v.y, v.z, v.w};
}
} // namespace

Tweens::Tweens(World& world) : Subsystem(world) {}
Tweens::~Tweens() = default;

// ---------------------------------------------------------------- creation

Tween Tweens::Start(Kind kind, GameObject& object, Component* component, const glm::vec4& to,
                    float duration) {
    // Freed slots are reused, the latest first; the pool grows only when none is free.
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        // Keep the free list able to take every slot, so freeing never allocates.
        free_.reserve(slots_.capacity());
    }
    // Grows by doubling from at least 16 entries.
    if (order_.size() == order_.capacity()) {
        order_.reserve(std::max<std::size_t>(16, order_.capacity() * 2));
    }
    Slot& s = slots_[index];
    // The callback and the accessors need no reset here, because Free clears them when a slot is
    // released.
    s.live = true;
    s.started = false;
    s.paused = false;
    s.kind = kind;
    s.ease = Ease::OutQuad;
    // A tween started from a callback during Advance carries that step's serial and waits for the
    // next step. Zero matches no step, because Advance raises the serial before comparing.
    s.bornInStep = advancing_ ? stepSerial_ : 0;
    // A zero duration is allowed: the tween completes in its first step rather than here, so
    // OnComplete can still be chained onto the returned handle.
    s.duration = std::max(0.0f, duration);
    s.elapsed = 0.0f;
    s.delay = 0.0f;
    s.object.reset(&object);
    s.component.reset(component);
    // An empty component reference can mean "none was given" or "it is gone"; this flag lets Alive
    // tell the two apart.
    s.needsComponent = component != nullptr;
    s.to = to;
    // Converted once, since rotations are blended as quaternions and not as Euler angles.
    if (kind == Kind::Rotation || kind == Kind::LocalRotation) {
        s.toRotation = QuatFromEuler(glm::vec3(to));
    }
    // Start order is also update order: when two tweens write the same value, the one started
    // later wins.
    order_.push_back({index, s.generation});
    ++activeCount_;
    return Tween(this, index, s.generation);
}

Tween Tweens::StartGeneric(GameObject& object, Component* component, std::function<glm::vec4()> get,
                           std::function<void(const glm::vec4&)> set, const glm::vec4& to, float duration) {
    Tween t = Start(Kind::Generic, object, component, to, duration);
    // Fetched only after Start, which may have grown the pool and moved the slots. The accessors
    // are not needed before the first step, so setting them now is early enough.
    Slot& s = slots_[t.index_];
    s.get = std::move(get);
    s.set = std::move(set);
    return t;
}

Tween Tweens::Move(GameObject& target, const glm::vec3& to, float duration) {
    return Start(Kind::Position, target, nullptr, V4(to), duration);
}
Tween Tweens::MoveLocal(GameObject& target, const glm::vec3& to, float duration) {
    return Start(Kind::LocalPosition, target, nullptr, V4(to), duration);
}
// Single-number targets travel in the x component, whichever axis or property they drive; Capture
// and Apply follow the same convention.
Tween Tweens::MoveX(GameObject& target, float x, float duration) {
    return Start(Kind::PositionX, target, nullptr, glm::vec4(x, 0, 0, 0), duration);
}
Tween Tweens::MoveY(GameObject& target, float y, float duration) {
    return Start(Kind::PositionY, target, nullptr, glm::vec4(y, 0, 0, 0), duration);
}
Tween Tweens::MoveLocalX(GameObject& target, float x, float duration) {
    return Start(Kind::LocalPositionX, target, nullptr, glm::vec4(x, 0, 0, 0), duration);
}
Tween Tweens::MoveLocalY(GameObject& target, float y, float duration) {
    return Start(Kind::LocalPositionY, target, nullptr, glm::vec4(y, 0, 0, 0), duration);
}
Tween Tweens::Scale(GameObject& target, float uniform, float duration) {
    return Scale(target, glm::vec3(uniform), duration);
}
Tween Tweens::Scale(GameObject& target, const glm::vec3& to, float duration) {
    return Start(Kind::LocalScale, target, nullptr, V4(to), duration);
}
Tween Tweens::Rotate(GameObject& target, const glm::vec3& eulerDegrees, float duration) {
    return Start(Kind::Rotation, target, nullptr, V4(eulerDegrees), duration);
}
Tween Tweens::RotateLocal(GameObject& target, const glm::vec3& eulerDegrees, float duration) {
    return Start(Kind::LocalRotation, target, nullptr, V4(eulerDegrees), duration);
}
Tween Tweens::Color(SpriteRenderer& target, const engine::Color& to, float duration) {
    // Component tweens also record the game object, so Kill, Pause, Resume and Complete on that
    // object reach them too.
    return Start(Kind::SpriteColor, target.gameObject(), &target, V4(to), duration);
}
Tween Tweens::Fade(SpriteRenderer& target, float alpha, float duration) {
    return Start(Kind::SpriteAlpha, target.gameObject(), &target, glm::vec4(alpha, 0, 0, 0), duration);
}
Tween Tweens::OrthoSize(Camera& target, float to, float duration) {
    return Start(Kind::OrthoSize, target.gameObject(), &target, glm::vec4(to, 0, 0, 0), duration);
}

namespace {
// These adapters let float, vector and colour accessors share the one Generic kind, which works on
// vec4 alone. A float uses x, a vec3 pads w with 0 and a colour fills all four.
std::function<glm::vec4()> WrapGet(std::function<float()> get) {
    return [get = std::move(get)] {
        return glm::vec4(get(), 0, 0, 0);
    };
}
std::function<void(const glm::vec4&)> WrapSet(std::function<void(float)> set) {
    return [set = std::move(set)](const glm::vec4& v) {
        set(v.x);
    };
}
std::function<glm::vec4()> WrapGet(std::function<glm::vec3()> get) {
    return [get = std::move(get)] {
        return glm::vec4(get(), 0.0f);
    };
}
std::function<void(const glm::vec4&)> WrapSet(std::function<void(const glm::vec3&)> set) {
    return [set = std::move(set)](const glm::vec4& v) {
        set(glm::vec3(v));
    };
}
std::function<glm::vec4()> WrapGet(std::function<Color()> get) {
    return [get = std::move(get)] {
        return V4(get());
    };
}
std::function<void(const glm::vec4&)> WrapSet(std::function<void(const Color&)> set) {
    return [set = std::move(set)](const glm::vec4& v) {
        set(ToColorValue(v));
    };
}
} // namespace

// The owner is not what gets written; it bounds the tween's life. Once it is destroyed the
// accessors are no longer called, so they may capture it.
Tween Tweens::ToFloat(GameObject& owner, std::function<float()> get, std::function<void(float)> set, float to,
                      float duration) {
    return StartGeneric(owner, nullptr, WrapGet(std::move(get)), WrapSet(std::move(set)),
                        glm::vec4(to, 0, 0, 0), duration);
}
// Tied to the component as well as its object, so removing the component alone ends the tween.
Tween Tweens::ToFloat(Component& owner, std::function<float()> get, std::function<void(float)> set, float to,
                      float duration) {
    return StartGeneric(owner.gameObject(), &owner, WrapGet(std::move(get)), WrapSet(std::move(set)),
                        glm::vec4(to, 0, 0, 0), duration);
}
Tween Tweens::ToVector(GameObject& owner, std::function<glm::vec3()> get,
                       std::function<void(const glm::vec3&)> set, const glm::vec3& to, float duration) {
    return StartGeneric(owner, nullptr, WrapGet(std::move(get)), WrapSet(std::move(set)), V4(to), duration);
}
Tween Tweens::ToVector(Component& owner, std::function<glm::vec3()> get,
                       std::function<void(const glm::vec3&)> set, const glm::vec3& to, float duration) {
    return StartGeneric(owner.gameObject(), &owner, WrapGet(std::move(get)), WrapSet(std::move(set)), V4(to),
                        duration);
}
Tween Tweens::ToColor(GameObject& owner, std::function<engine::Color()> get,
                      std::function<void(const engine::Color&)> set, const engine::Color& to,
                      float duration) {
    return StartGeneric(owner, nullptr, WrapGet(std::move(get)), WrapSet(std::move(set)), V4(to), duration);
}
Tween Tweens::ToColor(Component& owner, std::function<engine::Color()> get,
                      std::function<void(const engine::Color&)> set, const engine::Color& to,
                      float duration) {
    return StartGeneric(owner.gameObject(), &owner, WrapGet(std::move(get)), WrapSet(std::move(set)), V4(to),
                        duration);
}

// ---------------------------------------------------------------- control

Tweens::Slot* Tweens::Find(std::uint32_t index, std::uint32_t generation) {
    // The generation check rejects handles to an earlier use of the slot: after a slot of
    // generation 4 is freed it holds 5, and a handle carrying 4 finds nothing.
    if (index >= slots_.size() || !slots_[index].live || slots_[index].generation != generation) {
        return nullptr;
    }
    return &slots_[index];
}

const Tweens::Slot* Tweens::Find(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_.size() || !slots_[index].live || slots_[index].generation != generation) {
        return nullptr;
    }
    return &slots_[index];
}

void Tweens::Free(std::uint32_t index) {
    Slot& s = slots_[index];
    // Makes a repeated call harmless; without it the index would enter free_ twice and two tweens
    // would share a slot.
    if (!s.live) {
        return;
    }
    s.live = false;
    ++s.generation;
    // Dropping the references and functions now releases whatever they captured, instead of
    // holding it until the slot is reused. The entry in order_ is left for a later sweep, as
    // Advance may be walking that list.
    s.object.reset();
    s.component.reset();
    s.onComplete = nullptr;
    s.get = nullptr;
    s.set = nullptr;
    free_.push_back(index);
    --activeCount_;
}

// No callbacks run. Returns how many tweens ended.
int Tweens::Kill(const GameObject& object) {
    int n = 0;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].live && slots_[i].object.get() == &object) {
            Free(i);
            ++n;
        }
    }
    return n;
}

int Tweens::Pause(const GameObject& object) {
    int n = 0;
    for (Slot& s : slots_) {
        if (s.live && s.object.get() == &object) {
            s.paused = true;
            // Counts every live tween of the object, including those already paused.
            ++n;
        }
    }
    return n;
}

int Tweens::Resume(const GameObject& object) {
    int n = 0;
    for (Slot& s : slots_) {
        if (s.live && s.object.get() == &object) {
            s.paused = false;
            ++n;
        }
    }
    return n;
}

// Jumps the object's unpaused tweens to their end values and runs their callbacks, without waiting
// for any delay. For a chain of three moves, each started by the previous callback, the first
// three rounds finish one each and the fourth finds nothing. A longer chain stops after eight
// rounds with the next tween still running.
int Tweens::Complete(const GameObject& object) {
    // Rounds, because a callback may start the next tween of a chain on the same object.
    constexpr int kRounds = 8;
    int n = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Collected first, because callbacks may append to order_ and would invalidate an
        // iteration over it.
        std::vector<Entry> mine;
        for (const Entry& e : order_) {
            const Slot& s = slots_[e.index];
            if (s.live && s.generation == e.generation && !s.paused && s.object.get() == &object) {
                mine.push_back(e);
            }
        }
        if (mine.empty()) {
            break;
        }
        for (const Entry& e : mine) {
            Slot* s = Find(e.index, e.generation);
            if (!s) {
                continue; // ended by an earlier callback
            }
            // An earlier callback may have destroyed the target, and Apply dereferences it.
            if (!Alive(*s)) {
                Free(e.index);
                continue;
            }
            if (!s->started) {
                Capture(*s);
                s->started = true;
            }
            Apply(*s, 1.0f, true);
            // Moved out before Free, which clears it. Freeing first lets the callback start a
            // tween in this slot, and `s` must not be used after the call.
            std::function<void()> callback = std::move(s->onComplete);
            Free(e.index);
            ++n;
            if (callback) {
                callback();
            }
        }
    }
    // When called from a callback inside Advance the sweep is left to Advance, whose index and
    // count would go wrong if entries vanished.
    if (!advancing_) {
        std::erase_if(order_, [this](const Entry& e) {
            return !slots_[e.index].live || slots_[e.index].generation != e.generation;
        });
    }
    return n;
}

int Tweens::runningCount() const {
    int n = 0;
    // Leaves out paused tweens, unlike activeCount_, but includes delayed ones. The generation
    // test keeps a reused slot from being counted through its old entry as well.
    for (const Entry& e : order_) {
        const Slot& s = slots_[e.index];
        n += s.live && s.generation == e.generation && !s.paused ? 1 : 0;
    }
    return n;
}

bool Tweens::IsTweening(const GameObject& object) const {
    // Paused and delayed tweens count too.
    return std::any_of(slots_.begin(), slots_.end(),
                       [&](const Slot& s) { return s.live && s.object.get() == &object; });
}

void Tweens::KillAll() {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        // Slots that are not live are passed over by Free itself.
        Free(i);
    }
}

// ---------------------------------------------------------------- stepping

bool Tweens::Alive(const Slot& s) const {
    return s.object.get() != nullptr && (!s.needsComponent || s.component.get() != nullptr);
}

// Reads the start value at the first moving step, so a delayed tween departs from wherever its
// target is by then. Requires a slot that passed Alive.
void Tweens::Capture(Slot& s) {
    Transform& t = s.object->transform();
    switch (s.kind) {
    case Kind::Position:
        s.from = V4(t.position());
        break;
    case Kind::LocalPosition:
        s.from = V4(t.localPosition());
        break;
    case Kind::PositionX:
        // Only x is written; the other components may hold leftovers from the slot's last use,
        // which Apply ignores for single-number kinds.
        s.from.x = t.position().x;
        break;
    case Kind::PositionY:
        s.from.x = t.position().y;
        break;
    case Kind::LocalPositionX:
        s.from.x = t.localPosition().x;
        break;
    case Kind::LocalPositionY:
        s.from.x = t.localPosition().y;
        break;
    case Kind::LocalScale:
        s.from = V4(t.localScale());
        break;
    case Kind::Rotation:
        s.fromRotation = t.rotation();
        break;
    case Kind::LocalRotation:
        s.fromRotation = t.localRotation();
        break;
    case Kind::SpriteColor:
        // The cast rests on the kind: only Color and Fade create sprite kinds, and both take a
        // SpriteRenderer.
        s.from = V4(static_cast<SpriteRenderer*>(s.component.get())->color);
        break;
    case Kind::SpriteAlpha:
        s.from.x = static_cast<SpriteRenderer*>(s.component.get())->color.a;
        break;
    case Kind::OrthoSize:
        s.from.x = static_cast<Camera*>(s.component.get())->orthographicSize;
        break;
    case Kind::Generic:
        s.from = s.get();
        break;
    }
}

// Takes the already eased fraction: from 2 to 10 with k = 0.4375 gives 5.5.
void Tweens::Apply(Slot& s, float k, bool done) {
    // The completing step writes `to` itself, so the end value is exact whatever the rounding.
    const glm::vec4 v = done ? s.to : s.from + (s.to - s.from) * k;
    Transform& t = s.object->transform();
    switch (s.kind) {
    case Kind::Position:
        t.setPosition(glm::vec3(v));
        break;
    case Kind::LocalPosition:
        t.setLocalPosition(glm::vec3(v));
        break;
    case Kind::PositionX: {
        // The position is read again each step and one axis replaced, so MoveX and MoveY can run
        // together on one object and other code may move the remaining axes.
        glm::vec3 p = t.position();
        p.x = v.x;
        t.setPosition(p);
        break;
    }
    case Kind::PositionY: {
        glm::vec3 p = t.position();
        p.y = v.x;
        t.setPosition(p);
        break;
    }
    case Kind::LocalPositionX: {
        glm::vec3 p = t.localPosition();
        p.x = v.x;
        t.setLocalPosition(p);
        break;
    }
    case Kind::LocalPositionY: {
        glm::vec3 p = t.localPosition();
        p.y = v.x;
        t.setLocalPosition(p);
        break;
    }
    case Kind::LocalScale:
        t.setLocalScale(glm::vec3(v));
        break;
    case Kind::Rotation:
    case Kind::LocalRotation: {
        // glm::slerp takes the shorter arc, which is the shortest way round for every axis.
        const glm::quat q = done ? s.toRotation : glm::slerp(s.fromRotation, s.toRotation, k);
        if (s.kind == Kind::Rotation) {
            t.setRotation(q);
        } else {
            t.setLocalRotation(q);
        }
        break;
    }
    case Kind::SpriteColor:
        static_cast<SpriteRenderer*>(s.component.get())->color = ToColorValue(v);
        break;
    case Kind::SpriteAlpha:
        // Leaves red, green and blue alone, so a fade does not undo colour changes made meanwhile.
        static_cast<SpriteRenderer*>(s.component.get())->color.a = v.x;
        break;
    case Kind::OrthoSize:
        static_cast<Camera*>(s.component.get())->orthographicSize = v.x;
        break;
    case Kind::Generic:
        s.set(v);
        break;
    }
}

void Tweens::PostUpdate() {
    Advance(world().time().deltaTime());
}

// Moves every unpaused tween on by `dt` seconds. Paused ones are skipped before their delay or
// elapsed time is touched, so they resume where they stopped.
void Tweens::Advance(float dt) {
    ++stepSerial_;
    // While this is set, Start stamps new tweens with the current serial and Complete leaves
    // order_ unswept.
    advancing_ = true;
    // In the order the tweens were started; entries added by callbacks lie beyond `count`, and a
    // slot freed and reused meanwhile no longer matches its old entry's generation.
    const std::size_t count = order_.size();
    for (std::size_t n = 0; n < count; ++n) {
        // Copied, because a callback that starts a tween can reallocate order_.
        const Entry e = order_[n];
        const std::uint32_t i = e.index;
        Slot& s = slots_[i];
        if (!s.live || s.generation != e.generation || s.paused || s.bornInStep == stepSerial_) {
            continue;
        }
        // The target or its component is gone: the tween ends without its callback.
        if (!Alive(s)) {
            Free(i);
            continue;
        }
        float step = dt;
        if (s.delay > 0.0f) {
            s.delay -= step;
            if (s.delay > 0.0f) {
                continue;
            }
            // Time left over after the delay goes into the movement. With a delay of 0.1 and a
            // step of 0.25 the delay falls to -0.15, so the tween moves on by 0.15 in this same
            // step.
            step = -s.delay;
            s.delay = 0.0f;
        }
        if (!s.started) {
            Capture(s);
            s.started = true;
        }
        s.elapsed += step;
        const bool done = s.elapsed >= s.duration;
        // Testing `done` first also keeps a zero duration from reaching the division.
        const float k = done ? 1.0f : Evaluate(s.ease, s.elapsed / s.duration);
        Apply(s, k, done);
        if (done) {
            // Free first: the callback may start tweens (reusing this slot or growing the pool,
            // which invalidates `s`) or kill this object's tweens.
            std::function<void()> callback = std::move(s.onComplete);
            Free(i);
            if (callback) {
                callback();
            }
        }
    }
    // Sweeps entries whose tween ended, here or through a kill between steps. A reused slot keeps
    // only its newest entry, and the start order of the rest is preserved.
    std::erase_if(order_, [this](const Entry& e) {
        return !slots_[e.index].live || slots_[e.index].generation != e.generation;
    });
    advancing_ = false;
}

} // namespace engine
