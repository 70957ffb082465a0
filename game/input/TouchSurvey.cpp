/*
 * Lists what a finger can touch, tells which object answers a screen point, and measures a target
 * by asking that question over a grid. Find gathers colliders, then buttons, then the areas
 * behaviours report, each with a world box. Measure turns such a box into a range of pixels and
 * calls AnswerAt for each sample. Without a main camera the interface can still answer, but
 * nothing in the world does and a measurement comes back empty.
 */
#include "game/input/TouchSurvey.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TouchPicker.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/input/Interactable.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
bool IsItem(const engine::GameObject& object) {
    const auto* item = object.GetComponent<Interactable>();
    // An item that is disabled or may not be dragged is not an item here; Find lists its collider
    // as a prop instead.
    return item && item->isActiveAndEnabled() && item->isAllowToDrag;
}

// Starts at the object itself and climbs, because the graphic under the finger may be a label or
// picture inside the button. A disabled button is passed over and the search goes on above it.
const engine::GameObject* ButtonOf(const engine::GameObject* object) {
    for (; object; object = object->parent()) {
        if (const auto* button = object->GetComponent<engine::Button>();
            button && button->isActiveAndEnabled()) {
            return object;
        }
    }
    return nullptr;
}

// The behaviours that test touches themselves, for both the list and the answers.
template <class F> void ForEachOwnTester(engine::World& world, F&& f) {
    for (engine::Behaviour* b : world.FindObjectsOfType<engine::Behaviour>()) {
        if (b->isActiveAndEnabled()) {
            f(*b);
        }
    }
}

// Screen box (pixels) of a world box.
glm::vec4 ScreenBox(const engine::Camera& camera, const engine::Bounds& b) {
    // The two corners may swap sides on the way to the screen, so each axis is sorted again
    // afterwards.
    const glm::vec3 lo = camera.WorldToScreenPoint(b.min());
    const glm::vec3 hi = camera.WorldToScreenPoint(b.max());
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y)};
}
} // namespace

const char* TouchSurvey::KindName(Kind kind) {
    switch (kind) {
    case Kind::Item:
        return "item";
    case Kind::Prop:
        return "prop";
    case Kind::Button:
        return "button";
    case Kind::Own:
        return "own";
    }
    return "?";
}

std::vector<TouchSurvey::Target> TouchSurvey::Find(engine::World& world) {
    std::vector<Target> out;
    for (engine::Collider2D* c : world.FindObjectsOfType<engine::Collider2D>()) {
        engine::GameObject& object = c->gameObject();
        if (!c->isActiveAndEnabled() || !engine::TouchPicker::IsTouchTarget(object)) {
            continue;
        }
        out.push_back({IsItem(object) ? Kind::Item : Kind::Prop, &object, c->bounds(), object.path()});
    }
    for (engine::Button* b : world.FindObjectsOfType<engine::Button>()) {
        if (!b->isActiveAndEnabled()) {
            continue;
        }
        Target t{Kind::Button, &b->gameObject(), {}, b->gameObject().path()};
        const engine::Camera* camera = world.mainCamera();
        bool first = true;
        // The box of what the button draws (its own image or its children's), in world units through
        // the camera's view of the screen; taken generously, as the probe decides what reaches it.
        for (const engine::Graphic* graphic : b->gameObject().GetComponentsInChildren<engine::Graphic>()) {
            if (!camera) {
                break;
            }
            // The orthographic size is half the view's height: at size 5 on a screen 1000 pixels
            // high, one pixel is 0.01 units.
            const float perPixel = 2.0f * camera->orthographicSize / static_cast<float>(world.screenSize().y);
            // Interface sizes are scaled by the screen height over 1080, so a width of 300 becomes
            // 200 pixels on a screen 720 high.
            const glm::vec2 size = graphic->rectSize() * (static_cast<float>(world.screenSize().y) / 1080.0f);
            const glm::vec3 centre = camera->ScreenToWorldPoint(glm::vec3(graphic->screenCenter(), 0.0f));
            const engine::Bounds box{{centre.x, centre.y, 0.0f},
                                     {size.x * perPixel, size.y * perPixel, 0.0f}};
            // The first graphic replaces the default box; growing that box instead would keep its
            // own starting place in the area.
            if (first) {
                t.area = box;
                first = false;
            } else {
                t.area.Encapsulate(box);
            }
        }
        out.push_back(t);
    }
    ForEachOwnTester(world, [&](engine::Behaviour& b) {
        std::vector<engine::Behaviour::TouchArea> areas;
        b.CollectTouchAreas(areas);
        for (const auto& a : areas) {
            if (a.object) {
                out.push_back({Kind::Own, a.object, a.area, a.object->path()});
            }
        }
    });
    return out;
}

const engine::GameObject* TouchSurvey::AnswerAt(engine::World& world, glm::vec2 screen, const Target* only) {
    if (world.IsPointerOverInterface(screen)) {
        const auto* events = world.findService<engine::EventSystem>();
        const engine::Graphic* hit = events ? events->Raycast(screen) : nullptr;
        // The interface ends the question even when it has no button here: a plain picture gives
        // null and hides the world behind it.
        return hit ? ButtonOf(&hit->gameObject()) : nullptr;
    }
    const engine::Camera* camera = world.mainCamera();
    if (!camera) {
        return nullptr;
    }
    const glm::vec3 w = camera->ScreenToWorldPoint(glm::vec3(screen, 0.0f));
    // The filter lets the picker see just this target's colliders, so neighbours cannot take the
    // point. A target of kind Own skips both picks and goes on to the behaviours' tests.
    if (only && only->kind != Kind::Own) {
        const engine::GameObject* target = only->object.get();
        const engine::Collider2D* c = engine::TouchPicker::Pick(
            world, {w.x, w.y}, engine::TouchPicker::MinTouchSize(*camera),
            [target](const engine::Collider2D& collider) { return &collider.gameObject() == target; });
        return c ? &c->gameObject() : nullptr;
    }
    if (!only) {
        if (const engine::Collider2D* c = engine::TouchPicker::PickTouchTarget(world, screen)) {
            return &c->gameObject();
        }
    }
    const engine::GameObject* answer = nullptr;
    ForEachOwnTester(world, [&](engine::Behaviour& b) {
        // The first behaviour that answers wins; the walk runs on, but the later ones are not
        // asked.
        if (!answer) {
            answer = b.TouchAreaAt({w.x, w.y});
        }
    });
    return answer;
}

TouchSurvey::Area TouchSurvey::Measure(engine::World& world, const Target& target, bool alone, int step) {
    Area result;
    const engine::Camera* camera = world.mainCamera();
    if (!camera || !target.object || step < 1) {
        return result;
    }
    // The target's box on screen, grown by the smallest touch target all round: a finger further
    // away than that reaches nothing.
    const float margin =
        engine::TouchPicker::kMinTouchOfScreenHeight * static_cast<float>(world.screenSize().y);
    const glm::vec4 box = ScreenBox(*camera, target.area);
    const int x0 = static_cast<int>(std::floor(box.x - margin));
    const int y0 = static_cast<int>(std::floor(box.y - margin));
    // The extra sample closes the range: a box 40 pixels wide with a margin of 48 and a step of 2
    // gives 136 / 2 + 1 = 69 samples, the last one on the far edge.
    const int w = static_cast<int>(std::ceil((box.z - box.x + 2.0f * margin) / static_cast<float>(step))) + 1;
    const int h = static_cast<int>(std::ceil((box.w - box.y + 2.0f * margin) / static_cast<float>(step))) + 1;
    // Largest square of reaching samples (the classic running-minimum table), and their extent.
    std::vector<int> run(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    int best = 0;
    glm::ivec2 bestAt{0};
    glm::ivec2 lo{w, h}, hi{-1, -1};
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const glm::vec2 screen{static_cast<float>(x0 + i * step), static_cast<float>(y0 + j * step)};
            if (AnswerAt(world, screen, alone ? &target : nullptr) != target.object.get()) {
                continue;
            }
            lo = glm::min(lo, glm::ivec2(i, j));
            hi = glm::max(hi, glm::ivec2(i, j));
            const auto at = [&](int a, int b) {
                return run[static_cast<std::size_t>(b) * static_cast<std::size_t>(w) +
                           static_cast<std::size_t>(a)];
            };
            // Each cell holds the side of the largest full square ending at that sample.
            // Neighbours of 2, 3 and 2 give 3. Samples that miss keep their 0, which stops a
            // square from growing across them.
            const int n = (i > 0 && j > 0) ? 1 + std::min({at(i - 1, j), at(i, j - 1), at(i - 1, j - 1)}) : 1;
            run[static_cast<std::size_t>(j) * static_cast<std::size_t>(w) + static_cast<std::size_t>(i)] = n;
            // Strictly larger, so among equal squares the first one met is kept.
            if (n > best) {
                best = n;
                bestAt = {i, j};
            }
        }
    }
    if (best == 0) {
        return result;
    }
    // n samples `step` apart span (n - 1) * step pixels, and each sample stands for `step` of them.
    result.fit = best * step;
    result.extent = (hi - lo + glm::ivec2(1)) * step;
    // bestAt is the square's last corner, so the middle lies half its span back: a side of 5
    // ending at column 10 covers 6 to 10 and has its centre at 8.
    const float half = static_cast<float>(best - 1) * 0.5f;
    result.centre = {
        static_cast<float>(x0) + (static_cast<float>(bestAt.x) - half) * static_cast<float>(step),
        static_cast<float>(y0) + (static_cast<float>(bestAt.y) - half) * static_cast<float>(step)};
    return result;
}

} // namespace game
