#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundManager.h"

#include <memory>
#include <vector>

namespace game {

// A drop target: a plate, a shelf, a chair, a hanger. Its trigger collider is found by the drop
// routine; items snap to its free points (a point is free while it has no children), take its
// drawing order, play its sounds and clip, and the area raises OnObjectPlaced with the point once an
// item has arrived. Which areas accept an item is listed on the item, not here.
class PlacingObjectData : public engine::Behaviour {
public:
    bool isTouchedObjectReset = false;
    bool isToUseWorldSpace = false;
    bool isManualMode = false;
    engine::Handle<engine::SpriteRenderer> objectForReference_SP;
    engine::Handle<engine::SkinnedSpriteMesh> objectForReference_SMI;
    int sortingOrderOfPlacingObject = 0;
    bool isAutoGet = false;
    std::vector<engine::Handle<engine::GameObject>> arrayOfPoints;
    std::shared_ptr<const engine::AnimationClip> clipToPlay;
    std::vector<ClipPtr> arrayOfObjectPlacedSounds;
    bool isLoopType = false;
    float ClipVolume = 0.5f;

    // Raised with the point an item was snapped to, once the item sits on it.
    engine::Event<engine::GameObject*> OnObjectPlaced;

    engine::Handle<engine::AudioSource> myAudioSource;
    engine::Handle<engine::Collider2D> myCollider2D;

    void OnEnable() override;
    void Start() override;

    // The sorting order a placed item's lowest renderer takes (read at each drop, so an area whose
    // reference changes order follows it).
    int getSortingOrderToPlace();
    void PlayObjectPlacedEvent(engine::GameObject* point);
    void StopLoopSound();

private:
    void RefreshOrderFromReferences();
};

} // namespace game
