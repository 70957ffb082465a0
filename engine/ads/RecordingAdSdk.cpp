/*
 * Makes units that show nothing and answer loads only as answerLoads dictates. With no value set,
 * a load stays pending until somebody calls a Report method on the unit. With one set, the answer
 * is queued and arrives in a later step.
 */
#include "engine/ads/RecordingAdSdk.h"

namespace engine {

namespace {

class RecordedAd final : public AdUnit {
public:
    RecordedAd(RecordingAdSdk& sdk, AdFormat format, std::string unitId)
        : AdUnit(sdk, format, std::move(unitId)), recording_(sdk) {}

protected:
    void DoLoad(const AdRequest&) override {
        if (!recording_.answerLoads) {
            return;
        }
        // The choice is copied now, so changing answerLoads later does not alter an answer already
        // queued.
        const bool loads = *recording_.answerLoads;
        sdk().Later([self = weak_from_this(), loads] {
            if (auto unit = self.lock()) {
                loads ? unit->ReportLoaded() : unit->ReportFailedToLoad("no fill (recording SDK)");
            }
        });
    }

private:
    RecordingAdSdk& recording_;
};

} // namespace

// The position is dropped, so banners at the top and bottom behave alike here.
std::shared_ptr<AdUnit> RecordingAdSdk::MakeUnit(AdFormat format, std::string unitId, AdPosition) {
    return std::make_shared<RecordedAd>(*this, format, std::move(unitId));
}

} // namespace engine
