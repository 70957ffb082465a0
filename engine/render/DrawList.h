#pragma once

#include "engine/render/SpriteTexture.h"

#include <SDL.h>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine {

class SoftwareRasteriser;

// What one frame asks of an SDL renderer, kept instead of sent at once, so that a frame can be
// compared with the one before it and only what changed is drawn again: nothing at all when the
// picture is the same (an idle room), a few rectangles when a little moved (a character breathing,
// a clock hand), everything when a lot did.
//
// Each command remembers the clip it was given and the pixels it can touch. Replaying a rectangle
// clears it to the background and draws, in order, every command that touches it, clipped to it:
// the same pixels a whole frame gives there. That needs a target that keeps its pixels between
// frames (our own surface behind a window); a GPU's back buffer does not, so there everything is
// drawn again whenever anything changed.
//
// The buffers are kept from frame to frame: in steady state recording allocates nothing.
class DrawList {
public:
    // Starts a frame of `size` pixels cleared to `background`.
    void Begin(glm::ivec2 size, SDL_Color background);
    void SetClip(const std::optional<SDL_Rect>& clip);
    // A filled rectangle, blended (SDL renderers only).
    void Fill(const SDL_FRect& rect, SDL_Color color);
    // A texture copied (scaled if the sizes differ) from `source` to `destination`, tinted (SDL
    // renderers only).
    void Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& destination, SDL_Color color);
    // Textured (or, with an empty texture, plain) triangles; indices count from `vertices`' start.
    void AddTriangles(const SpriteTexture& texture, const std::vector<SDL_Vertex>& vertices,
                      const std::vector<int>& indices);

    // Pixels of this frame that differ from `previous` (recorded into another list): none when the
    // two are the same; the whole frame when the sizes or the background differ or when the changes
    // cover most of it. Rectangles that overlap are merged.
    void FindChanges(const DrawList& previous, std::vector<SDL_Rect>& changed) const;

    // Draws everything.
    void Replay(SDL_Renderer* renderer) const;
    void Replay(SoftwareRasteriser& raster) const;
    // Draws these rectangles only (the target must still hold the previous frame elsewhere).
    void Replay(SoftwareRasteriser& raster, const std::vector<SDL_Rect>& rectangles) const;

    std::size_t commandCount() const { return commands_.size(); }
    glm::ivec2 size() const { return size_; }

private:
    enum class Kind : std::uint8_t { Fill, Copy, Triangles };
    struct Command {
        Kind kind = Kind::Fill;
        SDL_Color color{};
        SpriteTexture texture;
        SDL_Rect source{};
        SDL_FRect destination{};
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool clipped = false;
        SDL_Rect clip{};
        // Pixels the command can touch, inside its clip and the frame; empty (w = 0) when none.
        SDL_Rect bounds{};
    };

    void Add(Command command, const SDL_FRect& touched);
    bool Same(const Command& a, const DrawList& other, const Command& b) const;
    void Draw(SDL_Renderer* renderer, const Command& c) const;
    void Draw(SoftwareRasteriser& raster, const Command& c, const SDL_Rect* limit) const;

    glm::ivec2 size_{0};
    SDL_Color background_{};
    std::optional<SDL_Rect> clip_;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine
