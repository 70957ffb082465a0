/*
 * On a collision, the other object's tag is turned into an index by ColorIndex, and ShowColor
 * switches the lip drawings to that index if the object is a lipstick with its lid off.
 */
#include "game/characters/LipColliderScript.h"

#include "engine/core/Reflection.h"
#include "engine/physics/Collision2D.h"
#include "game/characters/LipstickHandler.h"

#include <array>

namespace game {

int LipColliderScript::ColorIndex(std::string_view tag) {
    static constexpr std::array<std::string_view, 4> kColors{"purple", "pink", "red", "blue"};
    for (std::size_t i = 0; i < kColors.size(); ++i) {
        if (kColors[i] == tag) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void LipColliderScript::ShowColor(int index) {
    for (std::size_t i = 0; i < lipColor.size(); ++i) {
        if (lipColor[i]) {
            // For a red lipstick the index is 2, so entry 2 is switched on and 0, 1 and 3 off.
            lipColor[i]->SetActive(static_cast<int>(i) == index);
        }
    }
}

void LipColliderScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject) {
        return;
    }
    const int index = ColorIndex(collision.gameObject->tag());
    // Stops here because ShowColor(-1) would match no entry and hide every lip colour.
    if (index < 0) {
        return;
    }
    auto* lipstick = collision.gameObject->GetComponent<LipstickHandler>();
    if (lipstick && lipstick->lidOff) {
        ShowColor(index);
    }
}

namespace {
const bool registered = engine::RegisterType<LipColliderScript, engine::Behaviour>(
    "LipColliderScript", [](auto& t) { t.field("lipColor", &LipColliderScript::lipColor); });
} // namespace

} // namespace game
