// The game's own advertisements as tools/make-house-ads writes them: each full-screen one has a
// close button a small finger can hit and a page behind a web link, and the banner keeps off the
// bottom of the screen, where the character bar and the small palms are.
#include "engine/ads/HouseAdView.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/ui/RectTransform.h"
#include "support/FreshLaunch.h"
#include "support/WorldFixture.h"

#include <algorithm>
#include <string>

namespace game::test {
namespace {

class HouseAdsPrefabsTest : private support::FreshLaunch, public support::WorldFixture {
protected:
    engine::HouseAdView* Make(const std::string& unit) {
        engine::GameObject* made = world().service<engine::PrefabLibrary>().Instantiate("HouseAds/" + unit);
        return made ? made->GetComponent<engine::HouseAdView>() : nullptr;
    }

    // Reference pixels of the 1080 px tall canvas, measured from the bottom of the screen.
    static float Bottom(const engine::GameObject& o) {
        const auto* r = o.GetComponent<engine::RectTransform>();
        return 540.0f + o.transform().localPosition().y - r->pivot.y * r->size.y;
    }
};

TEST_F(HouseAdsPrefabsTest, EveryFullScreenOneClosesByABigButtonAndLeadsToAWebPage) {
    for (const char* unit : {"Salon", "Bakery", "Boutique", "Rewarded"}) {
        SCOPED_TRACE(unit);
        engine::HouseAdView* view = Make(unit);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->picture);
        ASSERT_TRUE(view->closeButton);
        const glm::vec2 size = view->closeButton->GetComponent<engine::RectTransform>()->size;
        // 48 px on a 1280 x 720 screen are 72 reference pixels.
        EXPECT_GE(std::min(size.x, size.y), 72.0f);
        EXPECT_EQ(view->link.rfind("https://", 0), 0u) << view->link;
    }
}

TEST_F(HouseAdsPrefabsTest, TheBannerSitsAtTheTopAndLeavesTheBottomOfTheScreenFree) {
    engine::HouseAdView* view = Make("Banner");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->picture);
    EXPECT_FALSE(view->closeButton);
    const engine::GameObject& picture = view->picture->gameObject();
    EXPECT_GE(Bottom(picture), 0.85f * 1080.0f) << "the bottom 85 % of the screen stays free";
    const float top = Bottom(picture) + picture.GetComponent<engine::RectTransform>()->size.y;
    EXPECT_LE(top, 1080.0f) << "all of it on screen";
}

} // namespace
} // namespace game::test
