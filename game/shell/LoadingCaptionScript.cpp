/*
 * Replaces the caption once, at Start, using the scene number that LoadingScene::LoadScene stored
 * before the loading screen opened.
 */
#include "game/shell/LoadingCaptionScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"
#include "game/shell/LoadingScene.h"

namespace game {

void LoadingCaptionScript::Start() {
    const int destination = LoadingScene::SceneNumber;
    auto* text = GetComponent<engine::Text>();
    // The range tests come before the lookup: with three captions, 2 is the last valid number and
    // 3 returns early.
    if (!text || destination < 0 || destination >= static_cast<int>(captions.size()) ||
        captions[static_cast<std::size_t>(destination)].empty()) {
        return;
    }
    text->text = captions[static_cast<std::size_t>(destination)];
}

namespace {
const bool registered = engine::RegisterType<LoadingCaptionScript, engine::Behaviour>(
    "LoadingCaptionScript", [](auto& t) { t.field("captions", &LoadingCaptionScript::captions); });
} // namespace

} // namespace game
