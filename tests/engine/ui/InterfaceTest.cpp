/*
 * Drives the canvas interface end to end in a 400 x 300 offscreen world: buttons, pointer queries,
 * canvas layout, draw order, image fills and text. Tests place elements in reference pixels,
 * convert the same positions to screen points, push finger events and step the world so that input
 * is handled before they look at the result. A recorder component logs the operations that button
 * bindings call on it, so clicks can be checked by content and order. The drawing tests render to
 * a surface and compare single pixels or count dark ones.
 */
#include "engine/core/CallOperation.h"
#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"
#include "engine/render/OffscreenFixture.h"
#include "engine/render/Overlay.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// Records what buttons call on it.
class ClickRecorder : public Behaviour {
public:
    // Calls in the order they arrive, as text. Floats go through std::to_string, which prints six
    // decimals, so 0.5 is logged as "float 0.500000"; expectations build their strings the same
    // way.
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void TakeInt(int v) { calls.push_back("int " + std::to_string(v)); }
    void TakeFloat(float v) { calls.push_back("float " + std::to_string(v)); }
    void TakeString(std::string v) { calls.push_back("string " + v); }
};

// Initialised before the tests run, so the type name is already known when a scene or a binding
// refers to it.
const bool recorderRegistered =
    RegisterType<ClickRecorder, Behaviour>("InterfaceTestClickRecorder", [](auto& t) {
        // Bindings find a method by this string, so it must match the "operation" text used in the
        // tests below.
        t.op("Ping", &ClickRecorder::Ping);
        t.op("TakeInt", &ClickRecorder::TakeInt);
        t.op("TakeFloat", &ClickRecorder::TakeFloat);
        t.op("TakeString", &ClickRecorder::TakeString);
    });

class InterfaceTest : public OffscreenFixture {
protected:
    // Only creates the objects. Tests step the world once after adding their elements and before
    // the first touch.
    InterfaceTest() {
        GameObject& c = world.CreateObject("Canvas");
        canvas = &c.AddComponent<Canvas>();
        recorder = &world.CreateObject("Recorder").AddComponent<ClickRecorder>();
    }

    // An element of `size` reference pixels at `position` (reference pixels from the screen centre).
    GameObject& Element(const std::string& name, glm::vec2 position, glm::vec2 size,
                        GameObject* parent = nullptr) {
        // Without a parent the element hangs directly under the default canvas; passing another
        // canvas object puts it there instead.
        GameObject& o = world.CreateObject(name, parent ? parent : &canvas->gameObject());
        // The position is local, so it counts from the parent's origin. For a direct child of a
        // canvas that is the screen centre.
        o.transform().setLocalPosition({position, 0.0f});
        o.AddComponent<RectTransform>().size = size;
        return o;
    }
    // A button with an image of the same 200 x 100 rectangle, which gives it something to draw and
    // to hit. At the default position it covers x from -100 to 100 and y from -50 to 50.
    Button& MakeButton(glm::vec2 position = {0.0f, 0.0f}) {
        GameObject& o = Element("Button", position, {200.0f, 100.0f});
        o.AddComponent<Image>();
        return o.AddComponent<Button>();
    }

    // The screen point of a reference-pixel position on the canvas (the screen here is 400 x 300
    // pixels, so one reference pixel is 300 / 1080 screen pixels).
    static glm::vec2 Screen(glm::vec2 reference) {
        // Reference (-300, 0) becomes (200 - 83.3, 150) = (116.7, 150). Y grows upwards here, as
        // it does for input.
        return glm::vec2(kWidth, kHeight) * 0.5f + reference * (static_cast<float>(kHeight) / 1080.0f);
    }

    // Queues finger 0 going down and runs one frame, because a pushed event has no effect until a
    // step takes it in. A test must pair this with a Release, or the finger stays down for what
    // follows.
    void Press(glm::vec2 screen) {
        world.input().Push({InputEvent::Kind::FingerDown, 0, screen, true});
        world.Step(1.0 / 60.0);
    }
    // Lifts the same finger, possibly at another point than the press; the drag-off cases depend
    // on that.
    void Release(glm::vec2 screen) {
        world.input().Push({InputEvent::Kind::FingerUp, 0, screen, true});
        world.Step(1.0 / 60.0);
    }
    // Down and up fall in two separate frames, so the button sees a held state in between.
    void Tap(glm::vec2 screen) {
        Press(screen);
        Release(screen);
    }

    // Both components belong to objects in the world; these are plain pointers and must not be
    // deleted.
    Canvas* canvas = nullptr;
    ClickRecorder* recorder = nullptr;
};

// One tap runs four bindings in list order, each with its own argument type, and the listener
// added in code runs once beside them.
TEST_F(InterfaceTest, BindingsCallOperationsByNameWithTheirArguments) {
    Button& button = MakeButton();
    button.onClick = {{recorder, "Ping", {}},
                      {recorder, "TakeInt", 7},
                      {recorder, "TakeFloat", 0.5f},
                      {recorder, "TakeString", std::string("salon")}};
    int listened = 0;
    button.AddListener([&] { ++listened; });
    world.Step(1.0 / 60.0);
    Tap(Screen({0.0f, 0.0f}));
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"Ping", "int 7", "float " + std::to_string(0.5f), "string salon"}));
    EXPECT_EQ(listened, 1);
}

// A reader that resolves every component reference to one recorder.
class OneTargetContext : public ReadContext {
public:
    // Keeps a bare pointer, so the target must outlive the context.
    explicit OneTargetContext(Object* target) : target_(target) {}
    // The reference has to match the one known path exactly, and the target must also pass the
    // caller's type check. Otherwise an error is noted and null is returned, which makes reading
    // the binding fail.
    Object* ResolveReference(const nlohmann::json& ref, bool, bool (*accepts)(const Object*)) override {
        if (ref == "/Recorder#InterfaceTestClickRecorder" && accepts(target_)) {
            return target_;
        }
        Error("unresolved");
        return nullptr;
    }
    std::shared_ptr<const Asset> LoadAsset(std::type_index, const std::string&) override { return nullptr; }
    void Error(const std::string& message) override { errors.push_back(message); }
    std::vector<std::string> errors;

private:
    Object* target_;
};

TEST_F(InterfaceTest, BindingsReadFromSceneData) {
    Button& button = MakeButton();
    OneTargetContext ctx(recorder);
    // Three argument kinds, plus a binding without an argument for the operation that takes none.
    const nlohmann::json data = nlohmann::json::parse(R"([
        {"target": "/Recorder#InterfaceTestClickRecorder", "operation": "TakeInt", "argument": 3},
        {"target": "/Recorder#InterfaceTestClickRecorder", "operation": "TakeFloat", "argument": 1.5},
        {"target": "/Recorder#InterfaceTestClickRecorder", "operation": "TakeString", "argument": "x"},
        {"target": "/Recorder#InterfaceTestClickRecorder", "operation": "Ping"}])");
    ASSERT_TRUE(FieldTraits<std::vector<ButtonBinding>>::FromJson(button.onClick, data, ctx));
    // Checked before the malformed bindings below, because the unresolvable one adds an error to
    // the same context.
    EXPECT_TRUE(ctx.errors.empty());
    // Clicks directly, without pointer or step, so this test covers reading and calling but not
    // hit testing.
    button.Click();
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"int 3", "float " + std::to_string(1.5f), "string x", "Ping"}));

    ButtonBinding bad;
    // A null target with no operation is refused, and so is a well-formed entry whose target does
    // not resolve.
    EXPECT_FALSE(FieldTraits<ButtonBinding>::FromJson(bad, nlohmann::json{{"target", nullptr}}, ctx));
    EXPECT_FALSE(FieldTraits<ButtonBinding>::FromJson(
        bad, nlohmann::json{{"target", "/Elsewhere#X"}, {"operation", "Ping"}}, ctx));
}

// Targets are written relative to the button, so "../Recorder" means its sibling. The first names
// the component type after a #, the second gives just the object; both must reach the recorder.
// Relative paths are also what lets a copied panel find the recorder inside the copy.
TEST(InterfaceScene, BindingsLoadFromASceneFileAndFollowTemplateCopies) {
    World world(WorldSettings{{400, 300}});
    std::string error;
    ASSERT_TRUE(SceneFiles::LoadFromString(world, "Bindings", R"({ "scene": "Bindings", "objects": [
        { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
          "components": [ { "type": "Camera", "fields": { "orthographicSize": 1.5 } } ] },
        { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
          { "name": "Panel", "children": [
            { "name": "Recorder", "components": [ { "type": "InterfaceTestClickRecorder" } ] },
            { "name": "Button", "components": [
              { "type": "RectTransform", "fields": { "size": [200, 100] } },
              { "type": "Image" },
              { "type": "Button", "fields": { "onClick": [
                { "target": "../Recorder#InterfaceTestClickRecorder", "operation": "TakeInt", "argument": 5 },
                { "target": "../Recorder", "operation": "TakeString", "argument": "again" } ] } } ] } ] } ] } ] })",
                                           error))
        << error;
    world.Step(1.0 / 60.0);
    GameObject* panel = world.Find("/Canvas/Panel");
    ASSERT_NE(panel, nullptr);
    auto* button = panel->Find("Button")->GetComponent<Button>();
    auto* recorder = panel->Find("Recorder")->GetComponent<ClickRecorder>();
    button->Click();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"int 5", "string again"}));

    // A copy of the panel calls its own recorder.
    GameObject& copy = world.Instantiate(*panel, world.Find("/Canvas"));
    copy.Find("Button")->GetComponent<Button>()->Click();
    // Two calls on each side: the original keeps the two from its own click and the copy's
    // recorder gets two. Had the copy still pointed at the original, these would be four and zero.
    EXPECT_EQ(recorder->calls.size(), 2u);
    EXPECT_EQ(copy.Find("Recorder")->GetComponent<ClickRecorder>()->calls.size(), 2u);
}

TEST_F(InterfaceTest, ClickNeedsDownAndUpOnTheSameInteractableButton) {
    Button& button = MakeButton({-300.0f, 0.0f});
    button.onClick = {{recorder, "Ping", {}}};
    world.Step(1.0 / 60.0);
    // The button covers x from -400 to -200, so the second point, at 300, is well clear of it.
    const glm::vec2 on = Screen({-300.0f, 0.0f});
    const glm::vec2 off = Screen({300.0f, 0.0f});

    // Two broken gestures, one leaving the button and one arriving on it. Each finishes with a
    // release, so the next begins without a finger down.
    Press(on);
    Release(off); // dragged off before lifting
    Press(off);
    Release(on); // started elsewhere
    EXPECT_TRUE(recorder->calls.empty());

    button.interactable = false;
    Tap(on);
    EXPECT_TRUE(recorder->calls.empty());

    button.interactable = true;
    Tap(on);
    // The count stays at one from here on, so the last tap must add nothing.
    EXPECT_EQ(recorder->calls.size(), 1u);

    // A disabled button object takes no clicks either.
    button.gameObject().SetActive(false);
    Tap(on);
    EXPECT_EQ(recorder->calls.size(), 1u);
}

TEST_F(InterfaceTest, PointerOverElementQueries) {
    GameObject& image = Element("Image", {-300.0f, 200.0f}, {200.0f, 200.0f});
    image.AddComponent<Image>();
    GameObject& decoration = Element("Decoration", {300.0f, 200.0f}, {200.0f, 200.0f});
    // An image that does not take the pointer is still drawn but must not count as interface under
    // the finger.
    decoration.AddComponent<Image>().raycastTarget = false;
    world.Step(1.0 / 60.0);
    auto& events = world.service<EventSystem>();

    EXPECT_TRUE(world.IsPointerOverInterface(Screen({-300.0f, 200.0f})));
    // The image spans x from -400 to -200 and y from 100 to 300. This point lies 10 reference
    // pixels inside its lower left corner, while the next, at y = 50, lies 50 below the edge.
    EXPECT_TRUE(world.IsPointerOverInterface(Screen({-390.0f, 110.0f})));
    EXPECT_FALSE(world.IsPointerOverInterface(Screen({-300.0f, 50.0f})));
    EXPECT_FALSE(world.IsPointerOverInterface(Screen({300.0f, 200.0f})));

    Press(Screen({-300.0f, 200.0f}));
    // Asked without a point, the event system answers for the finger that is down at the moment,
    // so the query has to come between press and release.
    EXPECT_TRUE(events.IsPointerOverGameObject());
    Release(Screen({-300.0f, 200.0f}));
    Press(Screen({0.0f, -300.0f}));
    EXPECT_FALSE(events.IsPointerOverGameObject());
    Release(Screen({0.0f, -300.0f}));

    canvas->gameObject().SetActive(false);
    // No step comes after switching the canvas off: the query must already see the change.
    EXPECT_FALSE(world.IsPointerOverInterface(Screen({-300.0f, 200.0f})));
}

// The selected object is null before the press, the button from the press through later frames,
// and null again once the finger lifts.
TEST_F(InterfaceTest, SelectionLastsWhileAButtonIsHeld) {
    Button& button = MakeButton();
    world.Step(1.0 / 60.0);
    auto& events = world.service<EventSystem>();
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
    Press(Screen({0.0f, 0.0f}));
    EXPECT_EQ(events.currentSelectedGameObject(), &button.gameObject());
    world.Step(1.0 / 60.0);
    EXPECT_EQ(events.currentSelectedGameObject(), &button.gameObject());
    Release(Screen({0.0f, 0.0f}));
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(InterfaceTest, ButtonShrinksWhileHeldAndComesBack) {
    Button& button = MakeButton();
    world.Step(1.0 / 60.0);
    world.time().setTimeScale(0.0f); // paused game: the press still animates
    Press(Screen({0.0f, 0.0f}));
    // With the step of the press this makes eleven frames, about 0.18 s, enough for the scale to
    // settle at 0.9.
    for (int i = 0; i < 10; ++i) {
        world.Step(1.0 / 60.0);
    }
    EXPECT_NEAR(button.transform().localScale().x, 0.9f, 1e-4f);
    Release(Screen({0.0f, 0.0f}));
    for (int i = 0; i < 10; ++i) {
        world.Step(1.0 / 60.0);
    }
    // The scale must return to 1, not merely close to the held size, so repeated presses do not
    // wear the button down.
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.0f);
}

TEST_F(InterfaceTest, CanvasSpaceLinesUpWithTheCameraView) {
    GameObject& element = Element("Play", {200.0f, -100.0f}, {100.0f, 100.0f});
    element.AddComponent<Image>();
    // With the camera at (3, 1), the element at reference (200, -100) lands at x = 3 + 2 = 5 and y
    // = 1 - 1 = 0.
    camera->transform().setPosition({3.0f, 1.0f, engine::kCameraDepth});
    camera->orthographicSize = 5.4f;
    world.Step(1.0 / 60.0);
    // 1 reference pixel = 5.4 x 2 / 1080 = 0.01 world units, from the camera's centre.
    EXPECT_NEAR(element.transform().position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(element.transform().position().y, 0.0f, 1e-4f);

    // Code moves a button to a world position and reads it back; it is drawn there.
    element.transform().setPosition({3.0f, -4.152f + 1.0f, 0.0f});
    world.Step(1.0 / 60.0);
    EXPECT_NEAR(element.transform().position().y, -3.152f, 1e-4f);
    // The world position is projected back by the camera and used as a pointer position, which
    // ties layout, hit testing and the drawn image centre to one point.
    const glm::vec3 screen = camera->WorldToScreenPoint(element.transform().position());
    EXPECT_TRUE(world.IsPointerOverInterface(glm::vec2(screen)));
    EXPECT_NEAR(element.GetComponent<Image>()->screenCenter().x, screen.x, 1e-2f);

    // A zoomed camera scales the canvas with it: the element stays where it is on screen.
    camera->orthographicSize = 2.7f;
    world.Step(1.0 / 60.0);
    // Half the orthographic size makes a reference pixel 0.005 units, so the offset of -4.152 from
    // the camera shrinks to -2.076 and y becomes -1.076.
    EXPECT_NEAR(element.transform().position().y, 1.0f + (-3.152f - 1.0f) * 0.5f, 1e-4f);
}

class InterfaceDrawTest : public InterfaceTest {
protected:
    // Reads the rendered pixel at a reference position. Surface rows count from the top while
    // Screen counts from the bottom, hence the flip: the centre (200, 150) reads column 200, row
    // 149.
    SDL_Color At(SDL_Surface* s, glm::vec2 reference) {
        const glm::vec2 p = Screen(reference);
        return Pixel(s, static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
    }
};

TEST_F(InterfaceDrawTest, InterfaceDrawsOverTheWorldAndOverlayOverIt) {
    GameObject& o = world.CreateObject("WorldSprite");
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.sprite = Solid("red.svg", "#ff0000", 400, 400);
    // A very high order within the world must still stay below the interface, because sorting
    // orders do not compare across the two.
    sprite.sortingOrder = 32000;
    Element("Panel", {0.0f, 0.0f}, {200.0f, 200.0f}).AddComponent<Image>().color = {0, 0, 1, 1};
    world.Step(1.0 / 60.0);
    SDL_Surface* s = Render();
    EXPECT_TRUE(Near(At(s, {0.0f, 0.0f}), kBlue));
    // The panel ends at x = 100, so 150 shows the sprite behind it.
    EXPECT_TRUE(Near(At(s, {150.0f, 0.0f}), kRed));

    // Half-transparent black at a very low order still covers the interface. Blue drops from 255
    // to about 128, with a tolerance of 2 for rounding.
    world.service<Overlay>().DrawFullScreen({0, 0, 0, 0.5f}, -1000);
    s = Render();
    EXPECT_TRUE(Near(At(s, {0.0f, 0.0f}), {0, 0, 128, 255}, 2));
}

TEST_F(InterfaceDrawTest, LaterSiblingsAndHigherCanvasesDrawInFront) {
    // Back reaches from -150 to 150 and Front from -50 to 50 on the same canvas, so the later
    // sibling shows at the centre. Cover and Under both lie within Back's area, which leaves the
    // order of their canvases to decide who is seen.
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
    EXPECT_TRUE(Near(At(s, {0.0f, 0.0f}), kBlue));
    EXPECT_TRUE(Near(At(s, {100.0f, 0.0f}), kGreen));
    EXPECT_TRUE(Near(At(s, {-100.0f, 0.0f}), kRed));
    // The front-most element takes the pointer.
    EXPECT_EQ(world.service<EventSystem>().Raycast(Screen({100.0f, 0.0f}))->gameObject().name(), "Cover");
    // Hit testing has to agree with drawing: Under is hidden by Back, so Back takes the pointer
    // there.
    EXPECT_EQ(world.service<EventSystem>().Raycast(Screen({-100.0f, 0.0f}))->gameObject().name(), "Back");
}

TEST_F(InterfaceDrawTest, NonInteractableButtonIsGreyed) {
    Button& button = MakeButton();
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(Near(At(Render(), {0.0f, 0.0f}), kWhite));
    button.interactable = false;
    // Rendered without a step in between, so the tint must follow the flag at draw time. White at
    // 0.6 gives 255 x 0.6 = 153.
    const SDL_Color grey = At(Render(), {0.0f, 0.0f});
    EXPECT_TRUE(Near(grey, {153, 153, 153, 255}, 2));
}

// One fill setting and the points that prove it. The filled point is left out where the amount is
// 0, since nothing shows then.
struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    std::optional<glm::vec2>
        filled;        // a point that shows (reference pixels from the centre of a 200 x 200 image)
    glm::vec2 missing; // a point that does not
};

class FillTest : public InterfaceDrawTest, public ::testing::WithParamInterface<FillCase> {};

// Draws a solid blue square with the given fill on a white background, then checks that the filled
// point is blue and the missing one is still background.
TEST_P(FillTest, ShowsTheFilledPart) {
    const FillCase& c = GetParam();
    auto& image = Element("Bar", {0.0f, 0.0f}, {200.0f, 200.0f}).AddComponent<Image>();
    image.sprite = Solid("blue.svg", "#0000ff");
    image.type = ImageType::Filled;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillAmount = c.amount;
    world.Step(1.0 / 60.0);
    SDL_Surface* s = Render();
    if (c.filled) {
        EXPECT_TRUE(Near(At(s, *c.filled), kBlue));
    }
    EXPECT_TRUE(Near(At(s, c.missing), kWhite));
}

// The image spans -100 to 100 both ways. At 0.9 from the left the bar ends at -100 + 180 = 80, so
// 70 is blue and 95 is not. Three quarters clockwise from the top leave just the top left. For the
// full radial case the missing point lies outside the image. The last argument names each test
// after its case, so names must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillTest,
    ::testing::Values(
        FillCase{"HalfFromLeft", FillMethod::Horizontal, 0, 0.5f, glm::vec2(-50.0f, 0.0f), {50.0f, 0.0f}},
        FillCase{"HalfFromRight", FillMethod::Horizontal, 1, 0.5f, glm::vec2(50.0f, 0.0f), {-50.0f, 0.0f}},
        FillCase{"AlmostFullBar", FillMethod::Horizontal, 0, 0.9f, glm::vec2(70.0f, 0.0f), {95.0f, 0.0f}},
        // From the top, clockwise: a quarter is the top right.
        FillCase{"RadialQuarter", FillMethod::Radial360, 2, 0.25f, glm::vec2(60.0f, 60.0f), {-60.0f, 60.0f}},
        FillCase{"RadialThreeQuarters",
                 FillMethod::Radial360,
                 2,
                 0.75f,
                 glm::vec2(-60.0f, -60.0f),
                 {-60.0f, 60.0f}},
        FillCase{"RadialFullCoversCorners",
                 FillMethod::Radial360,
                 0,
                 1.0f,
                 glm::vec2(95.0f, 95.0f),
                 {0.0f, 150.0f}},
        FillCase{"RadialEmpty", FillMethod::Radial360, 0, 0.0f, std::nullopt, {50.0f, 50.0f}},
        FillCase{"HorizontalEmpty", FillMethod::Horizontal, 0, 0.0f, std::nullopt, {-95.0f, 0.0f}}),
    [](const auto& info) { return info.param.name; });

class TextTest : public InterfaceDrawTest {
protected:
    // Counts pixels whose red is below half. The text is black on white, so this measures how much
    // ink was drawn, with faint edge pixels left out.
    static int DarkPixels(SDL_Surface* s) {
        int n = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                n += Pixel(s, x, y).r < 128 ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(TextTest, TextIsRenderedOnceUntilItChanges) {
    GameObject& o = Element("Label", {0.0f, 0.0f}, {800.0f, 200.0f});
    auto& text = o.AddComponent<Text>();
    text.text = "Play";
    text.fontSize = 120;
    text.color = Color::Black();
    world.Step(1.0 / 60.0);
    const int dark = DarkPixels(Render());
    EXPECT_GT(dark, 100);
    // The count of text renders belongs to the offscreen renderer that Render draws with.
    TextCache& cache = world.service<ScreenCapture>().offscreenRenderer()->texts();
    for (int i = 0; i < 100; ++i) {
        world.Step(1.0 / 60.0);
        Render();
    }
    // A hundred more frames with the same text must reuse the first result; only the changed
    // string raises the count to two.
    EXPECT_EQ(cache.renders(), 1);
    text.text = "Play again";
    const int longer = DarkPixels(Render());
    EXPECT_EQ(cache.renders(), 2);
    EXPECT_GT(longer, dark);
}

TEST_F(TextTest, AlignmentPlacesTheTextInItsRectangle) {
    GameObject& o = Element("Label", {0.0f, 0.0f}, {1200.0f, 900.0f});
    auto& text = o.AddComponent<Text>();
    text.text = "Hi";
    text.fontSize = 150;
    text.color = Color::Black();
    // Dark pixels in the columns from up to but not including to, over the full height. It renders
    // anew on each call, so a changed alignment shows without a step.
    auto darkColumns = [&](int from, int to) {
        SDL_Surface* s = Render();
        int n = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = from; x < to; ++x) {
                n += Pixel(s, x, y).r < 128 ? 1 : 0;
            }
        }
        return n;
    };
    // The rectangle is about 333 x 250 screen pixels around the centre, and the short word fits in
    // one half of it. Ink must therefore lie wholly on the side the alignment names.
    text.alignment = TextAnchor::UpperLeft;
    EXPECT_GT(darkColumns(0, kWidth / 2), 0);
    EXPECT_EQ(darkColumns(kWidth / 2, kWidth), 0);
    text.alignment = TextAnchor::LowerRight;
    EXPECT_EQ(darkColumns(0, kWidth / 2), 0);
    EXPECT_GT(darkColumns(kWidth / 2, kWidth), 0);
}

} // namespace
} // namespace engine::test
