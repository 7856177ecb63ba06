// Runs the showcase and the game in a real window on a virtual X server with Mesa's software OpenGL and
// looks at the screenshots they write. Skips where no virtual X server can be had, except in CI, where that
// fails.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Texture2D.h"

namespace stel {
namespace {

namespace fs = std::filesystem;

bool HaveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1 && command -v Xvfb >/dev/null 2>&1") == 0;
}

bool InCi() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

class ScreenshotTest : public ::testing::Test {
public:
    void SetUp() override {
        if (HaveXvfb()) return;
        if (InCi()) FAIL() << "xvfb-run is missing; scripts/setup installs it";
        GTEST_SKIP() << "no xvfb-run here";
    }

    fs::path Png(const std::string& name) const {
        return fs::temp_directory_path() / ("stelmark-" + name + "-" + std::to_string(::getpid()) + ".png");
    }

    Texture2D Showcase(const std::string& name, const std::string& extra) {
        return Shoot(
            name, "'" + std::string(RENDER_SHOWCASE_BINARY) + "' '" + Png(name).string() + "' 20 " + extra);
    }

    // Runs a program under Xvfb (bounded by a time-out) and loads the picture it wrote.
    Texture2D Shoot(const std::string& name, const std::string& program,
                    const std::string& screen = "1280x720") {
        fs::path png = Png(name);
        fs::remove(png);
        RunUnderXvfb(program, screen);
        Texture2D picture = Load(png);
        fs::remove(png);
        return picture;
    }

    static void RunUnderXvfb(const std::string& program, const std::string& screen) {
        std::string command =
            "LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy timeout 240 xvfb-run -a -s '-screen 0 " + screen +
            "x24' " + program + " >/dev/null 2>&1";
        int status = std::system(command.c_str());
        EXPECT_EQ(status, 0) << command;
    }

    static Texture2D Load(const fs::path& png) {
        std::ifstream in(png, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Texture2D picture(1, 1);
        EXPECT_TRUE(picture.LoadImage(bytes)) << "no PNG at " << png;
        return picture;
    }
};

bool Gold(Color32 c) {
    return c.r > 200 && c.g > 160 && c.b < 110;
}

TEST_F(ScreenshotTest, TheScopeShowsTheTargetsGoldCentreInsideABlackSurround) {
    Texture2D shot = Showcase("scope", "--scope");
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 720);
    // Just off the reticle's wires, in the middle of the ten ring.
    EXPECT_TRUE(Gold(shot.GetPixel(652, 348))) << "centre is not gold";
    EXPECT_TRUE(Gold(shot.GetPixel(628, 372)));
    for (auto [x, y] : {std::pair{5, 5}, {1274, 5}, {5, 714}, {1274, 714}}) {
        Color32 c = shot.GetPixel(x, y);
        EXPECT_LT(c.r + c.g + c.b, 30) << x << "," << y;
    }
    // Further out along the diagonal the rings turn red, then blue.
    int red = 0, blue = 0;
    for (int d = 20; d < 200; ++d) {
        Color32 c = shot.GetPixel(640 + d, 360 + d);
        red += c.r > 180 && c.g < 90 && c.b < 90;
        blue += c.b > 170 && c.r < 100;
    }
    EXPECT_GT(red, 10);
    EXPECT_GT(blue, 10);
}

// A store screenshot is drawn at twice the screen's size: the same picture, twice as sharp.
TEST_F(ScreenshotTest, AShotAtTwiceTheScreensSizeShowsTheSamePicture) {
    Texture2D shot = Showcase("scope-twice", "--scope --twice");
    ASSERT_EQ(shot.width(), 2 * 1280);
    ASSERT_EQ(shot.height(), 2 * 720);
    EXPECT_TRUE(Gold(shot.GetPixel(2 * 652, 2 * 348))) << "centre is not gold";
    EXPECT_TRUE(Gold(shot.GetPixel(2 * 628, 2 * 372)));
    for (auto [x, y] : {std::pair{10, 10}, {2549, 10}, {10, 1429}, {2549, 1429}}) {
        Color32 c = shot.GetPixel(x, y);
        EXPECT_LT(c.r + c.g + c.b, 30) << x << "," << y;
    }
}

TEST_F(ScreenshotTest, TheRangeShowsSkyGroundAndReadableHudText) {
    Texture2D shot = Showcase("hud", "");
    ASSERT_EQ(shot.width(), 1280);
    Color32 sky = shot.GetPixel(640, 150), ground = shot.GetPixel(1200, 500);
    EXPECT_GT(sky.b, sky.r + 40);
    EXPECT_GT(ground.g, ground.b + 30);
    // The score bar: white letters on the dark panel, around "Score 87" near the top middle.
    int light = 0, dark = 0;
    for (int y = 20; y < 60; ++y)
        for (int x = 560; x < 720; ++x) {
            Color32 c = shot.GetPixel(x, y);
            light += c.r > 220 && c.g > 220 && c.b > 220;
            dark += c.r < 80 && c.g < 80 && c.b < 100;
        }
    EXPECT_GT(light, 200);
    EXPECT_GT(dark, 1000);
    Color32 fire = shot.GetPixel(1240, 690);
    EXPECT_GT(fire.r, 180);
    EXPECT_LT(fire.g, 100);
}

TEST_F(ScreenshotTest, TheGameShowsTheRangeWithTheTargetAheadAndItsHud) {
    fs::path data = fs::temp_directory_path() / ("stelmark-data-" + std::to_string(::getpid()));
    Texture2D shot = Shoot("game", "'" + std::string(STELMARK_BINARY) + "' --data-dir '" + data.string() +
                                       "' --seed 3 --mode ladder --level 1 --seconds 14 --screenshot '" +
                                       Png("game").string() + "'");
    fs::remove_all(data);
    ASSERT_EQ(shot.width(), 1280);
    // After the start countdown the shooter looks at the target: its gold centre is in the middle.
    int gold = 0;
    for (int y = 354; y <= 366; ++y)
        for (int x = 634; x <= 646; ++x)
            gold += Gold(shot.GetPixel(x, y));
    EXPECT_GT(gold, 10);
    Color32 sky = shot.GetPixel(900, 30), ground = shot.GetPixel(400, 650);
    EXPECT_GT(sky.b, sky.r + 40);
    EXPECT_GT(ground.g, ground.b + 30);
    int letters = 0;  // the HUD's labels along the top, wherever its layout puts them; the sky is never white
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 1280; ++x) {
            Color32 c = shot.GetPixel(x, y);
            letters += c.r > 220 && c.g > 220 && c.b > 220;
        }
    EXPECT_GT(letters, 300);
}

// The rival at its firing line, seen from its front and side at the top of a breath: each hand lies on
// its grip of the rifle on the picture, and skin shows there.
TEST_F(ScreenshotTest, TheRivalHoldsItsRifleWithBothHandsThroughItsBreath) {
    const fs::path dir = fs::temp_directory_path() / ("stelmark-rival-" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    const std::string program = "'" + std::string(RIVAL_CAPTURE_BINARY) + "' '" + dir.string() + "' '" +
                                (dir / "data").string() + "'";
    const std::string command =
        "LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy timeout 240 xvfb-run -a -s "
        "'-screen 0 1280x720x24' " +
        program + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(dir / "rival.json");
    const nlohmann::json where = nlohmann::json::parse(in);
    std::ifstream png(dir / "rival.png", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    Texture2D shot(2, 2);
    ASSERT_TRUE(shot.LoadImage(bytes));
    for (const char* side : {"left", "right"}) {
        const float hx = where[side]["hand"][0], hy = where[side]["hand"][1];
        const float gx = where[side]["grip"][0], gy = where[side]["grip"][1];
        EXPECT_LT(std::hypot(hx - gx, hy - gy), 2.0f) << side << " hand off its grip";
        int skin = 0;
        for (int y = static_cast<int>(hy) - 12; y <= static_cast<int>(hy) + 12; ++y)
            for (int x = static_cast<int>(hx) - 12; x <= static_cast<int>(hx) + 12; ++x) {
                const Color32 c = shot.GetPixel(x, y);
                skin += c.r > 170 && c.r > c.b + 50 && c.g > c.b;
            }
        EXPECT_GE(skin, 8) << "no hand drawn at the " << side << " grip";
    }
    fs::remove_all(dir);
}

// What the waiting player of a versus match sees while the bot holds the turn: a second into it, the
// rival's firing line; then the bot's bullet on its way under its camera. Neither is black: the range's
// sky and grass are there, and its target's rings in the middle of the picture.
TEST_F(ScreenshotTest, TheWaitingPlayerSeesTheRivalsRangeAndTargetAndItsBulletFly) {
    const fs::path dir = fs::temp_directory_path() / ("stelmark-waiting-" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    RunUnderXvfb("'" + std::string(WAITING_CAPTURE_BINARY) + "' '" + dir.string() + "' '" +
                     (dir / "data").string() + "'",
                 "1280x720");
    for (const char* name : {"waiting", "flight"}) {
        Texture2D shot = Load(dir / (std::string(name) + ".png"));
        ASSERT_EQ(shot.width(), 1280) << name;
        int black = 0;
        for (int y = 0; y < 720; y += 4)
            for (int x = 0; x < 1280; x += 4) {
                const Color32 c = shot.GetPixel(x, y);
                black += c.r + c.g + c.b < 40;
            }
        EXPECT_LT(black, 320 * 180 / 10) << name << ": the screen is dark";
        const Color32 sky = shot.GetPixel(450, 60), grass = shot.GetPixel(100, 600);
        EXPECT_GT(sky.b, sky.r + 40) << name;
        EXPECT_GT(grass.g, grass.b + 30) << name;
        int gold = 0, red = 0, blue = 0;
        for (int y = 300; y <= 420; ++y)
            for (int x = 560; x <= 720; ++x) {
                const Color32 c = shot.GetPixel(x, y);
                gold += Gold(c);
                red += c.r > 180 && c.g < 90 && c.b < 90;
                blue += c.b > 170 && c.r < 100;
            }
        EXPECT_GT(gold, 4) << name << ": no target in the middle";
        EXPECT_GT(red, 10) << name;
        EXPECT_GT(blue, 10) << name;
    }
    fs::remove_all(dir);
}

// The match's HUD on a landscape window, a phone held upright and a full HD screen, as the game itself
// reports its panels: none on another, all on the screen, the middle left free, none over the target's
// centre, every label's text inside its box; and the target's gold centre still shows on the ladder.
// "bullet" is the ladder's slowed bullet camera, caught on its last frame before the strike.
struct HudScreen {
    int width, height;
    const char* mode;
    float seconds;  // past the loading and the start of the first turn
};

class HudScreenshotTest : public ScreenshotTest, public ::testing::WithParamInterface<HudScreen> {};

bool Overlap(const nlohmann::json& a, const nlohmann::json& b) {
    auto [ax, ay, aw, ah] = std::array<float, 4>{a[0], a[1], a[2], a[3]};
    auto [bx, by, bw, bh] = std::array<float, 4>{b[0], b[1], b[2], b[3]};
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

bool Covers(const nlohmann::json& rect, const nlohmann::json& point) {
    auto [x, y, w, h] = std::array<float, 4>{rect[0], rect[1], rect[2], rect[3]};
    const float px = point[0], py = point[1];
    return px >= x && px <= x + w && py >= y && py <= y + h;
}

void ExpectHudClear(const nlohmann::json& hud, const std::string& size) {
    const auto& panels = hud["panels"];
    ASSERT_GE(panels.size(), 3u) << hud.dump();
    const float canvasWidth = hud["canvas"][2], canvasHeight = hud["canvas"][3];
    for (size_t i = 0; i < panels.size(); ++i) {
        const auto& r = panels[i]["rect"];
        const std::string panel = panels[i]["name"];
        EXPECT_FALSE(Overlap(r, hud["middle"])) << panel << " covers the middle at " << size;
        EXPECT_TRUE(r[0] >= 0.0f && r[1] >= 0.0f && float(r[0]) + float(r[2]) <= canvasWidth &&
                    float(r[1]) + float(r[3]) <= canvasHeight)
            << panel << " leaves the screen at " << size;
        if (!hud["target"].is_null()) {
            EXPECT_FALSE(Covers(r, hud["target"])) << panel << " covers the target's centre at " << size;
        }
        for (size_t j = i + 1; j < panels.size(); ++j)
            EXPECT_FALSE(Overlap(r, panels[j]["rect"]))
                << panel << " on " << panels[j]["name"] << " at " << size;
    }
    EXPECT_TRUE(hud["overflowing"].empty())
        << "text spills out of its box at " << size << ": " << hud["overflowing"].dump();
}

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << "no HUD report at " << file;
    return in ? nlohmann::json::parse(in) : nlohmann::json();
}

TEST_P(HudScreenshotTest, PanelsStayApartOnScreenAndOffTheTarget) {
    const HudScreen s = GetParam();
    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
    const std::string name = std::string("hud-") + s.mode + "-" + size;
    fs::path data = fs::temp_directory_path() / ("stelmark-" + name + "-data-" + std::to_string(::getpid()));
    Texture2D shot(1, 1);
    nlohmann::json hud;
    if (std::string(s.mode) == "bullet") {
        fs::path out = fs::temp_directory_path() / ("stelmark-" + name + "-" + std::to_string(::getpid()));
        fs::create_directories(out);
        RunUnderXvfb("'" + std::string(MATCH_CAPTURE_BINARY) + "' '" + out.string() + "' '" + data.string() +
                         "' --hud",
                     size);
        shot = Load(out / "bullet.png");
        hud = ReadJson(out / "bullet-hud.json");
        fs::remove_all(out);
    } else {
        fs::path rects =
            fs::temp_directory_path() / ("stelmark-" + name + "-" + std::to_string(::getpid()) + ".json");
        shot = Shoot(name,
                     "'" + std::string(STELMARK_BINARY) + "' --fullscreen --data-dir '" + data.string() +
                         "' --seed 3 --mode " + s.mode + " --level 1 --seconds " + std::to_string(s.seconds) +
                         " --screenshot '" + Png(name).string() + "' --hud-rects '" + rects.string() + "'",
                     size);
        hud = ReadJson(rects);
        fs::remove(rects);
    }
    fs::remove_all(data);
    ASSERT_FALSE(hud.is_null()) << name;
    ASSERT_EQ(shot.width(), s.width);
    ASSERT_EQ(shot.height(), s.height);
    ExpectHudClear(hud, size);
    if (std::string(s.mode) != "ladder") return;
    int gold = 0;
    const int cx = s.width / 2, cy = s.height / 2;
    for (int y = cy - 8; y <= cy + 8; ++y)
        for (int x = cx - 8; x <= cx + 8; ++x)
            gold += Gold(shot.GetPixel(x, y));
    EXPECT_GT(gold, 10) << "the target's centre is hidden at " << size;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HudScreenshotTest,
    ::testing::Values(HudScreen{1280, 720, "ladder", 14}, HudScreen{720, 1280, "ladder", 14},
                      HudScreen{1920, 1080, "ladder", 14}, HudScreen{1280, 720, "versus", 30},
                      HudScreen{720, 1280, "versus", 30}, HudScreen{1920, 1080, "versus", 30},
                      HudScreen{1280, 720, "rush", 30}, HudScreen{720, 1280, "rush", 30},
                      HudScreen{1920, 1080, "rush", 30}, HudScreen{1280, 720, "bullet", 0},
                      HudScreen{720, 1280, "bullet", 0}, HudScreen{1920, 1080, "bullet", 0}),
    [](const auto& info) {
        return std::string(info.param.mode) + "_" + std::to_string(info.param.width) + "x" +
               std::to_string(info.param.height);
    });

// The menu as a returning player sees it first: the splash skipped, a named profile so no naming panel
// comes up, the play button risen into place.
TEST_F(ScreenshotTest, TheMenuShowsItsHeaderAndAReadablePlayButton) {
    fs::path data = fs::temp_directory_path() / ("stelmark-menu-data-" + std::to_string(::getpid()));
    const std::string game = "'" + std::string(STELMARK_BINARY) + "' --data-dir '" + data.string() + "'";
    const std::string save = "'" + std::string(STELMARK_SAVE_BINARY) + "'";
    const std::string file = "'" + (data / "GameStateqtr.Gd").string() + "'";
    const std::string named = game + " --headless --frames 2 && " + save + " dump " + file +
                              " | sed 's/\"playerName\": \"Player\"/\"playerName\": \"Tester\"/' | " + save +
                              " write " + file;
    ASSERT_EQ(std::system(("(" + named + ") >/dev/null 2>&1").c_str()), 0) << named;
    // Taken once the menu is up and its play button has risen, with no advert over it.
    const fs::path script = data / "menu.ui";
    std::ofstream(script) << "expect PLAY\nwait 1.5\nscreenshot " << Png("menu").string() << "\nwait 0.2\n";
    Texture2D shot =
        Shoot("menu", "env STELMARK_SKIP_SPLASH=1 " + game + " --seed 3 --setting adsMode=off --ui-script '" +
                          script.string() + "'");
    fs::remove_all(data);
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 720);
    // Not blank: the picture holds many colours.
    std::set<uint32_t> colours;
    for (int y = 0; y < 720; y += 4)
        for (int x = 0; x < 1280; x += 4) {
            Color32 c = shot.GetPixel(x, y);
            colours.insert(c.r << 16 | c.g << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 200u);
    // The play button: the rows below the title that are gold most of the way across the middle.
    int left = 1280, right = -1, top = 720, bottom = -1;
    for (int y = 300; y < 640; ++y) {
        int gold = 0;
        for (int x = 300; x < 980; ++x)
            gold += Gold(shot.GetPixel(x, y));
        if (gold < 250) continue;
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    // Its columns: gold over most of those rows (its letters fill only the middle half). The turning
    // rifle on show beside it is gold in a few rows at most, so it never widens the button.
    for (int x = 300; x < 980; ++x) {
        int gold = 0;
        for (int y = top; y <= bottom; ++y)
            gold += Gold(shot.GetPixel(x, y));
        if (2 * gold > bottom - top) left = std::min(left, x), right = std::max(right, x);
    }
    ASSERT_GT(right - left, 250) << "no wide gold button";
    ASSERT_GT(bottom - top, 60) << "no tall gold button";
    // "PLAY" in dark letters across its middle: four separate letters, side by side.
    int letters = 0;
    bool inLetter = false;
    for (int x = left; x <= right; ++x) {
        bool ink = false;
        for (int y = top + (bottom - top) / 4; y < bottom - (bottom - top) / 4 && !ink; ++y) {
            Color32 c = shot.GetPixel(x, y);
            ink = c.r < 90 && c.g < 90 && c.b < 90;
        }
        letters += ink && !inLetter;
        inLetter = ink;
    }
    EXPECT_EQ(letters, 4);
    // The header's gold figure, up to the right, in gold on the dark bar.
    int goldFigure = 0;
    for (int y = 10; y < 80; ++y)
        for (int x = 900; x < 1180; ++x)
            goldFigure += Gold(shot.GetPixel(x, y));
    EXPECT_GT(goldFigure, 300);
}

}  // namespace
}  // namespace stel
