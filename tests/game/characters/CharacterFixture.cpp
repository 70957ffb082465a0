/*
 * Builds the characters and the character bar that the tests work on, as object trees made in
 * code. MakeCharacter and MakeBar do their work between BeginConstruction and EndConstruction, and
 * leave the lookup of hands and standing points to the scripts by setting their auto-get flags, so
 * those arrays may be read only once the world has started. MakeCharacterInBar reads barObject and
 * therefore needs an earlier MakeBar.
 */
#include "tests/game/characters/CharacterFixture.h"

#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

namespace game::test {

namespace {
// JSON that FromJson rejects fails the test here without stopping it, and the caller then gets an
// empty pointer.
std::shared_ptr<const engine::AnimationClip> AnimationClipNamed(const std::string& name) {
    std::string error;
    auto clip = engine::AnimationClip::FromJson(
        nlohmann::json{{"name", name}, {"length", 1.0}, {"loop", true}}, name, nullptr, error);
    EXPECT_TRUE(clip) << error;
    return clip;
}
} // namespace

CharacterManager& CharacterFixture::MakeCharacter(const std::string& name, glm::vec2 position,
                                                  engine::GameObject* parent) {
    // Filled by the first character of a test and shared by the later ones. Tests pick clips by
    // index, so the order matters: clips[1] is "Sit".
    if (clips.empty()) {
        clips = {AnimationClipNamed("Idle"), AnimationClipNamed("Sit"), AnimationClipNamed("Walk")};
    }
    world.BeginConstruction();
    engine::GameObject& root = MakeObject(name, position, parent);
    root.setTag("Character");
    AddSprite(root, 10, {1.0f, 2.0f});
    AddBox(root, {1.0f, 2.0f});
    for (const char* side : {"LeftArm_3", "RightArm_3"}) {
        // For a character at (0, -2) the left hand lands at (-0.6, -2.5) and its hold point at
        // (-0.6, -2.6).
        const float x = side[0] == 'L' ? -0.6f : 0.6f;
        engine::GameObject& arm = MakeObject(side, position + glm::vec2(x, 0.0f), &root);
        engine::GameObject& hand = MakeObject("Hand", position + glm::vec2(x, -0.5f), &arm);
        MakeObject("Hold", position + glm::vec2(x, -0.6f), &hand);
    }
    engine::GameObject& meshes = MakeObject("SpriteMeshes", position, &root);
    int order = 9;
    for (const char* armName : {"LeftArm_2", "RightArm_2"}) {
        auto& mesh = MakeObject(armName, position, &meshes).AddComponent<engine::SkinnedSpriteMesh>();
        mesh.sortingOrder = order;
        order += 2;
    }
    auto& manager = root.AddComponent<CharacterManager>();
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& dress = MakeObject("Dress" + std::to_string(i), position, &root);
        // Only dress 1 starts active, and the manager is expected to read its current number from
        // that.
        dress.SetActive(i == 1);
        manager.arrayOfDress.emplace_back(&dress);
    }
    manager.AutoGetParts = true;
    root.AddComponent<engine::Animator>().clips = clips;
    world.EndConstruction();
    return manager;
}

CharacterBarController& CharacterFixture::MakeBar(int points, float width) {
    world.BeginConstruction();
    barObject = &world.CreateObject("CharacterBar", cameraObject);
    barObject->transform().setLocalPosition({0.0f, -6.0f, 10.0f});
    auto& sprite = barObject->AddComponent<engine::SpriteRenderer>();
    sprite.drawMode = engine::SpriteDrawMode::Sliced;
    sprite.size = {width, 2.0f};
    sprite.sortingLayerName = "Character_Layer";
    // The row is centred on the bar: three points fall at -2, 0 and 2, four at -3, -1, 1 and 3.
    for (int i = 0; i < points; ++i) {
        engine::GameObject& point = world.CreateObject("StandingPoint" + std::to_string(i), barObject);
        point.transform().setLocalPosition(
            {(static_cast<float>(i) - static_cast<float>(points - 1) * 0.5f) * 2.0f, 0.0f, 0.0f});
    }
    bar = &barObject->AddComponent<CharacterBarController>();
    bar->isAutoGetStandingPoints = true;
    engine::GameObject& button = world.CreateObject("CharacterButton");
    panelButton = &button.AddComponent<engine::Button>();
    bar->characterPanelTransform = &button;
    bar->ButtonYPositionWithHiddenPanel = -4.8f;
    bar->ButtonYPositionWithShowingPanel = -2.8f;
    world.EndConstruction();
    return *bar;
}

CharacterManager& CharacterFixture::MakeCharacterInBar(const std::string& name, int index) {
    // The standing points are the only children added to the bar, so a child index is also a point
    // index. It must be below the count given to MakeBar.
    engine::GameObject* point = barObject->child(index);
    CharacterManager& c = MakeCharacter(name, glm::vec2(point->transform().position()), point);
    // The position handed over above has lost its z, so the character is now put exactly on the
    // point.
    c.gameObject().transform().setLocalPosition(glm::vec3(0.0f));
    return c;
}

engine::SkinnedSpriteMesh* CharacterFixture::Arm(CharacterManager& c, const char* name) {
    engine::GameObject* arm = c.gameObject().Find(std::string("SpriteMeshes/") + name);
    return arm ? arm->GetComponent<engine::SkinnedSpriteMesh>() : nullptr;
}

// Gives one entry per renderer with repeats kept, sprites first and meshes after them.
std::vector<std::string> CharacterFixture::Layers(const CharacterManager& c) {
    std::vector<std::string> layers;
    for (auto* r : c.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        layers.push_back(r->sortingLayerName);
    }
    for (auto* r : c.gameObject().GetComponentsInChildren<engine::SkinnedSpriteMesh>(true)) {
        layers.push_back(r->sortingLayerName);
    }
    return layers;
}

} // namespace game::test
