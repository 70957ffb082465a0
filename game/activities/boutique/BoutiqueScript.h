#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/activities/checklist/ActivityChecklist.h"

namespace game {

// The boutique's activity controller ("5. Boutique Scene"). Its checklist's rows are ticked by the
// outfit components: a character in one of its new dresses (ClothesHandler) and a crown on a head
// (CrownHandler), each reporting its row. The shared diaryOpen flag is set while the list is open.
// The character bar's button is usable in free play and from the last tick on.
class BoutiqueScript : public engine::Behaviour {
public:
    static engine::Handle<BoutiqueScript> instance;
    static constexpr ChecklistOptions::Row kRow = ChecklistOptions::Row::Argument;

    // The checklist's fields and operations, registered as this class's own.
    ActivityChecklist checklist;

    BoutiqueScript();
    void Awake() override;
    void Start() override;

    void ShowNextIndicator(int index) { checklist.ShowNextIndicator(index); }
    void TaskComplete(engine::GameObject* temp) { checklist.TaskComplete(temp); }

    // The boutique's activity key reads 0: the guided activity is on.
    static bool IsGuided(engine::World& world);
};

} // namespace game
