#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string_view>
#include <vector>

namespace game {

// A character's lips: an uncapped lipstick touching them shows its colour and hides the others.
class LipColliderScript : public engine::Behaviour {
public:
    // The lip colour drawings, in the order purple, pink, red, blue.
    std::vector<engine::Handle<engine::GameObject>> lipColor;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // Index into lipColor for a lipstick's tag, or -1 for any other tag.
    [[nodiscard]] static int ColorIndex(std::string_view tag);
    void ShowColor(int index);
};

} // namespace game
