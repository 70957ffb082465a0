/*
 * Tests pouring from bottles, the caps that open and close them, and glasses filled at a water
 * dispenser. A bottle test sets the shared flags and the dragged item, hands the glass a collision
 * directly, runs frames and reads the height of the liquid sprite. Those flags are static and
 * outlive a test, so the bottle fixture resets them before and after. The dispenser tests build
 * their own world and copy the stored entries into the next one, which plays through leaving a
 * room and coming back. Liquid levels are stored under the name of the liquid object.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/props/drinks/DispenserLeverScript.h"
#include "game/props/drinks/DrinkPouringScript.h"
#include "game/props/drinks/FillGlassScript.h"
#include "game/props/drinks/LidOffScript.h"
#include "game/props/drinks/LidReplaceScript.h"
#include "game/props/drinks/WaterPouringScript.h"
#include "game/state/GameManager.h"
#include "tests/game/input/RoomFixture.h"

#include <memory>
#include <variant>

namespace game::test {
namespace {

// ---------------------------------------------------------------------------------------------
// Bottles, caps and poured glasses.

class BottlePourTest : public RoomFixture {
protected:
    // The reset comes first because GameManager's flags and ItemMover::selectedItem are static and
    // may still hold values from an earlier test.
    BottlePourTest() {
        ResetForNewLaunch();
        glassA = &MakeGlass("GlassA", {0.0f, -2.0f});
        glassB = &MakeGlass("GlassB", {-4.0f, -2.0f});
        bottle = &MakeItem("Bottle", {4.0f, -2.0f}, 5, {0.5f, 1.5f});
        bottle->gameObject().setTag("drink");
        bottle->gameObject().AddComponent<engine::AudioSource>();
        // The stream is a child of the bottle, so it travels and tilts with it during a pour.
        engine::GameObject& stream = MakeObject("Stream", {4.0f, -1.3f}, &bottle->gameObject());
        particles = &stream.AddComponent<engine::ParticleSystem>();
        // With this off, the stream does not start by itself, so isPlaying() tells whether a pour
        // switched it on.
        particles->playOnAwake = false;
    }
    ~BottlePourTest() override { ResetForNewLaunch(); }

    // Builds an empty glass whose liquid is a child sprite of height 0. The child has to be the
    // glass's first one, because Liquid() looks it up by index, and its name, such as "GlassA
    // Juice", is the key under which the level is stored.
    DrinkPouringScript& MakeGlass(const std::string& name, glm::vec2 at) {
        Interactable& item = MakeItem(name, at, 3, {0.4f, 0.6f});
        engine::GameObject& juice = MakeObject(name + " Juice", at, &item.gameObject());
        engine::SpriteRenderer& sprite = AddSprite(juice, 4, {0.2f, 0.0f});
        // With the pivot at the bottom centre, a growing size.y raises the surface while the base
        // of the liquid stays put.
        sprite.pivot = {0.5f, 0.0f};
        return item.gameObject().AddComponent<DrinkPouringScript>();
    }
    static engine::SpriteRenderer& Liquid(DrinkPouringScript& glass) {
        return *glass.gameObject().child(0)->GetComponent<engine::SpriteRenderer>();
    }
    // The bottle, being dragged, touches the glass.
    void Touch(DrinkPouringScript& glass, engine::GameObject& body) {
        // Only the other body is filled in, and the callback is called directly, so no real
        // overlap of the colliders is needed.
        engine::Collision2D contact;
        contact.gameObject = &body;
        glass.OnCollisionEnter2D(contact);
    }
    // The dragged item is set before the contact, since the glass decides during the callback
    // itself whether to pour: a pour has already cleared selectedItem when this returns.
    void DragOnto(DrinkPouringScript& glass) {
        ItemMover::selectedItem = &bottle->gameObject();
        Touch(glass, bottle->gameObject());
    }
    Interactable& Item(DrinkPouringScript& glass) { return *glass.GetComponent<Interactable>(); }

    DrinkPouringScript* glassA = nullptr;
    DrinkPouringScript* glassB = nullptr;
    Interactable* bottle = nullptr;
    engine::ParticleSystem* particles = nullptr;
};

TEST_F(BottlePourTest, APourTiltsTheBottleAndFillsTheGlassGraduallyThenDropsIt) {
    Begin();
    // This bottle has no cap among its children, so the shared flag is enough to let it pour.
    GameManager::pourDrink = true;
    DragOnto(*glassA);
    EXPECT_FALSE(ItemMover::selectedItem) << "the bottle is taken from the finger";
    EXPECT_FALSE(bottle->isAllowToDrag);
    EXPECT_FALSE(Item(*glassA).isAllowToDrag);

    Run(1.05f); // flown above the glass and tilted
    const glm::vec3 above = bottle->transform().position();
    // The bottle stops beside and above the glass, not on it: the glass is at (0, -2), so (0.6,
    // -0.9) is an offset of 0.6 to the right and 1.1 up.
    EXPECT_NEAR(above.x, 0.6f, 1e-4f);
    EXPECT_NEAR(above.y, -0.9f, 1e-4f);
    EXPECT_NEAR(bottle->transform().eulerAngles().z, 120.0f, 0.01f);
    EXPECT_TRUE(particles->isPlaying());

    // About 1.45 s after the contact the pour is still under way, so the level must lie strictly
    // between empty and the full 0.31. This would fail if the glass filled in one jump.
    Run(0.4f);
    const float partway = Liquid(*glassA).size.y;
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 0.31f);
    EXPECT_FLOAT_EQ(Liquid(*glassA).size.x, 0.2f) << "the width stays";

    // By now the whole sequence is over: the level rests at 0.31, the stream and sound have
    // stopped, the bottle is upright again, and both items have got back the dragging that the
    // pour took from them.
    Run(3.0f);
    EXPECT_FLOAT_EQ(Liquid(*glassA).size.y, 0.31f);
    EXPECT_TRUE(GameManager::isFull);
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_FALSE(bottle->gameObject().GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_NEAR(bottle->transform().eulerAngles().z, 0.0f, 0.01f);
    EXPECT_TRUE(bottle->isAllowToDrag);
    EXPECT_TRUE(Item(*glassA).isAllowToDrag);
}

// Each row breaks exactly one condition for pouring and keeps the other three met, so a failure
// points at the check that let the contact through.
TEST_F(BottlePourTest, ContactsThatDoNotPour) {
    struct Case {
        const char* name;
        bool pourDrink;
        bool isFull;
        bool dragged;
        const char* tag;
    };
    const Case cases[] = {
        {"cap still on", false, false, true, "drink"},
        {"a glass is already full", true, true, true, "drink"},
        {"nothing is dragged", true, false, false, "drink"},
        {"not a drink", true, false, true, "Untagged"},
    };
    Begin();
    for (const Case& c : cases) {
        // The rows share one world and static flags, so all four inputs are set anew for each row.
        GameManager::pourDrink = c.pourDrink;
        GameManager::isFull = c.isFull;
        bottle->gameObject().setTag(c.tag);
        // A refused contact leaves the item in the finger, so it has to be cleared here or the
        // "nothing is dragged" row would inherit the bottle from the row before.
        ItemMover::selectedItem.reset();
        if (c.dragged) {
            ItemMover::selectedItem = &bottle->gameObject();
        }
        Touch(*glassA, bottle->gameObject());
        // A real pour shows liquid within about 1.5 s, so three seconds are enough to expose one
        // that should not have begun.
        Run(3.0f);
        // A refused contact must not touch the drag: the bottle stays selected where it was
        // dragged, and nothing becomes selected where it was not.
        EXPECT_EQ(static_cast<bool>(ItemMover::selectedItem), c.dragged) << c.name;
        EXPECT_FLOAT_EQ(Liquid(*glassA).size.y, 0.0f) << c.name;
        EXPECT_TRUE(bottle->isAllowToDrag) << c.name;
        EXPECT_TRUE(Item(*glassA).isAllowToDrag) << c.name;
    }
}

TEST_F(BottlePourTest, AfterOneFullGlassNothingPoursUntilSomeoneDrinksThenTheGlassFillsFromEmpty) {
    Begin();
    GameManager::pourDrink = true;
    DragOnto(*glassA);
    // Four seconds cover a full pour, including the flight to the glass and the way back.
    Run(4.0f);
    ASSERT_TRUE(GameManager::isFull);

    // isFull is shared by all glasses, so the full glass A blocks glass B as well, although B is
    // empty.
    DragOnto(*glassB);
    Run(4.0f);
    EXPECT_FLOAT_EQ(Liquid(*glassB).size.y, 0.0f) << "the other glass gets nothing";
    EXPECT_TRUE(ItemMover::selectedItem);
    DragOnto(*glassA);
    Run(4.0f);
    // The script's own height is checked here as well as the sprite, because a second pour into
    // the same glass would start by changing it.
    EXPECT_FLOAT_EQ(glassA->height, 0.31f) << "no second pour either";

    // A character drinks from glass A (what the mouth does in the wedding hall).
    GameManager::isFull = false;
    // Only the sprite is emptied; the script's height still holds 0.31 from the last pour. The
    // width changes from 0.2 to 0.18 to show that a pour keeps the width it finds.
    Liquid(*glassA).size = {0.18f, 0.0f};
    DragOnto(*glassA);
    // The bottle needs about 1 s to arrive and tilt, which leaves roughly 0.3 s of filling. A pour
    // that went on from the old 0.31 would already be above the 0.2 limit.
    Run(1.3f);
    const float partway = Liquid(*glassA).size.y;
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 0.2f) << "the new pour starts from empty";
    Run(3.0f);
    EXPECT_FLOAT_EQ(Liquid(*glassA).size.y, 0.31f);
    EXPECT_FLOAT_EQ(Liquid(*glassA).size.x, 0.18f);
}

TEST_F(BottlePourTest, AGlassCarriedOntoAStandingBottleIsPutDownWithoutPouring) {
    Begin();
    GameManager::pourDrink = true;
    // Here the dragged item is the glass itself, so having something in the finger is not enough
    // for a pour: it has to be the bottle that makes the contact.
    ItemMover::selectedItem = &glassA->gameObject();
    Touch(*glassA, bottle->gameObject());
    Run(3.0f);
    EXPECT_EQ(ItemMover::selectedItem.get(), &glassA->gameObject()) << "still in the finger";
    EXPECT_TRUE(Item(*glassA).isAllowToDrag);
    EXPECT_FLOAT_EQ(Liquid(*glassA).size.y, 0.0f);
    EXPECT_NEAR(glassA->transform().eulerAngles().z, 0.0f, 0.01f) << "the glass does not tilt";
    const glm::vec3 p = glassA->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.y, -2.0f, 1e-4f);
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(BottlePourTest, APouredGlassKeepsItsLevelInTheStore) {
    auto& prefs = world.service<engine::Prefs>();
    // The value has to be in the store before Begin(), because the glass takes its level from
    // there when the room starts.
    prefs.SetFloat("GlassB Juice", 0.31f); // glass B was left full on an earlier visit
    Begin();
    EXPECT_FLOAT_EQ(Liquid(*glassB).size.y, 0.31f);
    // Only the height comes from the store; the width is still the one set by MakeGlass.
    EXPECT_FLOAT_EQ(Liquid(*glassB).size.x, 0.2f);
    EXPECT_FLOAT_EQ(Liquid(*glassA).size.y, 0.0f) << "nothing stored: the room's own level";

    GameManager::pourDrink = true;
    DragOnto(*glassA);
    Run(4.0f);
    // The finished pour has written the level under the liquid object's name, the same key form
    // that was read for glass B above.
    EXPECT_FLOAT_EQ(prefs.GetFloat("GlassA Juice"), 0.31f);
}

// Adds a cap as a child of the bottle. That parent link is what marks this particular bottle as
// closed, whatever the shared flags say.
class BottleCapTest : public BottlePourTest {
protected:
    BottleCapTest() {
        engine::GameObject& capObject = MakeObject("Cap", {4.0f, -1.1f}, &bottle->gameObject());
        AddSprite(capObject, 6, {0.3f, 0.2f});
        AddBox(capObject, {0.3f, 0.2f});
        capItem = &capObject.AddComponent<Interactable>();
        cap = &capObject.AddComponent<LidOffScript>();
    }
    Interactable* capItem = nullptr;
    LidOffScript* cap = nullptr;
};

TEST_F(BottleCapTest, ATapLiftsTheCapOffAndASecondTapDuringTheAnimationOnlyStopsTheCamera) {
    Begin();
    capItem->isAllowToDrag = false; // a cap on its bottle is not dragged on its own
    cap->OnMouseDown();
    EXPECT_TRUE(CameraController::stop);
    // cap->stop is true while the animation runs and false once it has ended. A tap in between is
    // still seen by the camera but does not start the animation again.
    EXPECT_TRUE(cap->stop);
    EXPECT_FALSE(bottle->isAllowToDrag);
    cap->OnMouseUp();
    EXPECT_FALSE(CameraController::stop);

    Run(0.7f); // in the second move
    cap->OnMouseDown();
    EXPECT_TRUE(CameraController::stop);
    cap->OnMouseUp();
    EXPECT_FALSE(GameManager::lidOff);

    // Together with the 0.7 s above this makes 2.2 s, enough for the animation to finish.
    Run(1.5f);
    const glm::vec3 p = cap->transform().position();
    // The cap started at (4, -1.1), so one run moves it 0.6 to the right and 0.55 down. A second
    // run started by the extra tap would put it somewhere else.
    EXPECT_NEAR(p.x, 4.6f, 1e-4f) << "one animation only";
    EXPECT_NEAR(p.y, -1.65f, 1e-4f);
    // The cap has left the bottle's hierarchy, so a bottle dragged away no longer takes it along.
    EXPECT_EQ(cap->gameObject().parent(), nullptr);
    EXPECT_TRUE(GameManager::lidOff);
    EXPECT_TRUE(GameManager::pourDrink);
    EXPECT_FALSE(cap->stop);
    EXPECT_TRUE(capItem->isAllowToDrag);
    EXPECT_TRUE(bottle->isAllowToDrag);

    // With a cap off, the next tap does nothing either.
    cap->OnMouseDown();
    Run(2.0f);
    EXPECT_NEAR(cap->transform().position().x, 4.6f, 1e-4f);
    EXPECT_FALSE(cap->stop);
}

TEST_F(BottleCapTest, ABottleWithItsCapOnDoesNotPourWhileAnotherBottlesCapIsOff) {
    Begin();
    // Another bottle's cap has come off: bottles may pour, but this one is still closed.
    GameManager::lidOff = true;
    // Both flags are shared by all bottles and cannot tell which one is open. The glass also has
    // to look at whether the bottle still carries its own cap.
    GameManager::pourDrink = true;
    DragOnto(*glassA);
    Run(3.0f);
    EXPECT_EQ(ItemMover::selectedItem.get(), &bottle->gameObject());
    EXPECT_FLOAT_EQ(Liquid(*glassA).size.y, 0.0f);
    EXPECT_TRUE(Item(*glassA).isAllowToDrag);

    // With its own cap off too it pours.
    cap->gameObject().SetParent(nullptr, true);
    DragOnto(*glassA);
    Run(4.0f);
    EXPECT_FLOAT_EQ(Liquid(*glassA).size.y, 0.31f);
}

TEST_F(BottleCapTest, PuttingTheCapBackClosesTheBottleAndTakingItOffOpensItAgain) {
    // The area is a child of the bottle and lies exactly where the cap sits, so a cap parented to
    // its point belongs to the bottle again.
    PlacingObjectData& capArea =
        MakeArea("CapPlace", {4.0f, -1.1f}, {0.4f, 0.4f}, 1, 7, &bottle->gameObject());
    auto& replace = capArea.gameObject().AddComponent<LidReplaceScript>();
    Begin();
    // The flags are set by hand to the state that a lifted cap leaves behind, which saves running
    // the animation.
    GameManager::lidOff = true;
    GameManager::pourDrink = true;
    engine::GameObject* point = capArea.gameObject().child(0);
    // The cap is attached before the event is raised, because the event carries only the point and
    // the cap has to be found through it.
    cap->gameObject().SetParent(point, true);
    capArea.PlayObjectPlacedEvent(point);
    Frame();
    EXPECT_FALSE(GameManager::lidOff);
    EXPECT_FALSE(GameManager::pourDrink);
    EXPECT_TRUE(replace.lidOn);

    // The test raises no event for the removal: within one frame the script has to notice by
    // itself that the cap is gone and open the bottle again.
    cap->gameObject().SetParent(nullptr, true);
    Frame();
    EXPECT_TRUE(GameManager::lidOff);
    EXPECT_TRUE(GameManager::pourDrink);
    EXPECT_FALSE(replace.lidOn);
}

// ---------------------------------------------------------------------------------------------
// The water dispenser. Each visit is a fresh world; the store is carried from one to the next.

engine::WorldSettings HeadlessSettings() {
    engine::WorldSettings s;
    s.screenSize = {1920, 1080};
    s.headless = true;
    return s;
}

// A lever, the tap's area with one point, and optionally a glass standing on it. The lever is
// made first, so its first frame comes before the glass's.
struct DispenserRoom {
    // Fills the store, builds the room and runs one frame, in that order. The lever and the glass
    // read their saved state when they start, so entries written later would come too late. When
    // the constructor returns, that first frame has already taken effect.
    explicit DispenserRoom(const std::vector<engine::PersistentStore::Entry>& store,
                           bool glassUnderTap = true)
        : world(HeadlessSettings()) {
        auto& prefs = world.service<engine::Prefs>();
        for (const auto& e : store) {
            std::visit(
                [&](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    // The type held by the entry picks the setter at compile time: {"WaterLever",
                    // 1} goes through SetInt and {"Water1", 0.08f} through SetFloat. What is
                    // neither int nor float is stored as a string.
                    if constexpr (std::is_same_v<V, int>) {
                        prefs.SetInt(e.key, v);
                    } else if constexpr (std::is_same_v<V, float>) {
                        prefs.SetFloat(e.key, v);
                    } else {
                        prefs.SetString(e.key, v);
                    }
                },
                e.value);
        }
        world.BeginConstruction();
        engine::GameObject& leverObject = world.CreateObject("WaterLever");
        lever = &leverObject.AddComponent<DispenserLeverScript>();
        engine::GameObject& tapObject = world.CreateObject("Tap");
        area = &tapObject.AddComponent<PlacingObjectData>();
        point = &world.CreateObject("TapPoint", &tapObject);
        area->arrayOfPoints = {point};
        tap = &tapObject.AddComponent<WaterPouringScript>();
        // Tap and lever refer to each other: the tap needs the lever to know whether water runs,
        // and the lever needs the tap to reach the glass below it.
        tap->waterType = &leverObject;
        lever->glassChild = &tapObject;

        engine::GameObject& glassObject = world.CreateObject("Glass1", glassUnderTap ? point : nullptr);
        glassObject.AddComponent<engine::AudioSource>();
        engine::GameObject& water = world.CreateObject("Water1", &glassObject);
        liquid = &water.AddComponent<engine::SpriteRenderer>();
        liquid->drawMode = engine::SpriteDrawMode::Sliced;
        liquid->pivot = {0.5f, 0.0f};
        liquid->size = {0.2f, 0.0f};
        glass = &glassObject.AddComponent<FillGlassScript>();
        glass->maxHeightForLiquid = 0.3f;
        // The level rises in steps of 0.04. Seven steps give 0.28 and the eighth would give 0.32,
        // so the full height of 0.3 is never hit by a step and has to be enforced by a limit.
        glass->liquidOffset = 0.04f;
        world.EndConstruction();
        Frame();
    }
    void Frame() { world.Step(1.0f / 60.0f); }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so float error cannot drop one: 0.25 s gives 15
        // frames and 0.05 s gives 3.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            Frame();
        }
    }
    // Press and release without a frame between them, so what a test sees right after this call
    // was done by the lever directly.
    void TapLever() {
        lever->OnMouseDown();
        lever->OnMouseUp();
    }
    float Level() const { return liquid->size.y; }
    // Returns the entries by value, so they can be kept after the room and its world are gone.
    std::vector<engine::PersistentStore::Entry> Store() { return world.service<engine::Prefs>().Entries(); }
    float Stored() { return world.service<engine::Prefs>().GetFloat("Water1"); }

    // The world owns the objects behind the raw pointers below, so these are valid only as long as
    // the room exists.
    engine::World world;
    DispenserLeverScript* lever = nullptr;
    PlacingObjectData* area = nullptr;
    engine::GameObject* point = nullptr;
    WaterPouringScript* tap = nullptr;
    engine::SpriteRenderer* liquid = nullptr;
    FillGlassScript* glass = nullptr;
};

class WaterDispenserTest : public ::testing::Test {
protected:
    // This fixture does not use RoomFixture, so it clears the static camera flag itself in case an
    // earlier test left it set.
    WaterDispenserTest() { CameraController::stop = false; }
};

TEST_F(WaterDispenserTest, ClosingHalfwayStoresTheLevelAndTheNextVisitContinuesFromIt) {
    std::vector<engine::PersistentStore::Entry> store;
    float reached = 0.0f;
    {
        DispenserRoom room(store);
        EXPECT_FALSE(room.lever->isOpen);
        EXPECT_FLOAT_EQ(room.Level(), 0.0f);
        room.TapLever();
        EXPECT_TRUE(room.lever->isOpen);
        EXPECT_TRUE(room.glass->hasLiquid);
        EXPECT_NEAR(room.Level(), 0.04f, 1e-5f) << "the first step comes at once";
        room.Run(0.25f);
        room.TapLever();
        // Read straight after closing, so that the later checks can show that no further step was
        // added.
        reached = room.Level();
        EXPECT_GT(reached, 0.04f);
        EXPECT_LT(reached, 0.3f);
        room.Run(0.5f);
        EXPECT_FLOAT_EQ(room.Level(), reached) << "closed: no more steps";
        EXPECT_FLOAT_EQ(room.Stored(), reached);
        EXPECT_EQ(room.world.service<engine::Prefs>().GetInt("WaterLever"), 0);
        // Taken before the block ends, because the first world is destroyed there.
        store = room.Store();
    }
    DispenserRoom again(store);
    EXPECT_FALSE(again.lever->isOpen);
    EXPECT_FLOAT_EQ(again.Level(), reached);
    EXPECT_TRUE(again.glass->hasLiquid);
    again.Run(0.5f);
    EXPECT_FLOAT_EQ(again.Level(), reached);
    again.TapLever();
    // Opening adds one step at once on top of the restored level; a level of 0.16, for example,
    // would become 0.2.
    EXPECT_NEAR(again.Level(), reached + 0.04f, 1e-5f);
    again.Run(2.0f);
    EXPECT_FLOAT_EQ(again.Level(), 0.3f);
    EXPECT_TRUE(again.glass->isGlassFull);
}

TEST_F(WaterDispenserTest, ARoomEnteredWithTheLeverOpenFillsTheGlassUnderTheTapAtOnce) {
    // The lever's first frame runs before the glass's: the glass still starts from its stored level.
    std::vector<engine::PersistentStore::Entry> store{{"WaterLever", 1}, {"Water1", 0.08f}};
    DispenserRoom room(store);
    EXPECT_TRUE(room.lever->isOpen);
    EXPECT_TRUE(room.glass->hasLiquid);
    // The stored 0.08 plus one immediate step of 0.04 gives 0.12. A lever that filled the glass
    // before its stored level was loaded would give 0.04 instead.
    EXPECT_NEAR(room.Level(), 0.12f, 1e-5f);
    room.Run(0.35f);
    EXPECT_GT(room.Level(), 0.12f);
}

TEST_F(WaterDispenserTest, FillingStopsExactlyAtTheFullLevelEvenWhenTheLastStepPassesIt) {
    DispenserRoom room({});
    room.TapLever();
    room.Run(2.0f);
    EXPECT_FLOAT_EQ(room.Level(), 0.3f);
    // The running total keeps the overshoot, while the sprite and the stored value are held at
    // 0.3.
    EXPECT_GT(room.glass->yFill, 0.3f) << "0.04 steps overshoot 0.3";
    EXPECT_TRUE(room.glass->isGlassFull);
    EXPECT_FLOAT_EQ(room.Stored(), 0.3f);
    EXPECT_FALSE(room.glass->GetComponent<engine::AudioSource>()->isPlaying());

    // A full glass does not start again; closing and opening keeps it at the full level.
    room.TapLever();
    room.TapLever();
    room.Run(1.0f);
    EXPECT_FLOAT_EQ(room.Level(), 0.3f);
}

TEST_F(WaterDispenserTest, AGlassPlacedUnderAnOpenTapFillsAndUnderAClosedOneDoesNot) {
    DispenserRoom room({}, /*glassUnderTap=*/false);
    engine::GameObject& glassObject = room.glass->gameObject();
    glassObject.SetParent(room.point, true);
    room.area->PlayObjectPlacedEvent(room.point);
    room.Run(0.5f);
    EXPECT_FLOAT_EQ(room.Level(), 0.0f) << "lever closed";

    // The glass is taken away before the lever opens, so the opening itself cannot fill it and
    // only the later placing can.
    glassObject.SetParent(nullptr, true);
    room.TapLever(); // nothing under the tap: nothing to fill
    room.Run(0.1f);
    EXPECT_FLOAT_EQ(room.Level(), 0.0f);
    glassObject.SetParent(room.point, true);
    room.area->PlayObjectPlacedEvent(room.point);
    // Three frames are enough, because the first step does not wait for a full interval.
    room.Run(0.05f);
    EXPECT_GT(room.Level(), 0.0f);
    EXPECT_TRUE(room.glass->hasLiquid);
}

TEST_F(WaterDispenserTest, AGlassTakenFromUnderTheOpenTapStopsFillingAndKeepsItsLevel) {
    DispenserRoom room({});
    room.TapLever();
    room.Run(0.25f);
    engine::GameObject& glassObject = room.glass->gameObject();
    glassObject.SetParent(nullptr, true); // picked up
    // One frame lets the filling notice that the glass has left the point. The level is read only
    // after that.
    room.Frame();
    const float reached = room.Level();
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 0.3f);
    room.Run(1.0f);
    EXPECT_FLOAT_EQ(room.Level(), reached) << "no water away from the tap";
    EXPECT_FALSE(room.glass->isGlassFull);
    EXPECT_FALSE(glassObject.GetComponent<engine::AudioSource>()->isPlaying());
    // The interrupted level is stored too, not just a full one or one reached by closing the
    // lever.
    EXPECT_FLOAT_EQ(room.Stored(), reached);

    // Put back under the still open tap, it fills on from there.
    glassObject.SetParent(room.point, true);
    room.area->PlayObjectPlacedEvent(room.point);
    room.Frame();
    EXPECT_GT(room.Level(), reached);
    room.Run(2.0f);
    EXPECT_FLOAT_EQ(room.Level(), 0.3f);
}

} // namespace
} // namespace game::test
