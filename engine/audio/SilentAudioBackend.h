#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// No device: every sound "plays" for its duration without output (headless runs, tests, machines
// without sound).
class SilentAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    int Start(const AudioClip&, float, bool) override { return next_++ & 0x3fffffff; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}

private:
    int next_ = 0;
};

} // namespace engine
