/*
 * Checks how coroutine sequences owned by a behaviour are started, resumed, stopped and cleaned
 * up. The sequences report through two counters: `reached` grows after a finished wait, and
 * `alive` follows a guard object kept in the coroutine frame. The tests start sequences on a
 * probe, advance the world by whole frames and compare both counters, so they see when a sequence
 * ran and also whether its frame was destroyed. Timing is covered by a table of cases, and the
 * rest deals with sequences ended from inside, by their owner, or by an exception.
 */
#include "engine/core/Sequence.h"

#include "engine/core/World.h"
#include "engine/platform/LogCapture.h"
#include "support/Probe.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using support::Probe;

// Counts how many sequence frames are alive, so a test sees a frame destroyed with its owner.
struct FrameGuard {
    int* alive;
    explicit FrameGuard(int* a) : alive(a) { ++*alive; }
    ~FrameGuard() { --*alive; }
};

enum class Await { Game, Real, Frame };

// Parameters are copied into the coroutine frame, so pointers are what lets a later resumption
// write to the caller's counters. The guard lives in the same frame: `alive` drops when the frame
// is destroyed, even if the loop is not done.
engine::Sequence Steps(int* reached, int* alive, Await kind, float seconds, int repeats) {
    FrameGuard guard(alive);
    for (int i = 0; i < repeats; ++i) {
        switch (kind) {
        case Await::Game:
            co_await engine::Wait{seconds};
            break;
        case Await::Real:
            co_await engine::WaitRealtime{seconds};
            break;
        case Await::Frame:
            co_await engine::NextFrame{};
            break;
        }
        // Counted after the await, so `reached` is the number of waits completed, not begun.
        ++*reached;
    }
}

class SequenceTest : public support::WorldFixture {
protected:
    SequenceTest() : owner(MakeWith<Probe>("Owner")) {}
    Probe& owner;
    int reached = 0;
    int alive = 0;
};

struct TimeCase {
    const char* what;
    Await kind;
    float seconds;
    float timeScale;
    int frames; // at 1/60 s each
    int expected;
};

class SequenceTiming : public SequenceTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(SequenceTiming, ResumesWhenItsClockSaysSo) {
    const TimeCase& c = GetParam();
    world().time().setTimeScale(c.timeScale);
    // 0 is the answer when nothing was started, as the inactive owner further down shows; a
    // started sequence has another id.
    ASSERT_NE(owner.StartSequence(Steps(&reached, &alive, c.kind, c.seconds, 1)), 0u);
    EXPECT_EQ(reached, 0) << "runs up to the first co_await at once, no further";
    Frames(c.frames);
    EXPECT_EQ(reached, c.expected) << c.what;
}

// At 1/60 s a frame, 0.5 s is 30 frames. The cases use 29 and 31 and leave out 30, where rounding
// could decide. At half speed, 45 frames are 45 / 60 * 0.5 = 0.375 s of game time, still short of
// 0.5 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceTiming,
    ::testing::Values(TimeCase{"game wait, normal time", Await::Game, 0.5f, 1.0f, 29, 0},
                      TimeCase{"game wait elapsed", Await::Game, 0.5f, 1.0f, 31, 1},
                      TimeCase{"game wait, time stopped", Await::Game, 0.5f, 0.0f, 300, 0},
                      TimeCase{"game wait, half speed", Await::Game, 0.5f, 0.5f, 45, 0},
                      TimeCase{"real wait, time stopped", Await::Real, 0.5f, 0.0f, 31, 1},
                      TimeCase{"zero wait is the next frame", Await::Game, 0.0f, 1.0f, 1, 1},
                      TimeCase{"next frame", Await::Frame, 0.0f, 0.0f, 1, 1}));

TEST_F(SequenceTest, NeverResumesInTheFrameThatStartedIt) {
    owner.onUpdate = [&](Probe& p) {
        // The second condition stops a new start once the sequence has finished and the running
        // count is back at 0.
        if (p.runningSequenceCount() == 0 && reached == 0) {
            p.StartSequence(Steps(&reached, &alive, Await::Frame, 0, 1));
        }
    };
    Step();
    EXPECT_EQ(reached, 0);
    Step();
    EXPECT_EQ(reached, 1);
}

engine::Sequence StopsItself(Probe* owner, int* reached, int* alive) {
    FrameGuard guard(alive);
    co_await engine::NextFrame{};
    ++*reached;
    // The frame being run cannot be destroyed from within itself, so stopping takes hold at the
    // next co_await, from which it is not resumed.
    owner->StopAllSequences();
    ++*reached; // the rest of this step still runs
    co_await engine::NextFrame{};
    ++*reached; // never
}

TEST_F(SequenceTest, SequenceStoppingItselfEndsAtItsNextAwait) {
    owner.StartSequence(StopsItself(&owner, &reached, &alive));
    owner.StartSequence(Steps(&reached, &alive, Await::Frame, 0, 5)); // a sibling, stopped as well
    Step();
    // Both counts come from StopsItself; a sibling that had its turn would have made it 3.
    EXPECT_EQ(reached, 2) << "the sibling, stopped before its turn, does not run";
    EXPECT_EQ(alive, 0) << "both frames are destroyed once no sequence is running";
    EXPECT_EQ(owner.runningSequenceCount(), 0);
    Frames(3);
    EXPECT_EQ(reached, 2);
}

engine::Sequence DestroysOwner(Probe* owner, int* reached, int* alive) {
    FrameGuard guard(alive);
    co_await engine::NextFrame{};
    owner->world().Destroy(owner->gameObject());
    // Still counted, because this step runs on to its next co_await after the owner was destroyed.
    ++*reached;
    co_await engine::NextFrame{};
    ++*reached; // never
}

TEST_F(SequenceTest, OwnerDestroyedMidSequenceEndsEveryFrameOfIt) {
    owner.StartSequence(DestroysOwner(&owner, &reached, &alive));
    owner.StartSequence(Steps(&reached, &alive, Await::Frame, 0, 10));
    Step();
    EXPECT_EQ(reached, 1) << "once the owner is destroyed its other sequences do not run";
    EXPECT_EQ(alive, 0);
    Frames(3);
    EXPECT_EQ(reached, 1);
}

TEST_F(SequenceTest, DeactivatingTheOwnerStopsItsSequencesForGood) {
    auto& child = MakeWith<Probe>("Child", &owner.gameObject());
    child.StartSequence(Steps(&reached, &alive, Await::Game, 0.1f, 10));
    EXPECT_EQ(alive, 1);
    owner.gameObject().SetActive(false);
    EXPECT_EQ(alive, 0) << "deactivating a parent stops its children's sequences";
    EXPECT_EQ(child.StartSequence(Steps(&reached, &alive, Await::Frame, 0, 1)), 0u)
        << "inactive: nothing starts";
    owner.gameObject().SetActive(true);
    // 30 frames are 0.5 s, several times the 0.1 s wait, so a sequence that came back with its
    // owner would have counted by now.
    Frames(30);
    EXPECT_EQ(reached, 0);
}

TEST_F(SequenceTest, StopSequenceStopsOnlyThatOne) {
    int otherReached = 0;
    const auto first = owner.StartSequence(Steps(&reached, &alive, Await::Frame, 0, 10));
    owner.StartSequence(Steps(&otherReached, &alive, Await::Frame, 0, 10));
    Step();
    owner.StopSequence(first);
    Frames(2);
    // Both sequences counted once in the first frame. The stopped one stays at 1, the other goes
    // on to 3, and the shared `alive` is left with that one's frame.
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(otherReached, 3);
    EXPECT_EQ(alive, 1);
}

TEST_F(SequenceTest, WaitUntilResumesOnTheFirstFrameThePredicateHolds) {
    bool open = false;
    // The lambda captures nothing and takes pointers as parameters. Parameters are kept in the
    // coroutine frame, while captures would stay in the lambda object and be reached through it.
    auto gate = [](bool* flag, int* reached) -> engine::Sequence {
        co_await engine::WaitUntil{[flag] {
            return *flag;
        }};
        ++*reached;
    };
    owner.StartSequence(gate(&open, &reached));
    Frames(5);
    EXPECT_EQ(reached, 0);
    open = true;
    Step();
    EXPECT_EQ(reached, 1);
}

engine::Sequence Throws(int* reached, int* alive, int framesFirst) {
    FrameGuard guard(alive);
    for (int i = 0; i < framesFirst; ++i) {
        co_await engine::NextFrame{};
        ++*reached;
    }
    throw std::runtime_error("Is a directory");
}

// A sequence that throws, when it starts or after a wait, ends there: the error names its owner,
// its frame is gone, and the owner's other sequences and the frames go on.
TEST_F(SequenceTest, ASequenceThatThrowsIsStoppedAndLoggedWithItsOwner) {
    // With 0 the throw happens inside StartSequence, before any wait. With 2 it happens while a
    // later frame resumes the sequence, so the log names the other function.
    for (const int framesFirst : {0, 2}) {
        SCOPED_TRACE(framesFirst);
        int otherReached = 0;
        reached = 0;
        engine::LogCapture log;
        owner.StartSequence(Steps(&otherReached, &alive, Await::Frame, 0, 5));
        owner.StartSequence(Throws(&reached, &alive, framesFirst));
        Frames(5);
        EXPECT_EQ(reached, framesFirst);
        // Five frames are just enough for the sibling's five waits, so it ends too and `alive` can
        // be 0 for both.
        EXPECT_EQ(otherReached, 5);
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(owner.runningSequenceCount(), 0);
        const std::string where =
            framesFirst == 0 ? "Behaviour::StartSequence()" : "Behaviour::TickSequences()";
        const std::string expected =
            where + ": a sequence of TestProbe on /Owner threw and is stopped: Is a directory";
        EXPECT_TRUE(log.Contains(expected))
            << (log.Lines().empty() ? "nothing logged" : log.Lines().front().message);
    }
}

} // namespace
