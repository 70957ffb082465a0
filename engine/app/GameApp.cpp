#include "engine/app/GameApp.h"

#include "engine/ads/Ads.h"
#include "engine/ads/HouseAdSdk.h"
#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/driver/Driver.h"
#include "engine/driver/SceneLookup.h"
#include "engine/driver/ScriptParser.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/PersistentStore.h"
#include "engine/platform/StopSignals.h"
#include "engine/platform/WriteFileAtomically.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneFiles.h"
#include "engine/window/Window.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace engine {

namespace {

std::optional<std::string> ReadAll(std::istream& in) {
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return text.str();
}

void InstallScreenshots(Driver& driver, World& world) {
    driver.setScreenshot([&world](const std::filesystem::path& file, std::string& error) {
        if (!Screenshot(world, file.string())) {
            error = "could not write " + file.string() + " (see the log)";
            return false;
        }
        return true;
    });
}

// Without a display SDL quietly falls back to drawing off screen, which would leave an invisible game
// running; that is only wanted when someone chose such a driver on purpose.
bool OnADisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name != "offscreen" && name != "dummy") {
        return true;
    }
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    return chosen && name == chosen;
}

} // namespace

GameApp::GameApp(AppOptions options, ProjectSetup setup)
    : options_(std::move(options)), setup_(std::move(setup)) {}

GameApp::~GameApp() = default;

bool GameApp::SetUpWorld(std::ostream& err) {
    WorldSettings settings;
    settings.screenSize = options_.screenSize();
    settings.seed = options_.seed;
    settings.headless = options_.headless;
    // The store and the device come from the command line and the data folder, installed below.
    settings.requireInstalledServices = true;
    world_ = std::make_unique<World>(settings);
    if (setup_) {
        setup_(*world_);
    }
    SceneFiles::Install(*world_);
    // Where the pictures, sounds and scenes come from: an installed game must not read the source tree.
    const Assets& assets = world_->service<Assets>();
    Log::Info("GameApp: assets from " + assets.root().string() + ", fonts from " +
              assets.fontFolder().string());

    auto folder = DataFolder::Resolve(options_.dataDir);
    if (!folder) {
        err << "playtown: no usable data folder"
            << (options_.dataDir.empty() ? "" : " at " + options_.dataDir.string()) << "\n";
        return false;
    }
    // Two copies on one folder would save over each other's progress: the second one stops here.
    DataFolderLock::Outcome outcome = DataFolderLock::Outcome::Unsupported;
    std::string reason;
    folderLock_ = DataFolderLock::Acquire(*folder, outcome, reason);
    if (outcome == DataFolderLock::Outcome::InUse) {
        err << "playtown: the game is already running with the data folder " << folder->string() << "\n";
        return false;
    }
    if (outcome == DataFolderLock::Outcome::Unsupported) {
        Log::Warning("GameApp::SetUpWorld(): cannot lock the data folder " + folder->string() + " (" +
                     reason + "); a second copy of the game on it would not be stopped");
    }
    // Only now, with the folder ours: another copy's temporary files would be in use.
    RemoveLeftoverTemporaryFiles(*folder);
    // A store with trouble (a full disk, a read-only folder) plays on in memory and says so itself.
    world_->AddService(
        std::make_unique<Prefs>(*world_, PersistentStore::Open(*folder / PersistentStore::kFileName)));

    // Sound starts with the world: silent when headless, the default device in a window.
    world_->service<Audio>();

    DeviceSettings device;
    device.networkReachable = options_.networkReachable;
    world_->AddService(std::make_unique<Device>(*world_, device)).setDataFolder(*folder);

    // Advertisements are the game's own pictures: no SDK on this platform sends anything anywhere.
    world_->AddService(std::make_unique<Ads>(*world_, std::make_unique<HouseAdSdk>(*world_)));
    return true;
}

int GameApp::Run(std::istream& scriptInput, std::ostream& out, std::ostream& err) {
    // The script is read and checked before anything starts, so a typo costs no run.
    std::optional<std::vector<ScriptCommand>> commands;
    if (!options_.script.empty()) {
        std::optional<std::string> text;
        std::string source = options_.script;
        if (options_.script == "-") {
            source = "<stdin>";
            text = ReadAll(scriptInput);
        } else {
            // A folder opens and reads as nothing on Linux: it would run as an empty script. Pipes are
            // fine (--script <(...)), so only a folder is refused by name.
            std::error_code ec;
            std::ifstream file(options_.script, std::ios::binary);
            if (file && !std::filesystem::is_directory(options_.script, ec)) {
                text = ReadAll(file);
            }
        }
        if (!text) {
            err << "playtown: cannot read the script " << source << "\n";
            return kExitUsage;
        }
        ScriptParser::Result parsed = ScriptParser::Parse(*text);
        if (!parsed.errors.empty()) {
            err << ScriptParser::Describe(parsed.errors, source);
            return kExitUsage;
        }
        commands = std::move(parsed.commands);
    }

    // SDL would turn SIGINT and SIGTERM into a quit event of its own, and only once a window is
    // open; ours close a headless run the same way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StopSignals signals;
    signals_ = &signals;
    struct Forget {
        const StopSignals*& signals;
        ~Forget() { signals = nullptr; }
    } forget{signals_};

    if (!SetUpWorld(err)) {
        return kExitFailed;
    }
    std::string error;
    const auto scene = SceneLookup::Resolve(*world_, options_.scene, error);
    if (!scene) {
        err << "playtown: --scene: " << error << "\n";
        return kExitUsage;
    }
    if (!world_->scenes().LoadSceneNow(*scene)) {
        err << "playtown: " << world_->scenes().lastError() << "\n";
        return kExitFailed;
    }

    const int status = options_.headless ? RunHeadless(commands, out, err) : RunWindowed(commands, out, err);
    if (closing_) {
        // Closed, not merely at the end of a script: the game puts its things away (the room is
        // saved) before the world goes.
        world_->ApplicationQuit();
    }
    // What could not be saved is logged by the store.
    (void)world_->service<Prefs>().store().FlushBeforeExit();
    return status;
}

bool GameApp::Closing() {
    if (signals_ && signals_->raised()) {
        if (!closing_) {
            Log::Info(std::string("GameApp: ") + (signals_->signal() == SIGINT ? "SIGINT" : "SIGTERM") +
                      ": closing");
        }
        closing_ = true;
    }
    if (world_->service<Device>().quitRequested()) {
        closing_ = true;
    }
    return closing_;
}

int GameApp::RunHeadless(const std::optional<std::vector<ScriptCommand>>& commands, std::ostream& out,
                         std::ostream& err) {
    World& world = *world_;
    const double dt = options_.fixedDt;
    auto step = [&] {
        world.Step(dt);
        return !Closing();
    };
    // The scene's first frame runs before the script: Start steps are done when it begins.
    if (!step()) {
        return kExitOk;
    }
    if (!commands) {
        while (step()) {
        }
        return kExitOk;
    }
    Driver driver(world, step, dt, out, err);
    InstallScreenshots(driver, world);
    return driver.Run(*commands);
}

int GameApp::RunWindowed(const std::optional<std::vector<ScriptCommand>>& commands, std::ostream& out,
                         std::ostream& err) {
    World& world = *world_;
    Device& device = world.service<Device>();
    std::unique_ptr<Window> window = Window::Open(world, options_.screenSize());
    if (!window || !OnADisplay()) {
        err << "playtown: no display to open a window on (see the log); run with --headless\n";
        return kExitFailed;
    }
    // The game may have asked before there was a screen to keep awake.
    device.KeepScreenAwake(device.isKeptAwake());

    // One frame of `dt` seconds: events in, a step, the picture out (when it changed), then a wait
    // for the display's next refresh unless presenting waited for it already (vsync). Under Xvfb
    // and with some drivers nothing waits, and the loop would draw as fast as it can.
    using Clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(window->refreshPeriod()));
    Clock::time_point due = Clock::now();
    double lastWork = 0.0; // seconds the last frame took to make, its wait not counted
    auto frame = [&](double dt) {
        const Clock::time_point start = Clock::now();
        window->PumpEvents(world);
        if (window->quitRequested()) {
            closing_ = true;
        }
        if (Closing()) {
            return false;
        }
        world.Step(dt);
        window->Present(world);
        const Clock::time_point now = Clock::now();
        lastWork = std::chrono::duration<double>(now - start).count();
        due += period;
        if (now < due) {
            std::this_thread::sleep_until(due);
        } else if (now - due > period) {
            due = now; // late by more than a frame (a stall, or vsync waited): start counting again
        }
        return !Closing();
    };

    if (commands) {
        // A script plays the same in a window as headless: fixed frames, drawn as they go.
        const double dt = options_.fixedDt;
        auto step = [&] {
            return frame(dt);
        };
        if (!step()) {
            return kExitOk;
        }
        Driver driver(world, step, dt, out, err);
        InstallScreenshots(driver, world);
        driver.setFrameWork([&lastWork] { return lastWork; });
        return driver.Run(*commands);
    }

    // Real time, clamped so a stall (a breakpoint, a dragged window) does not jump the game ahead.
    constexpr double kLongestFrame = 0.1;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double dt = options_.fixedDt;
    while (frame(dt)) {
        const Uint64 now = SDL_GetPerformanceCounter();
        dt = std::clamp(static_cast<double>(now - last) / ticksPerSecond, 0.0, kLongestFrame);
        last = now;
    }
    return kExitOk;
}

} // namespace engine
