#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"
#include "engine/render/ScreenDrawer.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Button;
class Canvas;
class GameObject;
class Graphic;

// The user interface's input: which element is under the pointer, presses and clicks of buttons,
// and the selected element. Created with the first canvas; installs the world's interface hit
// test, so a press that starts on an element presses nothing in the world.
//
// Presses are handled after the behaviours' Update (PostUpdate): on the frame a press starts, the
// game still sees no selection but sees the pointer over the element; the button held stays
// selected until the frame after it is released.
//
// It also draws the canvases over the world: the frame renderer calls it as a ScreenDrawer.
class EventSystem final : public Subsystem, public ScreenDrawer {
public:
    explicit EventSystem(World& world);
    ~EventSystem() override;

    // The pointer (finger 0 or the mouse) is over a raycast-target element of an active canvas.
    bool IsPointerOverGameObject() const;
    // The button object being held, or nullptr.
    GameObject* currentSelectedGameObject() const;
    void SetSelectedGameObject(GameObject* object);

    // Front-most raycast-target element at a screen point (pixels, origin bottom left).
    Graphic* Raycast(glm::vec2 screen) const;

    // Root canvases, back to front.
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    // Moves every root canvas onto the main camera's view.
    void SyncCanvases();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    std::uint64_t NextEnableOrder() { return ++enableCounter_; }

    void EarlyUpdate() override;
    void PostUpdate() override;

    // Raised after every click of a button, once its own bindings and listeners have run: so that
    // every button of a scene can be heard without each naming a sound.
    Event<Button&> OnButtonClicked;
    // Every root canvas on the main camera's view, then each one's active graphics, back to front.
    void DrawOnScreen(FrameRenderer& renderer) override;

private:
    std::vector<Canvas*> canvases_;
    Handle<Button> pressed_;
    Handle<GameObject> selected_;
    std::uint64_t enableCounter_ = 0;
};

} // namespace engine
