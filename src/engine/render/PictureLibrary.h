#pragma once
// Pictures with no artist behind them, painted in code by id the first time each is asked for and kept
// for the run. The engine paints its widgets' own: "white", "circle", "check", and "button", "panel",
// "bar" (rounded shapes to tint, their corners kept when stretched); the game registers the rest.
// Icons are white on clear so an image's colour tints them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace stel {

class Painter;

class PictureLibrary {
public:
    using Picture = std::shared_ptr<Texture2D>;
    using Recipe = std::function<Picture()>;
    // Paints the picture of a family's id from what follows the family's prefix; null when that names
    // no picture of the family.
    using FamilyRecipe = std::function<Picture(const std::string& rest)>;

    // Adds the picture of a fixed id; border as Border returns it. A second recipe for an id replaces it.
    static void Register(const std::string& id, Recipe recipe, int border = 0);
    // Adds the pictures whose ids begin with prefix ("flag_" for "flag_DE").
    static void RegisterFamily(const std::string& prefix, FamilyRecipe recipe);

    // The picture of an id; null for an id no recipe knows.
    static std::shared_ptr<const Texture2D> Get(const std::string& id);
    // A UI sprite that the renderer draws with that picture; null for an unknown id.
    static SpritePtr Sprite(const std::string& id);
    // Whether anything draws pictures in this run (the default). A run with no renderer turns it off:
    // a sprite then needs only its picture's size, so that picture is painted once to measure it and
    // not kept, unless a caller of Get keeps it.
    static void SetDrawing(bool drawing);
    // The ids with a fixed picture (families aside).
    static std::vector<std::string> FixedIds();
    // Pixels at each edge of the picture that keep their size when it is stretched; 0 for pictures
    // that stretch whole.
    static int Border(const std::string& id);

    // For recipes: a picture of one colour, clear unless told.
    static Picture Blank(int width, int height, Color fill = {1, 1, 1, 0});
    // For recipes: a 128-pixel square icon, drawn by draw(painter, side) on clear.
    static Picture Icon(const std::function<void(Painter&, float)>& draw);
};

}  // namespace stel
