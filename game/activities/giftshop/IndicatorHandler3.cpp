#include "game/activities/giftshop/IndicatorHandler3.h"

#include "engine/core/Reflection.h"
#include "game/activities/giftshop/GiftHints.h"

namespace game {

engine::Handle<IndicatorHandler3> IndicatorHandler3::instance;

void IndicatorHandler3::Awake() {
    instance = this;
}

void IndicatorHandler3::OnMouseDown() {
    // The press reaches a disabled handler too; the money comes out only while it is enabled.
    if (!enabled()) {
        return;
    }
    HideHint(indicator.get());
    if (money) {
        money->SetActive(true);
    }
    setEnabled(false);
}

namespace {
const bool registered =
    engine::RegisterType<IndicatorHandler3, engine::Behaviour>("IndicatorHandler3", [](auto& t) {
        t.field("indicator", &IndicatorHandler3::indicator);
        t.field("money", &IndicatorHandler3::money);
    });
} // namespace

} // namespace game
