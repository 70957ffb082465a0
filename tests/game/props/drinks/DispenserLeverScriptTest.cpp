#include "game/props/drinks/DispenserLeverScript.h"

#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "game/input/CameraController.h"
#include "game/props/stateful/StateChangerObject.h"
#include "game/props/stateful/SwitcherObject.h"
#include "tests/game/props/drinks/DispenserRoom.h"

namespace game::test {
namespace {

using DispenserLeverScriptTest = DispenserFixture;

TEST_F(DispenserLeverScriptTest, ARoomEnteredWithTheLeverOpenFillsTheGlassUnderTheTapAtOnce) {
    // The lever's first frame runs before the glass's: the glass still starts from its stored level.
    std::vector<engine::PersistentStore::Entry> store{{"WaterLever", 1}, {"Water1", 0.08f}};
    DispenserRoom room(store);
    EXPECT_TRUE(room.lever->isOpen);
    EXPECT_TRUE(room.glass->hasLiquid);
    EXPECT_NEAR(room.Level(), 0.12f, 1e-5f);
    room.Run(0.35f);
    EXPECT_GT(room.Level(), 0.12f);
}

// The lever's picture and its running water are the lever's other behaviours (a state changer and
// a switch that every press flips). They follow the lever's stored position as the room opens, so
// they agree with it whatever the room's file says (it may be older than the store's key).
TEST_F(DispenserLeverScriptTest, ThePictureAndTheWaterFollowTheStoredLever) {
    for (const int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        StateChangerObject* picture = nullptr;
        SwitcherObject* water = nullptr;
        engine::GameObject* stream = nullptr;
        DispenserRoom room({{"WaterLever", stored}}, true, [&](engine::GameObject& lever) {
            engine::World& world = lever.world();
            lever.AddComponent<engine::SpriteRenderer>();
            picture = &lever.AddComponent<StateChangerObject>();
            picture->isSpriteBased = true;
            for (const char* path : {"art/test/switch_on.svg", "art/test/switch_off.svg"}) {
                picture->arrayOfSpritesToChangeWith.push_back(
                    world.service<engine::Assets>().Load<engine::Sprite>(path));
            }
            water = &lever.AddComponent<SwitcherObject>();
            stream = &world.CreateObject("Running Water");
            stream->SetActive(false);
            water->arrayOfToTurnOn.emplace_back(stream);
        });
        room.Frame();
        EXPECT_EQ(room.lever->isOpen, stored == 1);
        EXPECT_EQ(stream->activeSelf(), stored == 1);
        EXPECT_EQ(water->touchCount, stored == 0) << "a switch that is on counts as tapped";
        EXPECT_EQ(picture->touchCount, stored);
        EXPECT_FALSE(CameraController::stop);
        // A finger on the lever presses every behaviour on it.
        for (engine::Behaviour* b : room.lever->gameObject().GetComponents<engine::Behaviour>()) {
            b->OnMouseDown();
            b->OnMouseUp();
        }
        EXPECT_EQ(room.lever->isOpen, stored == 0);
        EXPECT_EQ(stream->activeSelf(), stored == 0) << "a press still flips all three";
    }
}

} // namespace
} // namespace game::test
