#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/audio/SoundManager.h"

#include <vector>

namespace game {

// One arrow of a boutique clothes rack (FemaleClothesChangingScript, MaleClothesChangingScript). The
// rack shows one garment at a time: the children of clothesParentList[0], exactly one active. A press
// on the "next" arrow (direction 1) or the "previous" one (direction 0) hides the shown garment and
// shows its neighbour, wrapping at either end; ShowNextCloth steps forward after a garment has dressed
// a character. The shown index and the garment count live in two class-wide lists (one pair per
// rack, shared by its arrows and kept for the whole run), of which entry 0 is read.
class ClothesChangingScript : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> clothesParentList;
    int direction = 1;
    ClipPtr tapSound;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    // One garment forward, as the "next" arrow does, after the shown one has dressed a character.
    void ShowNextCloth();

protected:
    // The class-wide lists of the rack this arrow belongs to.
    virtual std::vector<int>& startingPoints() const = 0;
    virtual std::vector<int>& maxCounts() const = 0;

private:
    void Step(bool forward);
    // The garment at `index` of the first parent, or null (a garment taken off the rack leaves a
    // gap until it comes back).
    engine::GameObject* Garment(int index) const;
};

// The registration both racks share: `t` is the builder of FemaleClothesChangingScript or
// MaleClothesChangingScript.
template <class Builder> void RegisterClothesChanging(Builder& t) {
    t.field("clothesParentList", &ClothesChangingScript::clothesParentList);
    t.field("direction", &ClothesChangingScript::direction);
    t.field("tapSound", &ClothesChangingScript::tapSound);
    t.op("OnMouseDown", &ClothesChangingScript::OnMouseDown);
    t.op("OnMouseUp", &ClothesChangingScript::OnMouseUp);
    t.op("ShowNextCloth", &ClothesChangingScript::ShowNextCloth);
}

} // namespace game
