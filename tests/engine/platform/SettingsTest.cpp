/*
 * Checks the order in which a setting is looked up: an override wins over an environment variable,
 * which wins over the base value. It also covers the caller's fallback and how setting names
 * become variable names.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Settings.h"

namespace stel {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    // Environment variables and overrides belong to the process and would otherwise carry over
    // into the next test.
    void TearDown() override {
        unsetenv("STELMARK_SERVER_ADDRESS");
        Settings::Reset();
    }
};

TEST_F(SettingsTest, FileThenEnvironmentThenOverride) {
    EXPECT_EQ(Settings::GetString("serverAddress"), "127.0.0.1:27115");
    setenv("STELMARK_SERVER_ADDRESS", "10.1.2.3:9", 1);
    EXPECT_EQ(Settings::GetString("serverAddress"), "10.1.2.3:9");
    Settings::Override("serverAddress", "host:1");
    EXPECT_EQ(Settings::GetString("serverAddress"), "host:1");
}

TEST_F(SettingsTest, MissingAndMalformedFallBack) {
    EXPECT_EQ(Settings::GetString("noSuchSetting", "x"), "x");
    Settings::Override("threshold", "abc");
    // The override is found but is not a number, so the caller's 6.0 is returned.
    EXPECT_EQ(Settings::GetNumber("threshold", 6.0), 6.0);
    Settings::Override("threshold", "2.5");
    EXPECT_EQ(Settings::GetNumber("threshold", 6.0), 2.5);
}

TEST_F(SettingsTest, EnvironmentNamesAreUpperSnakeCase) {
    EXPECT_EQ(Settings::EnvironmentName("serverAddress"), "STELMARK_SERVER_ADDRESS");
    EXPECT_EQ(Settings::EnvironmentName("probePage"), "STELMARK_PROBE_PAGE");
}

}  // namespace
}  // namespace stel
