#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace game {

// On one of a character's dress objects (an entry of CharacterManager::arrayOfDress): the torso is
// the dress object's own picture, and the rest of the outfit goes on the figure's other parts, which
// belong to the skeleton rather than to the dress (the sleeves on the arm bones, the legs and shoes
// on the hips). Whenever the dress is shown, each part of `parts` takes the picture of `pictures`
// at the same place, and a dress that comes with trousers puts on pantNumber of the character's
// arrayOfPants. So every part follows the character's animations and arm-sorting events as before,
// and a dress shown by any means (CharacterManager::ChangeMyDressTo, a room that puts the stored
// outfit on) brings its whole outfit.
class OutfitScript : public engine::Behaviour {
public:
    // Objects whose sprite renderer or skinned sprite mesh shows the outfit's picture.
    std::vector<engine::Handle<engine::GameObject>> parts;
    std::vector<std::shared_ptr<const engine::Sprite>> pictures;
    // The trousers that go with the dress; -1: the dress leaves the trousers as they are.
    int pantNumber = -1;

    void OnEnable() override;
};

} // namespace game
