#pragma once
// The replay's controls on the HUD of a match played back: a bar with its progress, SKIP SHOT and EXIT
// where the pause button would be, and the panel its end opens.
namespace stel {

class GameObject;
class ReplayWatch;

class ReplayWatchBuilder {
public:
    static constexpr const char* kBarName = "ReplayBar";
    static ReplayWatch* Build(GameObject* canvas);
};

}  // namespace stel
