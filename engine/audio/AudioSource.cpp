/*
 * Keeps a record of each sound a source has started: its clip, start time, volume scale and
 * backend voice. Whether a sound still plays is worked out from the audio service's clock and the
 * clip's duration, not asked of the backend, so the answer does not depend on a device. OnEnable
 * fetches the service that the other methods rely on, and OnDisable lets it go. Between them, Sync
 * forgets ended sounds and passes volume changes on to the voices.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::OnEnable() {
    audio_ = &world().service<Audio>();
    audio_->Add(*this);
    // Comes after audio_ is set, because Play() refuses to start anything without it.
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    if (audio_) {
        // Stops the voices first: StopAll() reaches the backend through audio_, which is cleared
        // last.
        StopAll(true);
        audio_->Remove(*this);
        audio_ = nullptr;
    }
}

bool AudioSource::Running(const Sound& sound, bool looping) const {
    if (!audio_ || !sound.clip) {
        return false;
    }
    // A 2 s clip started at 10.0 runs at 11.9 but no longer at 12.0; a loop has no end time.
    return looping || audio_->now() - sound.startedAt < sound.clip->duration();
}

void AudioSource::Play() {
    if (!audio_) {
        Log::Warning("AudioSource::Play(): " + gameObject().path() + " is disabled; nothing plays");
        return;
    }
    if (main_) {
        audio_->backend().Stop(main_->voice);
        main_.reset();
    }
    if (!clip) {
        return;
    }
    // Copied so that changing `loop` later does not alter how the sound already started is timed.
    mainLoops_ = loop;
    main_ = Sound{clip, 1.0f, audio_->now(), audio_->backend().Start(*clip, EffectiveVolume(), loop)};
    appliedVolume_ = EffectiveVolume();
    audio_->NoteStarted();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!audio_ || !oneShot) {
        if (!audio_) {
            Log::Warning("AudioSource::PlayOneShot(): " + gameObject().path() +
                         " is disabled; nothing plays");
        }
        return;
    }
    // Started before the record is built, since building it moves `oneShot` away.
    const int voice = audio_->backend().Start(*oneShot, EffectiveVolume() * volumeScale, false);
    oneShots_.push_back(Sound{std::move(oneShot), volumeScale, audio_->now(), voice});
    audio_->NoteStarted();
}

// With `tellBackend` false only the records are dropped and the voices are left alone.
void AudioSource::StopAll(bool tellBackend) {
    if (tellBackend && audio_) {
        if (main_) {
            audio_->backend().Stop(main_->voice);
        }
        for (const Sound& s : oneShots_) {
            audio_->backend().Stop(s.voice);
        }
    }
    main_.reset();
    oneShots_.clear();
}

void AudioSource::Stop() {
    StopAll(true);
}

bool AudioSource::isPlaying() const {
    if (main_ && Running(*main_, mainLoops_)) {
        return true;
    }
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const Sound& s) { return Running(s, false); });
}

float AudioSource::time() const {
    if (!main_ || !Running(*main_, mainLoops_)) {
        return 0.0f;
    }
    const double elapsed = audio_->now() - main_->startedAt;
    const double length = main_->clip->duration();
    // A 3 s loop started 7.5 s ago gives 1.5. The length check keeps fmod from dividing by zero,
    // which would give NaN.
    return static_cast<float>(mainLoops_ && length > 0.0 ? std::fmod(elapsed, length) : elapsed);
}

std::vector<std::string> AudioSource::playingOneShots() const {
    std::vector<std::string> out;
    for (const Sound& s : oneShots_) {
        if (Running(s, false)) {
            out.push_back(s.clip->path);
        }
    }
    return out;
}

void AudioSource::Sync() {
    // Sounds that ran their length have finished on the device too; only forget them.
    if (main_ && !Running(*main_, mainLoops_)) {
        main_.reset();
    }
    // While disabled, Running() is false for every sound, so no record is left to reach audio_
    // below.
    std::erase_if(oneShots_, [&](const Sound& s) { return !Running(s, false); });
    const float v = EffectiveVolume();
    if (v != appliedVolume_) {
        appliedVolume_ = v;
        if (main_) {
            audio_->backend().SetVolume(main_->voice, v);
        }
        for (const Sound& s : oneShots_) {
            // A one-shot scaled by 0.5 on a source at 0.8 plays at 0.4.
            audio_->backend().SetVolume(s.voice, v * s.volumeScale);
        }
    }
}

nlohmann::json AudioSource::Describe() const {
    nlohmann::json oneShots = nlohmann::json::array();
    for (const std::string& p : playingOneShots()) {
        oneShots.push_back(p);
    }
    return {{"clip", clip ? nlohmann::json(clip->path) : nlohmann::json(nullptr)},
            {"loop", loop},
            {"volume", volume},
            {"mute", mute},
            {"isPlaying", isPlaying()},
            {"oneShots", std::move(oneShots)}};
}

namespace {
const bool registered = RegisterType<AudioSource>("AudioSource", [](auto& t) {
    t.field("clip", &AudioSource::clip);
    t.field("loop", &AudioSource::loop);
    t.field("volume", &AudioSource::volume);
    t.field("playOnAwake", &AudioSource::playOnAwake);
    t.field("mute", &AudioSource::mute);
});
} // namespace

} // namespace engine
