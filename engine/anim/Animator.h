#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// The animation player of an object: a list of clips (the controller's clip list), one state per
// clip named after it, the first clip being the default pose it starts in. While enabled it is
// evaluated once a frame on scaled game time by the Animators service (after Update); disabled, it
// holds its pose and its place in the clip, and goes on from there when enabled again.
//
// Events of the current clip call an operation by name on every component of this object that has
// it, once for each pass of the clip that crosses their time (a frame step over several passes of a
// looping clip fires each pass's events, up to kMaxPassesPerStep passes). An event that switches the
// state, resets, disables or destroys the animator ends that frame's events.
class Animator final : public Component {
public:
    static constexpr int kMaxPassesPerStep = 4;

    std::vector<std::shared_ptr<const AnimationClip>> clips;
    float speed = 1.0f;

    // Switches to the state named `state` from its start. Playing the state that is already playing
    // goes on where it is, like the engine this replaces; pass a normalised time to restart it.
    // An unknown state logs and changes nothing.
    void Play(std::string_view state);
    void Play(std::string_view state, float normalizedTime);
    // Back to the first clip at time 0, its start pose applied at once.
    void ResetToStart();
    bool HasState(std::string_view state) const;

    // Name of the current state ("" without clips).
    const std::string& currentState() const;
    const AnimationClip* currentClip() const;
    // Seconds into the current state, and that over the clip's length (past 1 once a non-looping clip
    // has ended; 1.5 is halfway through a looping clip's second pass).
    float stateTime() const { return static_cast<float>(time_); }
    float normalizedTime() const;

    // For the automation driver's dump: {"state": "Idle", "normalizedTime": 0.5}.
    nlohmann::json Describe() const;

    // One step of `dt` seconds (called by the service).
    void Evaluate(float dt);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool EnsureState();
    void StartState(int index, double time);
    void Bind(const AnimationClip& clip);
    void ApplyPose(const AnimationClip& clip, float time);
    // False when an event ended this frame's work (state switch, disabled, destroyed).
    bool FireEvents(const AnimationClip& clip, double from, double to);
    bool Fire(const AnimationEvent& event);

    int state_ = -1;
    double time_ = 0.0;
    bool fresh_ = true;        // the first step of a state also fires events at its very start
    std::uint64_t serial_ = 0; // changes with every state switch; events compare it
    std::vector<Handle<GameObject>> bindings_; // per track of the current clip
    bool bound_ = false;
    std::vector<std::string> warned_; // missing event receivers, reported once each
};

} // namespace engine
