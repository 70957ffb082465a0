/*
 * While enabled, listens for the taken event of the Interactable on the same object and answers
 * with Giggle, which plays a random clip and starts a hop of the head. Sound and hop are
 * independent, so either can be missing.
 */
#include "game/characters/GiggleScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/input/Interactable.h"
#include "game/input/Wobble.h"

namespace game {

namespace {
constexpr int kTaken = 1;
} // namespace

void GiggleScript::Start() {
    if (!head) {
        head = gameObject().Find("Body/Head");
    }
}

void GiggleScript::OnEnable() {
    auto* person = GetComponent<Interactable>();
    if (!person) {
        return;
    }
    // Kept so that OnDisable removes the listener from the very object it was added to.
    subscribedTo_ = person;
    person->OnTouchDown.Add(this, kTaken, [this] { Giggle(); });
}

void GiggleScript::OnDisable() {
    if (Interactable* person = subscribedTo_.get()) {
        person->OnTouchDown.Remove(this, kTaken);
    }
    subscribedTo_.reset();
}

void GiggleScript::Giggle() {
    if (!giggles.empty() && SoundManager::instance) {
        SoundManager::instance->PlayEffect(
            giggles[static_cast<std::size_t>(world().RandomRange(0, static_cast<int>(giggles.size())))]);
    }
    // One hop at a time: a second one would start from the first one's height.
    if (head && (hopping_ == 0 || runningSequenceCount() == 0)) {
        // hopping_ is never set back to 0, so after the first hop it is the count of running
        // sequences that lets the next one start.
        hopping_ = StartSequence(Hop(head, kHopHeight, kHopSeconds));
    }
}

namespace {
const bool registered = engine::RegisterType<GiggleScript, engine::Behaviour>("GiggleScript", [](auto& t) {
    t.field("giggles", &GiggleScript::giggles);
    t.field("head", &GiggleScript::head);
    t.op("Giggle", &GiggleScript::Giggle);
});
} // namespace

} // namespace game
