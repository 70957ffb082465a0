/*
 * A press on the cap runs three chained tweens, up, sideways and down, each started from the
 * completion callback of the one before, and Finish then detaches the cap from the bottle and
 * updates the static GameManager flags. The member `stop` covers the time from the accepted press
 * to Finish, while GameManager::lidOff blocks further presses after it. LidReplaceScript clears
 * lidOff again when something is placed on its area.
 */
#include "game/props/drinks/LidOffScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/input/CameraController.h"
#include "game/input/Interactable.h"
#include "game/state/GameManager.h"

namespace game {

void LidOffScript::OnMouseDown() {
    // Set before the guard, so even an ignored press holds this flag until OnMouseUp clears it.
    CameraController::stop = true;
    if (GameManager::lidOff || stop) {
        return;
    }
    stop = true;
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(SoundManager::instance->buttonClick);
    }
    engine::GameObject* bottle = gameObject().parent();
    // The cap stays the bottle's child until Finish, so dragging the bottle is switched off for
    // the length of the animation.
    if (bottle) {
        if (auto* item = bottle->GetComponent<Interactable>()) {
            item->isAllowToDrag = false;
        }
    }
    // Each move starts where the last one ended, so the next target is read when it begins.
    engine::Handle<LidOffScript> self(this);
    auto& tweens = world().service<engine::Tweens>();
    const glm::vec3 p = transform().position();
    // Starting at (2, 1), the cap goes to (2, 1.15), then (2.6, 1.15), then (2.6, 0.45); each
    // target sets z to 0.
    tweens.Move(gameObject(), {p.x, p.y + 0.15f, 0.0f}, GameManager::gameSpeed).OnComplete([self] {
        // The callback runs later, when the cap may be gone, so each stage tests the handle before
        // using it.
        if (!self) {
            return;
        }
        if (SoundManager::instance) {
            SoundManager::instance->PlayEffect(self->lidSound);
        }
        auto& tw = self->world().service<engine::Tweens>();
        const glm::vec3 a = self->transform().position();
        tw.Move(self->gameObject(), {a.x + 0.6f, a.y, 0.0f}, GameManager::gameSpeed).OnComplete([self] {
            if (!self) {
                return;
            }
            auto& tw2 = self->world().service<engine::Tweens>();
            const glm::vec3 b = self->transform().position();
            tw2.Move(self->gameObject(), {b.x, b.y - 0.7f, 0.0f}, GameManager::gameSpeed).OnComplete([self] {
                if (self) {
                    self->Finish();
                }
            });
        });
    });
}

void LidOffScript::Finish() {
    if (auto* cap = GetComponent<Interactable>()) {
        cap->isAllowToDrag = true;
    }
    if (engine::GameObject* bottle = gameObject().parent()) {
        if (auto* item = bottle->GetComponent<Interactable>()) {
            item->isAllowToDrag = true;
        }
    }
    // The bottle is looked up above, before this call, because parent() no longer leads to it
    // afterwards.
    gameObject().SetParent(nullptr, true);
    GameManager::lidOff = true;
    GameManager::pourDrink = true;
    stop = false;
}

void LidOffScript::OnMouseUp() {
    CameraController::stop = false;
}

namespace {
const bool registered = engine::RegisterType<LidOffScript, engine::Behaviour>("LidOffScript", [](auto& t) {
    t.field("lidSound", &LidOffScript::lidSound);
    t.field("stop", &LidOffScript::stop);
});
} // namespace

} // namespace game
