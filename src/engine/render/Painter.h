#pragma once
// Paints shapes into a picture with smooth edges, blending over what is there: fills, gradients,
// circles, rings, rounded boxes, stripes, stars, polygons, lines and text. Coordinates are pixels from
// the picture's top left corner.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Texture2D.h"

namespace stel {

class Painter {
public:
    explicit Painter(Texture2D& target) : target_(target) {}

    Painter& Fill(Color c);
    // From the top colour at y = 0 to the bottom colour at the last row.
    Painter& VerticalGradient(Color top, Color bottom);
    Painter& HorizontalGradient(Color left, Color right);
    // From inner at the centre to outer at radius and beyond.
    Painter& RadialGradient(Vector2 centre, float radius, Color inner, Color outer);
    Painter& Circle(Vector2 centre, float radius, Color c);
    Painter& Ring(Vector2 centre, float innerRadius, float outerRadius, Color c);
    Painter& Box(float x, float y, float width, float height, Color c, float cornerRadius = 0.0f);
    // Makes the pixels of a box fully clear again.
    Painter& Erase(int x, int y, int width, int height);
    // Equal bands from top to bottom (horizontal) or left to right (vertical).
    Painter& HorizontalStripes(const std::vector<Color>& bands);
    Painter& VerticalStripes(const std::vector<Color>& bands);
    // A star of points tips, the first pointing up, turned by rotation degrees clockwise.
    Painter& Star(Vector2 centre, float outerRadius, float innerRadius, Color c, int points = 5,
                  float rotation = 0.0f);
    // A filled polygon (any winding, even-odd).
    Painter& Polygon(const std::vector<Vector2>& points, Color c);
    Painter& Line(Vector2 from, Vector2 to, float width, Color c);
    // Text in DejaVu, centred on the point; bold when asked. Nothing when the font is missing.
    Painter& Text(const std::string& text, Vector2 centre, float emPixels, Color c, bool bold = false);

    Texture2D& target() { return target_; }

private:
    // Blends colour c over the pixel with the given coverage in [0, 1].
    void Blend(int x, int y, Color c, float coverage);
    // Paints every pixel of the box [x0, x1) x [y0, y1) by a signed distance in pixels (negative inside).
    template <typename Distance>
    void Shape(float x0, float y0, float x1, float y1, Color c, Distance distance);

    Texture2D& target_;
};

}  // namespace stel
