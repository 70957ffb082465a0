#pragma once

#include "engine/app/CommandLine.h"
#include "engine/driver/ScriptCommand.h"
#include "engine/platform/DataFolderLock.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class StopSignals;
class World;

// The program around the game: sets up the world and its services from the command line, loads the
// first scene and runs the frame loop, windowed or headless, with or without an automation script.
//
// Closing the program (its window's close button or Alt+F4, SIGTERM, SIGINT, the game's
// Device::Quit) ends the frame loop after the current frame, runs every behaviour's
// OnApplicationQuit and flushes the store; the end of a script ends the run without that.
//
// Exit status: 0 when the run ended normally (window closed, the game quit, the script finished);
// 1 when the run failed (a script command failed, the first scene could not be built, the data
// folder could not be made); 2 for a bad invocation (bad arguments, a script that does not parse or
// cannot be read, an unknown scene name or number).
class GameApp {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailed = 1;
    static constexpr int kExitUsage = 2;

    // Applies the game's project settings (scene list, layers, sorting layers) to a new world; the
    // engine cannot name the game, so main() passes it in.
    using ProjectSetup = std::function<void(World& world)>;

    GameApp(AppOptions options, ProjectSetup setup);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The whole run. `out` carries the driver's JSON lines, `err` the app's own messages; the game's
    // log goes to stderr through Log.
    [[nodiscard]] int Run(std::istream& scriptInput, std::ostream& out, std::ostream& err);

    // The world, once Run has built it (for tests that look after a run).
    World* world() const { return world_.get(); }

private:
    bool SetUpWorld(std::ostream& err);
    int RunHeadless(const std::optional<std::vector<ScriptCommand>>& commands, std::ostream& out,
                    std::ostream& err);
    int RunWindowed(const std::optional<std::vector<ScriptCommand>>& commands, std::ostream& out,
                    std::ostream& err);
    // Whether the program is being closed: a stop signal, the game's Device::Quit, the window
    // closed (set by the loop). Once true it stays true.
    bool Closing();

    AppOptions options_;
    ProjectSetup setup_;
    // Held for the whole run: a second copy of the game on the same folder is turned away.
    std::optional<DataFolderLock> folderLock_;
    std::unique_ptr<World> world_;
    const StopSignals* signals_ = nullptr;
    bool closing_ = false;
};

} // namespace engine
