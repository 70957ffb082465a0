/*
 * Queues the SDK's answers and keeps track of the units it made. Later puts an action in later_,
 * and the next Step runs it before handing over to the implementation's Update. The Create methods
 * all go through MakeUnit and Keep, which stores only weak references, so the caller decides how
 * long a unit lives.
 */
#include "engine/ads/AdSdk.h"

#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {

void AdSdk::Initialize(std::function<void()> onComplete) {
    ++initializeCalls_;
    // The flag is set before the callback, so a handler that asks isInitialized gets true. An
    // empty callback still initialises.
    Later([this, onComplete = std::move(onComplete)] {
        initialized_ = true;
        if (onComplete) {
            onComplete();
        }
    });
}

std::shared_ptr<AdUnit> AdSdk::CreateBanner(std::string unitId, AdPosition position) {
    return Keep(MakeUnit(AdFormat::Banner, std::move(unitId), position));
}

std::shared_ptr<AdUnit> AdSdk::CreateInterstitial(std::string unitId) {
    return Keep(MakeUnit(AdFormat::Interstitial, std::move(unitId), AdPosition::Top));
}

std::shared_ptr<AdUnit> AdSdk::CreateRewarded(std::string unitId) {
    return Keep(MakeUnit(AdFormat::Rewarded, std::move(unitId), AdPosition::Top));
}

std::shared_ptr<AdUnit> AdSdk::Keep(std::shared_ptr<AdUnit> unit) {
    // Expired entries are dropped at each creation, so a game that keeps replacing its units does
    // not grow the list forever.
    std::erase_if(units_, [](const std::weak_ptr<AdUnit>& u) { return u.expired(); });
    units_.push_back(unit);
    return unit;
}

std::vector<std::shared_ptr<AdUnit>> AdSdk::units() const {
    std::vector<std::shared_ptr<AdUnit>> out;
    for (const auto& weak : units_) {
        if (auto unit = weak.lock()) {
            out.push_back(std::move(unit));
        }
    }
    return out;
}

bool AdSdk::AskToLeave(std::function<void()> leave) {
    if (!leaveGuard_) {
        Log::Warning("AdSdk::AskToLeave(): no leave guard; nothing opens");
        return false;
    }
    return leaveGuard_(std::move(leave));
}

void AdSdk::Step(World& world) {
    // Answers queued while these run wait for the next frame. Both lists keep their room, so a
    // frame with nothing to answer allocates nothing.
    if (!later_.empty()) {
        // due_ is empty here, so the swap leaves later_ empty for whatever the actions queue.
        due_.swap(later_);
        for (auto& action : due_) {
            action();
        }
        due_.clear();
    }
    Update(world);
}

void AdSdk::RecordRequest(const AdUnit& unit, const AdRequest& request) {
    requests_.push_back({unit.format(), unit.unitId(), request});
}

} // namespace engine
