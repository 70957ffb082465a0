/*
 * Makes HouseAd units and drives them by time. In each step, Update reads the unscaled clock once
 * and ticks the units that are showing, which lets full-screen ones close themselves. Click sounds
 * play here, on one object made at the first click and reused afterwards.
 */
#include "engine/ads/HouseAdSdk.h"

#include "engine/ads/HouseAd.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/World.h"

namespace engine {

HouseAdSdk::HouseAdSdk(World& world, HouseAdSettings settings)
    : world_(world), settings_(std::move(settings)) {}

std::shared_ptr<AdUnit> HouseAdSdk::MakeUnit(AdFormat format, std::string unitId, AdPosition position) {
    return std::make_shared<HouseAd>(*this, format, std::move(unitId), position);
}

void HouseAdSdk::PlayClick() {
    if (settings_.clickSound.empty()) {
        return;
    }
    if (!clickObject_) {
        GameObject& object = world_.CreateObject("HouseAd Sounds");
        world_.DontDestroyOnLoad(object);
        object.AddComponent<AudioSource>();
        clickObject_ = Handle<GameObject>(&object);
    }
    auto* source = clickObject_->GetComponent<AudioSource>();
    // Read again at each click, so a change of the app's mute setting applies from the next one.
    source->mute = applicationMuted();
    source->PlayOneShot(world_.service<Assets>().Load<AudioClip>(settings_.clickSound));
}

void HouseAdSdk::Update(World& world) {
    const double now = world.time().unscaledTime();
    ForEachUnit([now](AdUnit& unit) {
        if (unit.isShowing()) {
            // The cast holds because MakeUnit creates nothing but HouseAd.
            static_cast<HouseAd&>(unit).Tick(now);
        }
    });
}

} // namespace engine
