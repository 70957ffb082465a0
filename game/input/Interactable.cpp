#include "game/input/Interactable.h"

#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Layers.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TouchPicker.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/input/DropSearch.h"
#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"
#include "game/input/PlacingObjectData.h"
#include "game/input/SortingRenderers.h"

#include <algorithm>
#include <optional>

namespace game {

void Interactable::Awake() {
    originalScale = transform().localScale();
    originalPosition = transform().localPosition();
    initSortingOrder = 0;
    initAllowToDrag = isAllowToDrag;
    const int layer = engine::Layers::NameToLayer("InteractableObject");
    if (layer >= 0) {
        gameObject().setLayer(layer);
    }
}

void Interactable::Start() {
    initParent = gameObject().parent();
    originalRotation = transform().localRotation();
    initSortingOrder = GetLowesetSortingOrder();
    ForEachSortingRenderer(gameObject(), true, [&, first = true](engine::Renderer& r) mutable {
        if (first) {
            initSortingLayer_ = r.sortingLayerName;
            first = false;
        }
    });

    // The drop search radius comes from the first renderer's width.
    auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    if (sprite) {
        boundsArea = sprite->bounds().size().x;
    } else if (auto* mesh = gameObject().GetComponentInChildren<engine::SkinnedSpriteMesh>()) {
        boundsArea = mesh->bounds().size().x;
    }

    if (isLoopType) {
        myAudioSource = &AddLoopSource(gameObject(), ClipVolume);
    }
}

// ------------------------------------------------------------ drawing order

namespace {
// The item's highest or lowest order over every part, inactive parts included; 0 for an item with no
// renderer at all.
template <class Pick> int SortingOrderExtreme(const engine::GameObject& item, Pick pick) {
    std::optional<int> best;
    ForEachSortingRenderer(
        item, true, [&](engine::Renderer& r) { best = best ? pick(*best, r.sortingOrder) : r.sortingOrder; });
    return best.value_or(0);
}
} // namespace

int Interactable::GetHighestSortingOrder() const {
    return SortingOrderExtreme(gameObject(), [](int a, int b) { return std::max(a, b); });
}

int Interactable::GetLowesetSortingOrder() const {
    return SortingOrderExtreme(gameObject(), [](int a, int b) { return std::min(a, b); });
}

int Interactable::GetOwnLowestSortingOrder() const {
    std::optional<int> lowest;
    ForEachSortingRenderer(gameObject(), true, [&](engine::Renderer& r) {
        // The item's own when no other item lies between the renderer and the item.
        for (const engine::GameObject* o = &r.gameObject(); o != &gameObject(); o = o->parent()) {
            if (o->GetComponent<Interactable>()) {
                return;
            }
        }
        lowest = lowest ? std::min(*lowest, r.sortingOrder) : r.sortingOrder;
    });
    return lowest.value_or(0);
}

void Interactable::ChangeMySortingOrderAccordingToPlace(int l, const std::string& sortingOrderLayer) {
    // Shift every part by the same amount so the item's parts keep their order among themselves.
    const int d = l - GetLowesetSortingOrder();
    ForEachSortingRenderer(gameObject(), true, [&](engine::Renderer& r) {
        r.sortingLayerName = sortingOrderLayer;
        r.sortingOrder += d;
    });
}

void Interactable::ChangeMySortingOrderAccordingToWorld() {
    const int order = DepthValue(transform().position().y) * 10;
    if (ItemMover::instance) {
        ItemMover::instance->ChangeMyScaleAccordingToWorld(gameObject());
    }
    ChangeMySortingOrderAccordingToPlace(order, "Default");
}

// ------------------------------------------------------------ going home

void Interactable::ResetMe() {
    if (home_) {
        gameObject().SetParent(home_->parent.get(), true);
        transform().setLocalPosition(home_->localPosition);
        transform().setLocalScale(home_->localScale);
        transform().setLocalRotation(home_->localRotation);
        isAllowToDrag = false;
        gameObject().SetActive(!home_->hidden);
        return;
    }
    gameObject().SetParent(initParent.get(), true);
    transform().setLocalScale(originalScale);
    transform().setLocalPosition(originalPosition);
    transform().setRotation(originalRotation);
    isAllowToDrag = initAllowToDrag;
    // On the layer it started on: a character that started in the bar goes back to the bar's layer.
    ChangeMySortingOrderAccordingToPlace(initSortingOrder, initSortingLayer_);
}

// ------------------------------------------------------------ sounds and touch events

void Interactable::PlayLoopSound() {
    if (!myAudioSource || arrayOfObjectPlacedSounds.empty()) {
        return;
    }
    myAudioSource->clip = arrayOfObjectPlacedSounds[static_cast<std::size_t>(
        world().RandomRange(0, static_cast<int>(arrayOfObjectPlacedSounds.size())))];
    myAudioSource->Play();
}

void Interactable::StopLoopSound() {
    if (myAudioSource) {
        myAudioSource->Stop();
        myAudioSource->clip.reset();
    }
}

void Interactable::PlayARandomPlaceOrItemSound(const std::vector<ClipPtr>& PODSounds, bool isLoop,
                                               engine::AudioSource* mySource) {
    if (!PODSounds.empty()) {
        const ClipPtr& clip =
            PODSounds[static_cast<std::size_t>(world().RandomRange(0, static_cast<int>(PODSounds.size())))];
        if (isLoop) {
            if (mySource) {
                mySource->clip = clip;
                mySource->Play();
            }
        } else if (SoundManager::instance) {
            SoundManager::instance->PlayEffect(clip);
        }
        return;
    }
    if (arrayOfObjectPlacedSounds.empty()) {
        return;
    }
    if (isLoopType) {
        PlayLoopSound();
        return;
    }
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(arrayOfObjectPlacedSounds[static_cast<std::size_t>(
            world().RandomRange(0, static_cast<int>(arrayOfObjectPlacedSounds.size())))]);
    }
}

void Interactable::StartAction() {
    if (OnTouchDown.hasSubscribers()) {
        OnTouchDown.Raise();
    }
}

void Interactable::EndAction() {
    if (OnTouchEnded.hasSubscribers()) {
        OnTouchEnded.Raise();
    }
}

void Interactable::PlayState(engine::GameObject& object, const std::string& state) {
    if (auto* animator = object.GetComponent<engine::Animator>()) {
        animator->Play(state);
    }
}

// ------------------------------------------------------------ the drop routine

int Interactable::FindNearestAvailableChildPointInArea(int Index) {
    if (Index < 0 || Index >= static_cast<int>(arrayOfAreasToCollideWith.size()) ||
        !arrayOfAreasToCollideWith[Index]) {
        return -1;
    }
    auto* area =
        arrayOfAreasToCollideWith[static_cast<std::size_t>(Index)]->GetComponent<PlacingObjectData>();
    if (!area || area->arrayOfPoints.empty()) {
        return -1;
    }
    const glm::vec3 at = transform().position();
    const engine::GameObject* myParent = gameObject().parent();
    // The item's own point counts as nearer than any free one.
    auto value = [&](const engine::Handle<engine::GameObject>& point) -> float {
        if (!point) {
            return kTakenPointDistance;
        }
        if (point->childCount() == 0) {
            return glm::distance(at, point->transform().position());
        }
        return point.get() == myParent ? -1.0f : kTakenPointDistance;
    };
    float best = value(area->arrayOfPoints[0]);
    int result = best == kTakenPointDistance ? -1 : 0;
    for (std::size_t j = 1; j < area->arrayOfPoints.size(); ++j) {
        const float v = value(area->arrayOfPoints[j]);
        if (v < best) {
            result = static_cast<int>(j);
            best = v;
        }
    }
    return result;
}

void Interactable::ApplyAreaOrder(PlacingObjectData& area) {
    if (area.isToUseWorldSpace) {
        ChangeMySortingOrderAccordingToWorld();
    } else {
        ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), "Default");
    }
}

engine::Tween Interactable::MoveOntoPoint(PlacingObjectData& area, engine::GameObject& point) {
    PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource.get());
    gameObject().SetParent(&point, true);
    transform().setLocalScale(originalScale);
    transform().setLocalRotation(originalRotation);
    ApplyAreaOrder(area);
    engine::Handle<PlacingObjectData> areaHandle(&area);
    engine::Handle<engine::GameObject> pointHandle(&point);
    // Onto the point in its own space: a point that moves meanwhile (a face as its character sits
    // down) takes the item along.
    return world()
        .service<engine::Tweens>()
        .MoveLocal(gameObject(), glm::vec3(0.0f), 0.25f)
        .OnComplete([areaHandle, pointHandle] {
            if (areaHandle && pointHandle) {
                areaHandle->PlayObjectPlacedEvent(pointHandle.get());
            }
        });
}

void Interactable::ShrinkAndReset() {
    // The move onto the point was started first, so it also ends first (tweens finish in the order
    // they started) and raises the placed event before the reset sends the item home.
    engine::Handle<Interactable> self(this);
    world().service<engine::Tweens>().Scale(gameObject(), glm::vec3(0.0f), 0.25f).OnComplete([self] {
        if (self) {
            self->ResetMe();
        }
    });
}

void Interactable::SnapToPointNear(PlacingObjectData& area, int n) {
    engine::GameObject* point = area.arrayOfPoints[static_cast<std::size_t>(n)].get();
    MoveOntoPoint(area, *point);
    auto& tweens = world().service<engine::Tweens>();
    if (area.isTouchedObjectReset) {
        ShrinkAndReset();
        return;
    }
    if (area.clipToPlay) {
        PlayState(gameObject(), area.clipToPlay->name);
    } else if (animationToTrigger && area.enabled()) {
        // Holds the move onto the point: its completion (and the placed event) does not run.
        tweens.Pause(gameObject());
        transform().setLocalPosition(glm::vec3(0.0f));
        PlayState(area.gameObject(), animationToTrigger->name);
        if (auto* other = area.gameObject().GetComponent<Interactable>()) {
            other->isAllowToChangeAnimation = false;
        }
    }
    lastInteractedWithObject = &area.gameObject();
}

void Interactable::SnapToPointBelow(PlacingObjectData& area, int n) {
    engine::GameObject* point = area.arrayOfPoints[static_cast<std::size_t>(n)].get();
    MoveOntoPoint(area, *point);
    if (area.isTouchedObjectReset) {
        ShrinkAndReset();
    }
    if (area.clipToPlay) {
        PlayState(gameObject(), area.clipToPlay->name);
    }
    lastInteractedWithObject = &area.gameObject();
}

void Interactable::LandOnAreaNear(PlacingObjectData& area) {
    gameObject().SetParent(&area.gameObject(), true);
    transform().setLocalScale(originalScale);
    ApplyAreaOrder(area);
    if (animationToTrigger) {
        PlayState(gameObject(), animationToTrigger->name);
    }
    lastInteractedWithObject = &area.gameObject();
}

void Interactable::LandOnAreaBelow(PlacingObjectData& area, engine::GameObject& hitObject) {
    gameObject().SetParent(&area.gameObject(), true);
    transform().setLocalScale(originalScale);
    ApplyAreaOrder(area);
    const glm::vec3 p = transform().position();
    world().service<engine::Tweens>().Move(gameObject(), {p.x, hitObject.transform().position().y, 0.0f},
                                           0.5f);
    if (animationToTrigger) {
        PlayState(gameObject(), animationToTrigger->name);
    }
    lastInteractedWithObject = &area.gameObject();
}

bool Interactable::SettleOn(const DropTarget& target, bool below) {
    if (!target.area) {
        return false;
    }
    if (target.point == -1) {
        if (below) {
            LandOnAreaBelow(*target.area, target.collider->gameObject());
        } else {
            LandOnAreaNear(*target.area);
        }
    } else if (below) {
        SnapToPointBelow(*target.area, target.point);
    } else {
        SnapToPointNear(*target.area, target.point);
    }
    return true;
}

int Interactable::OwnPointIndex(bool onlyEnabledArea) const {
    return PointIndexOnArea(onlyEnabledArea, false);
}

int Interactable::PointIndexOnArea(bool onlyEnabledArea, bool anyArea) const {
    const engine::GameObject* point = gameObject().parent();
    const engine::GameObject* areaObject = point ? point->parent() : nullptr;
    const auto* area = areaObject ? areaObject->GetComponent<PlacingObjectData>() : nullptr;
    const auto* collider = areaObject ? areaObject->GetComponent<engine::Collider2D>() : nullptr;
    if (!area || (onlyEnabledArea && !area->enabled()) || !collider ||
        (!anyArea && std::none_of(arrayOfAreasToCollideWith.begin(), arrayOfAreasToCollideWith.end(),
                                  [collider](const auto& accepted) { return accepted.get() == collider; }))) {
        return -1;
    }
    const auto n = std::find_if(area->arrayOfPoints.begin(), area->arrayOfPoints.end(),
                                [point](const auto& p) { return p.get() == point; });
    return n == area->arrayOfPoints.end() ? -1 : static_cast<int>(n - area->arrayOfPoints.begin());
}

bool Interactable::GoesOnNoArea() const {
    return std::none_of(arrayOfAreasToCollideWith.begin(), arrayOfAreasToCollideWith.end(),
                        [](const auto& accepted) { return static_cast<bool>(accepted); });
}

void Interactable::InteractedWith() {
    const glm::vec3 p3 = transform().position();
    const glm::vec2 p{p3.x, p3.y};
    auto& physics = world().service<engine::PhysicsWorld>();

    // An item dropped while it still sits on a point of an area it goes on (a room settling what
    // its scene or file put on points) stays on that point. Whichever accepting area the circle
    // happens to meet first does not matter (a plate of food on a table meets the table's area
    // too), and neither does an area that takes no drops just now (a closed cupboard's shelf).
    // An item that goes on no area at all was fixed where it is (a crown put on a head for good):
    // on a point it stays too, following that point, instead of falling to the floor below.
    if (const int n = PointIndexOnArea(true, GoesOnNoArea()); n >= 0) {
        SnapToPointNear(*gameObject().parent()->parent()->GetComponent<PlacingObjectData>(), n);
        return;
    }
    // Near the item: an accepting area with a free point, else the ground it stands on.
    const auto near = physics.OverlapCircleAll(p, boundsArea * 0.25f);
    bool groundNear = false;
    if (DetectOnlyGroundWithinSomething) {
        groundNear = std::any_of(near.begin(), near.end(),
                                 [](engine::Collider2D* c) { return c->gameObject().CompareTag("Ground"); });
    } else {
        // The areas a child aims at (a mouth, a plate, a cap's place) are reached from as far as a
        // finger reaches a small thing, nearest first: food let go on the chin still feeds. The
        // ground only counts within the item's own circle, so nothing hovers above a table.
        const float reach = std::max(boundsArea * 0.25f, DropReach());
        const DropTarget target = FindDropTarget(*this, CollidersNearestFirst(physics, p, reach));
        if (SettleOn(target, false)) {
            return;
        }
        groundNear = FindDropTarget(*this, near).groundSeen;
    }
    if (groundNear) {
        ChangeMySortingOrderAccordingToWorld();
        return;
    }
    if (!isCheckDownwards) {
        DetectNearestGround(false);
        return;
    }

    // Below the item.
    const auto below = physics.RaycastAll(p, glm::vec2(0.0f, -1.0f));
    bool groundBelow = false;
    if (DetectOnlyGroundWithinNothing) {
        groundBelow = std::any_of(below.begin(), below.end(), [](const engine::RaycastHit2D& h) {
            return h.collider->gameObject().CompareTag("Ground");
        });
    } else {
        const DropTarget target = FindDropTarget(*this, below, {.logLine = kAreaBelowLine});
        if (SettleOn(target, true)) {
            return;
        }
        groundBelow = target.groundSeen;
    }
    if (groundBelow) {
        DetectNearestGround(false);
    } else {
        // Nothing accepted the item and there is no floor under it.
        ResetMe();
    }
}

float Interactable::DropReach() const {
    const engine::Camera* camera = world().mainCamera();
    return camera ? engine::TouchPicker::MinTouchSize(*camera) * 0.5f : 0.0f;
}

void Interactable::DetectNearestGround(bool onGround) {
    const glm::vec3 at = transform().position();
    auto& physics = world().service<engine::PhysicsWorld>();
    if (onGround) {
        const auto near = physics.OverlapCircleAll({at.x, at.y}, 0.1f);
        if (std::any_of(near.begin(), near.end(),
                        [](engine::Collider2D* c) { return c->gameObject().CompareTag("Ground"); })) {
            ChangeMySortingOrderAccordingToWorld();
            return;
        }
    }
    engine::GameObject* ground = nullptr;
    float best = 100.0f; // farther than any floor of a room
    for (const engine::RaycastHit2D& hit : physics.RaycastAll({at.x, at.y}, glm::vec2(0.0f, -1.0f))) {
        engine::GameObject& o = hit.collider->gameObject();
        if (!o.CompareTag("Ground")) {
            continue;
        }
        const float d = glm::distance(at, o.transform().position());
        if (d < best) {
            best = d;
            ground = &o;
        }
    }
    if (!ground) {
        return; // no floor below: the item stays where it is
    }
    engine::Handle<Interactable> self(this);
    world()
        .service<engine::Tweens>()
        .MoveY(gameObject(), ground->transform().position().y, 0.5f)
        .OnComplete([self] {
            if (self) {
                self->ChangeMySortingOrderAccordingToWorld();
            }
        });
}

namespace {
const bool registered = engine::RegisterType<Interactable, engine::Behaviour>("Interactable", [](auto& t) {
    t.field("arrayOfAreasToCollideWith", &Interactable::arrayOfAreasToCollideWith);
    t.field("isAllowToDrag", &Interactable::isAllowToDrag);
    t.field("isCheckDownwards", &Interactable::isCheckDownwards);
    t.field("isAllowToChangeAnimation", &Interactable::isAllowToChangeAnimation);
    t.field("animationToTrigger", &Interactable::animationToTrigger);
    t.field("tappingSound", &Interactable::tappingSound);
    t.field("arrayOfObjectPlacedSounds", &Interactable::arrayOfObjectPlacedSounds);
    t.field("isLoopType", &Interactable::isLoopType);
    t.field("ClipVolume", &Interactable::ClipVolume);
    t.field("DetectOnlyGroundWithinSomething", &Interactable::DetectOnlyGroundWithinSomething);
    t.field("DetectOnlyGroundWithinNothing", &Interactable::DetectOnlyGroundWithinNothing);
    t.field("originalScale", &Interactable::originalScale);
    t.field("originalPosition", &Interactable::originalPosition);
    t.field("initParent", &Interactable::initParent);
    t.field("initSortingOrder", &Interactable::initSortingOrder);
    t.field("initAllowToDrag", &Interactable::initAllowToDrag);
    t.field("lastInteractedWithObject", &Interactable::lastInteractedWithObject);
    t.field("boundsArea", &Interactable::boundsArea);
    t.op("InteractedWith", &Interactable::InteractedWith);
    t.op("ResetMe", &Interactable::ResetMe);
    t.op("PlayLoopSound", &Interactable::PlayLoopSound);
    t.op("StopLoopSound", &Interactable::StopLoopSound);
});
} // namespace

} // namespace game
