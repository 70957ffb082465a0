#pragma once

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/ProjectSettings.h"
#include "game/activities/bakery/CakeMakingScript.h"
#include "game/activities/bakery/CakeOnTableScript.h"
#include "game/activities/bakery/CakeSelectionScript.h"
#include "game/activities/bakery/CheckCake.h"
#include "game/activities/bakery/IcingCollider.h"
#include "game/activities/bakery/IcingDragScript.h"
#include "game/activities/bakery/ItemPlacingScript.h"
#include "game/activities/bakery/ObjectPlacedOnCakeScript.h"
#include "game/activities/boutique/CatalogueScript.h"
#include "game/activities/checklist/ActivityKey.h"
#include "game/activities/shop/BoxLidScript.h"
#include "game/activities/shop/CashScript.h"
#include "game/props/stateful/ObjectGenerator.h"
#include "tests/game/activities/checklist/ChecklistFixture.h"

#include <string>
#include <vector>

namespace game::test {

// A cake on the shelf: the cake (tag "cake", 1.4 x 1 units) and its children in the order the
// bakery expects: 0 the figure spot, 1 the icing layer, 2 the ribbon spot, 3 the flower spot. The
// spots' colliders start off; the icing layer's trigger too.
struct Cake {
    Interactable* item = nullptr;
    CheckCake* check = nullptr;
    PlacingObjectData* figureSpot = nullptr;
    engine::GameObject* icingLayer = nullptr;
    IcingCollider* icing = nullptr;
    PlacingObjectData* ribbonSpot = nullptr;
    PlacingObjectData* flowerSpot = nullptr;
    engine::GameObject& object() const { return item->gameObject(); }
};

// The cake bakery in miniature, in "6. Cake Bakery Scene", its controller (with the room's freezer)
// on the main camera and the checklist's three rows:
//
//     shelf: "Cake A" (-7, 2), "Cake B" (-5, 2)     bags "icing (1)" (4, 3), "icing (2)" (5.5, 3)
//     catalogue (-2, 3) and the book's page          ribbon (3, 0), flower (4.5, 0), figure (6, 0)
//     cash machine (-7, -2) with the note in it      lid "lid (1)" (7, -1)
//     register (-3, -3)      tray (0, -2)            cake box (4, -3): lid spot at (4, -2.3)
//
// Every prop has an animation player; the nine hints are hidden objects; the book has a cover and a
// page per cake. The activity key is as a test writes it before Begin().
class BakeryFixture : public ChecklistFixture {
protected:
    BakeryFixture();

    void FreePlay() { prefs().SetInt(ActivityKey(scenes::kCakeBakery), 1); }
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
    // Turns to the page of `cake` (1 or 2) and chooses it.
    void Choose(int cake);
    // A finger drag in frames: press at `from`, move in steps of a frame to `to`, release, settle.
    void Carry(glm::vec2 from, glm::vec2 to, float settle = 1.2f);
    // The bag, picked where it is, rubbed in and out of the icing layer of the cake at `cake` `times`
    // times, then let go beside the cake.
    void Rub(const Interactable& bag, glm::vec2 cake, int times);
    static glm::vec2 Where(const Interactable& item) { return glm::vec2(item.transform().position()); }
    // Lets a reported tick play and closes the list, which moves on.
    void TickAndClose();
    bool Wobbles(const Interactable& prop) const {
        return prop.gameObject().GetComponent<engine::Animator>()->enabled();
    }
    bool Hint(int index) const { return hints[static_cast<std::size_t>(index)]->activeSelf(); }
    static bool ColliderOn(const engine::GameObject& o) {
        return o.GetComponent<engine::Collider2D>()->enabled();
    }
    static float IcingAlpha(const Cake& c) {
        return c.icingLayer->GetComponent<engine::SpriteRenderer>()->color.a;
    }

    Cake MakeCake(const std::string& name, glm::vec2 at);
    Interactable& MakeProp(const std::string& name, const std::string& tag, glm::vec2 at, glm::vec2 size);

    CakeMakingScript* controller = nullptr;
    Cake cakeA;
    Cake cakeB;
    std::vector<Interactable*> bags;
    Interactable* ribbonItem = nullptr;
    Interactable* flowerItem = nullptr;
    Interactable* figureItem = nullptr;
    engine::GameObject* tray = nullptr;
    PlacingObjectData* trayArea = nullptr;
    engine::GameObject* giftBox = nullptr;
    PlacingObjectData* lidSpot = nullptr;
    PlacingObjectData* boxInside = nullptr;
    engine::GameObject* bow = nullptr;
    Interactable* lid = nullptr;
    engine::GameObject* atm = nullptr;
    Interactable* note = nullptr;
    engine::GameObject* cashRegister = nullptr;
    engine::GameObject* catalogue = nullptr;
    engine::GameObject* book = nullptr;
    engine::GameObject* page = nullptr;
    CakeSelectionScript* selection = nullptr;
    engine::GameObject* okButton = nullptr;
    engine::GameObject* trayHint = nullptr;
    std::vector<engine::GameObject*> hints;
};

} // namespace game::test
