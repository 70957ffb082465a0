/*
 * Steps a small physics world frame by frame and checks which enter, stay and exit notifications
 * its objects hear. A test places colliders and bodies through the fixture and attaches recorders,
 * which all append to one shared log. It then runs frames and compares what it takes from that log
 * with an exact list of lines, so the order across objects counts as much as the content. Taking
 * the log empties it, so the lines of one step must be taken or dropped before the next is judged.
 * Contact and candidate counts, and overlap queries, cross-check the notifications from the
 * world's side.
 */
#include "PhysicsFixture.h"

#include <random>
#include <set>

namespace physics_test {
namespace {

using engine::RigidbodyType2D;
using Log = std::vector<std::string>;

class ContactTest : public PhysicsFixture {};

// One way for an item to meet a target. The test runs the same moves for each row, and a null kind
// means the log must stay empty at every stage.
struct KindCase {
    const char* name;
    bool itemTrigger;
    bool targetTrigger;
    RigidbodyType2D itemBody;
    bool freeze;
    const char* kind; // "Trigger", "Collision" or nullptr for no notifications
};

// The target box reaches to x = 0.5 and the item has a radius of 0.5, so the item's x alone
// decides contact: at 3.0 its near edge is at 2.5, well clear.
TEST_F(ContactTest, MovedItemEntersStaysAndExitsOnBothObjects) {
    const KindCase cases[] = {
        {"kinematic onto a trigger area", false, true, RigidbodyType2D::Kinematic, false, "Trigger"},
        {"kinematic onto a plain collider", false, false, RigidbodyType2D::Kinematic, false, "Collision"},
        {"trigger item onto a plain collider", true, false, RigidbodyType2D::Kinematic, false, "Trigger"},
        {"frozen dynamic body", false, false, RigidbodyType2D::Dynamic, true, "Collision"},
        {"static body on both sides counts as no body", false, true, RigidbodyType2D::Static, false, nullptr},
    };
    for (const auto& c : cases) {
        auto& target = Box("Target", {0.0f, 0.0f});
        target.isTrigger = c.targetTrigger;
        auto& item = Circle("Item", {3.0f, 0.0f}, 0.5f);
        item.isTrigger = c.itemTrigger;
        auto& body = Body(item, c.itemBody);
        if (c.freeze) {
            body.constraints = engine::RigidbodyConstraints2D::FreezeAll;
        }
        Record(target);
        Record(item);
        Frames(2);
        // Taking the log here also sets the baseline: what the next check sees comes from the move
        // alone.
        EXPECT_EQ(Take(), Log{}) << c.name << ": apart";

        // The near edge is now at 0.8 - 0.5 = 0.3, inside the target's 0.5. Moving the transform
        // has to be enough, since no velocity is set, and it has to work for a body with all
        // constraints frozen too.
        item.transform().setPosition({0.8f, 0.0f, 0.0f});
        Frame();
        // Building a std::string from a null pointer is undefined, so the null kind becomes an
        // empty string first.
        const std::string k = c.kind ? c.kind : "";
        // The target, created first, is expected to hear of the contact before the item does.
        const Log enter = c.kind ? Log{"Target:" + k + "Enter:Item", "Item:" + k + "Enter:Target"} : Log{};
        EXPECT_EQ(Take(), enter) << c.name << ": moved on";
        Frame();
        const Log stay = c.kind ? Log{"Target:" + k + "Stay:Item", "Item:" + k + "Stay:Target"} : Log{};
        EXPECT_EQ(Take(), stay) << c.name << ": resting on it";

        // The near edge moves to 1.2 - 0.5 = 0.7, leaving a gap of 0.2. The exit must come once,
        // and the frame after it must be silent.
        item.transform().setPosition({1.2f, 0.0f, 0.0f});
        Frame();
        const Log exit = c.kind ? Log{"Target:" + k + "Exit:Item", "Item:" + k + "Exit:Target"} : Log{};
        EXPECT_EQ(Take(), exit) << c.name << ": moved away";
        Frame();
        EXPECT_EQ(Take(), Log{}) << c.name << ": gone";

        // Both names are used again by the next row, so the objects have to be gone before it
        // starts. The frame completes the destruction, and the last take drops whatever that
        // logged.
        world.Destroy(target.gameObject());
        world.Destroy(item.gameObject());
        Frame();
        Take();
    }
}

// The unit boxes overlap by 0.7 and later by 0.8, but neither has a body. The contact count is
// checked as well as the log, because a pair could be tracked without being reported.
TEST_F(ContactTest, CollidersWithoutMovingBodiesNeverTouch) {
    auto& a = Box("A", {0.0f, 0.0f});
    auto& b = Box("B", {0.3f, 0.0f});
    Record(a);
    Record(b);
    Frames(2);
    b.transform().setPosition({0.2f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(Take(), Log{});
    EXPECT_EQ(physics().contactCount(), 0u);
}

// Each side gets the collision told from its own point of view: collider, gameObject and rigidbody
// describe the other party, while otherCollider and otherRigidbody describe the receiver. The two
// records must therefore mirror each other.
TEST_F(ContactTest, CollisionNamesBothSides) {
    auto& target = Box("Target", {0.0f, 0.0f});
    auto& item = Circle("Item", {0.2f, 0.0f}, 0.5f);
    auto& body = Body(item);
    body.velocity = {0.0f, 0.0f};
    auto& targetLog = Record(target);
    auto& itemLog = Record(item);
    Frame();
    // These are ASSERT checks because the lines below index element 0, which would be undefined on
    // an empty vector.
    ASSERT_EQ(targetLog.collisions.size(), 1u);
    ASSERT_EQ(itemLog.collisions.size(), 1u);
    const engine::Collision2D& seenByTarget = targetLog.collisions[0];
    EXPECT_EQ(seenByTarget.collider, &item);
    EXPECT_EQ(seenByTarget.otherCollider, &target);
    EXPECT_EQ(seenByTarget.gameObject, &item.gameObject());
    EXPECT_EQ(seenByTarget.rigidbody, &body);
    // The target has no body, so its own side is null here, and the item sees the same null as
    // rigidbody below.
    EXPECT_EQ(seenByTarget.otherRigidbody, nullptr);
    const engine::Collision2D& seenByItem = itemLog.collisions[0];
    EXPECT_EQ(seenByItem.collider, &target);
    EXPECT_EQ(seenByItem.otherCollider, &item);
    EXPECT_EQ(seenByItem.gameObject, &target.gameObject());
    EXPECT_EQ(seenByItem.rigidbody, nullptr);
    EXPECT_EQ(seenByItem.otherRigidbody, &body);
}

// Only the survivor hears the exit. Its log line still carries the target's name, so the destroyed
// collider and its object must remain readable while the notification runs.
TEST_F(ContactTest, ExitWhenTheOtherIsDestroyedMidContact) {
    auto& target = Box("Target", {0.0f, 0.0f});
    auto& item = Circle("Item", {0.2f, 0.0f}, 0.5f);
    Body(item);
    Record(target);
    Record(item);
    Frame();
    Frame();
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    ASSERT_EQ(Take(), (Log{"Target:CollisionEnter:Item", "Item:CollisionEnter:Target",
                           "Target:CollisionStay:Item", "Item:CollisionStay:Target"}));
    world.Destroy(target.gameObject());
    Frame(); // destruction at the end of this frame ends the contact
    EXPECT_EQ(Take(), (Log{"Item:CollisionExit:Target"}));
    Frames(2);
    EXPECT_EQ(Take(), Log{});
    EXPECT_EQ(physics().contactCount(), 0u);
}

// The item spans x from -0.3 to 0.7 and so touches both areas in the first frame. Its handler
// changes the world while that frame's notifications are still being sent, yet each enter must be
// matched by exactly one exit.
TEST_F(ContactTest, HandlersMayDestroyDisableAndMoveDuringNotifications) {
    auto& target = Box("Target", {0.0f, 0.0f});
    target.isTrigger = true;
    auto& other = Box("Other", {0.5f, 0.0f});
    other.isTrigger = true;
    auto& item = Circle("Item", {0.2f, 0.0f}, 0.5f);
    Body(item);
    Record(target);
    Record(other);
    auto& itemLog = Record(item);
    // On its first touch the item destroys the target, switches the other area off and jumps away.
    itemLog.onEvent = [&](const std::string& event, engine::Collider2D* with) {
        // The exits caused by this handler come back through it as well. Without this filter they
        // would destroy, disable and move things a second time.
        if (event != "TriggerEnter" || !with) {
            return;
        }
        if (with->gameObject().name() == "Target") {
            world.Destroy(with->gameObject());
        } else {
            with->setEnabled(false);
            item.transform().setPosition({10.0f, 0.0f, 0.0f});
            // Queries from inside a handler see the world as the handler left it.
            EXPECT_EQ(physics().OverlapPoint({10.0f, 0.0f}), &item);
            // This point is inside the disabled area and on the edge of the destroyed target, so
            // neither may turn up, although the target is still waiting for the end of the frame.
            EXPECT_EQ(physics().OverlapPoint({0.5f, 0.0f}), nullptr);
        }
    };
    Frame();
    EXPECT_EQ(Take(), (Log{"Target:TriggerEnter:Item", "Item:TriggerEnter:Target", "Other:TriggerEnter:Item",
                           "Item:TriggerEnter:Other", "Other:TriggerExit:Item", "Item:TriggerExit:Other",
                           // The destroyed target leaves at the end of the frame; only the item hears it.
                           "Item:TriggerExit:Target"}));
    Frame();
    EXPECT_EQ(Take(), Log{});
    EXPECT_EQ(physics().contactCount(), 0u);
}

// A way for the target to leave and the lines it must cause. With only the collider disabled, the
// target's object is still active and hears the exit; deactivated or destroyed, it hears nothing.
struct LeaveCase {
    const char* name;
    std::function<void(engine::Collider2D& target)> leave;
    Log expected;
};

TEST_F(ContactTest, ExitWhenAColliderLeavesTheWorld) {
    const LeaveCase cases[] = {
        {"target collider disabled",
         [](auto& t) { t.setEnabled(false); },
         {"Target:CollisionExit:Item", "Item:CollisionExit:Target"}},
        {"target object deactivated",
         [](auto& t) { t.gameObject().SetActive(false); },
         {"Item:CollisionExit:Target"}},
        {"target destroyed",
         [this](auto& t) { world.Destroy(t.gameObject()); },
         {"Item:CollisionExit:Target"}},
    };
    for (const auto& c : cases) {
        auto& target = Box("Target", {0.0f, 0.0f});
        auto& item = Circle("Item", {0.2f, 0.0f}, 0.5f);
        Body(item);
        Record(target);
        Record(item);
        // The destroying row leaves the target reference dangling after the next frame. The handle
        // yields null once the object is gone, so the cleanup below can tell whether there is
        // still something to destroy.
        const engine::Handle<engine::GameObject> left(&target.gameObject());
        Frame();
        Take();
        c.leave(target);
        Frame();
        EXPECT_EQ(Take(), c.expected) << c.name;
        world.Destroy(item.gameObject());
        if (engine::GameObject* t = left.get()) {
            world.Destroy(*t);
        }
        Frame();
        Take();
    }
}

// Front spans x from -0.2 to 0.8 and Back from -0.8 to 0.2, so they overlap by 0.4 and would
// report a contact if they did not share the car's body.
TEST_F(ContactTest, BodiesGroupTheirCollidersAndHearTheirChildren) {
    auto& car = Object("Car", {0.0f, 0.0f});
    Body(car);
    Box("Front", {0.3f, 0.0f}, {1.0f, 1.0f}, &car);
    auto& back = Box("Back", {-0.3f, 0.0f}, {1.0f, 1.0f}, &car);
    Record(car);
    Record(back);
    Frame();
    EXPECT_EQ(Take(), Log{}) << "colliders of one body do not touch each other";

    // The wall ends at x = -0.7, which reaches Back by 0.1 and misses Front. One touch gives three
    // lines: the child, the body's object and the wall, which is told of the collider Back and not
    // of the car.
    auto& wall = Box("Wall", {-1.2f, 0.0f});
    Record(wall);
    Frame();
    // The body's object hears what its child collider touches.
    EXPECT_EQ(Take(),
              (Log{"Back:CollisionEnter:Wall", "Car:CollisionEnter:Wall", "Wall:CollisionEnter:Back"}));
}

// The boxes overlap by 0.5 from start to finish and never move. Each enter or exit must therefore
// come from a change to the body alone: added, made static, made kinematic again, removed.
TEST_F(ContactTest, BodiesComingAndGoingStartAndEndContacts) {
    auto& target = Box("Target", {0.0f, 0.0f});
    auto& item = Box("Item", {0.5f, 0.0f});
    Record(target);
    Record(item);
    Frame();
    EXPECT_EQ(Take(), Log{});
    auto& body = Body(item);
    Frame();
    EXPECT_EQ(Take(), (Log{"Target:CollisionEnter:Item", "Item:CollisionEnter:Target"}));
    body.bodyType = RigidbodyType2D::Static;
    Frame();
    EXPECT_EQ(Take(), (Log{"Target:CollisionExit:Item", "Item:CollisionExit:Target"}));
    body.bodyType = RigidbodyType2D::Kinematic;
    Frame();
    Take();
    // This destroys the body component, not its object, so both sides are still there to hear the
    // exit.
    world.Destroy(body);
    Frame();
    EXPECT_EQ(Take(), (Log{"Target:CollisionExit:Item", "Item:CollisionExit:Target"}));
    Frame();
    EXPECT_EQ(Take(), Log{});
}

} // namespace
} // namespace physics_test

namespace physics_test {
namespace {

// Bodies wandering among resting colliders for many frames: the contacts built up from the
// enter/exit notifications must match, every frame, what a fresh overlap search finds.
TEST_F(ContactTest, IncrementalContactsMatchAFreshSearchEveryFrame) {
    // The fixed seed makes a failing walk repeatable with the same standard library.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> coord(-4.0f, 4.0f), speed(-2.0f, 2.0f);
    for (int i = 0; i < 30; ++i) {
        // Values in braces are evaluated left to right, so x is drawn before y and the layout does
        // not depend on argument order.
        auto& box = Box("S" + std::to_string(i), {coord(random), coord(random)}, {0.8f, 0.5f});
        box.isTrigger = i % 3 == 0;
        box.transform().setEulerAngles({0.0f, 0.0f, 17.0f * static_cast<float>(i)});
        Record(box);
    }
    std::vector<engine::CircleCollider2D*> items;
    std::vector<engine::Rigidbody2D*> bodies;
    for (int i = 0; i < 8; ++i) {
        auto& item = Circle("I" + std::to_string(i), {coord(random), coord(random)}, 0.3f);
        bodies.push_back(&Body(item));
        items.push_back(&item);
        Record(item);
    }
    // Holds ordered pairs of receiver and other, so one touch is two entries and a notification
    // lost on one side shows up.
    std::set<std::pair<std::string, std::string>> contacts;
    int enters = 0;
    for (int frame = 0; frame < 400; ++frame) {
        if (frame % 20 == 0) {
            for (auto* b : bodies) {
                b->velocity = {speed(random), speed(random)};
            }
        }
        for (auto* item : items) {
            glm::vec3 p = item->transform().position();
            // Sends strays back to the middle, so they keep meeting the boxes, whose centres lie
            // within 4 units on each axis.
            if (std::abs(p.x) > 4.5f || std::abs(p.y) > 4.5f) {
                item->transform().setPosition({0.0f, 0.0f, 0.0f}); // a jump now and then, too
            }
        }
        Frame();
        for (const std::string& line : Take()) {
            // For "S3:TriggerEnter:I0" the colons are at 2 and 15, which gives "S3", the 12
            // characters of the event, and "I0". This works because the object names hold no
            // colon.
            const auto first = line.find(':');
            const auto second = line.find(':', first + 1);
            const std::string own = line.substr(0, first);
            const std::string event = line.substr(first + 1, second - first - 1);
            const std::string other = line.substr(second + 1);
            // Comparing only the ending treats trigger and collision events alike.
            if (event.ends_with("Enter")) {
                EXPECT_TRUE(contacts.insert({own, other}).second) << "entered twice: " << line;
                ++enters;
            } else if (event.ends_with("Exit")) {
                EXPECT_EQ(contacts.erase({own, other}), 1u) << "exit without enter: " << line;
            } else {
                EXPECT_TRUE(contacts.count({own, other})) << "stay without enter: " << line;
            }
        }
        std::set<std::pair<std::string, std::string>> expected;
        for (auto* item : items) {
            const glm::vec3 c = item->transform().position();
            // The search uses the item's own centre and radius, so it also finds the item itself,
            // which is skipped. Other items count, as they touch each other too.
            for (auto* other : physics().OverlapCircleAll({c.x, c.y}, item->radius)) {
                if (other != item) {
                    expected.insert({item->gameObject().name(), other->gameObject().name()});
                    expected.insert({other->gameObject().name(), item->gameObject().name()});
                }
            }
        }
        ASSERT_EQ(contacts, expected) << "frame " << frame;
    }
    // Guards against passing without contacts. Each touch counts twice, once per side, so more
    // than 100 enters means at least 51 touches.
    EXPECT_GT(enters, 100) << "the walk should touch plenty";
}

} // namespace
} // namespace physics_test

namespace physics_test {
namespace {

struct SoundService final : engine::Subsystem {
    using Subsystem::Subsystem;
    int played = 0;
};
// Counts its own steps, to show that a service stepped after the physics world is neither skipped
// nor run twice when a handler adds another service.
struct ClockService final : engine::Subsystem {
    using Subsystem::Subsystem;
    int ticks = 0;
    void EarlyUpdate() override { ++ticks; }
};

// A first sound played from a trigger handler creates its service in the middle of the frame's
// service steps.
TEST_F(ContactTest, HandlersMayCreateServices) {
    auto& area = Box("Area", {0.0f, 0.0f});
    area.isTrigger = true;
    auto& item = Circle("Item", {0.2f, 0.0f}, 0.5f);
    Body(item);
    world.service<ClockService>(); // after the physics world, so its step comes later
    Record(area).onEvent = [&](const std::string& event, engine::Collider2D*) {
        if (event == "TriggerEnter") {
            ++world.service<SoundService>().played;
        }
    };
    Frame();
    // The area hears a stay in this frame, not a second enter, so the sound count must remain 1
    // while the clock reaches 2.
    Frame();
    EXPECT_EQ(world.service<SoundService>().played, 1);
    EXPECT_EQ(world.service<ClockService>().ticks, 2);
}

} // namespace
} // namespace physics_test

namespace physics_test {
namespace {

// Re-parenting changes which body a collider belongs to without moving it.
TEST_F(ContactTest, ReparentingUnderOrAwayFromABodyStartsAndEndsContacts) {
    auto& hand = Object("Hand", {5.0f, 0.0f});
    Body(hand);
    auto& shelf = Box("Shelf", {0.0f, 0.0f});
    auto& cup = Box("Cup", {0.5f, 0.0f});
    Record(shelf);
    Record(cup);
    Frame();
    EXPECT_EQ(Take(), Log{});
    // The hand is at x = 5 while the cup must keep overlapping the shelf by 0.5, so the contact
    // appears only if the cup keeps its world position and now counts as part of the hand's body.
    cup.gameObject().SetParent(&hand, true);
    Frame();
    EXPECT_EQ(Take(), (Log{"Shelf:CollisionEnter:Cup", "Cup:CollisionEnter:Shelf"}));
    cup.gameObject().SetParent(nullptr, true);
    Frame();
    EXPECT_EQ(Take(), (Log{"Shelf:CollisionExit:Cup", "Cup:CollisionExit:Shelf"}));
    // Into the hand of the body the shelf now hangs from: one body, no contact.
    shelf.gameObject().SetParent(&hand, true);
    cup.gameObject().SetParent(&hand, true);
    Frame();
    EXPECT_EQ(Take(), Log{});
}

} // namespace
} // namespace physics_test

namespace physics_test {
namespace {

// A dropped item jumps to its place; its broad-phase box must not stay stretched along the jump
// over everything beyond, or every later step tests it against all of them.
TEST_F(ContactTest, JumpsLeaveNoStretchedCandidatesBehind) {
    for (int i = 0; i < 20; ++i) {
        Box("Shelf" + std::to_string(i), {static_cast<float>(i) * 1.5f, 0.0f});
    }
    auto& item = Circle("Item", {-30.0f, 0.0f}, 0.3f);
    Body(item);
    Frame();
    // The item ends at x = -1.7 and the first shelf starts at -0.5. A box still stretched by the
    // 28 units of the jump could reach across many shelves, which the candidate count would
    // reveal.
    item.transform().setPosition({-2.0f, 0.0f, 0.0f}); // towards the shelves, short of them
    Frame();
    EXPECT_EQ(physics().contactCount(), 0u);
    EXPECT_EQ(physics().contactCandidateCount(), 0u);
    item.transform().setPosition({0.0f, 0.5f, 0.0f}); // onto the first one
    Frame();
    EXPECT_EQ(physics().contactCount(), 1u);
    // Only the first shelf is touched, since the next begins at x = 1.0. The bound of 2 leaves
    // room for a broad-phase box somewhat larger than the circle.
    EXPECT_LE(physics().contactCandidateCount(), 2u);
}

} // namespace
} // namespace physics_test
