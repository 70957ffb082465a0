/*
 * Checks how SDL mouse, touch and key events become the engine's own input events. Two small
 * builders make bare SDL events, and each test feeds them one after another to a single SdlInput.
 * That object remembers a held button and which touch has which number, so the order of the
 * Translate calls within a test matters. An empty result means the event was dropped.
 */
#include "engine/app/SdlInput.h"

#include <gtest/gtest.h>

namespace {

using engine::InputEvent;
using engine::SdlInput;

// SDL_Event is a union, so motion and button events must be filled through their own members. For
// a motion event the button argument is ignored.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// Touch coordinates are fractions of the window from 0 to 1, not pixels as in Mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlInput, TheLeftButtonIsFingerZeroWithTheOriginAtTheBottomLeft) {
    SdlInput input;
    // A high-density display: the window is half the drawn size.
    input.setSizes({640, 360}, {1280, 720});
    auto down = input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, InputEvent::Kind::FingerDown);
    EXPECT_EQ(down->fingerId, 0);
    EXPECT_TRUE(down->fromMouse);
    // The drawn size is twice the window size, so (100, 60) becomes (200, 120), and flipping y
    // gives 720 - 120 = 600.
    EXPECT_EQ(down->position, glm::vec2(200, 720 - 120));

    auto move = input.Translate(Mouse(SDL_MOUSEMOTION, 110, 60));
    ASSERT_TRUE(move);
    EXPECT_EQ(move->kind, InputEvent::Kind::FingerMove);
    auto up = input.Translate(Mouse(SDL_MOUSEBUTTONUP, 110, 60));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, InputEvent::Kind::FingerUp);
    // Hovering without the button is not a finger.
    EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEMOTION, 120, 60)));
    EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT)));
}

TEST(SdlInput, TouchesAreTakenOnceAndNumberedFromZero) {
    SdlInput input;
    input.setSizes({1000, 500}, {1000, 500});
    // SDL's mouse copy of a touch is ignored.
    EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));

    auto first = input.Translate(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
    auto second = input.Translate(Finger(SDL_FINGERDOWN, 91, 0.5f, 0.1f));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->fingerId, 0);
    EXPECT_EQ(second->fingerId, 1);
    EXPECT_EQ(first->position, glm::vec2(250, 250));
    // 0.1 of 500 is 50 from the top, which is 450 from the bottom.
    EXPECT_EQ(second->position, glm::vec2(500, 450));

    auto lift = input.Translate(Finger(SDL_FINGERUP, 77, 0.25f, 0.5f));
    ASSERT_TRUE(lift);
    // The lift carries the number given at the press, not SDL's 77. Finger 91 is still down and
    // keeps number 1.
    EXPECT_EQ(lift->fingerId, 0);
    // The freed id goes to the next finger down; a stray move of an unknown finger is dropped.
    auto third = input.Translate(Finger(SDL_FINGERDOWN, 12, 0.0f, 0.0f));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->fingerId, 0);
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERMOTION, 5, 0.0f, 0.0f)));
}

TEST(SdlInput, EscapeIsTheBackKeyOncePerPress) {
    SdlInput input;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    auto back = input.Translate(e);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->kind, InputEvent::Kind::BackKey);
    // SDL sets repeat on the key events it sends while a key is held, and these must not count as
    // new presses.
    e.key.repeat = 1;
    EXPECT_FALSE(input.Translate(e));
    // Cleared again so that the next refusal can only come from the key being a different one.
    e.key.repeat = 0;
    e.key.keysym.sym = SDLK_a;
    EXPECT_FALSE(input.Translate(e));
}

} // namespace
