#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/state/SharedState.h"
#include "game/ui/RoomFreeze.h"

#include <string>

namespace game {

// The rate-us prompt: now and then, and only while a network is there, it asks to rate the game in
// the store, and stops asking once the store page has been opened from it ("IsWeRated"). A counted
// prompt (isCounterBased) shows itself on its scene's first frame, except while iterationCounter
// says to skip: "later" skips the next afterHowMuchIteration first frames. The rate button leaves
// the game, so it goes through the grown-up gate; only a page really opened stops the prompt, so a
// child who closes the gate sees it again on a later visit.
class RateUsScript : public engine::Behaviour {
public:
    static constexpr const char* kRatedKey = "IsWeRated";

    static engine::Handle<RateUsScript> instance;
    // Lives for the run.
    static inline int& iterationCounter = sharedState.rateUsIterationCounter;

    engine::Handle<engine::Image> blackTexture; // full-screen darkening; takes the touches while up
    engine::Handle<engine::GameObject> rateUsPopUp;
    bool isCounterBased = false;
    std::string rateUsLink; // the game's package identifier in the store
    int afterHowMuchIteration = 4;

    void Awake() override;
    void Start() override;

    void ShowRateUsPopUp();
    void rateUsButton();
    void WillRateUsLaterButton();
    void HideRateUs();

    bool isShowing() const { return showing_; }

protected:
    void OnDisable() override;

private:
    void PlayClick();

    RoomFreeze room_;
    bool showing_ = false;
    bool stoppedTime_ = false; // the prompt set the time scale to 0
};

} // namespace game
