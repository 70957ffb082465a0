/*
 * Records a frame's drawing as commands over shared vertex and index arrays, finds the rectangles
 * in which two such lists differ, and plays a list to an SDL renderer or to the software
 * rasteriser. Begin comes before any recording, because bounds are cut to its size, and a clip
 * applies to the commands added after it. FindChanges compares commands by value and reports their
 * stored bounds; the rectangle form of Replay then redraws the commands whose bounds meet those
 * rectangles. Bounds that were too small would leave stale pixels, while bounds that are too large
 * only cost time.
 */
#include "engine/render/DrawList.h"

#include "engine/platform/Log.h"
#include "engine/render/SoftwareRasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine {

namespace {
// More rectangles than this are drawn as the one rectangle around them all.
constexpr std::size_t kMostRectangles = 24;
// Changes covering more than this share of the frame redraw all of it: cheaper than clipping.
constexpr double kMostChangedShare = 0.6;

bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

// Whether two rectangles overlap or touch (touching ones merge without drawing any extra pixel).
bool Meet(const SDL_Rect& a, const SDL_Rect& b) {
    // The <= counts a shared edge as meeting: a span from 0 with width 10 meets one that starts at
    // 10, but not one that starts at 11.
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Exact float comparison: a shift by a fraction of a pixel counts as a change, since it can alter
// a filtered edge.
bool SameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Merges rectangles that meet until none do; too many become one.
void Merge(std::vector<SDL_Rect>& rects) {
    // A union can reach rectangles that were already passed, so the search starts over after each
    // merge. Every merge shortens the list by one, so the loop ends. Afterwards no two rectangles
    // overlap, which lets FindChanges add up their areas without counting a pixel twice.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (Meet(rects[i], rects[j])) {
                    rects[i] = Union(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    // Replay walks all commands once for each rectangle, so the length of this list multiplies the
    // work.
    if (rects.size() > kMostRectangles) {
        SDL_Rect all = rects.front();
        for (const SDL_Rect& r : rects) {
            all = Union(all, r);
        }
        rects.assign(1, all);
    }
}
} // namespace

void DrawList::Begin(glm::ivec2 size, SDL_Color background) {
    size_ = size;
    background_ = background;
    // A new frame starts unclipped whatever the last one left, so a caller that remembers the clip
    // itself must reset its copy too.
    clip_.reset();
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::SetClip(const std::optional<SDL_Rect>& clip) {
    clip_ = clip;
}

// Stores a command with its own copy of the current clip and the pixels it may change. A command
// with nothing visible is stored as well, with empty bounds, which keeps positions in two lists
// lined up for FindChanges.
void DrawList::Add(Command command, const SDL_FRect& touched) {
    // One pixel more all round: filtering may reach the pixel a fractional edge starts in.
    SDL_Rect bounds{static_cast<int>(std::floor(touched.x)) - 1, static_cast<int>(std::floor(touched.y)) - 1,
                    0, 0};
    // Right edge minus left edge, both already widened: x 10.5 with width 4 runs from 9 to 16, so
    // w is 7.
    bounds.w = static_cast<int>(std::ceil(touched.x + touched.w)) + 1 - bounds.x;
    bounds.h = static_cast<int>(std::ceil(touched.y + touched.h)) + 1 - bounds.y;
    SDL_Rect limit{0, 0, size_.x, size_.y};
    if (clip_) {
        command.clipped = true;
        command.clip = *clip_;
        // When the clip and the frame do not meet, limit ends up empty, the next intersection
        // fails and the command gets empty bounds.
        SDL_IntersectRect(&limit, &*clip_, &limit);
    }
    if (!SDL_IntersectRect(&bounds, &limit, &command.bounds)) {
        command.bounds = {0, 0, 0, 0};
    }
    commands_.push_back(command);
}

void DrawList::Fill(const SDL_FRect& rect, SDL_Color color) {
    Command c;
    c.kind = Kind::Fill;
    c.color = color;
    c.destination = rect;
    Add(c, rect);
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& destination,
                    SDL_Color color) {
    Command c;
    c.kind = Kind::Copy;
    c.texture.texture = texture;
    c.color = color;
    c.source = source;
    c.destination = destination;
    Add(c, destination);
}

// Appends the batch to the shared arrays. Indices are stored as given, counted from the batch's
// own first vertex, so equal batches compare equal even when they sit at different offsets in two
// lists.
void DrawList::AddTriangles(const SpriteTexture& texture, const std::vector<SDL_Vertex>& vertices,
                            const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    Command c;
    c.kind = Kind::Triangles;
    c.texture = texture;
    // The offsets must be read before the inserts below: with 8 vertices already stored, a quad
    // gets firstVertex 8 and vertexCount 4.
    c.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    c.vertexCount = static_cast<std::uint32_t>(vertices.size());
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    c.indexCount = static_cast<std::uint32_t>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    glm::vec2 lo{vertices.front().position.x, vertices.front().position.y};
    glm::vec2 hi = lo;
    for (const SDL_Vertex& v : vertices) {
        lo = glm::min(lo, glm::vec2(v.position.x, v.position.y));
        hi = glm::max(hi, glm::vec2(v.position.x, v.position.y));
    }
    Add(c, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

// `a` belongs to this list and `b` to `other`. Bounds need no comparison: they follow from the
// values compared here and the frame size, which FindChanges checks first. Textures are compared
// by address, so the caller must rule out that an address was reused between the two frames.
bool DrawList::Same(const Command& a, const DrawList& other, const Command& b) const {
    if (a.kind != b.kind || a.texture.texture != b.texture.texture ||
        a.texture.surface != b.texture.surface || !SameColor(a.color, b.color) || a.clipped != b.clipped ||
        (a.clipped && !SameRect(a.clip, b.clip))) {
        return false;
    }
    switch (a.kind) {
    case Kind::Fill:
        return SameRect(a.destination, b.destination);
    case Kind::Copy:
        return SameRect(a.source, b.source) && SameRect(a.destination, b.destination);
    case Kind::Triangles:
        // The counts are checked first, so that memcmp stays within both batches.
        return a.vertexCount == b.vertexCount && a.indexCount == b.indexCount &&
               std::memcmp(&vertices_[a.firstVertex], &other.vertices_[b.firstVertex],
                           a.vertexCount * sizeof(SDL_Vertex)) == 0 &&
               std::memcmp(&indices_[a.firstIndex], &other.indices_[b.firstIndex],
                           a.indexCount * sizeof(int)) == 0;
    }
    return false;
}

void DrawList::FindChanges(const DrawList& previous, std::vector<SDL_Rect>& changed) const {
    changed.clear();
    const SDL_Rect whole{0, 0, size_.x, size_.y};
    if (previous.size_ != size_ || !SameColor(previous.background_, background_)) {
        changed.push_back(whole);
        return;
    }
    auto add = [&](const Command& c) {
        if (!Empty(c.bounds)) {
            changed.push_back(c.bounds);
        }
    };
    const std::size_t n = commands_.size();
    const std::size_t m = previous.commands_.size();
    if (n == m) {
        // The usual case: the same things drawn, some of them elsewhere or otherwise.
        for (std::size_t i = 0; i < n; ++i) {
            if (!Same(commands_[i], previous, previous.commands_[i])) {
                // Both places are needed: the old one has to be uncovered and the new one painted.
                add(commands_[i]);
                add(previous.commands_[i]);
            }
        }
    } else {
        // Something came or went: what lies between the common start and the common end changed.
        std::size_t head = 0;
        while (head < n && head < m && Same(commands_[head], previous, previous.commands_[head])) {
            ++head;
        }
        std::size_t tail = 0;
        // Old A B C D against new A X B C D: head stops at 1, tail counts D, C and B, and X alone
        // is reported. The limits keep the tail from counting a command of the head again: for old
        // A A and new A, head is 1, tail stays 0 and the second old A is reported.
        while (tail < n - head && tail < m - head &&
               Same(commands_[n - 1 - tail], previous, previous.commands_[m - 1 - tail])) {
            ++tail;
        }
        for (std::size_t i = head; i < n - tail; ++i) {
            add(commands_[i]);
        }
        for (std::size_t i = head; i < m - tail; ++i) {
            add(previous.commands_[i]);
        }
    }
    if (changed.empty()) {
        return;
    }
    Merge(changed);
    double area = 0.0;
    for (const SDL_Rect& r : changed) {
        area += static_cast<double>(r.w) * r.h;
    }
    // In an 800 by 600 frame the limit is 288,000 pixels. Multiplying from the left keeps the
    // product in double.
    if (area > kMostChangedShare * whole.w * whole.h) {
        changed.assign(1, whole);
    }
}

void DrawList::Draw(SDL_Renderer* renderer, const Command& c) const {
    int result = 0;
    switch (c.kind) {
    case Kind::Fill:
        SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        result = SDL_RenderFillRectF(renderer, &c.destination);
        break;
    case Kind::Copy:
        // Both modulations stay on the texture after the call, so each copy sets them anew.
        SDL_SetTextureColorMod(c.texture.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture.texture, c.color.a);
        result = SDL_RenderCopyF(renderer, c.texture.texture, &c.source, &c.destination);
        break;
    case Kind::Triangles:
        result = SDL_RenderGeometry(renderer, c.texture.texture, &vertices_[c.firstVertex],
                                    static_cast<int>(c.vertexCount), &indices_[c.firstIndex],
                                    static_cast<int>(c.indexCount));
        break;
    }
    if (result != 0) {
        Log::Error(std::string("DrawList::Replay(): ") + SDL_GetError());
    }
}

void DrawList::Replay(SDL_Renderer* renderer) const {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, background_.r, background_.g, background_.b, 255);
    SDL_RenderClear(renderer);
    // Untextured geometry (lines, plain quads) blends with the draw blend mode.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Follows the clip set on the renderer, null meaning none, as set at the top. It points into
    // commands_, which does not change during the loop.
    const SDL_Rect* clip = nullptr;
    for (const Command& c : commands_) {
        if (Empty(c.bounds)) {
            continue;
        }
        const SDL_Rect* wanted = c.clipped ? &c.clip : nullptr;
        // Equal clips of two commands have different addresses, so they are compared by value as
        // well.
        if (wanted != clip && !(wanted && clip && SameRect(*wanted, *clip))) {
            SDL_RenderSetClipRect(renderer, wanted);
            clip = wanted;
        }
        Draw(renderer, c);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void DrawList::Draw(SoftwareRasteriser& raster, const Command& c, const SDL_Rect* limit) const {
    if (c.kind != Kind::Triangles) {
        return; // recorded for SDL renderers only
    }
    SDL_Rect clip{0, 0, size_.x, size_.y};
    if (c.clipped) {
        // Both callers pass only commands with non-empty bounds, so the clip and the frame are
        // known to overlap.
        SDL_IntersectRect(&clip, &c.clip, &clip);
    }
    if (limit && !SDL_IntersectRect(&clip, limit, &clip)) {
        return;
    }
    raster.SetClip(clip);
    raster.DrawTriangles(c.texture.surface, c.texture.rowSpans, &vertices_[c.firstVertex],
                         &indices_[c.firstIndex], static_cast<int>(c.indexCount));
}

void DrawList::Replay(SoftwareRasteriser& raster) const {
    raster.SetClip(std::nullopt);
    raster.Clear(background_);
    for (const Command& c : commands_) {
        if (!Empty(c.bounds)) {
            Draw(raster, c, nullptr);
        }
    }
    raster.SetClip(std::nullopt);
}

// A command that spans several rectangles is drawn once in each, clipped to it. The recorded order
// is kept within each rectangle, because blending depends on it.
void DrawList::Replay(SoftwareRasteriser& raster, const std::vector<SDL_Rect>& rectangles) const {
    for (const SDL_Rect& r : rectangles) {
        raster.Clear(background_, r);
        for (const Command& c : commands_) {
            if (SDL_HasIntersection(&c.bounds, &r)) {
                Draw(raster, c, &r);
            }
        }
    }
    raster.SetClip(std::nullopt);
}

} // namespace engine
