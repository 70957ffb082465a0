/*
 * Keeps a class-wide handle to the women's rack arrow that woke last, each Awake overwriting it,
 * and registers the type with the engine.
 */
#include "game/activities/boutique/FemaleClothesChangingScript.h"

#include "engine/core/Reflection.h"

namespace game {

engine::Handle<FemaleClothesChangingScript> FemaleClothesChangingScript::instance;

void FemaleClothesChangingScript::Awake() {
    instance = this;
}

namespace {
const bool registered = engine::RegisterType<FemaleClothesChangingScript, engine::Behaviour>(
    "FemaleClothesChangingScript", [](auto& t) { RegisterClothesChanging(t); });
} // namespace

} // namespace game
