#pragma once

#include "engine/core/Input.h"
#include "engine/driver/ScriptCommand.h"
#include "engine/driver/TargetResolver.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;

// Plays a parsed automation script against a running world, through the same input queue as a
// finger (finger 0, as a mouse would), never by calling game code. It owns no loop: it asks its
// owner to step one frame whenever a command needs time to pass.
//
// Only the driver writes to `out`: one JSON line per dump and prefs. Failures go to `err`.
//
// Timing: every frame is `frameSeconds` long, so durations become frame counts (0.5 s at 1/60 s is
// 30 frames). `wait` and `monkey` count the frame clock (unscaled time), which is game time while
// the time scale is 1 and keeps going while a pop-up has stopped game time.
class Driver {
public:
    // Advances exactly one frame; false when the run must end (window closed, the game quit).
    using FrameStep = std::function<bool()>;
    // Writes a PNG of the screen; false with `error` set when it cannot.
    using Screenshot = std::function<bool(const std::filesystem::path& file, std::string& error)>;
    // Seconds the frame just stepped took to make, not counting a wait for the display's refresh.
    using FrameWork = std::function<double()>;

    // How long `drag` waits at most, after lifting the finger, for the drop to settle: until no
    // sequence and no tween runs, or this much time has passed.
    static constexpr double kSettleSeconds = 1.5;
    // A scene switch that has not happened after this long is a failure.
    static constexpr double kLoadTimeoutSeconds = 10.0;

    Driver(World& world, FrameStep step, double frameSeconds, std::ostream& out, std::ostream& err);

    void setScreenshot(Screenshot screenshot) { screenshot_ = std::move(screenshot); }
    // What `timing` counts as a frame's time; without it, how long the frame step took.
    void setFrameWork(FrameWork work) { frameWork_ = std::move(work); }
    TargetResolver& targets() { return targets_; }

    // Runs the commands in order. 0 when every command ran (or `quit`), 1 at the first failure (an
    // expect that does not hold, a target that does not resolve, a scene that does not load); the
    // message is on `err`. A run that ends early (the window closed, the game quit) stops with 0 and
    // notes on `err` the first line it did not reach.
    [[nodiscard]] int Run(const std::vector<ScriptCommand>& commands);
    // One command; false on failure (message on `err`).
    [[nodiscard]] bool Execute(const ScriptCommand& command);

    // The run is over: `quit`, or a frame step said so.
    bool ended() const { return ended_; }
    bool fingerDown() const { return fingerDown_; }
    glm::vec2 fingerPosition() const { return finger_; }
    // Frames of `seconds` at this driver's frame time (at least 1 when seconds > 0).
    long long FramesFor(double seconds) const;

private:
    void Step();
    void Frames(long long count);
    bool Fail(const ScriptCommand& command, const std::string& message);
    void Push(InputEvent::Kind kind, glm::vec2 position);
    void Down(glm::vec2 at);
    void MoveTo(glm::vec2 to, long long frames);
    void Up();
    void Settle();
    bool SomethingRuns() const;
    bool Load(const ScriptCommand& command);
    bool Monkey(const ScriptCommand& command);
    bool Timing(const ScriptCommand& command);
    // Taps the key of each character of a dumped value, in order.
    bool Type(const ScriptCommand& command);
    // The target's screen point now, or a failure message (also for a point off the screen, after
    // `onscreen`).
    std::optional<glm::vec2> Resolve(const ScriptCommand& command, std::size_t which);
    // Whether a finger could touch the point: always, until `onscreen`; then only on the screen.
    bool Reachable(glm::vec2 point, std::string& error) const;

    World& world_;
    FrameStep step_;
    double frameSeconds_;
    std::ostream& out_;
    std::ostream& err_;
    TargetResolver targets_;
    Screenshot screenshot_;
    FrameWork frameWork_;
    // `timing start` to `timing stop`: each frame's time, and the clocks when it started.
    bool timing_ = false;
    std::vector<double> frameTimes_;
    std::chrono::steady_clock::time_point timingWall_;
    std::clock_t timingProcessor_ = 0;
    bool ended_ = false;
    bool fingerDown_ = false;
    // Off-screen points are allowed until a script asks otherwise: some carry an item past the edge.
    bool onScreenOnly_ = false;
    glm::vec2 finger_{0.0f};
    long long framesStepped_ = 0;
};

} // namespace engine
