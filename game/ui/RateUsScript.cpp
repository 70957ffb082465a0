/*
 * Shows the rate-us prompt and takes it down again. ShowRateUsPopUp checks that the prompt is
 * wanted, freezes the room and fades the screen dark; only when that fade ends does the pop-up
 * appear and time stop. Both answers set time going and pass through HideRateUs, which fades the
 * darkness out and thaws the room. OnDisable covers a scene that is left while the prompt is still
 * up.
 */
#include "game/ui/RateUsScript.h"

#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/driver/ComponentState.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundManager.h"
#include "game/state/GameManager.h"
#include "game/state/WayOut.h"

namespace game {

engine::Handle<RateUsScript> RateUsScript::instance;

void RateUsScript::Awake() {
    instance = this;
}

void RateUsScript::Start() {
    if (!isCounterBased) {
        return;
    }
    // With afterHowMuchIteration at 4, "later" sets the counter to 4; the next four counted starts
    // bring it to 0 without a prompt, and the fifth shows it.
    if (iterationCounter == 0) {
        ShowRateUsPopUp();
    } else {
        --iterationCounter;
    }
}

void RateUsScript::ShowRateUsPopUp() {
    if (showing_ || world().service<engine::Prefs>().GetInt(kRatedKey) != 0 ||
        !world().service<engine::Device>().networkReachable()) {
        return;
    }
    // Set before the fade starts, so a second call during the fade is turned away and the callback
    // can tell whether the prompt is still wanted.
    showing_ = true;
    if (blackTexture) {
        // Touches are taken from the start of the fade, before the pop-up itself is there.
        blackTexture->raycastTarget = true;
    }
    room_.Freeze(world());
    if (!blackTexture) {
        return;
    }
    // The fade may end after this component is gone, so the callback holds a handle it can test
    // instead of a bare this.
    engine::Handle<RateUsScript> self(this);
    engine::Image& black = *blackTexture;
    auto& tweens = world().service<engine::Tweens>();
    // Ends a fade-out that may still be running from an earlier close; two tweens would otherwise
    // write the same colour.
    tweens.Kill(black.gameObject());
    tweens
        .ToColor(
            black, [&black] { return black.color; }, [&black](const engine::Color& c) { black.color = c; },
            engine::Color{1.0f, 1.0f, 1.0f, 0.5f}, GameManager::gameSpeed)
        .OnComplete([self] {
            if (!self || !self->showing_) {
                return;
            }
            if (self->rateUsPopUp) {
                self->rateUsPopUp->SetActive(true);
            }
            self->world().time().setTimeScale(0.0f);
            // Notes that the stop is the prompt's own, so OnDisable leaves the time scale alone
            // when the prompt never got this far.
            self->stoppedTime_ = true;
        });
}

void RateUsScript::PlayClick() {
    if (SoundManager* sounds = SoundManager::instance.get()) {
        sounds->PlayEffect(sounds->buttonClick);
    }
}

void RateUsScript::OnDisable() {
    // Leaving the scene under the prompt (the town map's back key) must not leave the next one stopped.
    if (stoppedTime_) {
        world().time().setTimeScale(1.0f);
        stoppedTime_ = false;
    }
    room_.Thaw();
}

void RateUsScript::rateUsButton() {
    PlayClick();
    // Time has to be restored here: HideRateUs clears stoppedTime_ without touching the scale, and
    // after that OnDisable no longer restores it.
    world().time().setTimeScale(1.0f);
    HideRateUs();
    // The store page is for a grown-up to open; the prompt stops only once it really opened.
    engine::World& w = world();
    (void)WayOut::OpenStorePage(w, rateUsLink, [&w] { w.service<engine::Prefs>().SetInt(kRatedKey, 1); });
}

void RateUsScript::WillRateUsLaterButton() {
    PlayClick();
    world().time().setTimeScale(1.0f);
    iterationCounter = afterHowMuchIteration;
    HideRateUs();
}

// Clearing showing_ makes a fade-in callback that still arrives return at once, so the pop-up
// cannot come up after it was dismissed.
void RateUsScript::HideRateUs() {
    showing_ = false;
    stoppedTime_ = false;
    if (blackTexture) {
        blackTexture->raycastTarget = false;
        engine::Image& black = *blackTexture;
        auto& tweens = world().service<engine::Tweens>();
        tweens.Kill(black.gameObject());
        tweens.ToColor(
            black, [&black] { return black.color; }, [&black](const engine::Color& c) { black.color = c; },
            engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, GameManager::gameSpeed);
    }
    if (rateUsPopUp) {
        rateUsPopUp->SetActive(false);
    }
    room_.Thaw();
}

namespace {
// What the driver's dump shows besides the fields: whether the prompt is up, and the run's counter.
const bool dumped =
    engine::RegisterComponentState<RateUsScript>([](const RateUsScript& r, nlohmann::json& state) {
        state["isShowing"] = r.isShowing();
        state["iterationCounter"] = RateUsScript::iterationCounter;
    });

const bool registered = engine::RegisterType<RateUsScript, engine::Behaviour>("RateUsScript", [](auto& t) {
    t.field("blackTexture", &RateUsScript::blackTexture);
    t.field("rateUsPopUp", &RateUsScript::rateUsPopUp);
    t.field("isCounterBased", &RateUsScript::isCounterBased);
    t.field("rateUsLink", &RateUsScript::rateUsLink);
    t.field("afterHowMuchIteration", &RateUsScript::afterHowMuchIteration);
    t.op("ShowRateUsPopUp", &RateUsScript::ShowRateUsPopUp);
    t.op("rateUsButton", &RateUsScript::rateUsButton);
    t.op("WillRateUsLaterButton", &RateUsScript::WillRateUsLaterButton);
    t.op("HideRateUs", &RateUsScript::HideRateUs);
});
} // namespace

} // namespace game
