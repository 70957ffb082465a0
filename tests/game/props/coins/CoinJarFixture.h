#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "game/props/coins/JarHandler.h"
#include "game/props/coins/LidHandler.h"
#include "game/state/GameManager.h"
#include "support/RoomFixture.h"

namespace game::test {

// Enough game time for a chain of `steps` tweens of gameSpeed each to end.
inline float Chain(int steps) {
    return static_cast<float>(steps) * GameManager::gameSpeed + 0.1f;
}

// A jar at the origin: back drawing at order 5, front at 10, two coin slots near the bottom, the
// opening (inactive while closed) at y 0.5 and the lid on top of it. One coin already sits in slot 0.
class CoinJarFixture : public RoomFixture {
protected:
    CoinJarFixture() {
        jar = &MakeObject("Jar", {0.0f, 0.0f});
        AddSprite(MakeObject("Back", {0.0f, 0.0f}, jar), 5);
        AddSprite(MakeObject("Front", {0.0f, 0.0f}, jar), 10);
        slots = &MakeObject("Slots", {0.0f, 0.0f}, jar);
        MakeObject("Slot0", {-0.3f, -0.6f}, slots);
        MakeObject("Slot1", {0.3f, -0.6f}, slots);

        opening = &MakeObject("Opening", {0.0f, 0.5f}, jar);
        AddBox(*opening, {1.0f, 0.3f});
        jarHandler = &opening->AddComponent<JarHandler>();
        jarHandler->coinObject = slots;
        jarHandler->backObject = jar->Find("Back");
        jarHandler->frontObject = jar->Find("Front");
        jarHandler->lidSound = Clip("button_click.wav");
        opening->SetActive(false);

        lid = &MakeItem("Lid", {0.0f, 0.6f}, 12, {1.2f, 0.2f}, jar);
        lid->gameObject().setTag("lid");
        lid->isAllowToDrag = false;
        lidHandler = &lid->gameObject().AddComponent<LidHandler>();
        lidHandler->coinObject = slots;
        lidHandler->colliderArea = opening;

        inside = &MakeCoin("Inside", {-0.3f, -0.6f}, slots->child(0));
        inside->isAllowToDrag = false;
    }

    Interactable& MakeCoin(const std::string& name, glm::vec2 position,
                           engine::GameObject* parent = nullptr) {
        Interactable& coin = MakeItem(name, position, 3, {0.3f, 0.3f}, parent);
        coin.gameObject().setTag("coin");
        return coin;
    }
    ClipPtr Clip(const std::string& name) {
        return world.service<engine::Assets>().Load<engine::AudioClip>("sounds/" + name);
    }
    void OpenJar() {
        lidHandler->OnMouseDown();
        lidHandler->OnMouseUp();
        Run(Chain(3));
    }
    // The coin is held over the opening (just above its centre) and touches it on the next frame.
    void HoldOverOpening(Interactable& coin, float dy = 0.1f) {
        ItemMover::selectedItem = &coin.gameObject();
        coin.transform().setPosition({0.0f, 0.5f + dy, 0.0f});
        Frame();
    }

    engine::GameObject* jar = nullptr;
    engine::GameObject* slots = nullptr;
    engine::GameObject* opening = nullptr;
    JarHandler* jarHandler = nullptr;
    Interactable* lid = nullptr;
    LidHandler* lidHandler = nullptr;
    Interactable* inside = nullptr;
};

} // namespace game::test
