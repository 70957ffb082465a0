/*
 * Routes the pointer to buttons and draws the canvases on screen. Drawing and hit testing share
 * one canvas order, walked forwards to draw and backwards to find what is on top. PostUpdate turns
 * a press and a release into a click, remembering the pressed button by handle between frames.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

EventSystem::EventSystem(World& world) : Subsystem(world) {
    world.setInterfaceHitTest([this](glm::vec2 screen) { return Raycast(screen) != nullptr; });
    // Created first, so the registry outlives this service (services go in reverse order).
    world.service<RenderRegistry>().AddScreenDrawer(*this);
}

EventSystem::~EventSystem() {
    // The hit test captures this, so it must be cleared before the service goes away.
    world().setInterfaceHitTest({});
    if (auto* registry = world().findService<RenderRegistry>()) {
        registry->RemoveScreenDrawer(*this);
    }
}

void EventSystem::DrawOnScreen(FrameRenderer& renderer) {
    // Syncs again because the camera may have moved since PostUpdate.
    SyncCanvases();
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        for (Graphic* g : canvas->gameObject().GetComponentsInChildren<Graphic>()) {
            if (g->isActiveAndEnabled()) {
                g->Draw(renderer);
            }
        }
    }
}

void EventSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
        canvases_.push_back(&canvas);
    }
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

std::vector<Canvas*> EventSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_) {
        // Nested canvases are left out: their graphics are already found below the root canvas and
        // would otherwise be drawn twice.
        if (c->isActiveAndEnabled() && c->isRootCanvas()) {
            out.push_back(c);
        }
    }
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->enableOrder() < b->enableOrder();
    });
    return out;
}

void EventSystem::SyncCanvases() {
    for (Canvas* c : canvases_) {
        c->Sync();
    }
}

// Goes through canvases and graphics in reverse draw order, so the topmost hit wins. A raycast
// target that belongs to no button still ends the search and covers the buttons beneath it.
Graphic* EventSystem::Raycast(glm::vec2 screen) const {
    const std::vector<Canvas*> canvases = CanvasesInDrawOrder();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const std::vector<Graphic*> graphics = (*c)->gameObject().GetComponentsInChildren<Graphic>();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            if ((*g)->raycastTarget && (*g)->isActiveAndEnabled() && (*g)->ContainsScreenPoint(screen)) {
                return *g;
            }
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
    return Raycast(world().input().pointerPosition()) != nullptr;
}

GameObject* EventSystem::currentSelectedGameObject() const {
    return selected_.get();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    selected_.reset(object);
}

void EventSystem::EarlyUpdate() {
    SyncCanvases();
}

void EventSystem::PostUpdate() {
    // Lines the canvases up with the camera as it is now, before the pointer is tested against
    // them.
    SyncCanvases();
    const Input& input = world().input();
    // The hit graphic may be a child of the button, such as its label, so the button is looked up
    // through the parents.
    auto buttonAt = [this](glm::vec2 screen) -> Button* {
        Graphic* hit = Raycast(screen);
        return hit ? hit->gameObject().GetComponentInParent<Button>() : nullptr;
    };
    if (input.mouseButtonDown()) {
        Button* button = buttonAt(input.pointerPosition());
        if (button && button->isActiveAndEnabled() && button->interactable) {
            pressed_.reset(button);
            button->SetHeld(true);
            selected_.reset(&button->gameObject());
        }
    }
    // Tested separately from the press, so a press and release within one frame still click.
    if (input.mouseButtonUp()) {
        Button* button = pressed_.get();
        // Cleared before the click runs, so handlers already see no pressed button and no
        // selection.
        pressed_.reset();
        selected_.reset();
        if (button) {
            button->SetHeld(false);
            // Releasing elsewhere, or on a button disabled in the meantime, ends the hold without
            // a click.
            if (buttonAt(input.pointerPosition()) == button && button->isActiveAndEnabled() &&
                button->interactable) {
                // A handler may destroy the button, so the event is raised only if the handle
                // still resolves after Click.
                Handle<Button> clicked(button);
                button->Click();
                if (clicked) {
                    OnButtonClicked.Raise(*clicked);
                }
            }
        }
    }
}

} // namespace engine
