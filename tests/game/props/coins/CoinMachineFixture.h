/*
 * Builds a small coin-operated room for tests: a slot that takes a coin, two dispensers whose
 * colliders start disabled, and two controls mounted on those dispensers. The constructor wires
 * the handlers by hand, so the slot and the vending control work on the same dispensers, and the
 * same indicator is given to both. A test makes its coins, starts the room, pushes a coin in with
 * Insert and calls the controls' mouse methods, then reads the outcome from the colliders and the
 * indicator's picture.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "game/props/coins/CandyGeneratorHandler.h"
#include "game/props/coins/CandyMachineHandler.h"
#include "game/props/coins/VendingMachineHandler.h"
#include "support/RoomFixture.h"

namespace game::test {

// A candy machine: a coin slot at (4, 0) with one coin position, two dispensers switched off, an
// indicator; a vending control and a candy generator control.
class CoinMachineFixture : public RoomFixture {
protected:
    CoinMachineFixture() {
        engine::GameObject& back = MakeObject("MachineBack", {4.0f, 0.0f});
        AddSprite(back, 7);
        positions = &MakeObject("Positions", {4.0f, 0.0f});
        MakeObject("Position0", {4.0f, -0.2f}, positions);
        slotArea = &MakeObject("Slot", {4.0f, 0.0f});
        AddBox(*slotArea, {0.6f, 0.6f});
        // With every axis frozen the slot stays at (4, 0), whatever a coin does when it touches
        // it.
        slotArea->AddComponent<engine::Rigidbody2D>().constraints = engine::RigidbodyConstraints2D::FreezeAll;
        slot = &slotArea->AddComponent<CandyMachineHandler>();
        slot->coinObject = positions;
        slot->backObject = &back;
        slot->coinSound = world.service<engine::Assets>().Load<engine::AudioClip>("sounds/button_click.wav");
        indicator = &MakeObject("Indicator", {4.0f, 1.0f});
        indicatorSprite = &AddSprite(*indicator, 8);
        slot->indicator = indicator;
        slot->indicatorSprite = Picture("art/test/cupboard_door_open.svg");

        for (int i = 0; i < 2; ++i) {
            engine::GameObject& d = MakeObject("Dispenser" + std::to_string(i), {-4.0f + 2.0f * i, 2.0f});
            AddBox(d, {1.0f, 1.0f}).setEnabled(false);
            dispensers.push_back(&d);
            slot->machine.emplace_back(&d);
        }
        vending = &dispensers[0]->AddComponent<VendingMachineHandler>();
        // Assigned after the loop, because the slot's list is complete only then.
        vending->machine = slot->machine;
        vending->coinArea = slotArea;
        vending->indicator = indicator;
        // A different picture from the slot's, so a test can tell which handler set the indicator
        // last.
        vending->indicatorSprite = Picture("art/test/cupboard_door_closed.svg");
        generator = &dispensers[1]->AddComponent<CandyGeneratorHandler>();
        generator->coinArea = slotArea;
    }

    std::shared_ptr<const engine::Sprite> Picture(const std::string& path) {
        return world.service<engine::Assets>().Load<engine::Sprite>(path);
    }
    Interactable& MakeCoin(const std::string& name) {
        Interactable& coin = MakeItem(name, {-6.0f, -3.0f}, 3, {0.3f, 0.3f});
        coin.gameObject().setTag("coin");
        return coin;
    }
    // Puts the coin in the hand before moving it, then steps one frame so that the contact is
    // noticed. The target is 0.1 off the slot's centre on both axes, which still overlaps its box.
    void Insert(Interactable& coin) {
        ItemMover::selectedItem = &coin.gameObject();
        coin.transform().setPosition({4.1f, 0.1f, 0.0f});
        Frame();
    }
    // A dispenser counts as on when its collider is enabled.
    bool On(int i) const { return dispensers[i]->GetComponent<engine::Collider2D>()->enabled(); }

    engine::GameObject* positions = nullptr;
    engine::GameObject* slotArea = nullptr;
    CandyMachineHandler* slot = nullptr;
    engine::GameObject* indicator = nullptr;
    engine::SpriteRenderer* indicatorSprite = nullptr;
    std::vector<engine::GameObject*> dispensers;
    VendingMachineHandler* vending = nullptr;
    CandyGeneratorHandler* generator = nullptr;
};

} // namespace game::test
