#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Subsystem.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

class AudioSource;

// The audio service: owns the backend and keeps the enabled sound sources' playing sounds in step
// with it (ends sounds that have run their length, applies volume and mute changes every frame).
//
// The backend is chosen when the service is first used: a headless world (WorldSettings::headless,
// which `--headless` sets and tests use by default) is always silent; otherwise SDL2_mixer opens the
// default device, and the silent backend takes over when none opens. Both run the same state
// machine, so a silent run reports exactly what would be heard.
//
// Sounds run on real time (a time scale of 0 does not stop them); headless runs simulate real time
// with the fixed frame time, so they repeat to the frame.
class Audio final : public Subsystem {
public:
    explicit Audio(World& world);
    ~Audio() override;

    const char* backendName() const { return backend_->name(); }
    bool silent() const { return silent_; }
    AudioBackend& backend() { return *backend_; }
    // Seconds of real time, the clock sounds run on.
    double now() const;

    // Enabled sources, in the order they were enabled.
    const std::vector<AudioSource*>& sources() const { return sources_; }
    // Every enabled source as AudioSource::Describe() plus its object's "path", and the backend:
    // {"backend": "silent", "sources": [{"path": "/SoundManager/Effects", "clip": ..., ...}]}.
    nlohmann::json Describe() const;
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    // How many sounds (a source's clip or a one-shot) have started since the service began: whoever
    // looks twice sees whether anything was heard in between.
    long long soundsStarted() const { return soundsStarted_; }
    void NoteStarted() { ++soundsStarted_; }

    void PostUpdate() override;

private:
    std::unique_ptr<AudioBackend> backend_;
    bool silent_ = true;
    std::vector<AudioSource*> sources_;
    long long soundsStarted_ = 0;
};

} // namespace engine
