#include "game/ads/ConcentAndPolicy.h"

#include "engine/core/Assets.h"
#include "game/state/GameManager.h"
#include "tests/game/ads/AdsFixture.h"

namespace game::test {
namespace {

class ConcentAndPolicyTest : public AdsFixture {
protected:
    ConcentAndPolicy& MakePanel() {
        engine::GameObject& object = Make("ConsentAndPolicy");
        auto& panel = object.AddComponent<ConcentAndPolicy>();
        panel.buttonAudioSource = &object.AddComponent<engine::AudioSource>();
        panel.buttonClickSound =
            world().service<engine::Assets>().Load<engine::AudioClip>("sounds/button_click.wav");
        consent = &Make("ConsentPanel", &object);
        privacy = &Make("PrivacyPanel", &object);
        // The consent panel is not hidden here, so the first test's check that it is closed rests
        // on the panel's own code.
        privacy->SetActive(false);
        panel.consentPanel = consent;
        panel.privacyPanel = privacy;
        return panel;
    }

    engine::Handle<engine::GameObject> consent;
    engine::Handle<engine::GameObject> privacy;
};

TEST_F(ConcentAndPolicyTest, TheQuestionNeverOpensByItselfOnlyThroughTheGate) {
    world().service<engine::Device>().setNetworkReachable(true);
    MakeWrapper();
    ConcentAndPolicy& panel = MakePanel();
    Step();
    EXPECT_FALSE(consent->activeSelf()) << "never asked, still not shown to a child";
    EXPECT_EQ(Sdk().initializeCalls(), 0);
    panel.OpenConsentPanel();
    EXPECT_FALSE(consent->activeSelf());
    ASSERT_EQ(gated.size(), 1u);
    // Running the kept action plays the part of a grown-up passing the gate.
    gated[0]();
    EXPECT_TRUE(consent->activeSelf());
}

TEST_F(ConcentAndPolicyTest, TheAnswerIsStoredAndTheNextRequestsFollowIt) {
    world().service<engine::Device>().setNetworkReachable(true);
    MobAdsNetwork& wrapper = ReadyWrapper();
    ConcentAndPolicy& panel = MakePanel();
    Step();
    struct Case {
        void (ConcentAndPolicy::*answer)();
        int stored;
        bool npa;
    };
    // Both answers go to the same wrapper, so Decline must also overwrite the 1 that Accept
    // stored.
    for (const Case c :
         {Case{&ConcentAndPolicy::Accept, 1, false}, Case{&ConcentAndPolicy::Decline, 0, true}}) {
        consent->SetActive(true);
        // Marks where the older requests end; the loop below looks only at those the answer
        // caused.
        const std::size_t before = Sdk().requests().size();
        (panel.*c.answer)();
        EXPECT_FALSE(panel.buttonAudioSource->playingOneShots().empty()) << "the answer is heard";
        EXPECT_EQ(Prefs().GetInt("ConsentSet"), c.stored);
        EXPECT_FALSE(consent->activeSelf());
        EXPECT_EQ(Sdk().mediationConsent(), !c.npa);
        ASSERT_GT(Sdk().requests().size(), before) << "what was loaded is asked for again";
        for (std::size_t i = before; i < Sdk().requests().size(); ++i) {
            EXPECT_EQ(Sdk().requests()[i].request.extras.contains("npa"), c.npa);
        }
        EXPECT_EQ(wrapper.CreateAdRequest().extras.contains("npa"), c.npa);
    }
    EXPECT_EQ(Sdk().initializeCalls(), 1);
}

TEST_F(ConcentAndPolicyTest, AnEarlierAnswerStartsTheAdvertisementsOnlyWithANetwork) {
    // The offline round comes first because the call count adds up over both rounds: 0, then 1.
    for (const bool network : {false, true}) {
        Prefs().SetInt("ConsentSet", 0);
        world().service<engine::Device>().setNetworkReachable(network);
        // The wrapper of the first round is still the instance, and a second one would destroy
        // itself.
        if (!MobAdsNetwork::instance) {
            MakeWrapper();
        }
        MakePanel();
        Step();
        Step();
        EXPECT_EQ(Sdk().initializeCalls(), network ? 1 : 0);
        EXPECT_EQ(GameManager::mobAdsInitialized, network);
    }
}

TEST_F(ConcentAndPolicyTest, ThePrivacyTextOpensAndCloses) {
    ConcentAndPolicy& panel = MakePanel();
    Step();
    panel.ShowPrivacy();
    EXPECT_TRUE(privacy->activeSelf());
    panel.PrivacyOkay();
    EXPECT_FALSE(privacy->activeSelf());
}

} // namespace
} // namespace game::test
