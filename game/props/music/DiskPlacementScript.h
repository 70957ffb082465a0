#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/input/PlacedEventSubscription.h"
#include "game/input/PlacingObjectData.h"

#include <optional>
#include <vector>

namespace game {

// A disk holder's area: a disk dropped on it shows the label picture of its kind.
class DiskPlacementScript : public engine::Behaviour {
public:
    // One reference object per disk kind, carrying the kind's tag and label picture.
    std::vector<engine::Handle<engine::GameObject>> diskSprite;

    // Index of the first entry whose tag is the disk's; on a match the disk takes that entry's
    // picture. Shared by the players' areas.
    [[nodiscard]] static std::optional<std::size_t>
    MatchDisk(const std::vector<engine::Handle<engine::GameObject>>& kinds, engine::GameObject& disk);
    // The placed disk: the first child of the point the area raised its event with.
    [[nodiscard]] static engine::GameObject* DiskOn(engine::GameObject* point);

    void OnEnable() override;
    void OnDisable() override;
    void OnPlaced(engine::GameObject* point);

private:
    PlacedEventSubscription placed_;
};

} // namespace game
