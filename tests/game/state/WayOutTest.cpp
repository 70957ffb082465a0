#include "game/state/WayOut.h"

#include "engine/core/Device.h"
#include "engine/platform/LogCapture.h"
#include "support/FreshLaunch.h"
#include "support/WorldFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace game::test {
namespace {

// A stand-in for the gate's pop-up: it keeps what it was asked to run, and the test decides whether a
// grown-up passed. The game's own gate comes back when the test ends.
class WayOutTest : private support::FreshLaunch, public support::WorldFixture {
protected:
    WayOutTest()
        : gamesGate(WayOut::InstallGate([this](engine::World&, std::function<void()> action) {
              asked.push_back(std::move(action));
              return true;
          })) {}
    ~WayOutTest() override { WayOut::InstallGate(gamesGate); }

    const std::vector<std::string>& opened() { return world().service<engine::Device>().openedLinks(); }

    WayOut::Gate gamesGate; // the one the game installed (game/ui/GrownUpGate)
    std::vector<std::function<void()>> asked;
};

TEST_F(WayOutTest, TheGameInstallsItsGateWhileItStarts) {
    EXPECT_TRUE(gamesGate);
}

TEST_F(WayOutTest, LinksOpenOnlyWhenTheGateRunsTheirAction) {
    EXPECT_TRUE(WayOut::OpenLink(world(), "https://playtown.example/privacy"));
    EXPECT_TRUE(WayOut::OpenStorePage(world(), "com.playtown.kids"));
    EXPECT_TRUE(opened().empty());
    ASSERT_EQ(asked.size(), 2u);

    asked[1]();
    asked[0]();
    const auto& device = world().service<engine::Device>();
    EXPECT_EQ(opened(), (std::vector<std::string>{device.StoreDetailsLink("com.playtown.kids"),
                                                  "https://playtown.example/privacy"}));
}

// What follows a visit to the store (the rate-us prompt stops asking) runs only when the page opened.
TEST_F(WayOutTest, WhatFollowsTheStorePageRunsOnlyOnceThePageHasOpened) {
    int visits = 0;
    EXPECT_TRUE(WayOut::OpenStorePage(world(), "com.playtown.kids", [&] { ++visits; }));
    EXPECT_TRUE(WayOut::OpenStorePage(world(), "", [&] { ++visits; }));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(visits, 0); // the gate has not been passed yet, and a closed gate never runs it

    engine::LogCapture log;
    asked[1](); // passed, but the device has no page to open
    EXPECT_EQ(visits, 0);
    asked[0]();
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(opened().size(), 1u);
}

TEST_F(WayOutTest, APassedGateStillOpensOnlyHttpLinks) {
    EXPECT_TRUE(WayOut::OpenLink(world(), "file:///etc/passwd"));
    ASSERT_EQ(asked.size(), 1u);
    engine::LogCapture log;
    asked[0]();
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(log.ContainsFragment(engine::LogLevel::Warning, "DeviceServices::OpenLink(): refused"));
}

TEST_F(WayOutTest, WithoutAGateNothingRuns) {
    const WayOut::Gate standIn = WayOut::InstallGate(nullptr);
    engine::LogCapture log;
    bool ran = false;
    EXPECT_FALSE(WayOut::AfterGrownUpGate(world(), [&] { ran = true; }));
    EXPECT_FALSE(WayOut::OpenLink(world(), "https://playtown.example/"));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(log.Contains("WayOut::AfterGrownUpGate(): no grown-up gate; nothing runs"));
    WayOut::InstallGate(standIn);
}

} // namespace
} // namespace game::test
