/*
 * Decides where a garment ends up when it is dropped, and which picture it shows. InteractedWith
 * searches a circle around the piece first and then a ray straight down; the first collider that
 * settles the matter ends the search. The outcome is a dressed character, a place on an area, or a
 * return to the slot that Start recorded. The picture methods work apart from this and refit the
 * box collider after each change.
 */
#include "game/activities/boutique/ClothAttacherObjects.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "game/activities/boutique/FemaleClothesChangingScript.h"
#include "game/activities/boutique/MaleClothesChangingScript.h"
#include "game/characters/CharacterManager.h"
#include "game/input/DropSearch.h"
#include "game/input/PlacingObjectData.h"

#include <limits>

namespace game {

namespace {
// The snap time covers the glide onto a point and the shrinking on a resetting area; the landing
// time covers vertical drops.
constexpr float kSnapTime = 0.25f;
constexpr float kLandTime = 0.5f;

// The clip must not be null, as its name is read unchecked; PlaceOn tests clipToPlay before
// calling. An object without an animator is left as it is.
void PlayOn(engine::GameObject& object, const std::shared_ptr<const engine::AnimationClip>& clip) {
    if (auto* animator = object.GetComponent<engine::Animator>()) {
        animator->Play(clip->name);
    }
}
} // namespace

void ClothAttacherObjects::Start() {
    Interactable::Start();
    // The slot is wherever the piece is at this moment, so these values must be taken before it is
    // first moved or reparented. BackToSlot depends on all three.
    previousPosition = transform().position();
    parentObject = gameObject().parent();
    childNum = gameObject().siblingIndex();
    mySpriteRenderer = GetComponent<engine::SpriteRenderer>();
}

// Scale and sibling index are relative to the parent, so they are set after the reparenting. The
// old index matters to the rack, which picks its garments by child number: a piece returned at the
// end of the list would change the order in which they are shown.
void ClothAttacherObjects::BackToSlot(bool layer) {
    transform().setPosition(previousPosition);
    gameObject().SetParent(parentObject.get(), true);
    transform().setLocalScale(glm::vec3(1.0f));
    gameObject().SetSiblingIndex(childNum);
    if (layer) {
        for (auto* r : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            r->sortingLayerName = "Default_Layer";
        }
    }
}

void ClothAttacherObjects::Dress(CharacterManager& character) {
    character.currentDressNumber = currentIndexHolding;
    engine::Log::Debug(std::to_string(character.currentDressNumber));
    character.ChangeMyDressTo(character.currentDressNumber);
    // Heard as well as seen: the piece's own sound as the character changes.
    PlayARandomPlaceOrItemSound({}, false, nullptr);
    // The piece must be home before the rack steps, because ShowNextCloth looks garments up by
    // child index. With the piece back at index 1 of 4 and shown, the step hides it and shows
    // index 2.
    BackToSlot(false);
    ClothesChangingScript* rack = nullptr;
    // Any tag other than "MaleDress" means the female rack here; InteractedWith lets only the two
    // dress tags through.
    if (gameObject().CompareTag("MaleDress")) {
        rack = MaleClothesChangingScript::instance.get();
    } else {
        rack = FemaleClothesChangingScript::instance.get();
    }
    if (rack) {
        rack->ShowNextCloth();
    }
    // BackToSlot was told to leave the layer alone, so the pictures change layer here, after the
    // rack has stepped.
    for (auto* r : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        r->sortingLayerName = "Default_Layer";
    }
}

// The collider itself must be listed in arrayOfAreasToCollideWith, and its index k there is what
// the search for a free point works with. True means the piece has been placed and the caller must
// stop; false lets the caller try the next collider.
bool ClothAttacherObjects::PlaceOn(engine::Collider2D& collider, PlacingObjectData& area, bool near) {
    for (std::size_t k = 0; k < arrayOfAreasToCollideWith.size(); ++k) {
        if (arrayOfAreasToCollideWith[k].get() != &collider) {
            continue;
        }
        engine::Log::Debug(near ? kAreaNearLine : kAreaBelowLine);
        auto& tweens = world().service<engine::Tweens>();
        // An area without points takes the piece as its own child, with no placed event and no
        // area sound. When it was found by the ray, the piece also slides down to the collider's
        // height: dropped at (3, 5) over a collider at y 1, it moves to (3, 1, 0).
        if (area.arrayOfPoints.empty()) {
            gameObject().SetParent(&area.gameObject(), true);
            transform().setLocalScale(originalScale);
            ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), "Default");
            if (!near) {
                const glm::vec3 p = transform().position();
                tweens.Move(gameObject(), {p.x, collider.gameObject().transform().position().y, 0.0f},
                            kLandTime);
            }
            return true;
        }
        // An area whose points are all taken does not take the piece, below it as well as near it.
        const int n = FindNearestAvailableChildPointInArea(static_cast<int>(k));
        if (n == -1) {
            continue;
        }
        // The area's placing sound belongs to a direct hit; a piece that falls from above goes
        // without it.
        if (near) {
            PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType,
                                        area.myAudioSource.get());
        }
        engine::GameObject* point = area.arrayOfPoints[static_cast<std::size_t>(n)].get();
        gameObject().SetParent(point, true);
        transform().setLocalScale(originalScale);
        ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), "Default");
        // The callback runs after the glide, when the area or the point may already be gone.
        // Handles let it notice that and skip the event, where raw pointers would dangle.
        engine::Handle<PlacingObjectData> areaHandle(&area);
        engine::Handle<engine::GameObject> pointHandle(point);
        tweens.Move(gameObject(), point->transform().position(), kSnapTime)
            .OnComplete([areaHandle, pointHandle] {
                if (areaHandle && pointHandle) {
                    areaHandle->PlayObjectPlacedEvent(pointHandle.get());
                }
            });
        // Here the piece shrinks to nothing while it glides, both over the same time, and is reset
        // once the shrinking ends.
        if (area.isTouchedObjectReset) {
            engine::Handle<ClothAttacherObjects> self(this);
            tweens.Scale(gameObject(), glm::vec3(0.0f), kSnapTime).OnComplete([self] {
                if (self) {
                    self->ResetMe();
                }
            });
        }
        if (area.clipToPlay) {
            if (near) {
                // The climb starts from the new parent, since the piece has already been
                // reparented, so the clip plays on the root of whatever holds the area's point.
                // After a fall it plays on the piece itself.
                engine::GameObject* top = &gameObject();
                while (top->parent()) {
                    top = top->parent();
                }
                PlayOn(*top, area.clipToPlay);
            } else {
                PlayOn(gameObject(), area.clipToPlay);
            }
        }
        return true;
    }
    return false;
}

void ClothAttacherObjects::InteractedWith() {
    const glm::vec3 p3 = transform().position();
    const glm::vec2 p{p3.x, p3.y};
    auto& physics = world().service<engine::PhysicsWorld>();

    // The radius is a quarter of the picture's width, so a garment 2 units wide searches 0.5
    // around its position. Without a renderer, boundsArea stands in for the width.
    const float width = mySpriteRenderer ? mySpriteRenderer->bounds().size().x : boundsArea;
    const auto near = physics.OverlapCircleAll(p, width * 0.25f);
    // Colliders are tried in the order the query returns them. A character the piece does not fit
    // and an area that refuses it are passed over with continue, which also skips the last-hit
    // test at the bottom. If such a collider comes last, the search goes on with the ray.
    for (std::size_t i = 0; i < near.size(); ++i) {
        engine::Collider2D& c = *near[i];
        engine::GameObject& o = c.gameObject();
        engine::Log::Debug(o.name() + " " + o.tag() + " " + targetObjectTag);
        if (o.CompareTag(targetObjectTag)) {
            auto* character = o.GetComponent<CharacterManager>();
            const bool fits = character && ((gameObject().CompareTag("MaleDress") && character->isMale) ||
                                            (gameObject().CompareTag("FemaleDress") && character->isFemale));
            if (fits) {
                Dress(*character);
                return;
            }
            continue; // not this character's clothes
        }
        if (auto* area = o.GetComponent<PlacingObjectData>()) {
            if (PlaceOn(c, *area, true)) {
                return;
            }
            continue;
        }
        if (o.CompareTag("Ground")) {
            engine::Log::Debug("Ground Hit Here");
            BackToSlot(true);
            return;
        }
        // Reached by a collider that is neither target, area nor ground. As the last of the hits
        // (index 2 of 3, say) it sends the piece home without the ray being cast.
        if (i + 1 == near.size()) {
            engine::Log::Debug("Reset From Area");
            BackToSlot(true);
            return;
        }
    }

    const auto below = physics.RaycastAll(p, glm::vec2(0.0f, -1.0f));
    // With nothing at all below, the inherited ResetMe takes over instead of BackToSlot.
    if (below.empty()) {
        ResetMe();
        return;
    }
    // Characters are not looked for on this pass: one hit by the ray counts as an ordinary
    // collider, and matters only when it is the last hit.
    for (std::size_t i = 0; i < below.size(); ++i) {
        engine::Collider2D& d = *below[i].collider;
        if (auto* area = d.gameObject().GetComponent<PlacingObjectData>()) {
            if (PlaceOn(d, *area, false)) {
                return;
            }
            continue;
        }
        if (d.gameObject().CompareTag("Ground")) {
            engine::Log::Debug("Ground Hit There");
            BackToSlot(true);
            return;
        }
        if (i + 1 == below.size()) {
            engine::Log::Debug("Reset From Nothing");
            BackToSlot(true);
            return;
        }
    }
    // Only areas below, none of which takes the piece: it does not stay in the air.
    engine::Log::Debug("Reset From Nothing");
    BackToSlot(true);
}

// Distance is measured between object positions, so a wide ground counts by its own position and
// not by its nearest edge. Only y is animated, and the sorting waits for the end of the move, when
// the height is final. Without a ground the piece stays where it is.
void ClothAttacherObjects::GoToGround() {
    const glm::vec3 at = transform().position();
    engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::GameObject* ground : world().FindGameObjectsWithTag("Ground")) {
        const float d = glm::distance(at, ground->transform().position());
        if (d < best) {
            best = d;
            nearest = ground;
        }
    }
    if (!nearest) {
        return;
    }
    engine::Handle<ClothAttacherObjects> self(this);
    world()
        .service<engine::Tweens>()
        .MoveY(gameObject(), nearest->transform().position().y, kLandTime)
        .OnComplete([self] {
            if (self) {
                self->ChangeMySortingOrderAccordingToWorld();
            }
        });
}

// A null picture keeps the present one instead of blanking the piece.
void ClothAttacherObjects::SetPicture(const std::shared_ptr<const engine::Sprite>& picture) {
    if (mySpriteRenderer && picture) {
        mySpriteRenderer->sprite = picture;
    }
}

void ClothAttacherObjects::FitCollider() {
    // The box follows the picture it now shows.
    if (auto* box = GetComponent<engine::BoxCollider2D>()) {
        (void)box->FitToSprite();
    }
}

void ClothAttacherObjects::resetDressSprite(engine::GameObject* startDress) {
    auto* shown = startDress ? startDress->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (shown && shown->sprite) {
        for (std::size_t i = 0; i < arrayOfFoldedTextures.size(); ++i) {
            engine::Log::Debug(std::to_string(i));
            // Sprites are compared by path, so two separate objects for the same picture still
            // match. A match at folded index 2 shows unfolded picture 2; with no match the picture
            // stays and only the collider is refitted.
            if (arrayOfFoldedTextures[i] && arrayOfFoldedTextures[i]->path == shown->sprite->path) {
                if (i < arrayOfUnfoldedTextures.size()) {
                    SetPicture(arrayOfUnfoldedTextures[i]);
                }
                break;
            }
        }
    }
    FitCollider();
}

void ClothAttacherObjects::resetPantSprite() {
    FitCollider();
}

void ClothAttacherObjects::DressSprite() {
    // An index outside the folded list keeps the present picture. Testing for a negative value
    // first also keeps the cast to an unsigned index valid.
    if (currentIndexHolding >= 0 && currentIndexHolding < static_cast<int>(arrayOfFoldedTextures.size())) {
        SetPicture(arrayOfFoldedTextures[static_cast<std::size_t>(currentIndexHolding)]);
    }
    FitCollider();
}

namespace {
const bool registered =
    engine::RegisterType<ClothAttacherObjects, Interactable>("ClothAttacherObjects", [](auto& t) {
        t.field("arrayOfFoldedTextures", &ClothAttacherObjects::arrayOfFoldedTextures);
        t.field("arrayOfUnfoldedTextures", &ClothAttacherObjects::arrayOfUnfoldedTextures);
        t.field("currentIndexHolding", &ClothAttacherObjects::currentIndexHolding);
        t.field("targetObjectTag", &ClothAttacherObjects::targetObjectTag);
        t.field("mySpriteRenderer", &ClothAttacherObjects::mySpriteRenderer);
        t.field("previousPosition", &ClothAttacherObjects::previousPosition);
        t.field("parentObject", &ClothAttacherObjects::parentObject);
        t.field("childNum", &ClothAttacherObjects::childNum);
        t.op("GoToGround", &ClothAttacherObjects::GoToGround);
        t.op("resetDressSprite", &ClothAttacherObjects::resetDressSprite);
        t.op("resetPantSprite", &ClothAttacherObjects::resetPantSprite);
        t.op("DressSprite", &ClothAttacherObjects::DressSprite);
    });
} // namespace

} // namespace game
