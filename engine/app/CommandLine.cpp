/*
 * Turns the program's arguments into AppOptions, or into a message about the first one that is
 * wrong. Parse walks the list once, finds each flag's value either after an equals sign or in the
 * next argument, and checks it in that flag's branch. Options that are not given keep the defaults
 * of AppOptions, and a value flag given twice keeps its last value.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace engine {

namespace {

template <class T> bool ParseNumber(std::string_view text, T& out) {
    if (text.empty() || text.front() == '+') {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be used up, so "12px" fails although it starts with a number; a value
    // too large for T fails through `ec`. For a double, from_chars also takes "inf" and "nan",
    // which the caller has to refuse.
    return ec == std::errc() && ptr == end;
}

bool ParseSize(std::string_view text, glm::ivec2& out) {
    // Splits at the first x only: "1280x720x2" leaves "720x2" as the height, which ParseNumber
    // refuses, and "x720" fails on its empty width.
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) {
        return false;
    }
    int w = 0;
    int h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) {
        return false;
    }
    // Anything beyond a large monitor is a typo rather than a wish.
    constexpr int kLimit = 16384;
    if (w <= 0 || h <= 0 || w > kLimit || h > kLimit) {
        return false;
    }
    out = {w, h};
    return true;
}

} // namespace

// Decided when asked rather than while parsing, so the order of --size and --headless makes no
// difference.
glm::ivec2 AppOptions::screenSize() const {
    if (size) {
        return *size;
    }
    return headless ? glm::ivec2{1920, 1080} : glm::ivec2{1280, 720};
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // Skips argv[0], the program's name. The views point into argv, but the options copy what they
    // keep, so the result does not depend on it.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return Parse(args);
}

CommandLine::Result CommandLine::Parse(std::span<const std::string_view> args) {
    AppOptions o;
    auto fail = [](std::string message) {
        return Result{std::nullopt, std::move(message)};
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view flag = args[i];
        std::optional<std::string_view> inlineValue;
        if (flag.starts_with("--")) {
            // Only the first equals sign splits, so "--scene=a=b" names the scene "a=b".
            if (const std::size_t eq = flag.find('='); eq != std::string_view::npos) {
                inlineValue = flag.substr(eq + 1);
                flag = flag.substr(0, eq);
            }
        }

        if (flag == "--help" || flag == "-h") {
            // Parsing goes on, so a wrong argument after --help still fails.
            o.help = true;
            continue;
        }
        if (flag == "--headless") {
            if (inlineValue) {
                return fail("--headless takes no value");
            }
            o.headless = true;
            continue;
        }

        // Each flag listed here needs a branch below; without one it would be accepted together
        // with its value and then ignored.
        const bool takesValue = flag == "--data-dir" || flag == "--scene" || flag == "--script" ||
                                flag == "--network" || flag == "--size" || flag == "--fixed-dt" ||
                                flag == "--seed";
        if (!takesValue) {
            // Quotes args[i] rather than `flag`, which may have lost its "=value" part by now.
            return fail("unknown argument '" + std::string(args[i]) + "'");
        }
        std::string_view value;
        if (inlineValue) {
            // A following argument counts as the value unless it starts with two dashes, so "-"
            // works for --script, and "-5" reaches the number check and its clearer message. A
            // value that does start with two dashes has to be given after an equals sign.
            value = *inlineValue;
        } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            // Moves i past the value, or the loop would read it as the next flag.
            value = args[++i];
        } else {
            return fail(std::string(flag) + " needs a value");
        }

        if (flag == "--data-dir") {
            // Only "--data-dir=" or an empty quoted argument gets here with nothing in it.
            if (value.empty()) {
                return fail("--data-dir needs a folder");
            }
            o.dataDir = std::filesystem::path(value);
        } else if (flag == "--scene") {
            if (value.empty()) {
                return fail("--scene needs a scene name or number");
            }
            o.scene = std::string(value);
        } else if (flag == "--script") {
            if (value.empty()) {
                return fail("--script needs a file (or - for standard input)");
            }
            o.script = std::string(value);
        } else if (flag == "--network") {
            if (value == "on") {
                o.networkReachable = true;
            } else if (value == "off") {
                o.networkReachable = false;
            } else {
                return fail("--network takes on or off, not '" + std::string(value) + "'");
            }
        } else if (flag == "--size") {
            glm::ivec2 size{0};
            if (!ParseSize(value, size)) {
                return fail("--size takes WIDTHxHEIGHT in pixels (e.g. 1280x720), not '" +
                            std::string(value) + "'");
            }
            o.size = size;
        } else if (flag == "--fixed-dt") {
            double dt = 0.0;
            // Longer than a second per frame would make every physics step and wait meaningless; shorter
            // than a tenth of a millisecond, a second of game time would take ages of frames (at 1e-300
            // the clock would not move at all).
            if (!ParseNumber(value, dt) || !std::isfinite(dt) || dt < AppOptions::kShortestFrame ||
                dt > 1.0) {
                return fail("--fixed-dt takes seconds per frame, from 0.0001 to 1, not '" +
                            std::string(value) + "'");
            }
            o.fixedDt = dt;
        } else if (flag == "--seed") {
            unsigned seed = 0;
            // The range comes from the unsigned type: "-1" and numbers that overflow it both fail
            // in ParseNumber.
            if (!ParseNumber(value, seed)) {
                return fail("--seed takes a whole number from 0 to 4294967295, not '" + std::string(value) +
                            "'");
            }
            o.seed = seed;
        }
    }
    return Result{o, {}};
}

// The defaults in this text are written by hand; the sizes repeat those in
// AppOptions::screenSize(), so change both together.
std::string CommandLine::Usage() {
    return "usage: playtown [--headless] [--data-dir DIR] [--scene NAME] [--script FILE|-] [--network "
           "on|off]\n"
           "                [--size WxH] [--fixed-dt SECONDS] [--seed N]\n"
           "\n"
           "  --headless          no window and no audio device; frames of --fixed-dt seconds\n"
           "  --data-dir DIR      keep the store and room files in DIR instead of the user's data folder\n"
           "  --scene NAME        first scene, by name or number (default \"1. Main Menu Scene\")\n"
           "  --script FILE|-     run an automation script (- reads it from standard input); the run\n"
           "                      ends with the script\n"
           "  --network on|off    whether the network counts as reachable (default off)\n"
           "  --size WxH          screen size in pixels (default 1920x1080 headless, 1280x720 in a window)\n"
           "  --fixed-dt SECONDS  seconds per frame headless and for scripts (default 1/60)\n"
           "  --seed N            seed of every random choice (default 1)\n"
           "  --help              this text\n";
}

} // namespace engine
