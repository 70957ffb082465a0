/*
 * Exercises the tap props of a room (air conditioner, piano, stage lights, air freshener, clock
 * and curtains) and checks what a press changes on screen, in sound and in the stored preferences.
 * Each test builds its objects, wires the prop's public fields and seeds preferences before
 * Begin(), because start-up already acts on them. Presses then come either through Press() at a
 * position or by calling OnMouseDown() directly. Outcomes are read back from the props and from
 * shared state: Prefs, CameraController::stop and ItemMover::selectedItem.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/props/tap/ACHandlerScript.h"
#include "game/props/tap/AirFreshnerScript.h"
#include "game/props/tap/ClockScript.h"
#include "game/props/tap/CurtainHandler.h"
#include "game/props/tap/CurtainHandlerForWomen.h"
#include "game/props/tap/PianoScript.h"
#include "game/props/tap/StageAnimation.h"
#include "tests/game/input/RoomFixture.h"

#include <cmath>
#include <memory>

namespace game::test {
namespace {

class TapPropsTest : public RoomFixture {
protected:
    engine::Prefs& prefs() { return world.service<engine::Prefs>(); }
    // The "sounds/" prefix becomes part of the clip's identity: the air freshener test expects the
    // full path back from the audio source.
    ClipPtr Sound(const std::string& name) {
        return world.service<engine::Assets>().Load<engine::AudioClip>("sounds/" + name);
    }
    // Builds the clip in memory and reads nothing from the path it fills in. Every call returns a
    // new object, so two clips made with one name are equal by name but not by pointer.
    static std::shared_ptr<const engine::AnimationClip> MakeClip(const std::string& name) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = 1.0f;
        clip->loop = true;
        clip->path = "animations/" + name + ".json";
        return clip;
    }
};

// --- Air conditioner ---

struct AcCase {
    const char* what;
    // False leaves the key absent, which tests the default; stored is then ignored.
    bool written;
    int stored;
    bool on;
    // Index into indicatorSprite: 0 is the picture for on, 1 the picture for off.
    int picture;
};

class AcStartTest : public TapPropsTest, public ::testing::WithParamInterface<AcCase> {};

TEST_P(AcStartTest, StartUpShowsTheStoredState) {
    const AcCase& c = GetParam();
    if (c.written) {
        prefs().SetInt("isAcOn", c.stored);
    }
    engine::GameObject& indicator = MakeObject("Indicator", {0.0f, 1.0f});
    engine::SpriteRenderer& shown = AddSprite(indicator, 3);
    auto& ac = MakeObject("AC", {0.0f, 0.0f}).AddComponent<ACHandlerScript>();
    ac.indicator = &indicator;
    // Two separate sprite objects, so the pointer comparison below can tell which picture is
    // shown.
    ac.indicatorSprite = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
    Begin();
    EXPECT_EQ(ac.touchCount, c.on) << c.what;
    EXPECT_EQ(shown.sprite, ac.indicatorSprite[static_cast<std::size_t>(c.picture)]) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, AcStartTest,
                         ::testing::Values(AcCase{"never written", false, 0, false, 1},
                                           AcCase{"stored off", true, 0, false, 1},
                                           AcCase{"stored on", true, 1, true, 0}));

TEST_F(TapPropsTest, AcPressFlipsThePictureStoresAndHoldsTheCamera) {
    engine::GameObject& indicator = MakeObject("Indicator", {0.0f, 1.0f});
    engine::SpriteRenderer& shown = AddSprite(indicator, 3);
    engine::GameObject& acObject = MakeObject("AC", {3.0f, 2.0f});
    // Gives the press below something to hit: the box sits at the object's position, the same
    // point Press() aims at.
    AddBox(acObject, {1.0f, 1.0f});
    auto& ac = acObject.AddComponent<ACHandlerScript>();
    ac.indicator = &indicator;
    ac.indicatorSprite = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
    Begin();

    Press({3.0f, 2.0f});
    EXPECT_TRUE(CameraController::stop);
    EXPECT_TRUE(ac.touchCount);
    EXPECT_EQ(shown.sprite, ac.indicatorSprite[0]);
    EXPECT_EQ(prefs().GetInt("isAcOn"), 1);
    Release();
    EXPECT_FALSE(CameraController::stop);

    // A direct call, needing no pointer position, flips the state back from on to off and must
    // store 0 over the 1.
    ac.OnMouseDown();
    EXPECT_FALSE(ac.touchCount);
    EXPECT_EQ(shown.sprite, ac.indicatorSprite[1]);
    EXPECT_EQ(prefs().GetInt("isAcOn"), 0);
}

TEST_F(TapPropsTest, AcPressFlipsMemoryWhateverIsStored) {
    engine::GameObject& indicator = MakeObject("Indicator", {0.0f, 1.0f});
    AddSprite(indicator, 3);
    auto& ac = MakeObject("AC", {0.0f, 0.0f}).AddComponent<ACHandlerScript>();
    ac.indicator = &indicator;
    ac.indicatorSprite = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
    Begin();
    // Another value in the store does not block the switch.
    prefs().SetInt("isAcOn", 7);
    // The key was absent at Begin(), so the state in memory is off. The press turns that into on
    // and writes 1 over the 7; the stored 7 plays no part in the decision.
    ac.OnMouseDown();
    EXPECT_TRUE(ac.touchCount);
    EXPECT_EQ(prefs().GetInt("isAcOn"), 1);
}

// --- Piano ---

class PianoTest : public TapPropsTest {
protected:
    // Wires the piano but calls neither Begin() nor prefs(), so each test can still choose the
    // stored value that start-up will see.
    PianoTest() {
        engine::GameObject& pianoObject = MakeObject("Piano", {2.0f, 0.0f});
        sound = &pianoObject.AddComponent<engine::AudioSource>();
        sound->clip = Sound("piano_tune.ogg");
        effect = &MakeObject("Notes", {2.0f, 1.0f}).AddComponent<engine::ParticleSystem>();
        // A looping effect does not run out by itself, so when isPlaying() turns false the press
        // must have stopped it.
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
    // Written after start-up, so only the press can meet it. The piano stays silent and the 2
    // survives, which shows that the press decides from the stored value, unlike the air
    // conditioner, which goes by its state in memory.
    prefs().SetInt("IsPianoOn", 2);
    piano->OnMouseDown();
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(prefs().GetInt("IsPianoOn"), 2);
}

// --- Stage lights ---

TEST_F(TapPropsTest, StageLightsWithDifferentNamesKeepSeparateStates) {
    // The key is the object's name followed by "isLightOn", here "LeftLights" + "isLightOn".
    // Renaming the object would therefore lose its stored state. The right lights have no entry
    // and start off.
    prefs().SetInt("LeftLightsisLightOn", 1);
    auto makeLights = [&](const std::string& name, float x) -> StageAnimation& {
        engine::GameObject& object = MakeObject(name, {x, 3.0f});
        auto& animator = object.AddComponent<engine::Animator>();
        animator.clips = {MakeClip("LightsIdle"), MakeClip("LightsOn"), MakeClip("LightsOff")};
        auto& lights = object.AddComponent<StageAnimation>();
        // On comes first, off second. These are different objects from the animator's clips, so
        // the link between the two lists cannot rest on pointer identity.
        lights.animationClipToPlay = {MakeClip("LightsOn"), MakeClip("LightsOff")};
        return lights;
    };
    StageAnimation& left = makeLights("LeftLights", -3.0f);
    StageAnimation& right = makeLights("RightLights", 3.0f);
    Begin();
    auto state = [](StageAnimation& s) {
        return s.GetComponent<engine::Animator>()->currentState();
    };
    EXPECT_EQ(state(left), "LightsOn");
    EXPECT_EQ(state(right), "LightsOff");

    right.OnMouseDown();
    EXPECT_FALSE(CameraController::stop); // the lights never hold the camera
    EXPECT_EQ(state(right), "LightsOn");
    EXPECT_EQ(prefs().GetInt("RightLightsisLightOn"), 1);
    // The left lights are checked again after a press on the right ones, to catch a key or state
    // shared between the two.
    EXPECT_EQ(state(left), "LightsOn");
    EXPECT_EQ(prefs().GetInt("LeftLightsisLightOn"), 1);

    left.OnMouseDown();
    EXPECT_EQ(state(left), "LightsOff");
    EXPECT_EQ(prefs().GetInt("LeftLightsisLightOn"), 0);
    EXPECT_EQ(prefs().GetInt("RightLightsisLightOn"), 1);
}

// --- Air freshener ---

TEST_F(TapPropsTest, AirFreshenerSpraysOnEveryPress) {
    engine::GameObject& can = MakeObject("AirFreshener", {1.0f, 1.0f});
    auto& effect = MakeObject("Spray", {1.0f, 2.0f}).AddComponent<engine::ParticleSystem>();
    effect.duration = 0.5f;
    auto& freshener = can.AddComponent<AirFreshnerScript>();
    freshener.airFreshnerSound = Sound("air_freshener_spray.wav");
    freshener.airFreshnerPS = &effect;
    Begin();
    freshener.OnMouseDown();
    EXPECT_TRUE(CameraController::stop);
    EXPECT_TRUE(effect.isPlaying());
    // The spray sound plays on the shared effect source, not on a source of the can itself. The
    // assert stops the test before a null pointer is used.
    engine::AudioSource* effects = sounds->effectSource.get();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->playingOneShots(), (std::vector<std::string>{"sounds/air_freshener_spray.wav"}));
    freshener.OnMouseUp();
    EXPECT_FALSE(CameraController::stop);
}

// --- Clock ---

TEST_F(TapPropsTest, ClockHourHandTurnsOneTwelfthOfTheMinuteHand) {
    engine::GameObject& minute = MakeObject("MinuteHand", {0.0f, 0.0f});
    engine::GameObject& hour = MakeObject("HourHand", {0.0f, 0.0f});
    minute.transform().setEulerAngles({0.0f, 0.0f, 90.0f});
    hour.transform().setEulerAngles({0.0f, 0.0f, 30.0f});
    auto& clock = MakeObject("Clock", {0.0f, 0.0f}).AddComponent<ClockScript>();
    clock.minuteHand = &minute;
    clock.hourHand = &hour;
    clock.minuteHandSpeed = 12.0f;
    clock.increaseSpeed = 240.0f;
    Begin();
    // Taken after Begin(), whose first frame has already moved both angles, so they are no longer
    // exactly 90 and 30.
    const float z1 = clock.z1;
    const float z2 = clock.z2;
    // The first frame started from the scene angles and already turned them once.
    const float firstTurn = 12.0f * world.time().deltaTime();
    // std::remainder folds the difference into -180 to 180, so angles a full turn apart count as
    // equal. With a frame of 1/60 s the minute angle would be 90 - 0.2 = 89.8 and the hour angle
    // 30 - 0.2 / 12, about 29.98.
    EXPECT_NEAR(std::remainder(z1 - (90.0f - firstTurn), 360.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(std::remainder(z2 - (30.0f - firstTurn / 12.0f), 360.0f), 0.0f, 1e-3f);
    // The hand still stands at 90 although z1 has moved on: a frame first applies the angle to the
    // hand and then advances it.
    EXPECT_NEAR(std::remainder(minute.transform().eulerAngles().z - 90.0f, 360.0f), 0.0f, 1e-2f);
    EXPECT_FALSE(clock.touchCount);

    Run(1.0f);
    // About 12 degrees in one second, from near 90 to near 78, and about 1 degree for the hour
    // hand. The angles decrease, so old minus new is positive.
    const float minuteTurn = z1 - clock.z1;
    EXPECT_GT(minuteTurn, 0.0f); // clockwise
    EXPECT_NEAR(z2 - clock.z2, minuteTurn / 12.0f, 1e-4f);

    // Fast after a press; the hands follow the angles a frame behind.
    clock.OnMouseDown();
    EXPECT_TRUE(clock.touchCount);
    const float before1 = clock.z1;
    const float before2 = clock.z2;
    Frame();
    const float fastTurn = before1 - clock.z1;
    EXPECT_NEAR(fastTurn, 240.0f * world.time().deltaTime(), 1e-3f);
    EXPECT_NEAR(before2 - clock.z2, fastTurn / 12.0f, 1e-4f);
    // Compared with the angle from before the frame, not with the new z1; at this speed the two
    // differ by 240 degrees times the frame time.
    EXPECT_NEAR(std::remainder(minute.transform().eulerAngles().z - before1, 360.0f), 0.0f, 1e-2f);
    EXPECT_NEAR(std::remainder(hour.transform().eulerAngles().z - before2, 360.0f), 0.0f, 1e-2f);
}

// --- Curtains ---

class CurtainTest : public TapPropsTest {
protected:
    // Works for both curtain types and puts one garment under the curtain's control. The 1 by 1
    // box only has to exist: start-up gives it the closed or open shape.
    template <class T> T& MakeCurtain(const std::string& name, float x, Interactable& garment) {
        engine::GameObject& object = MakeObject(name, {x, 0.0f});
        AddBox(object, {1.0f, 1.0f});
        auto& curtain = object.AddComponent<T>();
        curtain.clothes.emplace_back(&garment);
        return curtain;
    }
    // Dereferences without a null check, so the curtain must have a box, as those from MakeCurtain
    // do.
    static engine::BoxCollider2D& Box(CurtainHandler& c) { return *c.GetComponent<engine::BoxCollider2D>(); }
    // Takes the base type, so the women's curtain is held to the same two shapes. The exact float
    // comparison works only while the box receives the constants unchanged.
    static void ExpectShape(CurtainHandler& c, bool open) {
        const glm::vec2 offset = open ? CurtainHandler::kOpenOffset : CurtainHandler::kClosedOffset;
        const glm::vec2 size = open ? CurtainHandler::kOpenSize : CurtainHandler::kClosedSize;
        EXPECT_EQ(Box(c).offset, offset);
        EXPECT_EQ(Box(c).size, size);
    }
};

// ExpectShape compares boxes with these same constants and would not notice a changed number, so
// the values are pinned here.
TEST_F(CurtainTest, ShapesHaveTheirMeasuredNumbers) {
    EXPECT_EQ(CurtainHandler::kClosedOffset, glm::vec2(0.01926494f, -0.0007658005f));
    EXPECT_EQ(CurtainHandler::kClosedSize, glm::vec2(4.775787f, 5.155191f));
    // Closed, the box spans x from about -2.37 to 2.41 around the curtain. Open, it shrinks to a
    // strip from about -2.38 to -1.69, which uncovers a garment at x 1.
    EXPECT_EQ(CurtainHandler::kOpenOffset, glm::vec2(-2.038419f, -0.0007658005f));
    EXPECT_EQ(CurtainHandler::kOpenSize, glm::vec2(0.6878433f, 5.155191f));
}

TEST_F(CurtainTest, AGarmentCannotBePickedUpInTheFirstSecondAfterOpening) {
    Interactable& shirt = MakeItem("Shirt", {1.0f, 0.0f}, 5);
    auto& curtain = MakeCurtain<CurtainHandler>("MenCurtain", 0.0f, shirt);
    Begin();
    EXPECT_FALSE(curtain.isCurtainOpen);
    ExpectShape(curtain, false);
    // The test never locks the shirt itself, unlike the test with both curtains stored open.
    EXPECT_FALSE(shirt.isAllowToDrag);

    curtain.OnMouseDown();
    EXPECT_TRUE(CameraController::stop);
    curtain.OnMouseUp();
    EXPECT_TRUE(curtain.isCurtainOpen);
    ExpectShape(curtain, true);
    EXPECT_EQ(prefs().GetInt("isCurtainOpen"), 1);
    // The women's curtain has its own key, which must stay untouched.
    EXPECT_EQ(prefs().GetInt("isCurtainOpen1"), 0);

    Run(0.5f);
    // Half a second after opening, the press lands clear of the open strip but the shirt is still
    // locked, so nothing is selected.
    Press({1.0f, 0.0f});
    EXPECT_EQ(ItemMover::selectedItem, nullptr);
    Release();

    // Brings the total to 1.1 s, just past the one-second lock.
    Run(0.6f);
    EXPECT_TRUE(shirt.isAllowToDrag);
    Press({1.0f, 0.0f});
    EXPECT_EQ(ItemMover::selectedItem, &shirt.gameObject());
    Release();
}

TEST_F(CurtainTest, BothStoredOpenFreeTheMensClothesAfterOneSecondAndTheWomensAfterTwo) {
    prefs().SetInt("isCurtainOpen", 1);
    prefs().SetInt("isCurtainOpen1", 1);
    Interactable& shirt = MakeItem("Shirt", {-3.0f, 0.0f});
    Interactable& dress = MakeItem("Dress", {3.0f, 0.0f});
    // The clothes start locked in the room.
    shirt.isAllowToDrag = false;
    dress.isAllowToDrag = false;
    auto& men = MakeCurtain<CurtainHandler>("MenCurtain", -4.0f, shirt);
    auto& women = MakeCurtain<CurtainHandlerForWomen>("WomenCurtain", 4.0f, dress);
    Begin();
    EXPECT_TRUE(men.isCurtainOpen);
    EXPECT_TRUE(women.isCurtainOpen);
    ExpectShape(men, true);
    ExpectShape(women, true);

    // The checks fall at 0.9, 1.1, 1.9 and 2.1 s, a tenth of a second either side of each release,
    // which leaves room for the frame step.
    Run(0.9f);
    EXPECT_FALSE(shirt.isAllowToDrag);
    EXPECT_FALSE(dress.isAllowToDrag);
    Run(0.2f);
    EXPECT_TRUE(shirt.isAllowToDrag);
    EXPECT_FALSE(dress.isAllowToDrag);
    Run(0.8f);
    EXPECT_FALSE(dress.isAllowToDrag);
    Run(0.2f);
    EXPECT_TRUE(dress.isAllowToDrag);
}

TEST_F(CurtainTest, WomensCurtainOpenedByAPressFreesAfterOneSecond) {
    Interactable& dress = MakeItem("Dress", {3.0f, 0.0f});
    auto& women = MakeCurtain<CurtainHandlerForWomen>("WomenCurtain", 4.0f, dress);
    Begin();
    women.OnMouseDown();
    EXPECT_EQ(prefs().GetInt("isCurtainOpen1"), 1);
    EXPECT_EQ(prefs().GetInt("isCurtainOpen"), 0);
    // Too short for the two-second delay, which applies when the women's curtain starts out open,
    // not when a press opens it.
    Run(1.1f);
    EXPECT_TRUE(dress.isAllowToDrag);
}

TEST_F(CurtainTest, ClosingAgainBeforeTheClothesAreFreedKeepsThemLocked) {
    Interactable& shirt = MakeItem("Shirt", {1.0f, 0.0f});
    auto& curtain = MakeCurtain<CurtainHandler>("MenCurtain", 0.0f, shirt);
    Begin();
    curtain.OnMouseDown();
    Run(0.5f);
    curtain.OnMouseDown();
    EXPECT_FALSE(curtain.isCurtainOpen);
    ExpectShape(curtain, false);
    EXPECT_EQ(prefs().GetInt("isCurtainOpen"), 0);
    // Now 1.5 s after the opening press, so a release still pending from it would have come due
    // and freed the shirt.
    Run(1.0f);
    EXPECT_FALSE(shirt.isAllowToDrag);
}

TEST_F(CurtainTest, ClosingLocksTheClothesAtOnce) {
    prefs().SetInt("isCurtainOpen", 1);
    Interactable& shirt = MakeItem("Shirt", {1.0f, 0.0f});
    auto& curtain = MakeCurtain<CurtainHandler>("MenCurtain", 0.0f, shirt);
    Begin();
    Run(1.1f);
    // Without a shirt that is really free at this point, the lock check below would prove nothing.
    ASSERT_TRUE(shirt.isAllowToDrag);
    curtain.OnMouseDown();
    // No frame runs after the press, so the lock has to be set within OnMouseDown() itself.
    EXPECT_FALSE(shirt.isAllowToDrag);
    ExpectShape(curtain, false);
}

} // namespace
} // namespace game::test
