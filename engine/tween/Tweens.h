#pragma once

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {

class Camera;
class Component;
class GameObject;
class SpriteRenderer;

// The tween service: values driven from where they are to a target over a duration of game time
// (scaled: a time scale of 0 holds every tween). Tweens advance once per frame in PostUpdate; the
// value at elapsed time t is start + (end - start) * ease(t / duration), and exactly `end` on the
// step that completes the tween, after which its OnComplete runs.
//
// Every tween belongs to the game object it animates (for Kill/Pause/Resume/IsTweening) and holds
// its target by handle: when the target is destroyed the tween ends silently, without its callback.
//
// Timing rules:
// - A tween's start value is read on its first step (the PostUpdate of the frame it was created in,
//   or the step its delay runs out), so code that moves the object later in the same frame is seen.
// - A tween created before PostUpdate takes its first step in that frame's PostUpdate with the whole
//   frame time; one created by a completion callback (or in LateUpdate) starts on the next frame.
// - A zero duration completes on the next step.
//
// Storage is a pool of slots reused through a free list: once warm, advancing allocates nothing.
class Tweens final : public Subsystem {
public:
    explicit Tweens(World& world);
    ~Tweens() override;

    // World position, local position, and one axis of either (the other axes stay as they are
    // on each step).
    Tween Move(GameObject& target, const glm::vec3& to, float duration);
    Tween MoveLocal(GameObject& target, const glm::vec3& to, float duration);
    Tween MoveX(GameObject& target, float x, float duration);
    Tween MoveY(GameObject& target, float y, float duration);
    Tween MoveLocalX(GameObject& target, float x, float duration);
    Tween MoveLocalY(GameObject& target, float y, float duration);
    // Local scale, uniform or per axis.
    Tween Scale(GameObject& target, float uniform, float duration);
    Tween Scale(GameObject& target, const glm::vec3& to, float duration);
    // To Euler degrees (z, then x, then y, as everywhere), the shortest way round: 350 -> 10 passes
    // through 0. World or local rotation.
    Tween Rotate(GameObject& target, const glm::vec3& eulerDegrees, float duration);
    Tween RotateLocal(GameObject& target, const glm::vec3& eulerDegrees, float duration);
    // Sprite renderer colour (all four channels) or alpha only.
    Tween Color(SpriteRenderer& target, const engine::Color& to, float duration);
    Tween Fade(SpriteRenderer& target, float alpha, float duration);
    // Orthographic size of a camera (half the visible height, world units).
    Tween OrthoSize(Camera& target, float to, float duration);

    // Generic tweens through a getter and a setter, for values the engine does not know (interface
    // image colours, bar fills). The owner decides the lifetime: the tween ends silently when the
    // owner (a game object, or a component and its object) is destroyed, so the lambdas may capture
    // the owner. It belongs to the owner's game object.
    Tween ToFloat(GameObject& owner, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration);
    Tween ToFloat(Component& owner, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration);
    Tween ToVector(GameObject& owner, std::function<glm::vec3()> get,
                   std::function<void(const glm::vec3&)> set, const glm::vec3& to, float duration);
    Tween ToVector(Component& owner, std::function<glm::vec3()> get,
                   std::function<void(const glm::vec3&)> set, const glm::vec3& to, float duration);
    Tween ToColor(GameObject& owner, std::function<engine::Color()> get,
                  std::function<void(const engine::Color&)> set, const engine::Color& to, float duration);
    Tween ToColor(Component& owner, std::function<engine::Color()> get,
                  std::function<void(const engine::Color&)> set, const engine::Color& to, float duration);

    // Every tween of an object (the ones that animate it or that it owns), not its children's.
    // Kill ends them without callbacks; Pause holds them where they are until Resume.
    int Kill(const GameObject& object);
    int Pause(const GameObject& object);
    int Resume(const GameObject& object);
    // Ends the object's tweens now as if their time were up: each takes its end value and runs its
    // OnComplete, in the order they were started, and so do the tweens those callbacks start on the
    // object (a move whose end starts a fall), up to a bound. Paused ones stay. Returns how many ended.
    int Complete(const GameObject& object);
    // True while the object has a tween that has not ended (a paused one counts).
    bool IsTweening(const GameObject& object) const;
    // Tweens that are moving something now (not paused).
    int runningCount() const;
    void KillAll();
    int activeCount() const { return activeCount_; }

    // One step of `dt` seconds; PostUpdate calls it with the frame's scaled time.
    void Advance(float dt);
    void PostUpdate() override;

private:
    friend class Tween;

    enum class Kind : std::uint8_t {
        Position,
        LocalPosition,
        PositionX,
        PositionY,
        LocalPositionX,
        LocalPositionY,
        LocalScale,
        Rotation,
        LocalRotation,
        SpriteColor,
        SpriteAlpha,
        OrthoSize,
        Generic,
    };

    struct Slot {
        std::uint32_t generation = 0;
        bool live = false;
        bool started = false;
        bool paused = false;
        bool needsComponent = false;
        Kind kind = Kind::Position;
        Ease ease = Ease::OutQuad;
        std::uint64_t bornInStep = 0;
        float duration = 0.0f;
        float elapsed = 0.0f;
        float delay = 0.0f;
        Handle<GameObject> object;   // what the tween belongs to; its death ends the tween
        Handle<Component> component; // sprite renderer, camera or generic owner, when there is one
        glm::vec4 from{0.0f};
        glm::vec4 to{0.0f};
        glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat toRotation{1.0f, 0.0f, 0.0f, 0.0f};
        std::function<void()> onComplete;
        std::function<glm::vec4()> get;
        std::function<void(const glm::vec4&)> set;
    };

    Tween Start(Kind kind, GameObject& object, Component* component, const glm::vec4& to, float duration);
    Tween StartGeneric(GameObject& object, Component* component, std::function<glm::vec4()> get,
                       std::function<void(const glm::vec4&)> set, const glm::vec4& to, float duration);
    Slot* Find(std::uint32_t index, std::uint32_t generation);
    const Slot* Find(std::uint32_t index, std::uint32_t generation) const;
    void Free(std::uint32_t index);
    bool Alive(const Slot& slot) const;
    void Capture(Slot& slot);
    void Apply(Slot& slot, float k, bool done);

    struct Entry {
        std::uint32_t index;
        std::uint32_t generation;
    };

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    // Live tweens in the order they were started: they advance, and complete, in that order even
    // when their slots are reused out of order. Dead entries are dropped after each step.
    std::vector<Entry> order_;
    std::uint64_t stepSerial_ = 0;
    bool advancing_ = false;
    int activeCount_ = 0;
};

} // namespace engine
