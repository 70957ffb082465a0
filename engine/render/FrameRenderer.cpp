/*
 * Turns a world into one frame: its renderers from back to front, then the screen drawers, then
 * the overlay, all recorded in a DrawList that goes to an SDL renderer or to the software
 * rasteriser. BeginView sets the output size and camera mapping that projection and culling rely
 * on, so it runs before any drawing. Triangles gather in a batch that is flushed when the texture
 * or clip changes or a plain copy comes between, which keeps the painting order. Draw sends the
 * whole frame, while DrawChanges first compares it with the last one kept.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/core/Assets.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/ScreenDrawer.h"
#include "engine/render/SkinnedSpriteMesh.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Clamping first makes bright colours saturate instead of wrapping: 1.5 gives 255, and 0.5 gives
// 128.
std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Rectangle of world bounds in output pixels.
SDL_Rect PixelRect(const FrameRenderer& fr, const Bounds& b) {
    // World y grows upwards and pixel y downwards, so the two corners swap in y and are sorted
    // again below. Rounding goes outwards to take in partly covered pixels: 10.2 to 19.5 becomes x
    // 10, width 10.
    const glm::vec2 a = fr.ToPixels(b.min());
    const glm::vec2 c = fr.ToPixels(b.max());
    const int x0 = static_cast<int>(std::floor(std::min(a.x, c.x)));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, c.y)));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, c.x)));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, c.y)));
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), texts_(renderer) {
    vertices_.reserve(4096);
    indices_.reserve(8192);
}

// The surface's size is read again for every frame, so it must outlive this object. A null
// renderer_ is what sends later code down the rasteriser's path: triangles only, because DrawList
// skips fills and copies there.
FrameRenderer::FrameRenderer(SDL_Surface* target)
    : renderer_(nullptr), target_(target), raster_(std::make_unique<SoftwareRasteriser>(target)),
      textures_(nullptr), texts_(nullptr) {
    vertices_.reserve(4096);
    indices_.reserve(8192);
}

FrameRenderer::~FrameRenderer() = default;

SDL_Color FrameRenderer::ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

void FrameRenderer::BeginView(World& world) {
    int w = 0, h = 0;
    if (renderer_) {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    } else {
        w = target_->w;
        h = target_->h;
    }
    output_ = {static_cast<float>(w), static_cast<float>(h)};
    const Camera* camera = world.mainCamera();
    // Without a camera the screen drawers and the overlay still run, so the mapping gets a
    // fallback: half the reference height in world units, centred on the world's origin.
    const float size = camera ? camera->orthographicSize : kReferenceHeight / kPixelsPerUnit * 0.5f;
    cameraPosition_ = camera ? glm::vec2(camera->transform().position()) : glm::vec2(0.0f);
    // orthographicSize is half the view's height in world units: 1080 pixels with size 5 give 108
    // pixels per unit. A size of zero or less gives 0, which puts every point at the centre
    // instead of dividing by zero.
    pixelsPerUnit_ = size > 0.0f ? output_.y / (2.0f * size) : 0.0f;
}

glm::vec2 FrameRenderer::ToPixels(const glm::vec3& p) const {
    // The camera's position lands in the middle of the output. At 1920 by 1080, 108 pixels per
    // unit and the camera at the origin, (1, 1) maps to (1068, 432).
    return {output_.x * 0.5f + (p.x - cameraPosition_.x) * pixelsPerUnit_,
            output_.y * 0.5f - (p.y - cameraPosition_.y) * pixelsPerUnit_};
}

FrameRenderer::Projection FrameRenderer::Project(const glm::mat4& m) const {
    // Orthographic: the map from the local plane to the screen is affine, so three points fix it.
    const glm::vec2 o = ToPixels(glm::vec3(m[3]));
    Projection p;
    p.origin = o;
    // Columns 0 and 1 are the local x and y axes in world space. Their y is negated because pixel
    // rows run downwards, so an unrotated, unscaled y axis becomes (0, -pixelsPerUnit_).
    p.axisX = glm::vec2(m[0].x, -m[0].y) * pixelsPerUnit_;
    p.axisY = glm::vec2(m[1].x, -m[1].y) * pixelsPerUnit_;
    return p;
}

void FrameRenderer::Draw(World& world) {
    const Assets& assets = world.service<Assets>();
    if (assetRoot_ != assets.root() || fontFolder_ != assets.fontFolder()) {
        assetRoot_ = assets.root();
        fontFolder_ = assets.fontFolder();
    }
    BeginView(world);
    // Begin below drops the list's clip, so clip_ is reset here to agree with it; otherwise
    // SetClip could take a clip for unchanged that the list no longer has.
    SetClip(std::nullopt);
    const Camera* camera = world.mainCamera();
    const SDL_Color bg = ToSdl(camera ? camera->backgroundColor : Color::Black());
    list_.Begin(glm::ivec2(output_), bg);
    if (camera) {
        DrawWorld(world);
    }
    DrawScreenDrawers(world);
    DrawOverlay(world);
    // The last batch is still waiting in vertices_ and must enter the list before the list is sent
    // or compared.
    Flush();
    SetClip(std::nullopt);
    textures_.EndFrame();
    texts_.EndFrame();
    // DrawChanges clears sendAll_ so that it can compare the recorded list first and send it
    // itself.
    if (sendAll_) {
        Send(nullptr);
        Keep();
    }
}

// Makes the list just recorded the one to compare with next time. The swap hands the older list's
// buffers to the next frame, whose Begin empties them. Sending must come before this, since list_
// holds the older frame afterwards.
void FrameRenderer::Keep() {
    std::swap(list_, drawn_);
    drawnGeneration_ = textures_.generation() + texts_.generation();
    haveDrawn_ = true;
}

// `only` narrows the work for the rasteriser; an SDL renderer gets the whole list in either case.
void FrameRenderer::Send(const std::vector<SDL_Rect>* only) {
    if (raster_) {
        if (only) {
            list_.Replay(*raster_, *only);
        } else {
            list_.Replay(*raster_);
        }
    } else {
        list_.Replay(renderer_);
    }
}

// Records the frame, then sends as little as it can. Returns false when nothing differs from the
// last frame and nothing was sent, and true otherwise.
bool FrameRenderer::DrawChanges(World& world, bool targetKeepsPixels) {
    sendAll_ = false;
    Draw(world);
    sendAll_ = true;
    // A texture that went may come back at the same address with other pixels: compare nothing then.
    const bool comparable = haveDrawn_ && drawnGeneration_ == textures_.generation() + texts_.generation();
    if (comparable) {
        list_.FindChanges(drawn_, changed_);
        if (changed_.empty()) {
            Keep();
            return false;
        }
    }
    // A partial redraw needs a comparable last frame, a target that still holds it, and the
    // rasteriser. One rectangle of the output's size is a full redraw, so it takes the plain
    // replay instead.
    const bool partial = comparable && targetKeepsPixels && raster_ &&
                         !(changed_.size() == 1 && changed_.front().w == static_cast<int>(output_.x) &&
                           changed_.front().h == static_cast<int>(output_.y));
    if (!partial) {
        // From here changed_ describes what is redrawn, also when the comparison was skipped.
        changed_.assign(1, SDL_Rect{0, 0, static_cast<int>(output_.x), static_cast<int>(output_.y)});
    }
    Send(partial ? &changed_ : nullptr);
    Keep();
    return true;
}

// With nothing to compare against, the next DrawChanges sends the whole frame even if the picture
// is the same.
void FrameRenderer::ForgetDrawn() {
    haveDrawn_ = false;
}

// ---------------------------------------------------------------- batching

void FrameRenderer::Batch(const SpriteTexture& texture) {
    // The flush must come before the new texture is stored, because it records the waiting
    // triangles with batchTexture_.
    if (texture.key() != batchTexture_.key()) {
        Flush();
        batchTexture_ = texture;
    }
}

// Moves the waiting triangles into the list, if there are any. Vertex numbers then start at 0
// again, so an index never reaches into another batch.
void FrameRenderer::Flush() {
    if (!indices_.empty()) {
        list_.AddTriangles(batchTexture_, vertices_, indices_);
    }
    vertices_.clear();
    indices_.clear();
}

void FrameRenderer::SetClip(const std::optional<SDL_Rect>& clip) {
    const bool same =
        clip_.has_value() == clip.has_value() &&
        (!clip || (clip_->x == clip->x && clip_->y == clip->y && clip_->w == clip->w && clip_->h == clip->h));
    // Returning before the flush keeps a run of sprites with the same clip in one batch.
    if (same) {
        return;
    }
    // The waiting triangles were made under the old clip, so they are recorded before it changes.
    Flush();
    clip_ = clip;
    list_.SetClip(clip_);
}

// The returned index counts within the current batch and is void after the next Flush.
int FrameRenderer::AddVertex(glm::vec2 pixel, glm::vec2 uv, SDL_Color color) {
    vertices_.push_back(SDL_Vertex{{pixel.x, pixel.y}, color, {uv.x, uv.y}});
    return static_cast<int>(vertices_.size()) - 1;
}

// ---------------------------------------------------------------- primitives

SpriteTexture FrameRenderer::TextureFor(const Projection& p, const SpriteDraw& d) {
    if (!d.sprite || d.sprite->pixelSize.x <= 0.0f || d.sprite->pixelSize.y <= 0.0f) {
        return {};
    }
    const float lx = glm::length(p.axisX);
    const float ly = glm::length(p.axisY);
    float scale;
    if (d.sliced) {
        // A sliced sprite's borders keep their scale however large the rectangle is, so the size
        // plays no part.
        scale = std::max(lx, ly) * d.unitsPerSpritePixel;
    } else {
        // Output pixels per sprite pixel, taking the larger axis so that neither lacks detail: a
        // sprite 100 pixels wide, drawn 2 units wide at 108 pixels per unit, gives 2.16 for x.
        scale = std::max(lx * std::abs(d.size.x) / d.sprite->pixelSize.x,
                         ly * std::abs(d.size.y) / d.sprite->pixelSize.y);
    }
    return textures_.Get(*d.sprite, assetRoot_, scale);
}

// Draws a rectangle of the local plane. uv holds the texture coordinates at `lo` in x and y and
// those at `lo + size` in z and w, so swapping a pair mirrors the picture. On an SDL renderer an
// upright, unmirrored rectangle becomes a fill or copy; the rest joins the batch as triangles.
void FrameRenderer::DrawTexturedRect(const Projection& p, const SpriteTexture& texture, glm::vec2 lo,
                                     glm::vec2 size, glm::vec4 uv, Color color) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0 || size.x == 0.0f || size.y == 0.0f) {
        return;
    }
    const glm::vec2 a = p(lo);
    const glm::vec2 b = p(lo + size);
    const float du = uv.z - uv.x;
    const float dv = uv.w - uv.y;
    const float screenDx = b.x - a.x;
    const float screenDy = b.y - a.y;
    const bool axisAligned = std::abs(p.axisX.y) < 1e-4f && std::abs(p.axisY.x) < 1e-4f;
    // Texture u must grow with screen x and v with screen y (downwards) for a plain copy.
    const bool unflipped = du * screenDx >= 0.0f && dv * screenDy >= 0.0f;
    if (renderer_ && axisAligned && unflipped) {
        // A plain copy: the software renderer blits it much faster than it fills triangles.
        Flush();
        // The triangles just flushed were drawn earlier and must lie under this copy. The smaller
        // of both ends is the left or top edge, whichever way the rectangle runs.
        const SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(screenDx), std::abs(screenDy)};
        if (!texture.texture) {
            list_.Fill(dst, c);
            return;
        }
        // Rounded to whole texels, with at least one each way so that a thin slice does not get an
        // empty source. The part from u 0 to 0.25 of a texture 64 texels wide gives x 0 and w 16.
        const SDL_Rect src{static_cast<int>(std::lround(std::min(uv.x, uv.z) * texture.size.x)),
                           static_cast<int>(std::lround(std::min(uv.y, uv.w) * texture.size.y)),
                           std::max(1, static_cast<int>(std::lround(std::abs(du) * texture.size.x))),
                           std::max(1, static_cast<int>(std::lround(std::abs(dv) * texture.size.y)))};
        list_.Copy(texture.texture, src, dst, c);
        return;
    }

    // Triangles. SDL's own software renderer (the window's fallback) overflows its fixed-point
    // interpolation and crashes when a triangle's pixel area times its texture's size gets large,
    // so there big quads are cut into a grid. Our rasteriser takes them whole.
    int nx = 1, ny = 1;
    if (renderer_) {
        const float lenX = glm::length(p.axisX) * std::abs(size.x);
        const float lenY = glm::length(p.axisY) * std::abs(size.y);
        const float texSide =
            texture.valid() ? static_cast<float>(std::max(texture.size.x, texture.size.y)) : 1.0f;
        // The cell's area times the texture's longer side stays within 6.0e7, until the lower
        // limit of 32 pixels or the cap of 64 cells takes over. A side of 2048 texels gives cells
        // of about 171 pixels, so a rectangle 1000 pixels long is cut into 6.
        const float maxCell = std::clamp(std::sqrt(6.0e7f / std::max(texSide, 1.0f)), 32.0f, 1024.0f);
        nx = std::clamp(static_cast<int>(std::ceil(lenX / maxCell)), 1, 64);
        ny = std::clamp(static_cast<int>(std::ceil(lenY / maxCell)), 1, 64);
    }
    Batch(texture);
    // Taken after Batch, which may flush and so restart the vertex numbers.
    const int base = static_cast<int>(vertices_.size());
    for (int j = 0; j <= ny; ++j) {
        const float fy = static_cast<float>(j) / ny;
        for (int i = 0; i <= nx; ++i) {
            const float fx = static_cast<float>(i) / nx;
            // Neighbouring cells share these grid points, so the cuts leave no gaps.
            AddVertex(p({lo.x + size.x * fx, lo.y + size.y * fy}), {uv.x + du * fx, uv.y + dv * fy}, c);
        }
    }
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const int v = base + j * (nx + 1) + i;
            // Two triangles for each cell, in rows of nx + 1 vertices: with nx = 1 and base 0 they
            // are 0 1 3 and 0 3 2.
            for (int k : {v, v + 1, v + nx + 2, v, v + nx + 2, v + nx + 1}) {
                indices_.push_back(k);
            }
        }
    }
}

// Every triangle shares the first point: five points give 0 1 2, 0 2 3 and 0 3 4. This fills the
// outline properly when it is convex. Points without a matching uv use (0, 0).
void FrameRenderer::DrawFan(const Projection& p, const SpriteTexture& texture,
                            const std::vector<glm::vec2>& local, const std::vector<glm::vec2>& uv,
                            Color color) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0 || local.size() < 3) {
        return;
    }
    Batch(texture);
    const int base = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < local.size(); ++i) {
        AddVertex(p(local[i]), i < uv.size() ? uv[i] : glm::vec2(0.0f), c);
    }
    for (int i = 1; i + 1 < static_cast<int>(local.size()); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

// Tests the box around the four projected corners, all of which count because the rectangle may be
// rotated. The box can touch the screen where the rectangle itself does not, which costs a
// needless draw but never drops a visible sprite.
bool FrameRenderer::Visible(const Projection& p, glm::vec2 lo, glm::vec2 size) const {
    const glm::vec2 corners[4] = {p(lo), p({lo.x + size.x, lo.y}), p(lo + size), p({lo.x, lo.y + size.y})};
    glm::vec2 mn = corners[0], mx = corners[0];
    for (const glm::vec2& c : corners) {
        mn = glm::min(mn, c);
        mx = glm::max(mx, c);
    }
    // Written so that NaN reads as not visible.
    return mx.x >= 0.0f && mx.y >= 0.0f && mn.x <= output_.x && mn.y <= output_.y;
}

// Draws a sprite as one cell or, when sliced, as up to nine: the corners keep their size while the
// edges and the middle stretch.
void FrameRenderer::DrawSprite(const Projection& p, const SpriteDraw& d) {
    // Off screen: not even rasterised (a wide room's far end waits until the camera gets there).
    if (!Visible(p, d.localMin, d.size)) {
        return;
    }
    const SpriteTexture texture = TextureFor(p, d);
    if (!texture.valid() || d.size.x == 0.0f || d.size.y == 0.0f) {
        return;
    }
    // Texture v runs downwards: the bottom of the rectangle is v = 1. Flipping swaps the texture
    // coordinates of a cell (and, when sliced, mirrors which border goes where).
    auto drawCell = [&](glm::vec2 lo, glm::vec2 size, glm::vec4 uv) {
        if (d.flipX) {
            std::swap(uv.x, uv.z);
        }
        if (d.flipY) {
            std::swap(uv.y, uv.w);
        }
        DrawTexturedRect(p, texture, lo, size, uv, d.color);
    };
    if (!d.sliced) {
        drawCell(d.localMin, d.size, {0.0f, 1.0f, 1.0f, 0.0f});
        return;
    }

    const glm::vec2 px = d.sprite->pixelSize;
    const float upp = d.unitsPerSpritePixel;
    // The border holds left, bottom, right and top in sprite pixels; upp turns them into local
    // units, so 20 pixels at 0.01 units each make 0.2.
    float left = d.border.x * upp, bottom = d.border.y * upp, right = d.border.z * upp,
          top = d.border.w * upp;
    // A rectangle smaller than its borders shrinks the borders alike.
    if (left + right > std::abs(d.size.x) && left + right > 0.0f) {
        // Borders of 0.3 and 0.1 in a width of 0.2 give f = 0.5 and become 0.15 and 0.05, leaving
        // nothing for the middle.
        const float f = std::abs(d.size.x) / (left + right);
        left *= f;
        right *= f;
    }
    if (bottom + top > std::abs(d.size.y) && bottom + top > 0.0f) {
        const float f = std::abs(d.size.y) / (bottom + top);
        bottom *= f;
        top *= f;
    }
    const glm::vec2 lo = d.localMin;
    const float xs[4] = {lo.x, lo.x + left, lo.x + d.size.x - right, lo.x + d.size.x};
    const float ys[4] = {lo.y, lo.y + bottom, lo.y + d.size.y - top, lo.y + d.size.y};
    // The texture is cut at the full borders even when the drawn ones were shrunk, so a shrunk
    // border shows its whole picture, squeezed. A border of 16 in a sprite 64 pixels wide cuts at
    // u = 0.25.
    const float us[4] = {0.0f, d.border.x / px.x, 1.0f - d.border.z / px.x, 1.0f};
    const float vs[4] = {1.0f, 1.0f - d.border.y / px.y, d.border.w / px.y, 0.0f};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            glm::vec2 cellLo{xs[i], ys[j]};
            const glm::vec2 cellSize{xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (cellSize.x == 0.0f || cellSize.y == 0.0f) {
                continue;
            }
            // A flipped sprite mirrors each cell's place; drawCell mirrors its texture.
            if (d.flipX) {
                // Mirrors the cell about the rectangle's middle: with lo.x 0 and width 10, the
                // cell from 0 to 2 moves to 8 and covers 8 to 10.
                cellLo.x = 2.0f * lo.x + d.size.x - xs[i + 1];
            }
            if (d.flipY) {
                cellLo.y = 2.0f * lo.y + d.size.y - ys[j + 1];
            }
            drawCell(cellLo, cellSize, {us[i], vs[j], us[i + 1], vs[j + 1]});
        }
    }
}

// ---------------------------------------------------------------- world

void FrameRenderer::DrawWorld(World& world) {
    auto* registry = world.findService<RenderRegistry>();
    if (!registry) {
        return;
    }
    // This order decides what covers what, so batching may join neighbours but not reorder them.
    for (Renderer* r : registry->SortedBackToFront()) {
        DrawRenderer(world, *r);
    }
    // The last sprite may have left a mask's clip behind.
    SetClip(std::nullopt);
}

// Picks the drawing by the renderer's concrete type. A type without a branch here is skipped
// without a message.
void FrameRenderer::DrawRenderer(World& world, Renderer& r) {
    if (auto* s = dynamic_cast<SpriteRenderer*>(&r)) {
        DrawSpriteRenderer(world, *s);
    } else if (auto* m = dynamic_cast<SkinnedSpriteMesh*>(&r)) {
        DrawSkinned(*m);
    } else if (auto* l = dynamic_cast<LineRenderer*>(&r)) {
        DrawLine(*l);
    } else if (auto* ps = dynamic_cast<ParticleSystem*>(&r)) {
        DrawParticles(*ps);
    }
}

// Draws the sprite once without a clip, once inside the masks' box, or up to four times around it,
// depending on its mask setting.
void FrameRenderer::DrawSpriteRenderer(World& world, SpriteRenderer& s) {
    if (!s.sprite) {
        return;
    }
    SpriteDraw d;
    d.sprite = s.sprite.get();
    d.size = s.drawnSize();
    d.localMin = s.localMin();
    d.unitsPerSpritePixel = 1.0f / kPixelsPerUnit;
    d.color = s.color;
    d.flipX = s.flipX;
    d.flipY = s.flipY;
    d.sliced = s.drawMode == SpriteDrawMode::Sliced;
    d.border = s.border;
    const Projection p = Project(s.transform().localToWorld());

    if (s.maskInteraction == SpriteMaskInteraction::None) {
        SetClip(std::nullopt);
        DrawSprite(p, d);
        return;
    }
    // Masks clip by the box around all enabled masks.
    const auto& masks = world.service<RenderRegistry>().masks();
    // Starting from the first mask's bounds, not from a default box, keeps the world's origin out
    // of the union. Without masks it stays unset: "inside" then draws nothing and "outside" draws
    // the whole sprite.
    std::optional<Bounds> box;
    for (const SpriteMask* m : masks) {
        const Bounds b = m->bounds();
        if (box) {
            box->Encapsulate(b);
        } else {
            box = b;
        }
    }
    if (s.maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
        if (!box) {
            return; // nothing is inside a mask
        }
        const SDL_Rect r = PixelRect(*this, *box);
        if (r.w > 0 && r.h > 0) {
            SetClip(r);
            DrawSprite(p, d);
        }
        return;
    }
    if (!box) {
        SetClip(std::nullopt);
        DrawSprite(p, d);
        return;
    }
    // Outside: the four bands around the mask's box.
    const SDL_Rect r = PixelRect(*this, *box);
    const int w = static_cast<int>(output_.x), h = static_cast<int>(output_.y);
    // The upper and lower bands span the full width and the side bands just the box's rows, so no
    // two overlap and a translucent sprite is not blended twice. For a box at (200, 100) of 300 by
    // 200 in an 800 by 600 output, the heights are 100 and 300 and the side widths 200 and 300.
    const SDL_Rect bands[4] = {{0, 0, w, r.y},
                               {0, r.y + r.h, w, h - (r.y + r.h)},
                               {0, r.y, r.x, r.h},
                               {r.x + r.w, r.y, w - (r.x + r.w), r.h}};
    for (const SDL_Rect& band : bands) {
        // A box that reaches or passes an edge of the output leaves that band with a size of zero
        // or less.
        if (band.w > 0 && band.h > 0) {
            SetClip(band);
            DrawSprite(p, d);
        }
    }
}

void FrameRenderer::DrawSkinned(SkinnedSpriteMesh& m) {
    if (!m.sprite) {
        return;
    }
    SetClip(std::nullopt);
    SpriteDraw d;
    d.sprite = m.sprite.get();
    d.size = m.drawnSize();
    // The pivot is a fraction of the size and lands on the transform's origin: pivot (0.5, 0) with
    // size (2, 4) starts the rectangle at (-1, 0).
    d.localMin = -m.pivot * d.size;
    d.color = m.color;
    d.flipX = m.flipX;
    DrawSprite(Project(m.transform().localToWorld()), d);
}

// Builds an untextured strip with two vertices for each point, half the width to either side.
// Width and colour change evenly along the length, which is measured in x and y only because the
// view ignores z.
void FrameRenderer::DrawLine(LineRenderer& line) {
    const auto& pts = line.positions;
    if (pts.size() < 2) {
        return;
    }
    SetClip(std::nullopt);
    float total = 0.0f;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        total += glm::length(glm::vec2(pts[i] - pts[i - 1]));
    }
    Batch(SpriteTexture{});
    const int base = static_cast<int>(vertices_.size());
    float along = 0.0f;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i > 0) {
            along += glm::length(glm::vec2(pts[i] - pts[i - 1]));
        }
        // The share of the length covered so far, not of the points: for points at 0, 1 and 4 the
        // middle one gets 0.25. When all points coincide the point's number decides, which avoids
        // dividing by zero.
        const float t =
            total > 0.0f ? along / total : static_cast<float>(i) / static_cast<float>(pts.size() - 1);
        // Direction at a point: the average of its two segments, so joints do not pinch.
        const glm::vec2 prev = glm::vec2(pts[i > 0 ? i - 1 : i]);
        const glm::vec2 next = glm::vec2(pts[i + 1 < pts.size() ? i + 1 : i]);
        glm::vec2 dir = next - prev;
        // A line that doubles back on itself can have both neighbours in one place. Normalising
        // that zero vector would give NaN, so the x axis stands in.
        if (glm::length(dir) < 1e-6f) {
            dir = {1.0f, 0.0f};
        }
        dir = glm::normalize(dir);
        const glm::vec2 normal{-dir.y, dir.x};
        const float halfWidth = (line.startWidth + (line.endWidth - line.startWidth) * t) * 0.5f;
        const SDL_Color c = ToSdl(Lerp(line.startColor, line.endColor, t));
        const glm::vec3 p = pts[i];
        AddVertex(ToPixels(p + glm::vec3(normal * halfWidth, 0.0f)), {0.0f, 0.0f}, c);
        AddVertex(ToPixels(p - glm::vec3(normal * halfWidth, 0.0f)), {0.0f, 0.0f}, c);
    }
    for (int i = 0; i + 1 < static_cast<int>(pts.size()); ++i) {
        const int a = base + i * 2;
        // Points i and i + 1 own vertices a, a + 1 and a + 2, a + 3. With base 0 and i = 1 the
        // triangles are 2 3 5 and 2 5 4.
        for (int k : {a, a + 1, a + 3, a, a + 3, a + 2}) {
            indices_.push_back(k);
        }
    }
}

void FrameRenderer::DrawParticles(ParticleSystem& ps) {
    const auto& particles = ps.particles();
    if (particles.empty()) {
        return;
    }
    SetClip(std::nullopt);
    SpriteDraw d;
    d.sprite = ps.sprite.get();
    SpriteTexture dot;
    if (!d.sprite) {
        dot = textures_.SoftDot();
    }
    // A particle's size is its height and the width follows the sprite's shape: 64 by 32 pixels at
    // size 0.5 is 1 unit wide. The soft dot is square.
    const float aspect =
        d.sprite && d.sprite->pixelSize.y > 0 ? d.sprite->pixelSize.x / d.sprite->pixelSize.y : 1.0f;
    for (const Particle& particle : particles) {
        const float radians = glm::radians(particle.rotation);
        const float cs = std::cos(radians), sn = std::sin(radians);
        Projection p;
        p.origin = ToPixels(particle.position);
        // The axes Project would give for a rotation by this angle, built directly from its cosine
        // and sine. Positive angles turn anticlockwise on screen.
        p.axisX = glm::vec2(cs, -sn) * pixelsPerUnit_;
        p.axisY = glm::vec2(-sn, -cs) * pixelsPerUnit_;
        const glm::vec2 size{particle.size * aspect, particle.size};
        if (d.sprite) {
            d.size = size;
            d.localMin = -0.5f * size;
            d.color = particle.color;
            DrawSprite(p, d);
        } else if (dot.valid()) {
            DrawTexturedRect(p, dot, -0.5f * size, size, {0.0f, 1.0f, 1.0f, 0.0f}, particle.color);
        }
    }
}

// ---------------------------------------------------------------- screen and overlay

void FrameRenderer::DrawScreenDrawers(World& world) {
    auto* registry = world.findService<RenderRegistry>();
    if (!registry) {
        return;
    }
    // Index loop: a drawer may remove itself (or another) while it draws.
    const auto& drawers = registry->screenDrawers();
    for (std::size_t i = 0; i < drawers.size(); ++i) {
        // Each drawer starts without a clip, whatever the one before it set.
        SetClip(std::nullopt);
        drawers[i]->DrawOnScreen(*this);
    }
}

void FrameRenderer::DrawOverlay(World& world) {
    auto* overlay = world.findService<Overlay>();
    if (!overlay || overlay->quads().empty()) {
        return;
    }
    SetClip(std::nullopt);
    // Quads are in screen pixels: a projection with the identity for the local plane, y flipped.
    Projection p;
    // Quad coordinates count from the bottom left corner, so y = 0 maps to output_.y. With axes
    // one pixel long, TextureFor's scale is simply the quad's size over the sprite's.
    p.origin = {0.0f, output_.y};
    p.axisX = {1.0f, 0.0f};
    p.axisY = {0.0f, -1.0f};
    for (const Overlay::Quad* q : overlay->DrawOrder()) {
        // Position in x and y, size in z and w; a quad without a rectangle covers the whole
        // output.
        const glm::vec4 r = q->rect.value_or(glm::vec4(0.0f, 0.0f, output_.x, output_.y));
        // Stays empty for a quad without a sprite, which DrawTexturedRect then fills with the
        // plain colour.
        SpriteTexture texture;
        if (q->sprite) {
            SpriteDraw d;
            d.sprite = q->sprite.get();
            d.size = {r.z, r.w};
            texture = TextureFor(p, d);
        }
        DrawTexturedRect(p, texture, {r.x, r.y}, {r.z, r.w}, {0.0f, 1.0f, 1.0f, 0.0f}, q->color);
    }
}

} // namespace engine
