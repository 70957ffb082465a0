#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/audio/SoundManager.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Collision2D;
}

namespace game {

// The reception computer in free play: a press opens the job pop-up, a job is chosen, and a bank note
// from the cash machine dragged onto the computer pays for it and prints a receipt for that job,
// tagged with its name. Works only while enabled (the salon's controller enables it when it unlocks
// its props) and once the salon's activity is done; one booking at a time (procedureOn) until its
// receipt is tapped.
class ComputerSelectionScript : public engine::Behaviour {
public:
    // Settings.
    engine::Handle<engine::GameObject> optionPopUp; // its fourth child (index 3) is a button
    std::vector<engine::Handle<engine::GameObject>> optionButton;
    engine::Handle<engine::GameObject> computerScreen;
    engine::Handle<engine::GameObject> receipt; // the template each payment prints a copy of
    std::vector<std::shared_ptr<const engine::Sprite>> receiptSprite;
    ClipPtr tappingSound;
    ClipPtr cashSound;
    ClipPtr completeSound;
    engine::Handle<engine::ParticleSystem> completePS;
    bool procedureOn = false; // a booking is in progress

    // State.
    engine::Handle<engine::GameObject> receiptTmp; // the last receipt printed
    std::string tmpName;
    std::string optName;
    bool cashGiven = true; // no note is taken until the pop-up has opened

    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void OpenScreen();
    void OptionPressed(std::string optionName);
    void CloseScreen();
    // The pop-up's cross: closes it without a booking, so the computer answers the next press.
    void CancelBooking();

private:
    void SetButtonsInteractable(bool interactable);
    void TakeNote(engine::GameObject& note);
    void PrintReceipt();
};

} // namespace game
