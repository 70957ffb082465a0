/*
 * Draws textured or plain triangles into a 32-bit ARGB surface on the CPU. DrawTriangles hands
 * each index triple to DrawTriangle, which walks the covered rows, finds the pixel span of each
 * and picks a loop for it: per-vertex colours, plain fill, texture inside its bounds, or texture
 * with clamping. Texture and colour values are affine planes over the screen, solved once per
 * triangle and evaluated at pixel centres. SetClip limits later triangles, and pixelsCovered_
 * grows with each span drawn.
 */
#include "engine/render/SoftwareRasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
// x * y / 255, rounded, for bytes.
inline std::uint32_t MulDiv255(std::uint32_t x, std::uint32_t y) {
    // Gives the rounded quotient without a division: 128 * 128 = 16384, plus 128 and times 257 is
    // 4243584, and the shift leaves 64 (16384 / 255 is 64.25).
    return ((x * y + 128) * 257) >> 16;
}

// dst = src * a + dst * (1 - a) on 0x00RRGGBB values, a in 0..256.
inline std::uint32_t Blend(std::uint32_t src, std::uint32_t dst, std::uint32_t a) {
    // Red and blue share one multiplication: a weighted blue sum is at most 255 * 256 = 65280, so
    // it cannot carry into red at bit 16. An a above 256 would break this. The result is always
    // opaque.
    const std::uint32_t rb = ((src & 0xff00ff) * a + (dst & 0xff00ff) * (256 - a)) >> 8;
    const std::uint32_t g = ((src & 0x00ff00) * a + (dst & 0x00ff00) * (256 - a)) >> 8;
    return 0xff000000u | (rb & 0xff00ff) | (g & 0x00ff00);
}

// 16.16 fixed point, rounded to nearest: 0.5 becomes 32768. floor, unlike a plain cast, also
// rounds negative values the right way.
inline std::int64_t Fixed(float v) {
    return static_cast<std::int64_t>(std::floor(static_cast<double>(v) * 65536.0 + 0.5));
}

struct Plane {
    float dx = 0, dy = 0, c = 0;
    float at(float x, float y) const { return dx * x + dy * y + c; }
};

// The affine function through three values at three points.
Plane Solve(const SDL_FPoint& p0, const SDL_FPoint& p1, const SDL_FPoint& p2, float v0, float v1, float v2,
            float invDet) {
    // Cramer's rule on the two edges from p0; invDet must be 1 over their determinant. With points
    // (0,0), (4,0), (0,4) and values 0, 8, 0 the determinant is 16, dx is 8 * 4 / 16 = 2 and dy is
    // 0, so at(2, 1) gives 4.
    const float d1x = p1.x - p0.x, d1y = p1.y - p0.y, d2x = p2.x - p0.x, d2y = p2.y - p0.y;
    Plane p;
    p.dx = ((v1 - v0) * d2y - (v2 - v0) * d1y) * invDet;
    p.dy = ((v2 - v0) * d1x - (v1 - v0) * d2x) * invDet;
    p.c = v0 - p.dx * p0.x - p.dy * p0.y;
    return p;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// One texel, tinted by (mr, mg, mb, ma), over a destination pixel.
inline void PutTexel(std::uint32_t& dst, std::uint32_t t, std::uint32_t mr, std::uint32_t mg,
                     std::uint32_t mb, std::uint32_t ma, bool fullColor) {
    std::uint32_t al = t >> 24;
    if (ma != 255) {
        al = MulDiv255(al, ma);
    }
    if (al == 0) {
        return;
    }
    std::uint32_t src = t & 0xffffff;
    if (!fullColor) {
        src = (MulDiv255((t >> 16) & 255, mr) << 16) | (MulDiv255((t >> 8) & 255, mg) << 8) |
              MulDiv255(t & 255, mb);
    }
    // Adding the top bit stretches alpha from 0..255 to the 0..256 that Blend takes: 127 stays
    // 127, 128 becomes 129 and 255 would become 256. The colour needs no premultiplying, since
    // Blend weights it here.
    dst = al == 255 ? (0xff000000u | src) : Blend(src, dst, al + (al >> 7));
}

#if defined(__SSE2__)
// Four texels over four destination pixels: dst = src * a + dst * (1 - a) per channel, the same
// arithmetic as Blend, with the destination kept opaque.
inline void Blend4(std::uint32_t* out, __m128i src) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i c256 = _mm_set1_epi16(256);
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
    auto half = [&](__m128i s, __m128i d) {
        // Copies lane 3, the alpha, over all four lanes of each pixel, so one multiplication
        // weights every channel.
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
        a = _mm_add_epi16(a, _mm_srli_epi16(a, 7));
        // The sum is at most 255 * 256 = 65280, which fits an unsigned 16-bit lane; the shift must
        // therefore be the logical one, not the arithmetic one.
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(c256, a))), 8);
    };
    const __m128i lo = half(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
    const __m128i result =
        _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(0xff000000u)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), result);
}

// Four texels times a tint (b, g, r, a in 16-bit lanes, twice), rounded like MulDiv255.
inline __m128i Tint4(__m128i src, __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i c128 = _mm_set1_epi16(128);
    const __m128i c257 = _mm_set1_epi16(257);
    auto half = [&](__m128i s) {
        // A byte product plus 128 is at most 65153 and fits the lane. Taking the high half of the
        // product with 257 is the same as MulDiv255's multiply and shift by 16.
        return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(s, tint), c128), c257);
    };
    return _mm_packus_epi16(half(_mm_unpacklo_epi8(src, zero)), half(_mm_unpackhi_epi8(src, zero)));
}
#endif

// The hot loop, four texels at a time: an untinted group is stored as it is when all four are
// opaque, skipped when all are clear, blended together otherwise; a tinted group is tinted and
// blended. A span on one texture row (unrotated sprites) does not step v, and at one texel a pixel
// it reads the row directly.
template <bool kTinted, bool kOneRow>
void Span(std::uint32_t* out, int count, const std::uint32_t* texels, int tpitch, std::uint32_t u,
          std::uint32_t v, std::int32_t du, std::int32_t dv, std::uint32_t mr, std::uint32_t mg,
          std::uint32_t mb, std::uint32_t ma) {
    // tpitch counts texels, not bytes. Nothing here checks bounds, so the caller must ensure that
    // every sample of the span lies inside the texture.
    const std::uint32_t* trow = texels + static_cast<std::ptrdiff_t>(v >> 16) * tpitch;
    auto fetch = [&]() {
        if constexpr (!kOneRow) {
            trow = texels + static_cast<std::ptrdiff_t>(v >> 16) * tpitch;
            v += static_cast<std::uint32_t>(dv);
        }
        const std::uint32_t t = trow[u >> 16];
        // Unsigned addition wraps, so a negative du, cast to unsigned, steps leftwards correctly.
        u += static_cast<std::uint32_t>(du);
        return t;
    };
    int i = 0;
#if defined(__SSE2__)
    if constexpr (kTinted) {
        const __m128i tint = _mm_set_epi16(
            static_cast<short>(ma), static_cast<short>(mr), static_cast<short>(mg), static_cast<short>(mb),
            static_cast<short>(ma), static_cast<short>(mr), static_cast<short>(mg), static_cast<short>(mb));
        for (; i + 4 <= count; i += 4) {
            const std::uint32_t t0 = fetch(), t1 = fetch(), t2 = fetch(), t3 = fetch();
            // Tested before tinting: a clear texel stays clear under any tint, so the group can be
            // skipped early.
            if (((t0 | t1 | t2 | t3) >> 24) != 0) {
                Blend4(out + i, Tint4(_mm_set_epi32(static_cast<int>(t3), static_cast<int>(t2),
                                                    static_cast<int>(t1), static_cast<int>(t0)),
                                      tint));
            }
        }
    } else if (kOneRow && du == 65536) {
        // One texel a pixel (sprites at their rasterised size, the room's background): whole
        // groups of four straight from the texture row.
        const std::uint32_t* src = trow + (u >> 16);
        const __m128i opaque = _mm_set1_epi32(255);
        for (; i + 4 <= count; i += 4) {
            const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            const __m128i alpha = _mm_srli_epi32(t, 24);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xffff) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), t);
            } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) != 0xffff) {
                Blend4(out + i, t);
            }
        }
        // This branch did not go through fetch, so u is moved past the i texels already drawn
        // before the tail loop goes on from there.
        u += static_cast<std::uint32_t>(i) << 16;
    } else {
        for (; i + 4 <= count; i += 4) {
            const std::uint32_t t0 = fetch(), t1 = fetch(), t2 = fetch(), t3 = fetch();
            // The AND has a top byte of 255 only if all four alphas are 255; the OR below has a
            // top byte of 0 only if all four are 0.
            const std::uint32_t all = t0 & t1 & t2 & t3;
            if ((all >> 24) == 255) {
                out[i] = t0;
                out[i + 1] = t1;
                out[i + 2] = t2;
                out[i + 3] = t3;
            } else if (((t0 | t1 | t2 | t3) >> 24) != 0) {
                Blend4(out + i, _mm_set_epi32(static_cast<int>(t3), static_cast<int>(t2),
                                              static_cast<int>(t1), static_cast<int>(t0)));
            }
        }
    }
#endif
    // Draws the last zero to three pixels, or the whole span where SSE2 is not available.
    for (; i < count; ++i) {
        const std::uint32_t t = fetch();
        if constexpr (kTinted) {
            PutTexel(out[i], t, mr, mg, mb, ma, false);
        } else {
            const std::uint32_t al = t >> 24;
            if (al == 255) {
                out[i] = t;
            } else if (al != 0) {
                out[i] = Blend(t, out[i], al + (al >> 7));
            }
        }
    }
}

// Chooses the Span variant once per span, so the tint and row tests stay out of the pixel loop.
// White with full alpha counts as untinted. The one-row variants ignore dv, so they are used only
// when it is 0.
void SpanInside(std::uint32_t* out, int count, const std::uint32_t* texels, int tpitch, std::uint32_t u,
                std::uint32_t v, std::int32_t du, std::int32_t dv, std::uint32_t mr, std::uint32_t mg,
                std::uint32_t mb, std::uint32_t ma, bool fullColor) {
    const bool tinted = !fullColor || ma != 255;
    if (dv == 0) {
        tinted ? Span<true, true>(out, count, texels, tpitch, u, v, du, dv, mr, mg, mb, ma)
               : Span<false, true>(out, count, texels, tpitch, u, v, du, dv, mr, mg, mb, ma);
    } else {
        tinted ? Span<true, false>(out, count, texels, tpitch, u, v, du, dv, mr, mg, mb, ma)
               : Span<false, false>(out, count, texels, tpitch, u, v, du, dv, mr, mg, mb, ma);
    }
}
} // namespace

// The clip starts as the whole target, whose size is read here, so target must not be null.
SoftwareRasteriser::SoftwareRasteriser(SDL_Surface* target)
    : target_(target), clip_{0, 0, target->w, target->h} {}

// Ignores both clip_ and the alpha of c: pixels are written opaque, as the blending code expects
// of its destination.
void SoftwareRasteriser::Clear(SDL_Color c) {
    SDL_FillRect(target_, nullptr,
                 0xff000000u | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b);
}

void SoftwareRasteriser::Clear(SDL_Color c, const SDL_Rect& area) {
    SDL_Rect r = area;
    SDL_FillRect(target_, &r, 0xff000000u | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b);
}

void SoftwareRasteriser::SetClip(const std::optional<SDL_Rect>& clip) {
    const SDL_Rect full{0, 0, target_->w, target_->h};
    if (!clip) {
        clip_ = full;
        return;
    }
    // Keeps clip_ inside the target, which is what lets the row loops write without further
    // checks. On a 100 x 50 target, a clip of 50 x 50 at (80, 40) becomes 20 x 10. No overlap
    // gives an empty clip, and DrawTriangles then returns at once.
    if (!SDL_IntersectRect(&full, &*clip, &clip_)) {
        clip_ = {0, 0, 0, 0};
    }
}

void SoftwareRasteriser::DrawTriangles(const SDL_Surface* texture, const std::uint16_t* rowSpans,
                                       const SDL_Vertex* v, const int* indices, int indexCount) {
    if (clip_.w <= 0 || clip_.h <= 0) {
        return;
    }
    // Indices left over after the last full triple are ignored: 7 indices draw two triangles.
    for (int i = 0; i + 2 < indexCount; i += 3) {
        DrawTriangle(texture, rowSpans, v[indices[i]], v[indices[i + 1]], v[indices[i + 2]]);
    }
}

void SoftwareRasteriser::DrawTriangle(const SDL_Surface* texture, const std::uint16_t* rowSpans,
                                      const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2) {
    const SDL_FPoint& p0 = v0.position;
    const SDL_FPoint& p1 = v1.position;
    const SDL_FPoint& p2 = v2.position;
    // Far outside any surface (or not finite): nothing to draw, and the row arithmetic below must
    // stay within int.
    constexpr float kFar = 1.0e6f;
    for (const SDL_FPoint* p : {&p0, &p1, &p2}) {
        if (!(std::abs(p->x) < kFar && std::abs(p->y) < kFar)) {
            return;
        }
    }
    // Twice the signed area. Its sign depends on the winding, and both windings are drawn: only
    // the size is tested, and invDet carries the sign into Solve.
    const float det = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    if (!(std::abs(det) > 1e-6f)) {
        return; // no area (or not a number)
    }
    const float invDet = 1.0f / det;

    // Rows by pixel centre, top to bottom; each edge is always walked from its upper end, so a
    // shared edge gives both triangles the same x.
    const SDL_FPoint* a = &p0;
    const SDL_FPoint* b = &p1;
    const SDL_FPoint* c = &p2;
    if (b->y < a->y) {
        std::swap(a, b);
    }
    if (c->y < a->y) {
        std::swap(a, c);
    }
    if (c->y < b->y) {
        std::swap(b, c);
    }
    // A row is drawn when its centre y + 0.5 lies in [a->y, c->y). From 1.2 to 3.5 that is rows 1
    // and 2; row 3, centred on 3.5, is left to a triangle starting there. Stacked triangles thus
    // neither overlap nor leave a gap.
    const int yStart = std::max(clip_.y, static_cast<int>(std::ceil(a->y - 0.5f)));
    const int yEnd = std::min(clip_.y + clip_.h, static_cast<int>(std::ceil(c->y - 0.5f)));
    if (yStart >= yEnd) {
        return;
    }

    const bool textured = texture != nullptr;
    const int tw = textured ? texture->w : 1;
    const int th = textured ? texture->h : 1;
    // Surface pitch is in bytes; dividing by 4 gives texels, which holds only for 32-bit surfaces.
    const int tpitch = textured ? texture->pitch / 4 : 0;
    const auto* texels = textured ? static_cast<const std::uint32_t*>(texture->pixels) : nullptr;
    Plane pu, pv;
    if (textured) {
        // Texture coordinates are fractions of the texture, so they are scaled to texels before
        // solving.
        pu = Solve(p0, p1, p2, v0.tex_coord.x * tw, v1.tex_coord.x * tw, v2.tex_coord.x * tw, invDet);
        pv = Solve(p0, p1, p2, v0.tex_coord.y * th, v1.tex_coord.y * th, v2.tex_coord.y * th, invDet);
    }
    const bool uniform = SameColor(v0.color, v1.color) && SameColor(v0.color, v2.color);
    Plane pr, pg, pb, pa;
    if (!uniform) {
        pr = Solve(p0, p1, p2, v0.color.r, v1.color.r, v2.color.r, invDet);
        pg = Solve(p0, p1, p2, v0.color.g, v1.color.g, v2.color.g, invDet);
        pb = Solve(p0, p1, p2, v0.color.b, v1.color.b, v2.color.b, invDet);
        pa = Solve(p0, p1, p2, v0.color.a, v1.color.a, v2.color.a, invDet);
    }
    const std::uint32_t mr = v0.color.r, mg = v0.color.g, mb = v0.color.b, ma = v0.color.a;
    const bool fullColor = uniform && mr == 255 && mg == 255 && mb == 255;
    const std::uint32_t plain = (mr << 16) | (mg << 8) | mb;

    auto* pixels = static_cast<std::uint32_t*>(target_->pixels);
    const int pitch = target_->pitch / 4;
    const int xClip0 = clip_.x;
    const int xClip1 = clip_.x + clip_.w;

    for (int y = yStart; y < yEnd; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        // The edge from a to c spans every row; the other side changes from a-b to b-c at b. As
        // a->y <= yc < c->y here, and each short edge is used only for rows it crosses, no divisor
        // is zero, even with a flat top or bottom.
        const float xLong = a->x + (c->x - a->x) * (yc - a->y) / (c->y - a->y);
        float xShort;
        if (yc < b->y) {
            xShort = a->x + (b->x - a->x) * (yc - a->y) / (b->y - a->y);
        } else {
            xShort = b->x + (c->x - b->x) * (yc - b->y) / (c->y - b->y);
        }
        const float xl = std::min(xLong, xShort);
        const float xr = std::max(xLong, xShort);
        // Columns follow the same half-open centre rule as rows. xFirst stays unclipped because
        // the texture stepping below starts from it.
        const int xFirst = static_cast<int>(std::ceil(xl - 0.5f));
        const int x0 = std::max(xClip0, xFirst);
        const int x1 = std::min(xClip1, static_cast<int>(std::ceil(xr - 0.5f)));
        if (x0 >= x1) {
            continue;
        }
        // Counts pixels inside the clip, including those that turn out transparent or are skipped
        // later.
        pixelsCovered_ += x1 - x0;
        std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;

        if (!uniform) {
            // Per-vertex colours (line gradients): untextured, few pixels.
            for (int x = x0; x < x1; ++x) {
                const float px = static_cast<float>(x) + 0.5f;
                const auto ch = [&](const Plane& p) {
                    // Clamped before rounding, so a plane value slightly out of range through
                    // float error cannot spill into the neighbouring channel when packed.
                    return static_cast<std::uint32_t>(std::clamp(p.at(px, yc), 0.0f, 255.0f) + 0.5f);
                };
                std::uint32_t al = ch(pa);
                std::uint32_t src = (ch(pr) << 16) | (ch(pg) << 8) | ch(pb);
                if (textured) {
                    const int tx = std::clamp(static_cast<int>(pu.at(px, yc)), 0, tw - 1);
                    const int ty = std::clamp(static_cast<int>(pv.at(px, yc)), 0, th - 1);
                    const std::uint32_t t = texels[ty * tpitch + tx];
                    al = MulDiv255(t >> 24, al);
                    src = (MulDiv255((t >> 16) & 255, src >> 16) << 16) |
                          (MulDiv255((t >> 8) & 255, (src >> 8) & 255) << 8) | MulDiv255(t & 255, src & 255);
                }
                if (al > 0) {
                    row[x] = al == 255 ? (0xff000000u | src) : Blend(src, row[x], al + (al >> 7));
                }
            }
            continue;
        }

        if (!textured) {
            // Full alpha overwrites the row without reading it, and zero alpha leaves it
            // untouched.
            if (ma == 255) {
                std::fill(row + x0, row + x1, 0xff000000u | plain);
            } else if (ma > 0) {
                const std::uint32_t a256 = ma + (ma >> 7);
                for (int x = x0; x < x1; ++x) {
                    row[x] = Blend(plain, row[x], a256);
                }
            }
            continue;
        }

        // Texture coordinates in 16.16 fixed point, stepped along the row from where the row
        // starts whatever the clip, so a clipped draw samples exactly the texels a whole one does.
        const float xs = static_cast<float>(xFirst) + 0.5f;
        // Steps for one pixel to the right: 32 texels across 64 pixels give du = 32768. dv is zero
        // when v does not change along a row.
        const std::int64_t du = Fixed(pu.dx);
        const std::int64_t dv = Fixed(pv.dx);
        std::int64_t u = Fixed(pu.at(xs, yc)) + du * (x0 - xFirst);
        std::int64_t v = Fixed(pv.at(xs, yc)) + dv * (x0 - xFirst);
        // The largest coordinate still on the last texel: for a width of 64 it is 63 * 65536 +
        // 65535 = 4194303, and one more would read texel 64.
        const std::int64_t uMax = static_cast<std::int64_t>(tw - 1) << 16 | 0xffff;
        const std::int64_t vMax = static_cast<std::int64_t>(th - 1) << 16 | 0xffff;
        const std::int64_t n = x1 - x0 - 1;
        const std::int64_t uLast = u + du * n;
        const std::int64_t vLast = v + dv * n;
        // Coordinates change linearly, so if the first and last samples are inside, those between
        // are too.
        if (std::min(u, uLast) >= 0 && std::max(u, uLast) <= uMax && std::min(v, vLast) >= 0 &&
            std::max(v, vLast) <= vMax) {
            // The whole span samples inside the texture (nearly always): no clamping. On one texel
            // row going right, the row's transparent margins are skipped.
            int skip = 0;
            int count = x1 - x0;
            // rowSpans holds two numbers per texture row, the first texel to draw and the one past
            // the last. They can bound the span only if it stays on one row and u grows.
            if (rowSpans && dv == 0 && du > 0) {
                const std::int64_t first = std::int64_t(rowSpans[(v >> 16) * 2]) << 16;
                const std::int64_t end = std::int64_t(rowSpans[(v >> 16) * 2 + 1]) << 16;
                // First i with u + i du >= first; the count of i with u + i du < end.
                skip = u >= first ? 0 : static_cast<int>((first - u + du - 1) / du);
                const int upto = u >= end ? 0 : static_cast<int>((end - u + du - 1) / du);
                count = std::min(count, upto);
                if (skip >= count) {
                    continue;
                }
                u += du * skip;
                count -= skip;
            }
            SpanInside(row + x0 + skip, count, texels, tpitch, static_cast<std::uint32_t>(u),
                       static_cast<std::uint32_t>(v), static_cast<std::int32_t>(du),
                       static_cast<std::int32_t>(dv), mr, mg, mb, ma, fullColor);
            continue;
        }
        // Some sample falls outside the texture, often by a rounding error at the edge. Each
        // coordinate is clamped to the nearest edge texel; unclamped, u = -1 would shift to texel
        // -1. u and v themselves keep stepping unclamped, so later pixels stay aligned.
        for (int x = x0; x < x1; ++x, u += du, v += dv) {
            const std::int64_t uc = std::clamp<std::int64_t>(u, 0, uMax);
            const std::int64_t vc = std::clamp<std::int64_t>(v, 0, vMax);
            PutTexel(row[x], texels[(vc >> 16) * tpitch + (uc >> 16)], mr, mg, mb, ma, fullColor);
        }
    }
}

} // namespace engine
