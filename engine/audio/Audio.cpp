/*
 * Picks a backend once, at construction, then lets each registered source bring its sound up to
 * date after every update. The list holds plain pointers it does not own, so a source must be
 * removed before it is destroyed.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

Audio::Audio(World& world) : Subsystem(world) {
    if (!world.headless()) {
        backend_ = MixerAudioBackend::Open();
    }
    // Recorded before the fallback fills backend_, which is non-null from then on.
    silent_ = !backend_;
    if (!backend_) {
        backend_ = std::make_unique<SilentAudioBackend>();
    }
}

Audio::~Audio() {
    // Sources outlive nothing here: the world destroys objects before services, but be safe.
    for (AudioSource* s : sources_) {
        s->audio_ = nullptr;
    }
}

double Audio::now() const {
    return world().time().realtimeSinceStartup();
}

nlohmann::json Audio::Describe() const {
    nlohmann::json list = nlohmann::json::array();
    for (const AudioSource* s : sources_) {
        nlohmann::json d = s->Describe();
        d["path"] = s->gameObject().path();
        list.push_back(std::move(d));
    }
    return {{"backend", backendName()}, {"sources", std::move(list)}};
}

void Audio::Add(AudioSource& source) {
    // Adding a source twice keeps its first place, so it is synced once per frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) {
        sources_.push_back(&source);
    }
}

void Audio::Remove(AudioSource& source) {
    std::erase(sources_, &source);
}

void Audio::PostUpdate() {
    // Sync must not add or remove sources: changing the vector would invalidate this loop.
    for (AudioSource* s : sources_) {
        s->Sync();
    }
}

} // namespace engine
