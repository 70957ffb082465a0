#pragma once

#include "engine/core/Handle.h"
#include "game/activities/boutique/ClothesChangingScript.h"
#include "game/state/SharedState.h"

#include <vector>

namespace game {

// An arrow of the boutique's women's rack. The clothes item reaches the rack through `instance`.
class FemaleClothesChangingScript : public ClothesChangingScript {
public:
    // The most recently created arrow of the women's rack.
    static engine::Handle<FemaleClothesChangingScript> instance;
    // Class-wide, kept for the run (SharedState): entry 0 is the shown garment and the count.
    static inline std::vector<int>& startingPointOfEachList = sharedState.femaleStartingPointOfEachList;
    static inline std::vector<int>& maxCountOfEachList = sharedState.femaleMaxCountOfEachList;

    void Awake() override;

protected:
    std::vector<int>& startingPoints() const override { return startingPointOfEachList; }
    std::vector<int>& maxCounts() const override { return maxCountOfEachList; }
};

} // namespace game
