#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

// On a character of the wedding hall, and of the town map's couple: on its first frame, in the
// wedding hall or on the map while the wedding flag (isWeddingHall) is set, it puts on the dress the
// boutique stored for the character (the key of the character's name followed by " clothes"; a
// character never re-dressed wears entry 0) and, if it takes the crown, moves the carried crown onto
// its head and leaves a new carried copy for the next room.
class ClothesUpdateScript : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> defaultClothes;
    // In the order of the boutique's ClothesHandler list.
    std::vector<engine::Handle<engine::GameObject>> clothes;
    // The head's placing area; its first child is the head point.
    engine::Handle<engine::GameObject> headPlacingObject;
    bool findCrown = false;
    engine::Handle<engine::GameObject> crown;

    void Start() override;

private:
    void PutOnTheCrown(engine::GameObject& found);
};

} // namespace game
