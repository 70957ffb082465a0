#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/audio/SoundManager.h"
#include "game/input/PlacedEventSubscription.h"

#include <optional>

namespace game {

class PlacingObjectData;

// A character's mouth area: food placed in it is eaten with a sound, and a glass dragged to it is
// drunk. In the wedding hall the glass simply empties where it is; in the salon a full glass shrinks
// into the mouth and comes back empty at its start position; the dining room does either, by the
// kind of glass. The glass keeps its own state.
class EatingHandler : public engine::Behaviour {
public:
    ClipPtr eatingSound;
    ClipPtr drinkingSound;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnObjectPlaced(engine::GameObject* point);

private:
    void DrinkAtWedding(engine::GameObject& glass);
    void DrinkAtSalon(engine::GameObject& glass);
    void DrinkInDiningRoom(engine::GameObject& glass);
    PlacedEventSubscription placed_;
};

// The glass's `hasLiquid` flag, read by name from whichever of its components has it (the glass's
// own script lives with the drinks); nullopt when none has.
[[nodiscard]] std::optional<bool> ReadHasLiquid(const engine::GameObject& glass);
// Writes it; false when no component has the flag.
bool WriteHasLiquid(engine::GameObject& glass, bool value);

} // namespace game
