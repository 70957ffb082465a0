#pragma once

namespace engine {

class FrameRenderer;

// Something drawn in screen space over the world's renderers each frame, such as the user interface.
// The renderer module draws what registers with RenderRegistry::AddScreenDrawer without knowing what
// it is, so the modules above it (the interface) depend on it and not the other way round.
class ScreenDrawer {
public:
    virtual ~ScreenDrawer() = default;
    virtual void DrawOnScreen(FrameRenderer& renderer) = 0;

protected:
    ScreenDrawer() = default;
    ScreenDrawer(const ScreenDrawer&) = default;
    ScreenDrawer& operator=(const ScreenDrawer&) = default;
};

} // namespace engine
