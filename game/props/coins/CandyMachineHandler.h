#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "game/audio/SoundManager.h"

#include <memory>
#include <vector>

namespace game {

// A machine's coin slot: takes one coin at a time, which switches the machine's dispensers on and
// changes its indicator. Using a dispenser spends the coin (it drops inside the machine, out of
// sight) and re-arms the slot. A coin still in the slot, unspent, when the room is put back from
// its file switches the machine on again: a paid coin is never lost.
class CandyMachineHandler : public engine::Behaviour {
public:
    // Settings.
    std::vector<engine::Handle<engine::GameObject>> machine; // the dispensers a coin switches on
    engine::Handle<engine::GameObject> coinObject;           // parent of the coin positions
    engine::Handle<engine::GameObject> backObject;           // the drawing behind the coin
    ClipPtr coinSound;
    engine::Handle<engine::GameObject> indicator;
    std::shared_ptr<const engine::Sprite> indicatorSprite; // shown while a coin is in

    // State: a coin is in and not used yet.
    bool coinEntered = false;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // A dispense control handed something out for the coin: the coin is spent and hidden, the
    // indicator shows what it showed before the coin, and the slot takes the next coin.
    void CoinUsed();
    // After the room was put back: an unspent coin in the coin positions arms the machine again,
    // as when it went in (without its sound).
    void ArmForCoinInside();

private:
    void Arm();

    engine::Handle<engine::GameObject> coin_; // the coin that armed the machine
    std::shared_ptr<const engine::Sprite> indicatorAtStart_;
};

// Enables or disables the collider of every dispenser in `machine`.
void SetDispensersOn(const std::vector<engine::Handle<engine::GameObject>>& machine, bool on);
// Shows `sprite` on the indicator's sprite renderer or interface image.
void ShowIndicatorPicture(engine::GameObject& indicator, const std::shared_ptr<const engine::Sprite>& sprite);

} // namespace game
