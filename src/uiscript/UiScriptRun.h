#pragma once
// One run of the game played by a UI script: the script read, the game started with the runner in it,
// the report of the matches written when the script is over.
#include "scenes/GameBoot.h"

namespace stel {

class UiScriptRun {
public:
    // Exit statuses besides the game's own.
    static constexpr int kUnreadableScript = 2;
    static constexpr int kStepFailed = 3;

    // Plays options.uiScript; 0 when every step passed, kUnreadableScript, kStepFailed (the failure is
    // printed), or 1 when the report cannot be written.
    static int Run(const GameOptions& options, const WindowedLoop& windowed);
};

}  // namespace stel
