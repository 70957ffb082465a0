/*
 * Exercises a real SDL window against a world: screen size, input, fullscreen, quitting,
 * presenting and screenshots. Tests put synthetic events on SDL's queue, let the window pump them,
 * and then step the world, since input state is read only after a step. Fullscreen and quit belong
 * to the window itself and are checked straight after pumping. Coordinates are checked after
 * conversion from SDL's top-left origin to the world's bottom-left one.
 */
#include "engine/window/Window.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace engine::test {
namespace {

// A real window on SDL's offscreen video driver (no display needed), drawn by SDL's software
// renderer: the OpenGL one would load the system's GL driver, which leaks at exit.
class WindowTest : public ::testing::Test {
protected:
    // The driver variable and the hints must be set before the window opens, because SDL reads
    // them when it starts video and creates the renderer. If no window can be made, the test is
    // skipped rather than failed.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window = Window::Open(world, {320, 200});
        if (!window) {
            GTEST_SKIP() << "no video driver for a window";
        }
    }
    // Also runs after a skip, when the window is null. The window goes first, then the settings
    // are undone so that they do not leak into other tests in the process.
    void TearDown() override {
        window.reset();
        unsetenv("SDL_VIDEODRIVER");
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }

    // Queues a left-button or motion event in window pixels from the top left. The two kinds use
    // different members of SDL's event union, and both carry the window's id.
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.windowID = SDL_GetWindowID(window->sdl());
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            e.button.windowID = SDL_GetWindowID(window->sdl());
        }
        SDL_PushEvent(&e);
    }
    // Queues a key press only; no release follows.
    void Key(SDL_Scancode code, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }

    // Starts with a size unlike the window's, so the size test shows that opening the window
    // really changed it from 1920 x 1080 to 320 x 200.
    World world{WorldSettings{{1920, 1080}}};
    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, KeepsTheScreenSizeAtTheDrawableSize) {
    EXPECT_EQ(world.screenSize(), glm::ivec2(320, 200));
    EXPECT_EQ(window->drawableSize(), glm::ivec2(320, 200));
}

TEST_F(WindowTest, MouseDrivesFingerZeroWithYUp) {
    // Queued ahead of the button press, so the later count of one touch also proves that plain
    // hovering makes none.
    Mouse(SDL_MOUSEMOTION, 5, 5); // not held: no finger
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    window->PumpEvents(world);
    world.Step(1.0 / 60.0);
    ASSERT_EQ(world.input().touchCount(), 1);
    EXPECT_EQ(world.input().touch(0).fingerId, 0);
    EXPECT_EQ(world.input().touch(0).phase, TouchPhase::Began);
    // 20 pixels from the top of a 200 pixel window is 180 from the bottom. The move to (30, 50)
    // becomes (30, 150) in the same way.
    EXPECT_EQ(world.input().touch(0).position, glm::vec2(10.0f, 180.0f));
    Mouse(SDL_MOUSEMOTION, 30, 50);
    window->PumpEvents(world);
    world.Step(1.0 / 60.0);
    EXPECT_EQ(world.input().pointerPosition(), glm::vec2(30.0f, 150.0f));
    EXPECT_TRUE(world.input().mouseButtonHeld());
    Mouse(SDL_MOUSEBUTTONUP, 30, 50);
    window->PumpEvents(world);
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(world.input().mouseButtonUp());
}

TEST_F(WindowTest, TouchesBecomeFingersInPixelsFromTheLowestFreeId) {
    // SDL gives touch positions as fractions of the window from the top left, and ids that can be
    // any number.
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    };
    finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
    finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f);
    window->PumpEvents(world);
    world.Step(1.0 / 60.0);
    ASSERT_EQ(world.input().touchCount(), 2);
    EXPECT_EQ(world.input().touch(0).fingerId, 0);
    // 0.25 x 320 = 80 and (1 - 0.25) x 200 = 150. The second touch, at the bottom edge, comes out
    // at y = 0. Fingers are numbered in the order they went down, not by SDL's id.
    EXPECT_EQ(world.input().touch(0).position, glm::vec2(80.0f, 150.0f));
    EXPECT_EQ(world.input().touch(1).fingerId, 1);
    EXPECT_EQ(world.input().touch(1).position, glm::vec2(160.0f, 0.0f));
    // Finger 0 lifts; a new touch takes the free id 0 again.
    finger(SDL_FINGERUP, 9001, 0.25f, 0.25f);
    window->PumpEvents(world);
    world.Step(1.0 / 60.0);
    world.Step(1.0 / 60.0);
    finger(SDL_FINGERDOWN, 7, 0.0f, 0.0f);
    window->PumpEvents(world);
    world.Step(1.0 / 60.0);
    bool found = false;
    // Looks the finger up by id, since its place in the list is not part of what is promised here.
    for (int i = 0; i < world.input().touchCount(); ++i) {
        const Touch& t = world.input().touch(i);
        if (t.fingerId == 0) {
            found = true;
            EXPECT_EQ(t.position, glm::vec2(0.0f, 200.0f));
        }
    }
    EXPECT_TRUE(found);
}

// The key counts as down for one step only: true after the step that takes it in, false after the
// next, though no release was sent.
TEST_F(WindowTest, EscapeAndAndroidBackAreTheBackKey) {
    for (SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        Key(key);
        window->PumpEvents(world);
        world.Step(1.0 / 60.0);
        EXPECT_TRUE(world.input().backKeyDown());
        world.Step(1.0 / 60.0);
        EXPECT_FALSE(world.input().backKeyDown());
    }
}

// Each shortcut flips the state, so F11 switches it on and Alt+Enter off again; the plain Enter
// between them must leave it on.
TEST_F(WindowTest, F11AndAltEnterToggleFullscreen) {
    Key(SDL_SCANCODE_F11);
    window->PumpEvents(world);
    EXPECT_TRUE(window->fullscreen());
    Key(SDL_SCANCODE_RETURN); // Enter alone does nothing
    window->PumpEvents(world);
    EXPECT_TRUE(window->fullscreen());
    Key(SDL_SCANCODE_RETURN, KMOD_LALT);
    window->PumpEvents(world);
    EXPECT_FALSE(window->fullscreen());
}

TEST_F(WindowTest, QuitEventRequestsQuit) {
    EXPECT_FALSE(window->quitRequested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    window->PumpEvents(world);
    EXPECT_TRUE(window->quitRequested());
}

TEST_F(WindowTest, ScreenshotShowsWhatTheWindowDraws) {
    GameObject& cam = world.CreateObject("Main Camera");
    cam.setTag("MainCamera");
    cam.AddComponent<Camera>().backgroundColor = {0, 0, 1, 1};
    window->Present(world);
    SurfacePtr shot = world.service<ScreenCapture>().Capture();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 320);
    EXPECT_EQ(shot->h, 200);
    // The pitch is in bytes and a pixel is four, so it is divided by 4: with a pitch of 1280, row
    // 100, column 100 is element 32100. The mask below drops the top byte and leaves red, green
    // and blue.
    const auto pixel = static_cast<const std::uint32_t*>(shot->pixels)[100 * shot->pitch / 4 + 100];
    EXPECT_EQ(pixel & 0xffffff, 0x0000ffu);
}

// Drawn by our rasteriser (SDL's renderer here is a software one): a frame like the one shown draws
// and shows nothing, so an idle window costs next to nothing; a change draws again.
TEST_F(WindowTest, AFrameLikeTheOneShownIsNotDrawnAgain) {
    EXPECT_EQ(window->renderer(), nullptr) << "drawn in software";
    GameObject& cam = world.CreateObject("Main Camera");
    cam.setTag("MainCamera");
    Camera& camera = cam.AddComponent<Camera>();
    camera.backgroundColor = {0, 0, 1, 1};
    // Present returns whether it drew. The first frame does, equal ones do not, and a changed
    // background does once.
    EXPECT_TRUE(window->Present(world));
    EXPECT_FALSE(window->Present(world));
    EXPECT_FALSE(window->Present(world));
    camera.backgroundColor = {1, 0, 0, 1};
    EXPECT_TRUE(window->Present(world));
    EXPECT_FALSE(window->Present(world));
    SurfacePtr shot = world.service<ScreenCapture>().Capture();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(static_cast<const std::uint32_t*>(shot->pixels)[0] & 0xffffff, 0xff0000u);
    EXPECT_TRUE(window->Present(world)) << "after a screenshot the window is shown again";
}

} // namespace
} // namespace engine::test
