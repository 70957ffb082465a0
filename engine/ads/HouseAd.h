#pragma once

#include "engine/ads/AdUnit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

class HouseAdSdk;

// One advertisement of the house SDK: its prefab's copy while it shows (see HouseAdSdk).
class HouseAd final : public AdUnit {
public:
    HouseAd(HouseAdSdk& sdk, AdFormat format, std::string unitId, AdPosition position);

    // The shown copy, or null.
    GameObject* view() const { return view_.get(); }
    // Closes a full-screen advertisement whose time is up (or whose copy is gone).
    void Tick(double now);
    void Close();
    // The taps: each clicks first.
    void CloseTapped();
    void PictureTapped();

protected:
    void DoLoad(const AdRequest& request) override;
    void DoShow() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    std::string PrefabName() const;
    void RemoveView();

    HouseAdSdk& house_;
    AdPosition position_;
    Handle<GameObject> view_;
    double shownAt_ = 0.0;
};

} // namespace engine
