#include "game/input/TouchSurvey.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "game/input/CameraController.h"
#include "game/input/Interactable.h"
#include "game/shell/HeadlessScene.h"
#include "support/RoomFixture.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace game::test {
namespace {

// ---------------------------------------------------------------- the survey on a small room

class TouchSurveyTest : public RoomFixture {};

TEST_F(TouchSurveyTest, FindsItemsAndPropsByWhatTheyAreAndMeasuresThemAsTheFingerReachesThem) {
    Interactable& coin = MakeItem("Coin", {-3.0f, 0.0f}, 1, {0.3f, 0.3f});
    Interactable& stuck = MakeItem("Stuck", {3.0f, 0.0f}, 1, {0.3f, 0.3f});
    stuck.isAllowToDrag = false;
    MakeGround("Floor", {0.0f, -3.0f});
    Begin();
    const std::vector<TouchSurvey::Target> targets = TouchSurvey::Find(world);
    std::set<std::string> found;
    for (const TouchSurvey::Target& t : targets) {
        found.insert(std::string(TouchSurvey::KindName(t.kind)) + " " + t.path);
    }
    EXPECT_TRUE(found.count("item /Coin"));
    EXPECT_FALSE(found.count("item /Stuck")) << "an item that may not be dragged is not touchable";
    EXPECT_FALSE(found.count("prop /Floor")) << "ground answers nothing";

    const auto it = std::find_if(targets.begin(), targets.end(),
                                 [](const TouchSurvey::Target& t) { return t.path == "/Coin"; });
    ASSERT_NE(it, targets.end());
    // A 0.3-unit coin on a 1080-pixel-high view of 10.8 units: 30 px drawn, 72 px to the finger.
    const TouchSurvey::Area area = TouchSurvey::Measure(world, *it, true);
    EXPECT_NEAR(area.fit, 72, 2);
    EXPECT_EQ(TouchSurvey::AnswerAt(world, area.centre), &coin.gameObject());
}

TEST_F(TouchSurveyTest, ANeighbourTakesThePointsNearerToIt) {
    MakeItem("Left", {-0.2f, 0.0f}, 1, {0.3f, 0.3f});
    MakeItem("Right", {0.2f, 0.0f}, 1, {0.3f, 0.3f});
    Begin();
    for (const TouchSurvey::Target& t : TouchSurvey::Find(world)) {
        const int alone = TouchSurvey::Measure(world, t, true).fit;
        const int among = TouchSurvey::Measure(world, t, false).fit;
        EXPECT_NEAR(alone, 72, 2) << t.path;
        // 0.4 units apart: each keeps the 0.56 units nearer to it.
        EXPECT_NEAR(among, 56, 3) << t.path;
    }
}

// ---------------------------------------------------------------- every touchable thing answers

// What a child can see and hear of the room at one frame, by object path: the drawn state of every
// renderer and the sounds of every sound source.
struct Snapshot {
    std::map<std::string, std::string> seen;
    std::map<std::string, std::string> heard;
};

std::string Rounded(float v) {
    std::ostringstream s;
    s.precision(3);
    s << std::fixed << v;
    return s.str();
}

void Look(const engine::GameObject& object, Snapshot& out) {
    int i = 0;
    for (const auto& c : object.components()) {
        const std::string key = object.path() + "#" + std::to_string(i++);
        if (const auto* r = dynamic_cast<const engine::Renderer*>(c.get())) {
            std::ostringstream s;
            s << r->isActiveAndEnabled() << " " << r->sortingLayerName << " " << r->sortingOrder;
            if (r->isActiveAndEnabled()) {
                const engine::Bounds b = r->bounds();
                s << " " << Rounded(b.center.x) << " " << Rounded(b.center.y) << " " << Rounded(b.extents.x)
                  << " " << Rounded(b.extents.y);
            }
            if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(r)) {
                s << " " << (sprite->sprite ? sprite->sprite->path : "") << " " << Rounded(sprite->color.r)
                  << Rounded(sprite->color.a);
            }
            if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(r)) {
                s << " particles " << particles->particleCount();
            }
            out.seen[key] = s.str();
        }
        if (const auto* graphic = dynamic_cast<const engine::Graphic*>(c.get())) {
            // A button pressed shrinks: its graphics' place and size on screen.
            const glm::vec3 scale = graphic->transform().lossyScale();
            out.seen[key] = std::to_string(graphic->isActiveAndEnabled()) + " " +
                            Rounded(graphic->screenCenter().x) + " " + Rounded(graphic->screenCenter().y) +
                            " " + Rounded(scale.x) + " " + Rounded(graphic->color.a);
        }
        if (const auto* source = dynamic_cast<const engine::AudioSource*>(c.get())) {
            std::ostringstream s;
            s << source->isPlaying() << " " << (source->clip ? source->clip->path : "");
            for (const std::string& shot : source->playingOneShots()) {
                s << " " << shot;
            }
            out.heard[key] = s.str();
        }
    }
    for (int k = 0; k < object.childCount(); ++k) {
        Look(*object.child(k), out);
    }
}

Snapshot Look(engine::World& world) {
    Snapshot out;
    for (const engine::GameObject* root : world.Roots()) {
        Look(*root, out);
    }
    return out;
}

bool Differs(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b) {
    return a != b;
}

constexpr int kAnswerFrames = 6; // 100 ms
constexpr int kLeastTouchPixels = 48;

// A room surveyed: its scene, how far its camera scrolls either way, and the stored progress it is
// opened with (free play, where every thing of the room can be touched).
struct SurveyedRoom {
    std::string scene;
    float cameraLimit;
    std::string activityDoneKey; // set to 1 before the room opens; empty for none

    friend void PrintTo(const SurveyedRoom& r, std::ostream* os) { *os << r.scene; }
};

// The real room, loaded from its scene file as the game loads it, at 1280x720, settled past its
// restore step, with the camera where a child looking at `cameraX` would have scrolled it.
class RealRoom : public HeadlessScene {
public:
    RealRoom(const SurveyedRoom& room, float cameraX)
        : HeadlessScene(room.scene, {1280, 720}, [&room](engine::World& world) {
              if (!room.activityDoneKey.empty()) {
                  world.service<engine::Prefs>().SetInt(room.activityDoneKey, 1);
              }
          }) {
        Frames(100);
        if (CameraController* cc = CameraController::instance.get()) {
            cc->ScrollBy(cameraX - world().mainCamera()->transform().position().x);
        }
        Frames(1);
    }
};

class TouchAnswerTest : public ::testing::TestWithParam<SurveyedRoom> {};

// Table-driven over every touchable thing the survey finds in the room (items, props, buttons, the
// cupboards' doors): where the camera shows it, it is at least 48 px to a finger on its own, and a
// tap on it, where the finger reaches it among its neighbours, changes something seen and something
// heard within six frames, compared with the same room left alone.
TEST_P(TouchAnswerTest, EveryTouchableThingAnswersWithinSixFrames) {
    const SurveyedRoom& room = GetParam();
    auto cameraFor = [&room](const engine::Bounds& area) {
        return std::clamp(area.center.x, -room.cameraLimit, room.cameraLimit);
    };
    std::vector<TouchSurvey::Target> targets;
    {
        RealRoom survey(room, 0.0f);
        ASSERT_TRUE(survey.loaded());
        for (const TouchSurvey::Target& t : TouchSurvey::Find(survey.world())) {
            targets.push_back(t);
        }
    }
    ASSERT_GT(targets.size(), 40u);

    std::map<float, std::vector<Snapshot>> quiet; // the room left alone, frame by frame, by camera x
    int checked = 0;
    for (const TouchSurvey::Target& target : targets) {
        SCOPED_TRACE(std::string(TouchSurvey::KindName(target.kind)) + " " + target.path);
        const float cameraX = cameraFor(target.area);
        if (!quiet.count(cameraX)) {
            RealRoom alone(room, cameraX);
            std::vector<Snapshot>& frames = quiet[cameraX];
            for (int f = 0; f <= kAnswerFrames; ++f) {
                alone.Frames(1);
                frames.push_back(Look(alone.world()));
            }
        }
        RealRoom here(room, cameraX);
        engine::World& world = here.world();
        // The same target in this room, where the camera now shows it.
        const std::vector<TouchSurvey::Target> found = TouchSurvey::Find(world);
        const auto same = std::find_if(found.begin(), found.end(), [&](const TouchSurvey::Target& t) {
            return t.kind == target.kind && t.path == target.path;
        });
        ASSERT_NE(same, found.end());
        EXPECT_GE(TouchSurvey::Measure(world, *same, true).fit, kLeastTouchPixels)
            << "too small for a finger";
        const TouchSurvey::Area area = TouchSurvey::Measure(world, *same, false);
        ASSERT_GT(area.fit, 0) << "no point of the screen reaches it";
        world.input().Push({engine::InputEvent::Kind::FingerDown, 0, area.centre, true});
        bool seen = false;
        bool heard = false;
        for (int f = 0; f <= kAnswerFrames && !(seen && heard); ++f) {
            if (f == 1) {
                world.input().Push({engine::InputEvent::Kind::FingerUp, 0, area.centre, true});
            }
            here.Frames(1);
            const Snapshot now = Look(world);
            seen = seen || Differs(now.seen, quiet[cameraX][f].seen);
            heard = heard || Differs(now.heard, quiet[cameraX][f].heard);
        }
        EXPECT_TRUE(seen) << "nothing to see within " << kAnswerFrames << " frames";
        EXPECT_TRUE(heard) << "nothing to hear within " << kAnswerFrames << " frames";
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(targets.size()));
}

INSTANTIATE_TEST_SUITE_P(Rooms, TouchAnswerTest,
                         ::testing::Values(SurveyedRoom{"7. Dining Room Scene", 8.4f, ""},
                                           SurveyedRoom{"8. Wedding Scene", 8.4f,
                                                        "8. Wedding SceneActivityNotComplete"}),
                         [](const auto& info) {
                             std::string name = info.param.scene.substr(info.param.scene.find(' ') + 1);
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

} // namespace
} // namespace game::test
