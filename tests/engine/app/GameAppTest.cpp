#include "engine/app/GameApp.h"

#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "game/ProjectSettings.h"
#include "game/persistence/MyLevelData.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::AppOptions;
using engine::GameApp;

// Runs the app headless on the "Driver Test" scene with a script from standard input.
class GameAppTest : public ::testing::Test {
protected:
    int Run(const std::string& script, AppOptions options = {}) {
        options.headless = true;
        options.dataDir = data.Path();
        if (options.scene == AppOptions{}.scene) {
            options.scene = "Driver Test";
        }
        options.script = "-";
        out.str("");
        err.str("");
        app = std::make_unique<GameApp>(options, [](engine::World& w) {
            game::ApplyProjectSettings(w);
            auto scenes = w.scenes().buildList();
            scenes.push_back("Driver Test");
            w.scenes().setBuildList(scenes);
        });
        std::istringstream in(script);
        return app->Run(in, out, err);
    }

    engine::test::TempFolder data;
    std::ostringstream out;
    std::ostringstream err;
    std::unique_ptr<GameApp> app;
};

TEST_F(GameAppTest, AScriptRunsOnTheSceneAndEndsTheRun) {
    ASSERT_EQ(Run("expect - scene == \"Driver Test\"\nwait 0.5\ndump /Room/Table\n"), 0) << err.str();
    const auto line = nlohmann::json::parse(out.str());
    EXPECT_EQ(line["objects"][0]["path"], "/Room/Table");
    // The first frame, then half a second.
    EXPECT_EQ(app->world()->time().frameCount(), 31);
}

TEST_F(GameAppTest, TheSceneMayBeGivenByNumber) {
    AppOptions options;
    options.scene = "8";
    ASSERT_EQ(Run("expect - scene == \"Driver Test\"\n", options), 0) << err.str();
}

TEST_F(GameAppTest, AScriptThatDoesNotParseRunsNothingAndExitsTwo) {
    EXPECT_EQ(Run("wait 1\nfly away\nwait x\n"), GameApp::kExitUsage);
    EXPECT_NE(err.str().find("<stdin>:2: unknown command 'fly': fly away"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("<stdin>:3: "), std::string::npos) << err.str();
    EXPECT_EQ(app->world(), nullptr);
}

// A folder reads as an empty script on Linux: it used to run nothing and exit 0.
TEST_F(GameAppTest, AFolderGivenAsTheScriptExitsTwo) {
    AppOptions options;
    options.headless = true;
    options.dataDir = data.Path();
    options.scene = "Driver Test";
    options.script = data.Path().string();
    GameApp folderApp(options, [](engine::World& w) { game::ApplyProjectSettings(w); });
    std::istringstream in;
    EXPECT_EQ(folderApp.Run(in, out, err), GameApp::kExitUsage);
    EXPECT_NE(err.str().find("cannot read the script " + data.Path().string()), std::string::npos)
        << err.str();
}

TEST_F(GameAppTest, AnUnknownSceneExitsTwo) {
    AppOptions options;
    options.scene = "Attic";
    EXPECT_EQ(Run("quit\n", options), GameApp::kExitUsage);
    EXPECT_NE(err.str().find("no scene \"Attic\""), std::string::npos) << err.str();
    options.scene = "9";
    EXPECT_EQ(Run("quit\n", options), GameApp::kExitUsage);
    EXPECT_NE(err.str().find("no scene number 9"), std::string::npos) << err.str();
    // A path that happens to reach a scene file is no scene name.
    options.scene = "../scenes/Driver Test";
    EXPECT_EQ(Run("quit\n", options), GameApp::kExitUsage);
    EXPECT_NE(err.str().find("no scene \"../scenes/Driver Test\""), std::string::npos) << err.str();
}

TEST_F(GameAppTest, AFailedCheckExitsOne) {
    EXPECT_EQ(Run("expect /Room/Table tag == Floor\n"), GameApp::kExitFailed);
    EXPECT_NE(err.str().find("expected == \"Floor\", actual \"Ground\""), std::string::npos) << err.str();
}

TEST_F(GameAppTest, StoredKeysLastIntoTheNextRun) {
    ASSERT_EQ(Run("setpref CurrentLevel int 5\nsetpref CameraXPosition float 1.25\n"), 0) << err.str();
    ASSERT_EQ(Run("prefs\n"), 0) << err.str();
    EXPECT_EQ(nlohmann::json::parse(out.str()),
              nlohmann::json::parse(R"({"prefs": {"CameraXPosition": 1.25, "CurrentLevel": 5}})"));
}

TEST_F(GameAppTest, TheNetworkSettingReachesTheDevice) {
    ASSERT_EQ(Run("quit\n"), 0);
    EXPECT_FALSE(app->world()->service<engine::Device>().networkReachable());
    AppOptions options;
    options.networkReachable = true;
    ASSERT_EQ(Run("quit\n", options), 0);
    EXPECT_TRUE(app->world()->service<engine::Device>().networkReachable());
}

TEST_F(GameAppTest, TheSeedRepeatsARun) {
    AppOptions options;
    options.seed = 99;
    ASSERT_EQ(Run("quit\n", options), 0);
    const auto first = app->world()->random()();
    ASSERT_EQ(Run("quit\n", options), 0);
    EXPECT_EQ(app->world()->random()(), first);
}

// ---------------------------------------------------------------- closing

// Standard output that acts once, when the script has written its first line (a `prefs` put where
// the game is to be closed).
class OnFirstLine : public std::stringbuf {
public:
    explicit OnFirstLine(std::function<void()> act) : act_(std::move(act)) {}

protected:
    int sync() override {
        if (!done_ && str().find('\n') != std::string::npos) {
            done_ = true;
            act_();
        }
        return 0;
    }

private:
    std::function<void()> act_;
    bool done_ = false;
};

struct CloseCase {
    const char* how;
    bool windowed;
    std::function<void(GameApp&)> close;

    friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.how; }
};

class ClosingTest : public ::testing::TestWithParam<CloseCase> {
protected:
    engine::test::TempFolder data;
};

// However the game is closed (a signal, its window's close button or Alt+F4, the game's own quit),
// the room is saved as leaving it would save it, and the run ends with 0 soon after. A windowed run
// plays in a child process: the system's sound libraries it loads leave allocations behind at exit.
TEST_P(ClosingTest, ClosingTheGameSavesTheRoom) {
    const CloseCase& c = GetParam();
    AppOptions options;
    options.headless = !c.windowed;
    options.dataDir = data.Path();
    options.scene = "Test Room";
    options.script = "-";
    auto play = [&]() -> int {
        if (c.windowed) {
            // A real window on SDL's offscreen driver, drawn in software (no display, no GL driver).
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        }
        GameApp app(options, [](engine::World& w) { game::ApplyProjectSettings(w); });
        OnFirstLine marker([&] { c.close(app); });
        std::ostream out(&marker);
        std::ostringstream err;
        std::istringstream script("drag Cup -3,-0.1\nprefs\nwait 600\n");
        const int status = app.Run(script, out, err);
        // Closed, not waited out.
        return status == 0 && app.world()->time().realtimeSinceStartup() < 60.0 ? 0 : 1;
    };
    if (c.windowed) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            _exit(play());
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
    } else {
        ASSERT_EQ(play(), 0);
    }
    auto record = game::MyLevelData::ReadFile(data.Path() / "Test Room.dat");
    ASSERT_TRUE(record.ok());
    // The cup (the room's first item) on a point of the table, where the drag put it; it started on
    // the floor, with no parent.
    EXPECT_NE(record.value().arrayOfStructure[0].parentIndex, -1);
    EXPECT_NEAR(record.value().arrayOfPositionsX[0], 0.0f, 1e-4f);
    EXPECT_NEAR(record.value().arrayOfPositionsY[0], 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingTest,
                         ::testing::Values(CloseCase{"SIGTERM", false,
                                                     [](GameApp&) {
                                                         std::raise(SIGTERM);
                                                     }},
                                           CloseCase{"SIGINT", false,
                                                     [](GameApp&) {
                                                         std::raise(SIGINT);
                                                     }},
                                           CloseCase{"the game quits", false,
                                                     [](GameApp& app) {
                                                         app.world()->service<engine::Device>().Quit();
                                                     }},
                                           CloseCase{"the window's close button", true,
                                                     [](GameApp&) {
                                                         SDL_Event e{};
                                                         e.type = SDL_WINDOWEVENT;
                                                         e.window.event = SDL_WINDOWEVENT_CLOSE;
                                                         SDL_PushEvent(&e);
                                                     }},
                                           CloseCase{"SIGTERM in a window", true, [](GameApp&) {
                                                         std::raise(SIGTERM);
                                                     }}));

// The end of a script is no closing: nothing is saved on the way out (a scenario's runs stay as
// they are, and a kill test's script ending does not pass for a kill).
TEST(Closing, TheEndOfAScriptSavesNothing) {
    engine::test::TempFolder data;
    AppOptions options;
    options.headless = true;
    options.dataDir = data.Path();
    options.scene = "Test Room";
    options.script = "-";
    GameApp app(options, [](engine::World& w) { game::ApplyProjectSettings(w); });
    std::ostringstream out, err;
    std::istringstream script("drag Cup -3,-0.1\n");
    ASSERT_EQ(app.Run(script, out, err), 0) << err.str();
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Test Room.dat"));
}

#ifdef PLAYTOWN_BINARY
// The real program: exit statuses and streams as a shell sees them.
int Shell(const std::string& command, std::string* output = nullptr) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return -1;
    }
    std::string text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        text.append(buffer, n);
    }
    const int status = pclose(pipe);
    if (output) {
        *output = text;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PlaytownProgram, BadArgumentsPrintTheUsageOnStderrAndExitTwo) {
    const std::string binary = PLAYTOWN_BINARY;
    std::string text;
    for (const char* args : {"--size 12", "--fixed-dt -1", "--network maybe", "--scene", "--bogus"}) {
        EXPECT_EQ(Shell(binary + " " + args + " 2>&1 >/dev/null", &text), 2) << args;
        EXPECT_NE(text.find("usage: playtown"), std::string::npos) << args;
    }
    EXPECT_EQ(Shell(binary + " --help 2>/dev/null", &text), 0);
    EXPECT_NE(text.find("usage: playtown"), std::string::npos);
}

TEST(PlaytownProgram, OnlyTheDriverWritesStdout) {
    engine::test::TempFolder data;
    const std::string binary = PLAYTOWN_BINARY;
    std::string text;
    const std::string command = "printf 'prefs\\ndump /Room/Lamp\\n' | " + binary +
                                " --headless --data-dir '" + data.Path().string() +
                                "' --scene 'Driver Test' --script - 2>/dev/null";
    ASSERT_EQ(Shell(command, &text), 0);
    std::istringstream lines(text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << line;
        ++count;
    }
    EXPECT_EQ(count, 2);
}
#endif

} // namespace
