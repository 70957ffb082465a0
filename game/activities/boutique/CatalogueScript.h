#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/audio/SoundManager.h"
#include "game/state/SharedState.h"

namespace game {

// The boutique's catalogue: a tap opens its book over the room and freezes the room; a tap on the
// book (which carries a catalogue script of its own) or on the catalogue again closes it. The open
// flag is one for every catalogue and kept for the run, so leaving with the book open makes the
// next visit's first tap a closing one.
class CatalogueScript : public engine::Behaviour {
public:
    // Class-wide, kept for the run (SharedState).
    static inline bool& isBookOpen = sharedState.isBookOpen;

    engine::Handle<engine::GameObject> catalogueBook;
    ClipPtr tapSound;

    void OnMouseDown() override;
    void OnMouseUp() override;
};

} // namespace game
