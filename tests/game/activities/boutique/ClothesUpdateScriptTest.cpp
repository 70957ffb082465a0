#include "game/activities/boutique/ClothesUpdateScript.h"

#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/PersistentStore.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneFiles.h"
#include "game/ProjectSettings.h"
#include "game/activities/boutique/CrownHandler.h"
#include "game/input/PlacingObjectData.h"
#include "game/state/GameManager.h"
#include "support/ExpectNear.h"
#include "support/FreshLaunch.h"
#include "support/TempFolder.h"
#include "tests/game/activities/boutique/BoutiqueFixture.h"

namespace game::test {
namespace {

// Which dress the bride shows on her first frame: the stored one (entry 0 when none was stored) in
// the wedding hall, and on the town map while the wedding flag is set; elsewhere her own.
struct SceneCase {
    const char* name;
    const char* scene;
    bool weddingFlag;
    int stored; // -1: never stored
    int shown;  // dress object shown: 0 her default, 1..3 the new ones
};
void PrintTo(const SceneCase& c, std::ostream* out) {
    *out << c.name;
}

// The bride of a later room: dress 0 is her default, dresses 1 to 3 the boutique's new ones (entries
// 0 to 2 of `clothes`); her head area's first child is the head point.
class ClothesUpdateScriptTest : public BoutiqueFixture {
protected:
    explicit ClothesUpdateScriptTest(const std::string& scene = "8. Wedding Scene") : BoutiqueFixture(scene) {
        bride = &MakeFigure("FemaleCharacter 1", {-2.0f, -1.0f}, true);
        head = &MakeArea("HeadArea", {-2.0f, 0.8f}, {1.0f, 0.5f}, 1, 70, &bride->gameObject());
        script = &bride->gameObject().AddComponent<ClothesUpdateScript>();
        script->defaultClothes = bride->arrayOfDress[0];
        for (int i = 1; i < 4; ++i) {
            script->clothes.push_back(bride->arrayOfDress[static_cast<std::size_t>(i)]);
        }
        script->headPlacingObject = &head->gameObject();
    }
    std::vector<bool> Dresses() const {
        std::vector<bool> shown;
        for (const auto& d : bride->arrayOfDress) {
            shown.push_back(d->activeSelf());
        }
        return shown;
    }
    // A crown carried from the boutique: the copy its head area left, the crown itself gone.
    engine::GameObject& CarryACrown() {
        Interactable& crown = MakeItem("Crown", {5.0f, 2.0f}, 5, {0.8f, 0.6f});
        crown.gameObject().setTag("crown");
        Accept(crown, *head);
        engine::GameObject& copy = CrownHandler::KeepCopyOf(crown.gameObject());
        world.Destroy(crown.gameObject());
        return copy;
    }

    CharacterManager* bride = nullptr;
    PlacingObjectData* head = nullptr;
    ClothesUpdateScript* script = nullptr;
};

class ClothesUpdateSceneTest : public ClothesUpdateScriptTest,
                               public ::testing::WithParamInterface<SceneCase> {
protected:
    ClothesUpdateSceneTest() : ClothesUpdateScriptTest(GetParam().scene) {}
};

TEST_P(ClothesUpdateSceneTest, TheStoredDressIsPutOnWhereTheCoupleWearsIt) {
    GameManager::isWeddingHall = GetParam().weddingFlag;
    if (GetParam().stored >= 0) {
        prefs().SetInt("FemaleCharacter 1 clothes", GetParam().stored);
    }
    Begin();
    std::vector<bool> expected(4, false);
    expected[static_cast<std::size_t>(GetParam().shown)] = true;
    EXPECT_EQ(Dresses(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ClothesUpdateSceneTest,
    ::testing::Values(SceneCase{"NeverRedressedWearsEntry0", "8. Wedding Scene", false, -1, 1},
                      SceneCase{"WeddingHallWearsTheStoredOne", "8. Wedding Scene", false, 2, 3},
                      SceneCase{"TownMapWithTheWeddingFlag", "2. Selection Scene", true, 1, 2},
                      SceneCase{"TownMapWithoutTheFlagKeepsHerOwn", "2. Selection Scene", false, 1, 0},
                      SceneCase{"AnyOtherRoomKeepsHerOwn", "7. Dining Room Scene", true, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The carried crown goes onto the head point, seen and solid again, in the head's drawing order;
// it can be neither dragged nor put anywhere, and a new copy is carried on to the next room.
TEST_F(ClothesUpdateScriptTest, TheCarriedCrownIsPutOnTheHeadAndCarriedOnAgain) {
    engine::GameObject& carried = CarryACrown();
    script->findCrown = true;
    Begin();
    engine::GameObject* point = head->arrayOfPoints[0].get();
    EXPECT_EQ(carried.parent(), point);
    EXPECT_EQ(script->crown.get(), &carried);
    support::ExpectNear(carried.transform().position(), point->transform().position());
    EXPECT_EQ(carried.GetComponent<engine::SpriteRenderer>()->color.a, 1.0f);
    EXPECT_TRUE(carried.GetComponent<engine::Collider2D>()->enabled());
    auto* item = carried.GetComponent<Interactable>();
    EXPECT_FALSE(item->isAllowToDrag);
    ASSERT_EQ(item->arrayOfAreasToCollideWith.size(), 1u);
    EXPECT_FALSE(item->arrayOfAreasToCollideWith[0]);
    EXPECT_EQ(item->GetLowesetSortingOrder(), 70);
    EXPECT_FALSE(carried.persistent()); // now part of this room
    ASSERT_TRUE(CrownHandler::tmp);
    EXPECT_NE(CrownHandler::tmp.get(), &carried);
    EXPECT_TRUE(CrownHandler::tmp->persistent());
}

TEST_F(ClothesUpdateScriptTest, ABrideWhoDoesNotTakeTheCrownLeavesItWhereItIs) {
    engine::GameObject& carried = CarryACrown();
    Begin();
    EXPECT_EQ(carried.parent(), nullptr);
    EXPECT_EQ(CrownHandler::tmp.get(), &carried);
}

// The town map as its scene file has it: the wedding car's couple, named as the boutique's
// grown-ups, comes out below the wedding hall in the outfit stored at the boutique and the bride
// with the crown carried from there, while the wedding is on.
class ClothesUpdateOnTheTownMapTest : private support::FreshLaunch, public ::testing::Test {
protected:
    ClothesUpdateOnTheTownMapTest() {
        engine::WorldSettings settings;
        settings.headless = true;
        world = std::make_unique<engine::World>(settings);
        ApplyProjectSettings(*world);
        engine::SceneFiles::Install(*world);
        world->AddService(std::make_unique<engine::Prefs>(*world, engine::PersistentStore::InMemory()));
        world->service<engine::Device>().setDataFolder(folder.Path());
        auto& prefs = world->service<engine::Prefs>();
        // Back from the wedding hall's completed activity: the wedding car comes.
        for (const auto& [key, value] : {std::pair{"ScollingDone", 1},
                                         {"CurrentLevel", 4},
                                         {"LevelPlayed", 4},
                                         {"LevelComplete", 1},
                                         {"FemaleCharacter 1 clothes", 2},
                                         {"MaleCharacter 1 clothes", 1}}) {
            prefs.SetInt(key, value);
        }
    }
    // Opens the map and lets the car's sequence bring the couple out (a second after the map opens).
    void OpenTheMap() {
        ASSERT_TRUE(world->scenes().LoadSceneNow("2. Selection Scene"));
        for (int i = 0; i < 90; ++i) {
            world->Step(1.0 / 60.0);
        }
    }
    bool Shown(const char* path) const {
        const engine::GameObject* object = world->Find(path);
        return object && object->activeInHierarchy();
    }

    engine::test::TempFolder folder;
    std::unique_ptr<engine::World> world;
};

TEST_F(ClothesUpdateOnTheTownMapTest, TheCoupleWearsTheBoutiquesOutfitAndTheCrownWhileTheWeddingIsOn) {
    GameManager::isWeddingHall = true;
    // The copy a head area of the boutique left behind.
    engine::GameObject& crown = world->CreateObject("Crown");
    crown.setTag("crown");
    crown.AddComponent<engine::SpriteRenderer>();
    crown.AddComponent<engine::BoxCollider2D>();
    crown.AddComponent<Interactable>();
    CrownHandler::KeepCopyOf(crown);
    world->Destroy(crown);
    OpenTheMap();
    ASSERT_TRUE(Shown("/FemaleCharacter 1"));
    // Entry 2 of her list is Dress_4, entry 1 of his Dress_2.
    EXPECT_TRUE(Shown("/FemaleCharacter 1/Body/Dress_4"));
    EXPECT_FALSE(Shown("/FemaleCharacter 1/Body/Dress_1"));
    EXPECT_TRUE(Shown("/MaleCharacter 1/Body/Dress_2"));
    EXPECT_FALSE(Shown("/MaleCharacter 1/Body/Dress_1"));
    EXPECT_TRUE(Shown("/FemaleCharacter 1/Body/Head/Face/HeadArea/HeadPoint/Crown"));
}

TEST_F(ClothesUpdateOnTheTownMapTest, WithoutTheWeddingTheCoupleWearsItsOwn) {
    OpenTheMap();
    ASSERT_TRUE(Shown("/FemaleCharacter 1"));
    EXPECT_TRUE(Shown("/FemaleCharacter 1/Body/Dress_1"));
    EXPECT_FALSE(Shown("/FemaleCharacter 1/Body/Dress_4"));
    EXPECT_TRUE(Shown("/MaleCharacter 1/Body/Dress_1"));
}

} // namespace
} // namespace game::test
