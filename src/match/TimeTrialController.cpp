/*
 * Turns seconds into clock text through a table of fixed formats, and fills the time-trial result
 * screen while paying its rewards. FloatToTime looks the format key up in Formats, and Value
 * extracts each number its pattern needs. OnEnable draws random rewards, shows them, credits them
 * to the player's profile and then shows the countdown object.
 */
#include "match/TimeTrialController.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "profile/PlayerDataController.h"
#include "util/MainMenuRequests.h"

namespace stel {

namespace {
enum class Part { Minutes, Seconds, Hundredths, Tenths, Thousandths };

// The number of integer conversions in pattern must equal parts, since FloatToTime passes exactly
// that many arguments. With two parts, third is only a filler and is not read.
struct TimeFormat {
    const char* pattern;  // printf pattern of two or three integers
    Part first, second, third;
    int parts;
};

// Each part is cut down, not rounded, so 59.99 in tenths reads 0:59.9 and does not jump to the
// next minute. For 75.5 the parts are 1 minute, 15 seconds, 5 tenths, 50 hundredths and 500
// thousandths.
int Value(Part part, float t) {
    switch (part) {
        case Part::Minutes:
            return static_cast<int>(std::floor(t / 60.0f));
        case Part::Seconds:
            return static_cast<int>(std::floor(t)) % 60;
        case Part::Hundredths:
            return static_cast<int>(std::floor(std::fmod(100.0f * t, 100.0f)));
        case Part::Tenths:
            return static_cast<int>(std::floor(std::fmod(10.0f * t, 10.0f)));
        case Part::Thousandths:
            return static_cast<int>(std::floor(std::fmod(1000.0f * t, 1000.0f)));
    }
    return 0;
}

const std::map<std::string, TimeFormat>& Formats() {
    using P = Part;
    // Built on the first call and shared afterwards. Keys are matched as whole strings and not
    // parsed, so a new format needs its own row.
    static const std::map<std::string, TimeFormat> formats = {
        {"0:00.00", {"%d:%02d.%02d", P::Minutes, P::Seconds, P::Hundredths, 3}},
        {"0:00.0", {"%d:%02d.%d", P::Minutes, P::Seconds, P::Tenths, 3}},
        {"0:00.000", {"%d:%02d.%03d", P::Minutes, P::Seconds, P::Thousandths, 3}},
        {"#0:00.00", {"%d:%02d.%02d", P::Minutes, P::Seconds, P::Hundredths, 3}},
        {"#0:00.0", {"%d:%02d.%d", P::Minutes, P::Seconds, P::Tenths, 3}},
        {"#0:00.000", {"%d:%02d.%03d", P::Minutes, P::Seconds, P::Thousandths, 3}},
        {"#0:00", {"%d:%02d", P::Minutes, P::Seconds, P::Seconds, 2}},
        {"#00:00", {"%02d:%02d", P::Minutes, P::Seconds, P::Seconds, 2}},
        {"00.00", {"%02d:%02d", P::Seconds, P::Hundredths, P::Seconds, 2}},
        {"00.0", {"%02d:%d", P::Seconds, P::Tenths, P::Seconds, 2}},
        {"00.000", {"%02d:%03d", P::Seconds, P::Thousandths, P::Seconds, 2}},
        {"#0.0", {"%d:%d", P::Seconds, P::Tenths, P::Seconds, 2}},
        {"#00.000", {"%02d:%03d", P::Seconds, P::Thousandths, P::Seconds, 2}},
    };
    return formats;
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

std::string TimeTrialController::FloatToTime(float t, const std::string& format) {
    auto it = Formats().find(format);
    if (it == Formats().end()) return "error";
    const TimeFormat& f = it->second;
    char out[64];
    if (f.parts == 3)
        std::snprintf(out, sizeof out, f.pattern, Value(f.first, t), Value(f.second, t), Value(f.third, t));
    else
        std::snprintf(out, sizeof out, f.pattern, Value(f.first, t), Value(f.second, t));
    return out;
}

// Runs each time the screen is enabled, so every showing draws and pays fresh rewards. Without a
// PlayerDataController the amounts are still shown, but nothing is credited.
void TimeTrialController::OnEnable() {
    int cash = Random::Range(500, 1000);
    int gold = Random::Range(200, 300);
    int xp = Random::Range(300, 400);
    SetText(goldRewardForTimeMode, std::to_string(gold));
    SetText(cashRewardForTimeMode, std::to_string(cash));
    if (PlayerDataController::Instance) {
        PlayerDataSerializeable& p = PlayerDataController::Instance->playerData;
        // Environments count from 1 and the list from 0. A CurrentEnvironment of 0 becomes a huge
        // unsigned index, which the size check below turns into a best time of 0.
        size_t env = static_cast<size_t>(p.CurrentEnvironment - 1);
        float best = env < p.BestTime.size() ? p.BestTime[env] : 0.0f;
        if (best > 0.0f) best = p.BestTime[env] = 0.0f;
        SetText(besttimeForTimeMode, FloatToTime(best, "#0:00.0"));
        p.PlayerCash += cash;
        p.xpoints += xp;
        // Compared after the new points are added: at Rank 3 the flag needs more than 1500 points,
        // and exactly 1500 does not set it.
        if (p.Rank * 500 < p.xpoints) MainMenuRequests::isRankUp = true;
        PlayerDataController::Instance->AddGold(gold, "timed run");
    }
    SetText(currenttimeForTimeMode, FloatToTime(0.0f, "#0:00.0"));
    if (m_CountDown) m_CountDown->SetActive(true);
}

}  // namespace stel
