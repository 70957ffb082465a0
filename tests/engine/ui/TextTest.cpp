/*
 * Checks text drawing by counting dark pixels in offscreen frames. One test holds a label
 * unchanged over many frames and watches the renderer's count of text renders, then changes the
 * string; the other moves a short word between opposite corners of a large rectangle.
 */
#include "engine/ui/Text.h"

#include "InterfaceFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace engine::test {
namespace {

class TextTest : public InterfaceDrawTest {
protected:
    static int DarkPixels(SDL_Surface* s) {
        int n = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Black text on white: red below 128 counts as ink, lighter edge pixels do not.
                n += Pixel(s, x, y).r < 128 ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(TextTest, TextIsRenderedOnceUntilItChanges) {
    GameObject& o = Element("Label", {0.0f, 0.0f}, {800.0f, 200.0f});
    auto& text = o.AddComponent<Text>();
    text.text = "Play";
    text.fontSize = 120;
    text.color = Color::Black();
    world.Step(1.0 / 60.0);
    const int dark = DarkPixels(Render());
    EXPECT_GT(dark, 100);
    TextCache& cache = world.service<ScreenCapture>().offscreenRenderer()->texts();
    for (int i = 0; i < 100; ++i) {
        world.Step(1.0 / 60.0);
        Render();
    }
    // Still one after 101 frames, so unchanged text is reused. The new string below costs exactly
    // one more.
    EXPECT_EQ(cache.renders(), 1);
    text.text = "Play again";
    const int longer = DarkPixels(Render());
    EXPECT_EQ(cache.renders(), 2);
    EXPECT_GT(longer, dark);
}

TEST_F(TextTest, AlignmentPlacesTheTextInItsRectangle) {
    GameObject& o = Element("Label", {0.0f, 0.0f}, {1200.0f, 900.0f});
    auto& text = o.AddComponent<Text>();
    text.text = "Hi";
    text.fontSize = 150;
    text.color = Color::Black();
    // Renders on each call, so it sees the alignment set just before; the end column is excluded.
    auto darkColumns = [&](int from, int to) {
        SDL_Surface* s = Render();
        int n = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = from; x < to; ++x) {
                n += Pixel(s, x, y).r < 128 ? 1 : 0;
            }
        }
        return n;
    };
    text.alignment = TextAnchor::UpperLeft;
    EXPECT_GT(darkColumns(0, kWidth / 2), 0);
    EXPECT_EQ(darkColumns(kWidth / 2, kWidth), 0);
    text.alignment = TextAnchor::LowerRight;
    EXPECT_EQ(darkColumns(0, kWidth / 2), 0);
    EXPECT_GT(darkColumns(kWidth / 2, kWidth), 0);
}

} // namespace
} // namespace engine::test
