#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRasteriser.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class World;
class Renderer;
class SpriteRenderer;
class SkinnedSpriteMesh;
class LineRenderer;
class ParticleSystem;
struct Sprite;

// Draws a world through one SDL renderer: the main camera's view cleared to its background colour,
// every enabled world renderer back to front (sorting layer, order, tie-break), what is drawn on the
// screen over it (the user interface, a ScreenDrawer), and the overlay quads over everything.
//
// The view: the camera shows 2 x orthographicSize world units vertically at any window size, and as
// much horizontally as the window's aspect gives (the same mapping as Camera::ScreenToWorldPoint,
// so touches land where things are drawn). On the 1920x1080 reference screen with the default
// size 5.4 that is 100 pixels per world unit. A narrower or wider window shows less or more at the
// sides; nothing is letterboxed.
//
// Everything is drawn as textured triangles, so a full 3D transform (a door rotated about y
// narrows) is projected orthographically by dropping z. Two back ends: an SDL renderer (the
// window; unrotated quads become plain copies there) or an ARGB8888 surface drawn by our own
// SoftwareRasteriser (headless frames, screenshots, tests). Draws with the same texture and clip
// are batched; the batch buffers are kept between frames.
class FrameRenderer {
public:
    explicit FrameRenderer(SDL_Renderer* renderer);
    explicit FrameRenderer(SDL_Surface* target);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // One full frame into the renderer's current target (not presented).
    void Draw(World& world);
    // The frame drawn only where it differs from the one drawn before, when the target still holds
    // that one (`targetKeepsPixels`), else all of it when anything differs. Returns false, having
    // drawn nothing, when the picture is the same. A surface target always draws everything.
    [[nodiscard]] bool DrawChanges(World& world, bool targetKeepsPixels);
    // The target no longer holds what was drawn (a new window surface): the next frame draws all.
    void ForgetDrawn();
    // Where the last DrawChanges drew (the whole frame when it drew everything).
    const std::vector<SDL_Rect>& changedRectangles() const { return changed_; }

    // Null when drawing into a surface.
    SDL_Renderer* sdl() const { return renderer_; }
    // The software back end, or null.
    const SoftwareRasteriser* rasteriser() const { return raster_.get(); }
    TextureCache& textures() { return textures_; }
    TextCache& texts() { return texts_; }
    const std::filesystem::path& assetRoot() const { return assetRoot_; }
    const std::filesystem::path& fontFolder() const { return fontFolder_; }

    // ---- primitives, used by the world renderers' drawing and by the interface elements

    // Maps an object's local plane (z = 0) to output pixels (y down): p = origin + x * axisX + y * axisY.
    struct Projection {
        glm::vec2 origin{0.0f};
        glm::vec2 axisX{0.0f};
        glm::vec2 axisY{0.0f};
        glm::vec2 operator()(glm::vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
    };
    Projection Project(const glm::mat4& localToWorld) const;
    // A world point in output pixels (y down).
    glm::vec2 ToPixels(const glm::vec3& world) const;
    // A screen point of the game (origin bottom left) in output pixels, and back.
    glm::vec2 ScreenToPixels(glm::vec2 screen) const { return {screen.x, output_.y - screen.y}; }
    glm::vec2 outputSize() const { return output_; }

    struct SpriteDraw {
        const Sprite* sprite = nullptr;
        glm::vec2 localMin{0.0f};
        glm::vec2 size{0.0f};
        // Local units per sprite pixel: the scale at which the sliced border is kept.
        float unitsPerSpritePixel = 0.01f;
        Color color = Color::White();
        bool flipX = false;
        bool flipY = false;
        bool sliced = false;
        glm::vec4 border{0.0f}; // sprite pixels: left, bottom, right, top
    };
    void DrawSprite(const Projection& projection, const SpriteDraw& draw);
    // A textured (or, with a null texture, plain) polygon given as a fan around vertex 0, local
    // coordinates with their texture coordinates.
    void DrawFan(const Projection& projection, const SpriteTexture& texture,
                 const std::vector<glm::vec2>& local, const std::vector<glm::vec2>& uv, Color color);
    // A texture on the quad of a local rectangle (uv: u0, v0, u1, v1 at min and max).
    void DrawTexturedRect(const Projection& projection, const SpriteTexture& texture, glm::vec2 localMin,
                          glm::vec2 size, glm::vec4 uv, Color color);
    // Whether a local rectangle drawn through `projection` touches the output.
    bool Visible(const Projection& projection, glm::vec2 localMin, glm::vec2 size) const;
    // Texture for a sprite drawn through `projection`, at the size it covers on screen.
    SpriteTexture TextureFor(const Projection& projection, const SpriteDraw& draw);

    // Clip rectangle in output pixels, or none.
    void SetClip(const std::optional<SDL_Rect>& clip);
    // Sends the batched triangles to SDL.
    void Flush();

    static SDL_Color ToSdl(Color c);

private:
    void BeginView(World& world);
    void DrawWorld(World& world);
    void DrawRenderer(World& world, Renderer& renderer);
    void DrawSpriteRenderer(World& world, SpriteRenderer& sprite);
    void DrawSkinned(SkinnedSpriteMesh& mesh);
    void DrawLine(LineRenderer& line);
    void DrawParticles(ParticleSystem& particles);
    void DrawScreenDrawers(World& world);
    void DrawOverlay(World& world);
    void Batch(const SpriteTexture& texture);
    int AddVertex(glm::vec2 pixel, glm::vec2 uv, SDL_Color color);

    SDL_Renderer* renderer_;
    SDL_Surface* target_ = nullptr;
    std::unique_ptr<SoftwareRasteriser> raster_;
    TextureCache textures_;
    TextCache texts_;
    std::filesystem::path assetRoot_;
    std::filesystem::path fontFolder_;

    glm::vec2 output_{0.0f};
    glm::vec2 cameraPosition_{0.0f};
    float pixelsPerUnit_ = 100.0f;

    SpriteTexture batchTexture_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::optional<SDL_Rect> clip_;
    std::vector<glm::vec2> scratchLocal_, scratchUv_;

    // The frame being recorded, the last one sent, and what differs between them.
    void Keep();
    void Send(const std::vector<SDL_Rect>* only);
    DrawList list_;
    DrawList drawn_;
    std::vector<SDL_Rect> changed_;
    bool haveDrawn_ = false;
    bool sendAll_ = true;
    std::uint64_t drawnGeneration_ = 0;
};

} // namespace engine
