#pragma once

#include "engine/core/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/activities/checklist/ActivityChecklist.h"
#include "game/props/stateful/EnableDisableItems.h"
#include "support/RoomFixture.h"

#include <string>
#include <vector>

namespace game::test {

// An activity controller of no room in particular: the checklist as a part, with the room's steps
// written into `steps` as they run.
class TestActivity : public engine::Behaviour {
public:
    ActivityChecklist checklist;
    std::vector<std::string> steps;
    float nextExtraWait = 0.0f;

    // Binds the checklist with `options`, its steps recording themselves.
    void Configure(ChecklistOptions options);
    void Start() override { checklist.Start(); }

    bool Ran(const std::string& step) const;
};

// The five rooms' checklists as their controllers make them (the differences between them, without
// the rooms' own steps). Named for the table cases.
struct ChecklistVariant {
    const char* room;
    ChecklistOptions options;
    // Seconds from a report until the tick mark has settled.
    float tickSettles;
};
std::vector<ChecklistVariant> FiveChecklists();
inline void PrintTo(const ChecklistVariant& v, std::ostream* out) {
    *out << v.room;
}

// A room with an activity controller on "Activity" (beside the room's freezer, which holds one
// item), its checklist on a canvas: the open button at the top left, the panel resting above the
// screen with its close button and three rows whose tick marks start at scale 0, the next button
// (half see-through, not usable), the character button (not usable), the sounds and the effects.
class ChecklistFixture : public RoomFixture {
protected:
    explicit ChecklistFixture(const std::string& sceneName = "");

    // Makes the controller with `options`; call before Begin().
    TestActivity& MakeController(ChecklistOptions options);
    // The controller's object with the room's freezer, for a controller of a room's own.
    engine::GameObject& MakeControllerObject();
    // Sets a controller's checklist to this room's list, buttons, sounds and effects.
    void WireChecklist(ActivityChecklist& c, engine::Component& controller);

    engine::Prefs& prefs() { return world.service<engine::Prefs>(); }
    ActivityChecklist& list() { return *checklist; }
    engine::GameObject* CloseButton() { return panel->child(0); }
    engine::GameObject* TickOf(int row) { return rows[static_cast<std::size_t>(row)]->child(0); }
    bool CloseButtonUsable() { return CloseButton()->GetComponent<engine::Button>()->interactable; }
    bool Frozen() const { return !item->isAllowToDrag; }
    // Presses and lets go of a button of the interface where it is seen.
    void Click(engine::GameObject& button);
    bool Played(const std::string& sound) const;
    // From the first frame to the end of the intro.
    void PlayIntro();

    TestActivity* activity = nullptr;
    ActivityChecklist* checklist = nullptr;
    EnableDisableItems* freezer = nullptr;
    Interactable* item = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* openButton = nullptr;
    engine::GameObject* panel = nullptr;
    std::vector<engine::GameObject*> rows;
    engine::GameObject* nextButton = nullptr;
    engine::GameObject* characterButton = nullptr;
    engine::ParticleSystem* animPS = nullptr;
    engine::ParticleSystem* buttonPS = nullptr;
    engine::ParticleSystem* levelEndPS = nullptr;
    engine::ParticleSystem* completePS = nullptr;
    engine::ParticleSystem* taskCompletePS = nullptr;
    float startGameDelay = 2.0f;
};

} // namespace game::test
