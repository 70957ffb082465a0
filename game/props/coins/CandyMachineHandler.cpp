/*
 * Runs a coin slot as a two-state cycle held in coinEntered. A colliding coin is seated in a free
 * position and Arm() enables the dispensers and changes the indicator; CoinUsed(), called by a
 * dispenser, hides the coin, restores the indicator and opens the slot again. ArmForCoinInside()
 * reaches the armed state without a collision, by searching the positions for a coin that is still
 * active.
 */
#include "game/props/coins/CandyMachineHandler.h"

#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/input/Interactable.h"
#include "game/input/ItemMover.h"
#include "game/props/coins/JarHandler.h"
#include "game/state/GameManager.h"

namespace game {

void SetDispensersOn(const std::vector<engine::Handle<engine::GameObject>>& machine, bool on) {
    for (const auto& dispenser : machine) {
        if (!dispenser) {
            continue;
        }
        if (auto* collider = dispenser->GetComponent<engine::Collider2D>()) {
            collider->setEnabled(on);
        }
    }
}

void ShowIndicatorPicture(engine::GameObject& indicator,
                          const std::shared_ptr<const engine::Sprite>& sprite) {
    if (auto* renderer = indicator.GetComponent<engine::SpriteRenderer>()) {
        renderer->sprite = sprite;
    }
    if (auto* image = indicator.GetComponent<engine::Image>()) {
        image->sprite = sprite;
    }
}

void CandyMachineHandler::Start() {
    if (engine::GameObject* shown = indicator.get()) {
        // The sprite renderer wins over the image when both exist, so one remembered picture is
        // later put back on both.
        if (auto* renderer = shown->GetComponent<engine::SpriteRenderer>()) {
            indicatorAtStart_ = renderer->sprite;
        } else if (auto* image = shown->GetComponent<engine::Image>()) {
            indicatorAtStart_ = image->sprite;
        }
    }
}

void CandyMachineHandler::Arm() {
    coinEntered = true;
    SetDispensersOn(machine, true);
    if (engine::GameObject* shown = indicator.get()) {
        ShowIndicatorPicture(*shown, indicatorSprite);
    }
}

// Leaves the dispensers' colliders alone; the pressed control has already switched off its own.
void CandyMachineHandler::CoinUsed() {
    coinEntered = false;
    if (coin_) {
        // Deactivating the coin also marks it as spent: it may still sit in its position, and
        // ArmForCoinInside() skips inactive coins.
        coin_->SetActive(false);
        coin_.reset();
    }
    // With no picture remembered from Start, the indicator keeps the one it shows.
    if (engine::GameObject* shown = indicator.get(); shown && indicatorAtStart_) {
        ShowIndicatorPicture(*shown, indicatorAtStart_);
    }
}

void CandyMachineHandler::ArmForCoinInside() {
    if (coinEntered || !coinObject) {
        return;
    }
    // Coins are grandchildren of coinObject: each child is a position and its children are what
    // lies in it. The first active coin found arms the machine and ends the search.
    for (int i = 0; i < coinObject->childCount(); ++i) {
        engine::GameObject* position = coinObject->child(i);
        for (int j = 0; j < position->childCount(); ++j) {
            engine::GameObject* coin = position->child(j);
            if (coin->activeSelf() && coin->CompareTag("coin")) {
                coin_ = coin;
                Arm();
                return;
            }
        }
    }
}

void CandyMachineHandler::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* coin = collision.gameObject;
    // One coin at a time: a second one stays in the hand until the first is used.
    if (!coin || coin->tag() != "coin" || coinEntered) {
        return;
    }
    // Set before the coin is moved, so a further collision is turned away by the check above.
    coinEntered = true;
    coin_ = coin;
    ItemMover::selectedItem = nullptr;
    auto* item = coin->GetComponent<Interactable>();
    if (item) {
        item->isAllowToDrag = false;
    }
    if (coinSound && SoundManager::instance) {
        SoundManager::instance->PlayEffect(coinSound);
    }
    // With no free position the coin stays where it is, but the machine is still armed.
    if (engine::GameObject* position = FirstFreeSlot(coinObject.get())) {
        coin->transform().setPosition(position->transform().position());
        coin->SetParent(position);
        // Zeroed after the parent changes, so the coin ends exactly on its position.
        coin->transform().setLocalPosition(glm::vec3{0.0f});
        TakeOwnSize(*coin);
    }
    // One above the drawing behind it: if that has order 4, the coin gets 5.
    SetSpritesSorting(*coin, "Default_Layer", SortingOrderOf(backObject.get()) + 1);
    // While a lid or cap is off elsewhere, the coin can be taken back out.
    if (item && GameManager::lidOff) {
        item->isAllowToDrag = true;
    }
    Arm();
}

namespace {
// coin_ and indicatorAtStart_ are not registered; they are filled while the game runs, by a coin
// going in and by Start.
const bool registered =
    engine::RegisterType<CandyMachineHandler, engine::Behaviour>("CandyMachineHandler", [](auto& t) {
        t.field("machine", &CandyMachineHandler::machine);
        t.field("coinObject", &CandyMachineHandler::coinObject);
        t.field("backObject", &CandyMachineHandler::backObject);
        t.field("coinSound", &CandyMachineHandler::coinSound);
        t.field("coinEntered", &CandyMachineHandler::coinEntered);
        t.field("indicator", &CandyMachineHandler::indicator);
        t.field("indicatorSprite", &CandyMachineHandler::indicatorSprite);
    });
} // namespace

} // namespace game
