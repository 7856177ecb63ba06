/*
 * Hands out pictures by id, painted from registered recipes when first asked for and kept for
 * later callers. An id is looked up among the fixed recipes first, then among the families, whose
 * recipe receives the rest of the id after its prefix. One mutex guards the recipes, the painted
 * pictures and the drawing switch. With drawing off, Sprite needs just a picture's size, so it
 * keeps the measurements and lets the pixels go.
 */
#include "engine/render/PictureLibrary.h"

#include <map>
#include <mutex>
#include <utility>

#include "engine/render/Painter.h"

namespace stel {

namespace {
using Picture = PictureLibrary::Picture;
const Color kWhite = Color::white();

struct Entry {
    PictureLibrary::Recipe recipe;
    // In pixels; the built-in button, panel and bar use their corner radius, so the rounded
    // corners lie wholly within the border.
    int border = 0;
};

Picture RoundedBox(int width, int height, int radius) {
    Picture t = PictureLibrary::Blank(width, height);
    Painter(*t).Box(0, 0, static_cast<float>(width), static_cast<float>(height), kWhite,
                    static_cast<float>(radius));
    return t;
}

// The widgets' own pictures: what a toggle, a slider and a dropdown are drawn with.
std::map<std::string, Entry> WidgetPictures() {
    // The bar is 32 high, so a corner of 16 makes its ends half circles.
    constexpr int kButtonCorner = 18, kPanelCorner = 14, kBarCorner = 16;
    return {
        {"white", {[] { return PictureLibrary::Blank(4, 4, kWhite); }}},
        {"circle", {[] {
             return PictureLibrary::Icon([](Painter& p, float s) {
                 // At a side of 128 the radius is 61.44, which leaves room for the smooth edge
                 // inside the picture.
                 p.Circle({s / 2, s / 2}, s * 0.48f, kWhite);
             });
         }}},
        {"check", {[] {
             return PictureLibrary::Icon([](Painter& p, float s) {
                 p.Line({s * 0.18f, s * 0.52f}, {s * 0.42f, s * 0.76f}, s * 0.13f, kWhite)
                     .Line({s * 0.42f, s * 0.76f}, {s * 0.84f, s * 0.26f}, s * 0.13f, kWhite);
             });
         }}},
        {"button", {[] { return RoundedBox(128, 64, kButtonCorner); }, kButtonCorner}},
        {"panel", {[] { return RoundedBox(128, 128, kPanelCorner); }, kPanelCorner}},
        {"bar", {[] { return RoundedBox(128, 32, kBarCorner); }, kBarCorner}},
    };
}

// Recipes and what they painted, shared by the main thread and loading threads.
struct Library {
    std::mutex guard;
    std::map<std::string, Entry> fixed = WidgetPictures();
    std::vector<std::pair<std::string, PictureLibrary::FamilyRecipe>> families;
    std::map<std::string, std::shared_ptr<const Texture2D>> painted;
    bool drawing = true;
    std::map<std::string, std::pair<int, int>> measured;  // the sizes of pictures not kept, by id

    // The caller must hold guard. The recipe runs under it, so it must not call Get, Sprite or
    // another method that locks; Blank and Icon do not. Families are tried in the order they were
    // registered and the first match decides. With the prefix "flag-", the id "flag-red" passes
    // "red", while "flag-" alone matches nothing there.
    Picture Paint(const std::string& id) const {
        if (auto it = fixed.find(id); it != fixed.end()) return it->second.recipe();
        for (const auto& [prefix, recipe] : families)
            if (id.size() > prefix.size() && id.compare(0, prefix.size(), prefix) == 0)
                return recipe(id.substr(prefix.size()));
        return nullptr;
    }
};

Library& TheLibrary() {
    // Built on the first call, which C++ makes safe between threads, so registering does not
    // depend on the initialisation order of other statics.
    static Library library;
    return library;
}
}  // namespace

// Replaces a recipe of the same id and forgets its picture and size, so the next request paints
// afresh. Whoever holds the old picture keeps it alive through the shared pointer.
void PictureLibrary::Register(const std::string& id, Recipe recipe, int border) {
    Library& library = TheLibrary();
    std::lock_guard<std::mutex> lock(library.guard);
    library.fixed[id] = {std::move(recipe), border};
    library.painted.erase(id);
    library.measured.erase(id);
}

void PictureLibrary::RegisterFamily(const std::string& prefix, FamilyRecipe recipe) {
    Library& library = TheLibrary();
    std::lock_guard<std::mutex> lock(library.guard);
    library.families.emplace_back(prefix, std::move(recipe));
}

std::shared_ptr<const Texture2D> PictureLibrary::Get(const std::string& id) {
    Library& library = TheLibrary();
    std::lock_guard<std::mutex> lock(library.guard);
    auto it = library.painted.find(id);
    if (it != library.painted.end()) return it->second;
    // Painting under the lock means two threads asking for one id paint it once. A null result is
    // not kept, so an id asked for too early works once its recipe is registered.
    std::shared_ptr<const Texture2D> picture = library.Paint(id);
    if (picture) library.painted.emplace(id, picture);
    return picture;
}

SpritePtr PictureLibrary::Sprite(const std::string& id) {
    Library& library = TheLibrary();
    std::unique_lock<std::mutex> lock(library.guard);
    if (library.drawing || library.painted.contains(id)) {
        // Get takes the same mutex, which is not recursive, so holding it here would deadlock.
        lock.unlock();
        std::shared_ptr<const Texture2D> picture = Get(id);
        if (!picture) return nullptr;
        return Sprite::Procedural(id, id, picture->width(), picture->height());
    }
    auto size = library.measured.find(id);
    if (size == library.measured.end()) {
        // The recipe has to run once to learn the size; the pixels are dropped at the end of this
        // block and later calls use the stored size.
        std::shared_ptr<const Texture2D> picture = library.Paint(id);
        if (!picture) return nullptr;
        size = library.measured.emplace(id, std::make_pair(picture->width(), picture->height())).first;
    }
    return Sprite::Procedural(id, id, size->second.first, size->second.second);
}

void PictureLibrary::SetDrawing(bool drawing) {
    Library& library = TheLibrary();
    std::lock_guard<std::mutex> lock(library.guard);
    library.drawing = drawing;
}

// In sorted order, as the map keeps them; family pictures are not listed.
std::vector<std::string> PictureLibrary::FixedIds() {
    Library& library = TheLibrary();
    std::lock_guard<std::mutex> lock(library.guard);
    std::vector<std::string> ids;
    for (const auto& entry : library.fixed)
        ids.push_back(entry.first);
    return ids;
}

int PictureLibrary::Border(const std::string& id) {
    Library& library = TheLibrary();
    std::lock_guard<std::mutex> lock(library.guard);
    auto it = library.fixed.find(id);
    // Family pictures and unknown ids have no border.
    return it == library.fixed.end() ? 0 : it->second.border;
}

Picture PictureLibrary::Blank(int width, int height, Color fill) {
    auto t = std::make_shared<Texture2D>(width, height);
    Painter(*t).Fill(fill);
    return t;
}

// Recipes draw in fractions of the side they are passed, so their shapes do not depend on the size
// chosen here.
Picture PictureLibrary::Icon(const std::function<void(Painter&, float)>& draw) {
    Picture t = Blank(128, 128);
    Painter p(*t);
    draw(p, 128.0f);
    return t;
}

}  // namespace stel
