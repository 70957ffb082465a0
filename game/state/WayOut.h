#pragma once

#include <functional>
#include <string>

namespace engine {
class World;
}

namespace game {

// Every way out of the game: a store page, a web page, an advertiser, a grown-up setting. None runs
// on a child's tap. Each is an action handed to the grown-up gate, which runs it once after a
// grown-up has answered the gate's task, and never when the gate is closed or failed. Game code
// opens links only through here (tests/game/OutboundThroughGate.cmake checks it).
//
// The gate is a pop-up (game/ui/GrownUpGate) that installs itself here at start-up: what leaves the
// game (the main menu in shell/, the advertisements in ads/) sits below the pop-ups and cannot
// include them.
class WayOut {
public:
    // Shows the gate for `action`; true when it is shown. The gate runs the action when passed.
    using Gate = std::function<bool(engine::World& world, std::function<void()> action)>;

    // Runs `action` once, after a grown-up passed the gate in `world`'s scene; a closed or failed
    // gate runs nothing. The call returns at once; the action runs in the frame the answer is
    // confirmed, so it must not hold `this` of a behaviour that may be gone by then. False, and the
    // action never runs, when no gate can be shown (none installed, one open already).
    static bool AfterGrownUpGate(engine::World& world, std::function<void()> action);
    // The two ways out the game has, behind the gate: a web page (only http and https links are
    // opened) and the store's page for a package identifier. `afterOpening` runs once the page has
    // really been opened (the gate passed and the device took the link), never otherwise: what the
    // game remembers of a visit to the store is stored there, so a closed gate forgets nothing.
    static bool OpenLink(engine::World& world, std::string link);
    static bool OpenStorePage(engine::World& world, std::string packageIdentifier,
                              std::function<void()> afterOpening = {});

    // Installs the gate and returns the one it replaces (none at first). The gate's pop-up calls it
    // once at start-up; tests put a stand-in in its place.
    static Gate InstallGate(Gate gate);
};

} // namespace game
