/*
 * Decides where a dragged character ends up when it is released, and keeps its draw order,
 * clothing and arm layers in step. InteractedWith drives the drop: it tries the point the
 * character already occupies, then areas and ground close by, then whatever lies straight below,
 * and finally ResetMyCharacter. Found areas go through PlaceOnArea, which reparents, rescales and
 * sorts the character. ResetMyCharacter reads the drag start from ItemMover and may run
 * InteractedWith once more, with stopRecursion bounding the loop. The arm sorting methods share
 * another flag, which ResetMyAnimatorEventValues has to clear before the next change is accepted.
 */
#include "game/characters/CharacterManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharacterBarController.h"
#include "game/cords/AttacherObjects.h"
#include "game/input/DropSearch.h"
#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"
#include "game/input/PlacingObjectData.h"

#include <algorithm>
#include <functional>

namespace game {

// With AutoGetParts set, the hands are looked up by arm name in the character's own hierarchy,
// replacing entries that were set before. Without it, arrayOfHands is used as it stands.
void CharacterManager::Start() {
    Interactable::Start();
    if (AutoGetParts) {
        if (arrayOfHands.size() < 2) {
            // The walk writes entries 0 and 1 directly, so both must exist before it starts.
            arrayOfHands.resize(2);
        }
        // A std::function is needed because the lambda calls itself through its captured name.
        // Inactive objects are skipped with everything under them, and if several active arms
        // share a name, the last one visited wins.
        std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
            if (!o.activeInHierarchy()) {
                return;
            }
            if (o.name() == "LeftArm_3" && o.childCount() > 0) {
                arrayOfHands[0] = o.child(0);
            } else if (o.name() == "RightArm_3" && o.childCount() > 0) {
                arrayOfHands[1] = o.child(0);
            }
            for (int i = 0; i < o.childCount(); ++i) {
                walk(*o.child(i));
            }
        };
        walk(gameObject());
    }
    GetActiveDressNumber();
    GetActivePantNumber();
}

// Requires target.area to be set; the downward case also reads target.collider. Point -1 means the
// area has no point to offer, so the character becomes a child of the area itself, without sound,
// clip or placed event.
void CharacterManager::PlaceOnArea(const DropTarget& target, bool downward) {
    PlacingObjectData& area = *target.area;
    if (target.point == -1) {
        gameObject().SetParent(&area.gameObject(), true);
        // Set after SetParent so that originalScale is the local scale under the new parent,
        // whatever the reparenting did to it.
        transform().setLocalScale(originalScale);
        ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), "Default");
        lastInteractedWithObject = &area.gameObject();
        if (downward) {
            const glm::vec3 p = transform().position();
            // Only the height changes: x stays where the character was dropped, y becomes that of
            // the collider's object, and z becomes 0.
            world().service<engine::Tweens>().Move(
                gameObject(), {p.x, target.collider->gameObject().transform().position().y, 0.0f}, 0.5f);
        }
        return;
    }
    PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource.get());
    engine::GameObject* point = area.arrayOfPoints[static_cast<std::size_t>(target.point)].get();
    gameObject().SetParent(point, true);
    transform().setLocalScale(originalScale);
    ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), "Default");
    // The tween ends a quarter of a second later, when the area or the point may already be
    // destroyed. The callback therefore holds handles and tests both, and the placed event is
    // raised only once the character has arrived.
    engine::Handle<PlacingObjectData> areaHandle(&area);
    engine::Handle<engine::GameObject> pointHandle(point);
    world()
        .service<engine::Tweens>()
        .Move(gameObject(), point->transform().position(), 0.25f)
        .OnComplete([areaHandle, pointHandle] {
            if (areaHandle && pointHandle) {
                areaHandle->PlayObjectPlacedEvent(pointHandle.get());
            }
        });
    if (area.clipToPlay) {
        PlayState(gameObject(), area.clipToPlay->name);
    }
    lastInteractedWithObject = &area.gameObject();
}

// The order of the attempts is the priority: own point, nearby area, nearby ground, area below,
// ground below, reset. Each success returns, so at most one placement happens per call.
void CharacterManager::InteractedWith() {
    const int layer = engine::Layers::NameToLayer("InteractableObject");
    if (layer >= 0) {
        // The layer has to be set before any sorting, because ChangeMySortingOrderAccordingToWorld
        // finds neighbours through this layer only.
        gameObject().setLayer(layer);
    }
    isInCharacterBar = false;
    for (const auto& hand : arrayOfHands) {
        if (hand) {
            hand->SetActive(true);
        }
    }
    if (auto* ownArea = GetComponent<PlacingObjectData>()) {
        ownArea->setEnabled(true);
    }
    if (!isAllowToChangeAnimation) {
        DetectNearestGround(true);
        return;
    }

    // A character still on a point of an area it goes on (a room putting a seated character back)
    // stays there, even when the seat takes nobody more just now (a seat switches its collider off
    // once someone sits on it).
    if (const int n = OwnPointIndex(false); n >= 0) {
        // Relies on the hierarchy area, point, character: the grandparent carries the
        // PlacingObjectData. The target is filled by hand here because no physics search is run
        // for a seat already held.
        DropTarget own;
        own.area = gameObject().parent()->parent()->GetComponent<PlacingObjectData>();
        own.collider = own.area->gameObject().GetComponent<engine::Collider2D>();
        own.index = static_cast<int>(
            std::find_if(arrayOfAreasToCollideWith.begin(), arrayOfAreasToCollideWith.end(),
                         [&](const auto& accepted) { return accepted.get() == own.collider; }) -
            arrayOfAreasToCollideWith.begin());
        own.point = n;
        PlaceOnArea(own, false);
        return;
    }

    auto& physics = world().service<engine::PhysicsWorld>();
    const glm::vec3 p3 = transform().position();
    const glm::vec2 p{p3.x, p3.y};

    // A character takes any area it accepts, enabled or not, and says so at Info.
    const DropSearchOptions nearOptions{.onlyEnabledAreas = false, .logLevel = engine::LogLevel::Info};
    const DropTarget near = FindDropTarget(*this, physics.OverlapCircleAll(p, 0.15f), nearOptions);
    if (near.area) {
        PlaceOnArea(near, false);
        return;
    }
    // Ground within the circle means the character already stands on it, so its position is kept
    // and only sorting and scale are adjusted.
    if (near.groundSeen) {
        ChangeMySortingOrderAccordingToWorld();
        return;
    }

    const DropSearchOptions belowOptions{
        .onlyEnabledAreas = false, .logLine = kAreaBelowLine, .logLevel = engine::LogLevel::Info};
    const DropTarget below =
        FindDropTarget(*this, physics.RaycastAll(p, glm::vec2(0.0f, -1.0f)), belowOptions);
    if (below.area) {
        PlaceOnArea(below, true);
        return;
    }
    // Ground somewhere below lets the character come down to it; with neither area nor ground
    // under it, the drop has failed and is undone.
    if (below.groundSeen) {
        DetectNearestGround(false);
    } else {
        ResetMyCharacter();
    }
}

// Looks at interactable objects within 0.1 of the character. A hit that is a character renumbers
// the characters among the hits; a hit that is another kind of interactable sorts only this one.
void CharacterManager::ChangeMySortingOrderAccordingToWorld() {
    auto& physics = world().service<engine::PhysicsWorld>();
    const glm::vec3 me = transform().position();
    engine::LayerMask mask;
    mask.bits = engine::Layers::GetMask({"InteractableObject"});
    const auto hits = physics.OverlapCircleAll({me.x, me.y}, 0.1f, mask);

    // Declared outside the loop, so a value found for one hit carries over to the next. It stays 0
    // when no item qualifies, leaving the plain depth value as the order.
    int orderAbove = 0;
    for (engine::Collider2D* c : hits) {
        engine::GameObject& o = c->gameObject();
        if (o.GetComponent<CharacterManager>()) {
            engine::Log::Info("Character with character");
            if (ItemMover::instance) {
                ItemMover::instance->ChangeMyScaleAccordingToWorld(gameObject());
            }
            // From the last result to the first: the character found last gets offset 1.
            int k = 0;
            // Counting k only for accepted characters gives neighbours of equal depth different
            // orders: with a depth value of 3, the first gets (3 + 1) * 10 = 40 and the second (3
            // + 2) * 10 = 50. Characters in the bar are left out, as they sort on their own layer.
            for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
                auto* other = (*it)->gameObject().GetComponent<CharacterManager>();
                if (!other || other->isInCharacterBar) {
                    continue;
                }
                const glm::vec3 at = other->transform().position();
                if (glm::distance(at, me) <= 2.0f) {
                    ++k;
                    other->ChangeMySortingOrderAccordingToPlace((DepthValue(at.y) + k) * 10, "Default");
                }
            }
        } else if (o.GetComponent<Interactable>()) {
            engine::Log::Info("Charatcer with Interactable");
            for (engine::Collider2D* e : hits) {
                engine::GameObject& eo = e->gameObject();
                auto* item = eo.GetComponent<Interactable>();
                if (eo.name() == gameObject().name() || !item) {
                    continue;
                }
                const glm::vec3 at = eo.transform().position();
                // Only an item within 0.2 whose y is greater counts, and the character is then
                // ordered from that item's highest order. If several qualify, the last one
                // decides.
                if (glm::distance(at, me) <= 0.2f && at.y > me.y) {
                    orderAbove = item->GetHighestSortingOrder();
                }
            }
            if (ItemMover::instance) {
                ItemMover::instance->ChangeMyScaleAccordingToWorld(gameObject());
            }
            ChangeMySortingOrderAccordingToPlace(orderAbove + DepthValue(me.y), "Default");
        }
    }
}

void CharacterManager::ResetMyCharacter() {
    engine::Log::Info("Resetting the Character Position.");
    CharacterBarController* bar = CharacterBarController::instance.get();
    // The height of the drag start tells bar from room: -5.0 or lower counts as the bar, -4.9 as
    // the room. Without a bar instance the room path is taken.
    if (ItemMover::previousPosition.y <= -5.0f && bar) {
        // The drag began in the bar: back to the nearest free standing point.
        for (auto* attached : gameObject().GetComponentsInChildren<AttacherObjects>(false)) {
            attached->ResetAttacherObject();
        }
        const int index = bar->FindTheNearestChild_WithoutParent(transform());
        if (index >= 0 && index < static_cast<int>(bar->arrayOfStandingPoints.size()) &&
            bar->arrayOfStandingPoints[index]) {
            gameObject().SetParent(bar->arrayOfStandingPoints[static_cast<std::size_t>(index)].get(), true);
            // Local zero is the standing point itself, so this must come after the reparenting.
            transform().setLocalPosition(glm::vec3(0.0f));
        }
        isInCharacterBar = true;
        ChangeMySortingOrderAccordingToPlace(initSortingOrder, "Character_Layer");
        const float f = bar->CharacterScalingUpFactor;
        transform().setLocalScale({f, f, 1.0f});
        return;
    }
    // Back in the room, the character is detached first so that the scale and rotation below are
    // not relative to a former parent.
    gameObject().SetParent(nullptr, true);
    transform().setPosition(ItemMover::previousPosition);
    transform().setLocalRotation(originalRotation);
    transform().setLocalScale(originalScale);
    // When the start position resolves to nothing either, the chain is InteractedWith, reset,
    // InteractedWith, reset; the second reset finds the flag set and stops there.
    if (!stopRecursion) {
        // One more resolution from the drag start; a nested reset neither recurses nor keeps the guard.
        stopRecursion = true;
        InteractedWith();
    }
    stopRecursion = false;
}

// Hides every dress before showing one, so at most one entry is left active. An index out of
// range, such as -1, leaves them all hidden.
void CharacterManager::ChangeMyDressTo(int index) {
    for (const auto& d : arrayOfDress) {
        if (d) {
            d->SetActive(false);
        }
    }
    if (index >= 0 && index < static_cast<int>(arrayOfDress.size()) &&
        arrayOfDress[static_cast<std::size_t>(index)]) {
        arrayOfDress[static_cast<std::size_t>(index)]->SetActive(true);
    }
}

void CharacterManager::ChangeMyPantTo(int index) {
    for (const auto& d : arrayOfPants) {
        if (d) {
            d->SetActive(false);
        }
    }
    if (index >= 0 && index < static_cast<int>(arrayOfPants.size()) &&
        arrayOfPants[static_cast<std::size_t>(index)]) {
        arrayOfPants[static_cast<std::size_t>(index)]->SetActive(true);
    }
}

// If several dresses are active, the highest index is stored; if none is, currentDressNumber keeps
// its value.
void CharacterManager::GetActiveDressNumber() {
    for (std::size_t i = 0; i < arrayOfDress.size(); ++i) {
        if (arrayOfDress[i] && arrayOfDress[i]->activeSelf()) {
            currentDressNumber = static_cast<int>(i);
        }
    }
}

void CharacterManager::GetActivePantNumber() {
    for (std::size_t i = 0; i < arrayOfPants.size(); ++i) {
        if (arrayOfPants[i] && arrayOfPants[i]->activeSelf()) {
            currentPantNumber = static_cast<int>(i);
        }
    }
}

// Takes one change and then ignores further calls, for either arm, until
// ResetMyAnimatorEventValues runs. The flag is set before the lookup, so a call that finds no mesh
// uses up the turn as well.
void CharacterManager::ChangeArmSorting(const char* armName, int orderNumber) {
    if (stopAnimationEvent) {
        return;
    }
    stopAnimationEvent = true;
    engine::GameObject* arm = gameObject().Find(std::string("SpriteMeshes/") + armName);
    auto* mesh = arm ? arm->GetComponent<engine::SkinnedSpriteMesh>() : nullptr;
    if (!mesh) {
        return;
    }
    // 1 puts the arm in front of the whole character, any other number behind it: with orders from
    // 40 to 46, the arm gets 47 or 39.
    mesh->sortingOrder = orderNumber == 1 ? GetHighestSortingOrder() + 1 : GetLowesetSortingOrder() - 1;
}

void CharacterManager::ChangeLeftHandSorting(int orderNumber) {
    ChangeArmSorting("LeftArm_2", orderNumber);
}
void CharacterManager::ChangeRightHandSorting(int orderNumber) {
    ChangeArmSorting("RightArm_2", orderNumber);
}
void CharacterManager::ResetMyAnimatorEventValues() {
    stopAnimationEvent = false;
}

namespace {
// Initialising this constant performs the registration. The strings are the names under which
// members are looked up, so renaming a C++ member does not require changing its string, while
// changing a string breaks whatever refers to it.
const bool registered = engine::RegisterType<CharacterManager, Interactable>("CharacterManager", [](auto& t) {
    t.field("arrayOfDress", &CharacterManager::arrayOfDress);
    t.field("arrayOfPants", &CharacterManager::arrayOfPants);
    t.field("currentDressNumber", &CharacterManager::currentDressNumber);
    t.field("currentPantNumber", &CharacterManager::currentPantNumber);
    t.field("AutoGetParts", &CharacterManager::AutoGetParts);
    t.field("arrayOfHands", &CharacterManager::arrayOfHands);
    t.field("isInCharacterBar", &CharacterManager::isInCharacterBar);
    t.field("isMale", &CharacterManager::isMale);
    t.field("isFemale", &CharacterManager::isFemale);
    t.op("ResetMyCharacter", &CharacterManager::ResetMyCharacter);
    t.op("ChangeMyDressTo", &CharacterManager::ChangeMyDressTo);
    t.op("ChangeMyPantTo", &CharacterManager::ChangeMyPantTo);
    t.op("ChangeLeftHandSorting", &CharacterManager::ChangeLeftHandSorting);
    t.op("ChangeRightHandSorting", &CharacterManager::ChangeRightHandSorting);
    t.op("ResetMyAnimatorEventValues", &CharacterManager::ResetMyAnimatorEventValues);
});
} // namespace

} // namespace game
