/*
 * Builds a complete bakery room for tests: tray, gift box, cash register, cash machine, two cakes,
 * icing bags, decorations, catalogue book and the controller that ties them together. The
 * constructor creates the places first, then the items that may go onto them, and wires the
 * scripts and the controller last, because each step uses pointers stored by the earlier ones. The
 * remaining methods play the room as a child would, choosing a cake, carrying things, rubbing
 * icing and closing the checklist, and let time run so that the scripts can react.
 */
#include "tests/game/activities/bakery/BakeryFixture.h"

#include "engine/render/Sprite.h"

#include <memory>

namespace game::test {

namespace {
// A stand-alone sprite with just a path and a size. Tests can tell pictures apart by path, and no
// image file is read here.
std::shared_ptr<const engine::Sprite> Picture(const std::string& path) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->path = path;
    sprite->pixelSize = {140.0f, 100.0f};
    return sprite;
}
} // namespace

// A draggable item with a tag. Its animator exists so that scripts can find one, but is switched
// off so that it does not move the item during a test.
Interactable& BakeryFixture::MakeProp(const std::string& name, const std::string& tag, glm::vec2 at,
                                      glm::vec2 size) {
    Interactable& prop = MakeItem(name, at, 40, size);
    prop.gameObject().setTag(tag);
    prop.gameObject().AddComponent<engine::Animator>().setEnabled(false);
    return prop;
}

// Builds one cake with its icing layer and three decoration spots. The tray area and the inside of
// the box must exist already, since the cake is registered with both. The returned struct just
// holds pointers to objects in the world.
Cake BakeryFixture::MakeCake(const std::string& name, glm::vec2 at) {
    Cake c;
    c.item = &MakeProp(name, "cake", at, {1.4f, 1.0f});
    // The cake starts out fixed on its shelf and with none of its four steps done.
    c.item->isAllowToDrag = false;
    Accept(*c.item, *trayArea);
    Accept(*c.item, *boxInside);
    engine::GameObject& cake = c.object();
    c.check = &cake.AddComponent<CheckCake>();
    c.check->processDone = {false, false, false, false};
    c.check->boxPackingCollider = &boxInside->gameObject();

    // Makes a decoration place as a child of the cake, so it travels with it. Its collider starts
    // disabled and takes nothing until something enables it. The offset is from the cake's centre:
    // for Cake A at (-7, 3.8), the figure spot is at (-7, 4.4).
    auto spot = [&](const std::string& spotName, glm::vec2 offset) {
        PlacingObjectData& s = MakeArea(spotName, at + offset, {0.5f, 0.5f}, 1, 50, &cake);
        s.GetComponent<engine::Collider2D>()->setEnabled(false);
        s.gameObject().AddComponent<ObjectPlacedOnCakeScript>();
        return &s;
    };
    c.figureSpot = spot("Figure Spot", {0.0f, 0.6f});
    c.icingLayer = &MakeObject("Icing", at, &cake);
    c.icingLayer->setTag("cakeIcing");
    // Fully transparent at first: the layer exists but no icing shows.
    AddSprite(*c.icingLayer, 45, {1.4f, 1.0f}).color = {1.0f, 1.0f, 1.0f, 0.0f};
    auto& trigger = AddBox(*c.icingLayer, {1.4f, 1.0f});
    trigger.isTrigger = true;
    // The trigger is as large as the cake but off, so a bag passing over has no effect yet.
    trigger.setEnabled(false);
    c.icing = &c.icingLayer->AddComponent<IcingCollider>();
    c.icing->icingSprite = {Picture("art/bakery/icing_pink.svg"), Picture("art/bakery/icing_chocolate.svg")};
    c.icing->bottleSound = Clip("whoosh.wav");
    c.icing->completeSound = Clip("sparkle.wav");
    c.icing->completePS = completePS;
    c.ribbonSpot = spot("Ribbon Spot", {0.0f, -0.3f});
    c.flowerSpot = spot("Flower Spot", {0.4f, 0.3f});
    // The icing script refers to the three spots, so this has to wait until they have been made.
    c.icing->placingObjectForFigure = &c.figureSpot->gameObject();
    c.icing->placingObjectForRibbon = &c.ribbonSpot->gameObject();
    c.icing->placingObjectForFlower = &c.flowerSpot->gameObject();
    return c;
}

// Order matters below: MakeCake needs the tray area and box, the decorations need both cakes'
// spots, and the controller needs nearly everything.
BakeryFixture::BakeryFixture() : ChecklistFixture(std::string(scenes::kCakeBakery)) {
    MakeGround("Floor", {0.0f, -4.5f});
    // Nine hidden hints; their order here is the order in the controller's indicator list.
    for (int i = 0; i < 9; ++i) {
        engine::GameObject& hint = MakeObject("Hint " + std::to_string(i), {0.0f, 0.0f});
        hint.SetActive(false);
        hints.push_back(&hint);
    }
    trayHint = &MakeObject("Tray Hint", {0.0f, -1.0f});
    trayHint->SetActive(false);

    // The tray, the box and its lid.
    tray = &MakeObject("Tray", {0.0f, -2.0f});
    trayArea = &MakeArea("Tray Area", {0.0f, -2.0f}, {2.0f, 1.2f}, 1, 30, tray);
    // The places on the tray, in the box and for the lid all begin with their colliders off, so
    // nothing can be dropped there at the start.
    trayArea->GetComponent<engine::Collider2D>()->setEnabled(false);
    trayArea->gameObject().AddComponent<CakeOnTableScript>();
    giftBox = &MakeObject("Cake Box", {4.0f, -3.0f});
    AddSprite(MakeObject("Box Back", {4.0f, -3.0f}, giftBox), 20, {2.0f, 1.4f});
    engine::GameObject& lidHolder = MakeObject("Lid Holder", {4.0f, -2.3f}, giftBox);
    lidSpot = &MakeArea("Lid Spot", {4.0f, -2.3f}, {2.0f, 0.5f}, 1, 60, &lidHolder);
    lidSpot->GetComponent<engine::Collider2D>()->setEnabled(false);
    bow = &MakeObject("Bow", {4.0f, -2.0f}, giftBox);
    bow->SetActive(false);
    boxInside = &MakeArea("Box Inside", {4.0f, -3.0f}, {1.8f, 1.2f}, 1, 25, giftBox);
    boxInside->GetComponent<engine::Collider2D>()->setEnabled(false);
    lid = &MakeProp("lid (1)", "lid", {7.0f, -1.0f}, {1.8f, 0.4f});
    Accept(*lid, *lidSpot);

    // The register, the cash machine and its note.
    cashRegister = &MakeObject("Cash Register", {-3.0f, -3.0f});
    AddSprite(*cashRegister, 50, {1.6f, 1.2f});
    AddBox(*cashRegister, {1.6f, 1.2f}).setEnabled(false);
    // Frozen in position and rotation, so physics cannot move the register.
    cashRegister->AddComponent<engine::Rigidbody2D>().constraints = engine::RigidbodyConstraints2D::FreezeAll;
    auto& cash = cashRegister->AddComponent<CashScript>();
    cash.cashSound = Clip("vending_beep.wav");
    cash.completeSound = Clip("sparkle.wav");
    cash.completePS = completePS;
    atm = &MakeObject("Cash Machine", {-7.0f, 0.5f});
    AddSprite(*atm, 30, {1.5f, 2.5f});
    AddBox(*atm, {1.5f, 2.5f});
    atm->AddComponent<ObjectGenerator>();
    note = &MakeProp("dollar", "cash", {-7.0f, 2.0f}, {0.8f, 0.4f});
    // The note is drawn only where a sprite mask covers it.
    note->gameObject().GetComponent<engine::SpriteRenderer>()->maskInteraction =
        engine::SpriteMaskInteraction::VisibleInsideMask;

    // The shelf, the bags and the decorations.
    cakeA = MakeCake("Cake A", {-7.0f, 3.8f});
    cakeB = MakeCake("Cake B", {-5.0f, 3.8f});
    for (int i = 0; i < 2; ++i) {
        Interactable& bag = MakeProp("icing (" + std::to_string(i + 1) + ")", "icing",
                                     {4.0f + 1.5f * static_cast<float>(i), 3.0f}, {0.6f, 1.0f});
        // Kinematic, so a bag moves where it is dragged and does not fall.
        bag.gameObject().AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
        bag.gameObject().AddComponent<IcingDragScript>().trayIndicator = trayHint;
        bags.push_back(&bag);
    }
    ribbonItem = &MakeProp("Ribbon A", "ribbon", {3.0f, 0.0f}, {0.6f, 0.4f});
    flowerItem = &MakeProp("Flower A", "flower", {4.5f, 0.0f}, {0.6f, 0.6f});
    figureItem = &MakeProp("Figure A", "figure", {6.0f, 0.0f}, {0.5f, 0.8f});
    // A decoration fits its own kind of spot on either cake, whichever one the test chooses.
    for (const Cake* c : {&cakeA, &cakeB}) {
        Accept(*ribbonItem, *c->ribbonSpot);
        Accept(*flowerItem, *c->flowerSpot);
        Accept(*figureItem, *c->figureSpot);
    }

    // The box's places know the tray and each other.
    auto& inside = boxInside->gameObject().AddComponent<ItemPlacingScript>();
    inside.trayObject = &trayArea->gameObject();
    inside.lidArea = &lidSpot->gameObject();
    auto& lidScript = lidSpot->gameObject().AddComponent<BoxLidScript>();
    lidScript.boxObject = &boxInside->gameObject();
    lidScript.ribbon = bow;
    lidScript.cashRegister = cashRegister;

    // The catalogue and the book: a cover and a page per cake.
    catalogue = &MakeObject("Catalogue", {-2.0f, 3.0f});
    AddBox(*catalogue, {1.0f, 1.0f});
    catalogue->AddComponent<engine::Animator>().setEnabled(false);
    book = &MakeObject("Book", {0.0f, 0.0f}, canvas);
    book->SetActive(false);
    catalogue->AddComponent<CatalogueScript>().catalogueBook = book;
    page = &MakeObject("Page", {0.0f, 0.0f}, book);
    page->AddComponent<engine::Image>();
    selection = &page->AddComponent<CakeSelectionScript>();
    okButton = &MakeObject("OK", {0.0f, -2.0f}, book);
    okButton->SetActive(false);
    // Picture 0 is the cover, so the book has one page more than there are cakes: Cake A is cake 0
    // but page 1, Cake B is cake 1 but page 2. Keep both lists and the page count in step when
    // adding a cake.
    selection->cake = {&cakeA.object(), &cakeB.object()};
    selection->cakeBookSprite = {Picture("art/bakery/book_cover.svg"), Picture("art/bakery/Cake A.svg"),
                                 Picture("art/bakery/Cake B.svg")};
    selection->pageCount = 3;
    selection->okButton = okButton;
    selection->book = book;
    selection->trayObject = &trayArea->gameObject();
    selection->pageSound = Clip("whoosh.wav");

    // The controller on the main camera, beside the room's freezer.
    freezer = &cameraObject->AddComponent<EnableDisableItems>();
    // The freezer gets the item from the base room, not one of the bakery's own.
    freezer->dragObject.emplace_back(&item->gameObject());
    controller = &cameraObject->AddComponent<CakeMakingScript>();
    WireChecklist(controller->checklist, *controller);
    // Points into the controller component, so it is valid only as long as that component is.
    checklist = &controller->checklist;
    controller->checklist.tappingSound = Clip("coin_clink.wav");
    controller->tray = tray;
    controller->cakes = {&cakeA.object(), &cakeB.object()};
    for (Interactable* bag : bags) {
        controller->icing.emplace_back(&bag->gameObject());
    }
    controller->ribbons = {&ribbonItem->gameObject()};
    controller->flowers = {&flowerItem->gameObject()};
    controller->figures = {&figureItem->gameObject()};
    controller->giftBox = giftBox;
    controller->lid = &lid->gameObject();
    controller->ribbon = bow;
    controller->atmObject = atm;
    controller->money = &note->gameObject();
    controller->cashRegister = cashRegister;
    // Both roots are created before the controller, and their places and bow hang below the box
    // and tray.
    controller->itemsToReset = {giftBox, tray};
    for (engine::GameObject* hint : hints) {
        controller->indicators.emplace_back(hint);
    }
    controller->catalogueObject = catalogue;
    controller->atmSound = Clip("vending_beep.wav");
    controller->cashSound = Clip("coin_drop.wav");
}

// Taps the page the given number of times, then selects. Counting starts at the cover, so 1 is
// meant for Cake A and 2 for Cake B; 0 selects without turning a page.
void BakeryFixture::Choose(int cake) {
    for (int i = 0; i < cake; ++i) {
        selection->MouseDown();
        selection->MouseUp();
    }
    selection->SelectCake();
}

// Drags in 20 equal moves instead of one jump, so that the item passes over what lies between.
// From x = 0 to x = 2 each move is 0.1, and the last one ends at the target. After the release the
// world runs for the settle time.
void BakeryFixture::Carry(glm::vec2 from, glm::vec2 to, float settle) {
    Press(from);
    constexpr int kSteps = 20;
    for (int i = 1; i <= kSteps; ++i) {
        MoveTo(from + (to - from) * (static_cast<float>(i) / kSteps));
    }
    Release();
    Run(settle);
}

// Moves the bag onto the cake and off again the given number of times, so each round is a fresh
// entry into the icing trigger.
void BakeryFixture::Rub(const Interactable& bag, glm::vec2 cake, int times) {
    Press(Where(bag));
    // Beside the cake, so the bag does not fall through the layer when it is let go.
    const glm::vec2 away = cake + glm::vec2{2.5f, 0.0f};
    // The cake is 1.4 wide and a bag 0.6, so 2.5 units to the side is clear of contact, which
    // starts at 1.0.
    for (int i = 0; i < times; ++i) {
        MoveTo(away);
        MoveTo(cake);
    }
    MoveTo(away);
    Release();
    Run(1.2f);
}

// Waits for the checklist to show its tick, presses its close button and waits for the next step
// to begin. The button must exist once the first wait is over, as it is used without a check.
void BakeryFixture::TickAndClose() {
    Run(2.6f);
    Click(*CloseButton());
    Run(1.6f); // Next: 0.5 s, the bakery's step, 1 s more
}

} // namespace game::test
