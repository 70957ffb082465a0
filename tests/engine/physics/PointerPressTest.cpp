#include "PhysicsFixture.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace physics_test {
namespace {

using Log = std::vector<std::string>;

class PressTest : public PhysicsFixture {
protected:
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

struct Drawing {
    const char* layer; // nullptr: no renderer
    int order;
    bool onChild = false;
    bool disabled = false;
};

struct FrontCase {
    const char* name;
    Drawing a;
    Drawing b;
    const char* pressed;
};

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
        PressAt({0.1f, 0.0f});
        EXPECT_EQ(Take(), Log{std::string(c.pressed) + ":MouseDown:"}) << c.name;
        ReleaseAt({0.1f, 0.0f});
        EXPECT_EQ(Take(), Log{std::string(c.pressed) + ":MouseUp:"}) << c.name;
        world.Destroy(root);
        Frame();
    }
}

// What lies on a shelf with a collider of its own is pressed as itself: it neither takes the press
// for the shelf nor puts the shelf in front of a toy drawn between the two.
TEST_F(PressTest, ADescendantWithItsOwnColliderIsNotItsParentsDrawing) {
    auto& shelf = Box("Shelf", {0.0f, 0.0f}, {4.0f, 2.0f});
    Draw(shelf.gameObject(), "Default", 1);
    auto& rocket = Box("Rocket", {1.5f, 0.0f}, {0.5f, 0.5f}, &shelf.gameObject());
    Draw(rocket.gameObject(), "Default", 9);
    auto& teddy = Box("Teddy", {-1.0f, 0.0f});
    Draw(teddy.gameObject(), "Default", 5);
    Record(shelf);
    Record(rocket);
    Record(teddy);

    PressAt({-1.0f, 0.0f});
    ReleaseAt({-1.0f, 0.0f});
    EXPECT_EQ(Take(), (Log{"Teddy:MouseDown:", "Teddy:MouseUp:"}));
    PressAt({1.5f, 0.0f});
    ReleaseAt({1.5f, 0.0f});
    EXPECT_EQ(Take(), (Log{"Rocket:MouseDown:", "Rocket:MouseUp:"}));

    // Without its collider the rocket is a picture of the shelf again.
    rocket.setEnabled(false);
    PressAt({-1.0f, 0.0f});
    ReleaseAt({-1.0f, 0.0f});
    EXPECT_EQ(Take(), (Log{"Shelf:MouseDown:", "Shelf:MouseUp:"}));
}

TEST_F(PressTest, ReleaseGoesToThePressedObjectWhereverTheFingerIs) {
    auto& lid = Box("Lid", {-2.0f, 0.0f});
    auto& jar = Box("Jar", {2.0f, 0.0f});
    Record(lid);
    Record(jar);
    PressAt({-2.0f, 0.0f});
    EXPECT_EQ(physics().pressedObject(), &lid.gameObject());
    Finger(engine::InputEvent::Kind::FingerMove, {2.0f, 0.0f});
    Frame();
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

    PressAt({-3.0f, 0.0f});
    ReleaseAt({0.0f, 0.0f});
    EXPECT_EQ(Take(), Log{}) << "a press on nothing releases nothing";

    // The interface covers the left half of the screen.
    world.setInterfaceHitTest([](glm::vec2 screen) { return screen.x < 960.0f; });
    PressAt({-0.2f, 0.0f});
    ReleaseAt({-0.2f, 0.0f});
    EXPECT_EQ(Take(), Log{}) << "over the interface";
    PressAt({0.2f, 0.0f});
    EXPECT_EQ(Take(), Log{"Switch:MouseDown:"});

    world.Destroy(button.gameObject());
    Frame();
    ReleaseAt({0.2f, 0.0f});
    EXPECT_EQ(Take(), Log{}) << "destroyed before release";
    EXPECT_EQ(physics().pressedObject(), nullptr);
}

} // namespace
} // namespace physics_test
