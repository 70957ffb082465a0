/*
 * Tests which interface element the pointer hits, what is selected during a press, and in what
 * order sprites, canvases and overlays are drawn. Elements are placed in reference pixels from the
 * screen centre, and Screen() or At() turns such positions into points to query or pixels to read.
 * The last test checks drawing and Raycast on one layout, since the element seen in front must
 * also take the pointer.
 */
#include "engine/ui/EventSystem.h"

#include "InterfaceFixture.h"
#include "engine/render/Overlay.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace engine::test {
namespace {

TEST_F(InterfaceTest, PointerOverElementQueries) {
    GameObject& image = Element("Image", {-300.0f, 200.0f}, {200.0f, 200.0f});
    image.AddComponent<Image>();
    GameObject& decoration = Element("Decoration", {300.0f, 200.0f}, {200.0f, 200.0f});
    decoration.AddComponent<Image>().raycastTarget = false;
    world.Step(1.0 / 60.0);
    auto& events = world.service<EventSystem>();

    EXPECT_TRUE(world.IsPointerOverInterface(Screen({-300.0f, 200.0f})));
    // The image covers x -400 to -200 and y 100 to 300, so (-390, 110) is just inside its lower
    // left corner and (-300, 50) lies 50 below it.
    EXPECT_TRUE(world.IsPointerOverInterface(Screen({-390.0f, 110.0f})));
    EXPECT_FALSE(world.IsPointerOverInterface(Screen({-300.0f, 50.0f})));
    // The middle of the decoration, which is not hit because its raycastTarget is off.
    EXPECT_FALSE(world.IsPointerOverInterface(Screen({300.0f, 200.0f})));

    Press(Screen({-300.0f, 200.0f}));
    EXPECT_TRUE(events.IsPointerOverGameObject());
    Release(Screen({-300.0f, 200.0f}));
    Press(Screen({0.0f, -300.0f}));
    EXPECT_FALSE(events.IsPointerOverGameObject());
    Release(Screen({0.0f, -300.0f}));

    canvas->gameObject().SetActive(false);
    EXPECT_FALSE(world.IsPointerOverInterface(Screen({-300.0f, 200.0f})));
}

TEST_F(InterfaceTest, SelectionLastsWhileAButtonIsHeld) {
    Button& button = MakeButton();
    world.Step(1.0 / 60.0);
    auto& events = world.service<EventSystem>();
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
    Press(Screen({0.0f, 0.0f}));
    EXPECT_EQ(events.currentSelectedGameObject(), &button.gameObject());
    // A frame without new events must not drop the selection; the release below clears it.
    world.Step(1.0 / 60.0);
    EXPECT_EQ(events.currentSelectedGameObject(), &button.gameObject());
    Release(Screen({0.0f, 0.0f}));
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(InterfaceDrawTest, InterfaceDrawsOverTheWorldAndOverlayOverIt) {
    GameObject& o = world.CreateObject("WorldSprite");
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.sprite = Solid("red.svg", "#ff0000", 400, 400);
    sprite.sortingOrder = 32000;
    Element("Panel", {0.0f, 0.0f}, {200.0f, 200.0f}).AddComponent<Image>().color = {0, 0, 1, 1};
    world.Step(1.0 / 60.0);
    SDL_Surface* s = Render();
    EXPECT_TRUE(Near(At(s, {0.0f, 0.0f}), kBlue));
    // The panel ends at x = 100, so the sprite shows at 150. Its order of 32000 does not lift it
    // over the panel.
    EXPECT_TRUE(Near(At(s, {150.0f, 0.0f}), kRed));

    world.service<Overlay>().DrawFullScreen({0, 0, 0, 0.5f}, -1000);
    s = Render();
    // Half-transparent black halves blue's 255 to 128. Even with an order of -1000 the overlay
    // lies above the interface.
    EXPECT_TRUE(Near(At(s, {0.0f, 0.0f}), {0, 0, 128, 255}, 2));
}

TEST_F(InterfaceDrawTest, LaterSiblingsAndHigherCanvasesDrawInFront) {
    Element("Back", {0.0f, 0.0f}, {300.0f, 300.0f}).AddComponent<Image>().color = {1, 0, 0, 1};
    Element("Front", {0.0f, 0.0f}, {100.0f, 100.0f}).AddComponent<Image>().color = {0, 0, 1, 1};
    GameObject& top = world.CreateObject("TopCanvas");
    top.AddComponent<Canvas>().sortingOrder = 5;
    // Created first but sorted above the first canvas.
    GameObject& other = world.CreateObject("LowCanvas");
    other.AddComponent<Canvas>().sortingOrder = -5;
    Element("Cover", {100.0f, 0.0f}, {50.0f, 50.0f}, &top).AddComponent<Image>().color = {0, 0.5f, 0, 1};
    Element("Under", {-100.0f, 0.0f}, {50.0f, 50.0f}, &other).AddComponent<Image>().color = {0, 0.5f, 0, 1};
    world.Step(1.0 / 60.0);
    SDL_Surface* s = Render();
    // Back spans x -150 to 150, Front -50 to 50, Cover 75 to 125 and Under -125 to -75. At 100
    // Cover wins through its canvas's order of 5; at -100 Under, on the canvas with order -5, is
    // hidden by Back.
    EXPECT_TRUE(Near(At(s, {0.0f, 0.0f}), kBlue));
    EXPECT_TRUE(Near(At(s, {100.0f, 0.0f}), kGreen));
    EXPECT_TRUE(Near(At(s, {-100.0f, 0.0f}), kRed));
    // The front-most element takes the pointer.
    EXPECT_EQ(world.service<EventSystem>().Raycast(Screen({100.0f, 0.0f}))->gameObject().name(), "Cover");
    EXPECT_EQ(world.service<EventSystem>().Raycast(Screen({-100.0f, 0.0f}))->gameObject().name(), "Back");
}

} // namespace
} // namespace engine::test
