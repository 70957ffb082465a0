/*
 * Feeds raw finger events to the dispatcher and checks which of its began, moved and ended events
 * come out, then checks the depth formula by itself. Each Push queues one event and runs one
 * frame, so every phase is dispatched separately. The dispatcher's events are static, so a
 * Recorder must unsubscribe before it goes away. Interface state blocks only the began event, not
 * the moves and the end that follow it.
 */
#include "game/input/MainScript.h"

#include "support/FreshLaunch.h"
#include "support/RoomFixture.h"

#include <vector>

namespace game::test {
namespace {

// Records what the dispatcher raises.
struct Recorder {
    std::vector<std::string> calls;
    glm::vec3 lastBegan{-1.0f};

    // The handlers capture this, so a Recorder has to stay at one address while it is subscribed.
    // Only the began event carries a position.
    Recorder() {
        MainScript::OnMouseDown.Add(this, 1, [this](glm::vec3 p) {
            calls.push_back("began");
            lastBegan = p;
        });
        MainScript::OnMouseMoved.Add(this, 2, [this] { calls.push_back("moved"); });
        MainScript::OnMouseEnded.Add(this, 3, [this] { calls.push_back("ended"); });
    }
    // The events outlive the test body; without this, a later raise would call into a destroyed
    // Recorder.
    ~Recorder() {
        MainScript::OnMouseDown.RemoveAll(this);
        MainScript::OnMouseMoved.RemoveAll(this);
        MainScript::OnMouseEnded.RemoveAll(this);
    }
};

using engine::InputEvent;

class MainScriptTest : public RoomFixture {
protected:
    void Push(InputEvent::Kind kind, int finger, glm::vec2 screen) {
        world.input().Push({kind, finger, screen, false});
        Frame();
    }
};

// Half of 30 x 10.8 gives 15 and 5.4. The background is shifted before Begin because it is
// measured on enable, and the bounds' centre must follow its position.
TEST_F(MainScriptTest, MeasuresTheBackgroundWhenEnabled) {
    SetBackgroundSize({30.0f, 10.8f});
    background->transform().setPosition({2.0f, 0.0f, 0.0f});
    Begin();
    EXPECT_FLOAT_EQ(MainScript::maxHeightFromCenter, 5.4f);
    EXPECT_FLOAT_EQ(MainScript::maxWidthFromCenter, 15.0f);
    EXPECT_FLOAT_EQ(MainScript::bgBounds.center.x, 2.0f);
    EXPECT_EQ(MainScript::instance.get(), dispatcher);
}

TEST_F(MainScriptTest, FirstFingerBecomesBeganMovedEnded) {
    Begin();
    Recorder r;
    Push(InputEvent::Kind::FingerDown, 0, {100.0f, 200.0f});
    Push(InputEvent::Kind::FingerMove, 0, {150.0f, 220.0f});
    Frame(); // stationary: nothing
    Push(InputEvent::Kind::FingerUp, 0, {150.0f, 220.0f});
    EXPECT_EQ(r.calls, (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_EQ(r.lastBegan, glm::vec3(100.0f, 200.0f, 0.0f));
}

// The second finger goes down and up while the first is held. Neither event may show up, and its
// lift must not end the first finger's touch.
TEST_F(MainScriptTest, SecondFingerIsIgnored) {
    Begin();
    Recorder r;
    Push(InputEvent::Kind::FingerDown, 0, {100.0f, 200.0f});
    Push(InputEvent::Kind::FingerDown, 1, {800.0f, 200.0f});
    Push(InputEvent::Kind::FingerUp, 1, {800.0f, 200.0f});
    Push(InputEvent::Kind::FingerUp, 0, {100.0f, 200.0f});
    EXPECT_EQ(r.calls, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(MainScriptTest, CancelledTouchRaisesNoEnded) {
    Begin();
    Recorder r;
    Push(InputEvent::Kind::FingerDown, 0, {100.0f, 200.0f});
    Push(InputEvent::Kind::FingerCancel, 0, {100.0f, 200.0f});
    Frame();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"began"}));
}

TEST_F(MainScriptTest, TouchStartingOnInterfaceRaisesOnlyMovedAndEnded) {
    Begin();
    // Only the left 300 pixels count as interface. The touch starts at x = 100 and leaves for x =
    // 600, and leaving does not produce a late began.
    world.setInterfaceHitTest([](glm::vec2 p) { return p.x < 300.0f; });
    Recorder r;
    Push(InputEvent::Kind::FingerDown, 0, {100.0f, 200.0f});
    Push(InputEvent::Kind::FingerMove, 0, {600.0f, 200.0f});
    Push(InputEvent::Kind::FingerUp, 0, {600.0f, 200.0f});
    EXPECT_EQ(r.calls, (std::vector<std::string>{"moved", "ended"}));
}

TEST_F(MainScriptTest, TouchWhileAnInterfaceElementIsSelectedRaisesNoBegan) {
    Begin();
    bool selected = true;
    // The query reads the local flag by reference, so clearing it below takes effect on the next
    // touch without a new query.
    world.setInterfaceSelectionQuery([&selected] { return selected; });
    Recorder r;
    Push(InputEvent::Kind::FingerDown, 0, {900.0f, 500.0f});
    Push(InputEvent::Kind::FingerUp, 0, {900.0f, 500.0f});
    selected = false;
    Push(InputEvent::Kind::FingerDown, 0, {900.0f, 500.0f});
    EXPECT_EQ(r.calls, (std::vector<std::string>{"ended", "began"}));
}

TEST_F(MainScriptTest, DisabledDispatcherRaisesNothing) {
    Begin();
    dispatcher->setEnabled(false);
    Recorder r;
    Push(InputEvent::Kind::FingerDown, 0, {900.0f, 500.0f});
    Push(InputEvent::Kind::FingerUp, 0, {900.0f, 500.0f});
    EXPECT_TRUE(r.calls.empty());
}

struct DepthCase {
    float halfHeight;
    float y;
    int expected;

    friend void PrintTo(const DepthCase& c, std::ostream* os) {
        *os << "H " << c.halfHeight << ", y " << c.y;
    }
};

// Needs no room, because the test itself sets the static half height that DepthValue uses.
class DepthValueTest : private support::FreshLaunch, public ::testing::TestWithParam<DepthCase> {};

// The rows fit the distance between ten times the half height and ten times y, each cut to an
// integer first. For 5.4 and -1.23 that is 54 and -12, so 66; rounding down would give -13 and 67.
// At y = 6.0 it is 54 - 60 = -6, reported as 6.
TEST_P(DepthValueTest, TruncatesBothTermsTowardZero) {
    MainScript::maxHeightFromCenter = GetParam().halfHeight;
    EXPECT_EQ(DepthValue(GetParam().y), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Heights, DepthValueTest,
                         ::testing::Values(DepthCase{5.4f, -1.23f, 66}, // the worked example
                                           DepthCase{5.4f, 0.0f, 54}, DepthCase{5.4f, 5.4f, 0},
                                           DepthCase{5.4f, -5.4f, 108},
                                           // above the top edge the value grows again
                                           DepthCase{5.4f, 6.0f, 6}, DepthCase{5.4f, 4.8f, 6},
                                           // toward zero, not down: -0.19 gives -1, 0.19 gives 1
                                           DepthCase{5.4f, -0.19f, 55}, DepthCase{5.4f, 0.19f, 53}));

} // namespace
} // namespace game::test
