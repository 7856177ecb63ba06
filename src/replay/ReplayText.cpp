/*
 * Turns a replay's kind, outcome and time into short lines for the screen. Bottle matches are
 * worded like ladder ones, by points and stars, the others as won or lost.
 */
#include "replay/ReplayText.h"

#include <ctime>

namespace stel {

namespace {
const char* KindName(MatchKind kind) {
    switch (kind) {
        case MatchKind::Bottle:
            return "BOTTLES";
        case MatchKind::Versus:
            return "VERSUS";
        case MatchKind::Rush:
            return "RUSH";
        default:
            return "LADDER";
    }
}

bool IsLadder(MatchKind kind) {
    return kind == MatchKind::Ladder || kind == MatchKind::Bottle;
}
}  // namespace

std::string ReplayText::Match(const Replay& replay) {
    std::string name = std::string(KindName(replay.kind)) + ", LEVEL " + std::to_string(replay.level);
    return replay.online ? name + ", ONLINE" : name;
}

std::string ReplayText::Outcome(const Replay& replay, const ReplayOutcome& o) {
    // A total of 27 with one star reads "27 points, 1 star"; 0 stars takes the plural.
    if (IsLadder(replay.kind))
        return std::to_string(o.playerTotal) + " points, " + std::to_string(o.stars) +
               (o.stars == 1 ? " star" : " stars");
    return std::string(o.won ? "Won " : "Lost ") + std::to_string(o.playerTotal) + " to " +
           std::to_string(o.rivalTotal);
}

std::string ReplayText::Date(double recordedAt) {
    const std::time_t when = static_cast<std::time_t>(recordedAt);
    std::tm local{};
    // Shown in the player's local time, so it can differ from the UTC stamp in the file's name;
    // fractions of a second are dropped.
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace stel
