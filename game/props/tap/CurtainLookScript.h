#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/audio/SoundManager.h"

namespace game {

class CurtainHandler;

// What a changing-room curtain looks like: drawn shut or gathered to the left, as the
// CurtainHandler (or CurtainHandlerForWomen) on the same object says, which itself changes only its
// collider and the clothes behind it. A change after the first frame swishes.
class CurtainLookScript : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> closedLook;
    engine::Handle<engine::GameObject> openLook;
    ClipPtr curtainSound;

    void Start() override;
    void LateUpdate() override;

private:
    void Show(bool open);

    engine::Handle<CurtainHandler> curtain_;
    bool shown_ = false;
    bool shownOpen_ = false;
};

} // namespace game
