/*
 * Opens and closes a curtain, and lets the clothes behind it be dragged only while it is open. The
 * state is restored in Start and stored on each tap; SetShape fits the collider to it. Closing
 * locks the clothes at once, while opening unlocks them later through a delayed ActiveClothes
 * call.
 */
#include "game/props/tap/CurtainHandler.h"

#include "engine/core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "game/input/CameraController.h"

namespace game {

void CurtainHandler::Start() {
    const int stored = world().service<engine::Prefs>().GetInt(storeKey());
    // A stored value other than 0 or 1 leaves both the scene's state and the collider untouched.
    if (stored == 0) {
        isCurtainOpen = false;
        SetShape(false);
    } else if (stored == 1) {
        isCurtainOpen = true;
        SetShape(true);
        Invoke("ActiveClothes", startUpDelay());
    }
}

void CurtainHandler::Update() {
    // Repeated every frame, so clothes made draggable elsewhere are locked again while the curtain
    // is closed.
    if (!isCurtainOpen) {
        SetClothesDraggable(false);
    }
}

void CurtainHandler::OnMouseDown() {
    CameraController::stop = true;
    auto& prefs = world().service<engine::Prefs>();
    if (isCurtainOpen) {
        isCurtainOpen = false;
        SetShape(false);
        prefs.SetInt(storeKey(), 0);
        SetClothesDraggable(false);
    } else {
        isCurtainOpen = true;
        SetShape(true);
        prefs.SetInt(storeKey(), 1);
        Invoke("ActiveClothes", kOpenDelay);
    }
}

void CurtainHandler::OnMouseUp() {
    CameraController::stop = false;
}

void CurtainHandler::ActiveClothes() {
    // Closed again in the meantime: the next Update locks them again.
    SetClothesDraggable(true);
}

void CurtainHandler::SetShape(bool open) {
    auto* box = GetComponent<engine::BoxCollider2D>();
    if (!box) {
        engine::Log::Warning("CurtainHandler::SetShape(): " + gameObject().name() + " has no box collider");
        return;
    }
    box->offset = open ? kOpenOffset : kClosedOffset;
    box->size = open ? kOpenSize : kClosedSize;
}

void CurtainHandler::SetClothesDraggable(bool allowed) {
    for (const auto& item : clothes) {
        if (item) {
            item->isAllowToDrag = allowed;
        }
    }
}

namespace {
const bool registered =
    engine::RegisterType<CurtainHandler, engine::Behaviour>("CurtainHandler", [](auto& t) {
        t.field("clothes", &CurtainHandler::clothes);
        t.field("isCurtainOpen", &CurtainHandler::isCurtainOpen);
        t.op("OnMouseDown", &CurtainHandler::OnMouseDown);
        t.op("OnMouseUp", &CurtainHandler::OnMouseUp);
        // Start and OnMouseDown pass this same string to Invoke, so a rename has to change all
        // three places.
        t.op("ActiveClothes", &CurtainHandler::ActiveClothes);
    });
} // namespace

} // namespace game
