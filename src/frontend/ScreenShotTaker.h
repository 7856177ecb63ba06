#pragma once
// A keyboard tool for store screenshots, made only when the "screenshotKeys" setting is on: P freezes
// the game, R lets it run again, S captures the next frame at twice the screen's resolution into the
// data folder, one folder per target resolution, named by local time. Two shots in one second get "_2",
// "_3"... rather than overwrite.
#include <ctime>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class ScreenShotTaker : public MonoBehaviour {
public:
    static constexpr const char* EnableSetting = "screenshotKeys";
    static constexpr int ShotScale = 2;  // store pictures are drawn at twice the screen's size
    enum class RS { FOUR80 = 0, TWENTY48 = 1, TWELVE42 = 2 };

    static inline Ref<ScreenShotTaker> instance;

    RS customRS = RS::FOUR80;
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };

    // Whether this build's settings ask for the tool.
    static bool Enabled();

    void Awake() override;
    void Update() override;
    // The path of the next shot, taken and requested.
    std::string TakeShot();
    // The path the next shot would get, from the local time.
    std::string NextPath();

    static const char* FolderName(RS rs);

private:
    std::string lastStamp_;
    int shotsInStamp_ = 0;
};

}  // namespace stel
