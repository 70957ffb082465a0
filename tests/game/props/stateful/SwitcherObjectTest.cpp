/*
 * Checks a tappable switch that turns objects or particle effects on and off, with a click, a
 * looping sound and optional muting of the background music. The fixture places the switch and the
 * music; a test adds what is to be switched before Begin(), since the first frame sets up the
 * switch's own audio source. From there a tap picks the on or off branch from touchCount, which is
 * true while the switch is off. With non-looping effects touchCount does not flip, so the next tap
 * takes the on branch again.
 */
#include "game/props/stateful/SwitcherObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/render/ParticleSystem.h"
#include "support/RoomFixture.h"

namespace game::test {
namespace {

// A switch with its box collider at (3, 2) and the background music object "BGMusic".
class SwitchTest : public RoomFixture {
protected:
    SwitchTest() {
        switchObject = &MakeObject("Switch", {3.0f, 2.0f});
        AddSprite(*switchObject, 5);
        AddBox(*switchObject, {1.0f, 1.0f});
        switcher = &switchObject->AddComponent<SwitcherObject>();
        switcher->tappingSound = Clip("switch_click.wav");
        switcher->loopingSound = Clip("air_conditioner_hum.ogg");
        music = &MakeObject("BGMusic", {0.0f, 0.0f}).AddComponent<engine::AudioSource>();
        music->volume = 0.7f;
    }

    ClipPtr Clip(const std::string& name) {
        return world.service<engine::Assets>().Load<engine::AudioClip>("sounds/" + name);
    }
    // Usable only after Begin(): the fixture leaves audioSourceObject unset and the switch fills
    // it in its first frame.
    engine::AudioSource& Own() const { return *switcher->audioSourceObject; }
    engine::ParticleSystem& AddEffect(float duration, bool loop) {
        auto& ps = MakeObject("Steam", {3.0f, 3.0f}).AddComponent<engine::ParticleSystem>();
        ps.duration = duration;
        ps.loop = loop;
        switcher->arrayOfParticleSystems.emplace_back(&ps);
        switcher->isParticleSystemBased = true;
        return ps;
    }
    void Tap() {
        Press({3.0f, 2.0f});
        Release();
    }

    engine::GameObject* switchObject = nullptr;
    SwitcherObject* switcher = nullptr;
    engine::AudioSource* music = nullptr;
};

TEST_F(SwitchTest, FirstFrameAddsALoopingSourceAndMakesTheBoxATrigger) {
    Begin();
    ASSERT_TRUE(switcher->audioSourceObject);
    EXPECT_TRUE(Own().loop);
    EXPECT_FALSE(Own().playOnAwake);
    EXPECT_FLOAT_EQ(Own().volume, 1.0f);
    EXPECT_TRUE(switchObject->GetComponent<engine::BoxCollider2D>()->isTrigger);
    EXPECT_TRUE(switcher->touchCount);
}

TEST_F(SwitchTest, AnObjectSwitchShowsItsObjectsAndSilencesTheMusicWhileOn) {
    engine::GameObject& light = MakeObject("Light", {3.0f, 4.0f});
    light.SetActive(false);
    switcher->arrayOfToTurnOn.emplace_back(&light);
    switcher->turnOffBGMusic = true;
    Begin();

    Press({3.0f, 2.0f});
    Release();
    // The flag reads the opposite way round: false means that the switch is now on.
    EXPECT_FALSE(switcher->touchCount);
    EXPECT_TRUE(light.activeSelf());
    EXPECT_FLOAT_EQ(music->volume, 0.0f);
    // The volume from before the muting is kept here, and switching off puts that 0.7 back.
    EXPECT_FLOAT_EQ(switcher->tmp, 0.7f);
    ASSERT_TRUE(Own().clip);
    EXPECT_EQ(Own().clip->path, "sounds/air_conditioner_hum.ogg");
    EXPECT_TRUE(Own().isPlaying());
    EXPECT_EQ(Own().playingOneShots(), (std::vector<std::string>{"sounds/switch_click.wav"}));
    EXPECT_FALSE(CameraController::stop);

    Tap();
    EXPECT_TRUE(switcher->touchCount);
    EXPECT_FALSE(light.activeSelf());
    EXPECT_FLOAT_EQ(music->volume, 0.7f);
    EXPECT_FALSE(Own().clip);
    EXPECT_FALSE(Own().isPlaying());
}

TEST_F(SwitchTest, ALoopingParticleSwitchRunsItsEffectsUntilSwitchedOff) {
    engine::ParticleSystem& steam = AddEffect(0.5f, true);
    Begin();
    Tap();
    EXPECT_FALSE(switcher->touchCount);
    EXPECT_TRUE(steam.isPlaying());
    // One second is twice the effect's 0.5 s, so a sound tied to the effect's length would have
    // stopped by now.
    Run(1.0f);
    EXPECT_TRUE(Own().isPlaying());
    Tap();
    EXPECT_TRUE(switcher->touchCount);
    EXPECT_FALSE(steam.isEmitting());
    EXPECT_FALSE(Own().isPlaying());
}

TEST_F(SwitchTest, ANonLoopingParticleSwitchReplaysAndStopsItsSoundAfterTheFirstEffect) {
    engine::ParticleSystem& burst = AddEffect(0.5f, false);
    switcher->isParticleLoopBased = false;
    Begin();
    Tap();
    EXPECT_TRUE(switcher->touchCount); // never counts as on
    EXPECT_TRUE(burst.isPlaying());
    EXPECT_TRUE(Own().isPlaying());
    // The sound is due to stop 0.5 s after the tap: it still plays at about 0.4 s and is gone,
    // clip included, at about 0.6 s.
    Run(0.4f);
    EXPECT_TRUE(Own().isPlaying());
    Run(0.2f);
    EXPECT_FALSE(Own().isPlaying());
    EXPECT_FALSE(Own().clip);

    Tap(); // plays again: still the turning-on branch
    EXPECT_TRUE(switcher->touchCount);
    EXPECT_TRUE(Own().isPlaying());
}

TEST_F(SwitchTest, ADisabledSwitchIgnoresPresses) {
    Begin();
    switcher->setEnabled(false);
    switcher->OnMouseDown();
    EXPECT_TRUE(switcher->touchCount);
    EXPECT_FALSE(CameraController::stop);
}

} // namespace
} // namespace game::test
