/*
 * Turns key presses into time freezes and screenshot requests, from one object that survives scene
 * loads. A shot takes its path from NextPath, which combines the folder of customRS, the local
 * time and a counter, then makes the folder and hands the path to ScreenCapture. Update does not
 * ask Enabled(), so that check belongs before the object is made.
 */
#include "frontend/ScreenShotTaker.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/render/ScreenCapture.h"

namespace stel {

bool ScreenShotTaker::Enabled() {
    return Settings::GetNumber(EnableSetting) != 0;
}

const char* ScreenShotTaker::FolderName(RS rs) {
    switch (rs) {
        case RS::TWENTY48:
            return "TWENTY48";
        case RS::TWELVE42:
            return "TWELVE42";
        default:
            return "FOUR80";
    }
}

void ScreenShotTaker::Awake() {
    // The first instance stays, and a later one destroys its whole object, not just this
    // component.
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
}

void ScreenShotTaker::Update() {
    if (Input::GetKeyDown(KeyCode::P)) Time::timeScale = 0.0f;
    if (Input::GetKeyDown(KeyCode::R)) Time::timeScale = 1.0f;
    if (Input::GetKeyDown(KeyCode::S)) TakeShot();
}

std::string ScreenShotTaker::NextPath() {
    const std::time_t now = clock();
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    // The counter tells apart shots whose files are not written yet. Every call in the same second
    // advances it, even one that captures nothing.
    if (stamp == lastStamp_) {
        ++shotsInStamp_;
    } else {
        lastStamp_ = stamp;
        shotsInStamp_ = 1;
    }
    const std::filesystem::path folder =
        std::filesystem::path(Application::persistentDataPath()) / FolderName(customRS);
    // The first shot has no suffix; if that file already exists, the loop below moves n from 1 to
    // 2 and the name ends in "_2.png".
    auto pathFor = [&](int n) {
        return folder / (lastStamp_ + (n > 1 ? "_" + std::to_string(n) : "") + ".png");
    };
    // A shot of an earlier run in the same second is kept too.
    while (std::filesystem::exists(pathFor(shotsInStamp_)))
        ++shotsInStamp_;
    return pathFor(shotsInStamp_).string();
}

std::string ScreenShotTaker::TakeShot() {
    const std::string path = NextPath();
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    Debug::Log("Screenshot " + path);
    ScreenCapture::current().Request(path, ShotScale);
    return path;
}

}  // namespace stel
