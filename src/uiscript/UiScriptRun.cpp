/*
 * Loads the script, starts the game with a runner object in it and turns the result into an exit
 * status. The runner reports through onDone, which stores the outcome and asks the engine to quit;
 * the report file is written after the game loop has returned. An outcome still empty at that
 * point means the game ended before the script did.
 */
#include "uiscript/UiScriptRun.h"

#include <iostream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AtomicFile.h"
#include "uiscript/UiScriptRunner.h"

namespace stel {

namespace {
bool WriteReport(const std::string& path, const std::vector<MatchReport>& matches) {
    if (auto error = AtomicFile::Write(path, ScriptMatchLog::ToJson(matches).dump(2) + "\n")) {
        std::cerr << "stelmark: cannot write the report to " << path << ": " << *error << '\n';
        return false;
    }
    return true;
}
}  // namespace

int UiScriptRun::Run(const GameOptions& options, const WindowedLoop& windowed) {
    UiScriptParseResult parsed = UiScriptParser::Load(options.uiScript);
    if (!parsed.script) {
        std::cerr << "stelmark: ui script " << options.uiScript << ": " << parsed.error << '\n';
        return kUnreadableScript;
    }
    std::optional<UiScriptOutcome> outcome;
    int status = GameBoot::Run(options, windowed, [&] {
        GameObject* obj = GameObject::Create("UiScriptRunner");
        // The runner has to outlive scene changes, since a script moves between screens.
        Object::DontDestroyOnLoad(obj);
        auto* runner = obj->AddComponent<UiScriptRunner>();
        // This moves the script out of parsed, so the setup can serve only one runner.
        runner->script = std::move(*parsed.script);
        // outcome is captured by reference and lives in Run's frame, which stays alive until
        // GameBoot::Run returns.
        runner->onDone = [&outcome](const UiScriptOutcome& result) {
            outcome = result;
            Engine::Get().RequestQuit();
        };
    });
    if (!outcome) {
        std::cerr << "stelmark: ui script " << options.uiScript
                  << ": the run stopped before the script ended\n";
        return kStepFailed;
    }
    // The report is written for a failed script too, but a write error changes the status only
    // when the script passed; otherwise kStepFailed is returned below.
    if (!options.report.empty() && !WriteReport(options.report, outcome->matches) && outcome->passed)
        status = 1;
    if (outcome->passed) return status;
    std::cerr << "stelmark: ui script " << options.uiScript << " failed at " << outcome->failure << '\n';
    return kStepFailed;
}

}  // namespace stel
