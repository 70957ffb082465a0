#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/activities/checklist/ActivityChecklist.h"
#include "game/audio/SoundManager.h"

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace game {

// The cake bakery's activity controller ("6. Cake Bakery Scene"). On the first visit it guides one
// order: choose a cake in the book, put it on the tray, ice it, put on a ribbon, a flower and a
// figure, pack it into the box and close the lid, take a note from the cash machine and pay at the
// register. Its checklist is a queue of three rows (decorated, packed, paid): each tick takes row 0
// away, and the level completes when none is left.
//
// During the order the controller reads the finger itself and moves the props the current step
// opens, locked against the item mover; in free play they are the item mover's again, and each
// payment at the register clears the table (ResetMe).
class CakeMakingScript : public engine::Behaviour {
public:
    static engine::Handle<CakeMakingScript> instance;
    static constexpr ChecklistOptions::Row kRow = ChecklistOptions::Row::First;

    ActivityChecklist checklist;

    // Settings.
    engine::Handle<engine::GameObject> tray; // child 0 the placing area, its child 0 the point
    std::vector<engine::Handle<engine::GameObject>> cakes;
    std::vector<engine::Handle<engine::GameObject>> icing;
    std::vector<engine::Handle<engine::GameObject>> ribbons;
    std::vector<engine::Handle<engine::GameObject>> flowers;
    std::vector<engine::Handle<engine::GameObject>> figures;
    engine::Handle<engine::GameObject> giftBox; // child 1's child 0 the lid spot, child 3 the inside
    engine::Handle<engine::GameObject> lid;     // "lid (1)"
    engine::Handle<engine::GameObject> ribbon;  // the bow on the closed box
    engine::Handle<engine::GameObject> atmObject;
    engine::Handle<engine::GameObject> money; // "dollar"
    engine::Handle<engine::GameObject> cashRegister;
    std::vector<engine::Handle<engine::GameObject>> itemsToReset;
    std::vector<engine::Handle<engine::GameObject>> indicators; // the hints; entry 0 the current
    engine::Handle<engine::GameObject> catalogueObject;
    ClipPtr atmSound;
    ClipPtr cashSound;

    // State.
    engine::Handle<engine::GameObject> selectedItem;
    engine::Handle<engine::GameObject> cakeTmp;
    engine::Handle<engine::GameObject> itemTmp;
    glm::vec3 location{0.0f};
    glm::vec3 lastPosition{0.0f};
    glm::vec3 offset{0.0f};
    glm::vec3 curScreenPoint{0.0f};
    glm::vec3 previousPosition{0.0f};
    bool dragCake = false;
    bool dragIcing = false;
    bool placeRibbon = false;
    bool placeFlower = false;
    bool placeFigure = false;
    bool placeInBox = false;
    bool dragLid = false;
    bool tapAtm = false;
    bool dragMoney = false;
    bool stop = false;

    CakeMakingScript();
    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowNextIndicator() { checklist.ShowNextIndicator(); }
    void IcingDone();
    void CakeChoosen();
    void ResetMe();
    void DisableScript();
    void ResetScriptToDefault();
    void RemoveIndicator();
    void DisableItemMover();
    void EnableItemMover();

    void TouchBegin();
    void TouchMoved();
    void TouchEnd();

private:
    enum class Kind { None, Cake, Icing, Ribbon, Flower, Figure, Lid, Money };

    glm::vec3 PointerInWorld() const;
    Kind KindOf(const engine::GameObject& prop) const;
    // The open step's prop under the finger is picked (or the cash machine tapped); false when none is.
    bool TakeTouch();
    void AnswerTouch();
    void Hop(engine::GameObject& prop);
    void Pick(engine::GameObject& prop, Kind kind);
    void AtmTap();
    void ShowIndicator(bool shown);
    void Take();
    void PutCakeOnTray(engine::GameObject& cake);
    void Decorate(engine::GameObject& prop, Kind kind);
    // Puts the prop under `parent` (sorted by `area`), lifts it over it and lowers it into place while it
    // grows to scale 1 there; `arrived` runs when it is in place (unless this or the prop is gone).
    void DropInto(engine::GameObject& prop, engine::GameObject& parent, engine::GameObject* area,
                  std::function<void(engine::GameObject&)> arrived);
    void PackCake(engine::GameObject& cake);
    void CloseBox(engine::GameObject& lidObject);
    void Pay(engine::GameObject& note);
    void Celebrate(engine::GameObject& at);
    void ClearTable();
    float NextStep();
    engine::GameObject* TrayArea() const;
    engine::GameObject* BoxInside() const;
    engine::GameObject* LidSpot() const;
};

} // namespace game
