/*
 * Runs the lid's opening move and then switches the jar to its open state. A tap starts three
 * chained tweens, each begun by the previous one's completion, and the last one calls Opened. The
 * stop flag covers the time the lid is moving and GameManager::lidOff the time after it;
 * JarHandler clears lidOff when it seats the lid, so a later tap can open the jar again.
 * CameraController::stop is separate: it is set on press and cleared on release.
 */
#include "game/props/coins/LidHandler.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/input/CameraController.h"
#include "game/input/Interactable.h"
#include "game/state/GameManager.h"

namespace game {

void SetCoinsInSlotsDraggable(engine::GameObject* slots, bool allow) {
    if (!slots) {
        return;
    }
    // Two levels are walked: the children of `slots` are the slots and the coins are children of
    // those, so an empty slot is simply passed over.
    for (int i = 0; i < slots->childCount(); ++i) {
        engine::GameObject* slot = slots->child(i);
        for (int j = 0; j < slot->childCount(); ++j) {
            if (auto* coin = slot->child(j)->GetComponent<Interactable>()) {
                coin->isAllowToDrag = allow;
            }
        }
    }
}

void LidHandler::OnMouseDown() {
    if (!enabled()) {
        return;
    }
    // Set before the lidOff test, so a press on a lid that can't open now still sets the flag, and
    // OnMouseUp clears it.
    CameraController::stop = true;
    // Only one lid or cap may be off at a time.
    if (GameManager::lidOff || stop) {
        return;
    }
    stop = true;
    if (SoundManager* sounds = SoundManager::instance.get()) {
        sounds->PlayEffect(sounds->buttonClick);
    }

    // Lift, slide aside, set down: each step starts from where the previous one ended.
    auto& tweens = world().service<engine::Tweens>();
    engine::GameObject& lid = gameObject();
    const glm::vec3 p = lid.transform().position();
    engine::Handle<LidHandler> self = this;
    // Up 0.15, right 0.6, down 0.7: the lid ends 0.6 to the right of its start and 0.55 below it.
    tweens.Move(lid, {p.x, p.y + 0.15f, 0.0f}, GameManager::gameSpeed).OnComplete([self] {
        LidHandler* me = self.get();
        if (!me) {
            return;
        }
        if (me->lidSound && SoundManager::instance) {
            SoundManager::instance->PlayEffect(me->lidSound);
        }
        engine::GameObject& lid = me->gameObject();
        const glm::vec3 lifted = lid.transform().position();
        me->world()
            .service<engine::Tweens>()
            .Move(lid, {lifted.x + 0.6f, lifted.y, 0.0f}, GameManager::gameSpeed)
            .OnComplete([self] {
                LidHandler* me = self.get();
                if (!me) {
                    return;
                }
                engine::GameObject& lid = me->gameObject();
                const glm::vec3 aside = lid.transform().position();
                me->world()
                    .service<engine::Tweens>()
                    .Move(lid, {aside.x, aside.y - 0.7f, 0.0f}, GameManager::gameSpeed)
                    .OnComplete([self] {
                        if (LidHandler* me = self.get()) {
                            me->Opened();
                        }
                    });
            });
    });
}

void LidHandler::Opened() {
    if (auto* item = GetComponent<Interactable>()) {
        item->isAllowToDrag = true;
    }
    SetCoinsInSlotsDraggable(coinObject.get(), true);
    if (engine::GameObject* opening = colliderArea.get()) {
        opening->SetActive(true);
        // A frozen body makes the opening report contacts with coins and the lid without moving.
        auto* body = opening->GetComponent<engine::Rigidbody2D>();
        // JarHandler::LidSeated destroys the body on closing, so a reopened jar needs a new one.
        if (!body) {
            body = &opening->AddComponent<engine::Rigidbody2D>();
        }
        body->constraints = engine::RigidbodyConstraints2D::FreezeAll;
    }
    // LidSeated gave the lid the opening's parent; without a parent it no longer moves with the
    // jar.
    gameObject().SetParent(nullptr);
    // Set only now that the opening is active, because JarHandler ignores coins and the lid until
    // this is true.
    GameManager::lidOff = true;
    stop = false;
}

void LidHandler::OnMouseUp() {
    CameraController::stop = false;
}

namespace {
const bool registered = engine::RegisterType<LidHandler, engine::Behaviour>("LidHandler", [](auto& t) {
    t.field("coinObject", &LidHandler::coinObject);
    t.field("colliderArea", &LidHandler::colliderArea);
    t.field("lidSound", &LidHandler::lidSound);
    t.field("stop", &LidHandler::stop);
    t.op("OnMouseDown", &LidHandler::OnMouseDown);
    t.op("OnMouseUp", &LidHandler::OnMouseUp);
});
} // namespace

} // namespace game
