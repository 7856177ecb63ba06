/*
 * Turns a weapon id into a rifle: its name, its list of coloured primitive parts, its barrel
 * measurements and a painted side view. Ids select a row in a table of ten looks, and every
 * proportion that differs between rifles comes from that row. The parts list is the single source
 * of shape, so the side view projects those same parts to flat outlines and paints them instead of
 * keeping drawings of its own. Model space has the receiver centred at the origin, z toward the
 * muzzle, y up and x toward the viewer of the side view.
 */
#include "art/RifleDesign.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/render/PictureLibrary.h"

namespace stel {

namespace {
// What sets one rifle apart from the next: its proportions, its furniture and its fittings.
struct RifleLook {
    float barrel;       // length from the receiver's face
    // Also sets the muzzle brake, which is 1.7 times as wide.
    float bore;         // barrel diameter
    // The grip takes it too, and the cheek rest a darker shade of it.
    Color furniture;    // stock and forend
    Color metal;        // receiver and barrel
    float scopeLength;  // tube
    // The bell, eyepiece, lenses and turret positions are all multiples of this, so one number
    // resizes the whole scope.
    float scopeBore;    // tube diameter
    float magazine;     // depth below the receiver; 0 for an internal one
    bool bipod;
    bool sling;
    bool brake;  // muzzle brake
    bool cheekRest;
};

// These colours must stay defined above kLooks, which copies them: objects in one file are
// initialised in the order they are written.
const Color kWalnut{0.42f, 0.24f, 0.12f}, kBeech{0.64f, 0.44f, 0.24f}, kPolymer{0.13f, 0.13f, 0.14f},
    kOlive{0.34f, 0.38f, 0.22f}, kTan{0.68f, 0.57f, 0.38f}, kArctic{0.8f, 0.82f, 0.82f},
    kLaminate{0.52f, 0.22f, 0.16f}, kSlate{0.3f, 0.36f, 0.44f};
const Color kBlued{0.16f, 0.17f, 0.21f}, kStainless{0.62f, 0.64f, 0.67f}, kBlack{0.09f, 0.09f, 0.1f},
    kBronze{0.55f, 0.42f, 0.25f};
const Color kScope{0.14f, 0.15f, 0.17f}, kRubber{0.07f, 0.07f, 0.07f}, kGlass{0.35f, 0.6f, 0.85f},
    kStrap{0.3f, 0.22f, 0.14f};

// A row's position is its identity, since id 1 takes the first row. Inserting a row gives later
// ids another look, and even appending one changes the wrap: with eleven rows, id 11 would stop
// being a second Walnut Scout.
const std::array<RifleLook, 10> kLooks{{
    {0.50f, 0.020f, kWalnut, kBlued, 0.26f, 0.030f, 0.00f, false, true, false, false},
    {0.55f, 0.022f, kBeech, kBlued, 0.28f, 0.032f, 0.05f, false, false, false, false},
    {0.58f, 0.024f, kPolymer, kBlack, 0.30f, 0.034f, 0.07f, false, true, true, false},
    {0.62f, 0.022f, kOlive, kBlack, 0.32f, 0.036f, 0.06f, true, false, false, true},
    {0.60f, 0.026f, kLaminate, kStainless, 0.30f, 0.034f, 0.00f, false, true, true, true},
    {0.66f, 0.026f, kTan, kBronze, 0.34f, 0.038f, 0.08f, true, false, true, true},
    {0.64f, 0.024f, kSlate, kStainless, 0.33f, 0.036f, 0.06f, false, true, false, true},
    {0.70f, 0.028f, kArctic, kBlack, 0.36f, 0.040f, 0.07f, true, false, true, true},
    {0.72f, 0.030f, kPolymer, kBronze, 0.38f, 0.042f, 0.09f, true, true, true, true},
    {0.76f, 0.032f, kWalnut, kStainless, 0.40f, 0.044f, 0.08f, true, true, true, true},
}};

// Named after their looks, in the order of kLooks.
const std::array<const char*, 10> kNames{{"Walnut Scout", "Beech Stalker", "Night Hawk", "Olive Marksman",
                                          "Ember Varmint", "Desert Viper", "Slate Lancer", "Arctic Fox",
                                          "Bronze Longshot", "Grand Warden"}};
// LookIndex wraps by the size of kLooks yet also indexes kNames, so the two must have equal
// length.
static_assert(kNames.size() == kLooks.size());

// Maps any id to a row by wrapping. The second "+ n) % n" is needed because % keeps the sign of a
// negative left side: id 0 gives -1, then 9, the last row, while id 11 gives 0, the first.
int LookIndex(int weaponId) {
    const int n = static_cast<int>(kLooks.size());
    return ((weaponId - 1) % n + n) % n;
}

const RifleLook& LookOf(int weaponId) {
    return kLooks[LookIndex(weaponId)];
}

// Scales brightness and keeps alpha. Factors below 1 darken; above 1 the channels are capped at 1,
// so a pale colour can wash out: kArctic at 1.35 becomes pure white.
Color Shade(Color c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

// The receiver spans z from -0.13 to 0.13. The barrel and forend are measured from its front face,
// the stock from its rear face.
constexpr float kReceiverHalf = 0.13f, kButtPad = 0.02f;
// Every butt ends at the same place, so a carousel turns each rifle about the same point.
constexpr float kStock = RifleDesign::StockEnd - kReceiverHalf - kButtPad;
// Height of the scope's axis above the receiver's centre; the mounts scale with it.
constexpr float kScopeHeight = 0.075f;

// Builds the scope about a tube centred at z 0.02, with the other pieces placed from its half
// length. Cylinders stand along y and take half their length as scale y, hence the 90 degree turn
// and the plain "half" for the tube.
void AddScope(std::vector<RiflePart>& parts, const RifleLook& look) {
    const float half = look.scopeLength / 2, d = look.scopeBore, y = kScopeHeight;
    const Vector3 alongZ{90, 0, 0};
    parts.push_back({"ScopeTube", PrimitiveMesh::Cylinder, kScope, {0, y, 0.02f}, {d, half, d}, alongZ});
    parts.push_back({"ScopeBell",
                     PrimitiveMesh::Cylinder,
                     kScope,
                     {0, y, 0.02f + half},
                     {d * 1.4f, 0.04f, d * 1.4f},
                     alongZ});
    parts.push_back({"ScopeEyepiece",
                     PrimitiveMesh::Cylinder,
                     kScope,
                     {0, y, 0.02f - half},
                     {d * 1.2f, 0.03f, d * 1.2f},
                     alongZ});
    parts.push_back({"ScopeTurret",
                     PrimitiveMesh::Cylinder,
                     Shade(kScope, 1.6f),
                     {0, y + d * 0.6f, 0.03f},
                     {0.022f, 0.012f, 0.022f},
                     {}});
    parts.push_back({"ScopeWindage",
                     PrimitiveMesh::Cylinder,
                     Shade(kScope, 1.6f),
                     {d * 0.6f, y, 0.03f},
                     {0.02f, 0.01f, 0.02f},
                     {0, 0, 90}});
    // The objective faces forward, the eyepiece lens faces the shooter.
    parts.push_back({"ObjectiveLens",
                     PrimitiveMesh::Disc,
                     kGlass,
                     {0, y, 0.02f + half + 0.041f},
                     {d * 1.25f, d * 1.25f, 1},
                     {0, 180, 0}});
    // Likewise 0.001 beyond the eyepiece, whose half length is 0.03.
    parts.push_back({"EyepieceLens",
                     PrimitiveMesh::Disc,
                     kGlass,
                     {0, y, 0.02f - half - 0.031f},
                     {d * 1.05f, d * 1.05f, 1},
                     {}});
    // Each mount is tall enough to sink into both neighbours: it spans y from about 0.024 to
    // 0.066, while the receiver's top is at 0.0325 and the thinnest tube's underside at 0.06.
    for (float z : {-0.06f, 0.09f})
        parts.push_back(
            {"ScopeMount", PrimitiveMesh::Box, kScope, {0, y * 0.6f, z}, {0.03f, y * 0.55f, 0.025f}, {}});
}

void AddStock(std::vector<RiflePart>& parts, const RifleLook& look) {
    // Centre of the stock, whose front end meets the receiver's rear face.
    const float back = -kReceiverHalf - kStock / 2;
    parts.push_back({"Grip",
                     PrimitiveMesh::Box,
                     look.furniture,
                     {0, -0.06f, -0.12f},
                     {0.042f, 0.11f, 0.055f},
                     {-22, 0, 0}});
    parts.push_back({"Stock",
                     PrimitiveMesh::Box,
                     look.furniture,
                     {0, -0.045f, back},
                     {0.046f, 0.1f, kStock},
                     {-4, 0, 0}});
    // Starts where the stock ends and shares its tilt, so the two stay joined. Before the tilt,
    // its rear face lies exactly at z = -StockEnd.
    parts.push_back({"ButtPad",
                     PrimitiveMesh::Box,
                     kRubber,
                     {0, -0.055f, back - kStock / 2 - kButtPad / 2},
                     {0.048f, 0.13f, kButtPad},
                     {-4, 0, 0}});
    if (look.cheekRest)
        parts.push_back({"CheekRest",
                         PrimitiveMesh::Box,
                         Shade(look.furniture, 0.8f),
                         {0, 0.02f, back + 0.03f},
                         {0.04f, 0.035f, kStock * 0.55f},
                         {}});
}

// Adds only the fittings the look asks for, placed from the muzzle or the forend's front end so
// that they follow the barrel's length.
void AddFittings(std::vector<RiflePart>& parts, const RifleLook& look) {
    const float muzzle = kReceiverHalf + look.barrel, forendEnd = kReceiverHalf + look.barrel * 0.45f;
    // The top stays at y -0.035 before the tilt and extra depth grows downward: a depth of 0.08
    // reaches -0.115.
    if (look.magazine > 0)
        parts.push_back({"Magazine",
                         PrimitiveMesh::Box,
                         Shade(look.metal, 0.8f),
                         {0, -0.035f - look.magazine / 2, 0.03f},
                         {0.034f, look.magazine, 0.075f},
                         {8, 0, 0}});
    // Overlaps the barrel's end and stands 0.005 beyond it, a length MuzzleEnd does not count.
    if (look.brake)
        parts.push_back({"MuzzleBrake",
                         PrimitiveMesh::Cylinder,
                         kBlack,
                         {0, 0.01f, muzzle - 0.03f},
                         {look.bore * 1.7f, 0.035f, look.bore * 1.7f},
                         {90, 0, 0}});
    // The sign of side mirrors both the offset and the roll, so the feet spread outward.
    if (look.bipod)
        for (float side : {-1.0f, 1.0f})
            parts.push_back({"BipodLeg",
                             PrimitiveMesh::Cylinder,
                             kBlack,
                             {side * 0.025f, -0.12f, forendEnd + 0.03f},
                             {0.012f, 0.09f, 0.012f},
                             {-20, 0, side * 12}});
    // Two straight straps meet at the lowest point, midway between the stock and the forend, to
    // suggest a hanging sling.
    if (look.sling) {
        const float front = forendEnd - 0.04f, rear = -kReceiverHalf - kStock * 0.75f, sag = -0.16f;
        const float mid = (front + rear) / 2;
        // Despite their names, top is the height at from and bottom the height at to. A positive
        // pitch lowers the forward end, so the first strap falls toward the middle and the second,
        // with top below bottom, rises from it. Here to must lie ahead of from.
        auto strap = [&](float from, float to, float top, float bottom) {
            const float length = std::hypot(to - from, top - bottom);
            const float pitch = std::atan2(top - bottom, to - from) * 57.29578f;
            parts.push_back({"Sling",
                             PrimitiveMesh::Box,
                             kStrap,
                             {0.026f, (top + bottom) / 2, (from + to) / 2},
                             {0.006f, 0.008f, length},
                             {pitch, 0, 0}});
        };
        strap(rear, mid, -0.09f, sag);
        strap(mid, front, sag, -0.04f);
    }
}
}  // namespace

std::string RifleDesign::Name(int weaponId) {
    const std::string name = kNames[LookIndex(weaponId)];
    // Each full pass through the table raises the mark: ids 1 to 10 are mark 1 and go without a
    // suffix, id 11 is "Walnut Scout Mk 2". Ids of 0 or less stay at mark 1.
    const int mark = weaponId > 0 ? (weaponId - 1) / static_cast<int>(kLooks.size()) + 1 : 1;
    return mark > 1 ? name + " Mk " + std::to_string(mark) : name;
}

// Builds the parts afresh on each call. The order matters to SideView, which paints parts of equal
// x in the order they are added here.
std::vector<RiflePart> RifleDesign::Parts(int weaponId) {
    const RifleLook& look = LookOf(weaponId);
    std::vector<RiflePart> parts;
    parts.push_back({"Receiver", PrimitiveMesh::Box, look.metal, {}, {0.05f, 0.065f, kReceiverHalf * 2}, {}});
    parts.push_back({"Barrel",
                     PrimitiveMesh::Cylinder,
                     Shade(look.metal, 0.85f),
                     {0, 0.01f, kReceiverHalf + look.barrel / 2},
                     {look.bore, look.barrel / 2, look.bore},
                     {90, 0, 0}});
    // Runs from just inside the receiver to about 0.445 of the barrel, so no gap shows at the
    // joint.
    parts.push_back({"Forend",
                     PrimitiveMesh::Box,
                     look.furniture,
                     {0, -0.012f, kReceiverHalf + look.barrel * 0.22f},
                     {0.055f, 0.06f, look.barrel * 0.45f},
                     {}});
    parts.push_back(
        {"TriggerGuard", PrimitiveMesh::Box, kBlack, {0, -0.045f, -0.07f}, {0.012f, 0.025f, 0.07f}, {}});
    parts.push_back({"BoltHandle",
                     PrimitiveMesh::Cylinder,
                     look.metal,
                     {0.045f, 0.01f, -0.06f},
                     {0.01f, 0.03f, 0.01f},
                     {0, 0, 90}});
    // Centred on the outer end of the handle, which is 0.06 long about x 0.045 and so ends at
    // 0.075.
    parts.push_back({"BoltKnob",
                     PrimitiveMesh::Sphere,
                     look.metal,
                     {0.075f, 0.01f, -0.06f},
                     {0.022f, 0.022f, 0.022f},
                     {}});
    AddStock(parts, look);
    AddScope(parts, look);
    AddFittings(parts, look);
    return parts;
}

float RifleDesign::BarrelLength(int weaponId) {
    return LookOf(weaponId).barrel;
}

// The centre of the barrel's front end, at the same height of 0.01 as the barrel itself.
Vector3 RifleDesign::MuzzleEnd(int weaponId) {
    return {0, 0.01f, kReceiverHalf + LookOf(weaponId).barrel};
}

namespace {
// The outline of a part seen from the right side, as (z, y) points.
std::vector<Vector2> SideOutline(const RiflePart& part) {
    // Every part is treated as its bounding box, so a sphere comes out as a square.
    Vector3 half = part.scale * 0.5f;
    // A cylinder's scale y is already its half length, unlike a box's.
    if (part.mesh == PrimitiveMesh::Cylinder) half.y = part.scale.y;
    // Flat meshes get a sliver of thickness, so that seen edge-on they still have an outline with
    // some area.
    if (part.mesh == PrimitiveMesh::Disc || part.mesh == PrimitiveMesh::Quad) half.z = 0.001f;
    const Quaternion turn = Quaternion::Euler(part.euler);
    std::vector<Vector2> points;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i pick the sign on each axis, giving all eight corners.
        Vector3 corner{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z};
        Vector3 p = part.position + turn * corner;
        points.push_back({p.z, p.y});
    }
    // Convex hull (monotone chain).
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](Vector2 o, Vector2 a, Vector2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // Each of the two passes adds at most one entry per point, so twice the count is enough room.
    std::vector<Vector2> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // The "<= 0" also drops points on a straight line and duplicates, which are common: an
        // untilted box puts its corners in pairs on the same (z, y).
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // Walks back for the upper side, starting at the last point but one because the last already
    // ends the lower side. The lower bound keeps this pass from removing points of the first.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The walk back ends on the starting point again, so the repeat is cut off.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}
}  // namespace

std::shared_ptr<Texture2D> RifleDesign::SideView(int weaponId, int width, int height) {
    // The sort must come before the outlines are made, as the two lists are matched by index. It
    // must also be stable: most parts have x 0 and rely on the order from Parts.
    std::vector<RiflePart> parts = Parts(weaponId);
    // Far side first, so the near parts cover it.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const RiflePart& a, const RiflePart& b) { return a.position.x < b.position.x; });
    std::vector<std::vector<Vector2>> outlines;
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const RiflePart& part : parts) {
        outlines.push_back(SideOutline(part));
        for (Vector2 p : outlines.back())
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const float margin = 8.0f;
    // One scale for both axes keeps the proportions; the tighter side decides. For a 512 by 128
    // picture and a rifle 1.24 by 0.2, the choices are 400 and 560, so 400 wins and offset centres
    // the 80 pixel height with 24 above. Both sides must exceed 16 pixels.
    const float scale = std::min((width - 2 * margin) / (hi.x - lo.x), (height - 2 * margin) / (hi.y - lo.y));
    const Vector2 offset{(width - (hi.x - lo.x) * scale) / 2, (height - (hi.y - lo.y) * scale) / 2};
    auto toPixels = [&](Vector2 p) {
        // The y axis is flipped, since pixel rows count downward.
        return Vector2{offset.x + (p.x - lo.x) * scale, offset.y + (hi.y - p.y) * scale};
    };

    auto picture = PictureLibrary::Blank(width, height);
    Painter painter(*picture);
    for (size_t i = 0; i < parts.size(); ++i) {
        std::vector<Vector2> shape;
        float top = 1e9f;
        Vector2 centre{};
        for (Vector2 p : outlines[i]) {
            shape.push_back(toPixels(p));
            top = std::min(top, shape.back().y);
            centre = centre + shape.back() * (1.0f / outlines[i].size());
        }
        // The darker full outline goes first; the smaller face leaves its rim showing as an edge.
        painter.Polygon(shape, Shade(parts[i].color, 0.6f));
        // The lit face: the outline drawn in a little, then a highlight along the upper edge.
        std::vector<Vector2> face;
        for (Vector2 p : shape)
            face.push_back(centre + (p - centre) * 0.86f);
        painter.Polygon(face, parts[i].color);
        std::vector<Vector2> light;
        // Squeezes the face toward the outline's top. With an outline from 10 to 30, the face runs
        // from 11.4 to 28.6 and the highlight from 11.4 to about 16.6. The min keeps any point
        // from moving below its place on the face.
        for (Vector2 p : face)
            light.push_back({p.x, std::min(p.y, top + (p.y - top) * 0.3f + 1.0f)});
        painter.Polygon(light, Shade(parts[i].color, 1.35f));
    }
    return picture;
}

}  // namespace stel
