/*
 * Steps a rack from the garment it shows to the neighbouring one. Start appends each parent's
 * child count and first active index to lists supplied by the derived class; Step then reads and
 * moves entry 0, whether an arrow or a dressed character asked for it. As the lists outlive the
 * room, the garment actually active overrules the stored index.
 */
#include "game/activities/boutique/ClothesChangingScript.h"

#include "game/input/CameraController.h"

namespace game {

void ClothesChangingScript::Start() {
    std::vector<int>& starts = startingPoints();
    std::vector<int>& counts = maxCounts();
    for (const auto& parent : clothesParentList) {
        if (!parent) {
            continue;
        }
        // The lists are appended to, not cleared, so entry 0 remains the first one pushed and
        // keeps its value across visits.
        counts.push_back(parent->childCount());
        for (int i = 0; i < parent->childCount(); ++i) {
            if (parent->child(i)->activeSelf()) {
                starts.push_back(i);
                break;
            }
        }
    }
}

void ClothesChangingScript::OnMouseDown() {
    CameraController::stop = true;
    PlaySoundEffect(tapSound);
    if (direction != 1 && direction != 0) {
        return;
    }
    Step(direction == 1);
}

void ClothesChangingScript::OnMouseUp() {
    CameraController::stop = false;
}

void ClothesChangingScript::ShowNextCloth() {
    Step(true);
}

engine::GameObject* ClothesChangingScript::Garment(int index) const {
    engine::GameObject* parent = clothesParentList.empty() ? nullptr : clothesParentList[0].get();
    if (!parent || index < 0 || index >= parent->childCount()) {
        return nullptr;
    }
    return parent->child(index);
}

void ClothesChangingScript::Step(bool forward) {
    std::vector<int>& starts = startingPoints();
    const std::vector<int>& counts = maxCounts();
    if (starts.empty() || counts.empty() || counts[0] <= 0) {
        return;
    }
    // A reference into the shared list, so the move is seen by the rack's other arrow too.
    int& index = starts[0];
    // The room's file brings back the garment that was shown when the room was left, which in a
    // new run is not the one the list starts from: the list follows the garment seen.
    engine::GameObject* shown = Garment(index);
    if ((!shown || !shown->activeSelf()) && !clothesParentList.empty() && clothesParentList[0]) {
        engine::GameObject* parent = clothesParentList[0].get();
        for (int i = 0; i < parent->childCount(); ++i) {
            if (parent->child(i)->activeSelf()) {
                index = i;
                shown = parent->child(i);
                break;
            }
        }
    }
    if (shown) {
        shown->SetActive(false);
    }
    if (forward) {
        // With 4 garments, forward from 3 gives 0 and back from 0 gives 3. The recorded count is
        // used, not the present number of children, so a garment taken off the rack does not
        // shorten the cycle.
        index = index + 1 == counts[0] ? 0 : index + 1;
    } else {
        index = index == 0 ? counts[0] - 1 : index - 1;
    }
    if (engine::GameObject* next = Garment(index)) {
        next->SetActive(true);
    }
}

} // namespace game
