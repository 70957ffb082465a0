/*
 * Checks the JSON that StateDump writes for objects, components and the run as a whole, and the
 * way Expectation looks up single fields of that state by dotted name. Each test builds objects in
 * the fixture's world, then either inspects the dumped entry or asks for a field through
 * ObjectField or RunField. Both return no value and fill in an error when a field cannot be
 * resolved, which differs from a field whose value is null.
 */
#include "engine/driver/StateDump.h"

#include "engine/ads/Ads.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefs.h"
#include "engine/driver/ComponentState.h"
#include "engine/driver/Expectation.h"
#include "engine/driver/ScriptParser.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Probe.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::CompareOp;
using engine::Expectation;
using engine::StateDump;
using nlohmann::json;

// A component with run-time state that only a hook shows.
class Spinner : public engine::Behaviour {
public:
    bool spinning = false;
};
// Initialising this constant registers the hook before the tests run. The 0.1f is deliberate:
// widened to double it is 0.10000000149011612, so a dump of "0.1" shows that floats are shortened
// in hook state too.
const bool spinnerState = engine::RegisterComponentState<Spinner>([](const Spinner& s, json& state) {
    state["isSpinning"] = s.spinning;
    state["speed"] = 0.1f;
});

class StateDumpTest : public support::WorldFixture {
protected:
    engine::SpriteRenderer& Sprite(engine::GameObject& o, int order, const std::string& layer = "Default") {
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.sortingOrder = order;
        r.sortingLayerName = layer;
        return r;
    }
    // Clears error first, so a message found afterwards belongs to the latest call. The lookup
    // includes inactive objects. A path that leads nowhere still goes on to ObjectField, which
    // answers "exists" with false.
    std::optional<json> Field(const std::string& path, const std::string& field) {
        error.clear();
        return Expectation::ObjectField(world().FindIncludingInactive(path), field, error);
    }
    std::string error;
};

TEST_F(StateDumpTest, OrdersAndTheSortingLayerComeFromTheWholeSubtree) {
    auto& table = Make("Table");
    auto& legs = Make("Legs", &table);
    auto& top = Make("Top", &table);
    // One renderer sits on an inactive object and the other is disabled, and both must count.
    // Leaving out either would make minOrder and maxOrder equal, both 9 or both -2.
    Sprite(legs, 9, "Background");
    Sprite(top, -2).setEnabled(false);
    legs.SetActive(false); // inactive renderers still count
    const json entry = StateDump::ObjectEntry(table);
    EXPECT_EQ(entry["sortingLayer"], "Background"); // first found depth-first
    EXPECT_EQ(entry["minOrder"], -2);
    EXPECT_EQ(entry["maxOrder"], 9);
    // With no renderer in the subtree the values are null rather than 0, since 0 is a valid
    // sorting order.
    const json bare = StateDump::ObjectEntry(Make("Empty"));
    EXPECT_EQ(bare["sortingLayer"], nullptr);
    EXPECT_EQ(bare["minOrder"], nullptr);
    EXPECT_EQ(bare["maxOrder"], nullptr);
}

TEST_F(StateDumpTest, PositionsAreWorldScalesAreLocalAndFloatsAreShort) {
    auto& room = Make("Room");
    // The room's offset and scale apply to the cup's position: x is 1 + 2 * 0.05 = 1.1 and y is 2
    // * 0.1 = 0.2. The cup's scale stays at its own 0.3 instead of the combined 0.6.
    room.transform().setPosition({1, 0, 0});
    room.transform().setLocalScale({2, 2, 1});
    auto& cup = Make("Cup", &room);
    cup.transform().setLocalPosition({0.05f, 0.1f, 0});
    cup.transform().setLocalScale({0.3f, 0.3f, 1});
    const json entry = StateDump::ObjectEntry(cup);
    // Comparing the printed text catches float noise: 1.1f written as a double would show as
    // 1.100000023841858.
    EXPECT_EQ(entry["position"].dump(), "[1.1,0.2,0.0]");
    EXPECT_EQ(entry["localScale"].dump(), "[0.3,0.3,1.0]");
    EXPECT_EQ(entry["layer"], "Default");
    EXPECT_EQ(entry["tag"], "Untagged");
}

TEST_F(StateDumpTest, ReferencesAreWrittenAsPaths) {
    auto& a = MakeWith<support::Probe>("A");
    auto& b = MakeWith<support::Probe>("B");
    // target refers to an object and is written as its path; other refers to a component, so "#"
    // and the component's type name follow the path. The empty second handle in targets keeps its
    // place in the array as null.
    a.target.reset(&b.gameObject());
    a.other.reset(&b);
    a.targets = {engine::Handle<engine::GameObject>(&b.gameObject()), {}};
    const json fields = StateDump::ComponentEntry(a)["fields"];
    EXPECT_EQ(fields["target"], "/B");
    EXPECT_EQ(fields["other"], "/B#TestProbe");
    EXPECT_EQ(fields["targets"], json::array({"/B", nullptr}));
    // Nobody resets a.target, yet it must read as null straight after the object is destroyed.
    world().Destroy(b.gameObject());
    EXPECT_EQ(StateDump::ComponentEntry(a)["fields"]["target"], nullptr);
}

TEST_F(StateDumpTest, RunTimeStateIsAddedByAHookAndReadByExpect) {
    auto& wheel = MakeWith<Spinner>("Wheel");
    wheel.spinning = true;
    const json entry = StateDump::ComponentEntry(wheel);
    EXPECT_EQ(entry["state"]["isSpinning"], true);
    EXPECT_EQ(entry["state"]["speed"].dump(), "0.1");
    // Expect names the hook's value as if it were a component field, without "state" in the path.
    EXPECT_EQ(Field("/Wheel", "Spinner.isSpinning"), json(true)) << error;
    // Types without a hook have no state key.
    EXPECT_FALSE(StateDump::ComponentEntry(MakeWith<support::Probe>("P")).contains("state"));
}

TEST_F(StateDumpTest, ExpectFieldsReachObjectKeysPartsAndComponentFields) {
    auto& room = Make("Room");
    auto& plate = Make("Plate", &room);
    plate.transform().setPosition({1.5f, -2, 0});
    Sprite(plate, 4);
    auto& probe = plate.AddComponent<support::Probe>();
    probe.count = 7;
    // The plate is inactive for all the lookups below, so they also show that expect can read
    // hidden objects.
    plate.SetActive(false);

    // A part of a vector can be named by letter or by index from 0, so position.1 is y, here -2.
    EXPECT_EQ(Field("/Room/Plate", "position.x"), json(1.5)) << error;
    EXPECT_EQ(Field("/Room/Plate", "position.1"), json(-2.0)) << error;
    EXPECT_EQ(Field("/Room/Plate", "activeSelf"), json(false));
    EXPECT_EQ(Field("/Room/Plate", "parent"), json("/Room"));
    EXPECT_EQ(Field("/Room/Plate", "maxOrder"), json(4));
    EXPECT_EQ(Field("/Room/Plate", "TestProbe.count"), json(7));
    // A base type finds its subtypes; fields of the base and of the type itself.
    EXPECT_EQ(Field("/Room/Plate", "Renderer.sortingOrder"), json(4));
    EXPECT_EQ(Field("/Room/Plate", "SpriteRenderer.color.a"), json(1.0));
    EXPECT_EQ(Field("/Room/Plate", "exists"), json(true));
    EXPECT_EQ(Field("/Room/Gone", "exists"), json(false));

    EXPECT_FALSE(Field("/Room/Gone", "activeSelf"));
    EXPECT_EQ(error, "no such object");
    // The misspelling is deliberate. "cuont" does not contain "count", so finding "count" in the
    // message proves that it names the real field.
    EXPECT_FALSE(Field("/Room/Plate", "TestProbe.cuont"));
    EXPECT_NE(error.find("has no field 'cuont'"), std::string::npos) << error;
    EXPECT_NE(error.find("count"), std::string::npos) << error;
    // The plate has no Collider, and the message lists the components it does have.
    EXPECT_FALSE(Field("/Room/Plate", "Collider.size"));
    EXPECT_NE(error.find("components: SpriteRenderer, TestProbe"), std::string::npos) << error;
    EXPECT_FALSE(Field("/Room/Plate", "position.q"));
}

TEST_F(StateDumpTest, RunValuesIncludeTheSceneAndStoredKeys) {
    std::string e;
    EXPECT_EQ(Expectation::RunField(world(), "timeScale", e), json(1.0));
    EXPECT_EQ(Expectation::RunField(world(), "camera", e), json(nullptr));
    // A key that was never stored reads as 0 and is no error, whereas an unknown field such as
    // "weather" is refused with a hint at the prefs.KEY form.
    EXPECT_EQ(Expectation::RunField(world(), "prefs.Missing Key", e), json(0));
    EXPECT_FALSE(Expectation::RunField(world(), "weather", e));
    EXPECT_NE(e.find("prefs.KEY"), std::string::npos);
    // A key stored as 0 and a missing one read alike; hasPref tells them apart.
    world().service<engine::Prefs>().SetInt("Zero", 0);
    EXPECT_EQ(Expectation::RunField(world(), "prefs.Zero", e), json(0));
    EXPECT_EQ(Expectation::RunField(world(), "hasPref.Zero", e), json(true));
    EXPECT_EQ(Expectation::RunField(world(), "hasPref.Missing Key", e), json(false));
}

TEST_F(StateDumpTest, TheRunsAdvertisingRequestsAreInTheHeader) {
    // Must come before the request below, after which ads holds data. On a non-const json,
    // operator[] adds an absent key as null, so the check passes whether the key is missing or
    // null.
    EXPECT_EQ(StateDump::Header(world())["ads"], nullptr) << "no SDK, no entry";
    engine::AdSdk& sdk = world().service<engine::Ads>().sdk();
    sdk.CreateInterstitial("Salon")->LoadAd(engine::AdRequest().AddKeyword("game").AddExtra("npa", "1"));
    std::string e;
    EXPECT_EQ(Expectation::RunField(world(), "ads.requestCount", e), json(1));
    // requests.0 is the first request. Objects compare by content, not by the order of their keys,
    // and the extra "npa" must stay the string "1" and not become a number.
    EXPECT_EQ(
        Expectation::RunField(world(), "ads.requests.0", e),
        json::parse(R"({"format":"Interstitial","unit":"Salon","keywords":["game"],"extras":{"npa":"1"}})"));
}

} // namespace
