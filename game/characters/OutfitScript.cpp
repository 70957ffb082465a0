/*
 * Each time the dress object is enabled, its pictures are handed out to the listed parts by
 * position, and then the matching trousers are put on through the CharacterManager found among its
 * parents.
 */
#include "game/characters/OutfitScript.h"

#include "engine/core/Reflection.h"
#include "engine/platform/Log.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/CharacterManager.h"

namespace game {

void OutfitScript::OnEnable() {
    // Stops at the shorter list: five parts with three pictures change only the first three. An
    // empty entry is skipped without shifting the later pairs.
    for (std::size_t i = 0; i < parts.size() && i < pictures.size(); ++i) {
        engine::GameObject* part = parts[i].get();
        if (!part || !pictures[i]) {
            continue;
        }
        if (auto* mesh = part->GetComponent<engine::SkinnedSpriteMesh>()) {
            mesh->sprite = pictures[i];
        } else if (auto* sprite = part->GetComponent<engine::SpriteRenderer>()) {
            sprite->sprite = pictures[i];
        } else {
            engine::Log::Warning("OutfitScript::OnEnable(): " + part->name() + " draws nothing");
        }
    }
    // 0 is a real trouser number, so only negative values leave the trousers alone.
    if (pantNumber >= 0) {
        if (auto* character = gameObject().GetComponentInParent<CharacterManager>()) {
            character->currentPantNumber = pantNumber;
            character->ChangeMyPantTo(pantNumber);
        }
    }
}

namespace {
const bool registered = engine::RegisterType<OutfitScript, engine::Behaviour>("OutfitScript", [](auto& t) {
    t.field("parts", &OutfitScript::parts);
    t.field("pictures", &OutfitScript::pictures);
    t.field("pantNumber", &OutfitScript::pantNumber);
});
} // namespace

} // namespace game
