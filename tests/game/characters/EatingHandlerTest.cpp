/*
 * Checks what the mouth does with food placed on it and with a glass dragged to it. Food goes
 * through a placing area and its placed event, while drinking is driven by calling
 * OnTriggerEnter2D with the collider of the glass. What happens to the glass depends on the name
 * of the active scene, so each drinking test calls Load with a scene name before it sets the state
 * of the glass. Results are read from the liquid sprite, the static flags, the saved prefs and the
 * sounds being played.
 */
#include "game/characters/EatingHandler.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/platform/LogCapture.h"
#include "game/state/GameManager.h"
#include "support/FreshLaunch.h"
#include "support/RoomFixture.h"

#include <algorithm>

namespace game::test {
namespace {

// A stand-in for the salon's glass component, which the mouth only knows by its field name.
class GlassStandIn : public engine::Behaviour {
public:
    bool hasLiquid = false;
};

// The type is registered when this constant is initialised. The field string has to stay equal to
// the name the mouth asks for.
const bool registeredGlass = engine::RegisterType<GlassStandIn, engine::Behaviour>(
    "GlassStandIn", [](auto& t) { t.field("hasLiquid", &GlassStandIn::hasLiquid); });

class MouthTest : public RoomFixture {
protected:
    MouthTest() {
        mouthArea = &MakeArea("Mouth", {0.0f, 2.0f}, {0.5f, 0.5f}, 1);
        mouth = &mouthArea->gameObject().AddComponent<EatingHandler>();
        mouth->eatingSound =
            world.service<engine::Assets>().Load<engine::AudioClip>("sounds/button_click.wav");
    }
    PlacingObjectData* mouthArea = nullptr;
    EatingHandler* mouth = nullptr;
};

TEST_F(MouthTest, FoodPlacedOnTheMouthPlaysTheEatingSoundEveryTime) {
    Interactable& cake = MakeItem("Cake", {3.0f, 0.0f});
    Interactable& apple = MakeItem("Apple", {4.0f, 0.0f});
    Begin();
    ASSERT_TRUE(mouth->eatingSound);
    // Counts by file name, so other sounds do not disturb the result. No frame is stepped between
    // the two placings, so the cake's sound is still listed when the apple's is added and the
    // count reaches 2.
    auto count = [&] {
        const auto playing = sounds->effectSource->playingOneShots();
        return std::count_if(playing.begin(), playing.end(), [&](const std::string& p) {
            return p.find("button_click") != std::string::npos;
        });
    };
    PlaceOn(*mouthArea, cake.gameObject());
    EXPECT_EQ(count(), 1);
    cake.gameObject().SetParent(nullptr, true);
    PlaceOn(*mouthArea, apple.gameObject());
    EXPECT_EQ(count(), 2);
}

// A world whose active scene carries `name`: a sound manager, a mouth at (2, 1) and a glass at
// (-3, 0) whose first child is its liquid sprite (0.3 × 0.5).
class DrinkTest : private support::FreshLaunch, public ::testing::Test {
protected:
    // Registers a scene under the given name, with the callback below as its builder, and loads it
    // within the call, so the member pointers are set when Load returns. A failed ASSERT leaves
    // only this method; the test body would go on.
    void Load(const std::string& name) {
        engine::SceneSource source;
        source.exists = [](const std::string&) {
            return true;
        };
        source.build = [this](engine::World& w, const std::string&, std::string&) {
            engine::GameObject& soundObject = w.CreateObject("SoundManager");
            sounds = &soundObject.AddComponent<SoundManager>();
            sounds->effectSource = &soundObject.AddComponent<engine::AudioSource>();
            engine::GameObject& mouthObject = w.CreateObject("Mouth");
            mouthObject.transform().setPosition({2.0f, 1.0f, 0.0f});
            mouth = &mouthObject.AddComponent<EatingHandler>();
            mouth->drinkingSound =
                w.service<engine::Assets>().Load<engine::AudioClip>("sounds/button_click.wav");
            // The mouth accepts the glass by this name; a test below renames it to show that.
            glass = &w.CreateObject("glass");
            glass->transform().setPosition({-3.0f, 0.0f, 0.0f});
            glassItem = &glass->AddComponent<Interactable>();
            glassBox = &glass->AddComponent<engine::BoxCollider2D>();
            glassState = &glass->AddComponent<GlassStandIn>();
            engine::GameObject& liquidObject = w.CreateObject("liquid", glass);
            liquid = &liquidObject.AddComponent<engine::SpriteRenderer>();
            liquid->drawMode = engine::SpriteDrawMode::Sliced;
            liquid->size = {0.3f, 0.5f};
            return true;
        };
        world.scenes().RegisterScene(name, source);
        ASSERT_TRUE(world.scenes().LoadSceneNow(name));
        world.Step(kFrame);
        // The int entries start at 1, so a 0 read after a drink has been written by the mouth.
        world.service<engine::Prefs>().SetInt("glass", 1);
        world.service<engine::Prefs>().SetFloat("liquid", 0.5f);
        world.service<engine::Prefs>().SetInt("liquid", 1);
    }
    // The finger has carried the glass next to the mouth.
    void DragGlassToMouth() {
        // This is 0.4 to the left of the mouth. selectedItem must be set before the trigger call,
        // because a glass that is not being dragged is ignored.
        glass->transform().setPosition({1.6f, 1.0f, 0.0f});
        ItemMover::selectedItem = glass;
        mouth->OnTriggerEnter2D(*glassBox);
    }
    void Run(float seconds) {
        // Steps whole frames, so the time is rounded up to the next one.
        for (float t = 0.0f; t < seconds; t += kFrame) {
            world.Step(kFrame);
        }
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    // As a member, the world is built after the FreshLaunch base and destroyed before it.
    engine::World world{[] {
        engine::WorldSettings s;
        s.headless = true;
        return s;
    }()};
    SoundManager* sounds = nullptr;
    EatingHandler* mouth = nullptr;
    engine::GameObject* glass = nullptr;
    Interactable* glassItem = nullptr;
    engine::BoxCollider2D* glassBox = nullptr;
    GlassStandIn* glassState = nullptr;
    engine::SpriteRenderer* liquid = nullptr;
};

// hasLiquid is still false here and does not stop the drink in this room. The level gets a new
// width of 0.18 along with height 0, and isFull goes back to false.
TEST_F(DrinkTest, InTheWeddingHallTheGlassEmptiesAtTheMouthAndMayBeFilledAgain) {
    Load("8. Wedding Scene");
    GameManager::isFull = true;
    DragGlassToMouth();
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_FALSE(GameManager::isFull);
    EXPECT_EQ(liquid->size, glm::vec2(0.18f, 0.0f));
    EXPECT_FLOAT_EQ(world.service<engine::Prefs>().GetFloat("liquid"), 0.0f) << "empty on the next visit";
    Run(1.0f);
    EXPECT_TRUE(Near(glass->transform().position(), {1.6f, 1.0f, 0.0f})); // stays where it was let go
}

// Letting go, clearing hasLiquid and the sound happen at once; the rest takes time measured in
// gameSpeed. At half of it the glass is on its way and already smaller. The second run brings the
// total to 1.5 times gameSpeed, by when the glass is back where the scene put it, at full size,
// with the height of the liquid at 0.
TEST_F(DrinkTest, InTheSalonAFullGlassShrinksIntoTheMouthAndComesBackEmpty) {
    Load("3. Saloon Scene");
    glassState->hasLiquid = true;
    DragGlassToMouth();
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_FALSE(glassState->hasLiquid);
    EXPECT_FALSE(sounds->effectSource->playingOneShots().empty());
    Run(GameManager::gameSpeed * 0.5f);
    const glm::vec3 halfway = glass->transform().position();
    EXPECT_GT(halfway.x, 1.6f);
    EXPECT_LT(glass->transform().localScale().x, 1.0f);
    EXPECT_EQ(liquid->size, glm::vec2(0.3f, 0.5f)); // full until the glass is gone

    Run(GameManager::gameSpeed);
    EXPECT_TRUE(Near(glass->transform().position(), {-3.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(glass->transform().localScale(), {1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(liquid->size, glm::vec2(0.3f, 0.0f));
    EXPECT_EQ(world.service<engine::Prefs>().GetInt("glass"), 0);
    EXPECT_EQ(world.service<engine::Prefs>().GetInt("liquid"), 0);
}

// The sprite still shows a height of 0.5 while hasLiquid is false, so in this room the field
// decides and not the drawing.
TEST_F(DrinkTest, InTheSalonAnEmptyGlassOnlyLogsItsState) {
    Load("3. Saloon Scene");
    engine::LogCapture log;
    DragGlassToMouth();
    EXPECT_TRUE(log.Contains("hasLiquid: false"));
    EXPECT_TRUE(ItemMover::selectedItem); // still being dragged
    Run(1.0f);
    EXPECT_TRUE(Near(glass->transform().position(), {1.6f, 1.0f, 0.0f}));
    EXPECT_EQ(liquid->size, glm::vec2(0.3f, 0.5f));
    EXPECT_EQ(world.service<engine::Prefs>().GetInt("glass"), 1);
}

// The glass is full, so the unset selectedItem is what keeps it from being drunk.
TEST_F(DrinkTest, AGlassThatIsNotBeingDraggedIsIgnored) {
    Load("3. Saloon Scene");
    glassState->hasLiquid = true;
    mouth->OnTriggerEnter2D(*glassBox);
    EXPECT_TRUE(glassState->hasLiquid);
    EXPECT_EQ(liquid->size, glm::vec2(0.3f, 0.5f));
}

// The wedding hall would empty an object called glass and clear both values, so their staying set
// comes down to the name.
TEST_F(DrinkTest, OnlyAnObjectNamedGlassIsDrunk) {
    Load("8. Wedding Scene");
    GameManager::isFull = true;
    glass->setName("cup");
    DragGlassToMouth();
    EXPECT_TRUE(ItemMover::selectedItem);
    EXPECT_TRUE(GameManager::isFull);
}

// Both hasLiquid and isFull are set, so the glass would count as full in the salon as well as in
// the wedding hall.
TEST_F(DrinkTest, OtherRoomsDoNothing) {
    Load("6. Cake Bakery Scene");
    glassState->hasLiquid = true;
    GameManager::isFull = true;
    DragGlassToMouth();
    EXPECT_TRUE(ItemMover::selectedItem);
    EXPECT_TRUE(GameManager::isFull);
    EXPECT_TRUE(glassState->hasLiquid);
}

TEST_F(DrinkTest, InTheDiningRoomTheDispenserGlassIsDrunkAsInTheSalon) {
    Load("7. Dining Room Scene");
    glassState->hasLiquid = true;
    DragGlassToMouth();
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_FALSE(glassState->hasLiquid);
    Run(GameManager::gameSpeed * 1.5f);
    EXPECT_TRUE(Near(glass->transform().position(), {-3.0f, 0.0f, 0.0f}));
    EXPECT_EQ(liquid->size, glm::vec2(0.3f, 0.0f));
    EXPECT_EQ(world.service<engine::Prefs>().GetInt("glass"), 0);
}

// A glass that bottles pour into has no water level of its own: its liquid sprite is the level.
TEST_F(DrinkTest, InTheDiningRoomAPouredGlassEmptiesWhereItIsAndFreesTheBottles) {
    Load("7. Dining Room Scene");
    // Without this component the mouth finds no hasLiquid field on the glass. A frame is stepped
    // after Destroy and before the drag, and glassState must not be used from here on.
    world.Destroy(*glassState);
    world.Step(kFrame);
    GameManager::isFull = true;
    DragGlassToMouth();
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_FALSE(GameManager::isFull);
    EXPECT_FALSE(sounds->effectSource->playingOneShots().empty());
    // Only the height goes to 0; the width stays 0.3, unlike in the wedding hall.
    EXPECT_EQ(liquid->size, glm::vec2(0.3f, 0.0f));
    EXPECT_FLOAT_EQ(world.service<engine::Prefs>().GetFloat("liquid"), 0.0f) << "empty on the next visit";
    Run(1.0f);
    EXPECT_TRUE(Near(glass->transform().position(), {1.6f, 1.0f, 0.0f}));
}

// A liquid sprite of height 0 counts as empty even though isFull is true, so the glass is not let
// go, the flag stays and no sound starts.
TEST_F(DrinkTest, InTheDiningRoomAnEmptyPouredGlassStaysInTheHand) {
    Load("7. Dining Room Scene");
    world.Destroy(*glassState);
    world.Step(kFrame);
    liquid->size = {0.3f, 0.0f};
    GameManager::isFull = true;
    DragGlassToMouth();
    EXPECT_TRUE(ItemMover::selectedItem);
    EXPECT_TRUE(GameManager::isFull);
    EXPECT_TRUE(sounds->effectSource->playingOneShots().empty());
}

} // namespace
} // namespace game::test
