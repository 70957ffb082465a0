/*
 * Drops a character on a seat's placing area and checks what sitting down sets off: the character
 * can no longer be dragged, the area's collider goes off, and the name of the seat object above
 * the area decides which treatment starts. The parameterised test uses the room fixture with a
 * shower and a tool wired in. The last test builds a bare world by hand for a shower that has no
 * washing component.
 */
#include "game/characters/SittingScript.h"

#include "engine/core/Reflection.h"
#include "support/RoomFixture.h"

namespace game::test {
namespace {

// A stand-in for the salon's washing component, which the seat only knows by its field name.
class WasherStandIn : public engine::Behaviour {
public:
    bool operationStart = false;
};

// The constant exists for its initialiser, which registers the type during static initialisation,
// before a test body runs. The registered string must stay equal to the field name that the seat
// looks up.
const bool registeredWasher = engine::RegisterType<WasherStandIn, engine::Behaviour>(
    "WasherStandIn", [](auto& t) { t.field("operationStart", &WasherStandIn::operationStart); });

struct SeatCase {
    const char* seatName;
    bool washing;
    bool pedicureOn;
};

class SeatTest : public RoomFixture, public ::testing::WithParamInterface<SeatCase> {};

TEST_P(SeatTest, ASeatLocksTheCharacterClosesItselfAndStartsItsTreatment) {
    engine::GameObject& seat = MakeObject(GetParam().seatName, {0.0f, 0.0f});
    PlacingObjectData& area = MakeArea("SeatArea", {0.0f, 0.0f}, {1.0f, 1.0f}, 1, 20, &seat);
    auto& sitting = area.gameObject().AddComponent<SittingScript>();
    engine::GameObject& shower = MakeObject("Shower", {4.0f, 3.0f});
    auto& washer = shower.AddComponent<WasherStandIn>();
    engine::GameObject& tool = MakeObject("PedicureTool", {-4.0f, -3.0f});
    auto& toolBox = AddBox(tool, {1.0f, 1.0f});
    // The collider starts off, so finding it on after the drop shows that the seat switched it on.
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

// Tests are named by index because "pedicure (2)" holds a space and brackets, which test names do
// not allow.
INSTANTIATE_TEST_SUITE_P(Seats, SeatTest,
                         ::testing::Values(SeatCase{"SofaObject", true, false},
                                           SeatCase{"pedicure (2)", false, true},
                                           SeatCase{"Chair", false, false}),
                         [](const auto& info) { return std::to_string(info.index); });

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
    area.arrayOfPoints.emplace_back(&point);
    auto& sitting = areaObject.AddComponent<SittingScript>();
    // A plain object without the washing component, and the pedicure reference stays unset. The
    // drop must still lock the character and close the area.
    sitting.shower = &world.CreateObject("Shower");
    engine::GameObject& character = world.CreateObject("Girl");
    auto& item = character.AddComponent<Interactable>();
    world.EndConstruction();
    world.Step(1.0f / 60.0f);
    PlaceOn(area, character);
    EXPECT_FALSE(item.isAllowToDrag);
    EXPECT_FALSE(box.enabled());
}

} // namespace
} // namespace game::test
