#pragma once

#include "engine/core/Prefs.h"
#include "game/activities/wedding/WeddingScript.h"
#include "game/props/stateful/EnableDisableItems.h"
#include "tests/game/characters/CharacterFixture.h"

namespace game::test {

// The character fixture in "8. Wedding Scene" with the wedding's controller on the main camera,
// beside the room's freezer: two rows, 0 the couple on the couch and 1 the panda placed.
class WeddingFixture : public CharacterFixture {
protected:
    static constexpr const char* kActivityKey = "8. Wedding SceneActivityNotComplete";

    WeddingFixture();

    // The first visit's intro to its end (1.5 s, the pulses and the flight into the button).
    void PlayIntro() { Run(4.7f); }
    // Lets a reported tick play (it settles 1.7 s after the report) and closes the list, which
    // moves on a second later.
    void TickAndClose();
    void FreePlay() { prefs().SetInt(kActivityKey, 1); }

    WeddingScript* wedding = nullptr;
    EnableDisableItems* freezer = nullptr;

    engine::Prefs& prefs() { return world.service<engine::Prefs>(); }
};

} // namespace game::test
