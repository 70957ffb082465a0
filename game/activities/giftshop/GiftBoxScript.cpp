/*
 * Cycles the gift box through its designs and remembers the choice in Prefs. Start restores the
 * stored index, and each press advances, shows and stores it; the camera is stopped from press to
 * release.
 */
#include "game/activities/giftshop/GiftBoxScript.h"

#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/input/CameraController.h"

namespace game {

void GiftBoxScript::Start() {
    index = world().service<engine::Prefs>().GetInt("IndexOfSprite");
    // The list may be shorter than when the index was stored. An empty list also ends up at 0,
    // which ShowDesign then rejects by its own size test.
    if (index < 0 || index >= static_cast<int>(bodySprite.size())) {
        index = 0; // a stored design this box does not have
    }
    ShowDesign();
}

void GiftBoxScript::ShowDesign() {
    auto* sprite = boxBody ? boxBody->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (sprite && index < static_cast<int>(bodySprite.size()) &&
        bodySprite[static_cast<std::size_t>(index)]) {
        sprite->sprite = bodySprite[static_cast<std::size_t>(index)];
    }
}

void GiftBoxScript::OnMouseDown() {
    // Set ahead of the early return, so a box without designs holds the camera as well; OnMouseUp
    // lets it go.
    CameraController::stop = true;
    PlaySoundEffect(tappingSound);
    if (bodySprite.empty()) {
        return;
    }
    // Wraps to the first design after the last: with three designs, index 2 gives (2 + 1) % 3 = 0.
    index = (index + 1) % static_cast<int>(bodySprite.size());
    ShowDesign();
    world().service<engine::Prefs>().SetInt("IndexOfSprite", index);
}

void GiftBoxScript::OnMouseUp() {
    CameraController::stop = false;
}

namespace {
const bool registered = engine::RegisterType<GiftBoxScript, engine::Behaviour>("GiftBoxScript", [](auto& t) {
    t.field("boxBody", &GiftBoxScript::boxBody);
    t.field("bodySprite", &GiftBoxScript::bodySprite);
    t.field("tappingSound", &GiftBoxScript::tappingSound);
    t.field("index", &GiftBoxScript::index);
});
} // namespace

} // namespace game
