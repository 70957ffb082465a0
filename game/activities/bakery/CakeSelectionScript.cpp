/*
 * Pages through a list of sprites on one image and turns the page on show into the chosen cake.
 * MouseDown moves index and ShowPage copies that entry to the image; SelectCake reads the choice
 * back from the image's sprite, not from index. The resulting name links book and props: it is
 * stored in GameManager::cakeChoosen and compared with the cakes' object names. MouseDown also
 * sets the camera's stop flag, which MouseUp clears.
 */
#include "game/activities/bakery/CakeSelectionScript.h"

#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/activities/bakery/BakerySteps.h"
#include "game/activities/bakery/CakeMakingScript.h"
#include "game/activities/boutique/CatalogueScript.h"
#include "game/activities/shop/ShopItems.h"
#include "game/input/CameraController.h"
#include "game/props/stateful/EnableDisableItems.h"
#include "game/state/GameManager.h"

#include <filesystem>

namespace game {

namespace {
constexpr engine::Color kGreyed{0.5f, 0.5f, 0.5f, 1.0f};
}

// A path ending in "a.png" gives "a"; no sprite gives an empty name. The page files and cake
// objects must keep matching names, or the choice finds no cake.
std::string CakeSelectionScript::PageName(const engine::Sprite* page) {
    return page ? std::filesystem::path(page->path).stem().string() : std::string{};
}

void CakeSelectionScript::Start() {
    index = 0;
}

void CakeSelectionScript::ShowPage() {
    auto* image = GetComponent<engine::Image>();
    // pageCount and the sprite list are set separately, so index may have no sprite; the image
    // then keeps its last picture.
    if (image && index >= 0 && index < static_cast<int>(cakeBookSprite.size())) {
        image->sprite = cakeBookSprite[static_cast<std::size_t>(index)];
    }
}

void CakeSelectionScript::MouseDown() {
    CameraController::stop = true;
    PlaySoundEffect(pageSound);
    index += 1;
    // With pageCount 4 the presses give 1, 2, 3 and then 0 again, where the choose button is
    // hidden.
    if (index >= pageCount) {
        index = 0;
    }
    if (okButton) {
        okButton->SetActive(index != 0);
    }
    ShowPage();
}

void CakeSelectionScript::MouseUp() {
    CameraController::stop = false;
}

void CakeSelectionScript::SelectCake() {
    auto* image = GetComponent<engine::Image>();
    // Read the name before ShowPage puts the cover back on the image; afterwards the cover's name
    // would be taken.
    GameManager::cakeChoosen = PageName(image ? image->sprite.get() : nullptr);
    index = 0;
    ShowPage();
    if (okButton) {
        okButton->SetActive(false);
    }
    if (engine::GameObject* page = gameObject().parent()) {
        page->SetActive(false);
    }
    const bool guided = BakeryIsGuided(world());
    for (const auto& c : cake) {
        if (!c) {
            continue;
        }
        if (c->name() != GameManager::cakeChoosen) {
            // In the guided order the chosen cake's dragging is left alone, because
            // CakeMakingScript moves the props itself.
            SetSpriteColor(c.get(), kGreyed);
        } else if (!guided) {
            SetDraggable(c.get(), true);
        }
    }
    CatalogueScript::isBookOpen = false;
    if (book) {
        book->SetActive(false);
    }
    SetColliderEnabled(trayObject.get(), true);
    if (guided && CakeMakingScript::instance) {
        CakeMakingScript::instance->stop = false;
    }
    engine::Camera* camera = world().mainCamera();
    if (auto* freezer = camera ? camera->GetComponent<EnableDisableItems>() : nullptr) {
        freezer->EnableInteractiveItems();
    }
}

namespace {
const bool registered =
    engine::RegisterType<CakeSelectionScript, engine::Behaviour>("CakeSelectionScript", [](auto& t) {
        t.field("cake", &CakeSelectionScript::cake);
        t.field("cakeBookSprite", &CakeSelectionScript::cakeBookSprite);
        t.field("pageCount", &CakeSelectionScript::pageCount);
        t.field("okButton", &CakeSelectionScript::okButton);
        t.field("book", &CakeSelectionScript::book);
        t.field("trayObject", &CakeSelectionScript::trayObject);
        t.field("pageSound", &CakeSelectionScript::pageSound);
        t.field("index", &CakeSelectionScript::index);
        t.op("MouseDown", &CakeSelectionScript::MouseDown);
        t.op("MouseUp", &CakeSelectionScript::MouseUp);
        t.op("SelectCake", &CakeSelectionScript::SelectCake);
    });
} // namespace

} // namespace game
