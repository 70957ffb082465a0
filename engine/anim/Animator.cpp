/*
 * Plays one clip at a time on a game object. Evaluate makes sure there is a state, looks up the
 * tracks' targets once per state, moves the time on, writes the pose and then fires the events the
 * step crossed. Every switch goes through StartState, which drops the old bindings and raises
 * serial_, and the event code compares serial_ to notice that a receiver changed the state. time_
 * is not wrapped for looping clips, so the number of the current pass can be worked out from it.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/Animators.h"
#include "engine/core/CallOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// currentState() returns a reference, so the empty name has to outlive the call.
const std::string kNoState;
} // namespace

// Clips may still be missing at this point; Evaluate tries again each step.
void Animator::Awake() {
    EnsureState();
}

void Animator::OnEnable() {
    world().service<Animators>().Add(*this);
}

// Only leaves the service's list. State, time and bindings stay, which is what lets it go on from
// the same place.
void Animator::OnDisable() {
    world().service<Animators>().Remove(*this);
}

// True means that state_ is the index of a clip that is not null; Evaluate dereferences it on the
// strength of that.
bool Animator::EnsureState() {
    if (state_ >= 0 && state_ < static_cast<int>(clips.size()) && clips[state_]) {
        return true;
    }
    // No state yet (clips set after creation), or the clip list changed under us: default pose.
    if (!clips.empty() && clips[0]) {
        StartState(0, 0.0);
        return true;
    }
    state_ = -1;
    return false;
}

// Leaves the pose alone; the next Evaluate writes it. The bindings are dropped because they are
// indexed by the old clip's tracks. The serial also changes when the same index is restarted,
// which comparing indices would miss.
void Animator::StartState(int index, double time) {
    state_ = index;
    time_ = time;
    fresh_ = true;
    bound_ = false;
    ++serial_;
}

bool Animator::HasState(std::string_view state) const {
    return std::any_of(clips.begin(), clips.end(), [&](const auto& c) { return c && c->name == state; });
}

// Null entries are skipped and the first clip with the name wins. A non-looping clip that has
// ended is still the current state, so playing it again through this overload does nothing.
void Animator::Play(std::string_view state) {
    for (int i = 0; i < static_cast<int>(clips.size()); ++i) {
        if (clips[i] && clips[i]->name == state) {
            if (i != state_) {
                StartState(i, 0.0);
            }
            return;
        }
    }
    Log::Warning("Animator::Play(): " + gameObject().path() + " has no state \"" + std::string(state) + "\"");
}

void Animator::Play(std::string_view state, float normalizedTime) {
    for (int i = 0; i < static_cast<int>(clips.size()); ++i) {
        if (clips[i] && clips[i]->name == state) {
            // Negative values count as 0, but values past 1 are kept: 1.5 on a clip of 2 s starts
            // at 3 s, halfway through the second pass if it loops and on the last pose if not.
            StartState(i, static_cast<double>(std::max(0.0f, normalizedTime)) * clips[i]->length);
            return;
        }
    }
    Log::Warning("Animator::Play(): " + gameObject().path() + " has no state \"" + std::string(state) + "\"");
}

void Animator::ResetToStart() {
    if (clips.empty() || !clips[0]) {
        return;
    }
    // Binds and poses here instead of waiting for Evaluate, which does not run while the animator
    // is disabled. No events fire now; fresh_ stays set, so those at time 0 fire in the next step.
    StartState(0, 0.0);
    Bind(*clips[0]);
    ApplyPose(*clips[0], 0.0f);
}

// Without a valid state this names the first clip, the one EnsureState would start. The result may
// be null.
const AnimationClip* Animator::currentClip() const {
    if (state_ >= 0 && state_ < static_cast<int>(clips.size())) {
        return clips[state_].get();
    }
    return !clips.empty() ? clips[0].get() : nullptr;
}

const std::string& Animator::currentState() const {
    const AnimationClip* clip = currentClip();
    return clip ? clip->name : kNoState;
}

float Animator::normalizedTime() const {
    const AnimationClip* clip = currentClip();
    // Guards the division; a clip without length counts as finished.
    if (!clip || clip->length <= 0.0f) {
        return 1.0f;
    }
    return static_cast<float>(time_ / clip->length);
}

nlohmann::json Animator::Describe() const {
    return {{"state", currentState()}, {"normalizedTime", normalizedTime()}};
}

void Animator::Bind(const AnimationClip& clip) {
    // Entry i belongs to track i. A track without a target gets an empty handle and is skipped by
    // ApplyPose, while the others still play.
    bindings_.resize(clip.tracks.size());
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const std::string& path = clip.tracks[i].path;
        GameObject* target = path.empty() ? &gameObject() : gameObject().Find(path);
        if (!target) {
            Log::Warning("Animator::Bind(): clip \"" + clip.name + "\" animates \"" + path + "\", which " +
                         gameObject().path() + " does not have");
        }
        bindings_[i].reset(target);
    }
    bound_ = true;
}

void Animator::ApplyPose(const AnimationClip& clip, float time) {
    // Tracks apply in the clip's order, so a later one wins: an alpha track after a colour track
    // replaces its alpha, but placed before it is overwritten.
    for (std::size_t i = 0; i < clip.tracks.size() && i < bindings_.size(); ++i) {
        GameObject* target = bindings_[i].get();
        if (!target) {
            continue;
        }
        const AnimationTrack& track = clip.tracks[i];
        Transform& t = target->transform();
        switch (track.property) {
        case AnimatedProperty::Position:
            t.setLocalPosition(glm::vec3(track.Sample(time)));
            break;
        case AnimatedProperty::Rotation:
            t.setLocalEulerAngles(glm::vec3(track.Sample(time)));
            break;
        case AnimatedProperty::Scale:
            t.setLocalScale(glm::vec3(track.Sample(time)));
            break;
        case AnimatedProperty::Color:
        case AnimatedProperty::Alpha: {
            const glm::vec4 v = track.Sample(time);
            Color* color = nullptr;
            if (auto* sr = target->GetComponent<SpriteRenderer>()) {
                color = &sr->color;
            } else if (auto* mesh = target->GetComponent<SkinnedSpriteMesh>()) {
                color = &mesh->color;
            }
            if (color && track.property == AnimatedProperty::Color) {
                *color = {v.x, v.y, v.z, v.w};
            } else if (color) {
                color->a = v.x;
            }
            break;
        }
        case AnimatedProperty::Sprite: {
            const AnimationKey& key = track.StepKey(time);
            if (auto* sr = target->GetComponent<SpriteRenderer>()) {
                sr->sprite = key.sprite;
            } else if (auto* mesh = target->GetComponent<SkinnedSpriteMesh>()) {
                mesh->sprite = key.sprite;
            }
            break;
        }
        case AnimatedProperty::Active:
            // May switch this animator's own object off; the rest of the pose still applies.
            target->SetActive(track.StepKey(time).value.x != 0.0f);
            break;
        }
    }
}

void Animator::Evaluate(float dt) {
    if (!EnsureState()) {
        return;
    }
    // Held for the whole step: an event may change the clip list.
    const std::shared_ptr<const AnimationClip> current = clips[state_];
    const AnimationClip& clip = *current;
    // Taken after EnsureState, whose own StartState would otherwise look like a switch made by an
    // event.
    const std::uint64_t serial = serial_;
    // Paths are looked up once per state, so a child added later under a missing path is not
    // animated until a state starts again.
    if (!bound_) {
        Bind(clip);
    }
    const double from = time_;
    const double to = time_ + static_cast<double>(dt) * speed;
    // Stored before the events fire; stored afterwards, it would overwrite the start time set by
    // an event that calls Play.
    time_ = to;
    double sample = to;
    if (clip.length <= 0.0f) {
        sample = 0.0;
    } else if (clip.loop) {
        // With length 2, 5 s samples at 1 s; exactly 4 s samples at 0, the start of the next pass.
        sample = std::fmod(to, static_cast<double>(clip.length));
    } else {
        sample = std::min(to, static_cast<double>(clip.length));
    }
    // The pose comes before the events, so receivers see this frame's pose and their own changes
    // to the object are not overwritten in the same step.
    ApplyPose(clip, static_cast<float>(sample));
    if (!clip.events.empty()) {
        FireEvents(clip, from, to);
    }
    if (serial_ == serial) {
        fresh_ = false; // an event that started a state keeps that state's first step inclusive
    }
}

bool Animator::FireEvents(const AnimationClip& clip, double from, double to) {
    const bool inclusive = fresh_;
    const std::uint64_t serial = serial_;
    auto crossed = [&](double at) {
        // The step covers (from, to], so an event on the border of two steps fires once: at 0.5 it
        // fires in the step 0.4 to 0.5 and not in 0.5 to 0.6. A fresh state also includes `from`,
        // or events at time 0 would be lost.
        return (at > from || (inclusive && at >= from)) && at <= to;
    };
    // Time runs on past the end here, but events lie within the length, so none is crossed twice
    // as time moves forward. Clips of zero length come this way even when looping, as the code
    // below divides by the length.
    if (!clip.loop || clip.length <= 0.0f) {
        for (const AnimationEvent& e : clip.events) {
            if (crossed(e.time) && (!Fire(e) || serial_ != serial)) {
                return false;
            }
        }
        return true;
    }
    const double length = clip.length;
    long long pass = static_cast<long long>(std::floor(from / length));
    const long long last = static_cast<long long>(std::floor(to / length));
    // Keeps the newest passes: with length 1, a step from 0.5 to 6.2 spans passes 0 to 6, and only
    // 3 to 6 fire.
    pass = std::max(pass, last - kMaxPassesPerStep + 1);
    for (; pass <= last; ++pass) {
        // Moves event times onto the unwrapped clock: with length 2, an event at 0.5 in pass 3 is
        // due at 6.5.
        const double base = static_cast<double>(pass) * length;
        for (const AnimationEvent& e : clip.events) {
            if (crossed(base + e.time) && (!Fire(e) || serial_ != serial)) {
                return false;
            }
        }
    }
    return true;
}

// Offers the event to the components in order. If one of them switches the state, the rest still
// receive this event, and FireEvents stops before the next one.
bool Animator::Fire(const AnimationEvent& event) {
    // Tells after each call whether the animator still exists, before any member is used.
    const Handle<Animator> self(this);
    GameObject& object = gameObject();
    bool received = false;
    // By index: a receiver may add components to the object.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (c->isDestroying() || !c->type() || !c->type()->FindOperation(event.function)) {
            continue;
        }
        received = true;
        CallOperation(*c, event.function, event.argument);
        if (!self || !isActiveAndEnabled()) {
            return false;
        }
    }
    // Remembered by operation name alone, so a name missing in several clips is reported once per
    // animator.
    if (!received && std::find(warned_.begin(), warned_.end(), event.function) == warned_.end()) {
        warned_.push_back(event.function);
        Log::Warning("Animator::Evaluate(): no component of " + object.path() + " has operation \"" +
                     event.function + "\" for an event of clip \"" + currentState() + "\"");
    }
    return true;
}

namespace {
const bool registered = RegisterType<Animator>("Animator", [](auto& t) {
    t.field("clips", &Animator::clips);
    t.field("speed", &Animator::speed);
});
} // namespace

} // namespace engine
