/*
 * Puts a character in its stored dress as its room starts, and passes the crown on to the room
 * after. Start reads the stored entry, hides the default dress, shows the listed one and, where
 * findCrown is set, looks up the crown by its tag. PutOnTheCrown then fixes that object to the
 * head and has CrownHandler make the next carried copy, which is found by the same tag later on.
 */
#include "game/activities/boutique/ClothesUpdateScript.h"

#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ProjectSettings.h"
#include "game/activities/boutique/ClothesHandler.h"
#include "game/activities/boutique/CrownHandler.h"
#include "game/input/Interactable.h"
#include "game/input/PlacingObjectData.h"
#include "game/state/GameManager.h"

namespace game {

void ClothesUpdateScript::Start() {
    const std::string& scene = world().scenes().activeSceneName();
    if (scene != scenes::kWedding && !(scene == scenes::kTownMap && GameManager::isWeddingHall)) {
        return;
    }
    const int index = world().service<engine::Prefs>().GetInt(ClothesHandler::StoreKey(gameObject().name()));
    if (defaultClothes) {
        defaultClothes->SetActive(false);
    }
    // The index comes from the store and the list from scene data, so they are checked against
    // each other. With three entries, 0 to 2 pass; a 3 or an empty handle shows nothing from the
    // list.
    if (index >= 0 && index < static_cast<int>(clothes.size()) && clothes[static_cast<std::size_t>(index)]) {
        clothes[static_cast<std::size_t>(index)]->SetActive(true);
    }
    if (findCrown) {
        if (engine::GameObject* found = world().FindWithTag("crown")) {
            PutOnTheCrown(*found);
        }
    }
}

void ClothesUpdateScript::PutOnTheCrown(engine::GameObject& found) {
    crown = &found;
    engine::GameObject* head =
        headPlacingObject && headPlacingObject->childCount() > 0 ? headPlacingObject->child(0) : nullptr;
    if (head) {
        // The carried copy waits unseen at the world's origin: on the head it sits on the head point
        // and is seen again.
        found.SetParent(head, true);
        found.transform().setLocalPosition(glm::vec3(0.0f));
    }
    if (auto* picture = found.GetComponent<engine::SpriteRenderer>()) {
        picture->color = engine::Color::White();
    }
    // The carried copy has its collider switched off by KeepCopyOf, so it is switched on again
    // here.
    if (auto* collider = found.GetComponent<engine::Collider2D>()) {
        collider->setEnabled(true);
    }
    if (auto* item = found.GetComponent<Interactable>()) {
        auto* area = headPlacingObject ? headPlacingObject->GetComponent<PlacingObjectData>() : nullptr;
        if (area) {
            item->ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), "Default");
        }
        // The handles are emptied in place, so the list keeps its length but names no area.
        for (auto& accepted : item->arrayOfAreasToCollideWith) {
            accepted.reset(); // it goes on no other place
        }
        item->isAllowToDrag = false;
    }
    // From here on tmp names the new copy and no longer this crown, which stays on the head as an
    // ordinary object of the room.
    CrownHandler::KeepCopyOf(found);
}

namespace {
const bool registered =
    engine::RegisterType<ClothesUpdateScript, engine::Behaviour>("ClothesUpdateScript", [](auto& t) {
        t.field("defaultClothes", &ClothesUpdateScript::defaultClothes);
        t.field("clothes", &ClothesUpdateScript::clothes);
        t.field("headPlacingObject", &ClothesUpdateScript::headPlacingObject);
        t.field("findCrown", &ClothesUpdateScript::findCrown);
        t.field("crown", &ClothesUpdateScript::crown);
    });
} // namespace

} // namespace game
