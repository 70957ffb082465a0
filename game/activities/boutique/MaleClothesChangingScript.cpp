/*
 * Keeps a class-wide handle to the men's rack arrow that woke last, each Awake overwriting it, and
 * registers the type with the engine.
 */
#include "game/activities/boutique/MaleClothesChangingScript.h"

#include "engine/core/Reflection.h"

namespace game {

engine::Handle<MaleClothesChangingScript> MaleClothesChangingScript::instance;

void MaleClothesChangingScript::Awake() {
    instance = this;
}

namespace {
const bool registered = engine::RegisterType<MaleClothesChangingScript, engine::Behaviour>(
    "MaleClothesChangingScript", [](auto& t) { RegisterClothesChanging(t); });
} // namespace

} // namespace game
