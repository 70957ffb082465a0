#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

// Every thing of a scene a finger can touch, and how big it is to the finger: for the tool that
// checks touch sizes on every scene and for the test that taps each of them. It finds them by what
// they are, not by a list: draggable items, props that answer a press, interface buttons, and the
// targets that behaviours test touches against themselves (a town map's buildings, a cupboard's
// door), which they report through Behaviour::CollectTouchTargets.
//
// A target's touch area is measured by asking, at points of a grid over the screen, what the game
// would do with a finger there (the same rules the game uses: the interface first, then the shared
// touch picker, then the behaviours' own tests), and is the largest square of points that all reach
// it: the finger can be anywhere in that square, so that is the size a child has to aim at. It is
// measured twice: on its own (its own reach, and the interface over it), which every touch target
// must make at least 48 pixels of 720; and among its neighbours, who take the points nearer to them,
// which shows where things stand too close together for a finger to tell them apart.
class TouchSurvey {
public:
    enum class Kind { Item, Prop, Button, Own };

    struct Target {
        Kind kind = Kind::Item;
        engine::Handle<engine::GameObject> object; // what answers the finger
        engine::Bounds area;                       // the box to aim at, world units
        std::string path;
    };

    struct Area {
        int fit = 0;            // side of the largest square reaching the target, screen pixels
        glm::ivec2 extent{0};   // width and height of the points reaching it, screen pixels
        glm::vec2 centre{0.0f}; // screen point at the middle of that square (where to tap)
    };

    // The touch targets of the world as it is now (active objects only).
    static std::vector<Target> Find(engine::World& world);
    // The object that answers a finger at a screen point, or null. With `only`, as if that target
    // were the only one in the world (the interface still covers it).
    static const engine::GameObject* AnswerAt(engine::World& world, glm::vec2 screen,
                                              const Target* only = nullptr);
    // How big `target` is to a finger, sampled every `step` screen pixels: on its own, or among the
    // other targets.
    static Area Measure(engine::World& world, const Target& target, bool alone, int step = 2);

    static const char* KindName(Kind kind);
};

} // namespace game
