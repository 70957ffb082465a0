#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace game {

// On a boutique character: ticks the boutique's dressing row the first time in a visit that the
// character wears one of its new dresses during the activity, and stores which of them it is for
// the rooms that dress the couple later (ClothesUpdateScript), under the character's name followed
// by " clothes": during the activity the first new dress put on, afterwards the new dress worn (a
// character back in the dress it came in keeps the last one). The key is written when its value
// changes. It also keeps the dress the character wears in the boutique, so that the character is
// dressed so when the room is entered again.
class ClothesHandler : public engine::Behaviour {
public:
    // Settings: the character's dress objects that count as a new outfit (not the one it starts in),
    // in the order the later rooms' ClothesUpdateScript lists them; the boutique row to tick.
    std::vector<engine::Handle<engine::GameObject>> clothes;
    int taskNumber = 0;
    // State: the row has been ticked in this visit; the entry of `clothes` to store.
    bool found = false;
    int index = 0;

    // "<name> clothes": the entry of `clothes` the character wears in the later rooms.
    static std::string StoreKey(const std::string& characterName);
    // "<name> boutique dress": the dress (of the character's arrayOfDress) worn in the boutique.
    static std::string WornKey(const std::string& characterName);

    void Start() override;
    void Update() override;

private:
    int FirstActiveNewDress() const;
    void RememberWornDress();

    std::string key_;
    std::string wornKey_;
    std::string activityKey_;
    int stored_ = -1;
    int worn_ = -1;
};

} // namespace game
