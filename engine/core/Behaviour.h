#pragma once

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Collider2D;
struct Collision2D;

// A component with per-frame steps, timed sequences, delayed calls by operation name, and the
// physics and pointer notifications. The base of every game behaviour.
class Behaviour : public Component {
public:
    using SequenceId = std::uint64_t;

    ~Behaviour() override;

    // Starts `sequence` on this behaviour: it runs at once up to its first co_await. Returns an id for
    // StopSequence, or 0 when this behaviour is not active (nothing starts then).
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();
    int runningSequenceCount() const;

    // Calls the reflected operation `operation` of this component after `delay` seconds of game
    // time (an unknown operation logs an error and does nothing).
    void Invoke(std::string_view operation, float delay);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;

    bool started() const { return started_; }

    // Per frame.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    // Physics notifications: sent to every behaviour on both objects when at least one of the two
    // colliders' objects has a body.
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}

    // A finger went down on this object's collider (front-most under it), and lifted again.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}

    // The program is closing (its window was closed, it was asked to stop, or the game quit):
    // called once on every started, active and enabled behaviour, in update order, while the
    // scene and every service are still there.
    virtual void OnApplicationQuit() {}

protected:
    Behaviour() = default;
    void OnDisable() override {}

private:
    friend class World;
    friend class GameObject;
    friend class BehaviourList;
    friend class RunningSequences;

    struct Running {
        SequenceId id;
        Sequence sequence;
        bool stopped = false;
    };
    // Resumes every sequence whose wait is over; drops finished ones.
    void TickSequences();
    void Cleanup();

    std::vector<Running> sequences_;
    int executing_ = 0;
    bool started_ = false;
    std::size_t updateIndex_ = 0;
};

} // namespace engine
