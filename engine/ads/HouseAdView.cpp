/*
 * Registers the view's fields by name during static initialisation, so reflection can reach the
 * two buttons and the link.
 */
#include "engine/ads/HouseAdView.h"

#include "engine/core/Reflection.h"

namespace engine {

namespace {
const bool registered = RegisterType<HouseAdView, Behaviour>("HouseAdView", [](auto& t) {
    t.field("picture", &HouseAdView::picture);
    t.field("closeButton", &HouseAdView::closeButton);
    t.field("link", &HouseAdView::link);
});
} // namespace

} // namespace engine
