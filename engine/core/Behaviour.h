#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"

#include <cstdint>
#include <glm/glm.hpp>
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

    // A finger pressed this object's collider (the one the shared touch picker gave it), and lifted
    // again. A press is handed over as the finger goes down when a behaviour of the object says
    // pressesAtOnce(); otherwise both come together when the finger lifts, and only if the touch was
    // a tap (TapRule), so that a swipe starting on a prop scrolls the room.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}

    // Whether a finger may take this behaviour's object: it answers a press, or it is something the
    // finger picks up (an item says so itself). The touch picker only considers colliders whose
    // object has such a behaviour.
    virtual bool isTouchTarget() const { return answersPress(); }
    // Whether a press on this behaviour's object is handed over as the finger goes down: it puts
    // something in the finger (an item being picked up, a dispenser that hands one out).
    virtual bool pressesAtOnce() const { return false; }

    // Places this behaviour answers a finger on by testing touches itself rather than through a press
    // on a collider (a town map's buildings, a cupboard's door): each is the object that answers and
    // the world box a finger aims at. Tools that check touch sizes ask for them.
    struct TouchArea {
        GameObject* object = nullptr;
        Bounds area;
    };
    virtual void CollectTouchAreas(std::vector<TouchArea>& out) const {}
    // Which of those a finger at `worldPoint` reaches, by the behaviour's own test, or null.
    virtual GameObject* TouchAreaAt(glm::vec2 worldPoint) const { return nullptr; }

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
    // Stops the sequence if an exception ended it, and logs that with this behaviour's type and path.
    void ReportFailure(Running& running, const char* during);

    std::vector<Running> sequences_;
    int executing_ = 0;
    bool started_ = false;
    std::size_t updateIndex_ = 0;
};

} // namespace engine
