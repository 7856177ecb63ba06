// Plays versus level 1 against the bot in a window in fixed frames of 1/60 s, drawing only the frames it
// keeps. The player's first turn runs out; during the bot's turn it writes what the waiting player sees:
// OUTDIR/waiting.png, the rival's firing line a second into its turn, and OUTDIR/flight.png, a frame of
// the bot's bullet on its way under its bullet camera.
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "match/GamePlayController.h"
#include "match/PlayerInputController.h"
#include "match/SC_Bullet.h"
#include "tests/integration/render/VersusCapture.h"

namespace {

// The bot holds the turn and has not shot yet.
bool BotsTurn(const stel::GamePlayController& game) {
    const stel::PlayerInputController* bot = game.OpponentPlayer.get();
    return bot && bot->isPlayerTurn && game.isRoundStarted && game.localPlayer &&
           !game.localPlayer->isPlayerTurn;
}

// A bullet of the bot still on its way, its slowed or fast camera showing it.
bool BotBulletInFlight(const stel::GamePlayController& game) {
    for (const auto& obj : stel::Engine::Get().activeScene()->objects()) {
        const auto* bullet = obj->activeInHierarchy() ? obj->GetComponent<stel::SC_Bullet>() : nullptr;
        if (!bullet || bullet->targetDetected || bullet->playerContoller.get() != game.OpponentPlayer.get())
            continue;
        for (const auto& camera : {bullet->hitCamera, bullet->fastHitCamera})
            if (camera && camera->activeInHierarchy()) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: waiting_capture OUTDIR DATADIR\n");
        return 2;
    }
    const std::string out = argv[1];
    VersusCapture capture(argv[2]);
    if (!capture.display) return 1;
    stel::Engine& engine = capture.engine;
    stel::Display& display = *capture.display;

    std::optional<stel::Texture2D> waiting, flight;
    float botsTurnSince = -1.0f;
    for (int frame = 0; frame < 60 * 90 && display.PollEvents() && !flight; ++frame) {
        engine.Tick(1.0f / 60.0f);
        const stel::GamePlayController* game = stel::GamePlayController::instance.get();
        if (!game) continue;
        if (!BotsTurn(*game)) {
            botsTurnSince = -1.0f;
        } else if (botsTurnSince < 0.0f) {
            botsTurnSince = stel::Time::time;
        } else if (!waiting && stel::Time::time - botsTurnSince >= 1.0f) {
            display.DrawFrame();
            waiting = display.ReadLastFrame();
        }
        if (waiting && BotBulletInFlight(*game)) {
            display.DrawFrame();
            flight = display.ReadLastFrame();
        }
    }
    if (!waiting || !flight) return 1;
    return !waiting->WritePNG(out + "/waiting.png") && !flight->WritePNG(out + "/flight.png") ? 0 : 1;
}
