#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/activities/checklist/ActivityChecklist.h"

namespace engine {
class World;
}

namespace game {

// The wedding hall's activity controller ("8. Wedding Scene"). Its checklist's rows are ticked by
// the hall's props: the couch once a groom and a bride sit on it (CouchHandler2), a panda area once
// the panda is on it (PandaCheck), each reporting its row. The list opens for a tick almost at once
// (0.2 s), so the tick follows the couple or the panda; completing the wedding sets isWeddingHall,
// which brings the wedding car on the town map.
class WeddingScript : public engine::Behaviour {
public:
    static engine::Handle<WeddingScript> instance;
    static constexpr ChecklistOptions::Row kRow = ChecklistOptions::Row::Argument;

    // The checklist's fields and operations, registered as this class's own.
    ActivityChecklist checklist;

    WeddingScript();
    void Awake() override;
    void Start() override;

    void ShowNextIndicator(int index) { checklist.ShowNextIndicator(index); }
    void TaskComplete(engine::GameObject* temp) { checklist.TaskComplete(temp); }

    // The wedding hall's activity key reads 0: the guided activity is on.
    static bool IsGuided(engine::World& world);
};

} // namespace game
