/*
 * Watches which dress a character has on, saves it, and reports the guided task when a new dress
 * first appears. Start builds the keys from the object's name and restores the saved dress; Update
 * then polls the active objects every frame. Two numbers are kept apart: a position in clothes and
 * a position in the character's arrayOfDress, each with its own key and a cached copy that limits
 * writing to changes.
 */
#include "game/activities/boutique/ClothesHandler.h"

#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/ProjectSettings.h"
#include "game/activities/boutique/BoutiqueScript.h"
#include "game/activities/checklist/ActivityKey.h"
#include "game/characters/CharacterManager.h"

namespace game {

std::string ClothesHandler::StoreKey(const std::string& characterName) {
    return characterName + " clothes";
}

std::string ClothesHandler::WornKey(const std::string& characterName) {
    return characterName + " boutique dress";
}

void ClothesHandler::Start() {
    found = false;
    key_ = StoreKey(gameObject().name());
    wornKey_ = WornKey(gameObject().name());
    activityKey_ = ActivityKey(scenes::kBoutique);
    auto& prefs = world().service<engine::Prefs>();
    // Here -1 stands for nothing stored, so the first Update writes any other index.
    stored_ = prefs.HasKey(key_) ? prefs.GetInt(key_) : -1;
    // Dressed as the character was when the room was left.
    auto* character = GetComponent<CharacterManager>();
    if (character && prefs.HasKey(wornKey_)) {
        const int dress = prefs.GetInt(wornKey_);
        // A saved number that no longer fits the character's list is ignored, and the dress
        // already on stays.
        if (dress >= 0 && dress < static_cast<int>(character->arrayOfDress.size())) {
            character->currentDressNumber = dress;
            character->ChangeMyDressTo(dress);
        }
    }
    // Forgetting the last known dress makes the next call save whichever one is really active
    // after the restore.
    worn_ = -1;
    RememberWornDress();
}

int ClothesHandler::FirstActiveNewDress() const {
    for (std::size_t i = 0; i < clothes.size(); ++i) {
        if (clothes[i] && clothes[i]->activeSelf()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ClothesHandler::RememberWornDress() {
    const auto* character = GetComponent<CharacterManager>();
    if (!character) {
        return;
    }
    int dress = -1;
    for (std::size_t i = 0; i < character->arrayOfDress.size(); ++i) {
        if (character->arrayOfDress[i] && character->arrayOfDress[i]->activeSelf()) {
            dress = static_cast<int>(i);
            break;
        }
    }
    // With no dress active, the last saved one is kept instead of being replaced by -1.
    if (dress != -1 && dress != worn_) {
        worn_ = dress;
        world().service<engine::Prefs>().SetInt(wornKey_, dress);
    }
}

void ClothesHandler::Update() {
    auto& prefs = world().service<engine::Prefs>();
    // In free play index follows every change to another new dress. In guided play it is taken
    // once: putting on new dress 1 reports the task and sets found, and a later change to dress 2
    // leaves index at 1. The worn dress is still saved in both cases.
    if (prefs.GetInt(activityKey_) != 0) {
        if (const int worn = FirstActiveNewDress(); worn != -1) {
            index = worn;
        }
    } else if (!found) {
        if (const int worn = FirstActiveNewDress(); worn != -1) {
            engine::Log::Info("here");
            if (BoutiqueScript::instance) {
                BoutiqueScript::instance->ShowNextIndicator(taskNumber);
            }
            index = worn;
            found = true;
        }
    }
    // Written when it changes: the stored value is the same as if it were written every frame.
    if (index != stored_) {
        stored_ = index;
        prefs.SetInt(key_, index);
    }
    RememberWornDress();
}

namespace {
const bool registered =
    engine::RegisterType<ClothesHandler, engine::Behaviour>("ClothesHandler", [](auto& t) {
        t.field("clothes", &ClothesHandler::clothes);
        t.field("taskNumber", &ClothesHandler::taskNumber);
        t.field("found", &ClothesHandler::found);
        t.field("index", &ClothesHandler::index);
    });
} // namespace

} // namespace game
