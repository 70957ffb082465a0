#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "game/characters/CharacterManager.h"
#include "game/input/PlacingObjectData.h"
#include "game/input/TouchSurvey.h"
#include "game/shell/HeadlessScene.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace game::test {
namespace {

bool OnACharacter(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o; o = o->parent()) {
        if (o->GetComponent<CharacterManager>()) {
            return true;
        }
    }
    return false;
}

// The real hall in free play: the things a child plays with are the draggable items and the props
// that answer a tap (found by the touch survey, the interface's buttons left out) and the places of
// the room that take something (its seats, stools, tables and shelves; the characters' own hands,
// mouths and heads are not counted).
TEST(WeddingHallSceneTest, TheHallHoldsAtLeastFortyThingsToPlayWith) {
    HeadlessScene hall("8. Wedding Scene", {1280, 720}, [](engine::World& world) {
        world.service<engine::Prefs>().SetInt("8. Wedding SceneActivityNotComplete", 1);
    });
    ASSERT_TRUE(hall.loaded());
    hall.Frames(100);
    std::multiset<std::string> things; // the three glasses have one name
    for (const TouchSurvey::Target& t : TouchSurvey::Find(hall.world())) {
        // The how-to button on the camera is the interface's, as the buttons are.
        if ((t.kind == TouchSurvey::Kind::Item || t.kind == TouchSurvey::Kind::Prop) &&
            t.path.rfind("/Main Camera/", 0) != 0) {
            things.insert(std::string(TouchSurvey::KindName(t.kind)) + " " + t.path);
        }
    }
    for (const PlacingObjectData* area : hall.world().FindObjectsOfType<PlacingObjectData>()) {
        if (!OnACharacter(area->gameObject())) {
            things.insert("place " + area->gameObject().path());
        }
    }
    std::string list;
    for (const std::string& thing : things) {
        list += "\n  " + thing;
    }
    EXPECT_GE(things.size(), 40u) << list;
    EXPECT_EQ(things.count("item /Panda"), 1u) << list;
    EXPECT_EQ(things.count("place /Wedding Couch/Groom Seat"), 1u) << list;
    EXPECT_EQ(things.count("prop /Fire Crackers"), 1u) << list;
}

} // namespace
} // namespace game::test
