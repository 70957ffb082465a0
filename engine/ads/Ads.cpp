/*
 * Owns the world's advertising SDK and steps it from PostUpdate, with a recording SDK when none is
 * given.
 */
#include "engine/ads/Ads.h"

#include "engine/ads/RecordingAdSdk.h"

namespace engine {

Ads::Ads(World& world) : Ads(world, std::make_unique<RecordingAdSdk>()) {}

Ads::Ads(World& world, std::unique_ptr<AdSdk> sdk) : Subsystem(world), sdk_(std::move(sdk)) {}

void Ads::PostUpdate() {
    sdk_->Step(world());
}

} // namespace engine
