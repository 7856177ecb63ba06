/*
 * Reads the promoted games from the content file, gives them painted icons and serves the list to
 * callers such as PromoButton. LoadCatalogue turns the JSON entries into AdsList values, whose
 * sprites come from Icon, which registers a painting step with PictureLibrary under a stable id.
 * LoadCatalogue returns its list without storing it, so a caller must put it into adsList before
 * Catalogue can serve it.
 */
#include "ads/PromoController.h"

#include <cctype>
#include <map>

#include "engine/core/Debug.h"
#include "engine/platform/Content.h"
#include "engine/platform/Settings.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureLibrary.h"

namespace stel {

namespace {
constexpr const char* kCatalogueFile = "promotions.json";

Color HexColour(const std::string& hex) {
    // Mid grey stands unless the text is '#' and six more characters. "#3a6ea5" becomes 0x3a6ea5,
    // which the shifts split into 58, 110 and 165.
    unsigned rgb = 0x808080;
    if (hex.size() == 7 && hex[0] == '#') rgb = static_cast<unsigned>(std::stoul(hex.substr(1), nullptr, 16));
    return Color::FromRGBA8((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A rounded tile in the game's two colours with its initials; wide ones carry the whole name.
PictureLibrary::Picture PaintIcon(const std::string& label, Color top, Color bottom, int width, int height) {
    auto picture = std::make_shared<Texture2D>(width, height);
    Texture2D gradient(width, height);
    Painter(gradient).VerticalGradient(top, bottom);
    Painter painter(*picture);
    painter.Box(0, 0, static_cast<float>(width), static_cast<float>(height), Color::white(), height * 0.18f);
    // The white rounded box serves as a mask: the gradient's colour replaces its white while the
    // box's alpha is kept, so the rounded edge survives. The disc and label come after this loop,
    // which would overwrite their colours.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color32 mask = picture->GetPixel(x, y);
            Color32 fill = gradient.GetPixel(x, y);
            fill.a = mask.a;
            picture->SetPixel(x, y, fill);
        }
    painter.Circle({width * 0.5f, height * 0.5f}, height * 0.36f, Color(1.0f, 1.0f, 1.0f, 0.18f));
    // Both shapes end up with the same letter size: 192 * 0.28 and 128 * 0.42 are each 53.76
    // pixels.
    const float em = width > height ? height * 0.28f : height * 0.42f;
    painter.Text(label, {width * 0.5f, height * 0.52f}, em, Color::white(), true);
    return picture;
}

// Each icon is a picture of the library, painted as its pictures are: once per run, however often the
// catalogue is loaded (every boot of an engine), and in a run that draws nothing only to be measured.
SpritePtr Icon(const std::string& label, const std::string& top, const std::string& bottom, int width,
               int height) {
    static std::map<std::string, std::string> ids;
    const std::string key = label + '\n' + top + bottom + std::to_string(width) + 'x' + std::to_string(height);
    // The size is read before the insertion and the map never shrinks, so new keys get
    // promo_icon_0, promo_icon_1 and so on without a clash. A known key keeps its first id.
    auto [it, fresh] = ids.try_emplace(key, "promo_icon_" + std::to_string(ids.size()));
    if (fresh) {
        PictureLibrary::Register(it->second, [=] {
            return PaintIcon(label, HexColour(top), HexColour(bottom), width, height);
        });
    }
    return PictureLibrary::Sprite(it->second);
}

// Takes the first letters of up to two words, so "Star rally pro" gives "SR". Only a space starts
// a word, and a word opening with a digit adds nothing: "3D Chess" gives "C".
std::string Initials(const std::string& name) {
    std::string out;
    bool start = true;
    for (char c : name) {
        if (std::isalpha(static_cast<unsigned char>(c)) && start && out.size() < 2)
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        start = c == ' ';
    }
    return out;
}
}  // namespace

void PromoController::Awake() {
    instance = this;
}

void PromoController::Start() {
    DontDestroyOnLoad(gameObject());
}

std::vector<AdsList> PromoController::LoadCatalogue() {
    std::vector<AdsList> out;
    auto json = Content::Load(kCatalogueFile);
    if (!json || !json->contains("games") || !(*json)["games"].is_array()) {
        Debug::LogError(std::string("Cross promotion: ") + kCatalogueFile +
                        " cannot be read; no game is promoted");
        return out;
    }
    for (const auto& g : (*json)["games"]) {
        AdsList entry;
        entry.Name = g.value("name", "");
        entry.BundleId = g.value("bundleId", "");
        entry.PunchLine = g.value("slogan", "");
        entry.Rating = g.value("rating", "");
        // Both fields are required: PromoButton does nothing on a click when the identifier is
        // empty.
        if (entry.Name.empty() || entry.BundleId.empty()) continue;
        const std::string top = g.value("top", "#3a6ea5");
        const std::string bottom = g.value("bottom", "#1d2f4a");
        entry.Icon = Icon(Initials(entry.Name), top, bottom, 128, 128);
        if (g.value("wide", false)) entry.RectangleIcon = Icon(entry.Name, top, bottom, 512, 192);
        out.push_back(std::move(entry));
    }
    return out;
}

std::string PromoController::StoreLink(const std::string& bundleId) {
    return Settings::GetString("storeAppDetailsAddress") + "?id=" + bundleId;
}

const std::vector<AdsList>& PromoController::Catalogue() {
    // Static, so the returned reference stays valid when there is no controller.
    static const std::vector<AdsList> none;
    return instance ? instance->adsList : none;
}

}  // namespace stel
