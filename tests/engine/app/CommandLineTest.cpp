/*
 * Checks how CommandLine::Parse turns arguments into AppOptions: the defaults, both ways of
 * writing a value, and the refusals. A result either carries options or leaves them empty and
 * explains itself in its error text. The refusals are a table of parameters, so a new bad argument
 * needs only a new row.
 */
#include "engine/app/CommandLine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::AppOptions;
using engine::CommandLine;

CommandLine::Result ParseArgs(const std::vector<std::string>& args) {
    // The views point into args, often a temporary that is gone before the caller reads the
    // result, so the options must own their strings.
    std::vector<std::string_view> views(args.begin(), args.end());
    return CommandLine::Parse(views);
}

TEST(CommandLine, DefaultsOpenTheMainMenuInAWindow) {
    const auto r = ParseArgs({});
    ASSERT_TRUE(r.options) << r.error;
    const AppOptions& o = *r.options;
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.scene, "1. Main Menu Scene");
    EXPECT_TRUE(o.script.empty());
    EXPECT_TRUE(o.dataDir.empty());
    EXPECT_FALSE(o.networkReachable);
    EXPECT_DOUBLE_EQ(o.fixedDt, 1.0 / 60.0);
    EXPECT_EQ(o.seed, 1u);
    EXPECT_EQ(o.screenSize(), glm::ivec2(1280, 720));
}

TEST(CommandLine, HeadlessDefaultsToTheReferenceScreen) {
    const auto r = ParseArgs({"--headless"});
    ASSERT_TRUE(r.options);
    // With no size given, the screen size depends on the mode: 1920x1080 headless and 1280x720 in
    // a window. An explicit size replaces either.
    EXPECT_EQ(r.options->screenSize(), glm::ivec2(1920, 1080));
    const auto sized = ParseArgs({"--headless", "--size", "800x600"});
    ASSERT_TRUE(sized.options);
    EXPECT_EQ(sized.options->screenSize(), glm::ivec2(800, 600));
}

TEST(CommandLine, EveryFlagTakesItsValue) {
    // Picks awkward values that must pass: a path with a space, a lone dash as the script, a
    // capital X in the size, and the largest seed that fits 32 bits.
    const auto r = ParseArgs({"--headless", "--data-dir", "/tmp/save here", "--scene", "7. Dining Room Scene",
                              "--script", "-", "--network", "on", "--size", "1024X768", "--fixed-dt", "0.02",
                              "--seed", "4294967295"});
    ASSERT_TRUE(r.options) << r.error;
    const AppOptions& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/save here");
    EXPECT_EQ(o.scene, "7. Dining Room Scene");
    EXPECT_EQ(o.script, "-");
    EXPECT_TRUE(o.networkReachable);
    EXPECT_EQ(o.screenSize(), glm::ivec2(1024, 768));
    EXPECT_DOUBLE_EQ(o.fixedDt, 0.02);
    EXPECT_EQ(o.seed, 4294967295u);
}

TEST(CommandLine, ValuesMayFollowAnEqualsSignAndTheLastRepeatWins) {
    // The network is switched on in one form and off in the other, so the last one wins whichever
    // way it is written.
    const auto r = ParseArgs({"--scene=3", "--network=on", "--network", "off", "--seed=9"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->scene, "3");
    EXPECT_FALSE(r.options->networkReachable);
    EXPECT_EQ(r.options->seed, 9u);
}

TEST(CommandLine, HelpIsRecognised) {
    for (const char* flag : {"--help", "-h"}) {
        const auto r = ParseArgs({flag});
        ASSERT_TRUE(r.options);
        EXPECT_TRUE(r.options->help);
    }
    EXPECT_NE(CommandLine::Usage().find("--fixed-dt SECONDS"), std::string::npos);
}

struct BadCase {
    std::vector<std::string> args;
    std::string mentions; // the error names the culprit
};

class CommandLineRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineRejects, WithAReasonNamingTheArgument) {
    const auto r = ParseArgs(GetParam().args);
    EXPECT_FALSE(r.options);
    EXPECT_NE(r.error.find(GetParam().mentions), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRejects,
    ::testing::Values(
        BadCase{{"--fullscreen"}, "--fullscreen"}, BadCase{{"scene.json"}, "scene.json"},
        BadCase{{"--size", "12"}, "--size"}, BadCase{{"--size", "0x100"}, "--size"},
        BadCase{{"--size", "100x"}, "--size"}, BadCase{{"--size", "-5x100"}, "--size"},
        BadCase{{"--size", "99999x100"}, "--size"}, BadCase{{"--fixed-dt", "-1"}, "--fixed-dt"},
        BadCase{{"--fixed-dt", "0"}, "--fixed-dt"}, BadCase{{"--fixed-dt", "abc"}, "--fixed-dt"},
        BadCase{{"--fixed-dt", "inf"}, "--fixed-dt"}, BadCase{{"--fixed-dt", "2"}, "--fixed-dt"},
        // A second would take 10^300 frames: the clock would never move.
        BadCase{{"--fixed-dt", "1e-300"}, "from 0.0001 to 1"},
        BadCase{{"--fixed-dt", "0.00009"}, "--fixed-dt"}, BadCase{{"--network", "maybe"}, "maybe"},
        BadCase{{"--seed", "-1"}, "--seed"}, BadCase{{"--seed", "4294967296"}, "--seed"},
        BadCase{{"--seed", "1.5"}, "--seed"}, BadCase{{"--scene"}, "--scene needs a value"},
        BadCase{{"--headless", "--script"}, "--script needs a value"}, BadCase{{"--scene="}, "--scene"},
        BadCase{{"--headless=yes"}, "--headless"}));

} // namespace
