#include "game/props/drinks/DrinkPouringScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/input/Interactable.h"
#include "game/input/ItemMover.h"
#include "game/props/drinks/LidOffScript.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
// The touching body is the carried item or one of its parts.
bool IsPartOf(const engine::GameObject* part, const engine::GameObject* item) {
    for (const engine::GameObject* o = part; o; o = o->parent()) {
        if (o == item) {
            return true;
        }
    }
    return false;
}

// A cap still sitting on the bottle (before it is tapped off it is a direct child).
bool HasCapOn(const engine::GameObject& bottle) {
    for (int i = 0; i < bottle.childCount(); ++i) {
        if (bottle.child(i)->GetComponent<LidOffScript>()) {
            return true;
        }
    }
    return false;
}

void SetDraggable(engine::GameObject* object, bool draggable) {
    if (!object) {
        return;
    }
    if (auto* item = object->GetComponent<Interactable>()) {
        item->isAllowToDrag = draggable;
    }
}
} // namespace

engine::SpriteRenderer* DrinkPouringScript::liquid() const {
    if (gameObject().childCount() == 0) {
        return nullptr;
    }
    return gameObject().child(0)->GetComponent<engine::SpriteRenderer>();
}

void DrinkPouringScript::Start() {
    auto* sprite = liquid();
    if (!sprite) {
        return;
    }
    // Until something is stored the glass shows the level the room gives it. The pour stores the level
    // it reaches; a character drinking the glass stores it empty.
    auto& prefs = world().service<engine::Prefs>();
    const std::string& key = gameObject().child(0)->name();
    if (prefs.HasKey(key)) {
        sprite->size = {sprite->size.x, prefs.GetFloat(key)};
    }
}

void DrinkPouringScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("drink")) {
        return;
    }
    if (!GameManager::pourDrink || GameManager::isFull || !ItemMover::selectedItem) {
        return;
    }
    engine::GameObject* bottle = ItemMover::selectedItem.get();
    // Only a carried bottle pours: not a glass carried onto a standing bottle, and not a bottle that
    // still has its own cap on while another bottle's cap is off.
    if (!IsPartOf(collision.gameObject, bottle) || HasCapOn(*bottle)) {
        return;
    }
    SetDraggable(&gameObject(), false);
    // Taking the bottle from the mover ends the drag here; its drop does nothing.
    ItemMover::selectedItem.reset();
    SetDraggable(bottle, false);
    height = 0.0f;

    const glm::vec3 g = transform().position();
    engine::Handle<DrinkPouringScript> self(this);
    engine::Handle<engine::GameObject> bottleHandle(bottle);
    engine::Handle<engine::GameObject> touching(collision.gameObject);
    world()
        .service<engine::Tweens>()
        .Move(*bottle, {g.x + 0.6f, g.y + 1.1f, 0.0f}, GameManager::gameSpeed)
        .OnComplete([self, bottleHandle, touching] {
            if (!self || !bottleHandle) {
                return;
            }
            self->world()
                .service<engine::Tweens>()
                .Rotate(*bottleHandle, {0.0f, 0.0f, 120.0f}, GameManager::gameSpeed)
                .OnComplete([self, bottleHandle, touching] {
                    if (self && bottleHandle) {
                        self->StartPouring(*bottleHandle, touching ? *touching : *bottleHandle);
                    }
                });
        });
}

void DrinkPouringScript::StartPouring(engine::GameObject& bottle, engine::GameObject& touching) {
    for (auto* particles : touching.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->Play();
    }
    StartSequence(Pour(engine::Handle<engine::GameObject>(&bottle)));
}

bool DrinkPouringScript::DrinkInGlass(engine::GameObject& bottle) {
    auto* sound = bottle.GetComponent<engine::AudioSource>();
    if (sound && !sound->isPlaying()) {
        sound->Play();
    }
    height += kPourIncrement;
    auto* sprite = liquid();
    if (sprite) {
        sprite->size = {sprite->size.x, height};
    }
    // A small tolerance: thirty-one float additions of 0.01 land a hair under 0.31.
    if (height < kFullHeight - 1e-4f) {
        return false;
    }
    if (sprite) {
        sprite->size = {sprite->size.x, kFullHeight};
        world().service<engine::Prefs>().SetFloat(gameObject().child(0)->name(), kFullHeight);
    }
    for (auto* particles : bottle.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->Stop();
    }
    if (sound) {
        sound->Stop();
    }
    GameManager::isFull = true;
    return true;
}

engine::Sequence DrinkPouringScript::Pour(engine::Handle<engine::GameObject> bottle) {
    while (bottle) {
        co_await engine::Wait(kPourStep);
        if (!bottle) {
            co_return;
        }
        if (DrinkInGlass(*bottle)) {
            break;
        }
    }
    // Straighten the bottle and drop it where it is.
    co_await engine::Wait(0.5f);
    if (!bottle) {
        co_return;
    }
    engine::Handle<DrinkPouringScript> self(this);
    world()
        .service<engine::Tweens>()
        .Rotate(*bottle, {0.0f, 0.0f, 0.0f}, GameManager::gameSpeed)
        .OnComplete([self, bottle] {
            if (!bottle) {
                return;
            }
            if (auto* item = bottle->GetComponent<Interactable>()) {
                item->InteractedWith();
            }
            SetDraggable(bottle.get(), true);
            if (self) {
                SetDraggable(&self->gameObject(), true);
            }
        });
}

namespace {
const bool registered = engine::RegisterType<DrinkPouringScript, engine::Behaviour>(
    "DrinkPouringScript", [](auto& t) { t.field("height", &DrinkPouringScript::height); });
} // namespace

} // namespace game
