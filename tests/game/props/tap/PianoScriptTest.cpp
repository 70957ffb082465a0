/*
 * Checks a piano that toggles its tune and its particle effect together and remembers the state
 * under "IsPianoOn". The first frame plays if 1 is stored; a press reads the stored value, acts on
 * 0 or 1 and writes the other one back, holding the camera until release. The store decides, so a
 * test that wants another start must write the key before Begin().
 */
#include "game/props/tap/PianoScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "tests/game/props/tap/TapPropsFixture.h"

namespace game::test {
namespace {

class PianoTest : public TapPropsFixture {
protected:
    PianoTest() {
        engine::GameObject& pianoObject = MakeObject("Piano", {2.0f, 0.0f});
        sound = &pianoObject.AddComponent<engine::AudioSource>();
        sound->clip = Sound("piano_tune.ogg");
        effect = &MakeObject("Notes", {2.0f, 1.0f}).AddComponent<engine::ParticleSystem>();
        effect->loop = true;
        piano = &pianoObject.AddComponent<PianoScript>();
        piano->pianoSound = sound;
        piano->pianoPS = effect;
    }
    engine::AudioSource* sound = nullptr;
    engine::ParticleSystem* effect = nullptr;
    PianoScript* piano = nullptr;
};

TEST_F(PianoTest, StoredOnPlaysAtStartAndAPressSilencesIt) {
    prefs().SetInt("IsPianoOn", 1);
    Begin();
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_TRUE(effect->isPlaying());

    piano->OnMouseDown();
    EXPECT_TRUE(CameraController::stop);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(prefs().GetInt("IsPianoOn"), 0);
    piano->OnMouseUp();
    EXPECT_FALSE(CameraController::stop);

    piano->OnMouseDown();
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(prefs().GetInt("IsPianoOn"), 1);
}

TEST_F(PianoTest, AValueOtherThanZeroOrOneIsLeftAlone) {
    Begin();
    EXPECT_FALSE(sound->isPlaying());
    prefs().SetInt("IsPianoOn", 2);
    // The 2 is neither of the values the press acts on, so it neither starts the tune nor
    // overwrites the key.
    piano->OnMouseDown();
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(prefs().GetInt("IsPianoOn"), 2);
}

} // namespace
} // namespace game::test
