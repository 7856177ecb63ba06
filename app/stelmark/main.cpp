// The game: flags in, one run of the game out.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/stelmark/SdlWindow.h"
#include "engine/core/Debug.h"
#include "engine/platform/Settings.h"
#include "scenes/GameBoot.h"
#include "server/EmbeddedServer.h"
#include "services/net/NetworkSettings.h"
#include "uiscript/UiScriptRun.h"

namespace {
// "1024x768" as a width and a height of at least 64 pixels each.
std::optional<std::pair<int, int>> ParseScreenSize(const std::string& v) {
    int width = 0, height = 0;
    char x = 0, rest = 0;
    // The fourth conversion is there to catch trailing text, so exactly three means a full match:
    // "1024x768" gives 3, "1024x768p" gives 4 and "1024x" gives 2.
    if (std::sscanf(v.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || x != 'x') return std::nullopt;
    // Both limits are inclusive and hold for each side: 64 and 16384 pass, 63 and 16385 do not.
    if (width < 64 || height < 64 || width > 16384 || height > 16384) return std::nullopt;
    return std::make_pair(width, height);
}
}  // namespace

int main(int argc, char** argv) {
    stel::GameOptions o;
    std::string screen;
    CLI::App app{"Stelmark: look through the scope, allow for the wind, hit the ring.", "stelmark"};
    app.add_flag("--headless", o.headless, "Run with no window (tests, CI, simulation)");
    app.add_flag("--fullscreen", o.fullscreen, "Open the window full screen");
    app.add_option("--seconds", o.seconds, "Stop after this many seconds")->check(CLI::PositiveNumber);
    app.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::PositiveNumber);
    app.add_option("--data-dir", o.dataDir, "Where the save file and settings live");
    app.add_option("--seed", o.seed, "Seed of the random generator");
    app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame when the run ends");
    app.add_option("--hud-rects", o.hudRects, "Write the HUD panels' rectangles as JSON when the run ends");
    app.add_option("--layout", o.layout,
                   "Write the layout faults of the screens showing as JSON when the run ends");
    app.add_option("--screen", screen, "Window size, or the screen a headless run lays out for: WIDTHxHEIGHT")
        ->check([](const std::string& v) { return ParseScreenSize(v) ? "" : "expected WIDTHxHEIGHT"; });
    app.add_flag("--host", o.host, "Run the room server inside the game");
    // The check parses into a scratch NetworkSettings only to accept or refuse the text; the
    // address takes effect after parsing, through the serverAddress override.
    app.add_option("--server", o.server, "Room server to play online through, HOST:PORT")
        ->check([](const std::string& v) {
            stel::NetworkSettings address;
            return address.SetAddress(v) ? "" : "expected HOST or HOST:PORT";
        });
    app.add_flag("--online", o.online,
                 "With --mode versus: a quick match against a human through the server");
    app.add_option("--mode", o.mode, "Start a match at once: ladder, bottle, versus or rush")
        ->check(CLI::IsMember({"ladder", "bottle", "versus", "rush"}));
    app.add_option("--level", o.level, "Level of that match")->check(CLI::PositiveNumber);
    app.add_option("--environment", o.environment, "Play that match in environment 1 to 4")
        ->check(CLI::Range(1, 4));
    // The value is optional: a bare --autoplay reads as "1", full skill, while leaving the flag
    // out does not touch o.autoplay. The pointer is kept for the exclusions below.
    auto* autoplay =
        app.add_option("--autoplay", o.autoplay, "Let the autoplayer shoot, with a skill from 0 to 1")
            ->expected(0, 1)
            ->default_str("1")
            ->check(CLI::Range(0.0f, 1.0f));
    app.add_option("--report", o.report,
                   "Write a JSON report of the match (of every match a UI script played)");
    auto* then = app.add_option("--then", o.then, "After the match: next or retry")
                     ->check(CLI::IsMember({"next", "retry"}));
    std::vector<std::string> settings;
    // Requiring an equals sign here is what lets the loop after parsing split each entry without
    // testing for a missing one.
    app.add_option("--setting", settings, "Override a setting of the build: NAME=VALUE (repeatable)")
        ->check([](const std::string& v) {
            return v.find('=') == std::string::npos ? "expected NAME=VALUE" : "";
        });
    // CLI11 exclusions work both ways, so a UI script together with --autoplay or --then is a
    // parse error in whichever order they are given.
    auto* uiScript = app.add_option("--ui-script", o.uiScript, "Play the game through its screens by a UI script")
                         ->excludes(autoplay)
                         ->excludes(then);
    // Excluding by name looks the option up at once, so --mode and --online must already be
    // registered at this point.
    app.add_option("--replay", o.replay,
                   "Play a replay back in the window; with --headless, check that it plays back as recorded")
        ->check(CLI::ExistingFile)
        ->excludes(autoplay)
        ->excludes(then)
        ->excludes(uiScript)
        ->excludes("--mode")
        ->excludes("--online");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "stelmark: " << e.what() << "\n\n" << app.help();
        return 2;
    }
    // With no --screen the string is empty and does not parse, which leaves the size in the
    // options as it was.
    if (auto size = ParseScreenSize(screen)) std::tie(o.screenWidth, o.screenHeight) = *size;
    for (const std::string& setting : settings) {
        // The split is at the first equals sign, so "a=b=c" sets a to "b=c", and "a=" passes an
        // empty value.
        const size_t equals = setting.find('=');
        stel::Settings::Override(setting.substr(0, equals), setting.substr(equals + 1));
    }
    // This comes after the --setting loop, so it is the later call when both name serverAddress,
    // and before hosting, which reads that setting back.
    if (!o.server.empty()) stel::Settings::Override("serverAddress", o.server);
    // A hosted server lives for the whole run, on the port the game's own client connects to.
    stel::EmbeddedServer hosted;
    if (o.host) {
        stel::NetworkSettings address;
        address.SetAddress(stel::Settings::GetString("serverAddress"));
        stel::ServerOptions server;
        // Only the port of the configured address is used for hosting; its host part is not passed
        // on.
        server.port = address.serverPort;
        // A failed start is logged and does not end the run.
        if (!hosted.Start(server))
            stel::Debug::LogError("Could not host the room server; playing as a plain client");
    }
    // A UI script, when given, takes the place of the ordinary boot. Either way the result is the
    // exit status, and it is computed before hosted is destroyed.
    return o.uiScript.empty() ? stel::GameBoot::Run(o, stel::SdlWindow::Run)
                              : stel::UiScriptRun::Run(o, stel::SdlWindow::Run);
}
