#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/input/Interactable.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace game {

class CharacterManager;
class PlacingObjectData;

// A garment of the boutique: a piece on a shelf or a rack (tag "FemaleDress" or "MaleDress") that
// dresses a character of its gender. Its drop routine looks first for a character (tag
// targetObjectTag) under the piece: one that fits changes into dress currentIndexHolding, the piece
// goes straight back to its slot and the rack of its gender shows its next garment. Otherwise the
// piece hangs on an accepting area (a hanger, the rail) like any item; dropped on the floor or on
// nothing it goes back to its slot, unlike ordinary items, which stay on the floor. Its pictures
// change between a folded and an unfolded look, one of each per dress index.
class ClothAttacherObjects : public Interactable {
public:
    // Settings.
    std::vector<std::shared_ptr<const engine::Sprite>> arrayOfFoldedTextures;
    std::vector<std::shared_ptr<const engine::Sprite>> arrayOfUnfoldedTextures;
    int currentIndexHolding = 0;
    std::string targetObjectTag;

    // State, taken on the first frame: the piece's own picture and its slot (world position, parent
    // and place among the parent's children).
    engine::Handle<engine::SpriteRenderer> mySpriteRenderer;
    glm::vec3 previousPosition{0.0f};
    engine::Handle<engine::GameObject> parentObject;
    int childNum = 0;

    void Start() override;
    void InteractedWith() override;

    // Routines for scene bindings.
    // Down onto the nearest "Ground" and sorted by its height there.
    void GoToGround();
    // The unfolded picture of the dress `startDress` shows (found by its folded picture).
    void resetDressSprite(engine::GameObject* startDress);
    void resetPantSprite();
    // The folded picture of the piece's own dress.
    void DressSprite();

private:
    // Puts the piece back in its slot; `layer` also moves its pictures to "Default_Layer".
    void BackToSlot(bool layer);
    void Dress(CharacterManager& character);
    // Onto an accepting area the circle around the piece met (`near`) or the ray below it hit; false
    // when the area does not take it (not listed, or no free point).
    bool PlaceOn(engine::Collider2D& collider, PlacingObjectData& area, bool near);
    void SetPicture(const std::shared_ptr<const engine::Sprite>& picture);
    void FitCollider();
};

} // namespace game
