/*
 * Carries out script commands against a World one after another, with Execute choosing the handler
 * for each. Commands that take time advance the game through Step, which runs one frame, counts it
 * and sets ended_ when the frame callback says to stop. Pointer commands share finger_ and
 * fingerDown_: Down, MoveTo and Up push one event per frame and keep both up to date. A failing
 * command writes its reason to err_ and returns false, which ends Run with 1.
 */
#include "engine/driver/Driver.h"

#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/driver/Expectation.h"
#include "engine/driver/ObjectLookup.h"
#include "engine/driver/SceneLookup.h"
#include "engine/driver/ScriptParser.h"
#include "engine/driver/StateDump.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>

namespace engine {

// A frame length that is zero or negative becomes 1/60 s, which keeps FramesFor from dividing by
// zero.
Driver::Driver(World& world, FrameStep step, double frameSeconds, std::ostream& out, std::ostream& err)
    : world_(world), step_(std::move(step)), frameSeconds_(frameSeconds > 0.0 ? frameSeconds : 1.0 / 60.0),
      out_(out), err_(err), targets_(world) {}

// Rounds up, so a positive duration takes at least one frame: at 1/60 s, 0.51 s is 30.6 frames and
// gives 31, and 0.01 s gives 1. Zero or less gives 0.
long long Driver::FramesFor(double seconds) const {
    if (seconds <= 0.0) {
        return 0;
    }
    // The tolerance keeps 0.5 s at 1/60 s at 30 frames despite rounding in the division.
    const double frames = std::ceil(seconds / frameSeconds_ - 1e-6);
    // A count beyond a long long would wrap to one frame: scripts are bounded, other callers saturate.
    if (!(frames < 9.0e18)) {
        // NaN also ends up here, because the negated comparison is true for it.
        return std::numeric_limits<long long>::max();
    }
    return std::max(1LL, static_cast<long long>(frames));
}

// Returns 1 at the first failing command, otherwise 0. A run that ends early still counts as
// success: the first command left over is reported, unless it is a quit, and the rest are dropped.
int Driver::Run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands) {
        if (ended_) {
            if (c.kind != ScriptCommand::Kind::Quit) {
                err_ << "driver: the run ended before line " << c.line << " (" << c.text << ")\n";
            }
            return 0;
        }
        if (!Execute(c)) {
            return 1;
        }
    }
    return 0;
}

// Does nothing once the run has ended, so callers may step without checking first. The frame that
// ends the run is still counted and timed.
void Driver::Step() {
    if (ended_) {
        return;
    }
    ++framesStepped_;
    const auto start = std::chrono::steady_clock::now();
    const bool goOn = step_();
    if (timing_) {
        // When frameWork_ is set, its own figure in seconds replaces the wall time measured around
        // the callback.
        frameTimes_.push_back(
            frameWork_ ? frameWork_()
                       : std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!goOn) {
        ended_ = true;
    }
}

// Start clears earlier samples, so a second start without a stop begins afresh. Stop works on a
// sorted copy of the samples and writes one line of JSON, with times turned from seconds to
// milliseconds.
bool Driver::Timing(const ScriptCommand& c) {
    if (c.name == "start") {
        timing_ = true;
        frameTimes_.clear();
        frameTimes_.reserve(1 << 14); // minutes of frames without growing while they are timed
        timingWall_ = std::chrono::steady_clock::now();
        timingProcessor_ = std::clock();
        return true;
    }
    if (!timing_) {
        return Fail(c, "timing stop without timing start");
    }
    timing_ = false;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - timingWall_).count();
    // std::clock counts processor time for the whole process, so cpuPercent can pass 100 when
    // several threads work: 3 s of processor time in 2 s of wall time gives 150.
    const double processor = static_cast<double>(std::clock() - timingProcessor_) / CLOCKS_PER_SEC;
    std::vector<double> sorted = frameTimes_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest time that this share of the frames does not exceed.
    auto percentile = [&](double share) {
        if (sorted.empty()) {
            return 0.0;
        }
        // With 10 frames, a share of 0.50 gives rank 5 and index 4, while 0.95 gives 9.5, rounded
        // up to rank 10 and index 9, the slowest frame.
        const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
        return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1] * 1000.0;
    };
    double sum = 0.0;
    for (double t : sorted) {
        sum += t;
    }
    nlohmann::ordered_json line;
    line["timing"] = {{"frames", sorted.size()},
                      {"meanMs", sorted.empty() ? 0.0 : sum / static_cast<double>(sorted.size()) * 1000.0},
                      {"p50Ms", percentile(0.50)},
                      {"p95Ms", percentile(0.95)},
                      {"p99Ms", percentile(0.99)},
                      {"maxMs", sorted.empty() ? 0.0 : sorted.back() * 1000.0},
                      {"cpuPercent", wall > 0.0 ? processor / wall * 100.0 : 0.0}};
    out_ << line.dump() << "\n";
    out_.flush();
    return true;
}

void Driver::Frames(long long count) {
    for (long long i = 0; i < count && !ended_; ++i) {
        Step();
    }
}

// The result is false in every case, so a handler can report and fail in one return statement.
bool Driver::Fail(const ScriptCommand& command, const std::string& message) {
    err_ << "driver: line " << command.line << " (" << command.text << "): " << message << "\n";
    err_.flush();
    return false;
}

void Driver::Push(InputEvent::Kind kind, glm::vec2 position) {
    InputEvent e;
    e.kind = kind;
    e.fingerId = 0;
    e.position = position;
    e.fromMouse = true;
    world_.input().Push(e);
}

// The press gets a frame of its own, so the game sees the finger down before any move or release
// is pushed.
void Driver::Down(glm::vec2 at) {
    Push(InputEvent::Kind::FingerDown, at);
    finger_ = at;
    fingerDown_ = true;
    Step();
}

// Moves in a straight line from the last finger position, one event per frame. From x = 0 to x =
// 90 in 3 frames, the events are at 30, 60 and 90. A count of zero or less is raised to 1, so the
// finger still arrives.
void Driver::MoveTo(glm::vec2 to, long long frames) {
    const glm::vec2 from = finger_;
    frames = std::max(1LL, frames);
    for (long long k = 1; k <= frames && !ended_; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(frames);
        // The last frame takes the target itself, so rounding in the interpolation cannot leave
        // the finger beside it.
        finger_ = k == frames ? to : from + (to - from) * t;
        Push(InputEvent::Kind::FingerMove, finger_);
        Step();
    }
}

// Releases at the last position reached, which after a MoveTo cut short by the end of the run is
// not its target.
void Driver::Up() {
    Push(InputEvent::Kind::FingerUp, finger_);
    fingerDown_ = false;
    Step();
}

bool Driver::SomethingRuns() const {
    // findService only looks, whereas service() would create the tween service just by asking.
    if (const Tweens* tweens = world_.findService<Tweens>(); tweens && tweens->activeCount() > 0) {
        return true;
    }
    const auto behaviours = world_.FindObjectsOfType<Behaviour>(false);
    return std::any_of(behaviours.begin(), behaviours.end(),
                       [](const Behaviour* b) { return b->runningSequenceCount() > 0; });
}

// Checks before each frame, so it takes none when nothing is running. The limit matters for an
// animation that loops without end.
void Driver::Settle() {
    const long long limit = FramesFor(kSettleSeconds);
    for (long long i = 0; i < limit && !ended_ && SomethingRuns(); ++i) {
        Step();
    }
}

// Reports its own failure, so callers only need to return false when the result is empty.
std::optional<glm::vec2> Driver::Resolve(const ScriptCommand& command, std::size_t which) {
    std::string error;
    auto p = targets_.ScreenPoint(command.targets.at(which), error);
    if (!p) {
        Fail(command, error);
        return p;
    }
    if (!Reachable(*p, error)) {
        Fail(command, "'" + command.targets.at(which).text + "' " + error);
        return std::nullopt;
    }
    return p;
}

// Passes every point until the on-screen rule is switched on. The far edges are excluded: on a
// screen 1920 wide, x = 1919.5 is inside and x = 1920 is not. The error text is written only on
// failure.
bool Driver::Reachable(glm::vec2 point, std::string& error) const {
    const glm::vec2 screen = glm::vec2(world_.screenSize());
    if (!onScreenOnly_ || (point.x >= 0.0f && point.y >= 0.0f && point.x < screen.x && point.y < screen.y)) {
        return true;
    }
    std::ostringstream where;
    where << "is off the screen, at px:" << point.x << "," << point.y << ": no finger touches there";
    error = where.str();
    return false;
}

// Taps one key for each character of a field's value. command.keys is the pattern for a key's
// target, in which each {} stands for the character.
bool Driver::Type(const ScriptCommand& command) {
    if (fingerDown_) {
        return Fail(command, "finger 0 is already down; release it first");
    }
    const GameObject* object = ObjectLookup::Find(world_, command.name);
    if (!object) {
        return Fail(command, "no object '" + command.name + "'");
    }
    std::string error;
    const auto value = Expectation::ObjectField(object, command.field, error);
    if (!value) {
        return Fail(command, error);
    }
    // Strings are typed without their JSON quotes, other values as their JSON text: the number 42
    // becomes the keys 4 and 2.
    const std::string text = value->is_string() ? value->get<std::string>() : value->dump();
    if (text.empty()) {
        return Fail(command, command.field + " is empty: nothing to type");
    }
    // The value is read once, before the first tap: a key may change what the field shows.
    for (const char character : text) {
        std::string keyText = command.keys;
        // For the character 7, the pattern Key{} becomes Key7. The search goes on one place after
        // the inserted character, so that character is never taken for part of another {}.
        for (std::size_t at = keyText.find("{}"); at != std::string::npos; at = keyText.find("{}", at + 1)) {
            keyText.replace(at, 2, 1, character);
        }
        // Each key is located just before its own tap, so a layout changed by an earlier key is
        // taken into account.
        auto key = ScriptParser::ParseTarget(keyText, error);
        auto point = key ? targets_.ScreenPoint(*key, error) : std::nullopt;
        if (point && !Reachable(*point, error)) {
            error = "'" + keyText + "' " + error;
            point.reset();
        }
        if (!point) {
            return Fail(command, "typing \"" + text + "\": " + error);
        }
        Down(*point);
        Up();
    }
    return true;
}

// Requests the scene, then steps frames until it is active, an error appears, a different scene
// wins or the timeout passes.
bool Driver::Load(const ScriptCommand& command) {
    SceneManager& scenes = world_.scenes();
    std::string error;
    const auto resolved = SceneLookup::Resolve(world_, command.name, error);
    if (!resolved) {
        return Fail(command, error);
    }
    const std::string& name = *resolved;
    // A copy of the message from before the request, so an old error is not blamed on this load;
    // only a changed text counts as a new failure.
    const std::string errorBefore = scenes.lastError();
    if (!scenes.LoadScene(name)) {
        return Fail(command, scenes.lastError());
    }
    const long long limit = FramesFor(kLoadTimeoutSeconds);
    for (long long i = 0; i < limit && !ended_; ++i) {
        Step();
        if (scenes.lastError() != errorBefore) {
            return Fail(command, scenes.lastError());
        }
        if (scenes.activeSceneName() == name) {
            return true;
        }
        // Nothing is pending any more and the active name differs, so waiting longer would not
        // bring the requested scene.
        if (!scenes.switchPending()) {
            return Fail(command, "another scene became active: '" + scenes.activeSceneName() + "'");
        }
    }
    // A run that ended during the load is not a failure here; Run deals with the commands that
    // remain.
    return ended_ || Fail(command, "the scene did not become active");
}

// Plays random taps and drags with short pauses for a set time. The same seed, duration and screen
// size repeat the same gestures.
bool Driver::Monkey(const ScriptCommand& command) {
    if (fingerDown_) {
        return Fail(command, "finger 0 is down; release it first");
    }
    // value_or has its argument evaluated first, so the world's generator advances by one draw
    // whether or not the command gives a seed.
    std::mt19937 random(command.seed.value_or(static_cast<unsigned>(world_.random()())));
    const glm::vec2 screen = glm::vec2(world_.screenSize());
    // The lower bound of 0 on each upper limit keeps the distributions valid for a screen of size
    // zero.
    auto point = [&] {
        return glm::vec2(
            std::uniform_real_distribution<float>(0.0f, std::max(0.0f, screen.x - 1.0f))(random),
            std::uniform_real_distribution<float>(0.0f, std::max(0.0f, screen.y - 1.0f))(random));
    };
    // The end is a frame number rather than a loop count, because Down, MoveTo and Up step frames
    // themselves.
    const long long end = framesStepped_ + FramesFor(command.seconds);
    auto left = [&] {
        return end - framesStepped_;
    };
    while (left() > 0 && !ended_) {
        // Draws 0 to 9 and drags on 0 to 3, so about 4 gestures in 10 are drags.
        const bool drag = std::uniform_int_distribution<int>(0, 9)(random) < 4;
        // The shortest drag needs 3 frames: press, one move, release. With fewer left, the time is
        // passed without touching.
        if (left() < 3) {
            Frames(left());
        } else if (drag) {
            // Down, the moves, up: keep the whole drag inside the time left.
            const long long moves =
                std::min<long long>(std::uniform_int_distribution<int>(3, 30)(random), left() - 2);
            // With 5 frames left and 12 moves drawn, moves is cut to 3, so press, moves and
            // release take exactly 5.
            Down(point());
            MoveTo(point(), moves);
            Up();
        } else {
            Down(point());
            Up();
        }
        if (left() > 0) {
            Frames(std::min<long long>(std::uniform_int_distribution<int>(0, 10)(random), left()));
        }
    }
    return true;
}

bool Driver::Execute(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
    case Kind::Load:
        return Load(c);
    case Kind::Wait:
        Frames(FramesFor(c.seconds));
        return true;
    case Kind::Frames:
        Frames(c.frames);
        return true;
    case Kind::Tap:
    case Kind::Press: {
        if (fingerDown_) {
            return Fail(c, "finger 0 is already down; release it first");
        }
        auto p = Resolve(c, 0);
        if (!p) {
            return false;
        }
        // The target is resolved before the press, so a failed lookup never leaves the finger
        // down. Press stops here and holds the finger for a later move or release.
        Down(*p);
        if (c.kind == Kind::Tap) {
            Up();
        }
        return true;
    }
    case Kind::Move: {
        if (!fingerDown_) {
            return Fail(c, "finger 0 is not down; press first");
        }
        auto p = Resolve(c, 0);
        if (!p) {
            return false;
        }
        MoveTo(*p, FramesFor(c.seconds));
        return true;
    }
    case Kind::Release:
        if (!fingerDown_) {
            return Fail(c, "finger 0 is not down");
        }
        Up();
        return true;
    case Kind::Drag: {
        if (fingerDown_) {
            return Fail(c, "finger 0 is already down; release it first");
        }
        auto from = Resolve(c, 0);
        if (!from) {
            return false;
        }
        Down(*from);
        // The destination is placed after the press: picking an item up may move things.
        auto to = Resolve(c, 1);
        if (!to) {
            // Lets go at the starting point, so a missing destination does not leave the finger
            // held.
            Up();
            return false;
        }
        MoveTo(*to, FramesFor(c.seconds));
        Up();
        // Waits for tweens and sequences set off by the drop, so the next command meets the
        // settled result, within the time limit.
        Settle();
        return true;
    }
    case Kind::KeyBack:
        world_.input().Push(InputEvent{InputEvent::Kind::BackKey, 0, glm::vec2(0.0f), false});
        Step();
        return true;
    case Kind::Dump: {
        const GameObject* below = nullptr;
        if (!c.name.empty()) {
            below = ObjectLookup::Find(world_, c.name);
            // A name that matches nothing is an error, not a request for the whole scene; only an
            // empty name leaves below null.
            if (!below) {
                return Fail(c, "no object '" + c.name + "'");
            }
        }
        // An indent of -1 keeps the dump on one line. The replace handler swaps invalid UTF-8 for
        // a replacement character, where the default would throw.
        out_ << StateDump::Scene(world_, below)
                    .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
             << "\n";
        out_.flush();
        return true;
    }
    case Kind::Prefs:
        out_ << StateDump::Prefs(world_).dump(-1, ' ', false,
                                              nlohmann::ordered_json::error_handler_t::replace)
             << "\n";
        out_.flush();
        return true;
    case Kind::SetPref:
        if (c.prefIsFloat) {
            world_.service<engine::Prefs>().SetFloat(c.name, c.prefFloat);
        } else {
            world_.service<engine::Prefs>().SetInt(c.name, c.prefInt);
        }
        return true;
    case Kind::Screenshot: {
        if (!screenshot_) {
            return Fail(c, "screenshot is not available in this build");
        }
        std::string error;
        if (!screenshot_(c.name, error)) {
            return Fail(c, "screenshot failed: " + error);
        }
        return true;
    }
    case Kind::Expect:
        if (auto message = Expectation::Check(world_, c)) {
            // The message is printed as Expectation wrote it, without the line prefix that Fail
            // adds.
            err_ << "driver: " << *message << "\n";
            err_.flush();
            return false;
        }
        return true;
    case Kind::Monkey:
        return Monkey(c);
    case Kind::Timing:
        return Timing(c);
    case Kind::Type:
        return Type(c);
    case Kind::Quit:
        // Only sets the flag; Run notices it before the next command.
        ended_ = true;
        return true;
    case Kind::OnScreen:
        // Applies to later targets, and no command here switches it off again.
        onScreenOnly_ = true;
        return true;
    }
    // Reached only by a kind that no case above handles.
    return Fail(c, "unknown command");
}

} // namespace engine
