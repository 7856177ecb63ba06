/*
 * Turns the live match HUD into one JSON object. Write finds the panel layout and its root canvas,
 * then streams each entry in turn; RectJson and JsonString form the pieces, while Bullseye gives
 * TargetOnCanvas the collider whose position is projected. Nothing is stored between calls, so
 * each report shows the scene as it stands.
 */
#include "scenes/HudReport.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextFit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "match/GamePlayController.h"
#include "match/Level.h"
#include "match/SC_BulletTarget.h"
#include "match_ui/HudPanelLayout.h"

namespace stel {

namespace {
std::string RectJson(const Rect& r) {
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + "]";
}

// The best-scoring collider of the level shown: the bull's-eye of a ring target.
const SC_BulletTarget* Bullseye() {
    const GamePlayController* game = GamePlayController::instance.get();
    const Level* level = game ? game->CurrentLevel() : nullptr;
    if (!level || !level->LevelEnv) return nullptr;
    const auto targets = level->LevelEnv->GetComponentsInChildren<SC_BulletTarget>();
    // With equal scores the first collider found wins; an empty list yields end, which becomes
    // null below.
    auto best = std::max_element(targets.begin(), targets.end(),
                                 [](auto* a, auto* b) { return a->targetScore < b->targetScore; });
    return best == targets.end() ? nullptr : *best;
}

std::optional<Vector2> TargetOnCanvas(const Canvas& canvas) {
    const SC_BulletTarget* target = Bullseye();
    const Camera* camera = Camera::onTop();
    if (!target || !camera) return std::nullopt;
    const Vector3 view = camera->WorldToViewportPoint(target->transform()->position());
    // A point behind the camera can still project into 0 to 1, so the depth is tested too; points
    // exactly on the edge count as visible.
    if (view.z <= 0.0f || view.x < 0.0f || view.x > 1.0f || view.y < 0.0f || view.y > 1.0f)
        return std::nullopt;
    // A viewport point of (0.5, 0.25) on a canvas of 1920 by 1080 gives (960, 270).
    return Vector2{view.x * canvas.size().x, view.y * canvas.size().y};
}

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        // Control characters are dropped, so a label of two lines comes out joined; the cast keeps
        // UTF-8 bytes above 0x7F from counting as negative and being lost.
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out + "\"";
}
}  // namespace

bool HudReport::Write(const std::string& path) {
    HudPanelLayout* layout = HudPanelLayout::current.get();
    Canvas* canvas = layout ? Canvas::RootOf(layout->gameObject()) : nullptr;
    // Tested before the file is opened, since opening would empty an existing report.
    if (!canvas) return false;
    std::ofstream out(path);
    const Vector2 size = canvas->size();
    out << "{\"canvas\": " << RectJson({0, 0, size.x, size.y})
        << ", \"middle\": " << RectJson(layout->MiddleRect()) << ", \"panels\": [";
    const auto rects = layout->ShownRects();
    for (size_t i = 0; i < rects.size(); ++i)
        out << (i ? ", " : "") << "{\"name\": " << JsonString(rects[i].first)
            << ", \"rect\": " << RectJson(rects[i].second) << "}";
    out << "], \"target\": ";
    if (auto at = TargetOnCanvas(*canvas))
        out << "[" << at->x << ", " << at->y << "]";
    else
        out << "null";
    out << ", \"overflowing\": [";
    const auto spilling = TextFit::Overflowing(*canvas->gameObject(), canvas->scaleFactor());
    for (size_t i = 0; i < spilling.size(); ++i)
        out << (i ? ", " : "") << JsonString(spilling[i]->gameObject()->name + ": " + spilling[i]->text);
    out << "]}\n";
    return static_cast<bool>(out);
}

}  // namespace stel
