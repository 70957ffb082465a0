/*
 * Sends simulated finger input through the physics fixture and compares the pointer messages that
 * recorders write to a shared log with the expected ones. A test builds colliders, attaches
 * recorders, presses and releases at world points, then calls Take(), which also empties the log
 * for the next step. The cases cover which object is chosen when several lie under the finger,
 * props pressed at once, presses that reach nothing, and the time and distance limits of a tap.
 * Sorting layers are global, so the fixture swaps in its own list and puts the old one back.
 */
#include "PhysicsFixture.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "support/CaseName.h"

namespace physics_test {
namespace {

using Log = std::vector<std::string>;

class PressTest : public PhysicsFixture {
protected:
    // The old list is copied in the initialiser, before the body replaces it. "Front" comes after
    // "Default", which places it in front whatever the orders are.
    PressTest() : saved_(engine::SortingLayers::All()) {
        engine::SortingLayers::Define({"Default", "Front"});
    }
    ~PressTest() override { engine::SortingLayers::Define(saved_); }

    engine::SpriteRenderer& Draw(engine::GameObject& o, const char* layer, int order) {
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.sortingLayerName = layer;
        r.sortingOrder = order;
        return r;
    }

private:
    std::vector<std::string> saved_;
};

// A prop that puts something in the finger: its presses are handed over as the finger goes down.
class GrabRecorder : public Recorder {
public:
    bool pressesAtOnce() const override { return true; }
};

// One collider's picture in a case. With a null layer no renderer is added, so the order then has
// no effect.
struct Drawing {
    const char* layer; // nullptr: no renderer
    int order;
    // Puts the renderer on a child of the collider's object instead of on the object itself.
    bool onChild = false;
    bool disabled = false;
};

// A is a box and B a circle, made in that order. Where drawing cannot decide between them, the
// expected winner is A.
struct FrontCase {
    const char* name;
    Drawing a;
    Drawing b;
    const char* pressed;
};

// With nothing drawn under the finger, the nearest touch target wins, then the one drawn in front.
TEST_F(PressTest, PressGoesToTheFrontMostColliderUnderTheFinger) {
    const FrontCase cases[] = {
        {"higher order in front", {"Default", 1}, {"Default", 5}, "B"},
        {"sorting layer before order", {"Front", 0}, {"Default", 10}, "A"},
        {"tie goes to query order", {"Default", 3}, {"Default", 3}, "A"},
        {"no renderer is behind any", {nullptr, 0}, {"Default", -100}, "B"},
        {"a descendant's renderer counts", {"Default", 9, true}, {"Default", 5}, "A"},
        {"a disabled renderer does not", {"Front", 9, false, true}, {"Default", 5}, "B"},
        {"neither drawn: query order", {nullptr, 0}, {nullptr, 0}, "A"},
    };
    for (const auto& c : cases) {
        auto& root = Object(c.name, {0.0f, 0.0f});
        auto& a = Box("A", {0.0f, 0.0f}, {2.0f, 2.0f}, &root);
        auto& b = Circle("B", {0.3f, 0.0f}, 1.0f, &root);
        // The casts to Collider2D* give both pairs one type; a braced list of two different pair
        // types would not compile.
        for (auto [drawing, collider] : {std::pair{c.a, static_cast<engine::Collider2D*>(&a)},
                                         std::pair{c.b, static_cast<engine::Collider2D*>(&b)}}) {
            if (!drawing.layer) {
                continue;
            }
            engine::GameObject& holder = drawing.onChild
                                             ? Object("Picture", {0.0f, 0.0f}, &collider->gameObject())
                                             : collider->gameObject();
            Draw(holder, drawing.layer, drawing.order).setEnabled(!drawing.disabled);
        }
        Record(a);
        Record(b);
        // This point is inside both shapes: the box spans 1 unit each way from the origin, and the
        // circle of radius 1 has its centre 0.2 away. Both are at distance zero, so only the
        // drawing order can separate them.
        PressAt({0.1f, 0.0f});
        EXPECT_EQ(Take(), Log{}) << c.name << ": a press waits for the finger to lift";
        ReleaseAt({0.1f, 0.0f});
        EXPECT_EQ(Take(), (Log{std::string(c.pressed) + ":MouseDown:", std::string(c.pressed) + ":MouseUp:"}))
            << c.name;
        // Both colliders go with their parent, and the frame lets the removal finish. Otherwise
        // they would still lie under the finger in the next case, which uses the same spot.
        world.Destroy(root);
        Frame();
    }
}

TEST_F(PressTest, AGrabIsPressedAtOnceAndReleasedWhereverTheFingerIs) {
    auto& lid = Box("Lid", {-2.0f, 0.0f});
    auto& jar = Box("Jar", {2.0f, 0.0f});
    lid.gameObject().AddComponent<GrabRecorder>().log = &log;
    Record(jar);
    PressAt({-2.0f, 0.0f});
    // The press is already registered while the finger is down, with no wait for it to lift.
    EXPECT_EQ(physics().pressedObject(), &lid.gameObject());
    // Four units are 400 pixels, far more than a tap may stray, and the finger ends over the jar.
    // Neither may end the grab or pass it on.
    Finger(engine::InputEvent::Kind::FingerMove, {2.0f, 0.0f});
    Frame();
    // By now the lid is far from the finger, so its MouseUp can only come from the remembered
    // press, not from a new search. A cancel ends the press just as a lift does.
    lid.transform().setPosition({-4.0f, 0.0f, 0.0f});
    Finger(engine::InputEvent::Kind::FingerCancel, {2.0f, 0.0f});
    Frame();
    EXPECT_EQ(Take(), (Log{"Lid:MouseDown:", "Lid:MouseUp:"}));
    EXPECT_EQ(physics().pressedObject(), nullptr);
}

TEST_F(PressTest, PressesThatMissStartOnTheInterfaceOrLoseTheirObjectDoNothing) {
    auto& button = Box("Switch", {0.0f, 0.0f});
    auto& hidden = Box("Hidden", {3.0f, 0.0f});
    hidden.gameObject().SetActive(false);
    Record(button);
    Record(hidden.gameObject());

    PressAt({3.0f, 0.0f});
    ReleaseAt({3.0f, 0.0f});
    EXPECT_EQ(Take(), Log{}) << "inactive collider";

    // The target is settled where the finger goes down, so lifting over the switch does not count.
    PressAt({-3.0f, 0.0f});
    ReleaseAt({0.0f, 0.0f});
    EXPECT_EQ(Take(), Log{}) << "a press on nothing releases nothing";

    // The interface covers the left half of the screen.
    world.setInterfaceHitTest([](glm::vec2 screen) { return screen.x < 960.0f; });
    // The screen's centre is pixel 960 and a unit is 100 pixels, so x = -0.2 falls on pixel 940,
    // under the interface, and x = 0.2 on pixel 980, clear of it.
    PressAt({-0.2f, 0.0f});
    ReleaseAt({-0.2f, 0.0f});
    EXPECT_EQ(Take(), Log{}) << "over the interface";
    PressAt({0.2f, 0.0f});
    EXPECT_EQ(physics().pressedObject(), &button.gameObject());

    // The object goes away in mid-press. The release must neither reach it nor leave a pointer to
    // it behind.
    world.Destroy(button.gameObject());
    Frame();
    ReleaseAt({0.2f, 0.0f});
    EXPECT_EQ(Take(), Log{}) << "destroyed before release";
    EXPECT_EQ(physics().pressedObject(), nullptr);
}

// The tap rule: a finger that lifts within 0.6 s and strays no more than 36 pixels (of 1080) taps;
// anything else is a swipe or a hold, which presses nothing.
struct TapCase {
    const char* name;
    glm::vec2 moveTo; // world units from the press; 100 pixels a unit
    int heldFrames;
    bool tapped;
};

// PressTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class TapTest : public PressTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTest, OnlyATapPressesAProp) {
    const TapCase& c = GetParam();
    auto& clock = Box("Clock", {0.0f, 0.0f}, {3.0f, 3.0f});
    Record(clock);
    PressAt({0.0f, 0.0f});
    // The offset can serve as a world position because the press is at the origin. The clock
    // reaches 1.5 units each way, so no case fails by leaving it.
    Finger(engine::InputEvent::Kind::FingerMove, c.moveTo);
    Frames(c.heldFrames);
    ReleaseAt(c.moveTo);
    const Log tap{"Clock:MouseDown:", "Clock:MouseUp:"};
    EXPECT_EQ(Take(), c.tapped ? tap : Log{}) << c.name;
}

// The wobble is about 32 pixels long and the swipe 40, on either side of the limit of 36. At 60
// frames a second, 32 frames last about 0.53 s and 40 about 0.67 s, on either side of 0.6 s.
INSTANTIATE_TEST_SUITE_P(Cases, TapTest,
                         ::testing::Values(TapCase{"still", {0.0f, 0.0f}, 1, true},
                                           TapCase{"a small wobble", {0.3f, 0.1f}, 3, true},
                                           TapCase{"a swipe", {0.4f, 0.0f}, 3, false},
                                           TapCase{"short enough", {0.0f, 0.0f}, 32, true},
                                           TapCase{"a long hold", {0.0f, 0.0f}, 40, false}),
                         support::CaseName);

TEST_F(PressTest, AFingerThatStrayedAndCameBackIsNoTap) {
    auto& clock = Box("Clock", {0.0f, 0.0f}, {3.0f, 3.0f});
    Record(clock);
    PressAt({0.0f, 0.0f});
    // The finger goes 100 pixels out and returns to its start. Comparing only the two ends would
    // call this a tap, so straying has to be remembered. The frame after each move makes sure the
    // far point is seen.
    Finger(engine::InputEvent::Kind::FingerMove, {1.0f, 0.0f});
    Frame();
    Finger(engine::InputEvent::Kind::FingerMove, {0.0f, 0.0f});
    Frame();
    ReleaseAt({0.0f, 0.0f});
    EXPECT_EQ(Take(), Log{});
}

} // namespace
} // namespace physics_test
