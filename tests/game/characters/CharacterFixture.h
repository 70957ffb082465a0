#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "engine/ui/Button.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "support/RoomFixture.h"

#include <string>
#include <vector>

namespace game::test {

// The room fixture plus characters and a character bar built in code.
//
// A character is 1 × 2 units with its position at its centre: a body sprite at order 10, the arms
// "SpriteMeshes/LeftArm_2" and "SpriteMeshes/RightArm_2" as skinned meshes at 9 and 11, hands under
// "LeftArm_3" and "RightArm_3" (each hand's first child is its hold point), two dress variants (the
// second shown) and an animator whose first clip is "Idle".
//
// The bar hangs under the main camera, 2 units tall and `width` wide, with standing points every 2
// units along x (centred); once placed it sits with its top edge at the bottom of the view.
class CharacterFixture : public RoomFixture {
protected:
    explicit CharacterFixture(const std::string& sceneName = "") : RoomFixture(sceneName) {}

    CharacterManager& MakeCharacter(const std::string& name, glm::vec2 position,
                                    engine::GameObject* parent = nullptr);
    CharacterBarController& MakeBar(int points, float width = 8.0f);
    // A character standing on standing point `index` of the bar.
    CharacterManager& MakeCharacterInBar(const std::string& name, int index);

    static engine::GameObject* Hand(CharacterManager& c, int side) {
        return c.arrayOfHands[static_cast<std::size_t>(side)].get();
    }
    static engine::SkinnedSpriteMesh* Arm(CharacterManager& c, const char* name);
    static std::vector<std::string> Layers(const CharacterManager& c);
    static glm::vec3 At(const engine::GameObject& o) { return o.transform().position(); }
    static glm::vec3 At(const Interactable& i) { return i.gameObject().transform().position(); }
    engine::GameObject* PointOf(int index) const {
        return bar->arrayOfStandingPoints[static_cast<std::size_t>(index)].get();
    }

    CharacterBarController* bar = nullptr;
    engine::GameObject* barObject = nullptr;
    engine::Button* panelButton = nullptr;
    std::vector<std::shared_ptr<const engine::AnimationClip>> clips;
};

} // namespace game::test
