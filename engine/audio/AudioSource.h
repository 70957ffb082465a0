#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Audio;

// A sound source on an object: one main clip (Play replaces whatever it played) and any number of
// overlapping one-shots, each of which plays to its end. A non-looping sound stops being played
// after the clip's duration of real time. Disabling or destroying the source stops its sounds;
// enabling it plays `clip` when playOnAwake is set.
class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1.0f; // 0..1, applied at once to what is playing (one-shots scale it)
    bool playOnAwake = false;
    bool mute = false; // silences the source without stopping it (isPlaying stays true)

    // Starts `clip` from its beginning on this source, replacing the main sound (a loop included).
    // One-shots go on. Nothing happens without a clip or while the source is disabled.
    void Play();
    // Plays `oneShot` once on top of whatever this source plays; volume is volume * volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    // Stops the main sound and every one-shot.
    void Stop();
    // True while the main clip or any one-shot plays.
    bool isPlaying() const;
    // Seconds into the main sound (wrapped for a loop), 0 when it is not playing.
    float time() const;
    // Paths of the one-shots playing now, oldest first.
    std::vector<std::string> playingOneShots() const;

    // What the automation driver's dump shows: clip path (or null), loop, volume, mute, isPlaying,
    // and the playing one-shots' paths.
    nlohmann::json Describe() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;

    struct Sound {
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1.0f;
        double startedAt = 0.0;
        int voice = -1;
    };

    bool Running(const Sound& sound, bool looping) const;
    float EffectiveVolume() const { return mute ? 0.0f : volume; }
    // Drops sounds that ended and applies volume changes (called by the service every frame).
    void Sync();
    void StopAll(bool tellBackend);

    Audio* audio_ = nullptr; // set while enabled
    std::optional<Sound> main_;
    bool mainLoops_ = false;
    std::vector<Sound> oneShots_;
    float appliedVolume_ = -1.0f;
};

} // namespace engine
