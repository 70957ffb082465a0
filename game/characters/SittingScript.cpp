/*
 * While enabled, listens for placements. When one is reported, the seated character loses its
 * dragging, the name of this object's parent decides which treatment starts, and this area's own
 * collider goes off.
 */
#include "game/characters/SittingScript.h"

#include "engine/core/FieldByName.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "game/input/Interactable.h"
#include "game/input/PlacingObjectData.h"

#include <nlohmann/json.hpp>

namespace game {

void SittingScript::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* point) { OnObjectPlaced(point); });
}

void SittingScript::OnDisable() {
    placed_.Unsubscribe();
}

void SittingScript::StartWashing() {
    if (!shower) {
        return;
    }
    // A failed write only logs a warning, so the character is still seated and the seat still
    // closes.
    if (!engine::WriteFieldByName(*shower, "operationStart", true)) {
        engine::Log::Warning("SittingScript::StartWashing(): " + shower->name() +
                             " has no operationStart to set");
    }
}

void SittingScript::OnObjectPlaced(engine::GameObject* point) {
    if (point && point->childCount() > 0) {
        if (auto* character = point->child(0)->GetComponent<Interactable>()) {
            character->isAllowToDrag = false;
        }
    }
    engine::GameObject* seat = gameObject().parent();
    // The seat is recognised by its object name in the scene, so renaming that object stops its
    // treatment from starting. A seat with any other name only locks the character and closes.
    if (seat && seat->name() == "SofaObject") {
        StartWashing();
    } else if (seat && seat->name() == "pedicure (2)") {
        if (pedicure) {
            if (auto* collider = pedicure->GetComponent<engine::Collider2D>()) {
                collider->setEnabled(true);
            }
        }
    }
    // Runs for every kind of seat, after the treatment has been chosen.
    if (auto* collider = GetComponent<engine::Collider2D>()) {
        collider->setEnabled(false);
    }
}

namespace {
const bool registered = engine::RegisterType<SittingScript, engine::Behaviour>("SittingScript", [](auto& t) {
    t.field("shower", &SittingScript::shower);
    t.field("pedicure", &SittingScript::pedicure);
});
} // namespace

} // namespace game
