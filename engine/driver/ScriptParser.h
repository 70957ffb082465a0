#pragma once

#include "engine/driver/ScriptCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Turns an automation script into commands, all of it before anything runs, so a typo on the last
// line is found before the first command plays.
//
// One command a line; blank lines and comments are skipped. A comment starts with '#' at the start
// of a line or after a space (so "/Room/Table#PlacingObjectData" stays one word). A word may be
// quoted with double quotes ("/Room/Cake Box"), with \" and \\ inside; a quoted target is always an
// object. Commands whose last argument is free text (load, tap, press, dump, screenshot, setpref's key)
// take the rest of the line, so names with spaces need no quotes there; drag needs quotes around a
// target with a space.
class ScriptParser {
public:
    // Longest wait, move, drag or monkey: a day of game time. More is a typo (and would not fit in a
    // count of frames).
    static constexpr double kMaxSeconds = 86400.0;
    // Lists and objects inside one another in an expected value.
    static constexpr int kMaxValueNesting = 64;

    struct Error {
        int line = 0;
        std::string text;   // the line as written
        std::string reason; // what is wrong with it
    };
    struct Result {
        std::vector<ScriptCommand> commands;
        std::vector<Error> errors; // every bad line, in order; empty when the script is good
    };

    [[nodiscard]] static Result Parse(std::string_view script);
    // One line (no newline); nullopt for a blank or comment line. `line` numbers the result.
    [[nodiscard]] static std::optional<ScriptCommand> ParseLine(std::string_view text, int line,
                                                                std::string& error);
    // "x,y", "px:x,y", "/Path/To Object", "Name" or a quoted object.
    [[nodiscard]] static std::optional<Target> ParseTarget(std::string_view text, std::string& error);
    // "script.txt:12: reason: text", one line per error.
    [[nodiscard]] static std::string Describe(const std::vector<Error>& errors, std::string_view source);
    // The name of a comparison as written ("==", "~=", ...).
    [[nodiscard]] static std::string_view OperatorName(CompareOp op);
};

} // namespace engine
