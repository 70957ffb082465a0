/*
 * Enabling the item creates its thread from the template, fixes the thread's first point at the
 * anchor and keeps the last one in endPoint. Update then moves endPoint along with the item, and
 * ThreadRenderer draws the line later in the same frame. When the item is dropped, InteractedWith
 * looks for an accepting area and either attaches the item there or calls ResetAttacherObject to
 * send it home.
 */
#include "game/cords/AttacherObjects.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/input/DropSearch.h"
#include "game/input/PlacingObjectData.h"

namespace game {

void AttacherObjects::OnEnable() {
    Interactable::OnEnable();
    if (!ThreadTemplate) {
        return;
    }
    // Every enabling makes a new thread; threads live as long as the scene.
    engine::GameObject& thread = world().Instantiate(*ThreadTemplate, nullptr);
    thread.SetActive(true);
    threadUsing = thread.GetComponent<ThreadRenderer>();
    if (auto* line = thread.GetComponent<engine::LineRenderer>()) {
        // Only red, green and blue are taken from threadColor; its alpha is ignored.
        line->startColor = {threadColor.r, threadColor.g, threadColor.b, 1.0f};
        line->endColor = {threadColor.r, threadColor.g, threadColor.b, 1.0f};
        line->startWidth = threadWidth;
        line->endWidth = threadWidth;
    }
    if (ThreadRenderer* renderer = threadUsing.get(); renderer && !renderer->arrayOfThreadPoints.empty()) {
        // The anchor's position is copied once, here, so the thread does not follow an anchor that
        // moves later.
        if (const auto& first = renderer->arrayOfThreadPoints.front(); first && startingStaticPoint) {
            first->transform().setPosition(startingStaticPoint->transform().position());
        }
        endPoint = renderer->arrayOfThreadPoints.back();
    }
}

void AttacherObjects::Start() {
    Interactable::Start();
    // Stored in local space because ResetAttacherObject slides back with MoveLocal, under the
    // original parent.
    initialPosition = transform().localPosition();
}

void AttacherObjects::Update() {
    // endPoint stays empty when there is no template or the thread has no points, and then nothing
    // is moved.
    if (endPoint && endingMovingPoint) {
        endPoint->transform().setPosition(endingMovingPoint->transform().position());
    }
}

void AttacherObjects::InteractedWith() {
    auto* ownSprite = GetComponent<engine::SpriteRenderer>();
    // The search radius is a quarter of the sprite's width: a sprite 2 units wide searches within
    // 0.5 of its centre. Without a sprite, boundsArea takes the place of the width.
    const float r = ownSprite ? ownSprite->bounds().size().x * 0.25f : boundsArea * 0.25f;
    const glm::vec3 p = transform().position();
    // A cord takes any area it accepts, enabled or not, and says so at Info; ground does not hold it.
    const DropTarget target =
        FindDropTarget(*this, world().service<engine::PhysicsWorld>().OverlapCircleAll({p.x, p.y}, r),
                       {.onlyEnabledAreas = false, .logLevel = engine::LogLevel::Info});
    PlacingObjectData* area = target.area;
    if (!area) {
        ResetAttacherObject();
        return;
    }
    PlayARandomPlaceOrItemSound(area->arrayOfObjectPlacedSounds, area->isLoopType, area->myAudioSource.get());
    // -1 means the area accepts the item but offers no point, so the item hangs on the area itself
    // and no slide to a point is started.
    if (target.point == -1) {
        gameObject().SetParent(&area->gameObject(), true);
        transform().setLocalScale(originalScale);
        ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), "Default");
        return;
    }
    engine::GameObject* point = area->arrayOfPoints[static_cast<std::size_t>(target.point)].get();
    gameObject().SetParent(point, true);
    // Set after the change of parent, since a local scale is relative to the parent the item has
    // now.
    transform().setLocalScale(originalScale);
    ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), "Default");
    world().service<engine::Tweens>().Move(gameObject(), point->transform().position(), 0.25f);
}

void AttacherObjects::ResetAttacherObject() {
    ChangeMySortingOrderAccordingToPlace(initSortingOrder, "Default");
    // The parent goes back first: initialPosition and originalRotation only describe home when
    // read relative to it.
    gameObject().SetParent(initParent.get(), true);
    transform().setLocalScale(originalScale);
    transform().setLocalRotation(originalRotation);
    // The callback captures the world and not this component, so it uses none of the item's
    // members when the slide ends.
    engine::World* w = &world();
    // The cords leave their current layer only once the item is home, so they keep it during the
    // slide. This changes every cord in the world, not just this one.
    world().service<engine::Tweens>().MoveLocal(gameObject(), initialPosition, 0.25f).OnComplete([w] {
        SetThreadsSortingLayer(*w, "Default_Layer");
    });
}

namespace {
const bool registered = engine::RegisterType<AttacherObjects, Interactable>("AttacherObjects", [](auto& t) {
    t.field("startingStaticPoint", &AttacherObjects::startingStaticPoint);
    t.field("endingMovingPoint", &AttacherObjects::endingMovingPoint);
    t.field("ThreadTemplate", &AttacherObjects::ThreadTemplate);
    t.field("threadColor", &AttacherObjects::threadColor);
    t.field("threadWidth", &AttacherObjects::threadWidth);
    t.op("ResetAttacherObject", &AttacherObjects::ResetAttacherObject);
});
} // namespace

} // namespace game
