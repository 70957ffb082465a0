/*
 * Checks how a target written as text becomes a point on the screen. At and ErrorFor parse the
 * text with ScriptParser and pass the result to the one resolver the fixture builds over its
 * world, so a test only has to arrange objects and compare pixels. The expected numbers come from
 * a camera that shows 100 pixels a unit, with its own position at (960, 540). Some tests use real
 * components, others install probes on the resolver that answer with bounds for a named object.
 */
#include "engine/driver/TargetResolver.h"

#include "engine/core/Camera.h"
#include "engine/driver/ObjectLookup.h"
#include "engine/driver/ScriptParser.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Bounds;
using engine::GameObject;
using engine::TargetResolver;

class TargetResolverTest : public support::WorldFixture {
protected:
    TargetResolverTest() : resolver(world()) {}

    engine::Camera& AddCamera(glm::vec3 position = {0, 0, engine::kCameraDepth}) {
        auto& o = Make("Main Camera");
        o.setTag("MainCamera");
        o.transform().setPosition(position);
        return o.AddComponent<engine::Camera>();
    }

    // No sprite is assigned: in sliced mode the renderer's own size and pivot give the drawn
    // rectangle, so a test can state it directly in units.
    engine::SpriteRenderer& Drawn(GameObject& o, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.drawMode = engine::SpriteDrawMode::Sliced;
        r.size = size;
        r.pivot = pivot;
        return r;
    }

    glm::vec2 At(const std::string& text) {
        std::string error;
        auto target = engine::ScriptParser::ParseTarget(text, error);
        EXPECT_TRUE(target) << error;
        auto p = resolver.ScreenPoint(*target, error);
        EXPECT_TRUE(p) << text << ": " << error;
        // A failed lookup yields (-1, -1), which is no test's expected point, so the caller's
        // comparison fails too.
        return p.value_or(glm::vec2(-1));
    }

    // The text must parse, because the target is dereferenced unchecked; only the resolving step
    // is expected to fail.
    std::string ErrorFor(const std::string& text) {
        std::string error;
        auto target = engine::ScriptParser::ParseTarget(text, error);
        EXPECT_FALSE(resolver.ScreenPoint(*target, error)) << text;
        return error;
    }

    TargetResolver resolver;
};

TEST_F(TargetResolverTest, ScreenPointsNeedNoCamera) {
    EXPECT_EQ(At("px:12.5,700"), glm::vec2(12.5f, 700));
    EXPECT_NE(ErrorFor("1,1").find("no main camera"), std::string::npos);
}

TEST_F(TargetResolverTest, WorldPointsGoThroughTheCameraAsItIsNow) {
    auto& camera = AddCamera();
    EXPECT_EQ(At("0,0"), glm::vec2(960, 540));
    EXPECT_EQ(At("-2,1"), glm::vec2(760, 640));
    camera.transform().setPosition({3, 0, engine::kCameraDepth});
    camera.orthographicSize = 10.8f; // 50 pixels a unit
    // x is (-2 - 3) * 50 + 960 = 710 and y is 1 * 50 + 540 = 590.
    EXPECT_EQ(At("-2,1"), glm::vec2(710, 590));
}

TEST_F(TargetResolverTest, AnObjectIsItsColliderCentreElseItsDrawnCentreElseItsPosition) {
    AddCamera();
    auto& item = Make("Item");
    item.transform().setPosition({1, 1, 0});
    EXPECT_EQ(At("Item"), glm::vec2(1060, 640)); // position

    // Drawn from its bottom middle: the centre is half the height above the position. A child's
    // drawing counts too.
    Drawn(item, {2, 2}, {0.5f, 0.0f});
    auto& shadow = Make("Shadow", &item);
    shadow.transform().setLocalPosition({0, -1, 0});
    // This strip lies around y = 0, under the item's own drawing, so counting it would pull the
    // expected centre down.
    Drawn(shadow, {2, 0.01f}, {0.5f, 0.5f}).setEnabled(false); // disabled: not drawn
    EXPECT_EQ(At("/Item"), glm::vec2(1060, 740));

    resolver.setColliderProbe([](const GameObject& o) -> std::optional<Bounds> {
        if (o.name() != "Item") {
            return std::nullopt;
        }
        return Bounds{{1.5f, 0.5f, 0}, {0.25f, 0.25f, 0}};
    });
    // The probe's first value is the centre: 1.5 * 100 + 960 = 1110 and 0.5 * 100 + 540 = 590,
    // ahead of the drawing.
    EXPECT_EQ(At("Item"), glm::vec2(1110, 590));
}

TEST_F(TargetResolverTest, ARealColliderWinsOverTheDrawing) {
    AddCamera();
    auto& box = Make("Cake Box");
    box.transform().setPosition({-3, 1, 0});
    Drawn(box, {1.2f, 1.2f});
    auto& collider = box.AddComponent<engine::BoxCollider2D>();
    collider.size = {1.2f, 0.8f};
    collider.offset = {0.0f, -0.2f};
    // The collider's offset moves the centre to y = 0.8, hence 0.8 * 100 + 540 = 620.
    EXPECT_EQ(At("Cake Box"), glm::vec2(660, 620));
    // A disabled collider no longer counts, so the answer returns to the drawn centre at y = 1.
    collider.setEnabled(false);
    EXPECT_EQ(At("Cake Box"), glm::vec2(660, 640));
}

TEST_F(TargetResolverTest, InterfaceElementsAreFoundOnTheCanvas) {
    AddCamera(
        {5, 0,
         engine::kCameraDepth}); // the canvas follows the camera: elements stay where they are on screen
    auto& canvas = Make("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& button = Make("Play Button", &canvas);
    button.transform().setLocalPosition({300, -200, 0});
    button.AddComponent<engine::RectTransform>().size = {200, 100};
    button.AddComponent<engine::Image>();
    auto& panel = Make("Panel", &canvas);
    auto& rect = panel.AddComponent<engine::RectTransform>();
    rect.size = {200, 100};
    rect.pivot = {0, 0};
    Step();
    EXPECT_EQ(At("Play Button"), glm::vec2(1260, 340));
    // The pivot puts the panel's lower left corner on the canvas centre, so its middle is half its
    // size away: 960 + 100 and 540 + 50.
    EXPECT_EQ(At("/Canvas/Panel"), glm::vec2(1060, 590));
}

TEST_F(TargetResolverTest, AnInterfaceElementIsTheCentreOfItsScreenRectangle) {
    auto& button = Make("Play Button");
    resolver.setScreenRectProbe([](const GameObject& o) -> std::optional<Bounds> {
        if (o.name() != "Play Button") {
            return std::nullopt;
        }
        // These bounds are already in screen pixels, so their centre comes back unchanged.
        return Bounds{{300, 200, 0}, {50, 20, 0}};
    });
    EXPECT_EQ(At("Play Button"), glm::vec2(300, 200)); // no camera needed
    (void)button;
}

TEST_F(TargetResolverTest, AMissingObjectIsNamed) {
    AddCamera();
    EXPECT_EQ(ErrorFor("/Room/Ghost"), "no object '/Room/Ghost'");
}

} // namespace
