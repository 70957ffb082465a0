#include "engine/render/FrameRenderer.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/OffscreenFixture.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

#include <SDL_image.h>
#include <cmath>
#include <cstring>

namespace engine::test {
namespace {

class FrameRendererTest : public OffscreenFixture {
protected:
    SpriteRenderer& AddSprite(const std::string& name, std::shared_ptr<const Sprite> sprite,
                              glm::vec3 position = {}) {
        GameObject& o = world.CreateObject(name);
        o.transform().setPosition(position);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = std::move(sprite);
        return r;
    }
};

TEST_F(FrameRendererTest, ClearsToTheCameraBackground) {
    camera->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    SDL_Surface* s = Render();
    EXPECT_TRUE(Near(Pixel(s, 0, 0), kBlue));
    EXPECT_TRUE(Near(Pixel(s, kWidth - 1, kHeight - 1), kBlue));
}

TEST_F(FrameRendererTest, DrawsASpriteAtItsWorldPositionAndSize) {
    // 100 x 100 sprite pixels = 1 x 1 world unit = 100 x 100 screen pixels here.
    AddSprite("Red", Solid("red.svg", "#ff0000"), {1.0f, 0.5f, 0.0f});
    SDL_Surface* s = Render();
    EXPECT_TRUE(Near(PixelAt(s, {1.0f, 0.5f}), kRed));
    EXPECT_TRUE(Near(PixelAt(s, {0.55f, 0.05f}), kRed));
    EXPECT_TRUE(Near(PixelAt(s, {0.45f, 0.5f}), kWhite));
    EXPECT_TRUE(Near(PixelAt(s, {1.0f, 1.05f}), kWhite));
}

struct SortCase {
    const char* name;
    const char* layerA;
    int orderA;
    const char* layerB;
    int orderB;
    bool aInFront;
};

class SortingTest : public FrameRendererTest, public ::testing::WithParamInterface<SortCase> {
protected:
    SortingTest() { SortingLayers::Define({"Back", "Default", "Front"}); }
    ~SortingTest() override { SortingLayers::Define({"Default"}); }
};

TEST_P(SortingTest, LayerThenOrderThenFirstEnabledDecideWhatIsInFront) {
    const SortCase& c = GetParam();
    // A is enabled first, so it is behind B when layer and order are equal.
    SpriteRenderer& a = AddSprite("A", Solid("red.svg", "#ff0000"));
    SpriteRenderer& b = AddSprite("B", Solid("blue.svg", "#0000ff"));
    a.sortingLayerName = c.layerA;
    a.sortingOrder = c.orderA;
    b.sortingLayerName = c.layerB;
    b.sortingOrder = c.orderB;
    EXPECT_TRUE(Near(PixelAt(Render(), {0.0f, 0.0f}), c.aInFront ? kRed : kBlue));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortingTest,
    ::testing::Values(SortCase{"HigherOrderInFront", "Default", 3, "Default", 2, true},
                      SortCase{"LowerOrderBehind", "Default", -1, "Default", 0, false},
                      SortCase{"LayerBeatsOrder", "Front", -50, "Default", 100, true},
                      SortCase{"BackLayerBehind", "Back", 100, "Default", -100, false},
                      SortCase{"UnknownLayerIsDefault", "NoSuchLayer", 1, "Default", 0, true},
                      SortCase{"TieGoesToTheLaterEnabled", "Default", 0, "Default", 0, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(FrameRendererTest, TieBreakSurvivesDisableAndEnable) {
    SpriteRenderer& a = AddSprite("A", Solid("red.svg", "#ff0000"));
    AddSprite("B", Solid("blue.svg", "#0000ff"));
    // Re-enabling A must not move it in front of B: the tie-break is the first enabling.
    a.setEnabled(false);
    a.setEnabled(true);
    EXPECT_TRUE(Near(PixelAt(Render(), {0.0f, 0.0f}), kBlue));
}

TEST_F(FrameRendererTest, TintAndAlphaMultiplyTheSprite) {
    SpriteRenderer& r = AddSprite("White", Solid("white.svg", "#ffffff"));
    r.color = {1.0f, 0.0f, 0.0f, 0.5f};
    camera->backgroundColor = Color::Black();
    const SDL_Color c = PixelAt(Render(), {0.0f, 0.0f});
    EXPECT_TRUE(Near(c, {128, 0, 0, 255}));
}

struct FlipCase {
    const char* name;
    bool flipX;
    bool flipY;
    glm::vec2 pivot;
    glm::vec2 sample; // world point
    SDL_Color expected;
};

class FlipPivotTest : public FrameRendererTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(FlipPivotTest, FlipsMirrorAndPivotPlaces) {
    const FlipCase& c = GetParam();
    // Left half red, right half blue, top 20 pixels green.
    auto sprite = Svg("halves.svg", 100, 100,
                      "<rect x='0' y='0' width='50' height='100' fill='#ff0000'/>"
                      "<rect x='50' y='0' width='50' height='100' fill='#0000ff'/>"
                      "<rect x='0' y='0' width='100' height='20' fill='#008000'/>");
    SpriteRenderer& r = AddSprite("S", sprite);
    r.flipX = c.flipX;
    r.flipY = c.flipY;
    r.pivot = c.pivot;
    EXPECT_TRUE(Near(PixelAt(Render(), c.sample), c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlipPivotTest,
    ::testing::Values(
        FlipCase{"Plain", false, false, {0.5f, 0.5f}, {-0.25f, 0.0f}, kRed},
        FlipCase{"PlainTop", false, false, {0.5f, 0.5f}, {0.0f, 0.45f}, kGreen},
        FlipCase{"FlipX", true, false, {0.5f, 0.5f}, {-0.25f, 0.0f}, kBlue},
        FlipCase{"FlipY", false, true, {0.5f, 0.5f}, {0.0f, -0.45f}, kGreen},
        FlipCase{"PivotBottomLeft", false, false, {0.0f, 0.0f}, {0.25f, 0.5f}, kRed},
        FlipCase{"PivotBottomLeftRight", false, false, {0.0f, 0.0f}, {0.75f, 0.5f}, kBlue},
        FlipCase{"PivotBottomMiddleNothingBelow", false, false, {0.5f, 0.0f}, {0.0f, -0.1f}, kWhite}),
    [](const auto& info) { return info.param.name; });

TEST_F(FrameRendererTest, SlicedSpriteKeepsItsBorderAtThreeTimesTheSize) {
    // 30 x 30 sprite pixels with a 5-pixel red frame around a blue centre.
    auto sprite = Svg("frame.svg", 30, 30,
                      "<rect x='0' y='0' width='30' height='30' fill='#ff0000'/>"
                      "<rect x='5' y='5' width='20' height='20' fill='#0000ff'/>");
    SpriteRenderer& sliced = AddSprite("Sliced", sprite, glm::vec3(-0.6f, 0.0f, 0.0f));
    sliced.drawMode = SpriteDrawMode::Sliced;
    sliced.size = {0.9f, 0.9f}; // three times the sprite's 0.3 units
    sliced.border = {5.0f, 5.0f, 5.0f, 5.0f};
    SpriteRenderer& scaled = AddSprite("Scaled", sprite, glm::vec3(0.6f, 0.0f, 0.0f));
    scaled.transform().setLocalScale({3.0f, 3.0f, 1.0f});
    SDL_Surface* s = Render();

    // The sliced frame's corners are 5 screen pixels wide (as the sprite's), its inside is blue.
    const glm::vec2 lo{-0.6f - 0.45f, -0.45f};
    EXPECT_TRUE(Near(PixelAt(s, lo + glm::vec2(0.02f, 0.02f)), kRed));
    EXPECT_TRUE(Near(PixelAt(s, lo + glm::vec2(0.08f, 0.08f)), kBlue));
    EXPECT_TRUE(Near(PixelAt(s, lo + glm::vec2(0.88f, 0.88f)), kRed));
    EXPECT_TRUE(Near(PixelAt(s, lo + glm::vec2(0.82f, 0.82f)), kBlue));
    EXPECT_TRUE(Near(PixelAt(s, lo + glm::vec2(0.02f, 0.45f)), kRed));  // left edge, middle
    EXPECT_TRUE(Near(PixelAt(s, lo + glm::vec2(0.45f, 0.88f)), kRed));  // top edge, middle
    EXPECT_TRUE(Near(PixelAt(s, lo + glm::vec2(0.45f, 0.45f)), kBlue)); // centre stretched
    // The same sprite scaled instead: its frame grows to 15 pixels.
    const glm::vec2 lo2{0.6f - 0.45f, -0.45f};
    EXPECT_TRUE(Near(PixelAt(s, lo2 + glm::vec2(0.08f, 0.08f)), kRed));
}

TEST_F(FrameRendererTest, ADoorRotatedAboutYNarrows) {
    SpriteRenderer& door = AddSprite("Door", Solid("red.svg", "#ff0000"));
    door.transform().setEulerAngles({0.0f, 60.0f, 0.0f});
    SDL_Surface* s = Render();
    int red = 0;
    for (int x = 0; x < kWidth; ++x) {
        red += Close(Pixel(s, x, kHeight / 2), kRed) ? 1 : 0;
    }
    EXPECT_NEAR(red, 50, 2); // cos 60 of 100 pixels
}

TEST_F(FrameRendererTest, VisibleInsideMaskDrawsOnlyInsideTheMasksBounds) {
    SpriteRenderer& inside =
        AddSprite("Inside", Solid("big-red.svg", "#ff0000", 200, 200), glm::vec3(-1.0f, 0.0f, 0.0f));
    inside.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    SpriteRenderer& outside =
        AddSprite("Outside", Solid("big-blue.svg", "#0000ff", 200, 200), glm::vec3(1.0f, 0.0f, 0.0f));
    outside.maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    // Without a mask nothing is inside one: only the outside sprite shows.
    SDL_Surface* s = Render();
    EXPECT_TRUE(Near(PixelAt(s, {-1.0f, 0.0f}), kWhite));
    EXPECT_TRUE(Near(PixelAt(s, {1.0f, 0.0f}), kBlue));

    // A 0.5-unit mask at each sprite's centre.
    for (float x : {-1.0f, 1.0f}) {
        GameObject& m = world.CreateObject("Mask");
        m.transform().setPosition({x, 0.0f, 0.0f});
        m.AddComponent<SpriteMask>().sprite = Solid("mask.svg", "#000000", 50, 50);
    }
    s = Render();
    EXPECT_TRUE(Near(PixelAt(s, {-1.0f, 0.0f}), kRed));
    EXPECT_TRUE(Near(PixelAt(s, {-1.0f, 0.5f}), kWhite)); // inside the sprite, outside the masks' box
    EXPECT_TRUE(Near(PixelAt(s, {1.0f, 0.0f}), kWhite));  // the outside sprite is hidden in the box
    EXPECT_TRUE(Near(PixelAt(s, {1.0f, 0.5f}), kBlue));
    EXPECT_TRUE(Near(PixelAt(s, {1.7f, 0.0f}), kBlue));
}

TEST_F(FrameRendererTest, FadedOverlayHalvesAWhiteFrame) {
    auto& overlay = world.service<Overlay>();
    overlay.DrawFullScreen({0.0f, 0.0f, 0.0f, 0.5f}, -1000);
    SDL_Surface* s = Render();
    EXPECT_TRUE(Near(Pixel(s, 10, 10), {128, 128, 128, 255}, 2));
    EXPECT_TRUE(Near(Pixel(s, kWidth - 1, kHeight - 1), {128, 128, 128, 255}, 2));
    // Queued for one frame: the next frame starts without it.
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(Near(Pixel(Render(), 10, 10), kWhite));
}

TEST_F(FrameRendererTest, OverlayTextureIsTintedByTheQuadColour) {
    // The fader's texture: a white picture drawn black at half opacity over a rectangle.
    world.service<Overlay>().Queue({glm::vec4(0.0f, 0.0f, 200.0f, 150.0f), Color{0, 0, 0, 0.5f}, -1000,
                                    Solid("white.svg", "#ffffff", 4, 4)});
    SDL_Surface* s = Render();
    EXPECT_TRUE(Near(Pixel(s, 100, kHeight - 75), {128, 128, 128, 255}, 2)); // bottom left quarter
    EXPECT_TRUE(Near(Pixel(s, 100, 75), kWhite));
}

TEST_F(FrameRendererTest, LowestOverlayDepthIsInFront) {
    auto& overlay = world.service<Overlay>();
    AddSprite("Sprite", Solid("red.svg", "#ff0000")).sortingOrder = 30000;
    overlay.Queue({glm::vec4(0.0f, 0.0f, 200.0f, 300.0f), Color{0, 0, 1, 1}, -1000, nullptr});
    overlay.Queue({std::nullopt, Color{0, 0.5f, 0, 1}, 0, nullptr});
    SDL_Surface* s = Render();
    EXPECT_TRUE(Near(Pixel(s, 100, 150), kBlue));  // left half: the front quad
    EXPECT_TRUE(Near(Pixel(s, 300, 150), kGreen)); // right half: over the sprite
}

TEST_F(FrameRendererTest, SvgIsRasterisedOncePerSizeBucketAcross100Frames) {
    SpriteRenderer& growing = AddSprite("Growing", Solid("red.svg", "#ff0000"));
    AddSprite("Still", Solid("blue.svg", "#0000ff"), glm::vec3(1.0f, 0.0f, 0.0f));
    Render();
    FrameRenderer& frame = *world.service<ScreenCapture>().offscreenRenderer();
    EXPECT_EQ(frame.textures().rasterisations(), 2);
    // A scale tween from 1 to 1.1 and back: the first bucket above 1 covers all of it.
    for (int i = 0; i < 100; ++i) {
        const float t = static_cast<float>(i) / 99.0f;
        const float scale = 1.0f + 0.1f * (t < 0.5f ? t * 2.0f : (1.0f - t) * 2.0f);
        growing.transform().setLocalScale({scale, scale, 1.0f});
        world.Step(1.0 / 60.0);
        Render();
    }
    EXPECT_EQ(frame.textures().rasterisations(), 3);
    EXPECT_EQ(frame.textures().fileLoads(), 2); // each file read once
    // Twice the size is a new bucket, once.
    growing.transform().setLocalScale({2.0f, 2.0f, 1.0f});
    Render();
    Render();
    EXPECT_EQ(frame.textures().rasterisations(), 4);
    // Sizes not drawn for a long while are let go: the still sprite's and the growing one's
    // current bucket stay.
    EXPECT_EQ(frame.textures().textureCount(), 4u);
    for (int i = 0; i < 601; ++i) {
        Render();
    }
    EXPECT_EQ(frame.textures().textureCount(), 2u);
    EXPECT_EQ(frame.textures().rasterisations(), 4);
}

TEST_F(FrameRendererTest, EdgeOnAndDegenerateTransformsDrawNothingAndDoNotCrash) {
    SpriteRenderer& edgeOn = AddSprite("EdgeOn", Solid("red.svg", "#ff0000"));
    edgeOn.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    SpriteRenderer& flat = AddSprite("Flat", Solid("red.svg", "#ff0000"), glm::vec3(1.0f, 0.0f, 0.0f));
    flat.transform().setLocalScale({0.0f, 1.0f, 1.0f});
    (void)AddSprite("Far", Solid("red.svg", "#ff0000"), glm::vec3(1e20f, 0.0f, 0.0f));
    SpriteRenderer& nan = AddSprite("NaN", Solid("red.svg", "#ff0000"), glm::vec3(std::nanf(""), 0.0f, 0.0f));
    nan.sortingOrder = 1;
    SDL_Surface* s = Render();
    int red = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            red += Close(Pixel(s, x, y), kRed) ? 1 : 0;
        }
    }
    EXPECT_LE(red, kHeight); // at most a one-pixel sliver of the edge-on sprite
    // What is not on screen is not rasterised.
    EXPECT_LE(world.service<ScreenCapture>().offscreenRenderer()->textures().rasterisations(), 2);
}

TEST_F(FrameRendererTest, PngIsLoadedOnceAndScaled) {
    // A 10 x 10 green PNG drawn at 1 x 1 unit (scale 10).
    SurfacePtr png(SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(png.get(), nullptr, SDL_MapRGBA(png->format, 0, 128, 0, 255));
    ASSERT_EQ(IMG_SavePNG(png.get(), (assets / "green.png").string().c_str()), 0);
    SpriteRenderer& r = AddSprite("Png", world.service<Assets>().Load<Sprite>("green.png"));
    r.transform().setLocalScale({10.0f, 10.0f, 1.0f});
    SDL_Surface* s = Render();
    EXPECT_TRUE(Near(PixelAt(s, {0.45f, 0.45f}), kGreen));
    Render();
    EXPECT_EQ(world.service<ScreenCapture>().offscreenRenderer()->textures().fileLoads(), 1);
    EXPECT_EQ(world.service<ScreenCapture>().offscreenRenderer()->textures().rasterisations(), 0);
}

TEST_F(FrameRendererTest, ScreenshotWritesAPngOfTheFrame) {
    AddSprite("Red", Solid("red.svg", "#ff0000"));
    const std::string path = (assets / "shot.png").string();
    ASSERT_TRUE(Screenshot(world, path));
    SurfacePtr back(IMG_Load(path.c_str()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, kWidth);
    EXPECT_EQ(back->h, kHeight);
    SurfacePtr argb(SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    EXPECT_TRUE(Near(Pixel(argb.get(), kWidth / 2, kHeight / 2), kRed));
    EXPECT_TRUE(Near(Pixel(argb.get(), 5, 5), kWhite));
    EXPECT_FALSE(Screenshot(world, (assets / "no-such-dir" / "shot.png").string()));
}

TEST_F(FrameRendererTest, LineIsAStripWithWidthAndColourGradient) {
    auto& line = world.CreateObject("Cord").AddComponent<LineRenderer>();
    line.setPositionCount(3);
    line.SetPosition(0, {-1.5f, 0.0f, 0.0f});
    line.SetPosition(1, {0.0f, 0.0f, 0.0f});
    line.SetPosition(2, {0.0f, 1.0f, 0.0f});
    line.startWidth = 0.3f;
    line.endWidth = 0.1f;
    line.startColor = {1, 0, 0, 1};
    line.endColor = {0, 0, 1, 1};
    SDL_Surface* s = Render();
    // Red at the start, blue at the end, a mix where the line turns.
    EXPECT_TRUE(Near(PixelAt(s, {-1.45f, 0.0f}), {250, 0, 5, 255}, 8));
    EXPECT_TRUE(Near(PixelAt(s, {0.0f, 0.95f}), {5, 0, 250, 255}, 8));
    const SDL_Color corner = PixelAt(s, {0.0f, 0.0f});
    EXPECT_NEAR(corner.r, 102, 10); // 1.5 of the 2.5 units along: 60 % of the way to blue
    EXPECT_NEAR(corner.b, 153, 10);
    // Wider at the start than at the end.
    EXPECT_FALSE(Near(PixelAt(s, {-1.4f, 0.12f}), kWhite));
    EXPECT_TRUE(Near(PixelAt(s, {0.08f, 0.9f}), kWhite));
    EXPECT_EQ(line.GetPosition(5), glm::vec3(0.0f));
}

TEST_F(FrameRendererTest, SkinnedMeshDrawsItsSpriteOnItsBone) {
    GameObject& bone = world.CreateObject("Forearm");
    bone.transform().setPosition({1.0f, 0.0f, 0.0f});
    auto& mesh = bone.AddComponent<SkinnedSpriteMesh>();
    mesh.sprite = Solid("white.svg", "#ffffff");
    mesh.pivot = {0.0f, 0.5f}; // the sprite hangs to the right of its bone
    mesh.color = {0, 0, 1, 1};
    SDL_Surface* s = Render();
    EXPECT_TRUE(Near(PixelAt(s, {1.5f, 0.0f}), kBlue));
    EXPECT_TRUE(Near(PixelAt(s, {0.9f, 0.0f}), kWhite));
    mesh.flipX = true;
    bone.transform().setEulerAngles({0.0f, 0.0f, 90.0f}); // now it points up
    s = Render();
    EXPECT_TRUE(Near(PixelAt(s, {1.0f, 0.5f}), kBlue));
    EXPECT_TRUE(Near(PixelAt(s, {1.5f, 0.0f}), kWhite));
}

TEST_F(FrameRendererTest, ParticlesDrawAsSpritesOrSoftDots) {
    auto emitter = [&](glm::vec3 at, std::shared_ptr<const Sprite> sprite) -> ParticleSystem& {
        GameObject& o = world.CreateObject("Sparkles");
        o.transform().setPosition(at);
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.shape = ParticleShape::Point;
        ps.startSpeed = 0.0f;
        ps.startSize = 0.4f;
        ps.startLifetime = 10.0f;
        ps.rateOverTime = 0.0f;
        ps.bursts = {{0.0f, 1}};
        ps.startColor = {0, 0, 1, 1};
        ps.endColor = {0, 0, 1, 1};
        ps.sprite = std::move(sprite);
        ps.Play();
        return ps;
    };
    ParticleSystem& dots = emitter({-1.0f, 0.0f, 0.0f}, nullptr);
    ParticleSystem& sprites = emitter({1.0f, 0.0f, 0.0f}, Solid("white.svg", "#ffffff"));
    world.Step(1.0 / 60.0);
    ASSERT_EQ(dots.particleCount(), 1);
    ASSERT_EQ(sprites.particleCount(), 1);
    SDL_Surface* s = Render();
    // Tinted by the particle's colour: a solid square, and a dot solid at its centre, clear at its
    // corners.
    EXPECT_TRUE(Near(PixelAt(s, {1.0f, 0.0f}), kBlue));
    EXPECT_TRUE(Near(PixelAt(s, {1.18f, 0.18f}), kBlue));
    EXPECT_TRUE(Near(PixelAt(s, {-1.0f, 0.0f}), kBlue));
    EXPECT_TRUE(Near(PixelAt(s, {-1.0f + 0.18f, 0.18f}), kWhite));
    EXPECT_TRUE(Near(PixelAt(s, {0.0f, 0.0f}), kWhite));
}

TEST_F(FrameRendererTest, SdlRendererBackEndDrawsTheSameFrame) {
    // The window draws through an SDL renderer, headless frames through our rasteriser: a scene with
    // sorting, tint, flips, slicing, rotation and a mask must look the same in both.
    auto frame = Svg("frame.svg", 30, 30,
                     "<rect x='0' y='0' width='30' height='30' fill='#ff0000'/>"
                     "<rect x='5' y='5' width='20' height='20' fill='#0000ff'/>");
    auto halves = Svg("halves.svg", 100, 100,
                      "<rect x='0' y='0' width='50' height='100' fill='#ff0000'/>"
                      "<rect x='50' y='0' width='50' height='100' fill='#0000ff'/>");
    SpriteRenderer& sliced = AddSprite("Sliced", frame, glm::vec3(-1.2f, 0.6f, 0.0f));
    sliced.drawMode = SpriteDrawMode::Sliced;
    sliced.size = {0.9f, 0.6f};
    sliced.border = {5, 5, 5, 5};
    AddSprite("Flipped", halves, glm::vec3(0.0f, 0.6f, 0.0f)).flipX = true;
    SpriteRenderer& tinted = AddSprite("Tinted", halves, glm::vec3(1.2f, 0.6f, 0.0f));
    tinted.color = {0.5f, 1.0f, 1.0f, 0.6f};
    SpriteRenderer& door = AddSprite("Door", halves, glm::vec3(-1.2f, -0.7f, 0.0f));
    door.transform().setEulerAngles({0.0f, 50.0f, 30.0f});
    SpriteRenderer& masked = AddSprite("Masked", halves, glm::vec3(1.0f, -0.7f, 0.0f));
    masked.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    GameObject& m = world.CreateObject("Mask");
    m.transform().setPosition({1.2f, -0.7f, 0.0f});
    m.AddComponent<SpriteMask>().sprite = Solid("mask.svg", "#000000", 50, 50);
    world.service<Overlay>().Queue({glm::vec4(0, 0, 100, 100), Color{0, 0, 0, 0.5f}, 0, nullptr});

    SDL_Surface* ours = Render();
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr sdl(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_NE(sdl, nullptr);
    {
        FrameRenderer theirs(sdl.get());
        theirs.Draw(world);
        SDL_RenderFlush(sdl.get());
    }
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            differing += Close(Pixel(ours, x, y), Pixel(target.get(), x, y), 8) ? 0 : 1;
        }
    }
    // Edges may round to the neighbouring pixel; nothing else may differ.
    EXPECT_LT(differing, kWidth * kHeight / 100) << differing << " pixels differ";
}

// A window drawn in software redraws only where the frame changed: frame after frame of things
// moving, turning, appearing and going, the kept picture is exactly the one a whole redraw gives.
// A frame like the one before draws nothing at all.
TEST_F(FrameRendererTest, DrawingOnlyTheChangesGivesTheWholeFrame) {
    auto halves = Svg("halves.svg", 100, 100,
                      "<rect x='0' y='0' width='50' height='100' fill='#ff0000'/>"
                      "<rect x='50' y='0' width='50' height='100' fill='#0000ff'/>");
    AddSprite("Back", Solid("back.svg", "#20a040", 300, 200), glm::vec3(0.0f, 0.0f, 0.0f)).sortingOrder = -5;
    SpriteRenderer& mover = AddSprite("Mover", halves, glm::vec3(-1.5f, 0.0f, 0.0f));
    SpriteRenderer& turner = AddSprite("Turner", halves, glm::vec3(1.0f, 0.5f, 0.0f));
    SpriteRenderer& blinker =
        AddSprite("Blinker", Solid("dot.svg", "#ffff00", 30, 30), glm::vec3(0.0f, -1.0f, 0.0f));
    blinker.sortingOrder = 3;

    SurfacePtr kept(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    FrameRenderer changes(kept.get());
    FrameRenderer everything(whole.get());
    int drawn = 0;
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        if (frame < 30) {
            mover.transform().setPosition({-1.5f + 0.05f * frame, 0.1f * std::sin(frame * 0.7f), 0.0f});
            turner.transform().setEulerAngles({0.0f, 0.0f, 7.0f * frame});
            blinker.gameObject().SetActive(frame % 4 < 2);
        }
        const bool drew = changes.DrawChanges(world, true);
        EXPECT_EQ(drew, frame < 30) << "drawn when something changed, and only then";
        drawn += drew ? 1 : 0;
        everything.Draw(world);
        ASSERT_EQ(std::memcmp(kept->pixels, whole->pixels, static_cast<std::size_t>(kHeight * kept->pitch)),
                  0);
    }
    EXPECT_EQ(drawn, 30);
}

} // namespace
} // namespace engine::test
