/*
 * Builds the checklist interface that the wedding's controller works on, and gives the tests one
 * helper that carries a reported tick through to the closed list.
 */
#include "tests/game/activities/wedding/WeddingFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game::test {

WeddingFixture::WeddingFixture() : CharacterFixture("8. Wedding Scene") {
    world.BeginConstruction();
    freezer = &cameraObject->AddComponent<EnableDisableItems>();
    wedding = &cameraObject->AddComponent<WeddingScript>();
    ActivityChecklist& list = wedding->checklist;
    list.checkListButton = &MakeObject("CheckList Button", {-8.0f, 4.0f});
    list.checkListButton->AddComponent<engine::Button>().interactable = false;
    engine::GameObject& panel = MakeObject("CheckList", {0.0f, 8.0f});
    // Has to stay the panel's first child, ahead of the rows: the tests reach the close button as
    // child(0).
    MakeObject("Close Button", {3.0f, 10.0f}, &panel).AddComponent<engine::Button>();
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& row = MakeObject("Row" + std::to_string(i), {0.0f, 8.0f - i}, &panel);
        // The mark starts at scale 0 as its row's first child, where a test reads it grown to 0.3.
        MakeObject("Tick", {0.0f, 8.0f - i}, &row).transform().setLocalScale(glm::vec3(0.0f));
        list.checkListTask.emplace_back(&row);
        list.checkListTaskComplete.push_back(false);
    }
    panel.SetActive(false);
    list.checkList = &panel;
    list.characterButton = &MakeObject("Character Button", {8.0f, -4.0f});
    list.characterButton->AddComponent<engine::Button>().interactable = false;
    list.nextButton = &MakeObject("Next Button", {8.0f, 4.0f});
    list.nextButton->AddComponent<engine::Button>().interactable = false;
    list.nextButton->AddComponent<engine::Image>();
    sounds->arrayOfCheerUps = {Clip("cheer_yay.ogg")};
    world.EndConstruction();
}

void WeddingFixture::TickAndClose() {
    // Outlasts the 1.7 s settling by 0.3 s; the 1.1 s after closing outlasts the one-second wait
    // by 0.1 s.
    Run(2.0f);
    wedding->checklist.CloseCheckList();
    Run(1.1f);
}

} // namespace game::test
