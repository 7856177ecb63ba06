// The screenshot keys: off unless asked for, freeze and resume, and shot names that never collide.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputDriver.h"
#include "engine/platform/Settings.h"
#include "engine/render/ScreenCapture.h"
#include "frontend/ScreenShotTaker.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// Drives the taker with simulated keys and a clock the test holds still, so that the second used
// in shot names changes only when a test advances it.
class ScreenShotTakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        taker = GameObject::Create("ScreenShotTaker")->AddComponent<ScreenShotTaker>();
        taker->clock = [this] { return now; };
        h.Frame();
    }
    void TearDown() override {
        // The time scale and the settings are global and outlive the test. Without this, a freeze
        // or an override would carry over into the next one.
        Time::timeScale = 1.0f;
        Settings::Reset();
    }
    // The key is held for one frame and released for another, so that the next press counts as a
    // new one.
    void Press(KeyCode key) {
        InputDriver::PressKey(key);
        h.Frame();
        InputDriver::ReleaseKey(key);
        h.Frame();
    }

    testing::Harness h;
    std::time_t now = 1'800'000'000;
    ScreenShotTaker* taker = nullptr;
};

TEST_F(ScreenShotTakerTest, OffUnlessTheSettingAsksForIt) {
    EXPECT_FALSE(ScreenShotTaker::Enabled());
    Settings::Override(ScreenShotTaker::EnableSetting, "1");
    EXPECT_TRUE(ScreenShotTaker::Enabled());
}

TEST_F(ScreenShotTakerTest, PFreezesRResumesAndSAsksForACapture) {
    Press(KeyCode::P);
    EXPECT_EQ(Time::timeScale, 0.0f);
    // R has to work while the time scale is 0, so key handling must not depend on scaled time
    // passing.
    Press(KeyCode::R);
    EXPECT_EQ(Time::timeScale, 1.0f);
    Press(KeyCode::S);
    const auto request = ScreenCapture::current().TakeRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(std::filesystem::path(request->path).parent_path().filename(), "FOUR80");
    EXPECT_EQ(std::filesystem::path(request->path).extension(), ".png");
    EXPECT_EQ(request->scale, 2) << "twice the screen's resolution";
}

TEST_F(ScreenShotTakerTest, ShotsInOneSecondNeverShareANameAndSortByTime) {
    std::vector<std::string> names;
    names.push_back(taker->TakeShot());
    names.push_back(taker->TakeShot());
    // The first two shots share a second and the third falls in the next. Names must differ within
    // a second and still sort in the order taken.
    ++now;
    names.push_back(taker->TakeShot());
    EXPECT_NE(names[0], names[1]);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << names[0] << " " << names[1] << " " << names[2];
    // A file left by an earlier run in the same second is not overwritten either.
    std::ofstream(names[2]) << "earlier";
    // A new taker remembers no earlier names, so only the file on disk can tell it that this one
    // is used.
    ScreenShotTaker fresh;
    fresh.clock = taker->clock;
    EXPECT_NE(fresh.NextPath(), names[2]);
    taker->customRS = ScreenShotTaker::RS::TWELVE42;
    EXPECT_EQ(std::filesystem::path(taker->NextPath()).parent_path().filename(), "TWELVE42");
}

}  // namespace
}  // namespace stel
