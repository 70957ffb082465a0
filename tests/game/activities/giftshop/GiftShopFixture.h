#pragma once

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/ProjectSettings.h"
#include "game/activities/checklist/ActivityKey.h"
#include "game/activities/giftshop/BouquetCheck.h"
#include "game/activities/giftshop/BouquetMakingScript.h"
#include "game/activities/giftshop/BoxLidGiftScript.h"
#include "game/activities/giftshop/GiftBoxScript.h"
#include "game/activities/giftshop/GiftScript.h"
#include "game/activities/giftshop/IndicatorHandler.h"
#include "game/activities/giftshop/IndicatorHandler1.h"
#include "game/activities/giftshop/IndicatorHandler2.h"
#include "game/activities/giftshop/IndicatorHandler3.h"
#include "game/activities/giftshop/ItemPlacingScriptForGift.h"
#include "game/activities/shop/CashScript.h"
#include "tests/game/activities/checklist/ChecklistFixture.h"

namespace game::test {

// The gift shop in miniature, in a scene named "4. Gift Scene", with its controller and checklist:
// the work table's wrapper place with the wrapper on it (a flower slot and a ribbon slot, closed), a
// flower and a ribbon; the gift box (its fourth child the inner area, then the lid's place, closed)
// with its bow hidden, a gift and two lids; the register (closed, its hint handler off) with the money
// hidden in it; the three pointers, hidden. The activity key is as a test writes it before Begin().
class GiftShopFixture : public ChecklistFixture {
protected:
    GiftShopFixture() : ChecklistFixture(std::string(scenes::kGift)) {
        MakeGround("Table", {0.0f, -2.0f});
        giftPointer = &Pointer("Gift Pointer");
        lidPointer = &Pointer("Lid Pointer");
        registerPointer = &Pointer("Register Pointer");

        // The register and its money.
        cashRegister = &MakeObject("Cash Register", {-1.0f, 3.0f});
        AddSprite(*cashRegister, 50, {1.6f, 1.2f});
        AddBox(*cashRegister, {1.6f, 1.2f}).setEnabled(false);
        cashRegister->AddComponent<engine::Rigidbody2D>().constraints =
            engine::RigidbodyConstraints2D::FreezeAll;
        cash = &cashRegister->AddComponent<CashScript>();
        cash->cashSound = Clip("vending_beep.wav");
        cash->completeSound = Clip("sparkle.wav");
        cash->completePS = &MakeObject("Cash Effect", {0.0f, 0.0f}).AddComponent<engine::ParticleSystem>();
        cash->indicator = registerPointer;
        money = &MakeItem("Money", {-4.0f, 3.0f}, 60, {0.8f, 0.4f});
        money->gameObject().setTag("cash");
        money->gameObject().SetActive(false);
        registerHint = &cashRegister->AddComponent<IndicatorHandler3>();
        registerHint->indicator = registerPointer;
        registerHint->money = &money->gameObject();
        registerHint->setEnabled(false);

        // The work table: the wrapper place and the wrapper on it.
        wrapperPlace = &MakeArea("Wrapper Place", {-4.0f, -1.5f}, {2.0f, 1.0f}, 1);
        bouquet = &wrapperPlace->gameObject().AddComponent<BouquetMakingScript>();
        bouquet->taskNumber = 0;
        bouquet->indicator = registerPointer;
        bouquet->cashRegister = cashRegister;
        wrapper =
            &MakeItem("Wrapper", {-4.0f, -1.5f}, 30, {1.2f, 1.2f}, wrapperPlace->arrayOfPoints[0].get());
        flowerSlot = &Slot("Flower Slot", {-4.3f, -1.2f});
        ribbonSlot = &Slot("Ribbon Slot", {-3.7f, -1.7f});
        flower = &MakeItem("Flower", {-7.0f, 0.0f}, 40, {0.8f, 0.8f});
        flower->gameObject().setTag("flower");
        Accept(*flower, *flowerSlot);
        ribbon = &MakeItem("Ribbon", {-7.0f, 2.0f}, 40, {0.8f, 0.8f});
        ribbon->gameObject().setTag("ribbon");
        Accept(*ribbon, *ribbonSlot);

        // The gift box.
        giftBox = &MakeObject("Gift Box", {2.0f, -1.5f});
        AddBox(*giftBox, {2.0f, 1.5f});
        boxScript = &giftBox->AddComponent<GiftBoxScript>();
        boxBody = &MakeObject("Box Body", {2.0f, -1.5f}, giftBox);
        AddSprite(*boxBody, 20, {2.0f, 1.5f});
        boxScript->boxBody = boxBody;
        MakeObject("Box Back", {2.0f, -1.5f}, giftBox);
        bow = &MakeObject("Bow", {2.0f, -0.5f}, giftBox);
        bow->SetActive(false);
        innerArea = &MakeArea("Inner Area", {2.0f, -1.5f}, {1.6f, 1.0f}, 1, 25, giftBox);
        lidArea = &MakeArea("Lid Area", {2.0f, -0.6f}, {2.0f, 0.6f}, 1, 35, giftBox);
        lidArea->GetComponent<engine::Collider2D>()->setEnabled(false);
        inner = &innerArea->gameObject().AddComponent<ItemPlacingScriptForGift>();
        inner->lidArea = &lidArea->gameObject();
        boxLid = &lidArea->gameObject().AddComponent<BoxLidGiftScript>();
        boxLid->boxObject = &innerArea->gameObject();
        boxLid->ribbon = bow;
        boxLid->cashRegister = cashRegister;
        boxLid->indicator = registerPointer;

        gift = &MakeItem("Gift", {5.0f, 0.0f}, 40, {0.8f, 0.8f});
        Accept(*gift, *innerArea);
        gift->gameObject().AddComponent<IndicatorHandler>().indicator = giftPointer;
        lid = &MakeItem("Lid", {6.0f, 2.0f}, 40, {1.8f, 0.4f});
        Accept(*lid, *lidArea);
        lid->gameObject().AddComponent<IndicatorHandler1>().indicator = lidPointer;
        lid2 = &MakeItem("Lid 2", {6.0f, 3.5f}, 40, {1.8f, 0.4f});
        Accept(*lid2, *lidArea);
        lid2->gameObject().AddComponent<engine::Animator>();
        lid2->gameObject().AddComponent<IndicatorHandler2>().indicator = lidPointer;

        // The controller.
        engine::GameObject& controllerObject = MakeControllerObject();
        controller = &controllerObject.AddComponent<GiftScript>();
        WireChecklist(controller->checklist, *controller);
        checklist = &controller->checklist;
        controller->giftBox = giftBox;
        controller->ribbon = bow;
        controller->itemsToReset = {giftBox, &wrapperPlace->gameObject()};
        controller->cashRegister = cashRegister;
    }

    void FreePlay() { prefs().SetInt(ActivityKey(scenes::kGift), 1); }
    bool RegisterOpen() const { return cashRegister->GetComponent<engine::Collider2D>()->enabled(); }
    bool LidPlaceOpen() const { return lidArea->GetComponent<engine::Collider2D>()->enabled(); }
    bool SlotsOpen() const {
        return flowerSlot->GetComponent<engine::Collider2D>()->enabled() &&
               ribbonSlot->GetComponent<engine::Collider2D>()->enabled();
    }
    // The wrapper put (back) on the table, the way a drop ends.
    void WrapperOnTable() { PlaceOn(*wrapperPlace, wrapper->gameObject()); }
    void MakeBouquet() {
        PlaceOn(*flowerSlot, flower->gameObject());
        PlaceOn(*ribbonSlot, ribbon->gameObject());
    }
    void PackGift(Interactable& lidItem) {
        PlaceOn(*innerArea, gift->gameObject());
        PlaceOn(*lidArea, lidItem.gameObject());
    }
    // The money, out of the register, held by the finger over it: it touches the register next frame.
    void PayWithMoney() {
        money->gameObject().SetActive(true);
        ItemMover::selectedItem = &money->gameObject();
        money->transform().setPosition({-1.0f, 3.2f, 0.0f});
        Frame();
    }
    // Frames until `done` holds (at most `seconds`); false when it never did.
    template <class Done> bool RunUntil(Done done, float seconds = 3.0f) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }
    // A press and release on an object's collider where it is.
    void Tap(engine::GameObject& object) {
        const glm::vec3 at = object.transform().position();
        Press({at.x, at.y});
        Release();
    }

    engine::GameObject& Pointer(const std::string& name) {
        engine::GameObject& p = MakeObject(name, {0.0f, 0.0f});
        p.SetActive(false);
        return p;
    }
    PlacingObjectData& Slot(const std::string& name, glm::vec2 at) {
        PlacingObjectData& slot = MakeArea(name, at, {0.5f, 0.5f}, 1, 31, &wrapper->gameObject());
        slot.GetComponent<engine::Collider2D>()->setEnabled(false);
        slot.gameObject().AddComponent<BouquetCheck>().tableTop = &wrapperPlace->gameObject();
        return slot;
    }

    GiftScript* controller = nullptr;
    engine::GameObject* cashRegister = nullptr;
    CashScript* cash = nullptr;
    IndicatorHandler3* registerHint = nullptr;
    Interactable* money = nullptr;
    PlacingObjectData* wrapperPlace = nullptr;
    BouquetMakingScript* bouquet = nullptr;
    Interactable* wrapper = nullptr;
    PlacingObjectData* flowerSlot = nullptr;
    PlacingObjectData* ribbonSlot = nullptr;
    Interactable* flower = nullptr;
    Interactable* ribbon = nullptr;
    engine::GameObject* giftBox = nullptr;
    GiftBoxScript* boxScript = nullptr;
    engine::GameObject* boxBody = nullptr;
    engine::GameObject* bow = nullptr;
    PlacingObjectData* innerArea = nullptr;
    PlacingObjectData* lidArea = nullptr;
    ItemPlacingScriptForGift* inner = nullptr;
    BoxLidGiftScript* boxLid = nullptr;
    Interactable* gift = nullptr;
    Interactable* lid = nullptr;
    Interactable* lid2 = nullptr;
    engine::GameObject* giftPointer = nullptr;
    engine::GameObject* lidPointer = nullptr;
    engine::GameObject* registerPointer = nullptr;
};

} // namespace game::test
