#pragma once

#include <functional>

namespace game {

// Where one room's checklist differs from the others', written by the room's controller when it is
// made. The defaults are the common case (the boutique has them all but diaryOpen); each room
// changes only what is its own. The steps are the room's additions to the shared sequence, each
// optional; they run on the controller's object, in the frame the sequence reaches them.
struct ChecklistOptions {
    // How ShowNextIndicator names the row it ticks.
    enum class Row {
        Argument, // ShowNextIndicator(row), kept in the row field ("num")
        Own,      // ShowNextIndicator(), at the row the room's flow set ("index")
        First,    // ShowNextIndicator(), always row 0: a queue whose ticked rows leave it
    };

    // Seconds from the first frame to StartGame.
    float startGameDelay = 2.0f;
    // The room is frozen from its first frame until the intro ends (the gift shop plays meanwhile).
    bool freezeOnFirstFrame = true;
    // The panel rests at and returns to (0, 0, 0) as a world position instead of a local one.
    bool panelByWorldPosition = false;
    Row row = Row::Argument;
    // The shared diaryOpen flag is set while the list is open or ticking (the boutique).
    bool setsDiaryOpen = false;
    // Seconds from a report to the list opening for the tick.
    float tickDelay = 1.0f;
    // Seconds the Next sequence waits after the list was closed, before the room's step.
    float nextDelay = 0.5f;

    // The room's steps. firstFrame: before the freeze. introStart: StartGame with the intro, before
    // the panel moves. introEnd: the panel has flown into its button and the room is unfrozen.
    // freePlayStart: StartGame without the intro, last. next: in Next after its wait; returns the
    // seconds to wait further before SetNextTask. playOn: SetNextTask found a task still open.
    // completing / completed: before and after LevelComplete when the last task is done.
    std::function<void()> firstFrame;
    std::function<void()> introStart;
    std::function<void()> introEnd;
    std::function<void()> freePlayStart;
    std::function<float()> next;
    std::function<void()> playOn;
    std::function<void()> completing;
    std::function<void()> completed;
};

} // namespace game
