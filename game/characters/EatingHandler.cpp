#include "game/characters/EatingHandler.h"

#include "engine/core/FieldByName.h"
#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/ProjectSettings.h"
#include "game/input/Interactable.h"
#include "game/input/ItemMover.h"
#include "game/input/PlacingObjectData.h"
#include "game/state/GameManager.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

engine::SpriteRenderer* LiquidOf(engine::GameObject& glass) {
    return glass.childCount() > 0 ? glass.child(0)->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// A glass a bottle poured into keeps its level under its liquid's name: drunk, it is empty next visit.
void StoreEmpty(engine::GameObject& glass) {
    glass.world().service<engine::Prefs>().SetFloat(glass.child(0)->name(), 0.0f);
}
} // namespace

std::optional<bool> ReadHasLiquid(const engine::GameObject& glass) {
    const std::optional<nlohmann::json> value = engine::ReadFieldByName(glass, "hasLiquid");
    if (!value || !value->is_boolean()) {
        return std::nullopt;
    }
    return value->get<bool>();
}

bool WriteHasLiquid(engine::GameObject& glass, bool value) {
    return engine::WriteFieldByName(glass, "hasLiquid", value);
}

void EatingHandler::OnEnable() {
    placed_.Subscribe(*this, [this](engine::GameObject* point) { OnObjectPlaced(point); });
}

void EatingHandler::OnDisable() {
    placed_.Unsubscribe();
}

void EatingHandler::OnObjectPlaced(engine::GameObject*) {
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(eatingSound);
    }
}

void EatingHandler::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& entering = other.gameObject();
    if (entering.name() != "glass") {
        return;
    }
    const std::string& scene = world().scenes().activeSceneName();
    if (scene == scenes::kWedding) {
        DrinkAtWedding(entering);
    } else if (scene == scenes::kSaloon) {
        DrinkAtSalon(entering);
    } else if (scene == scenes::kDiningRoom) {
        DrinkInDiningRoom(entering);
    }
}

void EatingHandler::DrinkInDiningRoom(engine::GameObject& glass) {
    // The dining room has both kinds of glass. The dispenser's glass keeps its own water level and
    // is drunk as in the salon; a glass a bottle poured into empties where it is, as at the wedding,
    // and frees the bottles to pour again (otherwise the first full glass would stop every bottle in
    // the room for good).
    if (ReadHasLiquid(glass).has_value()) {
        DrinkAtSalon(glass);
        return;
    }
    const engine::SpriteRenderer* liquid = LiquidOf(glass);
    if (!liquid || liquid->size.y <= 0.0f || !ItemMover::selectedItem) {
        return;
    }
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(drinkingSound);
    }
    engine::GameObject* dragged = ItemMover::selectedItem.get();
    ItemMover::selectedItem.reset();
    GameManager::isFull = false;
    if (auto* draggedLiquid = LiquidOf(*dragged)) {
        draggedLiquid->size.y = 0.0f;
        StoreEmpty(*dragged);
    }
}

void EatingHandler::DrinkAtWedding(engine::GameObject&) {
    if (!ItemMover::selectedItem) {
        return;
    }
    engine::GameObject* dragged = ItemMover::selectedItem.get();
    // Taking the item from the mover ends the drag where the glass is now.
    ItemMover::selectedItem.reset();
    GameManager::isFull = false;
    if (auto* liquid = LiquidOf(*dragged)) {
        liquid->size = {0.18f, 0.0f};
        StoreEmpty(*dragged);
    }
}

void EatingHandler::DrinkAtSalon(engine::GameObject& glass) {
    const bool hasLiquid = ReadHasLiquid(glass).value_or(false);
    engine::Log::Info(std::string("hasLiquid: ") + (hasLiquid ? "true" : "false"));
    if (!hasLiquid || !ItemMover::selectedItem) {
        return;
    }
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(drinkingSound);
    }
    engine::GameObject* dragged = ItemMover::selectedItem.get();
    ItemMover::selectedItem.reset();
    WriteHasLiquid(*dragged, false);

    engine::SpriteRenderer* enteringLiquid = LiquidOf(glass);
    const float width = enteringLiquid ? enteringLiquid->size.x : 0.0f;
    engine::Handle<engine::GameObject> draggedHandle(dragged);
    auto& tweens = world().service<engine::Tweens>();
    tweens.Move(*dragged, transform().position(), GameManager::gameSpeed);
    tweens.Scale(*dragged, 0.0f, GameManager::gameSpeed).OnComplete([draggedHandle, width] {
        engine::GameObject* drunk = draggedHandle.get();
        if (!drunk) {
            return;
        }
        if (auto* item = drunk->GetComponent<Interactable>()) {
            item->ResetMe();
        }
        engine::SpriteRenderer* liquid = LiquidOf(*drunk);
        if (liquid) {
            liquid->size = {width, 0.0f};
        }
        // The glass reads these at the next visit: not full, and empty.
        auto& prefs = drunk->world().service<engine::Prefs>();
        prefs.SetInt(drunk->name(), 0);
        if (drunk->childCount() > 0) {
            prefs.SetInt(drunk->child(0)->name(), 0);
        }
    });
}

namespace {
const bool registered = engine::RegisterType<EatingHandler, engine::Behaviour>("EatingHandler", [](auto& t) {
    t.field("eatingSound", &EatingHandler::eatingSound);
    t.field("drinkingSound", &EatingHandler::drinkingSound);
});
} // namespace

} // namespace game
