#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/input/Interactable.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace game {

// The men's changing-room curtain. A tap opens or closes it; the box collider covers the whole
// curtain while closed and only the gathered strip on the left while open. The clothes behind it
// can be dragged only while it is open, and only a second after it opened (so the tap that opens
// it cannot grab a garment at once). Remembered under "isCurtainOpen".
class CurtainHandler : public engine::Behaviour {
public:
    static constexpr glm::vec2 kClosedOffset{0.01926494f, -0.0007658005f};
    static constexpr glm::vec2 kClosedSize{4.775787f, 5.155191f};
    static constexpr glm::vec2 kOpenOffset{-2.038419f, -0.0007658005f};
    static constexpr glm::vec2 kOpenSize{0.6878433f, 5.155191f};
    static constexpr float kOpenDelay = 1.0f;

    // The clothes items behind the curtain.
    std::vector<engine::Handle<Interactable>> clothes;
    bool isCurtainOpen = false;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    // Frees the clothes (scheduled by name after the curtain opens).
    void ActiveClothes();

protected:
    virtual std::string storeKey() const { return "isCurtainOpen"; }
    // Delay before the clothes are freed when the room opens with the curtain stored open.
    virtual float startUpDelay() const { return kOpenDelay; }

private:
    void SetShape(bool open);
    void SetClothesDraggable(bool allowed);
};

} // namespace game
