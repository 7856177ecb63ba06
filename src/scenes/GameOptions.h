#pragma once
// What the command line asks of one run of the game.
#include <cstdint>
#include <optional>
#include <string>

namespace stel {

struct GameOptions {
    bool headless = false;
    bool fullscreen = false;
    std::optional<float> seconds;  // stop after this much wall (or, headless, simulated) time
    std::optional<long> frames;    // stop after this many frames
    std::string dataDir;
    std::optional<std::uint32_t> seed;
    std::string screenshot;  // PNG of the last frame, written when the run ends
    std::string hudRects;    // JSON of the HUD panels showing when the run ends, for the layout checks
    std::string layout;      // JSON of the layout faults of the screens showing when the run ends
    // The window's size in pixels, or the screen a headless run lays its canvases out for; 0: 1280 x 720.
    int screenWidth = 0, screenHeight = 0;
    bool host = false;    // run the room server inside the game
    std::string server;   // HOST:PORT of the room server; empty: the serverAddress setting
    bool online = false;  // the match asked for is a quick match through the room server

    // A match straight from the command line (until the menus lead there).
    std::string mode;  // ladder | bottle | versus | rush; empty: the normal start
    int level = 1;
    int environment = 0;            // 1 to 4: the match is played in that environment's scene
    std::optional<float> autoplay;  // skill in [0, 1]
    std::string report;             // JSON report of the match
    std::string then;               // next | retry: a second match in the same run

    std::string uiScript;  // a UI script to play; the report then holds every match it autoplayed
    std::string replay;    // a replay file to play back: watched in the window, checked headless

    // A run that meets other copies of the game keeps to the wall clock even headless: the room's
    // clock is the server's.
    bool RealTime() const { return online || host || !server.empty(); }
};

}  // namespace stel
