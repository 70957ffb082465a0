#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/activities/checklist/ActivityChecklist.h"

#include <vector>

namespace game {

// The gift shop's activity controller ("4. Gift Scene"). Its checklist has three rows: 0 a bouquet
// (a flower and a ribbon on the wrapper on the table), 1 a packed gift (a gift in the box, then the
// lid on), 2 paying at the register once 0 and 1 are done. The room plays from its first frame,
// the intro included; once the activity is done the register is open from the start and paying
// clears the table (ResetMe).
class GiftScript : public engine::Behaviour {
public:
    static engine::Handle<GiftScript> instance;
    static constexpr ChecklistOptions::Row kRow = ChecklistOptions::Row::Argument;

    // The checklist's fields and operations, registered as this class's own.
    ActivityChecklist checklist;

    // Settings.
    engine::Handle<engine::GameObject> giftBox; // its fourth child (index 3) is the inner area
    engine::Handle<engine::GameObject> ribbon;  // the bow on the closed box
    std::vector<engine::Handle<engine::GameObject>> itemsToReset; // what ResetMe puts back
    engine::Handle<engine::GameObject> cashRegister;              // 2D collider, IndicatorHandler3
    bool taskCompleteForGift = false;                             // stops the gift's hint

    // State: a gift has been put into the box, and the box closed, during the activity.
    bool taskCompleteForGiftPutting = false;
    bool taskCompleteForLid = false;

    GiftScript();
    void Awake() override;
    void Start() override;

    // Shrinks the box, puts every item of itemsToReset back where it started, hides the bow and
    // grows the box again with its inner area open.
    void ResetMe();
    void ShowNextIndicator(int index) { checklist.ShowNextIndicator(index); }
    void TaskComplete(engine::GameObject* temp) { checklist.TaskComplete(temp); }
    void TaskCompleted(engine::GameObject* temp) { checklist.TaskCompleted(temp); }

    // The gift shop's activity key reads 0: the guided activity is on.
    static bool IsGuided(engine::World& world);
    // The bouquet (row 0) and the packed gift (row 1) are both done.
    bool BouquetAndGiftDone() const;

private:
    void ResetItems();
};

} // namespace game
