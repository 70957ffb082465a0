#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// What the command line asks for. Every default is written here.
struct AppOptions {
    // No window and no audio device; frames are stepped with fixedDt and real time follows the same
    // clock, so a run repeats to the frame.
    bool headless = false;
    // Replaces the per-user data folder (store and room files). Empty: the platform's folder.
    std::filesystem::path dataDir;
    // A scene name, or a scene number from the build list ("3").
    std::string scene = "1. Main Menu Scene";
    // Automation script: a file, or "-" for standard input. Empty: no script.
    std::string script;
    bool networkReachable = false;
    // Screen size in pixels; unset means 1920x1080 headless and 1280x720 in a window.
    std::optional<glm::ivec2> size;
    // Seconds per frame when headless (and for scripts in a window), from kShortestFrame to 1.
    double fixedDt = 1.0 / 60.0;
    static constexpr double kShortestFrame = 0.0001;
    // Seeds every random choice of the game (WorldSettings::seed).
    unsigned seed = 1;
    bool help = false;

    glm::ivec2 screenSize() const;
};

// Parses `playtown [--headless] [--data-dir DIR] [--scene NAME] [--script FILE|-] [--network on|off]
// [--size WxH] [--fixed-dt SECONDS] [--seed N] [--help]`. Values follow their flag as the next
// argument or after '=' (`--size=800x600`); a repeated flag keeps the last value.
class CommandLine {
public:
    struct Result {
        std::optional<AppOptions> options; // empty when the arguments are bad
        std::string error;                 // why, naming the flag
    };

    // `args` excludes the program name.
    [[nodiscard]] static Result Parse(std::span<const std::string_view> args);
    [[nodiscard]] static Result Parse(int argc, const char* const* argv);
    [[nodiscard]] static std::string Usage();
};

} // namespace engine
