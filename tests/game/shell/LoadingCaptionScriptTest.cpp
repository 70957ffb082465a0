/*
 * Checks which caption a loading screen text shows for a destination number. Each case sets the
 * static LoadingScene::SceneNumber, builds one text object with four captions and steps a single
 * frame, after which the number has picked the caption by its index or left the text alone.
 */
#include "game/shell/LoadingCaptionScript.h"

#include "engine/ui/Text.h"
#include "game/shell/LoadingScene.h"
#include "support/FreshLaunch.h"
#include "support/WorldFixture.h"

#include <string>

namespace game::test {
namespace {

struct CaptionCase {
    int destination;
    const char* shown;
};

class LoadingCaptionScriptTest : private support::FreshLaunch,
                                 public support::WorldFixture,
                                 public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(LoadingCaptionScriptTest, TheCaptionSaysWhereTheCarIsGoing) {
    const CaptionCase& c = GetParam();
    // The number is static, so it is set before Step gives the script its frame.
    LoadingScene::SceneNumber = c.destination;
    engine::GameObject& caption = Make("numText");
    auto& text = caption.AddComponent<engine::Text>();
    // Cases 7 and -1 expect exactly this text back, since both numbers lie outside the indexes 0
    // to 3.
    text.text = "Off to town!";
    caption.AddComponent<LoadingCaptionScript>().captions = {"Back home!", "Off to town!",
                                                             "Off to the salon!", ""};
    Step();
    EXPECT_EQ(text.text, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadingCaptionScriptTest,
                         ::testing::Values(CaptionCase{0, "Back home!"}, CaptionCase{1, "Off to town!"},
                                           CaptionCase{2, "Off to the salon!"},
                                           // No caption of its own (empty, or none): the scene's text stays.
                                           CaptionCase{3, "Off to town!"}, CaptionCase{7, "Off to town!"},
                                           CaptionCase{-1, "Off to town!"}));

} // namespace
} // namespace game::test
