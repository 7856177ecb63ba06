// Whole levels played by the autoplayer through the controls, on simulated time.
#include "tests/support/MatchFixture.h"

#include "autoplay/AutoplayRun.h"
#include "autoplay/Autoplayer.h"
#include "engine/render/Camera.h"
#include "match/Gun.h"

namespace stel::test {
namespace {

// Plays whole matches with no hand on the controls. Play asks the lobby for a match, puts an
// Autoplayer on an object of its own and steps simulated time until that player reports itself
// finished. The finishing callback stores the report in the fixture, which stays empty when the
// run never ends, so a test asserts it before reading from it.
class AutoplayTest : public MatchFixture {
protected:
    Autoplayer& Play(const std::string& mode, int level, float skill) {
        LobbyRoad::Start(mode, level);
        GameObject* obj = GameObject::Create("Autoplayer");
        // The match comes up in a scene of its own, so without this the scene load would take the
        // autoplayer away before its first shot.
        Object::DontDestroyOnLoad(obj);
        auto* player = obj->AddComponent<Autoplayer>();
        player->skill = skill;
        player->modeName = mode;
        player->onFinished = [this](const MatchReport& r) { finished = r; };
        // ASSERT cannot be used in a function that returns a value, so a run still going after 240
        // simulated seconds is only recorded here. The test then stops at its own check of the
        // stored report.
        EXPECT_TRUE(game.RunUntil([&] { return player->finished(); }, 240.0f));
        return *player;
    }
    std::optional<MatchReport> finished;
};

TEST_F(AutoplayTest, SkillOneEarnsThreeStarsOnALadderLevel) {
    Autoplayer& player = Play("ladder", 6, 1.0f);
    ASSERT_TRUE(finished);
    const MatchReport& r = *finished;
    EXPECT_EQ(r.mode, "ladder");
    EXPECT_EQ(r.level, 6);
    EXPECT_EQ(r.stars, 3);
    EXPECT_TRUE(r.isPlayerWin);
    ASSERT_FALSE(r.shots.empty());
    float sum = 0;
    for (const ShotRecord& s : r.shots) {
        EXPECT_EQ(s.score, 10);
        EXPECT_GT(s.windStrength, 0.0f) << "level 6 has wind";
        sum += static_cast<float>(s.score);
    }
    EXPECT_EQ(r.total, sum);
    EXPECT_GT(r.simulatedSeconds, 5.0f);
    EXPECT_EQ(player.report().shots.size(), r.shots.size());
}

TEST_F(AutoplayTest, ABottleLevelEndsWithTheReport) {
    Play("bottle", 3, 1.0f);
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->stars, 3);
    for (const ShotRecord& s : finished->shots)
        EXPECT_EQ(s.score, 10);
}

TEST_F(AutoplayTest, ALowSkillMissesMoreThanSkillOne) {
    Play("ladder", 20, 0.0f);
    ASSERT_TRUE(finished);
    int tens = 0;
    for (const ShotRecord& s : finished->shots)
        tens += s.score == 10;
    // Also fails when no shot was fired at all, since 0 is not less than 0.
    EXPECT_LT(tens, static_cast<int>(finished->shots.size()));
}

TEST_F(AutoplayTest, AVersusMatchAgainstTheBotRunsItsFiveRoundsToAPaidOutcome) {
    Play("versus", 11, 1.0f);
    ASSERT_TRUE(finished);
    const MatchReport& r = *finished;
    ASSERT_TRUE(r.opponent);
    EXPECT_EQ(r.shots.size(), 5u);
    EXPECT_EQ(r.opponent->shots.size(), 5u);
    EXPECT_EQ(r.playerTotal, 50.0f);
    // Equal totals count as a win for the player, hence >= and not >.
    EXPECT_EQ(r.isPlayerWin, r.playerTotal >= r.opponentTotal);
    EXPECT_EQ(r.goldAfter - r.goldBefore, r.reward);
    EXPECT_EQ(r.reward, 600) << "a win on level 11";
}

TEST_F(AutoplayTest, ARushMatchRunsToItsClock) {
    Play("rush", 1, 1.0f);
    ASSERT_TRUE(finished);
    ASSERT_TRUE(finished->opponent);
    EXPECT_GT(finished->shots.size(), 5u);
    EXPECT_FALSE(finished->opponent->shots.empty()) << "the bot fired too";
    float rushLength = 60.0f;
    EXPECT_GT(finished->simulatedSeconds, rushLength);
}

TEST_F(AutoplayTest, EveryShotIsTakenThroughTheMagnifiedScope) {
    LobbyRoad::Start("ladder", 5);
    GameObject* obj = GameObject::Create("Autoplayer");
    Object::DontDestroyOnLoad(obj);
    auto* player = obj->AddComponent<Autoplayer>();
    player->modeName = "ladder";
    std::vector<float> fieldOfViewAtShot;
    float lastScoped = 0.0f, zoom = 0.0f;
    bool taken = false;
    for (int frame = 0; frame < 60 * 120 && !player->finished(); ++frame) {
        game.Frame();
        PlayerInputController* shooter = Shooter();
        Gun* gun = shooter ? shooter->CurrentGun() : nullptr;
        if (!gun) continue;
        // By the frame in which a shot is seen as taken the scope may already be coming down, so
        // the view is remembered from the last frame that was still zoomed.
        if (gun->Zooming) {
            lastScoped = gun->NormalCamera->fieldOfView;
            zoom = gun->zoomValue;
        }
        // Records only the change from not taken to taken. The flag can stay set for many frames,
        // and each shot must add one entry for the count below to match the report.
        if (shooter->isShotTaken && !taken) fieldOfViewAtShot.push_back(lastScoped);
        taken = shooter->isShotTaken;
    }
    ASSERT_TRUE(player->finished());
    ASSERT_FALSE(fieldOfViewAtShot.empty());
    EXPECT_EQ(fieldOfViewAtShot.size(), player->report().shots.size());
    for (float fov : fieldOfViewAtShot)
        EXPECT_NEAR(fov, zoom, 0.5f);
}

TEST_F(AutoplayTest, ALadderLevelWonAndPaidThenTheNextLevel) {
    LobbyRoad::Start("ladder", 1);
    GameObject* obj = GameObject::Create("Autoplayer");
    Object::DontDestroyOnLoad(obj);
    auto* run = obj->AddComponent<AutoplayRun>();
    run->modeName = "ladder";
    run->then = "next";
    std::vector<MatchReport> reports;
    run->onDone = [&](const std::vector<MatchReport>& r) { reports = r; };
    // The wait ends at the first non-empty list and no frame follows, so both reports have to
    // arrive in one call of onDone.
    ASSERT_TRUE(game.RunUntil([&] { return !reports.empty(); }, 240.0f));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].level, 1);
    EXPECT_EQ(reports[0].unlockedLevel, 2);
    EXPECT_GT(reports[0].reward, 0);
    EXPECT_EQ(reports[1].level, 2);
    EXPECT_EQ(reports[1].goldBefore, reports[0].goldAfter);
    nlohmann::json doc = AutoplayRun::ToJson(reports);
    // The first match fills the top level of the document and the follow-up match sits under
    // "then".
    EXPECT_EQ(doc["then"]["level"], 2);
    for (const char* key : {"mode", "level", "shots", "total", "stars", "isPlayerWin", "simulatedSeconds",
                            "reward", "goldBefore", "goldAfter", "unlockedLevel"})
        EXPECT_TRUE(doc.contains(key)) << key;
}

}  // namespace
}  // namespace stel::test
