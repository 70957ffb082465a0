/*
 * Runs the loading screen frame by frame in a test world and checks its percentage, captions,
 * advertisement request, banner, fade and the scene it ends in. The fixture registers a builder
 * for the screen and keeps handles to what it makes; Run opens the screen for a scene number and
 * records frames until another scene takes over. Static fields of LoadingScene and GameManager
 * carry the request into the screen, so tests set them before loading it. Target scenes exist only
 * when a test defines them, which is how the fallback cases are made.
 */
#include "game/shell/LoadingScene.h"

#include "engine/ads/Ads.h"
#include "engine/ads/RecordingAdSdk.h"
#include "engine/core/Camera.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ProjectSettings.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/shell/ScreenFader.h"
#include "game/state/GameManager.h"
#include "support/FreshLaunch.h"
#include "support/WorldFixture.h"

#include <regex>
#include <string>
#include <vector>

namespace game::test {
namespace {

// The wrapper's line when an interstitial opens.
const std::string kInterstitialLine = "HandleInterstitialOpened event received";

// One frame of the loading screen as the player would see it.
struct Seen {
    std::string text;
    float fill = 0.0f;
    int interstitials = 0; // requests so far
};

class LoadingSceneTest : private support::FreshLaunch, public support::WorldFixture {
protected:
    LoadingSceneTest() {
        ApplyProjectSettings(world());
        // This only registers the builder. Loading "LoadingScene" runs it and reassigns the
        // handles below, so after a second load in the same test they refer to the newest screen.
        DefineScene("LoadingScene", [this](engine::World& w) { BuildLoadingScreen(w); });
        // The run's advertisement wrapper, started, with its advertisements loaded (tests' SDK).
        static_cast<engine::RecordingAdSdk&>(world().service<engine::Ads>().sdk()).answerLoads = true;
        auto& ads = world().CreateObject("MobAdsNetwork").AddComponent<MobAdsNetwork>();
        ads.InterstitialIds = {"Salon"};
        ads.InitializeAds();
        GameManager::mobAdsInitialized = true;
        Frames(2);
    }

    void BuildLoadingScreen(engine::World& w) {
        engine::GameObject& camera = w.CreateObject("Main Camera");
        camera.setTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        camera.AddComponent<GameManager>();
        engine::GameObject& canvas = w.CreateObject("Canvas");
        bar = &w.CreateObject("LoadingBar", &canvas).AddComponent<engine::Image>();
        text = &w.CreateObject("PercentageText", &canvas).AddComponent<engine::Text>();
        numText = &w.CreateObject("numText", &canvas);
        adsText = &w.CreateObject("adsText", &canvas);
        fader = &w.CreateObject("ScreenFader").AddComponent<ScreenFader>();
        loading = &w.CreateObject("LoadingScript").AddComponent<LoadingScene>();
        // The references can be set only once the component exists. No frame is stepped inside the
        // builder, so the first Step already finds them filled in.
        loading->LoadingBar = bar.get();
        loading->percentageText = text.get();
        loading->numText = numText.get();
        loading->adsText = adsText.get();
    }

    // The builder copies the name because it runs later, at load time, when the caller's string
    // may be gone. The tests look only at the active scene's name, so one root object is content
    // enough.
    void DefineEmptyScene(const std::string& name) {
        DefineScene(name, [name](engine::World& w) { w.CreateObject(name + " root"); });
    }

    // Opens the loading screen for `sceneNumber` and records every frame it stays on screen.
    std::vector<Seen> Run(int sceneNumber, int maxFrames = 600) {
        LoadingScene::SceneNumber = sceneNumber;
        EXPECT_TRUE(world().scenes().LoadSceneNow("LoadingScene"));
        std::vector<Seen> seen;
        // Two things end the recording: the screen giving way to another scene, or maxFrames. A
        // screen that stays for good uses up all its frames, so the cap is what lets such a test
        // finish.
        for (int i = 0; i < maxFrames && world().scenes().activeSceneName() == "LoadingScene"; ++i) {
            Step();
            // The switch can happen inside Step, which destroys the text with its scene. That
            // frame is not recorded, so seen.back() is the last frame that still belonged to the
            // loading screen.
            if (!text) {
                break; // replaced during this frame
            }
            seen.push_back({text->text, bar->fillAmount, Interstitials()});
        }
        return seen;
    }

    // Counts matching lines over everything captured so far, so a test that runs the screen twice
    // has to clear the log in between to count from zero.
    int Interstitials() const {
        int n = 0;
        for (const std::string& line : log.Messages()) {
            n += line == kInterstitialLine ? 1 : 0;
        }
        return n;
    }

    engine::LogCapture log;
    // Handles, not raw pointers: they turn false when their object is destroyed, and Run relies on
    // that to notice that the screen is gone.
    engine::Handle<engine::Image> bar;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::GameObject> numText;
    engine::Handle<engine::GameObject> adsText;
    engine::Handle<ScreenFader> fader;
    engine::Handle<LoadingScene> loading;
};

TEST_F(LoadingSceneTest, PercentageStartsAtZeroEndsAtHundredAndNeverPassesIt) {
    DefineEmptyScene("2. Selection Scene");
    const std::vector<Seen> seen = Run(1);
    ASSERT_GT(seen.size(), 2u);
    EXPECT_EQ(seen.front().text, "Loading: 0%");
    EXPECT_EQ(seen.back().text, "Loading: 100%");
    const std::regex shape(R"(Loading: (\d+)%)");
    // Starts below zero so that the first frame's 0 % passes the comparison.
    int last = -1;
    for (const Seen& s : seen) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(s.text, m, shape)) << s.text;
        const int percent = std::stoi(m[1]);
        EXPECT_LE(percent, 100);
        EXPECT_GE(percent, last) << "the bar never goes back";
        last = percent;
        EXPECT_LE(s.fill, 1.0f);
    }
    // 1 / 0.6 s to fill at 60 frames a second, then a few frames for the next scene to arrive.
    EXPECT_NEAR(static_cast<double>(seen.size()) / 60.0, 1.0 / 0.6, 0.15);
}

TEST_F(LoadingSceneTest, AnInterstitialIsAskedForOnceAtTwentyPercentOnlyWhenDue) {
    DefineEmptyScene("2. Selection Scene");
    for (const bool due : {false, true}) {
        SCOPED_TRACE(due ? "advert due" : "no advert");
        log.Clear();
        GameManager::showAds = due;
        const std::vector<Seen> seen = Run(1);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().interstitials, due ? 1 : 0);
        // The run uses the flag up, so one due advert does not lead to a request on the next
        // loading screen too.
        EXPECT_FALSE(GameManager::showAds);
        if (due) {
            // The request comes on the first frame at or past 20 %, not a frame earlier or later.
            std::size_t at = 0;
            while (at < seen.size() && seen[at].interstitials == 0) {
                ++at;
            }
            // Both asserts guard the indexing: this one stops the test if no frame saw a request,
            // and the one on zero keeps seen[at - 1] inside the vector.
            ASSERT_LT(at, seen.size());
            EXPECT_GE(seen[at].fill * 100.0f, 20.0f);
            ASSERT_GT(at, 0u);
            EXPECT_LT(seen[at - 1].fill * 100.0f, 20.0f);
        }
    }
}

TEST_F(LoadingSceneTest, TheCaptionSaysWhetherAnAdvertIsComing) {
    DefineEmptyScene("2. Selection Scene");
    for (const bool due : {false, true}) {
        GameManager::showAds = due;
        LoadingScene::SceneNumber = 1;
        ASSERT_TRUE(world().scenes().LoadSceneNow("LoadingScene"));
        Step();
        // One step is enough for the choice, and exactly one of the two objects stays active:
        // adsText when an advert is due, numText otherwise.
        EXPECT_EQ(numText->activeSelf(), !due);
        EXPECT_EQ(adsText->activeSelf(), due);
    }
}

TEST_F(LoadingSceneTest, TheBannerASceneHidComesBackOnTheWayToTheNext) {
    DefineEmptyScene("2. Selection Scene");
    ASSERT_TRUE(MobAdsNetwork::bannerView);
    for (const bool hidden : {false, true}) {
        // The banner starts hidden in both passes, so only isBannerHide differs. With false it
        // stays hidden, with true the loading screen shows it again, and the flag ends up false
        // either way.
        MobAdsNetwork::bannerView->Hide();
        GameManager::isBannerHide = hidden;
        LoadingScene::SceneNumber = 1;
        ASSERT_TRUE(world().scenes().LoadSceneNow("LoadingScene"));
        Step();
        EXPECT_EQ(MobAdsNetwork::bannerView->isShowing(), hidden)
            << "shown only when a scene's own hiding is undone";
        EXPECT_FALSE(GameManager::isBannerHide);
    }
}

TEST_F(LoadingSceneTest, AFullBarFadesToDarkAndLoadsTheTarget) {
    DefineEmptyScene("7. Dining Room Scene");
    // Scene numbers count from zero while the names count from one: 6 leads to "7. Dining Room
    // Scene", as 1 leads to "2. Selection Scene".
    LoadingScene::SceneNumber = 6;
    ASSERT_TRUE(world().scenes().LoadSceneNow("LoadingScene"));
    Step(); // the first frame empties the bar
    int frames = 0;
    // The limit of 600 frames keeps a bar that never fills from hanging the test.
    while (bar->fillAmount < 1.0f && frames < 600) {
        Step();
        ++frames;
    }
    EXPECT_EQ(fader->FadingDirection, -1) << "no fade while the bar fills";
    // Filling the bar and noticing that it is full are separate frames: fillAmount has reached 1
    // here, but barFilled and the fade wait for the next Step.
    EXPECT_FALSE(loading->barFilled);
    Step(); // the frame that finds the bar full
    EXPECT_TRUE(loading->barFilled);
    EXPECT_EQ(fader->FadingDirection, 1);
    EXPECT_TRUE(log.Contains(".....................Loading The Desired Scene....................."));
    Frames(10);
    EXPECT_EQ(world().scenes().activeSceneName(), "7. Dining Room Scene");
}

TEST_F(LoadingSceneTest, LoadSceneStoresTheNumberAndOpensTheLoadingScreen) {
    DefineEmptyScene("Start");
    ASSERT_TRUE(world().scenes().LoadSceneNow("Start"));
    LoadingScene::LoadScene(world(), 4);
    EXPECT_EQ(LoadingScene::SceneNumber, 4);
    // The number is stored at once, while the scene changes over the following frames. Ten frames
    // are far fewer than the 100 or so the bar needs, so the screen is still up and number 4 needs
    // no scene of its own.
    Frames(10);
    EXPECT_EQ(world().scenes().activeSceneName(), "LoadingScene");
}

// Where the player ends up when the scene the loading screen was asked for is not there.
struct MissingCase {
    // Becomes the last part of the test's name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    const char* label;
    int sceneNumber;
    bool townExists;
    const char* expectedScene;
    bool errorLogged;
};

class LoadingSceneMissingTest : public LoadingSceneTest, public ::testing::WithParamInterface<MissingCase> {};

// Number 2 stands for "3. Saloon Scene", which is never defined here: the error is logged and the
// town is loaded if it exists. Numbers 9 and -1 have no name to look up, so the screen stays
// without that error, even though the town exists.
TEST_P(LoadingSceneMissingTest, EndsWhereItCan) {
    const MissingCase& c = GetParam();
    if (c.townExists) {
        DefineEmptyScene("2. Selection Scene");
    }
    // 300 frames are about three times what the bar needs, which leaves the stranded cases many
    // frames on a full bar before the checks.
    const std::vector<Seen> seen = Run(c.sceneNumber, 300);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().text, "Loading: 100%");
    EXPECT_EQ(world().scenes().activeSceneName(), c.expectedScene);
    EXPECT_EQ(log.ContainsFragment(engine::LogLevel::Error,
                                   "LoadingScene::goToNextScene(): scene \"3. Saloon Scene\""),
              c.errorLogged);
    if (std::string(c.expectedScene) == "LoadingScene") {
        // Stranded on a full bar, still drawing and asking for nothing more.
        EXPECT_TRUE(loading->barFilled);
        EXPECT_FALSE(world().scenes().switchPending());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadingSceneMissingTest,
    ::testing::Values(MissingCase{"RoomMissingGoesToTown", 2, true, "2. Selection Scene", true},
                      MissingCase{"RoomAndTownMissingStays", 2, false, "LoadingScene", true},
                      MissingCase{"NumberOutsideTheListStays", 9, true, "LoadingScene", false},
                      MissingCase{"NegativeNumberStays", -1, true, "LoadingScene", false}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace game::test
