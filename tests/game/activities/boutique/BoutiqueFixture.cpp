/*
 * Builds the boutique's figures, garments, racks and checklist in code, so that tests can set up a
 * room and play it. MakeRack builds its clothes through MakeGarment, and a garment's dress number
 * is an index into the arrayOfDress that MakeFigure fills. MakeBoutique sets the `boutique` and
 * `freezer` members, and TickAndClose needs `boutique`, so MakeBoutique has to run first.
 */
#include "tests/game/activities/boutique/BoutiqueFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game::test {

BoutiqueFixture::BoutiqueFixture(const std::string& sceneName) : CharacterFixture(sceneName) {}

CharacterManager& BoutiqueFixture::MakeFigure(const std::string& name, glm::vec2 position, bool female) {
    CharacterManager& c = MakeCharacter(name, position);
    c.isFemale = female;
    c.isMale = !female;
    world.BeginConstruction();
    // Tops the list up to four and keeps dresses that are already there. The size before the
    // insert is the new dress's index: with one present, this adds Dress1, Dress2 and Dress3.
    while (c.arrayOfDress.size() < 4) {
        c.arrayOfDress.emplace_back(
            &MakeObject("Dress" + std::to_string(c.arrayOfDress.size()), position, &c.gameObject()));
    }
    for (std::size_t i = 0; i < c.arrayOfDress.size(); ++i) {
        c.arrayOfDress[i]->SetActive(i == 0);
    }
    world.EndConstruction();
    return c;
}

ClothAttacherObjects& BoutiqueFixture::MakeGarment(const std::string& name, glm::vec2 position, bool female,
                                                   int dress, engine::GameObject* parent) {
    world.BeginConstruction();
    engine::GameObject& o = MakeObject(name, position, parent);
    o.setTag(female ? "FemaleDress" : "MaleDress");
    AddSprite(o, 30, {1.0f, 1.0f}).sortingLayerName = "Default_Layer";
    AddBox(o, {1.0f, 1.0f});
    auto& piece = o.AddComponent<ClothAttacherObjects>();
    piece.currentIndexHolding = dress;
    piece.targetObjectTag = "Character";
    piece.arrayOfObjectPlacedSounds = {Clip("sparkle.wav")};
    world.EndConstruction();
    return piece;
}

Rack BoutiqueFixture::MakeRack(const std::string& name, glm::vec2 position, bool female, int count) {
    Rack rack;
    rack.parent = &MakeObject(name, position);
    for (int i = 0; i < count; ++i) {
        // Dress numbers start at 1 because 0 is what a figure already wears: a count of 3 gives
        // dresses 1, 2 and 3. MakeFigure guarantees no index above 3.
        ClothAttacherObjects& g =
            MakeGarment(name + " Garment " + std::to_string(i), position, female, i + 1, rack.parent);
        g.gameObject().SetActive(i == 0);
        rack.garments.push_back(&g);
    }
    auto arrow = [&](const char* label, int direction, float dx) -> ClothesChangingScript& {
        engine::GameObject& o = MakeObject(name + " " + label, position + glm::vec2(dx, 0.0f));
        AddBox(o, {0.8f, 0.8f});
        ClothesChangingScript* script = nullptr;
        if (female) {
            script = &o.AddComponent<FemaleClothesChangingScript>();
        } else {
            script = &o.AddComponent<MaleClothesChangingScript>();
        }
        // Both arrows get the same parent, so they step through the same garments.
        script->clothesParentList.emplace_back(rack.parent);
        script->direction = direction;
        script->tapSound = Clip("snap.wav");
        return *script;
    };
    // A rack test expects the class's `instance` to be the previous arrow, so that one is made
    // second.
    rack.next = &arrow("Next", 1, 1.5f);
    rack.previous = &arrow("Previous", 0, -1.5f);
    return rack;
}

BoutiqueScript& BoutiqueFixture::MakeBoutique() {
    world.BeginConstruction();
    freezer = &cameraObject->AddComponent<EnableDisableItems>();
    boutique = &cameraObject->AddComponent<BoutiqueScript>();
    ActivityChecklist& list = boutique->checklist;
    list.checkListButton = &MakeObject("CheckList Button", {-8.0f, 4.0f});
    engine::GameObject& panel = MakeObject("CheckList", {0.0f, 8.0f});
    MakeObject("Close Button", {3.0f, 10.0f}, &panel);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& row = MakeObject("Row" + std::to_string(i), {0.0f, 8.0f - i}, &panel);
        MakeObject("Tick", {0.0f, 8.0f - i}, &row).transform().setLocalScale(glm::vec3(0.0f));
        // The row and its done flag are added together, so that one task number indexes both
        // lists.
        list.checkListTask.emplace_back(&row);
        list.checkListTaskComplete.push_back(false);
    }
    panel.SetActive(false);
    list.checkList = &panel;
    list.characterButton = &MakeObject("Character Button", {8.0f, -4.0f});
    // Both buttons start disabled, so a test can tell when completing the level enables them.
    list.characterButton->AddComponent<engine::Button>().interactable = false;
    list.nextButton = &MakeObject("Next Button", {8.0f, 4.0f});
    list.nextButton->AddComponent<engine::Button>().interactable = false;
    list.nextButton->AddComponent<engine::Image>();
    sounds->arrayOfCheerUps = {Clip("cheer_yay.ogg")};
    world.EndConstruction();
    return *boutique;
}

void BoutiqueFixture::TickAndClose() {
    Run(3.0f);
    boutique->checklist.CloseCheckList();
    Run(0.6f);
}

// Goes by the stored pointers, not the parent's children, so a garment moved to a hanger still
// counts at its old index.
std::vector<bool> BoutiqueFixture::Shown(const Rack& rack) {
    std::vector<bool> shown;
    for (const ClothAttacherObjects* g : rack.garments) {
        shown.push_back(g->gameObject().activeSelf());
    }
    return shown;
}

} // namespace game::test
