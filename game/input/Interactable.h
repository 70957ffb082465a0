#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundManager.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class PlacingObjectData;
struct DropTarget;

// Everything the player can pick up, drag and drop. Records where the item started so it can be put
// back, answers and changes its drawing order, plays its sounds and raises OnTouchDown/OnTouchEnded.
// InteractedWith is the drop routine: find an accepting area and a free point near the item, else an
// area or the ground below it, else go back to the start. Characters, corded items and clothes
// replace it.
class Interactable : public engine::Behaviour {
public:
    // Settings.
    std::vector<engine::Handle<engine::Collider2D>> arrayOfAreasToCollideWith;
    bool isAllowToDrag = true;
    bool isCheckDownwards = true;
    bool isAllowToChangeAnimation = true;
    std::shared_ptr<const engine::AnimationClip> animationToTrigger;
    ClipPtr tappingSound;
    std::vector<ClipPtr> arrayOfObjectPlacedSounds;
    bool isLoopType = false;
    float ClipVolume = 0.5f;
    bool DetectOnlyGroundWithinSomething = false;
    bool DetectOnlyGroundWithinNothing = false;

    // State.
    engine::Handle<engine::AudioSource> myAudioSource;
    glm::vec3 originalScale{1.0f};
    glm::vec3 originalPosition{0.0f};
    glm::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Handle<engine::GameObject> initParent;
    int initSortingOrder = 0;
    bool initAllowToDrag = true;
    engine::Handle<engine::GameObject> lastInteractedWithObject;
    float boundsArea = 0.25f;

    engine::Event<> OnTouchDown;
    engine::Event<> OnTouchEnded;

    void Awake() override;
    // Subclasses run this first in their own first-frame routine.
    void Start() override;

    // A draggable item is a touch target, and the finger takes it as it goes down (see
    // engine::Behaviour::pressesAtOnce).
    bool isTouchTarget() const override { return isAllowToDrag || Behaviour::isTouchTarget(); }
    bool pressesAtOnce() const override { return isAllowToDrag; }

    // The drop routine.
    virtual void InteractedWith();

    // Back to where the room started it (its parent, place, size, draggability, order and sorting
    // layer), or to its home when it has one.
    void ResetMe();

    // Where ResetMe sends an item that the room hands out rather than starts where it is: a
    // dispenser's pool waits hidden inside it, and an item of it that is reset goes back in,
    // hidden and not draggable, to be handed out again in its turn.
    struct Home {
        engine::Handle<engine::GameObject> parent;
        glm::vec3 localPosition{0.0f};
        glm::vec3 localScale{1.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool hidden = false;
    };
    void SetHome(const Home& home) { home_ = home; }
    int GetHighestSortingOrder() const;
    int GetLowesetSortingOrder() const;
    // The lowest order among the item's own renderers: those of items it holds or wears (below it,
    // with an Interactable of their own) do not count. 0 when it has none.
    int GetOwnLowestSortingOrder() const;
    void ChangeMySortingOrderAccordingToPlace(int l, const std::string& sortingOrderLayer);
    void PlayARandomPlaceOrItemSound(const std::vector<ClipPtr>& PODSounds, bool isLoop,
                                     engine::AudioSource* mySource);
    void PlayLoopSound();
    void StopLoopSound();
    void StartAction();
    void EndAction();

    // The distance a taken point counts as in the nearest-free-point searches: rooms are far
    // smaller, so any free point is nearer.
    static constexpr float kTakenPointDistance = 100.0f;

    // Index of the nearest free point of area arrayOfAreasToCollideWith[Index]; the item's own
    // point wins; −1 when every point is taken.
    int FindNearestAvailableChildPointInArea(int Index);
    void DetectNearestGround(bool onGround);
    // How far from the item its drop finds an accepting area at least: half the smallest touch
    // target of the main camera's view (0.36 units at size 5.4). Its own circle counts where larger.
    float DropReach() const;
    void ChangeMySortingOrderAccordingToWorld();
    // When the item sits on a point of an area it goes on (an enabled one, unless
    // `onlyEnabledArea` is false): that point's index among the area's points (the area is the
    // point's parent), else -1. Whether the area takes drops just now (its collider) does not matter.
    int OwnPointIndex(bool onlyEnabledArea = true) const;

protected:
    void PlayState(engine::GameObject& object, const std::string& state);

private:
    // Onto the area the drop search found (near the item, or straight below it): snapped to its free
    // point, or landed on an area without points. False when the search found no area.
    bool SettleOn(const DropTarget& target, bool below);
    void SnapToPointNear(PlacingObjectData& area, int n);
    void SnapToPointBelow(PlacingObjectData& area, int n);
    void LandOnAreaNear(PlacingObjectData& area);
    void LandOnAreaBelow(PlacingObjectData& area, engine::GameObject& hitObject);
    void ApplyAreaOrder(PlacingObjectData& area);
    // Steps shared by both snaps: sound, parent, scale, rotation, order and the move onto the point,
    // whose completion raises the placed event.
    engine::Tween MoveOntoPoint(PlacingObjectData& area, engine::GameObject& point);
    void ShrinkAndReset();
    // OwnPointIndex, with `anyArea` counting the point whichever area it belongs to.
    int PointIndexOnArea(bool onlyEnabledArea, bool anyArea) const;
    // Every entry of arrayOfAreasToCollideWith is empty: the item may be put on no area.
    bool GoesOnNoArea() const;

    std::optional<Home> home_;
    std::string initSortingLayer_ = "Default";
};

} // namespace game
