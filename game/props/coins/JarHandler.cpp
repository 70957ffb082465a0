/*
 * Turns contacts on the jar's opening into two-step tweens that carry a coin or the lid to a point
 * above the opening and then down into place. OnCollisionEnter2D sorts contacts by tag; TakeCoin
 * ends in CoinFallen, which seats the coin in a slot, and TakeLid ends in LidSeated, which shuts
 * the opening. GameManager::lidOff, set by LidHandler once the lid is aside, must be true for
 * either to begin, and LidSeated clears it. The free functions handle size, slots and sprite order
 * for items being seated.
 */
#include "game/props/coins/JarHandler.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/input/Interactable.h"
#include "game/input/ItemMover.h"
#include "game/props/coins/LidHandler.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
void SetDraggable(engine::GameObject& object, bool allow) {
    if (auto* item = object.GetComponent<Interactable>()) {
        item->isAllowToDrag = allow;
    }
}
} // namespace

void TakeOwnSize(engine::GameObject& item) {
    if (auto* interactable = item.GetComponent<Interactable>()) {
        item.transform().setLocalScale(interactable->originalScale);
    }
}

engine::GameObject* FirstFreeSlot(engine::GameObject* slots) {
    if (!slots) {
        return nullptr;
    }
    for (int i = 0; i < slots->childCount(); ++i) {
        if (slots->child(i)->childCount() == 0) {
            return slots->child(i);
        }
    }
    return nullptr;
}

int SortingOrderOf(engine::GameObject* object) {
    if (!object) {
        return 0;
    }
    // Inactive sprites count too, so a hidden drawing still gives its order.
    auto* sprite = object->GetComponentInChildren<engine::SpriteRenderer>(true);
    return sprite ? sprite->sortingOrder : 0;
}

void SetSpritesSorting(engine::GameObject& object, const std::string& layer, int order) {
    for (engine::SpriteRenderer* sprite : object.GetComponentsInChildren<engine::SpriteRenderer>(false)) {
        sprite->sortingLayerName = layer;
        sprite->sortingOrder = order;
    }
}

void JarHandler::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other) {
        return;
    }
    if (other->tag() == "coin") {
        // Only from above, into an open jar, one coin at a time; otherwise it stays in the hand.
        const bool fromAbove = other->transform().position().y > transform().position().y;
        if (GameManager::lidOff && fromAbove && !stop) {
            TakeCoin(*other);
        }
    } else if (other->tag() == "lid" && GameManager::lidOff) {
        TakeLid(*other);
    }
}

void JarHandler::TakeCoin(engine::GameObject& coin) {
    // Clearing the selection takes the coin out of the player's hand, so the drag and the tween
    // don't both move it.
    ItemMover::selectedItem = nullptr;
    SetDraggable(coin, false);
    // Further coins are refused from here until CoinFallen clears the flag, so two coins can't be
    // heading for the same free slot.
    stop = true;
    const glm::vec3 opening = transform().position();
    // The tweens finish on later frames, when the jar or the coin may be gone, so the callbacks
    // hold handles and test them instead of keeping references.
    engine::Handle<JarHandler> self = this;
    engine::Handle<engine::GameObject> held = &coin;
    world()
        .service<engine::Tweens>()
        .Move(coin, {opening.x, opening.y + 0.25f, 0.0f}, GameManager::gameSpeed)
        .OnComplete([self, held, opening] {
            JarHandler* me = self.get();
            engine::GameObject* coin = held.get();
            if (!me || !coin) {
                return;
            }
            // Drawn inside the jar from here on.
            SetSpritesSorting(*coin, "Default_Layer", SortingOrderOf(me->backObject.get()) + 1);
            me->world()
                .service<engine::Tweens>()
                .Move(*coin, {opening.x, opening.y - 0.4f, 0.0f}, GameManager::gameSpeed)
                .OnComplete([self, held] {
                    if (JarHandler* me = self.get(); me && held) {
                        me->CoinFallen(*held);
                    }
                });
        });
}

void JarHandler::CoinFallen(engine::GameObject& coin) {
    // A full jar keeps the coin where it fell, out of reach.
    if (engine::GameObject* slot = FirstFreeSlot(coinObject.get())) {
        coin.transform().setPosition(slot->transform().position());
        coin.SetParent(slot);
        coin.transform().setLocalPosition(glm::vec3{0.0f});
        // The scale is relative to the parent, so the size is restored only after the coin hangs
        // under its slot.
        TakeOwnSize(coin);
        SetDraggable(coin, true);
    }
    // Cleared for a full jar as well, so a later coin is still accepted.
    stop = false;
}

void JarHandler::TakeLid(engine::GameObject& lid) {
    ItemMover::selectedItem = nullptr;
    SetDraggable(lid, false);
    const glm::vec3 opening = transform().position();
    engine::Handle<JarHandler> self = this;
    engine::Handle<engine::GameObject> held = &lid;
    world()
        .service<engine::Tweens>()
        .Move(lid, {opening.x, opening.y + 0.25f, 0.0f}, GameManager::gameSpeed)
        .OnComplete([self, held, opening] {
            JarHandler* me = self.get();
            engine::GameObject* lid = held.get();
            if (!me || !lid) {
                return;
            }
            // The lid goes one above the front drawing, for example 6 when that is 5, so it covers
            // the front, whereas a coin is ordered from the back drawing.
            SetSpritesSorting(*lid, "Default_Layer", SortingOrderOf(me->frontObject.get()) + 1);
            me->world()
                .service<engine::Tweens>()
                .Move(*lid, opening, GameManager::gameSpeed)
                .OnComplete([self, held] {
                    if (JarHandler* me = self.get(); me && held) {
                        me->LidSeated(*held);
                    }
                });
        });
}

void JarHandler::LidSeated(engine::GameObject& lid) {
    if (lidSound && SoundManager::instance) {
        SoundManager::instance->PlayEffect(lidSound);
    }
    // Coins already in slots are locked here; LidHandler::Opened frees them again.
    SetCoinsInSlotsDraggable(coinObject.get(), false);
    // The opening goes inactive and then loses its body; LidHandler::Opened reactivates it and
    // gives it a body again.
    gameObject().SetActive(false);
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        world().Destroy(*body);
    }
    // The lid joins the opening's parent rather than the opening itself, which is now inactive and
    // would hide it.
    lid.SetParent(gameObject().parent());
    TakeOwnSize(lid);
    // The lid stays undraggable until it is tapped open again.
    GameManager::lidOff = false;
}

namespace {
const bool registered = engine::RegisterType<JarHandler, engine::Behaviour>("JarHandler", [](auto& t) {
    t.field("coinObject", &JarHandler::coinObject);
    t.field("frontObject", &JarHandler::frontObject);
    t.field("backObject", &JarHandler::backObject);
    t.field("lidSound", &JarHandler::lidSound);
    t.field("stop", &JarHandler::stop);
});
} // namespace

} // namespace game
