#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/audio/SoundManager.h"

#include <vector>

namespace game {

class Interactable;

// A character answers a finger: whenever it is taken (tapped or picked up to be carried) it giggles
// (one of `giggles`, at random) and its head bobs up and down, so a tap on a person is never met by
// nothing. Sits on the character, next to its CharacterManager; `head` is "Body/Head" when not set.
class GiggleScript : public engine::Behaviour {
public:
    static constexpr float kHopHeight = 0.15f;
    static constexpr float kHopSeconds = 0.3f;

    std::vector<ClipPtr> giggles;
    engine::Handle<engine::GameObject> head;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Giggle();

private:
    engine::Handle<Interactable> subscribedTo_;
    SequenceId hopping_ = 0;
};

} // namespace game
