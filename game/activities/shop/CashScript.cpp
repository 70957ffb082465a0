/*
 * Takes a payment at the register and passes the news on. The money's touch starts TakeMoney,
 * which chains two tweens, up and then down; the end of the second calls Swallowed, which hides
 * and resets the item and lets the active scene decide whom to tell. The register's collider is
 * off from the first touch and comes back on in the gift shop's branch. The tweens end after the
 * method that started them has returned, so their callbacks hold handles and test them before use.
 */
#include "game/activities/shop/CashScript.h"

#include "engine/core/CallOperation.h"
#include "engine/core/Reflection.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/ProjectSettings.h"
#include "game/activities/checklist/ActivityKey.h"
#include "game/activities/shop/ShopItems.h"
#include "game/input/Interactable.h"
#include "game/input/ItemMover.h"
#include "game/state/GameManager.h"

#include <typeindex>

namespace game {

void CashScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other || other->tag() != "cash") {
        return;
    }
    TakeMoney(*other);
}

void CashScript::TakeMoney(engine::GameObject& money) {
    // The register settles the money itself; the mover must not drop it.
    ItemMover::selectedItem = nullptr;
    // One payment at a time: nothing else can start one while the money slides in.
    SetColliderEnabled(&gameObject(), false);
    SetDraggable(&money, false);
    // Copied at the touch, so both moves aim at the same place: with the register at y = 2 the
    // money goes up to 2.5 and then down to 1.5.
    const glm::vec3 slot = transform().position();
    engine::Handle<CashScript> self(this);
    engine::Handle<engine::GameObject> held(&money);
    world()
        .service<engine::Tweens>()
        .Move(money, {slot.x, slot.y + 0.5f, 0.0f}, GameManager::gameSpeed)
        .OnComplete([self, held, slot] {
            if (!self || !held) {
                return;
            }
            // From here on drawn behind the register's front, so it drops into the slot.
            for (engine::SpriteRenderer* sprite :
                 held->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
                sprite->sortingLayerName = "Default_Layer";
            }
            self->world()
                .service<engine::Tweens>()
                .Move(*held, {slot.x, slot.y - 0.5f, 0.0f}, GameManager::gameSpeed)
                .OnComplete([self, held] {
                    if (self && held) {
                        self->Swallowed(*held);
                    }
                });
        });
}

void CashScript::Celebrate() {
    if (completePS) {
        completePS->transform().setPosition(transform().position());
        completePS->Play();
    }
    PlaySoundEffect(completeSound);
}

// Runs once the second tween has ended. The item is hidden before its Interactable is reset, and
// both happen before a controller is told.
void CashScript::Swallowed(engine::GameObject& money) {
    PlaySoundEffect(cashSound);
    money.SetActive(false);
    Celebrate();
    if (auto* item = money.GetComponent<Interactable>()) {
        item->ResetMe();
    }
    GameManager::cakeChoosen = " ";
    const std::string& scene = world().scenes().activeSceneName();
    if (scene == scenes::kGift) {
        SetColliderEnabled(&gameObject(), true);
        // A key other than 0 is free play: the table is cleared. With 0 the pointer goes off, the
        // effect plays a second time and 2 is reported; an unset indicator means that no
        // controller is called.
        if (ActivityKeyValue(world(), scenes::kGift) != 0) {
            TellController("GiftScript", "ResetMe");
        } else if (indicator) {
            indicator->SetActive(false);
            Celebrate();
            TellController("GiftScript", "ShowNextIndicator", 2);
        }
    } else if (scene == scenes::kCakeBakery) {
        // The register stays shut: the bakery's own reset decides when it opens again.
        TellController("CakeMakingScript", "ResetMe");
    }
}

// Finds the registered type by name and then compares exact runtime types, so a component of a
// derived class does not match. The first match gets the call and its result is returned as it is.
// A negative argument stands for none: ResetMe gets an empty argument, ShowNextIndicator gets 2.
bool CashScript::TellController(std::string_view typeName, std::string_view operation, int argument) {
    if (const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeName)) {
        for (engine::Behaviour* behaviour : world().FindObjectsOfType<engine::Behaviour>()) {
            if (std::type_index(typeid(*behaviour)) == type->type) {
                return engine::CallOperation(*behaviour, operation,
                                             argument < 0 ? engine::OperationArgument{}
                                                          : engine::OperationArgument{argument});
            }
        }
    }
    engine::Log::Error("CashScript::TellController(): the scene has no " + std::string(typeName));
    return false;
}

namespace {
const bool registered = engine::RegisterType<CashScript, engine::Behaviour>("CashScript", [](auto& t) {
    t.field("cashSound", &CashScript::cashSound);
    t.field("completeSound", &CashScript::completeSound);
    t.field("completePS", &CashScript::completePS);
    t.field("indicator", &CashScript::indicator);
});
} // namespace

} // namespace game
