#include "engine/app/GameApp.h"

#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "game/ProjectSettings.h"
#include "support/TempFolder.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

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
