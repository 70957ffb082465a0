/*
 * Builds a running scene for the lipstick tests: lips with their drawings, a tagged lipstick, and
 * a cap on its place. The constructor wires everything and calls Begin last, so a test changes
 * state on a scene that has already started. Touch hands the lips a contact directly, without
 * waiting for physics, and Shown then reads back which drawings are active.
 */
#pragma once

#include "engine/physics/Collision2D.h"
#include "game/characters/CapPlacementScript.h"
#include "game/characters/LipColliderScript.h"
#include "game/characters/LipstickHandler.h"
#include "support/RoomFixture.h"

namespace game::test {

// Lips with four colour drawings (pink shown), and a red lipstick whose cap sits on its cap place.
class LipstickFixture : public RoomFixture {
protected:
    LipstickFixture() {
        engine::GameObject& lipsObject = MakeObject("Lips", {0.0f, 1.0f});
        lips = &lipsObject.AddComponent<LipColliderScript>();
        // The order fixes the indices that Shown reports: purple 0, pink 1, red 2, blue 3.
        for (const char* name : {"Purple", "Pink", "Red", "Blue"}) {
            engine::GameObject& drawing = MakeObject(name, {0.0f, 1.0f}, &lipsObject);
            drawing.SetActive(std::string(name) == "Pink");
            lips->lipColor.emplace_back(&drawing);
        }
        lipstickItem = &MakeItem("Lipstick", {3.0f, -1.0f});
        lipstickItem->gameObject().setTag("red");
        lipstick = &lipstickItem->gameObject().AddComponent<LipstickHandler>();
        capPlace = &MakeArea("CapPlace", {3.0f, 0.0f}, {0.5f, 0.5f}, 1, 20, &lipstickItem->gameObject());
        capScript = &capPlace->gameObject().AddComponent<CapPlacementScript>();
        capScript->lipstickObject = &lipstickItem->gameObject();
        cap = &MakeItem("Cap", {3.0f, 0.0f}, 1, {0.5f, 0.5f});
        // Parented before Begin, so the scene starts with the cap already on the first point.
        cap->gameObject().SetParent(capPlace->arrayOfPoints.front().get(), true);
        Begin();
    }

    void Touch() {
        // The other contact fields keep their defaults.
        engine::Collision2D contact;
        contact.gameObject = &lipstickItem->gameObject();
        lips->OnCollisionEnter2D(contact);
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& drawing : lips->lipColor) {
            shown.push_back(drawing->activeSelf());
        }
        return shown;
    }

    LipColliderScript* lips = nullptr;
    Interactable* lipstickItem = nullptr;
    LipstickHandler* lipstick = nullptr;
    PlacingObjectData* capPlace = nullptr;
    CapPlacementScript* capScript = nullptr;
    Interactable* cap = nullptr;
};

} // namespace game::test
