#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/OffscreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace engine::test {

// Records what buttons call on it.
class ClickRecorder : public Behaviour {
public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void TakeInt(int v) { calls.push_back("int " + std::to_string(v)); }
    void TakeFloat(float v) { calls.push_back("float " + std::to_string(v)); }
    void TakeString(std::string v) { calls.push_back("string " + v); }
};

// A canvas on a 400 x 300 offscreen screen with a ClickRecorder beside it, for the interface tests.
class InterfaceTest : public OffscreenFixture {
protected:
    InterfaceTest() {
        GameObject& c = world.CreateObject("Canvas");
        canvas = &c.AddComponent<Canvas>();
        recorder = &world.CreateObject("Recorder").AddComponent<ClickRecorder>();
    }

    // An element of `size` reference pixels at `position` (reference pixels from the screen centre).
    GameObject& Element(const std::string& name, glm::vec2 position, glm::vec2 size,
                        GameObject* parent = nullptr) {
        GameObject& o = world.CreateObject(name, parent ? parent : &canvas->gameObject());
        o.transform().setLocalPosition({position, 0.0f});
        o.AddComponent<RectTransform>().size = size;
        return o;
    }
    Button& MakeButton(glm::vec2 position = {0.0f, 0.0f}) {
        GameObject& o = Element("Button", position, {200.0f, 100.0f});
        o.AddComponent<Image>();
        return o.AddComponent<Button>();
    }

    // The screen point of a reference-pixel position on the canvas (the screen here is 400 x 300
    // pixels, so one reference pixel is 300 / 1080 screen pixels).
    static glm::vec2 Screen(glm::vec2 reference) {
        return glm::vec2(kWidth, kHeight) * 0.5f + reference * (static_cast<float>(kHeight) / 1080.0f);
    }

    void Press(glm::vec2 screen) {
        world.input().Push({InputEvent::Kind::FingerDown, 0, screen, true});
        world.Step(1.0 / 60.0);
    }
    void Release(glm::vec2 screen) {
        world.input().Push({InputEvent::Kind::FingerUp, 0, screen, true});
        world.Step(1.0 / 60.0);
    }
    void Tap(glm::vec2 screen) {
        Press(screen);
        Release(screen);
    }

    Canvas* canvas = nullptr;
    ClickRecorder* recorder = nullptr;
};

class InterfaceDrawTest : public InterfaceTest {
protected:
    SDL_Color At(SDL_Surface* s, glm::vec2 reference) {
        const glm::vec2 p = Screen(reference);
        return Pixel(s, static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
    }
};

} // namespace engine::test
