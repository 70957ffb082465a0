/*
 * Runs small text scripts against a live world and checks what the game saw, what was printed and
 * how the run ended. A script is parsed into commands, the driver turns them into touches, keys
 * and checks, and it advances the world through a callback supplied by the fixture. Behaviours in
 * the scene record the input they meet in Update, JSON results go to one stream and failure
 * messages to another. Driver state such as a finger held down or a mode switched on lasts from
 * one script to the next within a test.
 */
#include "engine/driver/Driver.h"

#include "engine/core/Camera.h"
#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/driver/ScriptParser.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Probe.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using engine::Driver;
using engine::TouchPhase;

// Writes down finger 0 on every frame it is there.
class TouchLog : public engine::Behaviour {
public:
    struct Seen {
        long long frame;
        double time;
        TouchPhase phase;
        glm::vec2 position;
    };
    // One entry for each frame with a finger present, in frame order, so both positions and
    // durations can be read from it. Tests empty it between scripts where they need a fresh start.
    std::vector<Seen> seen;
    std::vector<long long> backFrames;

    void Update() override {
        const auto& input = world().input();
        if (input.touchCount() > 0) {
            const auto& t = input.touch(0);
            seen.push_back({world().time().frameCount(), world().time().time(), t.phase, t.position});
        }
        if (input.backKeyDown()) {
            backFrames.push_back(world().time().frameCount());
        }
    }
    // Returns copies in frame order, so a result stays valid after `seen` is cleared or grows.
    std::vector<Seen> Phase(TouchPhase phase) const {
        std::vector<Seen> out;
        for (const Seen& s : seen) {
            if (s.phase == phase) {
                out.push_back(s);
            }
        }
        return out;
    }
};

// Keeps a sequence running for `seconds` after each finger lift, like a drop that tweens into place.
class SlowDrop : public engine::Behaviour {
public:
    float seconds = 0.3f;
    // Negative until a sequence has run to its end, so a value above 0 tells that one did.
    double finishedAt = -1.0;
    void Update() override {
        const auto& input = world().input();
        if (input.touchCount() > 0 && input.touch(0).phase == TouchPhase::Ended) {
            StartSequence(Run());
        }
    }
    engine::Sequence Run() {
        co_await engine::Wait(seconds);
        // Taken from the game clock, the one the world reports, so a test can compare the two
        // directly.
        finishedAt = world().time().time();
    }
};

class DriverTest : public support::WorldFixture {
protected:
    DriverTest() {
        auto& camera = Make("Main Camera");
        camera.setTag("MainCamera");
        camera.transform().setPosition({0, 0, engine::kCameraDepth});
        // Its orthographicSize is 5.4, as the dump test shows: 1080 pixels over 2 * 5.4 units give
        // the 100 pixels a unit that the expected positions rely on.
        camera.AddComponent<engine::Camera>();
        log = &MakeWith<TouchLog>("Log");
        // The driver gets its frames from this callback, which steps the fixture's world and
        // answers whether the game goes on. Results are written to `out`, failures to `err`.
        driver = std::make_unique<Driver>(
            world(), [this] { return StepOnce(); }, kFrame, out, err);
    }

    bool StepOnce() {
        Step();
        ++steps;
        // False from the step numbered stopAfter on: with 3, the first two steps answer true and
        // the third false.
        return steps < stopAfter;
    }

    int Play(const std::string& script) {
        auto parsed = engine::ScriptParser::Parse(script);
        // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void.
        // Commands that did parse are therefore still run after an error.
        EXPECT_TRUE(parsed.errors.empty()) << engine::ScriptParser::Describe(parsed.errors, "test");
        return driver->Run(parsed.commands);
    }

    // `out` gathers the lines of every script played so far in the test. A line that is not JSON
    // makes parse throw, which fails the test.
    std::vector<nlohmann::json> OutputLines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    std::ostringstream out;
    std::ostringstream err;
    TouchLog* log = nullptr;
    // Declared after the streams it was given, so it is destroyed before them.
    std::unique_ptr<Driver> driver;
    long long steps = 0;
    long long stopAfter = 1'000'000;
};

TEST_F(DriverTest, TapIsBeganThenEndedOnTheNextFrameAtTheTarget) {
    ASSERT_EQ(Play("tap 1,-0.5\n"), 0) << err.str();
    ASSERT_EQ(log->seen.size(), 2u);
    EXPECT_EQ(log->seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(log->seen[1].phase, TouchPhase::Ended);
    EXPECT_EQ(log->seen[1].frame, log->seen[0].frame + 1);
    // 100 pixels a unit around the screen centre.
    EXPECT_EQ(log->seen[0].position, glm::vec2(1060, 490));
    EXPECT_EQ(log->seen[1].position, glm::vec2(1060, 490));
    EXPECT_FALSE(driver->fingerDown());
}

TEST_F(DriverTest, DragReachesTheEndAfterItsSecondsThenLifts) {
    ASSERT_EQ(Play("drag px:100,100 px:400,700 0.5\n"), 0) << err.str();
    const auto began = log->Phase(TouchPhase::Began);
    const auto ended = log->Phase(TouchPhase::Ended);
    ASSERT_EQ(began.size(), 1u);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(began[0].position, glm::vec2(100, 100));
    // The first frame the finger is at the end is 0.5 s after it went down, in 30 steps of 1/60 s.
    const glm::vec2 end(400, 700);
    // Searches for the first frame at the end point, because the finger is seen there again when
    // it lifts.
    const auto at =
        std::find_if(log->seen.begin(), log->seen.end(), [&](const auto& s) { return s.position == end; });
    ASSERT_NE(at, log->seen.end());
    EXPECT_NEAR(at->time - began[0].time, 0.5, 1e-6);
    EXPECT_EQ(at->frame - began[0].frame, 30);
    const auto moved = log->Phase(TouchPhase::Moved);
    // One Began, 30 Moved and one Ended: the finger is there for 32 frames, and the last move
    // lands exactly on the end.
    EXPECT_EQ(moved.size(), 30u);
    // Evenly: the first step is a thirtieth of the way.
    EXPECT_NEAR(moved.front().position.x, 110.0f, 1e-3f);
    EXPECT_EQ(ended[0].position, end);
    EXPECT_EQ(ended[0].frame, at->frame + 1);
}

TEST_F(DriverTest, DragWaitsForTheDropToSettleButNotForever) {
    auto& drop = MakeWith<SlowDrop>("Drop");
    ASSERT_EQ(Play("drag 0,0 1,1 0.1\n"), 0) << err.str();
    ASSERT_GT(drop.finishedAt, 0.0);
    // Nothing more than the sequence: the drag ends on the frame it finished.
    EXPECT_NEAR(world().time().time(), drop.finishedAt, 1e-9);

    // Longer than the settle limit, so this time the drag has to give up while the sequence still
    // runs.
    drop.seconds = 5.0f;
    const double before = world().time().time();
    ASSERT_EQ(Play("drag 0,0 1,1 0\n"), 0);
    // Press, one move, release, then at most the settle limit.
    EXPECT_NEAR(world().time().time() - before, 3 * kFrame + Driver::kSettleSeconds, 1e-6);
}

TEST_F(DriverTest, DragWaitsForATweenStartedByTheDrop) {
    auto& item = Make("Item");
    struct Snap : engine::Behaviour {
        void Update() override {
            const auto& input = world().input();
            if (input.touchCount() > 0 && input.touch(0).phase == TouchPhase::Ended) {
                world().service<engine::Tweens>().Move(gameObject(), {4, 0, 0}, 0.25f);
            }
        }
    };
    item.AddComponent<Snap>();
    // No frames command stands between the two lines, so the check passes only if the drag itself
    // waited out the 0.25 s tween.
    ASSERT_EQ(Play("drag 0,0 1,1 0\nexpect /Item position.x ~= 4\n"), 0) << err.str();
    EXPECT_EQ(world().service<engine::Tweens>().activeCount(), 0);
}

TEST_F(DriverTest, TappingAButtonByNameClicksIt) {
    auto& canvas = Make("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& o = Make("Play Button", &canvas);
    o.transform().setLocalPosition({-400, 300, 0});
    o.AddComponent<engine::RectTransform>().size = {200, 100};
    o.AddComponent<engine::Image>();
    int clicks = 0;
    o.AddComponent<engine::Button>().AddListener([&] { ++clicks; });
    Step();
    // The target is the rest of the line, so a name with a space needs no quotes here.
    ASSERT_EQ(Play("tap Play Button\nframes 1\n"), 0) << err.str();
    EXPECT_EQ(clicks, 1);
    // A point in the corner, away from the button: the count must stay at 1.
    ASSERT_EQ(Play("tap px:10,10\nframes 1\n"), 0);
    EXPECT_EQ(clicks, 1);
}

// A pad of buttons named "Key 1", "Key 2", "Key 4" that writes down what was pressed, and a probe whose
// count and label are the values to type.
class DriverTypeTest : public DriverTest {
protected:
    DriverTypeTest() {
        auto& canvas = Make("Canvas");
        canvas.AddComponent<engine::Canvas>();
        float x = -600.0f;
        for (const char key : {'1', '2', '4'}) {
            auto& o = Make(std::string("Key ") + key, &canvas);
            // x is raised before it is used, which puts the keys at -400, -200 and 0. At 150 wide
            // they leave gaps of 50, so a tap at a centre meets one key.
            o.transform().setLocalPosition({x += 200.0f, 0, 0});
            o.AddComponent<engine::RectTransform>().size = {150, 150};
            o.AddComponent<engine::Image>();
            // `key` is captured by value, as the loop variable is gone by the time the button is
            // clicked.
            o.AddComponent<engine::Button>().AddListener([this, key] { typed += key; });
        }
        probe = &MakeWith<support::Probe>("Task");
        Step();
    }
    std::string typed;
    support::Probe* probe = nullptr;
};

TEST_F(DriverTypeTest, TypeTapsTheKeyOfEachCharacterOfTheValue) {
    probe->count = 412;
    probe->label = "2114";
    // Each character in turn replaces the {}: 412 taps "Key 4", "Key 1" and "Key 2". The quotes
    // keep the space in the pattern.
    ASSERT_EQ(Play("type /Task TestProbe.count \"Key {}\"\nframes 1\n"), 0) << err.str();
    EXPECT_EQ(typed, "412");
    // Each character is a tap of its own: down one frame, up the next.
    EXPECT_EQ(log->Phase(TouchPhase::Began).size(), 3u);
    EXPECT_EQ(log->Phase(TouchPhase::Ended).size(), 3u);
    typed.clear();
    // The pattern may also be a path, and the value may be text. The doubled 1 has to arrive as
    // two clicks, not one.
    ASSERT_EQ(Play("type Task TestProbe.label \"/Canvas/Key {}\"\n"), 0) << err.str();
    EXPECT_EQ(typed, "2114");
}

TEST_F(DriverTypeTest, TypeFailsOnAMissingKeyFieldOrObjectOrAnEmptyValue) {
    struct Case {
        int count;
        const char* label;
        const char* script;
        const char* message;
    };
    // The first case has a key for 1 but none for 9, and its message gives the whole value and the
    // key not found. The others fail on the field, the object and an empty label.
    const Case cases[] = {
        {19, "", "type /Task TestProbe.count \"Key {}\"\n", "typing \"19\": no object 'Key 9'"},
        {1, "", "type /Task TestProbe.cuont \"Key {}\"\n", "has no field 'cuont'"},
        {1, "", "type /Nowhere TestProbe.count \"Key {}\"\n", "no object '/Nowhere'"},
        {1, "", "type /Task TestProbe.label \"Key {}\"\n", "nothing to type"},
    };
    for (const Case& c : cases) {
        // `err` keeps growing over runs, so it is emptied to make the search below see this case's
        // message only.
        err.str("");
        probe->count = c.count;
        probe->label = c.label;
        EXPECT_EQ(Play(c.script), 1) << c.script;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

TEST_F(DriverTest, PressMoveReleaseFollowTheFinger) {
    ASSERT_EQ(Play("press px:10,10\nmove px:20,10 0.1\nmove px:20,30\nrelease\n"), 0) << err.str();
    const auto moved = log->Phase(TouchPhase::Moved);
    // The two moves give 6 + 1 entries, so index 5 is the end of the timed move and index 6 the
    // instant one.
    ASSERT_EQ(moved.size(), 7u); // 6 frames for 0.1 s, 1 for no time
    EXPECT_EQ(moved[5].position, glm::vec2(20, 10));
    EXPECT_EQ(moved[6].position, glm::vec2(20, 30));
    // release takes no position; the finger lifts where the last move left it.
    EXPECT_EQ(log->Phase(TouchPhase::Ended).at(0).position, glm::vec2(20, 30));
}

TEST_F(DriverTest, FingerMisuseIsAFailure) {
    // The message counts script lines from 1 and repeats the command, which is what the next check
    // looks for.
    EXPECT_EQ(Play("move 1,1\n"), 1);
    EXPECT_NE(err.str().find("line 1 (move 1,1): finger 0 is not down"), std::string::npos) << err.str();
    // The press succeeds and stays down, so it is the tap that fails.
    EXPECT_EQ(Play("press 0,0\ntap 1,1\n"), 1);
    EXPECT_NE(err.str().find("already down"), std::string::npos);
}

TEST_F(DriverTest, AfterOnscreenATouchOffTheScreenFailsBeforeTheFingerGoesDown) {
    // Until a script asks, a point past the edge is touched like any other.
    ASSERT_EQ(Play("tap px:-5,10\n"), 0) << err.str();
    EXPECT_EQ(log->Phase(TouchPhase::Began).size(), 1u);
    // The screen is 1920x1080 pixels, 100 a unit around its centre; its far edges are outside it.
    ASSERT_EQ(Play("onscreen\ntap px:0,0\ntap px:1919,1079\ndrag px:10,10 px:1900,1000 0.1\n"), 0)
        << err.str();
    // These do not repeat `onscreen`: the mode stays on from the script above. In world units, 9.7
    // is pixel 960 + 970 = 1930, past 1919, and 5.5 is 540 + 550 = 1090, past 1079.
    const char* offScreen[] = {
        "tap px:-5,10\n",
        "press 9.7,0\n",
        "tap px:1920,10\n",
        "drag px:10,10 px:10,1080\n",
        "press px:10,10\nmove 0,5.5\n",
    };
    for (const char* script : offScreen) {
        err.str("");
        log->seen.clear();
        EXPECT_EQ(Play(script), 1) << script;
        EXPECT_NE(err.str().find("is off the screen"), std::string::npos) << err.str();
        // Nothing reached the game at the point no finger can touch.
        for (const auto& touch : log->seen) {
            // The log need not be empty, since the last script makes a good press before its bad
            // move. What counts is that no logged position lies outside.
            EXPECT_TRUE(touch.position.x >= 0 && touch.position.x < 1920 && touch.position.y >= 0 &&
                        touch.position.y < 1080)
                << script;
        }
        // A failed move leaves the finger down from its press. Lifting it here keeps it from
        // making a following script fail with "already down".
        if (driver->fingerDown()) {
            ASSERT_EQ(Play("release\n"), 0);
        }
    }
}

TEST_F(DriverTest, WaitAndFramesAdvanceTheClock) {
    ASSERT_EQ(Play("wait 0.5\nframes 7\nwait 0\n"), 0);
    // 0.5 s is 30 frames, then 7 more, and a wait of 0 adds none.
    EXPECT_EQ(steps, 37);
    EXPECT_EQ(driver->FramesFor(1.0 / 60.0), 1);
    // A time shorter than a frame is rounded up, so a small wait still advances the game; exactly
    // 0 stays 0.
    EXPECT_EQ(driver->FramesFor(0.001), 1);
    EXPECT_EQ(driver->FramesFor(0.0), 0);
    // A count too large for a long long saturates instead of wrapping to one frame.
    EXPECT_EQ(driver->FramesFor(2e17), std::numeric_limits<long long>::max());
    // 1e17 * 60 is 6e18, which still fits and must come out exact, not saturated.
    EXPECT_EQ(driver->FramesFor(1e17), 6'000'000'000'000'000'000LL);
}

TEST_F(DriverTest, BackKeyIsDownForOneFrame) {
    ASSERT_EQ(Play("key back\nframes 2\n"), 0);
    // Two more frames follow the key, so a key that stayed down would have been logged more than
    // once.
    ASSERT_EQ(log->backFrames.size(), 1u);
}

TEST_F(DriverTest, AFailedExpectStopsTheRunWithPathFieldExpectedAndActual) {
    auto& table = Make("Table");
    table.transform().setPosition({2.25f, 0, 0});
    // The first line holds, the second does not, and the tap after it must not happen. 2.25 is
    // exact in binary, so the message can be matched as "actual 2.25".
    EXPECT_EQ(Play("expect /Table position.x ~= 2.25\nexpect /Table position.x == 1.5\ntap 0,0\n"), 1);
    const std::string message = err.str();
    EXPECT_NE(message.find("line 2"), std::string::npos) << message;
    EXPECT_NE(message.find("/Table position.x"), std::string::npos) << message;
    EXPECT_NE(message.find("expected == 1.5"), std::string::npos) << message;
    EXPECT_NE(message.find("actual 2.25"), std::string::npos) << message;
    // Nothing after the failure ran.
    EXPECT_TRUE(log->seen.empty());
}

TEST_F(DriverTest, DumpIsOneJsonLineWithTheDocumentedShape) {
    auto& room = Make("Room");
    auto& a = MakeWith<support::Probe>("Cake Box", &room);
    auto& b = MakeWith<support::Probe>("Point.1", &room);
    a.count = 3;
    a.target.reset(&room);
    a.other.reset(&b);
    ASSERT_EQ(Play("dump /Room\ndump\n"), 0) << err.str();
    const auto lines = OutputLines();
    ASSERT_EQ(lines.size(), 2u);
    const nlohmann::json& d = lines[0];
    for (const char* key : {"scene", "timeScale", "camera", "openedLinks", "objects"}) {
        EXPECT_TRUE(d.contains(key)) << key;
    }
    EXPECT_EQ(d["openedLinks"], nlohmann::json::array());
    EXPECT_EQ(d["camera"]["position"], nlohmann::json::array({0.0, 0.0, -10.0}));
    EXPECT_EQ(d["camera"]["orthographicSize"], 5.4);
    // A dump of one object takes in its children, parent first: Room, then Cake Box at index 1,
    // then Point.1.
    ASSERT_EQ(d["objects"].size(), 3u);
    const nlohmann::json& box = d["objects"][1];
    for (const char* key : {"path", "name", "tag", "layer", "activeSelf", "activeInHierarchy", "position",
                            "localScale", "parent", "sortingLayer", "minOrder", "maxOrder", "components"}) {
        EXPECT_TRUE(box.contains(key)) << key;
    }
    EXPECT_EQ(box["path"], "/Room/Cake Box");
    EXPECT_EQ(box["parent"], "/Room");
    EXPECT_EQ(box["layer"], "Default");
    // Keys without a value are written as null and not left out, like the parent of a top-level
    // object below.
    EXPECT_EQ(box["sortingLayer"], nullptr);
    const nlohmann::json& probe = box["components"][0];
    EXPECT_EQ(probe["type"], "TestProbe");
    EXPECT_EQ(probe["enabled"], true);
    EXPECT_EQ(probe["fields"]["count"], 3);
    EXPECT_EQ(probe["fields"]["target"], "/Room");
    // A reference to a component is the object's path, '#' and the type name; one to an object, as
    // above, is the path alone.
    EXPECT_EQ(probe["fields"]["other"], "/Room/Point.1#TestProbe");
    EXPECT_EQ(d["objects"][0]["parent"], nullptr);
    // The whole dump has the camera, the log and the room.
    EXPECT_EQ(lines[1]["objects"].size(), 5u);
}

TEST_F(DriverTest, RunTimeStateOfEngineComponentsCanBeChecked) {
    auto& sparkles = MakeWith<engine::ParticleSystem>("Sparkles");
    sparkles.loop = true;
    // `loop` is a setting and starts nothing: before Play() is called the system is not playing.
    ASSERT_EQ(Play("expect /Sparkles ParticleSystem.isPlaying == false\n"), 0) << err.str();
    sparkles.Play();
    ASSERT_EQ(Play("frames 10\nexpect /Sparkles ParticleSystem.isPlaying == true\n"
                   "expect /Sparkles ParticleSystem.particleCount > 0\ndump /Sparkles\n"),
              0)
        << err.str();
    // Run-time values stand under "state", apart from the registered "fields" that the probe's
    // dump shows.
    const auto state = OutputLines().at(0)["objects"][0]["components"][0]["state"];
    EXPECT_EQ(state["isEmitting"], true);
}

TEST_F(DriverTest, AComponentsOwnSwitchCanBeChecked) {
    auto& sparkles = MakeWith<engine::ParticleSystem>("Sparkles");
    sparkles.setEnabled(false);
    EXPECT_EQ(Play("expect /Sparkles ParticleSystem.enabled == false\n"), 0) << err.str();
    // The opposite claim has to fail, which shows that the check above really compares.
    EXPECT_EQ(Play("expect /Sparkles ParticleSystem.enabled == true\n"), 1);
}

TEST_F(DriverTest, NamesThatAreNotUtf8StillGiveAJsonLine) {
    // The byte 0xff cannot occur in UTF-8, and nlohmann's dump throws on such text unless told to
    // handle it. The name must not stop the dump, and the line must parse again.
    Make("Bad\xff Name");
    ASSERT_EQ(Play("dump\n"), 0);
    EXPECT_EQ(OutputLines().size(), 1u);
}

TEST_F(DriverTest, DumpOfAMissingObjectFails) {
    EXPECT_EQ(Play("dump /Nowhere\n"), 1);
    // The failure leaves no partial line, so readers of the output can count on whole JSON lines.
    EXPECT_TRUE(out.str().empty());
    EXPECT_NE(err.str().find("no object '/Nowhere'"), std::string::npos);
}

TEST_F(DriverTest, TheLinksTheGameOpenedCanBeChecked) {
    // '-' stands where an object's path would be and picks values of the whole game, here the
    // opened links and in later tests `prefs` and `scene`.
    ASSERT_EQ(Play("expect - openedLinks == []\n"), 0) << err.str();
    ASSERT_TRUE(world().service<engine::Device>().OpenLink("https://example.org/a"));
    ASSERT_EQ(Play("expect - openedLinks == [\"https://example.org/a\"]\n"), 0) << err.str();
    EXPECT_EQ(Play("expect - openedLinks == []\n"), 1);
    EXPECT_NE(err.str().find("actual [\"https://example.org/a\"]"), std::string::npos) << err.str();
}

TEST_F(DriverTest, SetprefThenPrefsShowsTheKeys) {
    // The last two words of setpref are the type and the value, and what stands before them is the
    // key, so a key may contain spaces. A key that was not set compares as 0.
    ASSERT_EQ(Play("prefs\nsetpref CurrentLevel int 4\nsetpref CameraXPosition float 3.5\n"
                   "setpref 3. Saloon SceneActivityNotComplete int 1\nprefs\n"
                   "expect - prefs.CurrentLevel == 4\nexpect - prefs.Unset == 0\n"),
              0)
        << err.str();
    const auto lines = OutputLines();
    // Each prefs command prints its own line: an empty object first, then the three keys.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"prefs": {}})"));
    EXPECT_EQ(
        lines[1],
        nlohmann::json::parse(
            R"({"prefs": {"3. Saloon SceneActivityNotComplete": 1, "CameraXPosition": 3.5, "CurrentLevel": 4}})"));
    EXPECT_EQ(world().service<engine::Prefs>().GetInt("CurrentLevel"), 4);
}

TEST_F(DriverTest, LoadSwitchesByNameOrNumberAndWaitsForTheScene) {
    world().scenes().setBuildList({"Menu", "Room"});
    DefineScene("Menu", [](engine::World& w) { w.CreateObject("MenuRoot"); });
    DefineScene("Room", [](engine::World& w) { w.CreateObject("RoomRoot"); });
    // Scene numbers start at 0, so 1 is Room. The check comes straight after the load, so the load
    // has to wait until the switch is made.
    ASSERT_EQ(Play("load 1\nexpect /RoomRoot exists == true\nload Menu\nexpect - scene == Menu\n"), 0)
        << err.str();
    EXPECT_EQ(Play("load 5\n"), 1);
    EXPECT_NE(err.str().find("no scene number 5"), std::string::npos);
    EXPECT_EQ(Play("load Attic\n"), 1);
    EXPECT_NE(err.str().find("no scene \"Attic\""), std::string::npos);
}

TEST_F(DriverTest, ASceneThatCannotBeBuiltFailsTheLoad) {
    engine::SceneSource broken;
    // The scene is found but its build reports failure, so the error comes from building and not
    // from looking up the name. The text set in `error` must reach the script's message.
    broken.exists = [](const std::string& n) {
        return n == "Broken";
    };
    broken.build = [](engine::World&, const std::string&, std::string& error) {
        error = "the roof is missing";
        return false;
    };
    world().scenes().RegisterScene("Broken", broken);
    EXPECT_EQ(Play("load Broken\n"), 1);
    EXPECT_NE(err.str().find("the roof is missing"), std::string::npos) << err.str();
}

TEST_F(DriverTest, ScreenshotNeedsTheDrawingModule) {
    // No function has been set yet, so the command fails instead of passing with nothing written.
    EXPECT_EQ(Play("screenshot shot.png\n"), 1);
    EXPECT_NE(err.str().find("not available"), std::string::npos);
    std::string written;
    driver->setScreenshot([&](const std::filesystem::path& file, std::string&) {
        // The driver hands over the path, with its space intact, and leaves the drawing to this
        // function; true reports success.
        written = file.string();
        return true;
    });
    EXPECT_EQ(Play("screenshot out/shot 1.png\n"), 0);
    EXPECT_EQ(written, "out/shot 1.png");
}

TEST_F(DriverTest, AnObjectTargetThatIsGoneFails) {
    EXPECT_EQ(Play("tap /Room/Ghost\n"), 1);
    EXPECT_NE(err.str().find("no object '/Room/Ghost'"), std::string::npos);
}

TEST_F(DriverTest, MonkeyStaysOnScreenForItsTimeAndRepeatsWithItsSeed) {
    // The arguments are the seconds and the seed: 3 s are 180 frames. The last touch has to be
    // lifted within them, as the next two checks show.
    ASSERT_EQ(Play("monkey 3 11\n"), 0);
    EXPECT_EQ(steps, 180);
    EXPECT_FALSE(driver->fingerDown());
    ASSERT_FALSE(log->seen.empty());
    EXPECT_FALSE(log->Phase(TouchPhase::Moved).empty()); // some drags
    for (const auto& s : log->seen) {
        EXPECT_GE(s.position.x, 0.0f);
        EXPECT_GE(s.position.y, 0.0f);
        EXPECT_LT(s.position.x, 1920.0f);
        EXPECT_LT(s.position.y, 1080.0f);
    }
    std::vector<glm::vec2> first;
    for (const auto& s : log->seen) {
        first.push_back(s.position);
    }
    // Emptied so that the second run can be compared entry by entry. Only positions are compared,
    // since frame numbers and times go on counting.
    log->seen.clear();
    ASSERT_EQ(Play("monkey 3 11\n"), 0);
    ASSERT_EQ(log->seen.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(log->seen[i].position, first[i]);
    }
}

TEST_F(DriverTest, TheRunEndsQuietlyWhenTheGameQuits) {
    stopAfter = 3;
    EXPECT_EQ(Play("wait 1\ntap 0,0\n"), 0);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(driver->ended());
    EXPECT_NE(err.str().find("ended before line 2"), std::string::npos);
}

TEST_F(DriverTest, QuitEndsTheScript) {
    // Here too the result is 0, and the tap after quit never reaches the game.
    EXPECT_EQ(Play("quit\ntap 0,0\n"), 0);
    EXPECT_TRUE(log->seen.empty());
}

// Frames between `timing start` and `timing stop`, timed: one line with their count, the spread of
// their times and the share of a processor the run took meanwhile.
TEST_F(DriverTest, TimingReportsTheFramesBetweenStartAndStop) {
    double made = 0.0;
    // Each call answers with a time in seconds, 1 ms more than the last, so the expected figures
    // can be worked out by hand.
    driver->setFrameWork([&] {
        made += 0.001;
        return made; // 1 ms, 2 ms, ... as the owner's loop would tell it
    });
    ASSERT_EQ(Play("frames 5\ntiming start\nframes 100\ntiming stop\nframes 3\n"), 0) << err.str();
    const auto lines = OutputLines();
    ASSERT_EQ(lines.size(), 1u);
    const auto& timing = lines[0]["timing"];
    EXPECT_EQ(timing["frames"], 100);
    // The values are 1 to 100 ms, so the median is 50, the 99th percentile 99 and the mean (1 +
    // 100) / 2 = 50.5. A maximum of 100 also shows that the five frames before the start were not
    // asked for; else the values would run from 6 to 105.
    EXPECT_NEAR(timing["p50Ms"].get<double>(), 50.0, 1e-6);
    EXPECT_NEAR(timing["p99Ms"].get<double>(), 99.0, 1e-6);
    EXPECT_NEAR(timing["maxMs"].get<double>(), 100.0, 1e-6);
    EXPECT_NEAR(timing["meanMs"].get<double>(), 50.5, 1e-6);
    // Processor use depends on the machine, so only its sign can be checked.
    EXPECT_GE(timing["cpuPercent"].get<double>(), 0.0);

    // The first stop ended the measurement, so another one needs a new start.
    EXPECT_EQ(Play("timing stop\n"), 1);
    EXPECT_NE(err.str().find("timing stop without timing start"), std::string::npos) << err.str();
}

} // namespace
