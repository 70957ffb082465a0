/*
 * Runs UIEffectAndAdsScript inside small scenes built in code and checks what the player would
 * see, hear and be shown as ads. The constructor registers scene builders; Open sets network
 * reachability, loads one scene and steps it, and the test then calls the script's button methods
 * and reads the results. Each load runs Build again, which points the shared handles at the new
 * scene's objects. Preferences, GameManager flags and the banner carry over from one load to the
 * next, and the repeat-visit tests depend on that.
 */
#include "game/ui/UIEffectAndAdsScript.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/ProjectSettings.h"
#include "game/state/GameManager.h"
#include "tests/game/ads/AdsFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game::test {
namespace {

constexpr const char* kMenu = "1. Main Menu Scene";
constexpr const char* kRoom = "7. Dining Room Scene";

// A scene with three buttons (the second starts hidden; the first is the play button, tagged
// "MainMenuButton", the third tagged "Ignore"), a privacy pop-up, the exit question, the website
// button, a room sound and the sound manager.
class UIEffectAndAdsScriptTest : public AdsFixture {
protected:
    // The builders run at load time, not here, so kRoom reads roomShowsBanner at the moment it is
    // opened. A test that wants another value has to set it before calling Open.
    UIEffectAndAdsScriptTest() {
        ApplyProjectSettings(world());
        DefineScene(kMenu, [this](engine::World& w) { Build(w, false); });
        DefineScene(kRoom, [this](engine::World& w) { Build(w, roomShowsBanner); });
        DefineScene("Town", [this](engine::World& w) { Build(w, true); });
    }

    ClipPtr Clip(const std::string& name) {
        return world().service<engine::Assets>().Load<engine::AudioClip>("sounds/" + name);
    }

    // Assigns every handle of the fixture, so script, popUp and the rest refer to the scene built
    // last.
    void Build(engine::World& w, bool banner) {
        engine::GameObject& managerObject = w.CreateObject("SoundManager");
        auto& effects = managerObject.AddComponent<engine::AudioSource>();
        auto& manager = managerObject.AddComponent<SoundManager>();
        manager.effectSource = &effects;
        manager.loopSource = &w.CreateObject("Loop", &managerObject).AddComponent<engine::AudioSource>();
        roomSound = &w.CreateObject("Fridge hum").AddComponent<engine::AudioSource>();
        script = &w.CreateObject("UIEffects").AddComponent<UIEffectAndAdsScript>();
        for (const char* name : {"Play", "Hidden", "Quiet"}) {
            engine::GameObject& b = w.CreateObject(name);
            b.AddComponent<engine::Button>();
            b.AddComponent<engine::Animator>();
            // The list size is read before the button is appended, giving x = 0, 3 and 6. The
            // distinct places let a test tell which button a burst went to.
            b.transform().setPosition({static_cast<float>(script->UIButtons.size()) * 3.0f, -2.0f, 0.0f});
            // Starts away from one so that the freeze test can see the scale being reset.
            b.transform().setLocalScale({1.2f, 1.2f, 1.0f});
            script->UIButtons.emplace_back(&b);
        }
        script->UIButtons[0]->setTag(UIEffectAndAdsScript::kMainMenuButtonTag);
        // Lets the pop-up tests tell restoring each button's earlier state from simply switching
        // all of them on.
        script->UIButtons[1]->SetActive(false);
        script->UIButtons[2]->setTag(UIEffectAndAdsScript::kIgnoreTag);
        burst = &w.CreateObject("Burst").AddComponent<engine::ParticleSystem>();
        // One particle system and one click clip serve all three buttons: the index given to
        // PlaySound picks the button, and PlaySound(2) still plays this clip.
        script->effectPS = {burst};
        script->audioClipList = {Clip("button_click.wav")};
        script->cheerUpSounds = {Clip("cheer_yay.ogg")};
        popUp = &w.CreateObject("PrivacyPopUp");
        // The pop-up starts hidden while the exit question and website button start visible, so
        // opening and closing it must visibly flip all three.
        popUp->SetActive(false);
        exitPopUp = &w.CreateObject("ExitPopUp");
        website = &w.CreateObject("WebsiteButton");
        script->personalizeObjectPopUp = popUp;
        script->exitPopUp = exitPopUp;
        script->websiteButton = website;
        script->websiteLink = "https://playtown.example/privacy";
        script->showBannerAd = banner;
        script->showInterstitialAds = true;
    }

    // Reachability is set before the load so that the script already sees it when the scene
    // starts. A failed ASSERT_TRUE leaves only this helper, not the calling test.
    void Open(const std::string& scene, bool network) {
        world().service<engine::Device>().setNetworkReachable(network);
        ASSERT_TRUE(world().scenes().LoadSceneNow(scene));
        Step();
    }

    std::vector<std::string> Effects() { return SoundManager::instance->effectSource->playingOneShots(); }
    // Matches the full asset path, so clicks are not counted; the name must stay in step with the
    // cheer clip loaded in Build.
    int Cheers() {
        const auto effects = Effects();
        return static_cast<int>(std::count(effects.begin(), effects.end(), "sounds/cheer_yay.ogg"));
    }

    bool roomShowsBanner = false;
    engine::Handle<UIEffectAndAdsScript> script;
    engine::Handle<engine::AudioSource> roomSound;
    engine::Handle<engine::ParticleSystem> burst;
    engine::Handle<engine::GameObject> popUp;
    engine::Handle<engine::GameObject> exitPopUp;
    engine::Handle<engine::GameObject> website;
};

TEST_F(UIEffectAndAdsScriptTest, TheFirstVisitHoldsTheMenuBehindThePrivacyPopUpUntilItIsAccepted) {
    MakeWrapper();
    Open(kMenu, true);
    for (const auto& b : script->UIButtons) {
        EXPECT_FALSE(b->activeSelf()) << b->name();
    }
    // The two checks fall 58 and 61 frames after Open and so bracket the moment the pop-up
    // appears.
    Frames(58);
    EXPECT_FALSE(popUp->activeSelf()) << "a second of the menu first";
    Frames(3);
    EXPECT_TRUE(popUp->activeSelf());
    EXPECT_FALSE(exitPopUp->activeSelf());
    EXPECT_FALSE(website->activeSelf());
    EXPECT_EQ(world().time().timeScale(), 0.0f);
    // Only the room's own source is muted. The effect source stays audible because the accept
    // press still has to play its click while the game is paused.
    EXPECT_TRUE(roomSound->mute);
    EXPECT_FALSE(SoundManager::instance->effectSource->mute);

    script->PrivacyPolicyPopUpButtonPressed();
    Step();
    EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/button_click.wav"}) << "the tick is heard";
    EXPECT_FALSE(popUp->activeSelf());
    EXPECT_TRUE(exitPopUp->activeSelf());
    EXPECT_TRUE(website->activeSelf());
    EXPECT_EQ(world().time().timeScale(), 1.0f);
    EXPECT_FALSE(roomSound->mute);
    EXPECT_EQ(Prefs().GetInt("Consent"), 1);
    EXPECT_TRUE(script->UIButtons[0]->activeSelf());
    EXPECT_FALSE(script->UIButtons[1]->activeSelf()) << "a button the scene hid stays hidden";
    EXPECT_TRUE(script->UIButtons[2]->activeSelf());

    Open(kMenu, true);
    // Roughly twice the wait of the first visit, so a pop-up that is still hidden here is due to
    // the saved consent and not to checking too early.
    Frames(120);
    EXPECT_FALSE(popUp->activeSelf()) << "accepted once is enough";
    EXPECT_TRUE(script->UIButtons[0]->activeSelf());
    EXPECT_FALSE(script->UIButtons[1]->activeSelf());
}

TEST_F(UIEffectAndAdsScriptTest,
       TheMenuStartsTheWrapperWithTheNetworkButNeverRecordsConsentToPersonalisedAds) {
    MakeWrapper();
    // Nobody accepts the pop-up during these visits, yet the wrapper starts, and three menu loads
    // must still lead to a single initialize call.
    for (int visit = 0; visit < 3; ++visit) {
        Open(kMenu, true);
        Step();
    }
    EXPECT_TRUE(GameManager::mobAdsInitialized);
    EXPECT_EQ(Sdk().initializeCalls(), 1);
    EXPECT_FALSE(Prefs().HasKey("ConsentSet"));
    EXPECT_FALSE(Sdk().mediationConsent());
    // Without this check the loop below would pass on an empty list. Each request must carry npa =
    // 1, the extra that asks Google's ad SDK for non-personalised ads.
    ASSERT_FALSE(Sdk().requests().empty());
    for (const auto& r : Sdk().requests()) {
        EXPECT_EQ(r.request.extras.at("npa"), "1");
    }
}

TEST_F(UIEffectAndAdsScriptTest, WithoutANetworkNothingStartsNoInterstitialIsDueAndTheBannerIsLeftAlone) {
    MakeWrapper();
    Open(kMenu, false);
    Open(kRoom, false);
    EXPECT_FALSE(GameManager::mobAdsInitialized);
    EXPECT_FALSE(GameManager::showAds);
    // Neither scene wants the banner, and online that would set this flag; offline it must stay
    // untouched.
    EXPECT_FALSE(GameManager::isBannerHide);
    EXPECT_EQ(Sdk().initializeCalls(), 0);
    EXPECT_TRUE(Sdk().requests().empty());
}

TEST_F(UIEffectAndAdsScriptTest, EachSceneSetsWhetherTheNextLoadingScreenShowsAnInterstitial) {
    struct Case {
        bool network;
        bool wanted;
        bool due;
    };
    // An interstitial is due only when the network and the scene's wish are both present. The true
    // case comes first, so the second scene has to clear the flag actively.
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        DefineScene("Case", [this, c](engine::World& w) {
            Build(w, false);
            // Has to follow Build, which sets this to true.
            script->showInterstitialAds = c.wanted;
        });
        Open("Case", c.network);
        EXPECT_EQ(GameManager::showAds, c.due) << c.network << c.wanted;
    }
}

TEST_F(UIEffectAndAdsScriptTest, ASceneWithoutTheBannerHidesItAndTheNextOneWithItShowsItAgain) {
    MakeWrapper();
    Open(kMenu, true); // no banner here
    Step();
    ASSERT_TRUE(MobAdsNetwork::bannerView);
    // The ad arrives after the menu has already asked for it to be hidden, and that earlier
    // request must still hold once it has loaded.
    MobAdsNetwork::bannerView->ReportLoaded();
    EXPECT_FALSE(MobAdsNetwork::bannerView->isShowing()) << "hidden before it arrived";
    EXPECT_TRUE(GameManager::isBannerHide);
    roomShowsBanner = false;
    Open(kRoom, true);
    EXPECT_FALSE(MobAdsNetwork::bannerView->isShowing());
    Open("Town", true);
    EXPECT_TRUE(MobAdsNetwork::bannerView->isShowing());
    EXPECT_FALSE(GameManager::isBannerHide);
}

TEST_F(UIEffectAndAdsScriptTest, APressClicksBurstsAtTheButtonAndCheersHalfASecondLater) {
    Prefs().SetInt("Consent", 1);
    Open(kRoom, false);
    script->PlaySound(0);
    Step();
    EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/button_click.wav"});
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(burst->transform().position(), script->UIButtons[0]->transform().position());
    // The checks come 27 and 32 frames after the step, on either side of the half-second delay.
    Frames(27);
    EXPECT_EQ(Cheers(), 0);
    Frames(5);
    EXPECT_EQ(Cheers(), 1);
}

TEST_F(UIEffectAndAdsScriptTest, AButtonTaggedIgnoreGetsTheClickAndTheBurstButNoCheer) {
    Open(kRoom, false);
    script->PlaySound(2);
    Step();
    EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/button_click.wav"});
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(burst->transform().position(), script->UIButtons[2]->transform().position());
    // About twice the cheer delay, so a late cheer would be caught as well.
    Frames(60);
    EXPECT_EQ(Cheers(), 0);
}

TEST_F(UIEffectAndAdsScriptTest, TheEffectGoesToTheAlternativePlaceWhenTheSceneGivesOne) {
    Open(kRoom, false);
    engine::GameObject& place = Make("Place");
    place.transform().setPosition({-4.0f, 3.0f, 0.0f});
    engine::GameObject& other = Make("Other");
    // UIImage runs parallel to UIButtons: PlaySound(1) must take the middle entry, and a wrong
    // index would land on the other object. The position is read without a step because PlaySound
    // moves the burst at once.
    script->UIImage = {&other, &place, &other};
    script->PlaySound(1);
    EXPECT_EQ(burst->transform().position(), place.transform().position());
}

TEST_F(UIEffectAndAdsScriptTest, TheMainMenuButtonFreezesEveryMenuButtonAtScaleOne) {
    Open(kRoom, false);
    script->PlaySound(0);
    // Includes the hidden button and the one tagged Ignore, although only the first was pressed.
    for (const auto& b : script->UIButtons) {
        EXPECT_EQ(b->transform().localScale(), glm::vec3(1.0f)) << b->name();
        EXPECT_FALSE(b->GetComponent<engine::Animator>()->enabled());
        EXPECT_FALSE(b->GetComponent<engine::Button>()->interactable);
    }
}

TEST_F(UIEffectAndAdsScriptTest, ThePrivacyButtonOpensThePopUpWithTimeRunningAndTheLinkGoesThroughTheGate) {
    Prefs().SetInt("Consent", 1);
    Open(kMenu, false);
    script->PrivacyPolicyButtonPressed();
    EXPECT_TRUE(popUp->activeSelf());
    EXPECT_FALSE(exitPopUp->activeSelf());
    EXPECT_FALSE(script->UIButtons[0]->activeSelf());
    // Unlike the automatic pop-up of a first visit, the one opened by hand does not stop time.
    EXPECT_EQ(world().time().timeScale(), 1.0f);
    script->WebsiteButtonPressed();
    // The press only hands a callback to the gate, which the fixture collects in gated; the link
    // opens when that callback is run below.
    EXPECT_TRUE(world().service<engine::Device>().openedLinks().empty());
    ASSERT_EQ(gated.size(), 1u);
    gated[0]();
    EXPECT_EQ(world().service<engine::Device>().openedLinks(),
              std::vector<std::string>{"https://playtown.example/privacy"});
    script->PrivacyPolicyPopUpButtonPressed();
    EXPECT_FALSE(script->UIButtons[1]->activeSelf());
}

} // namespace
} // namespace game::test
