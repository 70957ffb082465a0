/*
 * Checks the scripts on a character's face, seats and hands: blinking, worn items, lipstick,
 * sitting down, eating, drinking and holding. Tests that need a drop call PlaceOn, which parents
 * the item to the area's point and raises the placed event itself, so no drag is played.
 * Components that the scripts know by field name are replaced by small registered types. The
 * drinking tests build a world of their own, because the mouth goes by the name of the active
 * scene, and clear the static game state before and after.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collision2D.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "game/characters/CapPlacementScript.h"
#include "game/characters/EatingHandler.h"
#include "game/characters/EyeScript.h"
#include "game/characters/FaceHandler.h"
#include "game/characters/HandScript.h"
#include "game/characters/LipColliderScript.h"
#include "game/characters/LipstickHandler.h"
#include "game/characters/SittingScript.h"
#include "game/state/GameManager.h"
#include "tests/game/input/RoomFixture.h"

#include <algorithm>
#include <glm/gtc/epsilon.hpp>

namespace game::test {

// Stand-ins for components written elsewhere that the seat and the mouth only know by field name.
class WasherStandIn : public engine::Behaviour {
public:
    // The seat sets this by its registered name when it starts the washing.
    bool operationStart = false;
};
class GlassStandIn : public engine::Behaviour {
public:
    // The mouth reads this by its registered name and clears it after a drink.
    bool hasLiquid = false;
};

namespace {

// Initialising the constant runs both registrations. The strings must stay equal to the field
// names the scripts ask for.
const bool registeredStandIns = [] {
    engine::RegisterType<WasherStandIn, engine::Behaviour>(
        "WasherStandIn", [](auto& t) { t.field("operationStart", &WasherStandIn::operationStart); });
    engine::RegisterType<GlassStandIn, engine::Behaviour>(
        "GlassStandIn", [](auto& t) { t.field("hasLiquid", &GlassStandIn::hasLiquid); });
    return true;
}();

// Compares x, y and z separately; each may differ by less than 1e-4.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// Puts `item` on the area's first point and raises the placed event, as the end of a drop does.
void PlaceOn(PlacingObjectData& area, engine::GameObject& item) {
    // The area must have at least one point, since front on an empty list is undefined.
    engine::GameObject* point = area.arrayOfPoints.front().get();
    item.SetParent(point, false);
    // Zeroing the local position puts the item right on the point, wherever it was before.
    item.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    // Raised last, so that listeners find the item already under the point.
    area.PlayObjectPlacedEvent(point);
}

// ------------------------------------------------------------------ blinking

enum class Lid { Sprite, Skinned, None };

class BlinkTest : public RoomFixture, public ::testing::WithParamInterface<Lid> {};

// With equal delays the wait is fixed and a cycle lasts 3 s + 0.25 s. In 600 frames the lid shuts
// near 3, 6.25 and 9.5 s and opens a quarter second after each, which gives three entries in both
// lists.
TEST_P(BlinkTest, WithEqualDelaysTheEyesCloseEvery3_25SecondsForAQuarterSecond) {
    engine::GameObject& lid = MakeObject("EyeLid", {0.0f, 0.0f});
    engine::Renderer* drawing = nullptr;
    auto& eyes = lid.AddComponent<EyeScript>();
    eyes.minDelay = 3.0f;
    eyes.maxDelay = 3.0f;
    if (GetParam() == Lid::Skinned) {
        drawing = &lid.AddComponent<engine::SkinnedSpriteMesh>();
        eyes.isSkinnedMeshRendererBased = true;
    } else {
        // The None case also gets a sprite but neither flag, so the script has a renderer it must
        // leave alone.
        drawing = &AddSprite(lid, 3);
        eyes.IsSpriteRendererBased = GetParam() == Lid::Sprite;
    }
    Begin();
    if (GetParam() == Lid::None) {
        Run(10.0f);
        EXPECT_TRUE(drawing->enabled()); // never hidden or shown
        return;
    }
    EXPECT_FALSE(drawing->enabled()); // open from the first frame on

    std::vector<double> closes;
    std::vector<double> opens;
    // Matches the hidden lid at the start, so the first flip recorded is a closing.
    bool closed = false;
    for (int i = 0; i < 600; ++i) {
        Frame();
        if (drawing->enabled() != closed) {
            closed = drawing->enabled();
            (closed ? closes : opens).push_back(world.time().time());
        }
    }
    ASSERT_EQ(closes.size(), 3u);
    ASSERT_EQ(opens.size(), 3u);
    // Allows one frame, since a flip shows only after a step, and a little for rounding.
    const double slack = kFrame + 1e-4;
    for (std::size_t i = 0; i < closes.size(); ++i) {
        EXPECT_NEAR(opens[i] - closes[i], 0.25, slack);
        if (i > 0) {
            EXPECT_NEAR(closes[i] - closes[i - 1], 3.25, slack);
        }
    }
}

// Turns the enum into words, because test names may hold only letters, digits and underscores.
std::string LidName(const ::testing::TestParamInfo<Lid>& info) {
    switch (info.param) {
    case Lid::Sprite:
        return "Sprite";
    case Lid::Skinned:
        return "SkinnedMesh";
    case Lid::None:
        break;
    }
    return "NoKind";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlinkTest, ::testing::Values(Lid::Sprite, Lid::Skinned, Lid::None), LidName);

// ------------------------------------------------------------------ face

struct FaceCase {
    // The tag put on the item, which also serves as the name of the test and so has to be a valid
    // one.
    const char* tag;
    // The scale expected on the area's point, not on the item.
    glm::vec3 scale;
};

class FaceTest : public RoomFixture, public ::testing::WithParamInterface<FaceCase> {};

// The item hangs under the point and is scaled along with it. A tag other than the two known ones
// leaves the point at 1, and in each case the name of the item is logged.
TEST_P(FaceTest, GlassesAndMasksResizeThePointOtherItemsLeaveIt) {
    PlacingObjectData& face = MakeArea("Face", {0.0f, 2.0f}, {1.0f, 1.0f}, 1);
    face.gameObject().AddComponent<FaceHandler>();
    Interactable& item = MakeItem("Wearable", {3.0f, 0.0f});
    item.gameObject().setTag(GetParam().tag);
    Begin();
    engine::LogCapture log;
    PlaceOn(face, item.gameObject());
    EXPECT_TRUE(Near(face.arrayOfPoints.front()->transform().localScale(), GetParam().scale));
    EXPECT_TRUE(log.Contains("Wearable"));
}

INSTANTIATE_TEST_SUITE_P(Tags, FaceTest,
                         ::testing::Values(FaceCase{"glasses", {0.4f, 0.4f, 0.0f}},
                                           FaceCase{"mask", {0.5f, 0.5f, 5.0f}},
                                           FaceCase{"Untagged", {1.0f, 1.0f, 1.0f}}),
                         [](const auto& info) { return std::string(info.param.tag); });

// ------------------------------------------------------------------ lips and lipstick

// Lips with four colour drawings (pink shown), and a red lipstick whose cap sits on its cap place.
class LipstickTest : public RoomFixture {
protected:
    // Begin comes last, so a test body starts in a running world with the cap in place and the
    // lipstick closed.
    LipstickTest() {
        engine::GameObject& lipsObject = MakeObject("Lips", {0.0f, 1.0f});
        lips = &lipsObject.AddComponent<LipColliderScript>();
        // The order has to match the numbers from ColorIndex, where purple is 0 and blue is 3.
        for (const char* name : {"Purple", "Pink", "Red", "Blue"}) {
            engine::GameObject& drawing = MakeObject(name, {0.0f, 1.0f}, &lipsObject);
            drawing.SetActive(std::string(name) == "Pink");
            lips->lipColor.emplace_back(&drawing);
        }
        lipstickItem = &MakeItem("Lipstick", {3.0f, -1.0f});
        // The colour is chosen by this tag and not by the name of the object.
        lipstickItem->gameObject().setTag("red");
        lipstick = &lipstickItem->gameObject().AddComponent<LipstickHandler>();
        capPlace = &MakeArea("CapPlace", {3.0f, 0.0f}, {0.5f, 0.5f}, 1, 20, &lipstickItem->gameObject());
        capScript = &capPlace->gameObject().AddComponent<CapPlacementScript>();
        // Ties the cap place to the lipstick whose lidOff follows the cap.
        capScript->lipstickObject = &lipstickItem->gameObject();
        cap = &MakeItem("Cap", {3.0f, 0.0f}, 1, {0.5f, 0.5f});
        // Parented before Begin, so the point already holds the cap in the first frame.
        cap->gameObject().SetParent(capPlace->arrayOfPoints.front().get(), true);
        Begin();
    }

    void Touch() {
        // Only gameObject is filled in and the handler is called directly, so a test needs no real
        // contact between colliders.
        engine::Collision2D contact;
        contact.gameObject = &lipstickItem->gameObject();
        lips->OnCollisionEnter2D(contact);
    }
    // Follows the order of lipColor, so the flags read purple, pink, red, blue.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& drawing : lips->lipColor) {
            shown.push_back(drawing->activeSelf());
        }
        return shown;
    }

    LipColliderScript* lips = nullptr;
    Interactable* lipstickItem = nullptr;
    LipstickHandler* lipstick = nullptr;
    PlacingObjectData* capPlace = nullptr;
    CapPlacementScript* capScript = nullptr;
    Interactable* cap = nullptr;
};

// Pink is the drawing shown by the constructor, and a touch with the cap on must not change that.
TEST_F(LipstickTest, ACappedLipstickLeavesTheLipsAsTheyAre) {
    Touch();
    EXPECT_FALSE(lipstick->lidOff);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
}

// The frame between taking the cap away and the touch lets the cap place see its empty point and
// open the lipstick. The red tag then shows the drawing at index 2 and hides the pink one.
TEST_F(LipstickTest, TakingTheCapOffLetsItColourTheLipsRedAndHideTheRest) {
    cap->gameObject().SetParent(nullptr, true);
    Frame();
    EXPECT_TRUE(lipstick->lidOff);
    EXPECT_FALSE(capScript->checkLid);
    Touch();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
}

// Closing works at once through the placed event, before a frame is stepped. The frame after it
// shows that the running check of the point does not open the lipstick again.
TEST_F(LipstickTest, PuttingTheCapBackStopsItColouring) {
    cap->gameObject().SetParent(nullptr, true);
    Frame();
    PlaceOn(*capPlace, cap->gameObject());
    EXPECT_FALSE(lipstick->lidOff);
    EXPECT_TRUE(capScript->checkLid);
    Frame(); // the point holds the cap again: stays capped
    EXPECT_FALSE(lipstick->lidOff);
    Touch();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
}

// lidOff is set by hand so that the tag alone decides, and no frame is stepped in which the cap on
// its point could close the lipstick again. The green tag changes nothing: pink stays shown
// instead of being hidden.
TEST_F(LipstickTest, OnlyTheFourColourTagsCount) {
    EXPECT_EQ(LipColliderScript::ColorIndex("purple"), 0);
    EXPECT_EQ(LipColliderScript::ColorIndex("blue"), 3);
    lipstick->lidOff = true;
    lipstickItem->gameObject().setTag("green");
    Touch();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
}

// ------------------------------------------------------------------ seats

struct SeatCase {
    // The name of the object above the seat area, which decides the treatment.
    const char* seatName;
    // Whether the seat is expected to set operationStart on the shower.
    bool washing;
    // Whether the collider of the pedicure tool is expected to be switched on.
    bool pedicureOn;
};

class SeatTest : public RoomFixture, public ::testing::WithParamInterface<SeatCase> {};

// Shower and tool are connected in each case, so a difference in the result comes from the name of
// the seat. Taking away the drag permission and switching off the area's collider do not depend on
// that name.
TEST_P(SeatTest, ASeatLocksTheCharacterClosesItselfAndStartsItsTreatment) {
    engine::GameObject& seat = MakeObject(GetParam().seatName, {0.0f, 0.0f});
    PlacingObjectData& area = MakeArea("SeatArea", {0.0f, 0.0f}, {1.0f, 1.0f}, 1, 20, &seat);
    auto& sitting = area.gameObject().AddComponent<SittingScript>();
    engine::GameObject& shower = MakeObject("Shower", {4.0f, 3.0f});
    auto& washer = shower.AddComponent<WasherStandIn>();
    engine::GameObject& tool = MakeObject("PedicureTool", {-4.0f, -3.0f});
    auto& toolBox = AddBox(tool, {1.0f, 1.0f});
    // Off at the start, so an enabled box afterwards was switched on by the seat.
    toolBox.setEnabled(false);
    sitting.shower = &shower;
    sitting.pedicure = &tool;
    Interactable& character = MakeItem("Girl", {3.0f, -2.0f});
    Begin();

    PlaceOn(area, character.gameObject());
    EXPECT_FALSE(character.isAllowToDrag);
    EXPECT_FALSE(area.gameObject().GetComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(washer.operationStart, GetParam().washing);
    EXPECT_EQ(toolBox.enabled(), GetParam().pedicureOn);
}

// The tests are named by index, because a seat name such as "pedicure (2)" is not a valid test
// name.
INSTANTIATE_TEST_SUITE_P(Seats, SeatTest,
                         ::testing::Values(SeatCase{"SofaObject", true, false},
                                           SeatCase{"pedicure (2)", false, true},
                                           SeatCase{"Chair", false, false}),
                         [](const auto& info) { return std::to_string(info.index); });

// The shower here has nothing that carries operationStart, so no washing can begin, yet the
// character must be locked and the area closed all the same. The objects are put together by hand
// in a headless world, since this test has no fixture.
TEST(SeatWithoutWasherTest, TheSofaSkipsWashingWhenTheShowerHasNoWashingComponent) {
    engine::WorldSettings settings;
    settings.headless = true;
    engine::World world(settings);
    world.BeginConstruction();
    engine::GameObject& seat = world.CreateObject("SofaObject");
    engine::GameObject& areaObject = world.CreateObject("SeatArea", &seat);
    auto& area = areaObject.AddComponent<PlacingObjectData>();
    auto& box = areaObject.AddComponent<engine::BoxCollider2D>();
    engine::GameObject& point = world.CreateObject("Point", &areaObject);
    // Has to be filled here, as PlaceOn takes the first entry of this list.
    area.arrayOfPoints.emplace_back(&point);
    auto& sitting = areaObject.AddComponent<SittingScript>();
    sitting.shower = &world.CreateObject("Shower");
    engine::GameObject& character = world.CreateObject("Girl");
    auto& item = character.AddComponent<Interactable>();
    world.EndConstruction();
    world.Step(1.0f / 60.0f);
    PlaceOn(area, character);
    EXPECT_FALSE(item.isAllowToDrag);
    EXPECT_FALSE(box.enabled());
}

// ------------------------------------------------------------------ mouth

class MouthTest : public RoomFixture {
protected:
    MouthTest() {
        mouthArea = &MakeArea("Mouth", {0.0f, 2.0f}, {0.5f, 0.5f}, 1);
        // The script sits on the same object as the area, whose placed event tells it about the
        // food.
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
    // Each sound started has an entry of its own, so two plays of one file count as 2. The world
    // is not stepped between the placings, which leaves the first sound no time to end.
    auto count = [&] {
        const auto playing = sounds->effectSource->playingOneShots();
        return std::count_if(playing.begin(), playing.end(), [&](const std::string& p) {
            return p.find("button_click") != std::string::npos;
        });
    };
    PlaceOn(*mouthArea, cake.gameObject());
    EXPECT_EQ(count(), 1);
    // Takes the cake off the point first, so that the apple is the only item there.
    cake.gameObject().SetParent(nullptr, true);
    PlaceOn(*mouthArea, apple.gameObject());
    EXPECT_EQ(count(), 2);
}

// ------------------------------------------------------------------ drinking (scene-dependent)

// A world whose active scene carries `name`: a sound manager, a mouth at (2, 1) and a glass at
// (-3, 0) whose first child is its liquid sprite (0.3 × 0.5).
class DrinkTest : public ::testing::Test {
protected:
    // The statics are cleared before the scene is built. The callback creates the objects and
    // fills the fixture's pointers while LoadSceneNow runs, so they can be used as soon as Load
    // returns. If the ASSERT fails, only Load is left and the test body goes on.
    void Load(const std::string& name) {
        ResetForNewLaunch();
        ItemMover::selectedItem.reset();
        engine::SceneSource source;
        source.exists = [](const std::string&) {
            return true;
        };
        source.build = [this](engine::World& w, const std::string&, std::string&) {
            engine::GameObject& soundObject = w.CreateObject("Sound Manager");
            sounds = &soundObject.AddComponent<SoundManager>();
            sounds->effectSource = &soundObject.AddComponent<engine::AudioSource>();
            engine::GameObject& mouthObject = w.CreateObject("Mouth");
            mouthObject.transform().setPosition({2.0f, 1.0f, 0.0f});
            mouth = &mouthObject.AddComponent<EatingHandler>();
            mouth->drinkingSound =
                w.service<engine::Assets>().Load<engine::AudioClip>("sounds/button_click.wav");
            // The mouth goes by this name, so it must not be changed without changing the drinking
            // tests.
            glass = &w.CreateObject("glass");
            glass->transform().setPosition({-3.0f, 0.0f, 0.0f});
            glassItem = &glass->AddComponent<Interactable>();
            glassBox = &glass->AddComponent<engine::BoxCollider2D>();
            glassState = &glass->AddComponent<GlassStandIn>();
            engine::GameObject& liquidObject = w.CreateObject("liquid", glass);
            liquid = &liquidObject.AddComponent<engine::SpriteRenderer>();
            liquid->drawMode = engine::SpriteDrawMode::Sliced;
            // The height is the level of the drink, and 0 stands for empty.
            liquid->size = {0.3f, 0.5f};
            return true;
        };
        world.scenes().RegisterScene(name, source);
        ASSERT_TRUE(world.scenes().LoadSceneNow(name));
        world.Step(kFrame);
        // Not 0, so that a 0 read later shows that the mouth has written the entry.
        world.service<engine::Prefs>().SetInt("glass", 1);
        world.service<engine::Prefs>().SetFloat("liquid", 0.5f);
        world.service<engine::Prefs>().SetInt("liquid", 1);
    }
    // The finger has carried the glass next to the mouth.
    void DragGlassToMouth() {
        glass->transform().setPosition({1.6f, 1.0f, 0.0f});
        // Marks the glass as being dragged, which the mouth requires before it reacts.
        ItemMover::selectedItem = glass;
        // Called directly, so the result does not depend on the two colliders meeting in a physics
        // step.
        mouth->OnTriggerEnter2D(*glassBox);
    }
    void Run(float seconds) {
        // Rounds up to whole frames: 0.02 s takes two steps of 1/60 s.
        for (float t = 0.0f; t < seconds; t += kFrame) {
            world.Step(kFrame);
        }
    }
    // Runs before the world member is destroyed, so selectedItem is let go while the glass still
    // exists, and the next test starts with fresh statics.
    void TearDown() override {
        ItemMover::selectedItem.reset();
        ResetForNewLaunch();
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    // The lambda is called on the spot, because the world takes its settings when it is
    // constructed.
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

// hasLiquid is left false, and the glass is emptied in spite of it. The level shrinks to height 0
// with a width of 0.18 instead of 0.3, isFull is cleared, and no move follows: a second later the
// glass has not left its place.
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

// The waits are shares of gameSpeed, so the test keeps working when that value changes. After half
// of it the glass is still moving towards x = 2 and shrinking, with its liquid untouched. After
// 1.5 times gameSpeed it is back at its first position and size, and only then are the level and
// both prefs checked for 0.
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

// hasLiquid keeps its default of false while the sprite has a height of 0.5. The field wins, so
// the glass is not moved, emptied or let go, and the pref stays at 1.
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

TEST_F(DrinkTest, AGlassThatIsNotBeingDraggedIsIgnored) {
    Load("3. Saloon Scene");
    glassState->hasLiquid = true;
    // Called without DragGlassToMouth, so selectedItem is empty although the glass is full.
    mouth->OnTriggerEnter2D(*glassBox);
    EXPECT_TRUE(glassState->hasLiquid);
    EXPECT_EQ(liquid->size, glm::vec2(0.3f, 0.5f));
}

TEST_F(DrinkTest, OnlyAnObjectNamedGlassIsDrunk) {
    Load("8. Wedding Scene");
    GameManager::isFull = true;
    // Renamed after loading, so the name is the only difference from the wedding hall test that
    // empties the glass.
    glass->setName("cup");
    DragGlassToMouth();
    EXPECT_TRUE(ItemMover::selectedItem);
    EXPECT_TRUE(GameManager::isFull);
}

// The glass is full by both measures, hasLiquid and isFull, so the scene name is what keeps the
// mouth from reacting.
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
    // Half a gameSpeed more than the move needs, so the glass is already back at its first
    // position.
    Run(GameManager::gameSpeed * 1.5f);
    EXPECT_TRUE(Near(glass->transform().position(), {-3.0f, 0.0f, 0.0f}));
    EXPECT_EQ(liquid->size, glm::vec2(0.3f, 0.0f));
    EXPECT_EQ(world.service<engine::Prefs>().GetInt("glass"), 0);
}

// A glass that bottles pour into has no water level of its own: its liquid sprite is the level.
TEST_F(DrinkTest, InTheDiningRoomAPouredGlassEmptiesWhereItIsAndFreesTheBottles) {
    Load("7. Dining Room Scene");
    // Takes hasLiquid away from the glass, which is what sets a poured glass apart from one of the
    // dispenser. A frame is stepped before the drag, and glassState must not be used after this.
    world.Destroy(*glassState);
    world.Step(kFrame);
    GameManager::isFull = true;
    DragGlassToMouth();
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_FALSE(GameManager::isFull);
    EXPECT_FALSE(sounds->effectSource->playingOneShots().empty());
    // The width of 0.3 is kept here, while the wedding hall sets it to 0.18.
    EXPECT_EQ(liquid->size, glm::vec2(0.3f, 0.0f));
    EXPECT_FLOAT_EQ(world.service<engine::Prefs>().GetFloat("liquid"), 0.0f) << "empty on the next visit";
    Run(1.0f);
    EXPECT_TRUE(Near(glass->transform().position(), {1.6f, 1.0f, 0.0f}));
}

// With no hasLiquid field the height of the sprite decides. It is 0, so the mouth leaves the glass
// in the hand, plays no sound and does not touch isFull, although that flag is true.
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

// ------------------------------------------------------------------ hand

using HandTest = RoomFixture;

// The cup starts on the hold point and is then pushed 0.4 and 0.2 away, while the arm is turned
// and moved. One frame must bring its local position back to zero, and because the hold point
// hangs under the arm, the cup has followed the arm in the world as well.
TEST_F(HandTest, AHeldItemStaysOnTheHoldPointWhileTheArmMoves) {
    engine::GameObject& arm = MakeObject("RightArm_3", {1.0f, 0.0f});
    engine::GameObject& hand = MakeObject("Hand", {1.0f, -0.5f}, &arm);
    hand.AddComponent<HandScript>();
    engine::GameObject& hold = MakeObject("Hold", {1.0f, -0.6f}, &hand);
    Interactable& cup = MakeItem("Cup", {1.0f, -0.6f}, 0, {0.3f, 0.3f}, &hold);
    Begin();
    cup.transform().setLocalPosition({0.4f, 0.2f, 0.0f}); // knocked off the point
    arm.transform().setLocalEulerAngles({0.0f, 0.0f, 30.0f});
    arm.transform().setPosition({2.0f, 1.0f, 0.0f});
    Frame();
    EXPECT_TRUE(Near(cup.transform().localPosition(), {0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(cup.transform().position(), hold.transform().position()));
}

// The cup is made at x = 1.4 under a hold point at x = 1, which gives a local x of 0.4. With the
// spoon as a second child the hand does not pull it to zero, so that offset must still be there
// after a frame.
TEST_F(HandTest, TwoItemsOnTheHoldPointAreLeftWhereTheyAre) {
    engine::GameObject& hand = MakeObject("Hand", {1.0f, -0.5f});
    hand.AddComponent<HandScript>();
    engine::GameObject& hold = MakeObject("Hold", {1.0f, -0.6f}, &hand);
    Interactable& cup = MakeItem("Cup", {1.4f, -0.6f}, 0, {0.3f, 0.3f}, &hold);
    MakeItem("Spoon", {0.6f, -0.6f}, 0, {0.3f, 0.3f}, &hold);
    Begin();
    Frame();
    EXPECT_TRUE(Near(cup.transform().localPosition(), {0.4f, 0.0f, 0.0f}));
}

} // namespace
} // namespace game::test
