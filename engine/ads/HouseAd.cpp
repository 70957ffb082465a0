/*
 * Shows a house advertisement as a copy of its prefab and reports what becomes of it. DoLoad only
 * checks that the unit can be shown; DoShow makes the copy and connects its buttons. From then on
 * a tap or Tick ends a full-screen one through Close, which removes the copy and reports the
 * closing. A banner ignores Tick and Close and goes only by Hide or Destroy. view_ is the shared
 * state: it is set while a copy exists, even a hidden one.
 */
#include "engine/ads/HouseAd.h"

#include "engine/ads/HouseAdSdk.h"
#include "engine/ads/HouseAdView.h"
#include "engine/core/Device.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/scene/PrefabLibrary.h"

namespace engine {

HouseAd::HouseAd(HouseAdSdk& sdk, AdFormat format, std::string unitId, AdPosition position)
    : AdUnit(sdk, format, std::move(unitId)), house_(sdk), position_(position) {}

std::string HouseAd::PrefabName() const {
    return house_.settings().prefabFolder + "/" + unitId();
}

void HouseAd::DoLoad(const AdRequest&) {
    std::string failure;
    // The first reason that applies is the one reported. The prefab is only looked up here, not
    // instantiated.
    if (house_.settings().failingUnits.contains(unitId())) {
        failure = "no fill for unit " + unitId();
    } else if (format() == AdFormat::Banner && position_ != AdPosition::Top) {
        failure = "house banners sit at the top of the screen only";
    } else if (!house_.world().service<PrefabLibrary>().Exists(PrefabName())) {
        failure = "no house advertisement " + PrefabLibrary::Label(PrefabName());
    }
    // Answered in the next frame, as a network would.
    sdk().Later([self = weak_from_this(), failure] {
        if (auto unit = self.lock()) {
            failure.empty() ? unit->ReportLoaded() : unit->ReportFailedToLoad(failure);
        }
    });
}

void HouseAd::DoShow() {
    // Hiding keeps the copy, so showing it again neither builds a new one nor adds the button
    // listeners twice.
    if (view_) {
        view_->SetActive(true); // a banner shown again
        return;
    }
    World& world = house_.world();
    GameObject* made = world.service<PrefabLibrary>().Instantiate(PrefabName());
    if (!made) {
        Log::Error("HouseAd::DoShow(): " + PrefabName() + " cannot be made; closing it");
        // Show has already marked the unit as showing, so Close can report it closed and the game
        // is not left waiting. Queuing it keeps that event out of the Show call.
        sdk().Later([self = weak_from_this()] {
            if (auto unit = self.lock()) {
                static_cast<HouseAd&>(*unit).Close();
            }
        });
        return;
    }
    world.DontDestroyOnLoad(*made);
    view_ = Handle<GameObject>(made);
    // Unscaled time, the same clock HouseAdSdk::Update passes to Tick, so a game slowed or paused
    // by its time scale does not hold the advertisement open.
    shownAt_ = world.time().unscaledTime();
    if (auto* view = made->GetComponent<HouseAdView>()) {
        // The listeners sit on the copy's buttons and hold the unit weakly, so the copy does not
        // keep its unit alive.
        const std::weak_ptr<AdUnit> self = weak_from_this();
        if (view->closeButton) {
            view->closeButton->AddListener([self] {
                if (auto unit = self.lock()) {
                    static_cast<HouseAd&>(*unit).CloseTapped();
                }
            });
        }
        if (view->picture) {
            view->picture->AddListener([self] {
                if (auto unit = self.lock()) {
                    static_cast<HouseAd&>(*unit).PictureTapped();
                }
            });
        }
    }
}

void HouseAd::Tick(double now) {
    if (format() == AdFormat::Banner) {
        return;
    }
    if (!view_) {
        Close(); // its copy went with something else: it is not on screen any more
        return;
    }
    // With closeAfterSeconds at 5, one shown at 12.0 closes in the first step where now is 17.0 or
    // more.
    if (now - shownAt_ >= house_.settings().closeAfterSeconds) {
        if (format() == AdFormat::Rewarded) {
            // The reward is raised before the closing, so a handler of OnAdClosed can already know
            // about it. CloseTapped skips this, so closing early earns nothing.
            ReportRewardEarned(); // watched to the end
        }
        Close();
    }
}

void HouseAd::Close() {
    if (format() == AdFormat::Banner) {
        return;
    }
    // The copy is let go first, so handlers of OnAdClosed find view() null and can show something
    // else.
    RemoveView();
    ReportClosed();
}

void HouseAd::CloseTapped() {
    house_.PlayClick();
    Close();
}

void HouseAd::PictureTapped() {
    house_.PlayClick();
    const HouseAdView* view = view_ ? view_->GetComponent<HouseAdView>() : nullptr;
    // The link is copied out because Close below lets go of the copy that holds it.
    const std::string link = view ? view->link : std::string();
    // A full-screen advertisement goes first, so whatever asks before leaving is not under it.
    if (format() != AdFormat::Banner) {
        Close();
    }
    if (link.empty()) {
        return;
    }
    // The guard may run the step long after this unit is gone, so the step carries the world and
    // the link itself. The page then still opens, and only the leaving event is skipped.
    World& world = house_.world();
    (void)sdk().AskToLeave([self = weak_from_this(), &world, link] {
        if (auto unit = self.lock()) {
            unit->ReportLeavingApplication();
        }
        (void)world.service<Device>().OpenLink(link);
    });
}

void HouseAd::DoHide() {
    if (view_) {
        view_->SetActive(false);
    }
}

void HouseAd::DoDestroy() {
    RemoveView();
}

void HouseAd::RemoveView() {
    if (view_) {
        house_.world().Destroy(*view_);
        // Clearing the handle makes a second call do nothing and lets a later DoShow build a fresh
        // copy.
        view_ = {};
    }
}

} // namespace engine
