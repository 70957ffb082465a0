/*
 * Resumes sequences through a list of handles that holds each owner once, and prunes that list
 * after every pass.
 */
#include "engine/core/RunningSequences.h"

#include "engine/core/Behaviour.h"

namespace engine {

void RunningSequences::Watch(Behaviour& behaviour) {
    for (const auto& h : owners_) {
        if (h.get() == &behaviour) {
            return;
        }
    }
    owners_.emplace_back(&behaviour);
}

void RunningSequences::Tick() {
    // Indexing up to the old count survives a reallocation if Watch appends during the loop.
    const std::size_t count = owners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* b = owners_[i].get()) {
            b->TickSequences();
        }
    }
    std::erase_if(owners_, [](const Handle<Behaviour>& h) { return !h || h->sequences_.empty(); });
}

} // namespace engine
