#pragma once

#include "engine/ads/AdSdk.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <set>
#include <string>

namespace engine {

struct HouseAdSettings {
    // Unit "Salon" is the prefab "HouseAds/Salon"; a unit without a prefab fails to load.
    std::string prefabFolder = "HouseAds";
    // Loads of these units fail ("no fill"), so the game's rotation and retries run for real.
    std::set<std::string> failingUnits;
    // A full-screen advertisement closes by itself after this many seconds of unscaled time.
    float closeAfterSeconds = 5.0f;
    // What a tap on an advertisement sounds like ("" for nothing).
    std::string clickSound = "sounds/button_click.wav";
};

// The default advertising SDK, entirely local: its advertisements are the game's own pictures,
// prefabs below `prefabFolder` with a HouseAdView on their root, put over the game and kept across
// scene loads while they show. A full-screen one closes at once by its close button and by itself
// after `closeAfterSeconds`; a rewarded one that ran to the end earns its reward. A banner is put at
// the top of the screen only (one asked for at the bottom fails to load), so it never covers what
// the game keeps at the bottom. Nothing leaves the device: a tap on the picture closes a full-screen
// advertisement and hands the page to the leave guard (AdSdk::AskToLeave).
class HouseAdSdk final : public AdSdk {
public:
    explicit HouseAdSdk(World& world, HouseAdSettings settings = {});

    HouseAdSettings& settings() { return settings_; }
    World& world() const { return world_; }
    // The click of a tap on an advertisement, on a source that outlives the advertisement's copy.
    void PlayClick();

protected:
    std::shared_ptr<AdUnit> MakeUnit(AdFormat format, std::string unitId, AdPosition position) override;
    void Update(World& world) override;

private:
    World& world_;
    HouseAdSettings settings_;
    Handle<GameObject> clickObject_; // "HouseAd Sounds", kept across scenes
};

} // namespace engine
