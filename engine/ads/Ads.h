#pragma once

#include "engine/ads/AdSdk.h"
#include "engine/core/Subsystem.h"

#include <memory>

namespace engine {

// The advertising SDK of the world, as a service: the program installs the house SDK
// (world.AddService(std::make_unique<Ads>(world, std::make_unique<HouseAdSdk>(world)))); made on
// first use, it holds a RecordingAdSdk, which shows nothing. Its step answers the SDK's pending
// calls after the behaviours' Update.
class Ads final : public Subsystem {
public:
    explicit Ads(World& world);
    Ads(World& world, std::unique_ptr<AdSdk> sdk);

    AdSdk& sdk() { return *sdk_; }
    const AdSdk& sdk() const { return *sdk_; }

    void PostUpdate() override;

private:
    std::unique_ptr<AdSdk> sdk_;
};

} // namespace engine
