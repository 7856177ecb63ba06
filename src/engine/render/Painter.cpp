/*
 * Paints by coverage: most shapes hand Shape a signed distance function, Shape turns the distance
 * at a pixel's centre into a coverage, and Blend mixes the colour into the target by it. Star goes
 * through Polygon and the stripes through Box, while RadialGradient and Text call Blend directly.
 * Fill, the two linear gradients and Erase overwrite pixels instead, alpha included. The painting
 * methods return the painter for chaining, and later calls land on top of earlier ones.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

namespace stel {

namespace {
// Rounds half away from zero as std::lround does, without its library call: a channel is at most 255, so
// adding the half in double precision is exact.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(static_cast<double>(Mathf::Clamp01(v) * 255.0f) + 0.5);
}

Color32 ToColor32(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Projects p onto the line and clamps to the segment, so beyond an end the distance is to that end
// point. The floor on the divisor keeps a segment of no length from dividing zero by zero; it then
// acts as a point.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a, ap = p - a;
    float t = Mathf::Clamp01(Vector2::Dot(ap, ab) / std::max(Vector2::Dot(ab, ab), 1e-9f));
    return (ap - ab * t).magnitude();
}

// Counts the edges crossed by a ray from p towards greater x; an odd count means inside. The first
// test passes only edges whose ends lie on different sides of p.y, so level edges are skipped and
// the division never meets a zero height.
bool InsidePolygon(Vector2 p, const std::vector<Vector2>& pts) {
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
            p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            inside = !inside;
    }
    return inside;
}
}  // namespace

// Pixels outside the picture are dropped here, which is what lets Text draw glyphs across an edge
// without clipping them itself.
void Painter::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= target_.width() || y >= target_.height()) return;
    float a = Mathf::Clamp01(c.a * coverage);
    if (a <= 0.0f) return;
    // Wholly opaque: the blend below comes out as the colour itself, whatever was there.
    if (a >= 1.0f) return target_.SetPixel(x, y, ToColor32({c.r, c.g, c.b, 1.0f}));
    Color32 d = target_.GetPixel(x, y);
    // Colours are stored without being multiplied by alpha, so the mix weights both by alpha and
    // divides by the resulting alpha. Over a fully clear pixel that returns the source colour
    // itself, so the colour hidden under zero alpha does not bleed in. Half-covering white over
    // opaque black gives alpha 1 and channels of 128.
    float da = d.a / 255.0f, outA = a + da * (1.0f - a);
    auto mix = [&](float src, uint8_t dst) {
        return (src * a + dst / 255.0f * da * (1.0f - a)) / std::max(outA, 1e-6f);
    };
    target_.SetPixel(x, y, ToColor32({mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA}));
}

template <typename Distance>
void Painter::Shape(float x0, float y0, float x1, float y1, Color c, Distance distance) {
    // The box grows by a pixel on each side, because the soft edge reaches half a pixel beyond the
    // shape, and is then cut to the picture.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0 - 1))),
        iy0 = std::max(0, static_cast<int>(std::floor(y0 - 1)));
    int ix1 = std::min(target_.width(), static_cast<int>(std::ceil(x1 + 1)));
    int iy1 = std::min(target_.height(), static_cast<int>(std::ceil(y1 + 1)));
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            // Measured at the pixel's centre. Coverage falls from 1 at half a pixel inside the
            // outline, through 0.5 on it, to 0 at half a pixel outside.
            float d = distance(Vector2{x + 0.5f, y + 0.5f});
            Blend(x, y, c, Mathf::Clamp01(0.5f - d));
        }
}

Painter& Painter::Fill(Color c) {
    Color32 v = ToColor32(c);
    for (int y = 0; y < target_.height(); ++y)
        for (int x = 0; x < target_.width(); ++x)
            target_.SetPixel(x, y, v);
    return *this;
}

Painter& Painter::VerticalGradient(Color top, Color bottom) {
    for (int y = 0; y < target_.height(); ++y) {
        // Dividing by height - 1 makes the last row exactly the bottom colour; the floor of 1
        // gives a picture of one row the top colour.
        Color32 v = ToColor32(Color::Lerp(top, bottom, y / std::max(1.0f, target_.height() - 1.0f)));
        for (int x = 0; x < target_.width(); ++x)
            target_.SetPixel(x, y, v);
    }
    return *this;
}

Painter& Painter::HorizontalGradient(Color left, Color right) {
    for (int x = 0; x < target_.width(); ++x) {
        Color32 v = ToColor32(Color::Lerp(left, right, x / std::max(1.0f, target_.width() - 1.0f)));
        for (int y = 0; y < target_.height(); ++y)
            target_.SetPixel(x, y, v);
    }
    return *this;
}

// Unlike the linear gradients this blends, so translucent colours let the picture beneath show
// through. The floor on the radius avoids a division by zero.
Painter& Painter::RadialGradient(Vector2 centre, float radius, Color inner, Color outer) {
    for (int y = 0; y < target_.height(); ++y)
        for (int x = 0; x < target_.width(); ++x) {
            float t = Vector2::Distance({x + 0.5f, y + 0.5f}, centre) / std::max(radius, 1e-3f);
            Blend(x, y, Color::Lerp(inner, outer, t), 1.0f);
        }
    return *this;
}

Painter& Painter::Circle(Vector2 o, float r, Color c) {
    Shape(o.x - r, o.y - r, o.x + r, o.y + r, c, [&](Vector2 p) { return Vector2::Distance(p, o) - r; });
    return *this;
}

Painter& Painter::Ring(Vector2 o, float ri, float ro, Color c) {
    Shape(o.x - ro, o.y - ro, o.x + ro, o.y + ro, c, [&](Vector2 p) {
        float d = Vector2::Distance(p, o);
        // The larger of the two distances keeps what is inside the outer circle and outside the
        // inner one. With radii 10 and 14, a pixel 12 from the centre gets -2 and is painted,
        // while one 9 from it gets 1 and is not.
        return std::max(d - ro, ri - d);
    });
    return *this;
}

Painter& Painter::Box(float x, float y, float w, float h, Color c, float radius) {
    // A corner cannot be rounder than half the shorter side; past that the inner box below would
    // have a negative size.
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    Vector2 centre{x + w * 0.5f, y + h * 0.5f}, half{w * 0.5f - radius, h * 0.5f - radius};
    Shape(x, y, x + w, y + h, c, [&](Vector2 p) {
        // Measures to an inner box shrunk by the radius, then takes the radius off, which rounds
        // the corners. For a 20 x 10 box with radius 4 the inner half size is 6 x 1: the centre
        // comes out at -5, the sharp corner at about 1.66, so it stays unpainted.
        Vector2 q{std::fabs(p.x - centre.x) - half.x, std::fabs(p.y - centre.y) - half.y};
        Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return outside.magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
    });
    return *this;
}

// Writes the pixels directly, since Blend can only keep or raise a pixel's alpha.
Painter& Painter::Erase(int x, int y, int width, int height) {
    for (int py = std::max(0, y); py < std::min(target_.height(), y + height); ++py)
        for (int px = std::max(0, x); px < std::min(target_.width(), x + width); ++px)
            target_.SetPixel(px, py, {255, 255, 255, 0});
    return *this;
}

Painter& Painter::HorizontalStripes(const std::vector<Color>& bands) {
    float h = static_cast<float>(target_.height()) / std::max<std::size_t>(bands.size(), 1);
    // Bands run a pixel past both sides of the picture, so its border pixels lie well inside them
    // and get full coverage. An empty list paints nothing.
    for (std::size_t i = 0; i < bands.size(); ++i)
        Box(-1.0f, i * h, target_.width() + 2.0f, h, bands[i]);
    return *this;
}

Painter& Painter::VerticalStripes(const std::vector<Color>& bands) {
    float w = static_cast<float>(target_.width()) / std::max<std::size_t>(bands.size(), 1);
    for (std::size_t i = 0; i < bands.size(); ++i)
        Box(i * w, -1.0f, w, target_.height() + 2.0f, bands[i]);
    return *this;
}

Painter& Painter::Star(Vector2 o, float ro, float ri, Color c, int points, float rotation) {
    std::vector<Vector2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate, 180 / points degrees apart: 36 for five tips. The
        // minus before the cosine below points angle 0 up, as y runs down, and makes growing
        // angles turn clockwise.
        float a = (rotation + i * 180.0f / points) * Mathf::Deg2Rad, r = i % 2 ? ri : ro;
        pts.push_back({o.x + std::sin(a) * r, o.y - std::cos(a) * r});
    }
    return Polygon(pts, c);
}

Painter& Painter::Polygon(const std::vector<Vector2>& pts, Color c) {
    if (pts.size() < 3) return *this;
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (Vector2 p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // The nearest edge gives the size of the distance and the even-odd test its sign. Each pixel
    // of the bounding box visits every edge, so the cost grows with area times corners.
    Shape(x0, y0, x1, y1, c, [&](Vector2 p) {
        float d = 1e30f;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
            d = std::min(d, SegmentDistance(p, pts[j], pts[i]));
        return InsidePolygon(p, pts) ? -d : d;
    });
    return *this;
}

// The pixels within half the width of the segment, so the ends are round and reach that far beyond
// both points.
Painter& Painter::Line(Vector2 a, Vector2 b, float width, Color c) {
    float r = width * 0.5f;
    Shape(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r, c,
          [&](Vector2 p) { return SegmentDistance(p, a, b) - r; });
    return *this;
}

Painter& Painter::Text(const std::string& text, Vector2 centre, float emPixels, Color c, bool bold) {
    if (!Font::Regular()) return *this;
    TextStyle style;
    style.fontSize = emPixels;
    style.alignment = TextAnchor::MiddleCenter;
    // Rich text is switched on just for the bold tags added below.
    style.richText = bold;
    style.wrap = false;
    // Laid out in a box of no size centred on the point; the layout's y runs up.
    TextLayout layout = TextLayout::Build(bold ? "<b>" + text + "</b>" : text, Vector2::zero(), style);
    for (const LaidGlyph& g : layout.glyphs) {
        const Texture2D& atlas = *g.atlas->texture();
        int left = static_cast<int>(std::lround(centre.x + g.x));
        // The layout gives a glyph's bottom with y up, so its top is y + height, subtracted to get
        // a row counted downwards: centre 50, y -4 and height 12 give row 42. Rounding to whole
        // pixels copies the atlas pixel for pixel, its alpha serving as coverage.
        int top = static_cast<int>(std::lround(centre.y - (g.y + g.height)));
        for (int y = 0; y < g.glyph.height; ++y)
            for (int x = 0; x < g.glyph.width; ++x)
                Blend(left + x, top + y, c, atlas.GetPixel(g.glyph.x + x, g.glyph.y + y).a / 255.0f);
    }
    return *this;
}

}  // namespace stel
