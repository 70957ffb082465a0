/*
 * Drives the advertisement wrapper by hand: a test starts it, plays the SDK's part through the
 * Report calls on the static units, and reads the outcome from the recorded requests, the log and
 * the callbacks. Starting asks for one interstitial, one banner and one rewarded advertisement, so
 * three requests are the baseline for the later counts. Requests take their consent from the
 * "ConsentSet" pref. ReadyWrapper leaves the units loading, so a test has to report a unit loaded
 * before it can be shown.
 */
#include "game/ads/MobAdsNetwork.h"

#include "engine/platform/LogCapture.h"
#include "game/state/GameManager.h"
#include "tests/game/ads/AdsFixture.h"

#include <optional>

namespace game::test {
namespace {

using engine::AdFormat;

class MobAdsNetworkTest : public AdsFixture {};

TEST_F(MobAdsNetworkTest, ASecondWrapperDestroysItselfAndTheFirstStaysTheInstance) {
    MobAdsNetwork& first = MakeWrapper("First");
    MakeWrapper("Second");
    Step();
    EXPECT_EQ(MobAdsNetwork::instance.get(), &first);
    EXPECT_EQ(world().Find("Second"), nullptr);
    // The later scene brings a wrapper of its own, as happens when a scene holding one is entered
    // again.
    support::DefineScene(world(), "Later", [](engine::World& w) {
        w.CreateObject("Later wrapper").AddComponent<MobAdsNetwork>();
    });
    ASSERT_TRUE(world().scenes().LoadSceneNow("Later"));
    Step();
    EXPECT_EQ(MobAdsNetwork::instance.get(), &first) << "it outlives the scene it came with";
    EXPECT_EQ(world().Find("Later wrapper"), nullptr);
}

TEST_F(MobAdsNetworkTest, EveryRequestIsNonPersonalisedUnlessAGrownUpConsented) {
    struct Case {
        std::optional<int> consentSet;
        bool npa;
    };
    // Only the value 1 lifts the "npa" extra. The 2 shows that other non-zero values do not count
    // as consent, and a missing key is treated like a refusal.
    for (const Case c : {Case{std::nullopt, true}, Case{0, true}, Case{2, true}, Case{1, false}}) {
        if (c.consentSet) {
            Prefs().SetInt("ConsentSet", *c.consentSet);
        } else {
            Prefs().DeleteKey("ConsentSet");
        }
        // InitializeAds is not called in this loop: a request can be built from the pref before
        // the SDK is started.
        const engine::AdRequest request = MakeWrapper().CreateAdRequest();
        EXPECT_EQ(request.keywords, std::vector<std::string>{"game"});
        EXPECT_EQ(request.extras.contains("npa"), c.npa) << "ConsentSet " << c.consentSet.value_or(-1);
        if (c.npa) {
            EXPECT_EQ(request.extras.at("npa"), "1");
        }
    }
}

TEST_F(MobAdsNetworkTest, StartingLoadsAllThreeWithTheConsentOfTheDayAndTellsTheMediationPartner) {
    Prefs().SetInt("ConsentSet", 0);
    ReadyWrapper();
    EXPECT_FALSE(Sdk().mediationConsent());
    ASSERT_EQ(Sdk().requests().size(), 3u);
    EXPECT_EQ(RequestedUnits(AdFormat::Interstitial), std::vector<std::string>{"Salon"});
    EXPECT_EQ(RequestedUnits(AdFormat::Banner), std::vector<std::string>{"Banner"});
    EXPECT_EQ(RequestedUnits(AdFormat::Rewarded), std::vector<std::string>{"Rewarded"});
    for (const auto& r : Sdk().requests()) {
        EXPECT_EQ(r.request.extras.at("npa"), "1");
    }
    EXPECT_TRUE(Sdk().pauseAppDuringAds());
    EXPECT_EQ(MobAdsNetwork::instance->interstitialCounter, 0);
}

TEST_F(MobAdsNetworkTest, InitializingTwiceInitialisesOnceAlsoWhileTheFirstAnswerIsComing) {
    MobAdsNetwork& wrapper = MakeWrapper();
    Step();
    wrapper.InitializeAds();
    wrapper.InitializeAds(); // before the SDK answered
    Step();
    wrapper.InitializeAds();
    Step();
    EXPECT_EQ(Sdk().initializeCalls(), 1);
    EXPECT_TRUE(wrapper.initialized);
    // A second start would have brought the count to six.
    EXPECT_EQ(Sdk().requests().size(), 3u) << "loaded once";
}

TEST_F(MobAdsNetworkTest, AfterEachInterstitialClosesTheNextUnitLoadsAndAfterTheLastTheFirst) {
    MobAdsNetwork& wrapper = ReadyWrapper();
    engine::LogCapture log;
    // Four rounds over three units go once past the end: the counter runs 0, 1, 2, 0, 1.
    for (int shown = 0; shown < 4; ++shown) {
        MobAdsNetwork::interstitial->ReportLoaded();
        wrapper.ShowInterstitial();
        ASSERT_TRUE(MobAdsNetwork::interstitial->isShowing());
        MobAdsNetwork::interstitial->ReportClosed();
    }
    // Five requests for four shows: Salon was asked for at the start, and each close asks for one
    // more.
    EXPECT_EQ(RequestedUnits(AdFormat::Interstitial),
              (std::vector<std::string>{"Salon", "Bakery", "Boutique", "Salon", "Bakery"}));
    EXPECT_EQ(wrapper.interstitialCounter, 1);
    EXPECT_TRUE(log.Contains("HandleInterstitialClosed event received"));
    EXPECT_TRUE(log.Contains("HandleInterstitialLoaded event received"));
    EXPECT_TRUE(log.Contains("HandleInterstitialOpened event received"));
}

TEST_F(MobAdsNetworkTest, AFailedLoadMovesOnAtOnceAndOneRoundOfFailuresWaitsForTheNextShow) {
    MobAdsNetwork& wrapper = ReadyWrapper();
    engine::LogCapture log;
    MobAdsNetwork::interstitial->ReportFailedToLoad("no fill");
    EXPECT_EQ(RequestedUnits(AdFormat::Interstitial), (std::vector<std::string>{"Salon", "Bakery"}))
        << "the next unit is asked in the same breath";
    EXPECT_TRUE(log.Contains("HandleInterstitialFailedToLoad event received with message: no fill"));
    // Bakery and then Boutique fail. With Salon that is three failures for three units, so no
    // fourth request follows.
    MobAdsNetwork::interstitial->ReportFailedToLoad("no fill");
    MobAdsNetwork::interstitial->ReportFailedToLoad("no fill");
    EXPECT_EQ(RequestedUnits(AdFormat::Interstitial).size(), 3u) << "every unit failed once: it stops asking";
    // Nothing is loaded, so this call shows nothing, but it starts asking again at Salon, where
    // the counter has wrapped round to.
    wrapper.ShowInterstitial();
    EXPECT_FALSE(MobAdsNetwork::interstitial->isShowing());
    EXPECT_EQ(RequestedUnits(AdFormat::Interstitial),
              (std::vector<std::string>{"Salon", "Bakery", "Boutique", "Salon"}))
        << "an interstitial was due: another round begins";
}

TEST_F(MobAdsNetworkTest, FailuresAnsweredByTheSdkRunOnThroughTheUnitsFrameByFrame) {
    // The failures now come from the SDK itself instead of from Report calls in the test.
    Sdk().answerLoads = false;
    ReadyWrapper();
    // More frames than the retries need, so the counts below show that asking has ended and not
    // merely paused.
    Frames(10);
    EXPECT_EQ(RequestedUnits(AdFormat::Interstitial),
              (std::vector<std::string>{"Salon", "Bakery", "Boutique"}));
    // The rewarded advertisement has a single unit, so it is asked for again under the same name
    // until its own limit of failures in a row.
    EXPECT_EQ(RequestedUnits(AdFormat::Rewarded).size(),
              static_cast<std::size_t>(MobAdsNetwork::kRewardedFailuresInARow));
}

TEST_F(MobAdsNetworkTest, ShowingNothingLoadedShowsNothing) {
    MobAdsNetwork& wrapper = MakeWrapper();
    Step();
    // These three calls must cope with units that do not exist yet.
    wrapper.ShowInterstitial(); // not started: no advertisement at all
    wrapper.showBanner();
    wrapper.HideBanner();
    EXPECT_TRUE(Sdk().requests().empty());
    wrapper.InitializeAds();
    Step();
    wrapper.ShowInterstitial(); // still loading
    EXPECT_FALSE(MobAdsNetwork::interstitial->isShowing());
    // Loading is not failing: a show during loading must not begin another round, as it does once
    // all units have failed.
    EXPECT_EQ(Sdk().requests().size(), 3u) << "no retry";
}

TEST_F(MobAdsNetworkTest, RewardedCallbacksRunForTheRewardAndForEveryWayItCannotShow) {
    MobAdsNetwork& wrapper = ReadyWrapper();
    engine::LogCapture log;
    int success = 0;
    int fail = 0;
    const auto ask = [&] {
        wrapper.ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
    };
    // An advertisement that is not ready counts as a failure at once, so the caller is not left
    // waiting for a callback.
    ask(); // still loading
    EXPECT_EQ(fail, 1);
    MobAdsNetwork::rewardedAd->ReportLoaded();
    ask();
    ASSERT_TRUE(MobAdsNetwork::rewardedAd->isShowing());
    MobAdsNetwork::rewardedAd->ReportRewardEarned();
    MobAdsNetwork::rewardedAd->ReportClosed();
    EXPECT_EQ(success, 1);
    EXPECT_TRUE(log.Contains("RewardedAdClosed event received"));
    // Closing the last one asked for a new one, which has to be reported loaded before it can be
    // shown.
    MobAdsNetwork::rewardedAd->ReportLoaded();
    ask();
    MobAdsNetwork::rewardedAd->ReportFailedToShow("covered");
    EXPECT_EQ(fail, 2);
    EXPECT_TRUE(log.Contains("RewardedAdFailedToShow event received with message: covered"));
    EXPECT_FALSE(MobAdsNetwork::rewardedAd->isDestroyed()) << "a new one is loading";
    // One request from the start, one after the close and one after the failed show. The ask
    // during loading added none.
    EXPECT_EQ(RequestedUnits(AdFormat::Rewarded).size(), 3u);
}

TEST_F(MobAdsNetworkTest, AdvertisementsFollowTheSoundSwitch) {
    MobAdsNetwork& wrapper = ReadyWrapper();
    // Off comes first, so the second round also proves that the mute is taken back.
    for (const bool sound : {false, true}) {
        // The switch changes after the wrapper has started, so its state has to be picked up again
        // by the time of the show.
        GameManager::soundState = sound;
        MobAdsNetwork::interstitial->ReportLoaded();
        wrapper.ShowInterstitial();
        EXPECT_EQ(Sdk().applicationMuted(), !sound);
        MobAdsNetwork::interstitial->ReportClosed();
    }
}

TEST_F(MobAdsNetworkTest, BannerEventsOnlyLog) {
    ReadyWrapper();
    engine::LogCapture log;
    MobAdsNetwork::bannerView->ReportFailedToLoad("offline");
    EXPECT_TRUE(log.Contains("HandleFailedToReceiveAd event received with message: offline"));
    // Still the request from the start: unlike the other two formats, a failed banner is not asked
    // for again here.
    EXPECT_EQ(RequestedUnits(AdFormat::Banner).size(), 1u);
    MobAdsNetwork::bannerView->ReportLoaded();
    EXPECT_TRUE(log.Contains("HandleAdLoaded event received"));
}

TEST_F(MobAdsNetworkTest, ThePackageNameIsLoggedOrAskedFor) {
    engine::LogCapture log;
    MakeWrapper();
    Step();
    EXPECT_TRUE(log.Contains("Package Name IS :com.playtown.kids"));
    MobAdsNetwork::instance->PackageName.clear();
    // Called by hand to run the name check a second time, now with an empty name.
    MobAdsNetwork::instance->Start();
    EXPECT_TRUE(
        log.ContainsFragment(engine::LogLevel::Error, "Enter a valid package name in inspector view!"));
}

TEST_F(MobAdsNetworkTest, ATapOnAnAdvertisementLeavesOnlyThroughTheGrownUpGate) {
    ReadyWrapper();
    bool left = false;
    // True means that a guard took the request, not that the player has left; the action waits in
    // the fixture's list.
    EXPECT_TRUE(Sdk().AskToLeave([&] { left = true; }));
    ASSERT_EQ(gated.size(), 1u) << "handed to the gate";
    EXPECT_FALSE(left);
    gated[0]();
    EXPECT_TRUE(left);
}

TEST_F(MobAdsNetworkTest, AChangeOfConsentReachesTheNextRequestsAndTheMediationPartner) {
    MobAdsNetwork& wrapper = ReadyWrapper();
    // The pref has to be written before ConsentChanged, which tells the mediation partner and
    // builds the new requests from it.
    Prefs().SetInt("ConsentSet", 1);
    wrapper.ConsentChanged();
    EXPECT_TRUE(Sdk().mediationConsent());
    ASSERT_EQ(Sdk().requests().size(), 6u) << "the three loaded again";
    // Requests 0 to 2 are from the start and 3 to 5 from the reload.
    for (std::size_t i = 3; i < 6; ++i) {
        EXPECT_FALSE(Sdk().requests()[i].request.extras.contains("npa"));
    }
    // A reload leaves the interstitial counter where it is, so Salon is followed by Salon and not
    // by Bakery.
    EXPECT_EQ(RequestedUnits(AdFormat::Interstitial), (std::vector<std::string>{"Salon", "Salon"}))
        << "the same unit, asked again";
}

TEST_F(MobAdsNetworkTest, WhenTheWrapperGoesItsAdvertisementsGoWithIt) {
    MobAdsNetwork& wrapper = ReadyWrapper();
    // The test's own share keeps the unit alive, so it can still be asked whether it was destroyed
    // after the wrapper has cleared its static pointer.
    const std::shared_ptr<engine::AdUnit> interstitial = MobAdsNetwork::interstitial;
    world().Destroy(wrapper.gameObject());
    Step();
    EXPECT_TRUE(interstitial->isDestroyed());
    EXPECT_EQ(MobAdsNetwork::interstitial, nullptr);
    EXPECT_FALSE(Sdk().AskToLeave([] {})) << "no guard left: nothing opens";
}

} // namespace
} // namespace game::test
