/*
 * Finds faults in the layout of the UI as it stands: text that spills, things off the screen,
 * labels and pictures that run into each other, buttons outside their panel or on one another.
 * Collector walks the root canvases in draw order and lists each visible label and picture as a
 * Drawn in screen pixels. Judge then marks what is hidden and compares the rest. The order of the
 * list is the order of painting, so a higher index lies on top, and the tests rely on that. Pairs
 * are compared only within one layer, which a picture over the whole screen begins.
 */
#include "engine/render/LayoutCheck.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/TextFit.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace stel {

namespace {

constexpr float kRoundingSlack = 1.0f;     // pixels: rounding, not a fault
constexpr float kOpaque = 0.99f;   // hides what lies under it
constexpr float kFaint = 0.05f;    // too faint to cover or show anything
constexpr float kSolid = 0.5f;     // a picture this solid is seen where it runs into text
constexpr float kCovering = 0.2f;  // a picture over the whole screen this solid sets a new layer
constexpr float kLabelGap = 0.1f;  // of a font size: the room each label keeps beside its glyphs
// A longer text is cut to its first 40 and three dots are added, so at most 43 are shown.
constexpr size_t kShownChars = 40;

Rect Scaled(const Rect& r, float s) {
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

// An overlap of one pixel or less in either direction counts as none: 0 to 10 against 9.5 to 20
// shares only 0.5, so the result is nullopt.
std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    const Vector2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vector2 hi{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
    if (hi.x - lo.x <= kRoundingSlack || hi.y - lo.y <= kRoundingSlack) return std::nullopt;
    return Rect::MinMax(lo, hi);
}

// Each edge of inner may stick out by up to a pixel and still count as inside.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kRoundingSlack && inner.y >= outer.y - kRoundingSlack &&
           inner.max().x <= outer.max().x + kRoundingSlack && inner.max().y <= outer.max().y + kRoundingSlack;
}

// The pixels a sprite draws, as the renderer paints them; null draws a plain rectangle.
class SpritePixels {
public:
    explicit SpritePixels(const Sprite* sprite) : sprite_(sprite) {
        // A procedural sprite is read from its library picture; for other sprites the sprite's own
        // pixels are used.
        if (sprite && sprite->isProcedural()) texture_ = PictureLibrary::Get(sprite->proceduralId);
    }

    // Opacity at a point given as fractions of the picture, from its lower left.
    float AlphaAt(Vector2 uv) const {
        const int w = width(), h = height();
        // Without pixels the picture is a plain rectangle, solid everywhere.
        if (w <= 0 || h <= 0) return 1.0f;
        // The clamp keeps the far edge in range: at a width of 64, uv.x = 1 gives 64 and becomes
        // 63.
        const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(w)), 0, w - 1);
        // Rows are stored from the top while uv counts from the bottom, hence 1 - uv.y.
        const int y = std::clamp(static_cast<int>((1.0f - uv.y) * static_cast<float>(h)), 0, h - 1);
        return static_cast<float>(Alpha(x, y)) / 255.0f;
    }

    // The part of the picture that is more opaque than clear, as fractions from its lower left.
    Rect OpaqueBounds() const {
        const int w = width(), h = height();
        if (w <= 0 || h <= 0) return {0, 0, 1, 1};
        int x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (Alpha(x, y) >= 128) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        // No pixel reaches half opacity. The empty rectangle makes PictureInk drop the picture.
        if (x1 < 0) return {};
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        // Turns rows from the top into fractions from the bottom. In a picture 10 high with rows 2
        // to 5 opaque, y is 1 - 6/10 = 0.4 and the height 4/10, so the top edge is at 0.8.
        return {x0 / fw, 1.0f - (y1 + 1) / fh, (x1 + 1 - x0) / fw, (y1 + 1 - y0) / fh};
    }

private:
    // Zero when there is neither a texture nor sprite pixels, which callers take as a plain
    // rectangle.
    int width() const {
        return texture_ ? texture_->width() : sprite_ && !sprite_->pixels.empty() ? sprite_->width : 0;
    }
    int height() const {
        return texture_ ? texture_->height() : sprite_ && !sprite_->pixels.empty() ? sprite_->height : 0;
    }
    uint8_t Alpha(int x, int y) const {
        if (texture_) return texture_->GetPixel(x, y).a;
        // Four bytes a pixel with alpha last. A pixel beyond the end of the data counts as opaque.
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(sprite_->width) + x) * 4 + 3;
        return i < sprite_->pixels.size() ? sprite_->pixels[i] : 255;
    }

    const Sprite* sprite_;
    std::shared_ptr<const Texture2D> texture_;
};

// One thing drawn, in screen pixels.
struct Drawn {
    const Graphic* graphic = nullptr;
    const Text* label = nullptr;  // null for pictures
    Rect box;                     // the rectangle it is drawn in
    Rect ink;                     // a label's glyphs, a picture's opaque part; both cut by masks
    bool masked = false;          // a mask cuts it
    float alpha = 1.0f;           // its colour's and its groups'
    // Stays 0 for pictures; Widened uses it for labels only.
    float fontPixels = 0.0f;
    int layer = 0;        // how many screen covers lie under it
    bool cover = false;   // lies over the whole screen
    bool hidden = false;  // under an opaque picture
    // The Selectable that GetComponentInParent finds for the graphic; null outside a button or
    // other control.
    const Selectable* widget = nullptr;
    std::optional<SpritePixels> pixels;  // a picture's

    bool PartOf(const Drawn& other) const {
        return graphic->transform()->IsChildOf(other.graphic->transform());
    }
    // Two graphics of which one sits under the other in the hierarchy are meant to overlap, so
    // they are not judged against each other.
    bool Nested(const Drawn& other) const { return PartOf(other) || other.PartOf(*this); }
    // Two graphics without a widget do not count as sharing one.
    bool SameWidget(const Drawn& other) const { return widget && widget == other.widget; }
};

std::string Shown(const std::string& text) {
    std::string plain = TextLayout::StripTags(text);
    // Line breaks become spaces so that a fault reads as one line.
    std::replace(plain.begin(), plain.end(), '\n', ' ');
    return plain.size() > kShownChars ? plain.substr(0, kShownChars) + "..." : plain;
}

// An object by its name and the first text it shows.
std::string Describe(const GameObject* go) {
    std::string out = go->name;
    for (const Text* t : go->GetComponentsInChildren<Text>())
        if (t->isActiveAndEnabled() && !t->text.empty()) return out + " \"" + Shown(t->text) + "\"";
    return out;
}

// Walks the hierarchy with each parent before its children, so the output comes in painting order.
// One instance serves all the canvases of a run: the scale is set anew for each, while the layer
// count goes on from one to the next.
class Collector {
public:
    Collector(Rect screen, std::vector<Drawn>& out) : screen_(screen), out_(out) {}

    void Canvas(const stel::Canvas& canvas) {
        scale_ = canvas.scaleFactor();
        Node(*canvas.gameObject(), std::nullopt);
    }

private:
    // The clip is passed by value: a mask narrows it for its own object and those below, and its
    // siblings keep the clip they had. An object without a RectTransform adds nothing itself, but
    // its children are still visited.
    void Node(const GameObject& go, std::optional<Rect> clip) {
        if (!go.activeInHierarchy()) return;
        if (const auto* rt = go.GetComponent<RectTransform>()) {
            const Rect box = Scaled(rt->GetWorldRect(), scale_);
            if (const auto* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled()) {
                // Masks that do not overlap leave a rectangle of no size instead of nullopt,
                // because nullopt means no mask at all. Nothing intersects the empty one, so what
                // lies under it is dropped.
                clip = clip ? Intersect(*clip, box).value_or(Rect{box.x, box.y, 0, 0}) : box;
            }
            const float group = CanvasGroup::EffectiveAlpha(&go);
            // Colour and group alpha multiply: 0.5 times 0.08 is 0.04, below kFaint, and the
            // graphic is left out.
            for (const Graphic* g : go.GetComponents<Graphic>())
                if (g->enabled() && group * g->color.a > kFaint) Add(*g, box, group * g->color.a, clip);
        }
        for (const Transform* child : go.transform()->children())
            Node(*child->gameObject(), clip);
    }

    void Add(const Graphic& g, Rect box, float alpha, const std::optional<Rect>& clip) {
        Drawn d;
        d.graphic = &g;
        d.alpha = alpha;
        d.widget = g.GetComponentInParent<Selectable>();
        if (const auto* text = dynamic_cast<const Text*>(&g)) {
            if (!LabelInk(*text, box, d)) return;
        } else if (const auto* image = dynamic_cast<const Image*>(&g)) {
            if (!PictureInk(*image, box, d)) return;
        } else {
            // Graphics that are neither Text nor Image are not judged.
            return;
        }
        d.box = box;
        if (clip) {
            // Compared before the ink is cut, since afterwards it would always lie inside the
            // clip. The box keeps its uncut size.
            d.masked = !Inside(d.ink, *clip);
            std::optional<Rect> seen = Intersect(d.ink, *clip);
            // Leaves before the layer is counted, so a picture masked out of sight begins no
            // layer.
            if (!seen) return;
            d.ink = *seen;
        }
        d.cover = !d.label && Inside(screen_, d.box) && alpha >= kCovering;
        // Counted before the layer is stored, so a cover belongs to the layer it begins and is the
        // lowest thing on it.
        if (d.cover) ++layer_;
        d.layer = layer_;
        out_.push_back(d);
    }

    bool LabelInk(const Text& text, Rect box, Drawn& d) const {
        if (text.text.empty()) return false;
        const TextStyle style = TextFit::StyleOf(text, scale_);
        // The text is laid out in canvas units and brought back to pixels: at scale 2 a box 200
        // pixels wide is laid out as 100 units, and a glyph at x = 10 lands 20 pixels from the
        // box's edge.
        const TextLayout layout =
            TextLayout::Build(text.text, {box.width / scale_, box.height / scale_}, style);
        if (layout.glyphs.empty()) return false;
        // Starts inside out, so the first glyph sets both corners.
        Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (const LaidGlyph& glyph : layout.glyphs) {
            lo = {std::min(lo.x, glyph.x), std::min(lo.y, glyph.y)};
            hi = {std::max(hi.x, glyph.x + glyph.width), std::max(hi.y, glyph.y + glyph.height)};
        }
        d.label = &text;
        d.fontPixels = style.fontSize * scale_;
        d.ink = Rect::MinMax(box.min() + lo * scale_, box.min() + hi * scale_);
        return true;
    }

    // Works on its own copy of the box: fill and aspect shrink the ink, while Add stores the whole
    // rectangle as the box.
    static bool PictureInk(const Image& image, Rect box, Drawn& d) {
        if (image.fillMethod != Image::FillMethod::None && image.fillAmount <= 0.0f) return false;
        // Only a horizontal fill narrows the ink; another partly filled image counts with its full
        // box.
        if (image.fillMethod == Image::FillMethod::Horizontal) box.width *= image.fillAmount;
        if (image.preserveAspect && image.sprite && image.sprite->width > 0 && image.sprite->height > 0) {
            const float aspect =
                static_cast<float>(image.sprite->width) / static_cast<float>(image.sprite->height);
            // The largest size of the sprite's shape that fits, centred: a square sprite in a box
            // of 200 by 100 becomes 100 by 100, moved in by 50 on the left.
            const float w = std::min(box.width, box.height * aspect), h = w / aspect;
            box = {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
        }
        d.pixels.emplace(image.sprite.get());
        const Rect uv = d.pixels->OpaqueBounds();
        if (uv.width <= 0 || uv.height <= 0) return false;
        d.ink = {box.x + uv.x * box.width, box.y + uv.y * box.height, uv.width * box.width,
                 uv.height * box.height};
        return true;
    }

    Rect screen_;
    std::vector<Drawn>& out_;
    float scale_ = 1.0f;
    int layer_ = 0;
};

// The picture's alpha times that of its pixel at a screen point. The lower bound on the size
// avoids a division by zero for a flat box.
float OpacityAt(const Drawn& picture, Vector2 point) {
    const Rect& b = picture.box;
    const Vector2 uv{(point.x - b.x) / std::max(b.width, 1e-3f), (point.y - b.y) / std::max(b.height, 1e-3f)};
    return picture.alpha * (picture.pixels ? picture.pixels->AlphaAt(uv) : 1.0f);
}

// Holds the rules and collects the faults they find. Faults moves its result out, so an instance
// is good for one call.
class Judge {
public:
    Judge(Rect screen, std::vector<Drawn> drawn) : screen_(screen), drawn_(std::move(drawn)) {}

    std::vector<LayoutFault> Faults() {
        // Must come first: the pair tests and Buttons skip what is marked here.
        MarkHidden();
        for (size_t i = 0; i < drawn_.size(); ++i) {
            const Drawn& a = drawn_[i];
            if (a.hidden) continue;
            if (a.label && !TextFit::Fits(*a.label, PixelsPerUnit(*a.label))) Add(LayoutCheck::Spills, a);
            // A cover may reach past the edges of the screen; anything else may not.
            if (!a.cover && !Inside(a.ink, screen_)) Add(LayoutCheck::OffScreen, a);
            // Visits each pair both ways round, because Pair acts only when its first member is a
            // label.
            for (size_t j = 0; j < drawn_.size(); ++j)
                if (j != i && !drawn_[j].hidden) Pair(i, j);
        }
        Buttons();
        Lists();
        // A member is not moved on return by itself; without the move the list would be copied.
        return std::move(faults_);
    }

private:
    // Without a root canvas, one unit counts as one pixel.
    static float PixelsPerUnit(const Text& text) {
        const Canvas* canvas = Canvas::RootOf(text.gameObject());
        return canvas ? canvas->scaleFactor() : 1.0f;
    }

    // A label or picture under an opaque picture drawn later that takes it in whole.
    void MarkHidden() {
        for (size_t i = 0; i < drawn_.size(); ++i)
            for (size_t j = i + 1; j < drawn_.size() && !drawn_[i].hidden; ++j)
                drawn_[i].hidden = Hides(drawn_[j], drawn_[i]);
    }

    // Opacity is sampled at a single point, the centre of the lower thing's ink. Labels hide
    // nothing, and a picture does not hide its own parent or child.
    static bool Hides(const Drawn& over, const Drawn& under) {
        return !over.label && !over.Nested(under) && Inside(under.ink, over.ink) &&
               OpacityAt(over, under.ink.center()) >= kOpaque;
    }

    // Judges a label against another label or a picture, on the same layer and not nested.
    void Pair(size_t i, size_t j) {
        const Drawn& a = drawn_[i];
        const Drawn& b = drawn_[j];
        if (a.layer != b.layer || a.Nested(b) || !a.label) return;
        if (b.label) {
            // Both orders of two labels arrive here; i < j reports them once.
            if (i < j && Intersect(Widened(a), Widened(b))) Add(LayoutCheck::MeetsLabel, a, b);
            return;
        }
        // A cover is the lowest thing on its layer and so the label's background. A label may also
        // meet the pictures of its own button.
        if (b.cover || a.SameWidget(b)) return;
        const std::optional<Rect> both = Intersect(a.ink, b.ink);
        if (!both) return;
        if (j < i) {  // the picture lies under the label
            // A label wholly inside the picture simply stands on it; one that crosses its edge is
            // a fault if the picture is solid enough.
            if (!Inside(a.ink, b.ink) && b.alpha >= kSolid) Add(LayoutCheck::MeetsPicture, a, b);
            return;
        }
        // From here the picture lies over the label. At opacity 0.7 it is SeeThrough when its ink
        // takes in the label's centre and MeetsPicture when it only touches an end; at 0.3
        // touching an end is no fault.
        const float opacity = OpacityAt(b, both->center());
        if (opacity < kFaint) return;
        if (opacity < kOpaque && b.ink.Contains(a.ink.center()))
            Add(LayoutCheck::SeeThrough, a, b);
        else if (opacity >= kSolid)
            Add(LayoutCheck::MeetsPicture, a, b);
    }

    // Adds room at the sides only, at least a pixel. At a font size of 20 pixels each label gains
    // 2 on either side, so two of them side by side are reported when less than 3 pixels apart,
    // given the slack in Intersect.
    static Rect Widened(const Drawn& label) {
        const float room = std::max(kRoundingSlack, label.fontPixels * kLabelGap);
        return {label.ink.x - room, label.ink.y, label.ink.width + 2 * room, label.ink.height};
    }

    // Buttons in sight, each inside its panel and none on another of its layer.
    void Buttons() {
        std::vector<std::pair<const Selectable*, int>> shown;  // with their layers
        for (const Drawn& d : drawn_) {
            if (!d.widget || d.hidden) continue;
            // A button with several graphics is listed once, with the layer of the first one in
            // sight.
            if (std::none_of(shown.begin(), shown.end(), [&](const auto& s) { return s.first == d.widget; }))
                shown.emplace_back(d.widget, d.layer);
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            const Selectable& a = *shown[i].first;
            const Rect box = BoxOf(a);
            if (auto panel = PanelOf(a); panel && !Inside(box, panel->second))
                Add(LayoutCheck::OutsidePanel, Describe(a.gameObject()), Describe(panel->first));
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Selectable& b = *shown[j].first;
                // Buttons on different layers, or one inside the other, may overlap.
                if (shown[i].second != shown[j].second || a.transform()->IsChildOf(b.transform()) ||
                    b.transform()->IsChildOf(a.transform()))
                    continue;
                if (Intersect(box, BoxOf(b)))
                    Add(LayoutCheck::OnButton, Describe(a.gameObject()), Describe(b.gameObject()));
            }
        }
    }

    static Rect BoxOf(const Selectable& s) {
        const auto* rt = s.GetComponent<RectTransform>();
        const Canvas* canvas = Canvas::RootOf(s.gameObject());
        // Without a rectangle or a canvas the box is empty and so overlaps no other button.
        return rt && canvas ? Scaled(rt->GetWorldRect(), canvas->scaleFactor()) : Rect{};
    }

    // The nearest picture drawn under the button that holds it, and its rectangle.
    std::optional<std::pair<const GameObject*, Rect>> PanelOf(const Selectable& s) const {
        // Climbs from the button's parent and takes the first object with a picture drawn. Covers
        // are passed over, and so are pictures cut by a mask, whose box reaches beyond what is
        // seen; the search then goes on further up.
        for (const Transform* t = s.transform()->parent(); t; t = t->parent())
            for (const Drawn& d : drawn_)
                if (!d.label && !d.cover && d.graphic->gameObject() == t->gameObject() && !d.masked)
                    return std::make_pair(t->gameObject(), d.box);
        return std::nullopt;
    }

    void Lists() {
        const Dropdown* open = EventSystem::current().openDropdown();
        // With no list open the canvas stays null and the test is skipped.
        const Canvas* canvas = open ? Canvas::RootOf(open->gameObject()) : nullptr;
        if (canvas && !Inside(Scaled(open->ListRect(), canvas->scaleFactor()), screen_))
            Add(LayoutCheck::OffScreen, "the list of " + Describe(open->gameObject()), "");
    }

    void Add(const char* rule, const Drawn& a, const Drawn& b) {
        Add(rule, Describe(a.graphic->gameObject()), Describe(b.graphic->gameObject()));
    }
    void Add(const char* rule, const Drawn& a) { Add(rule, Describe(a.graphic->gameObject()), ""); }
    void Add(const char* rule, std::string subject, std::string other) {
        LayoutFault fault{rule, std::move(subject), std::move(other)};
        // Faults are compared by their text, so objects with the same name and first label are
        // reported once for the same rule and partner.
        for (const LayoutFault& f : faults_)
            if (f.rule == fault.rule && f.subject == fault.subject && f.other == fault.other) return;
        faults_.push_back(std::move(fault));
    }

    Rect screen_;
    std::vector<Drawn> drawn_;
    std::vector<LayoutFault> faults_;
};

}  // namespace

std::string LayoutFault::ToString() const {
    // The rule stands between the two as the verb of the sentence; without a second object the
    // sentence ends after it.
    return other.empty() ? subject + " " + rule : subject + " " + rule + " " + other;
}

std::vector<LayoutFault> LayoutCheck::Run() {
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    if (canvases.empty()) return {};
    // The first canvas gives the screen size for all of them.
    const Vector2 pixels = canvases.front()->screenSize();
    const Rect screen{0, 0, pixels.x, pixels.y};
    std::vector<Drawn> drawn;
    // Shared by the canvases, so a cover on one also separates what later canvases draw from what
    // lies beneath.
    Collector collect(screen, drawn);
    for (const Canvas* canvas : canvases)
        collect.Canvas(*canvas);
    return Judge(screen, std::move(drawn)).Faults();
}

}  // namespace stel
