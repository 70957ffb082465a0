/*
 * Runs the house advertisement SDK inside a fixture world, with prefabs defined in memory instead
 * of read from disk. A test makes a unit through the SDK and passes it to Loaded, which subscribes
 * to its events, asks for the load and steps one frame so that the answer can come. From then on
 * Show, button clicks and elapsed frames drive the unit, and the tests compare the shared event
 * log with the objects found in the world. That log must be empty when Loaded is called, so a test
 * that loads a second unit clears it first.
 */
#include "engine/ads/HouseAdSdk.h"

#include "engine/ads/Ads.h"
#include "engine/ads/HouseAd.h"
#include "engine/ads/HouseAdView.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Device.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/ui/Button.h"
#include "support/WorldFixture.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// A house advertisement as its prefab lays it out: the picture and the close button.
nlohmann::json AdPrefab(const std::string& name) {
    // The name is pasted into the JSON text unescaped, so it must not hold quotes or backslashes.
    // It becomes the name of the root object, which is what lets the tests look an advertisement
    // up with Find("Salon").
    return nlohmann::json::parse(R"({ "name": ")" + name + R"(", "components": [
        { "type": "Canvas" },
        { "type": "HouseAdView", "fields": { "picture": "/Picture#Button", "closeButton": "/Close#Button",
                                             "link": "https://playtown.example/rooms" } } ],
      "children": [ { "name": "Picture", "components": [ { "type": "RectTransform" }, { "type": "Button" } ] },
                    { "name": "Close", "components": [ { "type": "RectTransform" }, { "type": "Button" } ] } ] })");
}

class HouseAdSdkTest : public support::WorldFixture {
protected:
    HouseAdSdkTest() {
        // A unit id is looked up under "HouseAds/", so "Salon" and "Banner" are the ids that can
        // load here; another id has no prefab and fails.
        auto& prefabs = world().service<PrefabLibrary>();
        prefabs.Define("HouseAds/Salon", AdPrefab("Salon"));
        prefabs.Define("HouseAds/Banner", AdPrefab("Banner"));
        // Ads takes ownership of the SDK, and the fixture keeps only a plain pointer to it. The
        // downcast is unchecked and holds because this very statement hands Ads a HouseAdSdk.
        sdk = &static_cast<HouseAdSdk&>(
            world().AddService(std::make_unique<Ads>(world(), std::make_unique<HouseAdSdk>(world()))).sdk());
    }

    // Loads `unit` and lets the SDK answer; records which event came.
    std::shared_ptr<AdUnit> Loaded(std::shared_ptr<AdUnit> unit) {
        unit->OnAdLoaded.Add(this, 0, [this] { events.push_back("loaded"); });
        unit->OnAdFailedToLoad.Add(this, 1,
                                   [this](const std::string& m) { events.push_back("failed: " + m); });
        unit->OnAdClosed.Add(this, 2, [this] { events.push_back("closed"); });
        unit->OnAdLeavingApplication.Add(this, 3, [this] { events.push_back("left"); });
        unit->OnUserEarnedReward.Add(this, 4, [this] { events.push_back("reward"); });
        unit->LoadAd(AdRequest().AddKeyword("game"));
        // This also fails if the caller left old events in the log.
        EXPECT_TRUE(events.empty()) << "an answer never comes inside the call that asked";
        Step();
        return unit;
    }

    Button* CloseButton(const AdUnit& unit) {
        // The casts and pointers are unchecked: the unit must come from the house SDK and have its
        // view up, so call this after Show.
        return static_cast<const HouseAd&>(unit).view()->GetComponent<HouseAdView>()->closeButton.get();
    }

    HouseAdSdk* sdk = nullptr;
    std::vector<std::string> events;
};

TEST_F(HouseAdSdkTest, LoadsWhatHasAPictureAndFailsWhatHasNoneOrIsForcedTo) {
    // Banner has a prefab, so only this setting can make its load fail.
    sdk->settings().failingUnits = {"Banner"};
    struct Case {
        std::function<std::shared_ptr<AdUnit>()> make;
        std::string event;
    };
    // Each failing case has its own cause: an id without a prefab, a unit forced to fail, and a
    // position that is refused although the Salon prefab exists.
    const std::vector<Case> cases = {
        {[this] { return sdk->CreateInterstitial("Salon"); }, "loaded"},
        {[this] { return sdk->CreateInterstitial("Nowhere"); },
         "failed: no house advertisement prefabs/HouseAds/Nowhere.json"},
        {[this] { return sdk->CreateBanner("Banner", AdPosition::Top); }, "failed: no fill for unit Banner"},
        {[this] { return sdk->CreateBanner("Salon", AdPosition::Bottom); },
         "failed: house banners sit at the top of the screen only"},
    };
    for (const Case& c : cases) {
        // The four cases share one log, and Loaded expects it empty.
        events.clear();
        auto unit = Loaded(c.make());
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0], c.event);
        EXPECT_EQ(unit->IsLoaded(), c.event == "loaded");
    }
    EXPECT_EQ(sdk->requests().size(), cases.size()) << "every request is kept, failed ones too";
    EXPECT_EQ(sdk->requests()[1].unitId, "Nowhere");
    EXPECT_EQ(sdk->requests()[1].request.keywords, std::vector<std::string>{"game"});
}

TEST_F(HouseAdSdkTest, AnInterstitialClosesAtOnceByItsButtonAndIsUsedUp) {
    auto unit = Loaded(sdk->CreateInterstitial("Salon"));
    unit->Show();
    ASSERT_TRUE(unit->isShowing());
    EXPECT_FALSE(unit->IsLoaded()) << "shown once, used up";
    ASSERT_NE(world().Find("Salon"), nullptr);
    // The closed event arrives inside the click, with no step between, while the object itself is
    // looked for only after the next step.
    CloseButton(*unit)->Click();
    EXPECT_EQ(events.back(), "closed");
    EXPECT_FALSE(unit->isShowing());
    Step();
    EXPECT_EQ(world().Find("Salon"), nullptr);
    // The tap was heard, on a source that outlived the advertisement.
    auto* sounds = world().Find("HouseAd Sounds")->GetComponent<AudioSource>();
    EXPECT_EQ(sounds->playingOneShots(), std::vector<std::string>{"sounds/button_click.wav"});
    EXPECT_FALSE(sounds->mute);
    // Showing used up the one load, so a second Show without a new LoadAd has nothing to put up.
    unit->Show();
    EXPECT_FALSE(unit->isShowing()) << "nothing loaded, nothing shown";
}

TEST_F(HouseAdSdkTest, AFullScreenAdvertisementClosesByItselfWithinFiveSecondsEvenWhileTimeStands) {
    auto unit = Loaded(sdk->CreateInterstitial("Salon"));
    world().time().setTimeScale(0.0f); // a pop-up stopped game time
    unit->Show();
    // Taking a frame as a sixtieth of a second, 298 frames are about 4.97 seconds and the three
    // more below make 301, about 5.02. The two checks thus close in on the five-second limit from
    // both sides, and the count has to run on time that ignores the time scale.
    Frames(60 * 5 - 2);
    EXPECT_TRUE(unit->isShowing()) << "not before its time";
    Frames(3);
    EXPECT_FALSE(unit->isShowing());
    EXPECT_EQ(events.back(), "closed");
}

TEST_F(HouseAdSdkTest, ARewardedAdvertisementEarnsOnlyWhenWatchedToTheEnd) {
    auto early = Loaded(sdk->CreateRewarded("Salon"));
    early->Show();
    CloseButton(*early)->Click();
    EXPECT_EQ(events.back(), "closed");
    // Closing early reports closed but must not pay out the reward.
    EXPECT_EQ(std::count(events.begin(), events.end(), "reward"), 0);
    events.clear();
    auto watched = Loaded(sdk->CreateRewarded("Salon"));
    watched->Show();
    Frames(60 * 5 + 1);
    // The reward comes before the closing, so a listener that acts on closed already knows whether
    // it was earned.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "reward", "closed"}));
}

TEST_F(HouseAdSdkTest, ItStaysOverTheNextSceneWhileItShows) {
    support::DefineScene(world(), "Next", [](World& w) { w.CreateObject("Next root"); });
    auto unit = Loaded(sdk->CreateInterstitial("Salon"));
    unit->Show();
    ASSERT_TRUE(world().scenes().LoadSceneNow("Next"));
    // Removal of objects can wait for a step, as with a closed advertisement, so the check comes
    // after one to catch a view that goes down with the old scene.
    Step();
    EXPECT_NE(world().Find("Salon"), nullptr);
    EXPECT_TRUE(unit->isShowing());
}

TEST_F(HouseAdSdkTest, ATapOnThePictureOpensNothingWithoutTheGuardAndOnlyWhatTheGuardLets) {
    auto unit = Loaded(sdk->CreateBanner("Banner", AdPosition::Top));
    ASSERT_TRUE(unit->isShowing()) << "a banner appears once loaded";
    auto* view = static_cast<HouseAd&>(*unit).view()->GetComponent<HouseAdView>();
    // No leave guard has been set yet, and then a tap must open no link.
    view->picture->Click();
    EXPECT_TRUE(world().service<Device>().openedLinks().empty());

    sdk->SetApplicationMuted(true); // the game's sound is off
    std::function<void()> held;
    // The guard stores the continuation instead of running it, as a pop-up that waits for an
    // answer would. It refers to a local variable, so no tap may reach it after this test ends.
    sdk->SetLeaveGuard([&held](std::function<void()> leave) {
        held = std::move(leave);
        return true;
    });
    view->picture->Click();
    EXPECT_TRUE(world().service<Device>().openedLinks().empty()) << "the guard has not let it go yet";
    ASSERT_TRUE(held);
    // Only running the continuation opens the link and reports that the application is being left.
    held();
    EXPECT_EQ(world().service<Device>().openedLinks(),
              std::vector<std::string>{"https://playtown.example/rooms"});
    EXPECT_EQ(events.back(), "left");
    EXPECT_TRUE(unit->isShowing()) << "a banner stays";
    EXPECT_TRUE(world().Find("HouseAd Sounds")->GetComponent<AudioSource>()->mute)
        << "clicks follow the app's sound";
}

TEST_F(HouseAdSdkTest, AHiddenBannerStaysHiddenWhenItLoadsAndComesBackWhenShown) {
    auto unit = sdk->CreateBanner("Banner", AdPosition::Top);
    // Hiding before the load has to be remembered, because a banner otherwise appears by itself
    // once loaded.
    unit->Hide();
    Loaded(unit);
    EXPECT_FALSE(unit->isShowing());
    EXPECT_EQ(world().Find("Banner"), nullptr);
    // The banner is still loaded, so showing it needs no second request.
    unit->Show();
    EXPECT_TRUE(unit->isShowing());
    ASSERT_NE(world().Find("Banner"), nullptr);
    unit->Hide();
    EXPECT_FALSE(world().Find("Banner")) << "hidden, not in view";
    unit->Destroy();
    // Plays the part of an answer that arrives late, after the unit was destroyed.
    unit->ReportLoaded();
    EXPECT_FALSE(unit->IsLoaded()) << "a destroyed unit takes no more answers";
}

} // namespace
} // namespace engine::test
