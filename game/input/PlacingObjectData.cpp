/*
 * Prepares a drop area for use: enabling it gathers the child points and works out the drawing
 * order, and starting it makes the collider a trigger and adds the loop source. The order is
 * worked out again at each request unless manual mode is on, when the stored number is used as it
 * stands.
 */
#include "game/input/PlacingObjectData.h"

#include "engine/core/Reflection.h"

namespace game {

void PlacingObjectData::RefreshOrderFromReferences() {
    if (objectForReference_SP) {
        // One above the reference, so a reference at order 7 gives 8. With neither reference set,
        // the stored number is kept.
        sortingOrderOfPlacingObject = objectForReference_SP->sortingOrder + 1;
    }
    // When both references are set, the mesh decides.
    if (objectForReference_SMI) {
        sortingOrderOfPlacingObject = objectForReference_SMI->sortingOrder + 1;
    }
}

void PlacingObjectData::OnEnable() {
    if (isAutoGet) {
        // Cleared first, so enabling the area again does not list its children twice. Points
        // listed by hand are replaced as well.
        arrayOfPoints.clear();
        for (int i = 0; i < gameObject().childCount(); ++i) {
            arrayOfPoints.emplace_back(gameObject().child(i));
        }
    }
    if (!isManualMode) {
        RefreshOrderFromReferences();
    }
}

void PlacingObjectData::Start() {
    myCollider2D = GetComponent<engine::Collider2D>();
    if (myCollider2D) {
        myCollider2D->isTrigger = true;
    }
    // Only a looping area adds a source here, which is why StopLoopSound tests for one.
    if (isLoopType) {
        myAudioSource = &AddLoopSource(gameObject(), ClipVolume);
    }
}

int PlacingObjectData::getSortingOrderToPlace() {
    if (!isManualMode) {
        RefreshOrderFromReferences();
    }
    return sortingOrderOfPlacingObject;
}

void PlacingObjectData::PlayObjectPlacedEvent(engine::GameObject* point) {
    if (OnObjectPlaced.hasSubscribers()) {
        OnObjectPlaced.Raise(point);
    }
}

void PlacingObjectData::StopLoopSound() {
    if (myAudioSource) {
        myAudioSource->Stop();
        // The clip is let go too, so the loop needs a clip again before it can sound.
        myAudioSource->clip.reset();
    }
}

namespace {
const bool registered =
    engine::RegisterType<PlacingObjectData, engine::Behaviour>("PlacingObjectData", [](auto& t) {
        t.field("isTouchedObjectReset", &PlacingObjectData::isTouchedObjectReset);
        t.field("isToUseWorldSpace", &PlacingObjectData::isToUseWorldSpace);
        t.field("isManualMode", &PlacingObjectData::isManualMode);
        t.field("objectForReference_SP", &PlacingObjectData::objectForReference_SP);
        t.field("objectForReference_SMI", &PlacingObjectData::objectForReference_SMI);
        t.field("sortingOrderOfPlacingObject", &PlacingObjectData::sortingOrderOfPlacingObject);
        t.field("isAutoGet", &PlacingObjectData::isAutoGet);
        t.field("arrayOfPoints", &PlacingObjectData::arrayOfPoints);
        t.field("clipToPlay", &PlacingObjectData::clipToPlay);
        t.field("arrayOfObjectPlacedSounds", &PlacingObjectData::arrayOfObjectPlacedSounds);
        t.field("isLoopType", &PlacingObjectData::isLoopType);
        t.field("ClipVolume", &PlacingObjectData::ClipVolume);
        t.op("StopLoopSound", &PlacingObjectData::StopLoopSound);
    });
} // namespace

} // namespace game
