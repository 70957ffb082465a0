#pragma once

namespace engine {

struct AudioClip;

// What the audio service asks of a device: start a sound, stop it, change its volume. The service
// runs the state machine (what plays, until when) itself, so every backend reports the same.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Returns a voice id >= 0, or -1 when the sound cannot play (the service still counts it as
    // playing, as a silent run would).
    virtual int Start(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
};

} // namespace engine
