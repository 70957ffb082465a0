#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where a command puts finger 0, as written in a script.
struct Target {
    enum class Kind {
        WorldPoint,  // "x,y" in world units, converted with the main camera when used
        ScreenPoint, // "px:x,y" in screen pixels, origin bottom left
        Object,      // "/Root/Child" (a path) or "Name": the centre of the object, see TargetResolver
    };
    Kind kind = Kind::Object;
    glm::vec2 point{0.0f};
    std::string object;
    std::string text; // as written, for messages
};

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, About };

// One parsed line of an automation script. Which members matter depends on the kind.
struct ScriptCommand {
    enum class Kind {
        Load,       // name: scene name or number
        Wait,       // seconds
        Frames,     // frames
        Tap,        // targets[0]
        Press,      // targets[0]
        Move,       // targets[0], seconds (0 when not given)
        Release,    //
        Drag,       // targets[0] -> targets[1], seconds (0.5 when not given)
        KeyBack,    //
        Dump,       // name: object path or name, empty for every object
        Prefs,      //
        SetPref,    // name: key; prefIsFloat; prefInt / prefFloat
        Screenshot, // name: file
        Expect,     // name: object path or "-"; field; op; expected
        Monkey,     // seconds; seed (when given)
        Timing,     // name: "start" or "stop"
        Quit,       //
        Type,       // name: object path or name; field; keys: a target with "{}" for each character
        OnScreen,   // from here on, a touch whose point is off the screen fails the run
    };

    Kind kind = Kind::Quit;
    int line = 0;     // 1-based line in the script
    std::string text; // the line as written, without its comment

    std::string name;
    std::vector<Target> targets;
    double seconds = 0.0;
    long long frames = 0;
    bool prefIsFloat = false;
    int prefInt = 0;
    float prefFloat = 0.0f;
    std::string field;
    CompareOp op = CompareOp::Equal;
    nlohmann::json expected;
    std::optional<unsigned> seed;
    std::string keys;
};

} // namespace engine
