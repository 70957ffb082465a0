#include "game/activities/boutique/CatalogueScript.h"

#include "engine/anim/Animator.h"
#include "game/input/CameraController.h"
#include "game/props/stateful/EnableDisableItems.h"
#include "tests/game/activities/boutique/BoutiqueFixture.h"

namespace game::test {
namespace {

// The catalogue at (-3, 0), swinging, its book (hidden) over the middle of the view, and a scarf the
// room's freezer on the main camera holds still while the book is open.
class CatalogueScriptTest : public BoutiqueFixture {
protected:
    CatalogueScriptTest() {
        scarf = &MakeItem("Scarf", {4.0f, 0.0f});
        freezer = &cameraObject->AddComponent<EnableDisableItems>();
        freezer->dragObject.emplace_back(&scarf->gameObject());
        book = &MakeObject("Catalogue Book", {0.0f, 0.0f});
        AddBox(*book, {6.0f, 4.0f});
        AddSprite(*book, 900, {6.0f, 4.0f});
        bookScript = &book->AddComponent<CatalogueScript>();
        bookScript->tapSound = Clip("whoosh.wav");
        book->SetActive(false);
        catalogue = &MakeObject("Catalogue", {-3.0f, -3.0f});
        AddBox(*catalogue, {1.0f, 1.0f});
        catalogue->transform().setLocalEulerAngles({0.0f, 0.0f, 8.0f});
        swing = &catalogue->AddComponent<engine::Animator>();
        swing->clips = {LoopingClip("Swing")};
        script = &catalogue->AddComponent<CatalogueScript>();
        script->catalogueBook = book;
        script->tapSound = Clip("whoosh.wav");
        bookScript->catalogueBook = book;
    }

    Interactable* scarf = nullptr;
    engine::GameObject* book = nullptr;
    CatalogueScript* bookScript = nullptr;
    engine::GameObject* catalogue = nullptr;
    engine::Animator* swing = nullptr;
    CatalogueScript* script = nullptr;
};

// A tap opens the book and holds the room still; the catalogue stops swinging and stands straight.
// A tap on the book closes it and the room plays again. (A tap reaches a prop as the finger lifts,
// the press and its release together, so the camera is free again at once.)
TEST_F(CatalogueScriptTest, TheBookOpensOverAStillRoomAndATapOnItClosesIt) {
    Begin();
    Press({-3.0f, -3.0f});
    Release();
    EXPECT_FALSE(CameraController::stop);
    EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/whoosh.wav"});
    EXPECT_TRUE(book->activeSelf());
    EXPECT_TRUE(CatalogueScript::isBookOpen);
    EXPECT_FALSE(scarf->isAllowToDrag);
    EXPECT_FALSE(swing->enabled());
    EXPECT_NEAR(catalogue->transform().localEulerAngles().z, 0.0f, 1e-4f);

    Run(0.5f);
    Press({1.0f, 1.0f});
    Release();
    EXPECT_FALSE(book->activeSelf());
    EXPECT_FALSE(CatalogueScript::isBookOpen);
    EXPECT_TRUE(scarf->isAllowToDrag);
    EXPECT_FALSE(swing->enabled()); // for the rest of the visit
}

// The open flag is one for every catalogue and outlives the room: coming back after leaving with
// the book open, the first tap closes (the book is not shown, the room is free) and the second
// opens it.
TEST_F(CatalogueScriptTest, AfterLeavingWithTheBookOpenTheFirstTapCloses) {
    CatalogueScript::isBookOpen = true;
    Begin();
    script->OnMouseDown();
    EXPECT_FALSE(book->activeSelf());
    EXPECT_TRUE(scarf->isAllowToDrag);
    EXPECT_TRUE(swing->enabled());
    script->OnMouseDown();
    EXPECT_TRUE(book->activeSelf());
    EXPECT_FALSE(scarf->isAllowToDrag);
}

} // namespace
} // namespace game::test
