/*
 * Tests how a button turns a press or a direct Click() into calls on other components, and how it
 * looks while held or switched off. Bindings are built in three ways: in code, from JSON through
 * FieldTraits, and from scene text through SceneFiles. In each case the recorder's strings show
 * which operation ran, with what argument and in what order. The pointer tests use Press, Release
 * and Tap, which push finger events and step the world, while the data tests call Click()
 * directly.
 */
#include "engine/ui/Button.h"

#include "InterfaceFixture.h"
#include "engine/core/CallOperation.h"
#include "engine/core/Camera.h"
#include "engine/core/FieldTraits.h"
#include "engine/scene/SceneFiles.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace engine::test {
namespace {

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
    // to_string writes 0.5f as "0.500000". The expected text is built the same way as in the
    // recorder, so the two cannot differ by formatting.
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"Ping", "int 7", "float " + std::to_string(0.5f), "string salon"}));
    EXPECT_EQ(listened, 1);
}

// A reader that resolves every component reference to one recorder.
class OneTargetContext : public ReadContext {
public:
    explicit OneTargetContext(Object* target) : target_(target) {}
    // Returns the target only when the text matches and the caller's own type check accepts it;
    // anything else is noted as an error and gives null.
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
    // The JSON type of each argument suits its operation: 3 for an int, 1.5 for a float, "x" for a
    // string. Ping takes nothing, so its entry has no "argument" key and must still load.
    const nlohmann::json data = nlohmann::json::parse(R"([
        {"target": "/Recorder#InterfaceTestClickRecorder", "operation": "TakeInt", "argument": 3},
        {"target": "/Recorder#InterfaceTestClickRecorder", "operation": "TakeFloat", "argument": 1.5},
        {"target": "/Recorder#InterfaceTestClickRecorder", "operation": "TakeString", "argument": "x"},
        {"target": "/Recorder#InterfaceTestClickRecorder", "operation": "Ping"}])");
    ASSERT_TRUE(FieldTraits<std::vector<ButtonBinding>>::FromJson(button.onClick, data, ctx));
    EXPECT_TRUE(ctx.errors.empty());
    button.Click();
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"int 3", "float " + std::to_string(1.5f), "string x", "Ping"}));

    ButtonBinding bad;
    // Two entries that must be refused: one has a null target and no operation, the other a path
    // for which ResolveReference gives null.
    EXPECT_FALSE(FieldTraits<ButtonBinding>::FromJson(bad, nlohmann::json{{"target", nullptr}}, ctx));
    EXPECT_FALSE(FieldTraits<ButtonBinding>::FromJson(
        bad, nlohmann::json{{"target", "/Elsewhere#X"}, {"operation", "Ping"}}, ctx));
}

TEST(InterfaceScene, BindingsLoadFromASceneFileAndFollowTemplateCopies) {
    World world(WorldSettings{{400, 300}});
    std::string error;
    // The targets are paths relative to the button, so "../Recorder" is its sibling under Panel.
    // The first also names the component after "#"; the second names just the object and still has
    // to reach the recorder on it.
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
    // The original stays at the 2 calls of its own click and the copy's recorder gets 2. Had the
    // copied bindings kept the old target, the counts would be 4 and 0.
    EXPECT_EQ(recorder->calls.size(), 2u);
    EXPECT_EQ(copy.Find("Recorder")->GetComponent<ClickRecorder>()->calls.size(), 2u);
}

TEST_F(InterfaceTest, ClickNeedsDownAndUpOnTheSameInteractableButton) {
    Button& button = MakeButton({-300.0f, 0.0f});
    button.onClick = {{recorder, "Ping", {}}};
    world.Step(1.0 / 60.0);
    const glm::vec2 on = Screen({-300.0f, 0.0f});
    const glm::vec2 off = Screen({300.0f, 0.0f});

    Press(on);
    Release(off); // dragged off before lifting
    Press(off);
    Release(on); // started elsewhere
    EXPECT_TRUE(recorder->calls.empty());

    button.interactable = false;
    Tap(on);
    EXPECT_TRUE(recorder->calls.empty());

    button.interactable = true;
    // Exactly one call: neither the two broken drags nor the tap while not interactable left a
    // click behind to fire now.
    Tap(on);
    EXPECT_EQ(recorder->calls.size(), 1u);

    // A disabled button object takes no clicks either.
    button.gameObject().SetActive(false);
    Tap(on);
    EXPECT_EQ(recorder->calls.size(), 1u);
}

TEST_F(InterfaceTest, ButtonShrinksWhileHeldAndComesBack) {
    Button& button = MakeButton();
    world.Step(1.0 / 60.0);
    world.time().setTimeScale(0.0f); // paused game: the press still animates
    // Press already steps once, so the shrink has 11 steps of 1/60 s, about 0.18 s, to reach 0.9.
    // Release and its loop give the same time for the way back.
    Press(Screen({0.0f, 0.0f}));
    for (int i = 0; i < 10; ++i) {
        world.Step(1.0 / 60.0);
    }
    EXPECT_NEAR(button.transform().localScale().x, 0.9f, 1e-4f);
    Release(Screen({0.0f, 0.0f}));
    for (int i = 0; i < 10; ++i) {
        world.Step(1.0 / 60.0);
    }
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.0f);
}

TEST_F(InterfaceDrawTest, NonInteractableButtonIsGreyedAndFaded) {
    Button& button = MakeButton();
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(Near(At(Render(), {0.0f, 0.0f}), kWhite));
    button.interactable = false;
    // White darkened to 153, drawn half see-through over the white background.
    const SDL_Color faded = At(Render(), {0.0f, 0.0f});
    // Half of 153 plus half of 255 is 204 on each colour channel.
    EXPECT_TRUE(Near(faded, {204, 204, 204, 255}, 2));
    button.interactable = true;
    EXPECT_TRUE(Near(At(Render(), {0.0f, 0.0f}), kWhite));
}

} // namespace
} // namespace engine::test
