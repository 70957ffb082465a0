#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// The piano: a tap starts or stops its tune and its notes effect; remembered under "IsPianoOn".
class PianoScript : public engine::Behaviour {
public:
    static constexpr const char* kKey = "IsPianoOn";

    engine::Handle<engine::AudioSource> pianoSound;
    engine::Handle<engine::ParticleSystem> pianoPS;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    void PlayBoth();
    void StopBoth();
};

} // namespace game
