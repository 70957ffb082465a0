#include "game/props/drinks/DispenserLeverScript.h"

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

} // namespace
} // namespace game::test
