#pragma once

#include "engine/ads/AdSdk.h"

#include <optional>

namespace engine {

// The SDK of tests: it shows nothing and keeps every request (AdSdk::requests). Loads stay pending
// until the test answers them through the unit (AdUnit::ReportLoaded, ReportFailedToLoad, ...), or,
// with `answerLoads` set, are answered in the next frame: true loads, false fails.
class RecordingAdSdk final : public AdSdk {
public:
    std::optional<bool> answerLoads;

protected:
    std::shared_ptr<AdUnit> MakeUnit(AdFormat format, std::string unitId, AdPosition position) override;
};

} // namespace engine
