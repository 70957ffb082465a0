#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "game/audio/SoundManager.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// The cake book's page (an interface image). A press turns the page: the cover, then one cake a
// page, then the cover again; on a cake's page the choose button shows, and choosing makes that cake
// the one to make: the others are greyed, the book closes, the tray opens and the room plays again.
class CakeSelectionScript : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> cake;
    // Entry 0 the cover; the others one cake each, a page's file named as its cake.
    std::vector<std::shared_ptr<const engine::Sprite>> cakeBookSprite;
    int pageCount = 0;
    engine::Handle<engine::GameObject> okButton;
    engine::Handle<engine::GameObject> book;
    engine::Handle<engine::GameObject> trayObject;
    ClipPtr pageSound;
    int index = 0;

    void Start() override;
    void MouseDown();
    void MouseUp();
    void SelectCake();

    // The cake a page shows: its sprite's file name without folder and extension.
    static std::string PageName(const engine::Sprite* page);

private:
    void ShowPage();
};

} // namespace game
