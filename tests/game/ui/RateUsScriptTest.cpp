#include "game/ui/RateUsScript.h"

#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "game/state/WayOut.h"
#include "tests/game/ui/PopUpFixture.h"

#include <functional>
#include <vector>

namespace game::test {
namespace {

constexpr const char* kTownMap = "2. Selection Scene";

// The town map with a counted rate-us prompt. The grown-up gate is a stand-in that keeps what it was
// asked to run: the test decides whether a grown-up passed (runs it) or the gate was closed (drops it).
class RateUsScriptTest : public PopUpFixture {
protected:
    RateUsScriptTest()
        : gamesGate(WayOut::InstallGate([this](engine::World&, std::function<void()> action) {
              asked.push_back(std::move(action));
              return true;
          })) {
        world.service<engine::Device>().setNetworkReachable(true);
    }
    ~RateUsScriptTest() override { WayOut::InstallGate(gamesGate); }

    // A visit to the map: its first frame, then the 0.5 s the darkening takes.
    void Visit() {
        Open(kTownMap, [this](engine::World& w) {
            engine::GameObject& root = w.CreateObject("RateUs");
            rate = &root.AddComponent<RateUsScript>();
            engine::GameObject& black = w.CreateObject("BlackTexture", &root);
            black.AddComponent<engine::RectTransform>();
            rate->blackTexture = &black.AddComponent<engine::Image>();
            rate->blackTexture->color = {1.0f, 1.0f, 1.0f, 0.0f};
            rate->blackTexture->raycastTarget = false;
            rate->rateUsPopUp = &w.CreateObject("RateUsPopUp", &root);
            rate->rateUsPopUp->SetActive(false);
            rate->isCounterBased = true;
            rate->rateUsLink = "com.playtown.kids";
        });
        Run(0.6f);
    }
    bool Showing() const { return rate->rateUsPopUp->activeSelf(); }
    int Rated() { return world.service<engine::Prefs>().GetInt("IsWeRated"); }
    const std::vector<std::string>& Opened() { return world.service<engine::Device>().openedLinks(); }

    WayOut::Gate gamesGate;
    std::vector<std::function<void()>> asked;
    RateUsScript* rate = nullptr;
};

TEST_F(RateUsScriptTest, ItNeverShowsWithoutANetworkOrOnceRated) {
    struct Case {
        bool network;
        int rated;
        bool shows;
    };
    for (const Case& c : {Case{false, 0, false}, Case{true, 1, false}, Case{true, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "network " << c.network << ", rated " << c.rated);
        world.service<engine::Device>().setNetworkReachable(c.network);
        world.service<engine::Prefs>().SetInt("IsWeRated", c.rated);
        Visit();
        EXPECT_EQ(Showing(), c.shows);
        EXPECT_EQ(rate->isShowing(), c.shows);
        EXPECT_FLOAT_EQ(world.time().timeScale(), c.shows ? 0.0f : 1.0f);
        EXPECT_EQ(RateUsScript::iterationCounter, 0); // a prompt that could not show counts no visit
    }
}

TEST_F(RateUsScriptTest, WhileItIsUpTimeStandsStillAndTheRoomCannotBeTouched) {
    Visit();
    ASSERT_TRUE(Showing());
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.0f);
    EXPECT_TRUE(rate->blackTexture->raycastTarget);
    EXPECT_FLOAT_EQ(rate->blackTexture->color.a, 0.5f);
    EXPECT_TRUE(items->isFrozen());
    // The scene was still fading in when time stopped: the fade goes on, so the prompt is not left
    // behind a half-dark screen.
    Run(1.0f);
    EXPECT_FLOAT_EQ(ScreenFader::instance->a, 0.0f);
}

TEST_F(RateUsScriptTest, AfterLaterItStaysAwayFourVisitsAndShowsOnTheFifth) {
    Visit();
    ASSERT_TRUE(Showing());
    rate->WillRateUsLaterButton();
    EXPECT_FALSE(Showing());
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
    EXPECT_FALSE(rate->blackTexture->raycastTarget);
    EXPECT_FALSE(items->isFrozen());
    Run(0.6f);
    EXPECT_FLOAT_EQ(rate->blackTexture->color.a, 0.0f);
    for (int visit = 1; visit <= 4; ++visit) {
        SCOPED_TRACE(visit);
        Visit();
        EXPECT_FALSE(Showing());
        EXPECT_EQ(RateUsScript::iterationCounter, 4 - visit);
    }
    Visit();
    EXPECT_TRUE(Showing());
}

// Rate leaves the game: nothing opens until a grown-up passes the gate, and only an opened store page
// stops the prompt. A child who closes the gate sees the prompt again on the next visit.
TEST_F(RateUsScriptTest, RateOpensTheStoreOnlyPastTheGateAndOnlyThatStopsThePrompt) {
    Visit();
    rate->rateUsButton();
    EXPECT_FALSE(Showing());
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(Rated(), 0);
    asked.clear(); // the gate was closed: its action never runs

    Visit();
    ASSERT_TRUE(Showing());
    rate->rateUsButton();
    ASSERT_EQ(asked.size(), 1u);
    asked[0](); // a grown-up passed
    EXPECT_EQ(Opened(), (std::vector<std::string>{
                            world.service<engine::Device>().StoreDetailsLink("com.playtown.kids")}));
    EXPECT_EQ(Rated(), 1);

    Visit();
    EXPECT_FALSE(Showing());
}

// The map's back key leaves under the prompt: the next scene must not open with time stopped.
TEST_F(RateUsScriptTest, LeavingTheSceneUnderThePromptLeavesTheNextOneRunning) {
    Visit();
    ASSERT_FLOAT_EQ(world.time().timeScale(), 0.0f);
    Open(kMainMenu, [](engine::World&) {});
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
}

} // namespace
} // namespace game::test
