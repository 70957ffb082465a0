/*
 * Builds the salon in code and drives it by touch for the tests. The constructor makes the props,
 * then the customers, and last the controller, whose fields point at all of them; the Make helpers
 * put the objects together in a child order that other code here reads by index. The Begin methods
 * then start the room, and the remaining methods replay a player's steps with presses, moves and
 * waits. Those waits are matched to the lengths of the scripts' animations, so a changed duration
 * there needs a changed wait here.
 */
#include "tests/game/activities/salon/SalonFixture.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "game/ProjectSettings.h"
#include "game/activities/checklist/ActivityKey.h"

namespace game::test {

namespace {
// The effect loops, so it does not run out by itself: when a test finds it stopped, something
// stopped it.
engine::ParticleSystem& AddEffect(engine::GameObject& object) {
    auto& effect = object.AddComponent<engine::ParticleSystem>();
    effect.loop = true;
    return effect;
}
} // namespace

// The order of construction matters. MakeCustomer reads pedicureChair, hairChair and shower, so
// the customers come after both corners, and the controller's wiring comes after everything it
// refers to.
SalonFixture::SalonFixture() : ChecklistFixture(std::string(scenes::kSaloon)) {
    world.BeginConstruction();
    // The salon's fourth row.
    engine::GameObject& row = MakeObject("Row3", {0.0f, 0.0f}, panel);
    row.AddComponent<engine::Image>();
    // Scale zero keeps the tick unseen until its task is done.
    MakeObject("Tick", {0.0f, 0.0f}, &row).transform().setLocalScale(glm::vec3{0.0f});
    rows.push_back(&row);

    MakeGround("Floor", {0.0f, -3.2f});

    // Reception: the computer with its screen and the two pop-ups, the receipt, the cash machine.
    computer = &MakeProp("Computer", {3.0f, 0.0f}, {1.5f, 1.2f}, false);
    booking = &computer->AddComponent<ComputerSelectionScript>();
    booking->setEnabled(false);
    screen = &MakeObject("Screen", {3.0f, 0.2f}, computer);
    AddSprite(*screen, 6, {1.2f, 0.8f});
    popUp = &MakeObject("Job PopUp", {0.0f, 0.0f}, canvas);
    MakeObject("Panel", {0.0f, 0.0f}, popUp);
    freePopUp = &MakeObject("Free Job PopUp", {0.0f, 0.0f}, canvas);
    MakeObject("Panel", {0.0f, 0.0f}, freePopUp);
    const char* names[] = {"Pedicure", "Hair Dry And Spa"};
    for (int k = 0; k < 2; ++k) {
        // The two buttons stand at x -250 and 250. With a width of 200 each, a click on one cannot
        // touch the other.
        engine::GameObject& b = MakeButton(names[k], popUp, {-250.0f + 500.0f * k, 0.0f});
        // The guided buttons start locked, while the free play ones below keep their default
        // state.
        b.GetComponent<engine::Button>()->interactable = false;
        jobButtons.push_back(&b);
        engine::GameObject& f = MakeButton(names[k], freePopUp, {-250.0f + 500.0f * k, 0.0f});
        freeJobButtons.push_back(&f);
    }
    engine::GameObject& cross = MakeButton("Close", freePopUp, {400.0f, 300.0f});
    popUp->SetActive(false);
    freePopUp->SetActive(false);
    alreadyDone = &MakeObject("Already Done", {0.0f, 0.0f}, canvas);
    engine::GameObject& ok = MakeButton("Ok", alreadyDone, {0.0f, -200.0f});
    alreadyDone->SetActive(false);

    receipt = &MakeProp("Receipt", {4.0f, 0.5f}, {0.6f, 0.8f}, false);
    receipt->AddComponent<engine::Animator>().clips = {LoopingClip("Printed")};
    receiptTemplate = &MakeProp("Receipt Template", {4.0f, 0.5f}, {0.6f, 0.8f}, false);
    ColliderOf(receiptTemplate)->setEnabled(false);
    auto& tearOff = receiptTemplate->AddComponent<ReceiptScript>();
    // The receipt's two chair fields are filled further down, once the chairs exist.
    tearOff.computer = computer;
    tearOff.tapSound = Clip("snap.wav");

    atm = &MakeProp("Cash Machine", {-2.0f, 0.0f}, {1.5f, 3.0f}, false);
    atm->AddComponent<ObjectGenerator>();
    money = &MakeProp("dollar", {-2.0f, 2.0f}, {1.0f, 0.5f}, true);
    money->GetComponent<engine::SpriteRenderer>()->maskInteraction =
        engine::SpriteMaskInteraction::VisibleOutsideMask;
    // The note cannot be dragged at first, which is why PayAndTakeReceipt taps the cash machine
    // and waits before carrying it.
    money->GetComponent<Interactable>()->isAllowToDrag = false;
    money->AddComponent<engine::Animator>().clips = {LoopingClip("Flutter")};

    // The pedicure corner.
    pedicureChair = &MakeChair("pedicure (2)", {-6.0f, -2.0f});
    footBath = &MakeProp("Foot Bath", {-6.0f, -4.0f}, {1.5f, 0.8f}, false);
    AddEffect(MakeObject("foamPS", {-6.0f, -3.6f}, footBath));
    pedicure = &footBath->AddComponent<PedicureScipt>();
    // Child 0 of the chair is the "Seat" point that MakeChair adds first.
    pedicure->sittingPoint = pedicureChair->child(0);
    pedicure->completeSound = Clip("sparkle.wav");
    pedicure->completeSound1 = Clip("lamp_on.wav");
    pedicureChair->GetComponent<SittingScript>()->pedicure = footBath;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& bottle =
            MakeProp("Polish " + std::to_string(i + 1), {-8.0f + 0.6f * static_cast<float>(i), 1.0f},
                     {0.4f, 0.6f}, true, "pedicureBottle");
        bottle.AddComponent<engine::Animator>().clips = {LoopingClip("Wobble")};
        // The drops must stay the bottle's first child, because the tests find the effect through
        // child(0). The same goes for the shampoo's "Pour".
        AddEffect(MakeObject("Drops", At(bottle), &bottle));
        bottles.push_back(&bottle);
    }

    // The hair corner.
    hairChair = &MakeChair("SofaObject", {6.0f, -2.0f});
    shower = &MakeProp("Shower", {7.5f, 1.0f}, {1.0f, 1.0f}, false);
    engine::GameObject& stream = MakeObject("Water", {7.5f, 0.3f}, shower);
    auto& waterEffect = AddEffect(stream);
    auto& tap = shower->AddComponent<SwitcherObject>();
    tap.isParticleSystemBased = true;
    tap.arrayOfParticleSystems.emplace_back(&waterEffect);
    water = &shower->AddComponent<HairWetScript>();
    water->sittingPoint = hairChair->child(0);
    // On a child: the switch takes the shower's own source for its sounds.
    auto& showerSource = MakeObject("Shower Sound", At(*shower), shower).AddComponent<engine::AudioSource>();
    showerSource.loop = true;
    showerSource.clip = Clip("water_pour.ogg");
    water->showerSound = &showerSource;
    water->completeSound = Clip("sparkle.wav");
    hairChair->GetComponent<SittingScript>()->shower = shower;
    shampoo = &MakeProp("shampoo", {8.5f, -1.0f}, {0.5f, 0.8f}, true, "shampoo");
    shampoo->AddComponent<engine::Animator>().clips = {LoopingClip("Wobble")};
    AddEffect(MakeObject("Pour", At(*shampoo), shampoo));
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& d =
            MakeProp("Dryer " + std::to_string(i + 1), {5.0f + 0.8f * static_cast<float>(i), 3.0f},
                     {0.7f, 0.7f}, true, "dryer");
        d.AddComponent<engine::Animator>().clips = {LoopingClip("Wobble")};
        d.AddComponent<DryerScript>().dryerSound = Clip("air_conditioner_hum.ogg");
        // The air hangs 0.8 below the dryer's centre and has a trigger of its own, so the dryer
        // must be held 0.8 above a spot for its air to reach it. DoHairJob adds that distance.
        engine::GameObject& air = MakeObject("Air", At(d) + glm::vec2(0.0f, -0.8f), &d);
        AddBox(air, {0.6f, 0.6f}).isTrigger = true;
        AddEffect(air);
        dryers.push_back(&d);
    }
    tearOff.pedicurePlacingArea = pedicureChair;
    tearOff.hairDryAndSpaPlacingArea = hairChair;

    woman = &MakeCustomer("FemaleCharacter 1", {-3.0f, -4.0f}, true);
    man = &MakeCustomer("MaleCharacter 1", {0.0f, -4.0f}, false);
    hintGroups = {&MakeObject("Hints 0", {0, 0}), &MakeObject("Hints 1", {0, 0}),
                  &MakeObject("Hints 2", {0, 0})};
    const int counts[] = {4, 2, 6};
    for (int g = 0; g < 3; ++g) {
        for (int i = 0; i < counts[g]; ++i) {
            MakeObject("Hint " + std::to_string(i), {0.0f, 0.0f}, hintGroups[g]).SetActive(false);
        }
    }
    elevator = &MakeProp("Elevator", {-9.0f, -1.0f}, {1.0f, 3.0f}, false);
    ColliderOf(elevator)->setEnabled(false);

    // The controller comes before the camera's own controller, as in the scene (a salon touch holds
    // the camera from its first frame): the fixture's first one stays off.
    cameraController->setEnabled(false);
    freezer = &cameraObject->AddComponent<EnableDisableItems>();
    freezer->dragObject.emplace_back(&item->gameObject());
    salon = &cameraObject->AddComponent<SaloonScript>();
    // From here on cameraController means this second controller, added after the salon's script;
    // the first one stays disabled on the same object.
    cameraController = &cameraObject->AddComponent<CameraController>();
    WireChecklist(salon->checklist, *salon);
    checklist = &salon->checklist;
    salon->checklist.tappingSound = Clip("pop.wav");
    // BeginFreePlay waits for this delay plus 0.1 s, so the two stay in step when the value
    // changes.
    startGameDelay = 1.5f;
    salon->character = {&woman->gameObject(), &man->gameObject()};
    salon->optionPopUp = popUp;
    for (int k = 0; k < 2; ++k) {
        salon->optionButton.emplace_back(jobButtons[k]);
        // The guided button reports its job as an index and the free play one as a name: for k = 1
        // the salon receives 1 and the booking receives "Hair Dry And Spa". The names are spelled
        // exactly like the receipt tags that ReceiptScriptTest expects to open a chair.
        jobButtons[k]->GetComponent<engine::Button>()->onClick.push_back({salon, "OptionPressedForJob", {k}});
        freeJobButtons[k]->GetComponent<engine::Button>()->onClick.push_back(
            {booking, "OptionPressed", {std::string(names[k])}});
        booking->optionButton.emplace_back(freeJobButtons[k]);
    }
    cross.GetComponent<engine::Button>()->onClick.push_back({booking, "CancelBooking", {}});
    ok.GetComponent<engine::Button>()->onClick.push_back({salon, "OkButtonPressed", {}});
    salon->optionButtonPressed = {false, false};
    salon->computer = computer;
    salon->computerScreen = screen;
    salon->receipt = receipt;
    salon->atmObject = atm;
    salon->money = money;
    salon->pedicurePlacingArea = pedicureChair;
    salon->hairDryAndSpaPlacingArea = hairChair;
    salon->pedicureArea = footBath;
    for (engine::GameObject* b : bottles) {
        salon->pedicureBottle.emplace_back(b);
    }
    salon->showerObject = shower;
    salon->shampooObject = shampoo;
    for (engine::GameObject* d : dryers) {
        salon->dryer.emplace_back(d);
    }
    for (engine::GameObject* g : hintGroups) {
        salon->indicatorParent.emplace_back(g);
    }
    salon->showerSound = Clip("water_pour.ogg");
    salon->atmSound = Clip("vending_beep.wav");
    salon->cashSound = Clip("coin_drop.wav");
    salon->activityCompletePopUp = alreadyDone;
    salon->elevator = elevator;

    booking->optionPopUp = freePopUp;
    booking->computerScreen = screen;
    booking->receipt = receiptTemplate;
    booking->tappingSound = Clip("pop.wav");
    booking->cashSound = Clip("coin_drop.wav");
    booking->completeSound = Clip("sparkle.wav");
    // Closed only after the last field is wired, so that no script is left half connected when
    // construction ends.
    world.EndConstruction();
}

// With `item` set, the prop can also be dragged and gets a kinematic body, which gravity does not
// pull down. The parameter hides the fixture's inherited `item`, which the constructor uses for
// the freezer.
engine::GameObject& SalonFixture::MakeProp(const std::string& name, glm::vec2 at, glm::vec2 size, bool item,
                                           const std::string& tag) {
    engine::GameObject& o = MakeObject(name, at);
    if (!tag.empty()) {
        o.setTag(tag);
    }
    AddSprite(o, 5, size);
    AddBox(o, size);
    if (item) {
        o.AddComponent<Interactable>();
        // The props touch their targets (the computer, the foot bath, the head) with a body of their own.
        o.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
    }
    return o;
}

engine::GameObject& SalonFixture::MakeButton(const std::string& name, engine::GameObject* parent,
                                             glm::vec2 at) {
    engine::GameObject& b = MakeObject(name, {0.0f, 0.0f}, parent);
    // The place is set as a local position, so `at` is measured from the parent's origin and not
    // from the world's.
    b.transform().setLocalPosition({at, 0.0f});
    b.AddComponent<engine::RectTransform>().size = {200.0f, 200.0f};
    b.AddComponent<engine::Image>();
    b.AddComponent<engine::Button>();
    return b;
}

// Returns the inner seating area and not the outer object that bears seatName. The pedicureChair
// and hairChair fields therefore point at the object with the collider, the PlacingObjectData and
// the SittingScript.
engine::GameObject& SalonFixture::MakeChair(const std::string& seatName, glm::vec2 at) {
    engine::GameObject& chair = MakeObject(seatName, at);
    engine::GameObject& area =
        MakeObject(seatName == "SofaObject" ? "Hair Seat" : "Pedicure Seat", at, &chair);
    // Raised by 0.5, the box reaches from 1.0 below to... 1.5 above the chair's position less that
    // offset: for a chair at y -2 it spans -2.5 to -0.5, so a drag ending 1.0 above the chair, at
    // -1, lands inside.
    AddBox(area, {2.0f, 2.0f}, {0.0f, 0.5f}).isTrigger = true;
    ColliderOf(&area)->setEnabled(false); // opened by a receipt
    auto& place = area.AddComponent<PlacingObjectData>();
    place.isManualMode = true;
    place.sortingOrderOfPlacingObject = 40;
    place.arrayOfPoints.emplace_back(&MakeObject("Seat", at, &area));
    area.AddComponent<SittingScript>();
    return area;
}

// The root's children must be added in the order body, bones, meshes, arrow, since HeadOf and
// FoamOf pick the first two by index. The chair a customer may be put on depends on `female`: the
// pedicure chair for her, the hair chair for him.
CharacterManager& SalonFixture::MakeCustomer(const std::string& name, glm::vec2 at, bool female) {
    engine::GameObject& root = MakeObject(name, at);
    root.setTag("Character");
    // Up to the neck: a finger on the hair presses the hair foam, not the whole figure.
    AddBox(root, {1.0f, 2.4f}, {0.0f, 1.2f});
    engine::GameObject& body = MakeObject("Body", at, &root);
    AddSprite(body, 10, {1.0f, 3.0f}).pivot = {0.5f, 0.0f};
    // The foam's box is 0.6 high around 2.8, so it begins at 2.5, just above the figure's own box,
    // which ends at 2.4.
    engine::GameObject& foam = MakeObject("foam (2)", at + glm::vec2(0.0f, 2.8f), &body);
    foam.setTag("foam");
    auto& foamMesh = foam.AddComponent<engine::SkinnedSpriteMesh>();
    // Alpha zero hides the foam at first; lathering raises it and the rinse brings it back to
    // zero.
    foamMesh.color = {1.0f, 1.0f, 1.0f, 0.0f};
    foamMesh.sortingOrder = 13;
    AddBox(foam, {0.9f, 0.6f});
    ColliderOf(&foam)->setEnabled(false);
    auto& lather = foam.AddComponent<HairShampooScript>();
    lather.waterPipe = shower;
    lather.completeSound = Clip("sparkle.wav");

    engine::GameObject* bone = &MakeObject("Bones", at, &root);
    for (const char* b : {"Hips", "Spine", "Neck", "Head"}) {
        // Each bone becomes the parent of the next, giving Bones, Hips, Spine, Neck, Head. The
        // loop ends with `bone` at the head, where the collider and the droplets are attached.
        bone = &MakeObject(b, at + glm::vec2(0.0f, 2.6f), bone);
    }
    // Must be added to the head before the droplets: HeadOf takes the head's child 0.
    engine::GameObject& head = MakeObject("HeadCollider", at + glm::vec2(0.0f, 2.6f), bone);
    head.setTag("hairCollider");
    AddBox(head, {0.9f, 0.9f}).isTrigger = true;
    ColliderOf(&head)->setEnabled(false);
    auto& hair = head.AddComponent<HairScript>();
    hair.hairCollider = &foam;
    hair.character = &root;
    hair.completeSound = Clip("sparkle.wav");
    hair.completeSound1 = Clip("lamp_on.wav");
    AddEffect(MakeObject("waterDropletsPS", at + glm::vec2(0.0f, 2.6f), bone));

    engine::GameObject& meshes = MakeObject("SpriteMeshes", at, &root);
    auto& arm = MakeObject("LeftArm_2", at, &meshes).AddComponent<engine::SkinnedSpriteMesh>();
    arm.sortingOrder = 9;
    engine::GameObject& arrow = MakeObject("Hint Arrow", at + glm::vec2(0.0f, 3.5f), &root);
    AddSprite(arrow, 20, {0.5f, 0.5f});
    arrow.SetActive(false);

    auto& customer = root.AddComponent<CharacterManager>();
    customer.isFemale = female;
    customer.isMale = !female;
    // Holds the chair's collider itself, which is why the chairs have to be built before any
    // customer.
    customer.arrayOfAreasToCollideWith.emplace_back(ColliderOf(female ? pedicureChair : hairChair));
    root.AddComponent<engine::Animator>().clips = {
        LoopingClip(female ? "CharacterIdleAnimation" : "MaleCharacterIdleAnimation"),
        LoopingClip("CharacterSittingAnimation"), LoopingClip("WalkingAnimation")};
    return customer;
}

glm::vec2 SalonFixture::At(const engine::GameObject& o) {
    const glm::vec3 p = o.transform().position();
    return {p.x, p.y};
}

// Goes from the bones, child 1, through Hips, Spine, Neck and Head to HeadCollider. A bone added
// to the chain or a changed child order makes this return the wrong object.
engine::GameObject* SalonFixture::HeadOf(CharacterManager& c) const {
    return c.gameObject().child(1)->child(0)->child(0)->child(0)->child(0)->child(0);
}

engine::GameObject* SalonFixture::FoamOf(CharacterManager& c) const {
    return c.gameObject().child(0)->Find("foam (2)");
}

void SalonFixture::BeginGuided() {
    Begin();
    PlayIntro();
}

void SalonFixture::BeginFreePlay() {
    // The flag is stored before Begin so that the room already finds the activity done when it
    // starts.
    prefs().SetInt(ActivityKey(scenes::kSaloon), 1);
    Begin();
    Run(startGameDelay + 0.1f);
}

void SalonFixture::TapAt(glm::vec2 at) {
    Press(at);
    Release();
}

// Moves in equal parts along a straight line: with 10 steps the third move is at 30 percent of the
// way and the tenth exactly at `to`. With `release` false the finger stays down, and the caller
// has to lift it.
void SalonFixture::Carry(glm::vec2 from, glm::vec2 to, int steps, bool release) {
    Press(from);
    for (int i = 1; i <= steps; ++i) {
        MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    if (release) {
        Release();
    }
}

void SalonFixture::Book(int job) {
    TapAt(At(*computer));
    Run(1.1f); // the pop-up opens
    Click(*jobButtons[static_cast<std::size_t>(job)]);
    Run(1.1f); // and closes
}

void SalonFixture::PayAndTakeReceipt() {
    TapAt(At(*atm));
    Run(1.1f); // the note is out
    // The note can only be carried once the machine has let it out, hence the wait above.
    Carry(At(*money), At(*computer));
    Run(1.6f); // into the computer; the receipt comes out
    TapAt(At(*receipt));
}

void SalonFixture::CloseListAfterTick() {
    Run(2.6f);
    Click(*CloseButton());
    Run(0.6f);
}

void SalonFixture::DoPedicure() {
    // A customer's position is at the feet, so both ends are raised by 1.0: the press lands on the
    // body's box, which reaches up to 2.4, and the drag ends inside the seat's box.
    Carry(At(woman->gameObject()) + glm::vec2(0.0f, 1.0f), At(*pedicureChair) + glm::vec2(0.0f, 1.0f));
    Run(1.1f); // seated
    Carry(At(*bottles[0]), At(*footBath));
    // Over the bath, tilted, painting, upright: 1 + 3 + 0.5 s; the foam 5 s; the walk 2 s.
    Run(12.0f);
}

void SalonFixture::Rub(int movingFrames) {
    const glm::vec2 hair = At(*FoamOf(*man));
    Press(hair);
    for (int i = 0; i < movingFrames; ++i) {
        // Switching between 0.2 right and 0.2 left gives a new position each frame, as only a
        // moving finger lathers, and stays within the foam's box, which reaches 0.45 to either
        // side.
        MoveTo(hair + glm::vec2(i % 2 == 0 ? 0.2f : -0.2f, 0.0f));
    }
    Release();
}

void SalonFixture::DoHairJob() {
    Carry(At(man->gameObject()) + glm::vec2(0.0f, 1.0f), At(*hairChair) + glm::vec2(0.0f, 1.0f));
    Run(1.1f); // seated
    TapAt(At(*shower));
    Run(1.2f); // wet
    // The water runs on after the wetting and a press while it runs turns it off. Without this
    // tap, the one after the lathering would stop the water instead of starting the rinse.
    TapAt(At(*shower));
    Carry(At(*shampoo), At(*HeadOf(*man)));
    Run(4.6f); // poured and put back
    // At 0.01 a moved frame, the 101st is the one that fills the foam and reports the hair
    // lathered.
    Rub(101);
    TapAt(At(*shower));
    Run(1.2f); // rinsed
    TapAt(At(*shower));
    // Aimed 0.8 above the foam so that the air, 0.8 below the dryer, comes to the hair. The finger
    // stays down for another half second, keeping the dryer there, before Release lets it go.
    Carry(At(*dryers[0]), At(*FoamOf(*man)) + glm::vec2(0.0f, 0.8f), 10, false);
    Run(0.5f);
    Release();
    Run(2.5f); // dry, and the walk
}

} // namespace game::test
