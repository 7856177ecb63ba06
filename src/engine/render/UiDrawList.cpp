/*
 * Builds the list of triangle batches that draws the UI for one frame. Collect sizes the root
 * canvases and lets a single UiBuilder walk each one, parents before children, so later triangles
 * lie on top. Widget methods work in canvas units and end in Quad or RadialFill, which convert to
 * screen pixels and append to a batch picked by BatchFor. The current clip, turn and pivot are
 * members set for each widget before it draws, so drawing calls depend on that order. Open
 * drop-down lists wait until their canvas is done.
 */
#include "engine/render/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/TextFit.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace stel {

namespace {
const Color kAccent = Color::FromRGBA8(52, 152, 219);
const Color kInk = Color::FromRGBA8(30, 34, 40);

// A sprite's picture: painted for procedural sprites, copied once from the pixels of others.
std::shared_ptr<const Texture2D> PictureOf(const SpritePtr& sprite) {
    if (!sprite) return nullptr;
    if (sprite->isProcedural()) return PictureLibrary::Get(sprite->proceduralId);
    // Keyed by address, which a new sprite may reuse after an old one is gone; the weak pointer
    // tells the two apart. A copy is not refreshed when the sprite's pixels change later.
    static std::map<const Sprite*, std::pair<std::weak_ptr<const Sprite>, std::shared_ptr<Texture2D>>> copies;
    auto found = copies.find(sprite.get());
    if (found == copies.end() || found->second.first.lock() != sprite) {
        // A new sprite: copies of sprites that are gone go first.
        std::erase_if(copies, [](const auto& entry) { return entry.second.first.expired(); });
        auto t = std::make_shared<Texture2D>(std::max(sprite->width, 1), std::max(sprite->height, 1));
        const auto& px = sprite->pixels;
        for (int y = 0; y < sprite->height; ++y)
            for (int x = 0; x < sprite->width; ++x) {
                // Four values per pixel, row by row: in a sprite 4 wide, pixel (1, 2) starts at (2
                // * 4 + 1) * 4 = 36.
                std::size_t i = (static_cast<std::size_t>(y) * sprite->width + x) * 4;
                // A pixel array shorter than the sprite's size leaves the remaining texels as the
                // texture was created.
                if (i + 3 < px.size()) t->SetPixel(x, y, {px[i], px[i + 1], px[i + 2], px[i + 3]});
            }
        found = copies.insert_or_assign(sprite.get(), std::make_pair(std::weak_ptr<const Sprite>(sprite), t))
                    .first;
    }
    return found->second.second;
}

Color Scaled(Color c, float rgb, float alpha) {
    return {c.r * rgb, c.g * rgb, c.b * rgb, c.a * alpha};
}

// No clip yet means b alone is the clip. Rectangles that do not meet give an empty one, not a
// negative size: spans 0 to 10 and 20 to 30 become 20 to 20, which hides everything.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    Vector2 lo{std::max(a->x, b.x), std::max(a->y, b.y)};
    Vector2 hi{std::min(a->max().x, b.max().x), std::min(a->max().y, b.max().y)};
    return Rect::MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
}

bool HasGraphicBelow(const GameObject* go) {
    for (Graphic* g : go->GetComponentsInChildren<Graphic>(true))
        if (g->enabled()) return true;
    return false;
}

// Walks one canvas at a time and appends to the shared list. scale_, hovered_ and overlays_ hold
// for a canvas; clip_, spin_ and pivot_ for the widget being drawn. It keeps references to the
// list and the pointer, so both must outlive it.
class UiBuilder {
public:
    UiBuilder(UiDrawList& out, const UiPointer& pointer) : out_(out), pointer_(pointer) {}

    void DrawCanvas(Canvas& canvas) {
        scale_ = canvas.scaleFactor();
        hovered_ = nullptr;
        if (pointer_.present) {
            // The raycast covers all canvases, so a widget hidden under another canvas does not
            // light up.
            EventSystem::Hit hit = EventSystem::current().Raycast(pointer_.position);
            // The hit may be a label inside a button, so the selectable is looked for upwards from
            // it.
            if (hit.graphic && hit.canvas == &canvas)
                hovered_ = hit.graphic->GetComponentInParent<Selectable>();
        }
        overlays_.clear();
        Node(*canvas.gameObject(), std::nullopt);
        // After the whole tree, so that lists cover widgets that come later in it.
        for (Dropdown* d : overlays_)
            DropdownList(*d);
    }

private:
    // The clip is passed by value: a mask narrows it for its own widget and everything below,
    // while siblings keep the parent's. A node without a RectTransform draws nothing but still
    // passes the clip on.
    void Node(const GameObject& go, std::optional<Rect> clip) {
        if (!go.activeInHierarchy()) return;
        auto* rt = go.GetComponent<RectTransform>();
        if (rt) {
            Rect r = rt->GetWorldRect();
            auto* mask = go.GetComponent<RectMask2D>();
            if (mask && mask->enabled()) clip = Intersect(clip, r);
            clip_ = clip;
            Widget(go, r);
        }
        for (Transform* child : go.transform()->children())
            Node(*child->gameObject(), clip);
    }

    // Draws one widget's own parts, back to front: image, text, then the built-in looks for
    // controls that have no graphics of their own. The turn and pivot must be set before any of
    // them, since Screen reads both.
    void Widget(const GameObject& go, Rect r) {
        const RectTransform& rt = *go.GetComponent<RectTransform>();
        spin_ = go.transform()->eulerAngles().z;
        // Brings the angle to the range from -180 to 180: 350 becomes -10.
        if (spin_ > 180.0f) spin_ -= 360.0f;
        pivot_ = {r.x + rt.pivot.x * r.width, r.y + rt.pivot.y * r.height};
        float alpha = CanvasGroup::EffectiveAlpha(&go);
        // Also skips noting an open drop-down, so a faded-out one shows no list.
        if (alpha <= 0.001f) return;
        auto* selectable = go.GetComponent<Selectable>();
        Color tint = TintOf(selectable);
        if (auto* image = go.GetComponent<Image>(); image && image->enabled())
            DrawImage(*image, r, tint, alpha);
        if (auto* text = go.GetComponent<Text>(); text && text->enabled()) DrawText(*text, r, alpha);
        // Toggles with graphics of their own bring their whole look, and input fields their frame,
        // so the built-in ones are only for bare widgets.
        bool bare = !HasGraphicBelow(&go);
        if (auto* t = go.GetComponent<Toggle>(); t && t->isActiveAndEnabled() && bare)
            ToggleLook(*t, r, tint, alpha);
        if (auto* s = go.GetComponent<Slider>();
            s && s->isActiveAndEnabled() && !s->fillRect && !s->handleRect)
            SliderLook(*s, r, tint, alpha);
        if (auto* f = go.GetComponent<InputField>(); f && f->isActiveAndEnabled())
            InputLook(*f, r, tint, alpha, bare);
        if (auto* d = go.GetComponent<Dropdown>(); d && d->isActiveAndEnabled() && d->isExpanded())
            overlays_.push_back(d);
    }

    // The first match wins: a control that takes no input stays grey even under the pointer. All
    // tints are greys, which is why the built-in looks can use tint.r as a plain brightness.
    Color TintOf(const Selectable* s) const {
        if (!s) return Color::white();
        if (!s->AcceptsInput()) return {0.78f, 0.78f, 0.78f, 0.5f};
        if (s == hovered_ && pointer_.down) return {0.75f, 0.75f, 0.75f, 1.0f};
        if (s == hovered_) return {0.92f, 0.92f, 0.92f, 1.0f};
        return Color::white();
    }

    // The batch for triangles of this look that lie within bounds: the latest of the same look, when
    // no batch drawn after it reaches there (edges that touch count), else a new one.
    UiBatch& BatchFor(const std::shared_ptr<const Texture2D>& texture, int version, const Rect& bounds) {
        bool clipped = clip_.has_value();
        // Batches live in screen pixels, while clip_ is in canvas units.
        Rect clip = clipped ? Rect{clip_->x * scale_, clip_->y * scale_, clip_->width * scale_,
                                   clip_->height * scale_}
                            : Rect{};
        // Searches from the newest batch back. Joining an older batch draws these triangles before
        // all batches that follow it, which changes nothing on screen only while none of those
        // touches bounds. The look is compared first, because overlapping the matching batch
        // itself is fine: new triangles go after its old ones.
        for (auto it = out_.batches.rbegin(); it != out_.batches.rend(); ++it) {
            if (it->texture == texture && it->textureVersion == version && it->clipped == clipped &&
                it->clip == clip) {
                // The bounds grow to one box around everything in the batch, gaps included. That
                // may stop a merge that was possible, but never allows a wrong one.
                it->bounds = Union(it->bounds, bounds);
                return *it;
            }
            if (Touch(it->bounds, bounds)) break;
        }
        // Callers must fill the returned batch at once, since adding another can move the vector's
        // elements.
        out_.batches.push_back(UiBatch{texture, version, clipped, clip, {}, bounds});
        return out_.batches.back();
    }

    static bool Touch(const Rect& a, const Rect& b) {
        return a.x <= b.max().x && b.x <= a.max().x && a.y <= b.max().y && b.y <= a.max().y;
    }
    static Rect Union(const Rect& a, const Rect& b) {
        return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y)});
    }
    // The screen rectangle around points.
    static Rect BoundsOf(std::initializer_list<Vector2> points) {
        Vector2 lo = *points.begin(), hi = lo;
        for (Vector2 p : points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return Rect::MinMax(lo, hi);
    }

    // A canvas point in screen pixels, turned with the widget about its pivot (positive z turns
    // anticlockwise, as the reference engines turn UI).
    Vector2 Screen(Vector2 p) const {
        if (spin_ != 0.0f) {
            float a = spin_ * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
            Vector2 d = p - pivot_;
            // At 90 degrees an offset of (1, 0) from the pivot becomes (0, 1).
            p = pivot_ + Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
        }
        return p * scale_;
    }

    // A quad from canvas rectangle r with texture coordinates uv.
    void Quad(const std::shared_ptr<const Texture2D>& texture, Rect r, Rect uv, Color c, int version = 0) {
        // Dropping empty and fully clear quads here lets callers pass zero-width slices or an
        // empty fill without checking.
        if (r.width <= 0 || r.height <= 0 || c.a <= 0.0f) return;
        UiVertex p0{Screen(r.min()), uv.min(), c}, p1{Screen({r.max().x, r.y}), {uv.max().x, uv.y}, c};
        UiVertex p2{Screen(r.max()), uv.max(), c}, p3{Screen({r.x, r.max().y}), {uv.x, uv.max().y}, c};
        // Bounds are taken from the turned corners, as a turned quad reaches outside its upright
        // rectangle.
        auto& v =
            BatchFor(texture, version, BoundsOf({p0.position, p1.position, p2.position, p3.position})).vertices;
        // Two triangles sharing the diagonal from the lower left to the upper right corner.
        v.insert(v.end(), {p0, p1, p2, p0, p2, p3});
    }

    // A picture whose border pixels keep their size while the middle stretches, as rounded panels need.
    void Sliced(const std::shared_ptr<const Texture2D>& texture, Rect r, float border, Color c) {
        // Corners shrink when the rectangle is too small for them: with a border of 16 in a width
        // of 20, b is 10 and the middle column has no width, so Quad drops it.
        float b = std::min({border, r.width / 2, r.height / 2});
        // Texture coordinates use the full border even then, so a corner is squeezed, not cropped:
        // 16 of 64 texels is always 0.25. The texture must not be null here.
        float u = border / texture->width(), v = border / texture->height();
        const float xs[4] = {r.x, r.x + b, r.max().x - b, r.max().x},
                    ys[4] = {r.y, r.y + b, r.max().y - b, r.max().y};
        const float us[4] = {0, u, 1 - u, 1}, vs[4] = {0, v, 1 - v, 1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                Quad(texture, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                     {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, c);
    }

    void Picture(const std::string& id, Rect r, Color c) {
        auto texture = PictureLibrary::Get(id);
        if (int border = PictureLibrary::Border(id); border > 0)
            Sliced(texture, r, static_cast<float>(border), c);
        else
            Quad(texture, r, {0, 0, 1, 1}, c);
    }

    // The largest rectangle of the sprite's proportions, centred in r. A square sprite in 100 x 50
    // becomes 50 x 50, moved 25 to the right. A sprite without a size gets all of r.
    static Rect Fitted(Rect r, const Sprite& s) {
        if (s.width <= 0 || s.height <= 0) return r;
        float aspect = static_cast<float>(s.width) / s.height;
        float w = std::min(r.width, r.height * aspect), h = w / aspect;
        return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
    }

    void DrawImage(const Image& image, Rect r, Color tint, float alpha) {
        Color c = Color{image.color.r * tint.r, image.color.g * tint.g, image.color.b * tint.b,
                        image.color.a * tint.a * alpha};
        if (image.preserveAspect && image.sprite) r = Fitted(r, *image.sprite);
        auto texture = PictureOf(image.sprite);
        float fill = Mathf::Clamp01(image.fillAmount);
        switch (image.fillMethod) {
            case Image::FillMethod::None: {
                int border = image.sprite && image.sprite->isProcedural()
                                 ? PictureLibrary::Border(image.sprite->proceduralId)
                                 : 0;
                if (border > 0)
                    Sliced(texture, r, static_cast<float>(border), c);
                else
                    Quad(texture, r, {0, 0, 1, 1}, c);
                break;
            }
            case Image::FillMethod::Horizontal:
                // Rectangle and texture are cut by the same share, so the picture is uncovered,
                // not squeezed: at 0.25 a width of 200 shows the left 50 with u up to 0.25.
                Quad(texture, {r.x, r.y, r.width * fill, r.height}, {0, 0, fill, 1}, c);
                break;
            case Image::FillMethod::Radial:
                RadialFill(texture, r, fill, c);
                break;
        }
    }

    // A pie from the top, clockwise, over the rectangle.
    void RadialFill(const std::shared_ptr<const Texture2D>& texture, Rect r, float fill, Color c) {
        if (fill <= 0.0f) return;
        Vector2 centre = r.center(), half = r.size() * 0.5f;
        // Degrees clockwise from the top: a fill of 0.25 ends at 90, pointing right.
        float end = fill * 360.0f;
        std::vector<float> angles;
        for (float a = 0.0f; a < end; a += 7.5f)
            angles.push_back(a);
        // The angle to the upper right corner, from which the others follow by symmetry. Half
        // sizes of 40 and 30 give about 53.1, 126.9, 233.1 and 306.9. Without these angles a
        // triangle would cut straight across a corner of the rectangle.
        float corner = std::atan2(half.x, half.y) * Mathf::Rad2Deg;
        for (float a : {corner, 180.0f - corner, 180.0f + corner, 360.0f - corner})
            if (a < end) angles.push_back(a);
        angles.push_back(end);
        // The corners were added out of order, and each triangle joins two neighbouring angles.
        // Equal angles only give a triangle with no area.
        std::sort(angles.begin(), angles.end());
        auto edge = [&](float deg) {
            Vector2 d{std::sin(deg * Mathf::Deg2Rad), std::cos(deg * Mathf::Deg2Rad)};
            // The ray stops at whichever side it meets first; the huge value stands for a side it
            // runs parallel to.
            float t = std::min(std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f,
                               std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f);
            return centre + d * t;
        };
        auto vertex = [&](Vector2 p) {
            // Texture coordinates come from the place in the unturned rectangle, so the picture
            // stays still while the pie grows.
            return UiVertex{Screen(p), {(p.x - r.x) / r.width, (p.y - r.y) / r.height}, c};
        };
        // Every point of the pie lies in the rectangle.
        auto& v = BatchFor(texture, 0,
                           BoundsOf({Screen(r.min()), Screen({r.max().x, r.y}), Screen(r.max()),
                                     Screen({r.x, r.max().y})}))
                      .vertices;
        for (std::size_t i = 0; i + 1 < angles.size(); ++i)
            v.insert(v.end(), {vertex(centre), vertex(edge(angles[i])), vertex(edge(angles[i + 1]))});
    }

    // The glyphs of a layout whose box has its lower left corner at origin.
    void Glyphs(const TextLayout& layout, Vector2 origin, float alpha) {
        for (const LaidGlyph& g : layout.glyphs) {
            const auto atlasSize = static_cast<float>(g.atlas->size());
            // Glyph corners on whole pixels keep small text sharp.
            float x = std::round((origin.x + g.x) * scale_) / scale_,
                  y = std::round((origin.y + g.y) * scale_) / scale_;
            // Atlas rows count from the top and v from the bottom: in an atlas of 256, a glyph at
            // y 10 and 20 high starts at v = 1 - 30/256, about 0.88.
            Rect uv{g.glyph.x / atlasSize, 1.0f - (g.glyph.y + g.glyph.height) / atlasSize,
                    g.glyph.width / atlasSize, g.glyph.height / atlasSize};
            // The atlas version goes along so that glyphs from different states of one atlas do
            // not share a batch.
            Quad(g.atlas->texture(), {x, y, g.width, g.height}, uv, Scaled(g.color, 1.0f, alpha),
                 g.atlas->version());
        }
    }

    void DrawText(const Text& text, Rect r, float alpha) {
        if (text.text.empty()) return;
        Glyphs(TextLayout::Build(text.text, r.size(), TextFit::StyleOf(text, scale_)), r.min(), alpha);
    }

    void ToggleLook(const Toggle& t, Rect r, Color tint, float alpha) {
        float side = std::min(r.height, r.width);
        // A square at the left edge, centred in height; the rest of a wide toggle stays free.
        Rect box{r.x, r.y + (r.height - side) * 0.5f, side, side};
        Picture("panel", box, Scaled(Color::FromRGBA8(120, 130, 140), tint.r, tint.a * alpha));
        // A rim of 8 percent on each side: a box of 50 has a rim of 4 and an inner square of 42.
        Rect inner{box.x + side * 0.08f, box.y + side * 0.08f, side * 0.84f, side * 0.84f};
        Picture("panel", inner, Scaled(Color::white(), tint.r, tint.a * alpha));
        if (t.isOn()) Picture("check", inner, Scaled(kAccent, tint.r, tint.a * alpha));
    }

    void SliderLook(const Slider& s, Rect r, Color tint, float alpha) {
        bool vertical =
            s.direction == Slider::Direction::BottomToTop || s.direction == Slider::Direction::TopToBottom;
        bool reversed =
            s.direction == Slider::Direction::RightToLeft || s.direction == Slider::Direction::TopToBottom;
        float t = s.normalizedValue(), thick = (vertical ? r.width : r.height) * 0.35f;
        Rect track = vertical ? Rect{r.center().x - thick / 2, r.y, thick, r.height}
                              : Rect{r.x, r.center().y - thick / 2, r.width, thick};
        Picture("bar", track, Scaled(Color::FromRGBA8(60, 66, 74), tint.r, tint.a * alpha));
        // filled is the knob's place measured from the left or bottom end, not the length of the
        // fill. On a reversed track of 200 at 0.25 it is 150, and the fill covers the 50 from
        // there to the far end.
        float along = vertical ? track.height : track.width, filled = along * (reversed ? 1.0f - t : t);
        Rect fill = track;
        if (vertical)
            fill = reversed ? Rect{track.x, track.y + filled, track.width, along - filled}
                            : Rect{track.x, track.y, track.width, filled};
        else
            fill = reversed ? Rect{track.x + filled, track.y, along - filled, track.height}
                            : Rect{track.x, track.y, filled, track.height};
        Picture("bar", fill, Scaled(kAccent, tint.r, tint.a * alpha));
        float knob = (vertical ? r.width : r.height) * 0.9f;
        Vector2 at =
            vertical ? Vector2{r.center().x, track.y + filled} : Vector2{track.x + filled, r.center().y};
        Picture("circle", {at.x - knob / 2, at.y - knob / 2, knob, knob},
                Scaled(Color::white(), tint.r, tint.a * alpha));
    }

    void InputLook(const InputField& f, Rect r, Color tint, float alpha, bool bare) {
        if (bare) {
            Picture("panel", r, Scaled(Color::FromRGBA8(150, 156, 164), tint.r, tint.a * alpha));
            Picture("panel", {r.x + 2, r.y + 2, r.width - 4, r.height - 4},
                    Scaled(Color::white(), tint.r, tint.a * alpha));
        }
        // The caret blinks twice a second in real time while the field has the focus.
        if (!f.isFocused() || std::fmod(Time::unscaledTime, 1.0f) >= 0.5f) return;
        const Text* label = f.textComponent.get();
        auto* labelRect = label ? label->GetComponent<RectTransform>() : nullptr;
        if (!label || !labelRect) return;
        Rect lr = labelRect->GetWorldRect();
        TextStyle style = TextFit::StyleOf(*label, scale_);
        // Typed tags must stay visible as characters here; read as markup, they would have no
        // caret stops and the caret would slip against the text.
        style.richText = false;
        TextLayout layout = TextLayout::Build(f.text(), lr.size(), style);
        int index = std::clamp(f.caretPosition(), 0, static_cast<int>(layout.caretStops.size()) - 1);
        Vector2 stop = layout.caretStops.empty() ? Vector2{0, lr.height / 2} : layout.caretStops[index];
        float h = std::max(layout.lineHeight, static_cast<float>(label->fontSize));
        // Two screen pixels wide at any scale. The bar reaches 22 percent below the baseline: with
        // h = 20 that is 4.4 below and 15.6 above.
        Quad(nullptr, {lr.x + stop.x, lr.y + stop.y - h * 0.22f, 2.0f / scale_, h}, {0, 0, 1, 1},
             Scaled(label->color, 1.0f, alpha));
    }

    // The rows in view, cut at the list's edges, and a scroll bar along its right side when the list
    // holds more rows than it shows.
    void DropdownList(const Dropdown& d) {
        const Rect list = d.ListRect();
        // The list ignores the masks and the turn of the widget it belongs to, and must replace
        // what the last widget drawn left in these members.
        clip_ = list;
        spin_ = 0.0f;
        for (int i = 0; i < static_cast<int>(d.options.size()); ++i) {
            const Rect row = d.OptionRect(i);
            // Rows partly in view are drawn whole and cut by the clip.
            if (row.max().y > list.y && row.y < list.max().y) DropdownRow(d, i, row);
        }
        const float total = d.RowHeight() * static_cast<float>(d.options.size());
        if (total <= list.height + 0.5f) return;
        const float width = std::max(6.0f / scale_, list.width * 0.012f);
        const float thumb = std::max(list.height * list.height / total, list.height * 0.1f);  // easy to see
        // With 100 of 400 units shown, the thumb is 25 high and has 75 to travel. Scrolled by the
        // full 300, it has moved down 75 and rests on the list's lower edge.
        const float top = list.max().y - (list.height - thumb) * d.scrollRows() * d.RowHeight() /
                                             std::max(total - list.height, 1.0f);
        Picture("bar", {list.max().x - width * 1.5f, top - thumb, width, thumb},
                Color::FromRGBA8(150, 156, 164));
    }

    void DropdownRow(const Dropdown& d, int i, Rect row) {
        // The pointer is in screen pixels and the rows are in canvas units.
        bool hover = pointer_.present && d.OptionAt(pointer_.position / scale_) == i;
        Quad(nullptr, row, {0, 0, 1, 1}, hover ? Color::FromRGBA8(214, 234, 250) : Color::white());
        Quad(nullptr, {row.x, row.y, row.width, 1.0f / scale_}, {0, 0, 1, 1},
             Color::FromRGBA8(210, 214, 220));
        // The padding leaves 70 percent of the row's height for icon and check mark: 28 in a row
        // of 40, with 6 around.
        float pad = row.height * 0.15f, x = row.x + pad;
        if (auto picture = PictureOf(d.options[i].image)) {
            Rect icon =
                Fitted({x, row.y + pad, row.height - 2 * pad, row.height - 2 * pad}, *d.options[i].image);
            Quad(picture, icon, {0, 0, 1, 1}, Color::white());
            // Only rows with a picture move their text to the right.
            x += row.height;
        }
        if (i == d.value())
            Picture("check",
                    {row.max().x - row.height, row.y + pad, row.height - 2 * pad, row.height - 2 * pad},
                    kAccent);
        TextStyle style;
        style.fontSize = row.height * 0.45f;
        style.color = kInk;
        style.alignment = TextAnchor::MiddleLeft;
        style.wrap = false;
        style.pixelsPerUnit = scale_;
        Glyphs(TextLayout::Build(d.options[i].text, {row.max().x - x, row.height}, style), {x, row.y}, 1.0f);
    }

    UiDrawList& out_;
    const UiPointer& pointer_;
    float scale_ = 1.0f;
    // In canvas units; empty means no clipping, unlike an empty rectangle, which hides everything.
    std::optional<Rect> clip_;
    float spin_ = 0.0f;  // the widget's turn about its pivot, degrees
    // In canvas units, like the points that Screen turns about it.
    Vector2 pivot_;
    // Null when the pointer is absent, over another canvas or over nothing selectable.
    const Selectable* hovered_ = nullptr;
    std::vector<Dropdown*> overlays_;
};

}  // namespace

UiDrawList UiDrawList::Collect(const UiPointer& pointer, Vector2 screenPixels) {
    UiDrawList list;
    if (!Engine::Exists()) return list;
    std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    // All sized before any is drawn: the hover test looks through every canvas.
    for (Canvas* canvas : canvases)
        canvas->SetScreenSize(screenPixels);
    // One builder and one list for all canvases, so triangles of a later canvas may join a batch
    // of an earlier one when nothing between them is touched.
    UiBuilder builder(list, pointer);
    for (Canvas* canvas : canvases)
        builder.DrawCanvas(*canvas);
    return list;
}

}  // namespace stel
