// A ladder or versus match from the scene load through its shots, on simulated time.
#include "tests/support/MatchFixture.h"

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/DummyGunController.h"
#include "match/FPSController.h"
#include "match/FlyingPieces.h"
#include "match/Gun.h"
#include "match/GunHanddle.h"
#include "match/LevelsManager.h"
#include "match/PlateEffect.h"
#include "match/PlayerController.h"
#include "match/PlayerCreator.h"
#include "match/RivalView.h"
#include "match/SC_Bullet.h"
#include "match/TurnTimer.h"
#include "match/creatures/Enemy.h"
#include "match/creatures/Quarry.h"
#include "match/creatures/RagDollManager.h"
#include "match/creatures/VitalSpot.h"
#include "match/props/ReuseBottle.h"
#include "match/props/SinWaveMover.h"
#include "match/props/ThrowBottles.h"
#include "match/scene/CreatureTemplates.h"
#include "match/scene/TargetTemplates.h"
#include "match_ui/HudMenuManager.h"
#include "match_ui/InGameNotification.h"
#include "match_ui/InGameNotificationManager.h"
#include "match_ui/OnlineUIController.h"
#include "match_ui/PlayerUIController.h"
#include "profile/PlayerDataController.h"
#include "progression/MISSIONS.h"
#include "scenes/MatchSceneBuilder.h"
#include "services/net/NetConvert.h"
#include "services/net/NetworkSystem.h"
#include "util/GameNames.h"
#include "util/MainMenuRequests.h"

namespace stel::test {
namespace {

// Counts the clips the game sounds, by name.
struct HeardSounds : AudioOutput {
    std::map<std::string, int> heard;
    int voices = 0;
    // Each call counts once, whatever the volume, pitch or loop arguments are, and hands back a
    // new voice number counting up from 1, so two sounds never share a voice and 0 is not given
    // out.
    int Start(const std::shared_ptr<const AudioClip>& clip, float, float, bool) override {
        ++heard[clip->name];
        return ++voices;
    }
    void SetVolume(int, float) override {}
    void Stop(int) override {}
    void SetMasterVolume(float) override {}
    void SetPaused(bool) override {}
    int Count(const std::string& name) const {
        // Looked up with find because the method is const and operator[] would add an entry; a
        // clip that was not started reads as 0.
        auto it = heard.find(name);
        return it == heard.end() ? 0 : it->second;
    }
    int shots() const { return Count("shot"); }
    // The sum of both outcome clips. Together with Count("win") == 1, a sum of 1 also shows that
    // "lose" stayed silent.
    int outcomes() const { return Count("win") + Count("lose"); }
};

// Puts a recorder in place of the audio output and returns it for counting. The audio system owns
// it from then on, so the reference is good only while the system keeps this output. Nothing
// sounded before the call is counted, which is why tests call it after StartMatch, and again after
// each SetUp of a loop.
HeardSounds& ListenForSounds(testing::Harness& game) {
    auto out = std::make_unique<HeardSounds>();
    // Taken before the move, which leaves out empty; the object itself stays where it is, so the
    // reference still holds.
    HeardSounds& sounds = *out;
    game.engine.GetSystem<AudioSystem>().SetOutput(std::move(out));
    return sounds;
}

// The words a message of the controller puts on screen; empty while it is hidden.
std::string Shown(const Ref<GameObject>& message) {
    // A null message, one hidden itself or through a parent, and one without a Text all read as
    // "". Checks for "" therefore mean that no words are on screen, and the null test must come
    // first.
    if (!message || !message->activeInHierarchy()) return "";
    const Text* words = message->GetComponentInChildren<Text>();
    return words ? words->text : "";
}

using LadderMatch = MatchFixture;

// Runs until the close-up of that target comes on, then until it goes off; the seconds it showed, or -1
// when it never came on. Calls atEachFrame while it shows.
float CloseUpSeconds(
    testing::Harness& game, SC_BulletTarget* target, const std::function<void()>& atEachFrame = [] {}) {
    // Up to 10 s are allowed for the bullet's flight and the strike. The -1 lies far from the
    // lengths the callers expect, so their EXPECT_NEAR fails without a check of its own.
    if (!game.RunUntil([&] { return target->ActionCamera->activeSelf(); }, 10.0f)) return -1.0f;
    // Counted in harness frames of a sixtieth of a second rather than read from the game's clock,
    // so the figure itself does not depend on Time::timeScale. A close-up of 3 s is 180 frames,
    // and the callers' tolerance of 0.05 s is three frames.
    float shown = 0.0f;
    // The 10 s cap ends the loop if the camera stays on, and the result then fails the caller's
    // comparison. The callback runs before the frame is stepped, so it sees only moments at which
    // the close-up is on.
    while (target->ActionCamera->activeSelf() && shown < 10.0f) {
        atEachFrame();
        game.Frame();
        shown += 1.0f / 60.0f;
    }
    return shown;
}

TEST_F(LadderMatch, LoadsCountsDownAndHandsTheFirstTurnToIdZero) {
    LoadMatch("ladder", 4);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Sniper_Shooting_Final_3Envs");
    EXPECT_TRUE(Controller().mLoadingScreen->activeSelf());
    // 4.8 s stops just short of the 5 s countdown, when nobody may hold the turn yet. The wait
    // below allows one more second, so the first turn has to come between 4.8 and 5.8 s after the
    // load.
    game.RunFor(4.8f);
    EXPECT_EQ(Shooter(), nullptr) << "the start countdown runs 5 s";
    ASSERT_TRUE(game.RunUntil([] { return Shooter() && Shooter()->isPlayerTurn; }, 1.0f));
    EXPECT_EQ(Shooter()->pController->myId, 0);
    EXPECT_FALSE(Controller().mLoadingScreen->activeSelf());
    EXPECT_TRUE(MConstants::isTimeStart);
    EXPECT_EQ(TryGet<int32_t>(NetworkClient::Instance().CurrentRoom()->customProperties, "TURN_ID"), 5);
    EXPECT_EQ(Controller().currentLevelDistance, static_cast<float>(Controller().CurrentLevel()->Distance));
}

TEST_F(LadderMatch, TheTapTutorialShowsOnLevelOneOnly) {
    for (int level : {1, 2}) {
        // gtest runs SetUp once before the test body; calling it again at the head of each pass
        // starts every level from the fixture's own beginning instead of from the match played in
        // the pass before.
        SetUp();
        StartMatch("ladder", level);
        EXPECT_EQ(Shown(Controller().tapTutorial), level == 1 ? "Tap and hold to aim" : "") << level;
        EXPECT_EQ(Shown(Controller().shootTutorial), "") << level;
    }
}

TEST_F(LadderMatch, OnLevelOneHoldingFireAsksForTheReleaseAndTheShotEndsThePrompts) {
    StartMatch("ladder", 1);
    // One frame with Fire down is enough to change the prompt from tapping to releasing, long
    // before the rifle is up.
    InputDriver::PressButton("Fire");
    game.Frame();
    EXPECT_EQ(Shown(Controller().tapTutorial), "");
    EXPECT_EQ(Shown(Controller().shootTutorial), "Release to shoot");
    InputDriver::ReleaseButton("Fire");  // too soon: no shot, back to the first prompt
    game.Frame();
    EXPECT_EQ(Shown(Controller().tapTutorial), "Tap and hold to aim");
    EXPECT_EQ(Shown(Controller().shootTutorial), "");
    InputDriver::PressButton("Fire");
    // Held past the raise this time, so the release fires instead of cancelling. The extra 0.1 s
    // gives six frames of margin; the other tests that fire through the button hold it the same
    // way.
    game.RunFor(Gun::RaiseDuration + 0.1f);
    InputDriver::ReleaseButton("Fire");
    game.Frame();
    EXPECT_EQ(Shown(Controller().tapTutorial), "");
    EXPECT_EQ(Shown(Controller().shootTutorial), "");
    InputDriver::PressButton("Fire");  // later shots bring no prompt back
    game.Frame();
    EXPECT_EQ(Shown(Controller().shootTutorial), "");
    InputDriver::ReleaseButton("Fire");
}

TEST_F(LadderMatch, TheOutcomeIsHeardTwoSecondsAfterTheLevelEnds) {
    for (const bool won : {true, false}) {
        SetUp();
        StartMatch("ladder", 2);
        HeardSounds& sounds = ListenForSounds(game);
        // The result is set by hand and the end of the level called directly, so no shots are
        // needed. The flag has to be set before the clip is chosen: true must give "win" and false
        // "lose".
        MConstants::isPlayerWin = won;
        Controller().GameOverOffline();
        // 1.9 s and then 0.2 s more bracket the two-second delay: silence at 1.9 s, exactly one
        // clip by 2.1 s.
        game.RunFor(1.9f);
        EXPECT_EQ(sounds.outcomes(), 0) << won;
        game.RunFor(0.2f);
        EXPECT_EQ(sounds.Count(won ? "win" : "lose"), 1) << won;
        EXPECT_EQ(sounds.outcomes(), 1) << won;
    }
}

TEST_F(LadderMatch, ATenIsShownSlowedAndANineFast) {
    StartMatch("ladder", 3);
    // A ten goes through the slowed path: the bullet finds its target in its first frame, halves
    // the time scale and turns on hitCamera. A nine, fired below, uses fastHitCamera and leaves
    // the time scale at 1.
    SC_Bullet* ten = FireAt(TargetOfScore(10)->transform()->position())->GetComponent<SC_Bullet>();
    game.Frame();
    EXPECT_TRUE(ten->hitDetected);
    EXPECT_FALSE(ten->isFastHit);
    EXPECT_EQ(Time::timeScale, 0.5f);
    EXPECT_TRUE(ten->hitCamera->activeSelf());
    ASSERT_TRUE(game.RunUntil([] { return LadderHud().currentScore == 10.0f; }, 10.0f));
    EXPECT_EQ(Time::timeScale, 1.0f) << "the bullet camera sped the bullet up";
    // Leaves the first strike time to play out before the second shot is fired into the same
    // match.
    game.RunFor(3.5f);

    SC_Bullet* fast = FireAt(OnRing(9))->GetComponent<SC_Bullet>();
    game.Frame();
    EXPECT_TRUE(fast->isFastHit);
    EXPECT_TRUE(fast->fastHitCamera->activeSelf());
    EXPECT_EQ(Time::timeScale, 1.0f);
    // Scores add up over the level, 10 + 9 = 19. The wait is 3 s against 10 s for the ten, because
    // this bullet is not slowed.
    ASSERT_TRUE(game.RunUntil([] { return LadderHud().currentScore == 19.0f; }, 3.0f));
}

TEST_F(LadderMatch, TheCloseUpLingersOnATenShownSlowedAndNotOnANine) {
    StartMatch("ladder", 3);
    FireAt(TargetOfScore(10)->transform()->position());
    // CloseUpSeconds returns only once the camera has gone off, so the nine below is fired after
    // the ten's close-up has ended. The two lengths differ by exactly TenCloseUpLinger.
    EXPECT_NEAR(CloseUpSeconds(game, TargetOfScore(10)), 3.0f + TargetTemplates::TenCloseUpLinger, 0.05f);
    FireAt(OnRing(9));
    EXPECT_NEAR(CloseUpSeconds(game, TargetOfScore(9)), 3.0f, 0.05f);
}

TEST_F(LadderMatch, AMissIsReportedBeforeTheBulletMoves) {
    StartMatch("ladder", 3);
    // Six units to the side of the ten, wide enough that the shot counts as a miss.
    Vector3 wide = TargetOfScore(10)->transform()->position() + Vector3{6, 0, 0};
    GameObject* bullet = FireAt(wide);
    Vector3 start = bullet->transform()->position();
    int roundBefore = LadderHud().currentRound;
    // The first frame decides before the first physics step moves the bullet.
    bullet->GetComponent<SC_Bullet>()->Start();
    // The round moves on and the score stays 0 within Start itself. No frame has been stepped
    // since the bullet was made, which the unchanged position below confirms.
    EXPECT_EQ(LadderHud().currentRound, roundBefore + 1);
    EXPECT_EQ(LadderHud().currentScore, 0.0f);
    EXPECT_EQ(bullet->transform()->position(), start);
    Object::DestroyImmediate(bullet);  // its first frame has been played by hand
}

TEST_F(LadderMatch, TheLevelEndsEarlyOnTheThirdThresholdWithTheCounterFull) {
    StartMatch("ladder", 2);
    Level* level = Controller().CurrentLevel();
    ASSERT_EQ(level->TotalRound, 5);
    // Two tens are traced against these thresholds: after the first the total of 10 passes 8 but
    // not 12, so the level goes on; after the second it is 20, which meets the third threshold and
    // ends the level with three of its five rounds unused.
    level->ScoreStarsText = {8.0f, 12.0f, 20.0f};
    for (int shot = 0; shot < 2; ++shot) {
        FireAt(TargetOfScore(10)->transform()->position());
        ASSERT_TRUE(game.RunUntil([&] { return LadderHud().currentScore == 10.0f * (shot + 1); }, 10.0f));
        // Only the first shot is followed by a pause. After the second the checks must run at the
        // moment the score arrives, while the game-over menu is still closed.
        if (shot == 0) game.RunFor(3.5f);
    }
    EXPECT_TRUE(MConstants::isGameOver);
    EXPECT_TRUE(MConstants::isPlayerWin);
    // Just two shots were fired, yet the counter reads 5: the early end fills it up to TotalRound.
    EXPECT_EQ(LadderHud().currentRound, 5);
    EXPECT_FALSE(HudMenuManager::Current()->gameOverMenu->activeSelf());
    // The menu waits for about three seconds after the end of the level; the check above finds it
    // closed and the one below finds it open.
    game.RunFor(3.1f);
    EXPECT_TRUE(HudMenuManager::Current()->gameOverMenu->activeSelf());
}

TEST_F(LadderMatch, FireHeldRaisesThenZoomsAndOnlyAReadyRifleFires) {
    StartMatch("ladder", 3);
    Gun* gun = Shooter()->CurrentGun();
    ASSERT_NE(gun, nullptr);
    // Counts all objects of the scene, bullets among them. An equal count before and after
    // therefore means that nothing was fired only as long as nothing else comes or goes in
    // between.
    auto bullets = [] { return static_cast<int>(SceneManager::GetActiveScene()->objects().size()); };

    // Released before the raise is done: a cancel, and the scope does not come up afterwards.
    InputDriver::PressButton("Fire");
    game.Frame();
    game.Frame();
    InputDriver::ReleaseButton("Fire");
    int before = bullets();
    game.RunFor(1.0f);
    EXPECT_FALSE(gun->Zooming);
    EXPECT_FALSE(Shooter()->isShotTaken);
    EXPECT_EQ(bullets(), before);

    InputDriver::PressButton("Fire");
    game.RunFor(Gun::RaiseDuration + 0.1f);
    EXPECT_TRUE(gun->Zooming);
    EXPECT_TRUE(gun->isGunReadyToShoot);
    EXPECT_TRUE(HudMenuManager::instance->scope->activeSelf());
    InputDriver::ReleaseButton("Fire");
    game.Frame();
    game.Frame();
    // Two frames after the release the shot is either still pending, with isShotTaken set, or
    // already scored, with the round moved from 1 to 2. Both show that it was fired.
    EXPECT_TRUE(Shooter()->isShotTaken || LadderHud().currentRound == 2) << "the shot went";
    EXPECT_FALSE(gun->isGunReadyToShoot);

    // A second release in the same turn fires nothing while the first shot is pending.
    int afterShot = bullets();
    InputDriver::PressButton("Fire");
    game.Frame();
    InputDriver::ReleaseButton("Fire");
    game.Frame();
    game.Frame();
    // At most, not equal: objects of the first shot may be removed in the meantime, which lowers
    // the count, but a second bullet would raise it.
    EXPECT_LE(bullets(), afterShot);
}

TEST_F(LadderMatch, ABottleBreaksAndComesBackForTheNextShot) {
    StartMatch("bottle", 2);
    SC_BulletTarget* bottle = TargetOfScore(10);
    ASSERT_TRUE(bottle->isToDeactive);
    auto* collider = bottle->GetComponent<Collider>();
    SC_Bullet* bullet = FireAt(bottle->transform()->position())->GetComponent<SC_Bullet>();
    game.Frame();
    EXPECT_TRUE(bullet->isFastHit) << "breakables are shown fast";
    ASSERT_TRUE(game.RunUntil([&] { return !bottle->toDeactiveObject->activeSelf(); }, 2.0f));
    // The collider goes off together with the visible bottle, so nothing can be struck at the
    // empty place until both come back.
    EXPECT_FALSE(collider->enabled());
    // One second after the break the bottle is still gone, and 0.6 s later it is back, so its
    // return has to fall between 1.0 and 1.6 s after it was struck.
    game.RunFor(1.0f);
    EXPECT_EQ(LadderHud().currentScore, 10.0f);
    EXPECT_FALSE(bottle->toDeactiveObject->activeSelf());
    game.RunFor(0.6f);
    EXPECT_TRUE(bottle->toDeactiveObject->activeSelf());
    EXPECT_TRUE(collider->enabled());
}

TEST_F(LadderMatch, AFoundTargetThatTheLookAheadMissesIsStillHit) {
    StartMatch("bottle", 2);
    SC_BulletTarget* bottle = TargetOfScore(10);
    Vector3 at = bottle->transform()->position();
    SC_Bullet* bullet = FireAt(at)->GetComponent<SC_Bullet>();
    // In this frame the bullet looks ahead and settles on the bottle. Only then is the bottle
    // moved half a unit aside, so the score of 10 has to come from the target already found and
    // not from what the bullet meets on its way.
    game.Frame();
    ASSERT_TRUE(bullet->hitDetected);
    bottle->transform()->SetPosition(at + Vector3{0.5f, 0, 0});  // out of the flight line
    ASSERT_TRUE(game.RunUntil([] { return LadderHud().currentScore == 10.0f; }, 3.0f));
    // The shooter's camera must be on again and the time scale back at 1 even though the bullet
    // did not touch its target; otherwise the player would be left in the bullet's view.
    game.RunFor(1.6f);
    EXPECT_TRUE(Shooter()->CurrentGun()->NormalCamera->isActiveAndEnabled()) << "the view came back";
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(LadderMatch, TheFirstTwoLevelsZoomTheSameWhateverTheWeapon) {
    for (int level : {1, 2, 3}) {
        SetUp();
        StartMatch("ladder", level);
        float zoom = Shooter()->CurrentGun()->zoomValue;
        // Levels 1 and 2 override the weapon's zoom with 12. Level 3 is the first that keeps the
        // weapon's own value, which for the starting weapon is a different one.
        if (level < 3)
            EXPECT_EQ(zoom, 12.0f) << level;
        else
            EXPECT_NE(zoom, 12.0f);
    }
}

TEST_F(LadderMatch, AWeaponShortOfTheDistanceShowsTheUpgradeHintAndStillFires) {
    StartMatch("ladder", 30);  // 240 units, beyond every starting weapon's range
    EXPECT_TRUE(HudMenuManager::Current()->gunUpgradeMessage->activeSelf());
    InputDriver::PressButton("Fire");
    game.RunFor(Gun::RaiseDuration + 0.1f);
    InputDriver::ReleaseButton("Fire");
    // Round 2 is reached whether the shot hits or misses, so this shows only that the hint does
    // not hold the trigger back.
    ASSERT_TRUE(game.RunUntil([] { return LadderHud().currentRound == 2; }, 10.0f));
}

TEST_F(LadderMatch, TheCancelButtonLowersTheRifleAndTheZoomControlRaisesTheScope) {
    StartMatch("ladder", 3);
    Gun* gun = Shooter()->CurrentGun();
    InputDriver::PressButton("Fire");
    game.RunFor(Gun::RaiseDuration + 0.1f);
    ASSERT_TRUE(gun->isGunReadyToShoot);
    EXPECT_TRUE(HudMenuManager::Current()->cancelBtn->activeSelf());
    // Cancelled while Fire is still down, the case that matters: the held button must neither
    // raise the scope again during the next half second nor fire when it is let go.
    HudMenuManager::Current()->CancelShot();
    game.Frame();
    EXPECT_FALSE(gun->Zooming);
    EXPECT_FALSE(HudMenuManager::Current()->cancelBtn->activeSelf());
    game.RunFor(0.5f);
    EXPECT_FALSE(gun->Zooming) << "holding Fire does not bring the scope back";
    InputDriver::ReleaseButton("Fire");
    game.RunFor(0.2f);
    EXPECT_FALSE(Shooter()->isShotTaken);
    EXPECT_EQ(LadderHud().currentRound, 1);

    // A tap of two frames is enough here, and the scope stays up after the release. With Fire, by
    // contrast, the release is what shoots or cancels.
    InputDriver::PressButton("Zoom");
    game.Frame();
    game.Frame();
    InputDriver::ReleaseButton("Zoom");
    EXPECT_TRUE(gun->Zooming);
    EXPECT_TRUE(gun->isGunReadyToShoot);
    // The scope comes up on zoom step 1, so one notch of the wheel leads to step 2.
    InputDriver::SetAxis("Mouse ScrollWheel", 1.0f);
    game.Frame();
    game.Frame();
    EXPECT_EQ(gun->IndexZoom, 2);
}

// The desktop's controls of a raised scope: the back key lowers it first and pauses the match only
// once no aim is up, the pause panel answers the key itself, and a paused match takes no aim.
TEST_F(LadderMatch, TheBackKeyLowersARaisedScopeFirstThenPausesAndResumes) {
    StartMatch("ladder", 3);
    Gun* gun = Shooter()->CurrentGun();
    GameObject* pause = HudMenuManager::Current()->PauseMenu.get();
    // One full key press: a frame with the key down, then a frame with it up. Without the second
    // frame the next call would look like the same press still held.
    auto backKey = [&] {
        InputDriver::PressKey(KeyCode::Escape);
        game.Frame();
        InputDriver::ReleaseKey(KeyCode::Escape);
        game.Frame();
    };
    InputDriver::PressButton("Fire");
    game.RunFor(Gun::RaiseDuration + 0.1f);
    ASSERT_TRUE(gun->Zooming);
    backKey();
    EXPECT_FALSE(gun->Zooming);
    EXPECT_FALSE(HudMenuManager::Current()->cancelBtn->activeSelf());
    EXPECT_FALSE(pause->activeSelf()) << "the first press only lowers the scope";
    // Fire has been down since before the back key. Letting it go now must not shoot, so the round
    // is still 1 after 0.2 s.
    InputDriver::ReleaseButton("Fire");
    game.RunFor(0.2f);
    EXPECT_EQ(LadderHud().currentRound, 1) << "the release fired nothing";

    backKey();
    ASSERT_TRUE(pause->activeSelf());
    EXPECT_TRUE(HudMenuManager::Current()->gamepaused);
    // The hold is as long as one that raises the scope in an unpaused match, so the missing zoom
    // is due to the pause and not to too short a press.
    InputDriver::PressButton("Fire");
    game.RunFor(Gun::RaiseDuration + 0.1f);
    EXPECT_FALSE(gun->Zooming) << "no aim behind the pause panel";
    InputDriver::ReleaseButton("Fire");
    game.Frame();
    backKey();
    EXPECT_FALSE(pause->activeSelf()) << "the panel's own back key resumes";
    EXPECT_FALSE(HudMenuManager::Current()->gamepaused);
}

// The aim given up, the view is back on the target: sliding onto CANCEL has dragged it away.
TEST_F(LadderMatch, TheRightButtonLowersARaisedScopeTurnsBackToTheTargetAndTheReleaseFiresNothing) {
    StartMatch("ladder", 3);
    Gun* gun = Shooter()->CurrentGun();
    InputDriver::PressButton("Fire");
    game.RunFor(Gun::RaiseDuration + 0.1f);
    ASSERT_TRUE(gun->Zooming);
    InputDriver::SetAxis("Mouse X", -60.0f);
    game.Frame();
    // Guards the check for a yaw of 0 below: had the mouse not turned the view first, that check
    // would pass without showing that the view was turned back.
    ASSERT_NE(Shooter()->FPSmotor->yaw(), 0.0f);
    InputDriver::PressMouseButton(1);
    game.Frame();
    InputDriver::ReleaseMouseButton(1);
    game.Frame();
    EXPECT_FALSE(gun->Zooming);
    EXPECT_FALSE(gun->isGunReadyToShoot);
    // Compared exactly with 0: one frame after the button the view is set back to rest and not
    // still easing towards it.
    EXPECT_EQ(Shooter()->FPSmotor->yaw(), 0.0f);
    InputDriver::ReleaseButton("Fire");
    game.RunFor(0.2f);
    EXPECT_FALSE(Shooter()->isShotTaken);
    EXPECT_EQ(LadderHud().currentRound, 1);
}

// Wherever a shot left the view, the next is aimed from the shooter's rest pose, facing the target.
TEST_F(LadderMatch, EachShotIsAimedAfreshFromTheRestPose) {
    StartMatch("ladder", 3);
    FPSController* look = Shooter()->FPSmotor.get();
    InputDriver::PressButton("Fire");
    game.RunFor(Gun::RaiseDuration + 0.1f);
    // The axes are given anew for each frame, since a value set once moves the view for a single
    // frame. Ten such frames turn it well away from the target.
    for (int frame = 0; frame < 10; ++frame) {
        InputDriver::SetAxis("Mouse X", 40.0f);
        InputDriver::SetAxis("Mouse Y", 20.0f);
        game.Frame();
    }
    ASSERT_GT(std::fabs(look->yaw()) + std::fabs(look->pitch()), 1.0f) << "the view turned off the target";
    InputDriver::ReleaseButton("Fire");
    // Both conditions are needed: the round can move on while the shot is still marked as taken,
    // and the view is checked only once the shooter is free to aim again.
    ASSERT_TRUE(
        game.RunUntil([] { return LadderHud().currentRound == 2 && !Shooter()->isShotTaken; }, 10.0f));
    EXPECT_EQ(look->yaw(), 0.0f);
    EXPECT_EQ(look->pitch(), 0.0f);
}

TEST_F(LadderMatch, TheRifleInHandIsHiddenWhileTheScopeIsUpWhicheverWeaponIsChosen) {
    for (int weapon : {1, 3, 6}) {
        SetUp();
        PlayerDataController::EnsureStore();
        // Written before StartMatch, because the shooter takes its weapon from the profile when
        // the match is set up. The id counts from 1 and the Guns array from 0, so weapon 6 is
        // Guns[5].
        PlayerDataController::Instance->playerData.CurrentSelectedCharacter = weapon;
        StartMatch("ladder", 3);
        Gun* gun = Shooter()->CurrentGun();
        ASSERT_EQ(gun, Shooter()->gunHanddle->Guns[weapon - 1].get()) << weapon;
        EXPECT_TRUE(gun->model->activeInHierarchy()) << weapon;
        InputDriver::PressButton("Fire");
        game.RunFor(Gun::RaiseDuration + 0.1f);
        ASSERT_TRUE(gun->Zooming) << weapon;
        // activeInHierarchy also counts a model hidden through a parent, so the check holds for
        // whichever object is switched off to hide the rifle.
        EXPECT_FALSE(gun->model->activeInHierarchy()) << "seen through the scope, weapon " << weapon;
        HudMenuManager::Current()->CancelShot();
        game.Frame();
        game.Frame();
        EXPECT_TRUE(gun->model->activeInHierarchy()) << "back in hand once lowered, weapon " << weapon;
        InputDriver::ReleaseButton("Fire");
        game.Frame();
    }
}

TEST_F(LadderMatch, TheRaisedScopeNarrowsTheViewByItsZoomStepsAndLoweringWidensItAgain) {
    StartMatch("ladder", 3);
    Gun* gun = Shooter()->CurrentGun();
    Camera* view = gun->NormalCamera.get();
    const float rest = view->fieldOfView;
    // Round figures that make the steps easy to follow. The scope comes up on step 1 and shows
    // zoomValue there; the other steps scale it by their ratio to step 1. Step 2 gives 24 * 10 /
    // 20 = 12 and step 0 gives 24 * 40 / 20 = 48.
    gun->ZoomFOVLists = {40.0f, 20.0f, 10.0f};
    gun->zoomValue = 24.0f;
    // The field of view eases towards its new value, so each comparison waits 1.2 s and allows 0.1
    // of a degree.
    auto settle = [&] { game.RunFor(1.2f); };

    InputDriver::PressButton("Fire");
    game.RunFor(Gun::RaiseDuration + 0.1f);
    ASSERT_TRUE(gun->Zooming);
    settle();
    EXPECT_NEAR(view->fieldOfView, 24.0f, 0.1f) << "the weapon's zoom on the step the scope comes up on";
    struct Step {
        float wheel;
        int index;
        float fieldOfView;
    };
    // The second notch up stays on step 2, the last of the three, and the view stays at 12. Two
    // notches down then lead through step 1 to step 0, so the notch that had no effect is not
    // stored up.
    for (Step step : {Step{1, 2, 12.0f}, Step{1, 2, 12.0f}, Step{-1, 1, 24.0f}, Step{-1, 0, 48.0f}}) {
        InputDriver::SetAxis("Mouse ScrollWheel", step.wheel);
        settle();
        EXPECT_EQ(gun->IndexZoom, step.index);
        EXPECT_NEAR(view->fieldOfView, step.fieldOfView, 0.1f) << "zoom step " << step.index;
    }

    HudMenuManager::Current()->CancelShot();
    settle();
    EXPECT_NEAR(view->fieldOfView, rest, 0.1f) << "lowered, the view is as wide as before";
    InputDriver::ReleaseButton("Fire");
    InputDriver::PressButton("Zoom");
    game.Frame();
    InputDriver::ReleaseButton("Zoom");
    settle();
    EXPECT_NEAR(view->fieldOfView, 24.0f, 0.1f) << "the zoom control raises the scope to the same step";
}

using RifleSound = MatchFixture;

TEST_F(RifleSound, IsHeardOnTheReleaseThatFiresInALadderAndThroughTheRemoteCall) {
    for (const char* mode : {"ladder", "versus"}) {
        SetUp();
        StartMatch(mode, 2);
        // Attached once the match is running, so that sounds of its loading and start are not in
        // the count.
        HeardSounds& sounds = ListenForSounds(game);
        InputDriver::PressButton("Fire");
        game.RunFor(Gun::RaiseDuration + 0.1f);
        EXPECT_EQ(sounds.shots(), 0) << mode;
        InputDriver::ReleaseButton("Fire");
        game.Frame();
        game.Frame();
        // Exactly one in both modes: in a versus match the shot goes out as a remote call, and the
        // shooter's own machine must not sound it both at the release and again on the call.
        EXPECT_EQ(sounds.shots(), 1) << mode;
    }
}

using VersusMatch = MatchFixture;

TEST_F(VersusMatch, NinesAndTensAreAlwaysSlowedAnEightHalfTheTime) {
    StartMatch("versus", 2);
    // Fires 40 bullets at the same ring, gives them one frame to decide how they will be shown,
    // and counts the fast ones. They are destroyed before they score, so the three runs do not
    // change the match.
    auto fastShare = [&](int score) {
        int fast = 0;
        std::vector<Ref<GameObject>> bullets;
        for (int i = 0; i < 40; ++i)
            bullets.push_back(FireAt(OnRing(score)));
        game.Frame();
        for (auto& b : bullets) {
            fast += b->GetComponent<SC_Bullet>()->isFastHit;
            Object::DestroyImmediate(b.get());
        }
        return fast;
    };
    EXPECT_EQ(fastShare(10), 0);
    EXPECT_EQ(fastShare(9), 0);
    int eights = fastShare(8);
    // With an even chance about 20 of the 40 are fast. 9 to 31 pass, nearly four standard
    // deviations to each side, so chance alone hardly fails the test, while a rule that picks one
    // way for all does.
    EXPECT_GT(eights, 8);
    EXPECT_LT(eights, 32);
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(VersusMatch, TheTurnClockShowsItsLengthAndWarnsFromThreeSeconds) {
    StartMatch("versus", 2);
    TurnTimer& clock = *Controller().turnTimer;
    // The clock writes to bare objects made here, so the test reads its output without depending
    // on the HUD.
    clock.Text = GameObject::Create("ClockText")->AddComponent<Text>();
    clock.WarnigClock = GameObject::Create("Warning");
    clock.roundTime = 5.0f;
    clock.ResetRound();
    game.Frame();
    // One frame has passed, leaving 4.98 s, and the seconds are rounded down to 4.
    EXPECT_EQ(clock.Text->text, "00 : 04");
    EXPECT_FALSE(clock.WarnigClock->activeSelf());
    clock.ResetRound();
    // Moving the start a frame later cancels the frame that follows, so the full 5 s are left and
    // the text reads 05. After another 2.1 s there are 2.9 s left, just inside the warning.
    clock.startTime += 1.0f / 60.0f;  // the frame about to pass
    game.Frame();
    EXPECT_EQ(clock.Text->text, "00 : 05");
    game.RunFor(2.1f);
    EXPECT_TRUE(clock.WarnigClock->activeSelf());
}

// The HUD's clock counts the turn down and its bar turns to the warning colour for the last three seconds;
// the HUD names whose turn it is, and while the bot holds it the player watches the bot's firing line
// down to its target.
TEST_F(VersusMatch, TheHudShowsTheTurnsClockAndWhoseItIsAndTheWaitingPlayerWatchesTheRival) {
    StartMatch("versus", 2);
    HudMenuManager* hud = HudMenuManager::Current();
    TurnTimer& clock = *Controller().turnTimer;
    ASSERT_TRUE(clock.Text && clock.timerBar && clock.WarnigClock) << "the clock shows on the HUD";
    EXPECT_TRUE(clock.Text->gameObject()->activeInHierarchy());
    EXPECT_EQ(clock.Text->text, "00 : 19");
    EXPECT_EQ(hud->turnOwnerText->text, "Your Turn");
    EXPECT_FALSE(Controller().rivalView->watching());
    // Leaves a little under 3.5 s on the clock, still outside the warning. The further second
    // leaves about 2.5 s, inside it. Nobody fires, so the turn then passes to the bot by running
    // out.
    game.RunFor(MatchSceneBuilder::TurnLength - 3.5f);
    EXPECT_FALSE(clock.WarnigClock->activeInHierarchy());
    EXPECT_LT(clock.timerBar->transform()->localScale().x, 0.25f);
    game.RunFor(1.0f);
    EXPECT_TRUE(clock.WarnigClock->activeInHierarchy()) << "the last three seconds";

    ASSERT_TRUE(game.RunUntil([] { return Controller().OpponentPlayer->isPlayerTurn; }, 5.0f));
    EXPECT_EQ(hud->turnOwnerText->text, "Rival`s Turn");
    EXPECT_FALSE(clock.WarnigClock->activeInHierarchy()) << "a new turn, a full clock";
    ASSERT_TRUE(Controller().rivalView->watching());
    // The rival view's camera has to point at the spot the bot aims for to within half a degree,
    // and to stand on the side of positive x, where the bot's line is.
    const Transform* eye = Controller().rivalView->view->transform();
    const Vector3 target = Controller().aiLookTransform->position();
    EXPECT_LT(Vector3::Angle(eye->forward(), target - eye->position()), 0.5f);
    EXPECT_GT(eye->position().x, 0.0f) << "behind the bot's line, not the player's";
}

// Each hand-over carries the wind the master drew for its turn, and the wind a hand-over brings is the one
// in force and on the HUD, whoever drew it.
TEST_F(VersusMatch, TheTurnsWindTravelsWithItsHandOver) {
    StartMatch("versus", 2);
    const PropertyTable& room = NetworkClient::Instance().CurrentRoom()->customProperties;
    EXPECT_EQ(TryGet<float>(room, MultiPlayerGame::TURN_WIND), MConstants::DEAVITION);
    EXPECT_EQ(TryGet<float>(room, MultiPlayerGame::TURN_WIND_ANGLE), MConstants::Angle);
    // The two comparisons above would say little if both sides were zero, so the level must have
    // real wind.
    EXPECT_GT(MConstants::DEAVITION, 0.0f) << "the level has wind";

    // The update is delivered by hand, as it would come from another client that drew the wind.
    // Both values differ from what this client chose, so the constants and the HUD can only have
    // them from the message.
    Controller().OnRoomPropertiesUpdate({{MultiPlayerGame::PLAYER_TURN, true},
                                         {MultiPlayerGame::TURN_ID, int32_t{1}},
                                         {MultiPlayerGame::TURN_WIND, 2.25f},
                                         {MultiPlayerGame::TURN_WIND_ANGLE, 90.0f}});
    EXPECT_EQ(MConstants::DEAVITION, 2.25f);
    EXPECT_EQ(MConstants::Angle, 90.0f);
    HudMenuManager* hud = HudMenuManager::Current();
    EXPECT_EQ(hud->windTextValue->text, "2.25");
    EXPECT_FLOAT_EQ(hud->WindArrow->transform()->localEulerAngles().z, 90.0f);
}

// A remote human's shooter stands at the rival's line here, as the bot does, with the rival's target
// blocker; its shot is replayed from where its owner fired it, moved with it.
TEST_F(VersusMatch, ARemoteHumanStandsAtTheRivalsLineAndItsShotIsReplayedFromThere) {
    StartMatch("versus", 2);
    const Level& level = *Controller().CurrentLevel();
    const Vector3 ownerSeat = level.playerSpawnPoint->position();
    // The same id goes into the spawn and into the message info of the shot below; it ties the
    // remote call to this shooter. Player 2 is given as the owner and as the sender.
    const int32_t viewId = 2 * 1000 + 1;
    NetworkSystem::Get().OnRemoteInstantiate(
        {2, viewId, ShooterTemplates::TemplateName(1), ToNet(ownerSeat), ToNet(Quaternion::identity()), 0});
    game.Frame();
    PlayerInputController* remote = Controller().OpponentPlayer.get();
    ASSERT_TRUE(remote && remote->IsRemoteHuman());
    // The spawn message carries the owner's seat, which on its own machine is the player's line.
    // Here the shooter is moved to the opponent's spawn point, so that the two do not stand in one
    // place.
    EXPECT_EQ(remote->transform()->position(), level.opponentSpawnPoint->position());
    EXPECT_EQ(remote->targetBlocker.get(), level.OpponentTargetBlocker.get());

    const Vector3 from = ownerSeat + Vector3{0.2f, 1.5f, 0.5f};
    NetworkSystem::Get().OnRpc("RPCTakeShot",
                               {ToNet(from), ToNet(Quaternion::identity()), ToNet(Vector3::forward())},
                               NetMessageInfo{2, 0.0, viewId});
    const SC_Bullet* replayed = nullptr;
    // The bullet is picked by the shooter it belongs to, so one fired by somebody else in the
    // scene cannot be taken for it.
    for (const auto& obj : SceneManager::GetActiveScene()->objects())
        if (auto* bullet = obj->GetComponent<SC_Bullet>(); bullet && bullet->playerContoller.get() == remote)
            replayed = bullet;
    ASSERT_TRUE(replayed) << "the shot is seen here";
    // The shot keeps its offset from the shooter: fired at the owner's seat plus (0.2, 1.5, 0.5),
    // it has to start at the opponent's spawn point plus the same (0.2, 1.5, 0.5).
    EXPECT_EQ(replayed->transform()->position(), from + level.opponentSpawnPoint->position() - ownerSeat);
}

TEST_F(VersusMatch, AReleasedShotTravelsAsARemoteCallAndPassesTheTurnAfterItsScore) {
    StartMatch("versus", 2);
    InputDriver::PressButton("Fire");
    game.RunFor(Gun::RaiseDuration + 0.1f);
    InputDriver::ReleaseButton("Fire");
    game.Frame();
    game.Frame();
    EXPECT_FALSE(Controller().isRoundStarted);
    EXPECT_FALSE(Controller().turnTimer->isTimerRunning) << "the shot stopped the turn clock";
    // Two stages in order: first the bullet scores and totalTurns goes to 1, then the hand-over
    // follows within 1.5 s. The turn must not pass while the bullet is still in flight.
    ASSERT_TRUE(game.RunUntil([] { return VersusHud().totalTurns == 1; }, 10.0f));
    ASSERT_TRUE(game.RunUntil([] { return Controller().lastPlayerTurnId == 1; }, 1.5f));
    EXPECT_FALSE(Shooter()->isPlayerTurn);
    EXPECT_TRUE(Controller().OpponentPlayer->isPlayerTurn);
}

TEST_F(VersusMatch, TheLocalPlayerIsNamedAfterTheProfile) {
    PlayerDataController::EnsureStore();
    // The name has to be in the profile before StartMatch, which is when the network nickname, the
    // shooter and its panel take it over.
    PlayerDataController::Instance->playerData.playerName = "Marta";
    StartMatch("versus", 2);
    EXPECT_EQ(NetworkClient::Instance().NickName(), "Marta");
    EXPECT_EQ(Shooter()->pController->playerName, "Marta");
    // Checked first because the next line dereferences the pointer. The cast to a reference throws
    // if the panel is of another type, which fails the test as well.
    ASSERT_NE(Shooter()->pController->uIController, nullptr);
    EXPECT_EQ(dynamic_cast<PlayerUIController&>(*Shooter()->pController->uIController).nameText->text,
              "Marta")
        << "shown on the panel";
}

TEST_F(VersusMatch, EqualTotalsAreAWinForTheLocalPlayer) {
    StartMatch("versus", 2);
    // Scores are written directly and OnGameOver is called for each case. 40 against 40 is a win
    // for the local player; a single point more for the rival, 40 against 41, turns it into a
    // loss.
    Shooter()->pController->Score = 40;
    Controller().OpponentPlayer->pController->Score = 40;
    Controller().OnGameOver();
    EXPECT_TRUE(MConstants::isPlayerWin);
    EXPECT_TRUE(MConstants::isGameOver);
    Controller().OpponentPlayer->pController->Score = 41;
    Controller().OnGameOver();
    EXPECT_FALSE(MConstants::isPlayerWin);
}

TEST_F(VersusMatch, TheSameTurnIdHandedOutTwiceIsStillApplied) {
    StartMatch("versus", 2);
    int rounds = Shooter()->round;
    Controller().isRoundStarted = false;
    // Handing turn 0 to the player who already holds it writes an unchanged id to the room. The
    // round must still go up by one for each call, so the update may not be dropped as being the
    // same as before.
    Controller().SetTurnData(0);
    EXPECT_EQ(Shooter()->round, rounds + 1);
    Controller().SetTurnData(0);
    EXPECT_EQ(Shooter()->round, rounds + 2);
    EXPECT_EQ(TryGet<int32_t>(NetworkClient::Instance().CurrentRoom()->customProperties, "TURN_ID"), 5);
    // A hand-over without its id changes nothing.
    NetworkClient::Instance().SetRoomProperties({{"PlayerTurn", true}});
    EXPECT_EQ(Shooter()->round, rounds + 2);
}

TEST_F(VersusMatch, ATimeOutIsHandledOncePerTurnAndPassesTheTurn) {
    StartMatch("versus", 2);
    PlayerInputController* rival = Controller().OpponentPlayer.get();
    ASSERT_NE(rival, nullptr);
    EXPECT_EQ(rival->pController->myId, 1);
    Controller().turnTimer->roundTime = 5.0f;
    // The new length takes effect with the restart of the clock, so the time-out comes 5 s from
    // here. 5.1 s covers it, and the extra second further down would show a second miss if the
    // same time-out were handled again.
    Controller().turnTimer->ResetRound();
    game.RunFor(5.1f);
    EXPECT_EQ(VersusHud().totalTurns, 1) << "the time-out scored a miss once";
    game.RunFor(1.0f);
    EXPECT_EQ(VersusHud().totalTurns, 1);
    EXPECT_TRUE(rival->isPlayerTurn);
    EXPECT_FALSE(Shooter()->isPlayerTurn);
    EXPECT_EQ(Controller().lastPlayerTurnId, 1);
}

TEST_F(VersusMatch, ATimeOutInTheBotsTurnScoresNothingHereAndPassesTheTurn) {
    StartMatch("versus", 2);
    Controller().turnTimer->roundTime = 3.0f;
    Controller().isRoundStarted = false;
    Controller().SetTurnData(1);
    Controller().OpponentPlayer->dummyGunController->CancelInvoke("ShootBullet");  // a bot that never fires
    game.RunFor(3.1f);
    EXPECT_EQ(Shooter()->pController->Score, 0.0f);
    // The HUD's turn count is for the local player: its own time-out adds a turn with a miss, but
    // the bot's adds neither a turn nor points. Only the turn itself passes back, to id 0.
    EXPECT_EQ(VersusHud().totalTurns, 0);
    EXPECT_TRUE(Shooter()->isPlayerTurn);
    EXPECT_EQ(Controller().lastPlayerTurnId, 0);
}

TEST_F(VersusMatch, OnlyTheLevelPlayedIsBuiltAtItsPlaceInItsArray) {
    LoadMatch("versus", 2);
    const LevelsManager& levels = *LevelsManager::instance;
    // The argument includes inactive objects, so a count of 1 means that the other levels were not
    // built at all and are not merely hidden.
    EXPECT_EQ(levels.GetComponentsInChildren<Level>(true).size(), 1u);
    // The array keeps its full length of 30 with the one level at its own index, level 2 at [1],
    // so code that looks a level up by number still finds it.
    ASSERT_EQ(levels.MultiPlayerLevels.size(), 30u);
    ASSERT_NE(Controller().CurrentLevel(), nullptr);
    EXPECT_EQ(levels.MultiPlayerLevels[1].get(), Controller().CurrentLevel());
    EXPECT_TRUE(Controller().CurrentLevel()->gameObject()->activeSelf());
}

TEST_F(VersusMatch, AnOpponentWhoLeavesBeforeTheStartLeavesItsSeatToABot) {
    LoadMatch("versus", 2);
    ASSERT_FALSE(MConstants::isTimeStart);
    // LoadMatch leaves the countdown running, so this leaver goes before any turn was dealt. The
    // match then starts at once with a bot in the empty seat instead of ending as a win.
    Controller().OnPlayerLeftRoom(NetPlayer{2, "rival", "", false, false, {}});
    EXPECT_FALSE(MultiPlayerGame::isSinglePlayer) << "still a two-shooter match";
    ASSERT_NE(Shooter(), nullptr) << "started at once";
    EXPECT_EQ(Shooter()->targetBlocker, Controller().CurrentLevel()->playerTargetBlocker)
        << "on the level shown";
    EXPECT_TRUE(MConstants::isTimeStart);
    Controller().OnCountdownTimerIsExpired();  // the countdown's end starts nothing a second time
    game.Frame();
    ASSERT_EQ(Controller().playerControllersList.size(), 2u);
    ASSERT_NE(Controller().OpponentPlayer, nullptr);
    EXPECT_TRUE(Controller().OpponentPlayer->pController->isAI);
    // The two seats have the ids 0 and 1, so 1 - id is the other one, whichever the local player
    // was given.
    EXPECT_EQ(Controller().OpponentPlayer->pController->myId, 1 - Shooter()->pController->myId);
    Shooter()->OnBulletHit(10);
    EXPECT_EQ(Shooter()->pController->Score, 10.0f) << "scored on the versus HUD";
    EXPECT_EQ(VersusHud().totalTurns, 1);
    EXPECT_FALSE(MConstants::isGameOver);
}

TEST_F(VersusMatch, ABotTakingALeaversSeatGoesOnFromTheLeaversTotal) {
    StartMatch("versus", 2);
    PlayerInputController* bot =
        PlayerCreator::instance->CreateAIPlayer(1, "Marta", "de", 37.0f, 45, 2, 0, 100.0f);
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->pController->Score, 37.0f);
    EXPECT_EQ(bot->pController->MaxHeath, 100.0f);
    EXPECT_EQ(bot->pController->playerName, "Marta");
    EXPECT_EQ(bot->pController->power, 45);
    // The bot goes on from the 37 points it was created with: 37 + 9 = 46.
    bot->pController->OnHitTarget(9);
    EXPECT_EQ(bot->pController->Score, 46.0f);
}

TEST_F(VersusMatch, ALeaverInTheCountdownOfTheRunsSecondMatchIsStillBeforeTheStart) {
    StartMatch("versus", 2);
    ASSERT_TRUE(MConstants::isTimeStart);
    LoadMatch("versus", 3);
    // The flag is shared by all matches of a run and was true in the first one. Loading has to
    // clear it, or a leaver in this countdown would be treated as one who left in mid-match, with
    // the LeftInfo message and an early win.
    EXPECT_FALSE(MConstants::isTimeStart);
    Controller().OnPlayerLeftRoom(NetPlayer{2, "rival", "", false, false, {}});
    EXPECT_FALSE(MultiPlayerGame::isSinglePlayer);
    EXPECT_NE(Shooter(), nullptr) << "started at once";
    EXPECT_EQ(Shown(Controller().LeftInfo), "");
}

TEST_F(VersusMatch, FireInTheRivalsTurnSaysItIsTheirsForAWhile) {
    StartMatch("versus", 2);
    InputDriver::PressButton("Fire");
    game.Frame();
    EXPECT_EQ(Shown(Controller().rivalTurnMessgae), "") << "our own turn";
    InputDriver::ReleaseButton("Fire");
    game.RunFor(0.2f);
    // Hands the turn to the bot by hand, without waiting for a shot or a time-out. The press that
    // follows therefore falls in the rival's turn, and the message has to be gone 2.5 s later.
    Controller().isRoundStarted = false;
    Controller().SetTurnData(1);
    game.Frame();
    ASSERT_FALSE(Shooter()->isPlayerTurn);
    InputDriver::PressButton("Fire");
    game.Frame();
    EXPECT_EQ(Shown(Controller().rivalTurnMessgae), "Rival's Turn");
    InputDriver::ReleaseButton("Fire");
    game.RunFor(2.5f);
    EXPECT_EQ(Shown(Controller().rivalTurnMessgae), "");
}

TEST_F(VersusMatch, ALeaverWithNoShooterHereEndsTheMatchInOurFavour) {
    // The second seat is played by a bot, so player 2 has no shooter here that could be replaced.
    // With the match already started, the departure ends it as a win.
    StartMatch("versus", 2);
    Controller().OnPlayerLeftRoom(NetPlayer{2, "rival", "", false, false, {}});
    EXPECT_EQ(Shown(Controller().LeftInfo), "Your rival left the match");
    game.RunFor(4.1f);
    EXPECT_EQ(Shown(Controller().LeftInfo), "");
    EXPECT_TRUE(MConstants::isPlayerWin);
    EXPECT_TRUE(MConstants::isGameOver);
}

// The texts of the toasts over the match now.
std::vector<std::string> Toasts() {
    // Collects only toasts that are visible, so an expired one that is merely switched off does
    // not count. Without a manager the list is empty.
    std::vector<std::string> texts;
    if (InGameNotificationManager* manager = InGameNotificationManager::s_Instance())
        for (InGameNotification* toast : manager->GetComponentsInChildren<InGameNotification>())
            if (toast->gameObject()->activeInHierarchy()) texts.push_back(toast->m_NotificationText->text);
    return texts;
}

TEST_F(VersusMatch, ARivalLeavingAndTheServerGoingAreToldByToastsBeforeTheMenuComesBack) {
    StartMatch("versus", 2);
    Controller().OnPlayerLeftRoom(NetPlayer{2, "rival", "", false, false, {}});
    game.Frame();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Your rival left"});
    game.RunFor(3.1f);
    EXPECT_TRUE(Toasts().empty()) << "a toast goes after its three seconds";
    // The scene change is delayed by the length of the toast. The notice for the menu is stored at
    // once, outside the scene, so it is still there when the match scene has gone.
    Controller().OnDisconnected(DisconnectCause::ServerTimeout);
    game.Frame();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Connection lost"});
    EXPECT_NE(SceneManager::GetActiveScene()->name(), SceneNames::Menu) << "the toast is read first";
    EXPECT_EQ(MainMenuRequests::notice, "Connection lost") << "for the menu to say";
    game.RunFor(3.1f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), SceneNames::Menu);
}

using BotMatch = MatchFixture;

TEST_F(BotMatch, TheBotIsCreatedWithADrawnIdentityAndAnotherWeapon) {
    StartMatch("versus", 2);
    PlayerInputController* bot = Controller().OpponentPlayer.get();
    ASSERT_NE(bot, nullptr);
    EXPECT_TRUE(bot->pController->isAI);
    EXPECT_EQ(bot->pController->myId, 1);
    EXPECT_EQ(bot->pController->playerName, MultiPlayerGame::TempNamesList.front().aiName);
    EXPECT_EQ(bot->pController->power, 30) << "a fresh profile has no winning run";
    EXPECT_EQ(bot->targetBlocker, Controller().CurrentLevel()->OpponentTargetBlocker);
    EXPECT_NE(bot->characterId, PlayerCreator::getVID());
    // The weapon is drawn at random, so a single draw would prove little; 200 draws make it very
    // likely that a clash with the player's own weapon shows up.
    for (int i = 0; i < 200; ++i)
        ASSERT_NE(PlayerCreator::instance->DrawBotWeapon(), PlayerCreator::getVID());
}

TEST_F(BotMatch, WithNoDeviationTheBotAimsExactlyAtItsPoint) {
    StartMatch("versus", 2);
    MConstants::AI_DEAVITION = 0.0f;
    DummyGunController* gun = Controller().OpponentPlayer->dummyGunController.get();
    ASSERT_NE(gun, nullptr);
    // Called directly instead of waiting for the bot's timer. With the deviation at 0 the muzzle
    // has to point at the mark to within a hundredth of a degree; what is left is rounding.
    gun->ShootBullet();
    Vector3 mark = Controller().aiLookTransform->position();
    Transform* muzzle = gun->aiBulletTransform.get();
    EXPECT_LT(Vector3::Angle(muzzle->forward(), mark - muzzle->position()), 0.01f);
}

TEST_F(BotMatch, TheBotShootsFourSecondsIntoItsTurnAndItsRifleIsHeard) {
    StartMatch("versus", 2);
    HeardSounds& sounds = ListenForSounds(game);
    Controller().isRoundStarted = false;
    Controller().SetTurnData(1);
    DummyGunController* gun = Controller().OpponentPlayer->dummyGunController.get();
    EXPECT_TRUE(gun->IsInvoking("ShootBullet"));
    // 3.9 s and then 4.1 s bracket the four-second delay. isRoundStarted goes false when a shot is
    // taken, so it serves here as the sign that the bot has fired.
    game.RunFor(3.9f);
    EXPECT_TRUE(Controller().isRoundStarted);
    EXPECT_EQ(sounds.shots(), 0);
    game.RunFor(0.2f);
    EXPECT_FALSE(Controller().isRoundStarted) << "the bot's shot was taken";
    EXPECT_EQ(sounds.shots(), 1);
}

// A versus 10 lingers only when the bot shoots next, and its close-up is gone before the bot's shot; the
// screen that goes up before the player's target at the hand-over does not darken the close-up. After the
// bot's 10 its close-up gives way as soon as the player's turn begins, so the player aims from the start,
// and the turns go on as ever.
TEST_F(BotMatch, AVersusTenLingersOnlyWhileTheBotIsNextAndNeverIntoItsShot) {
    StartMatch("versus", 2);
    // The controller is told of the shot by hand, since the bullet is made by FireAt and not by a
    // release of the Fire button. The bot's shot further down is announced the same way.
    Controller().OnShotTaken(Shooter());
    FireAt(TargetOfScore(10)->transform()->position());
    // The three flags gather what happened in any frame of the close-up: once one is set it stays
    // set, so a state that lasts a single frame is still seen afterwards.
    bool botShotDuringCloseUp = false, screenedCloseUp = false, lingeredIntoBotsTurn = false;
    const GameObject* screen = Controller().CurrentLevel()->playerTargetBlocker.get();
    const float mine = CloseUpSeconds(game, TargetOfScore(10), [&] {
        const bool botsTurn = Controller().lastPlayerTurnId == 1;
        // The bot holds the turn but its round is no longer open, which is the state right after
        // its shot.
        botShotDuringCloseUp = botShotDuringCloseUp || (botsTurn && !Controller().isRoundStarted);
        lingeredIntoBotsTurn = lingeredIntoBotsTurn || (botsTurn && screen->activeSelf());
        const Camera* seen = Camera::onTop();
        // A camera draws a layer only when that layer's bit is set in its mask; a screen on layer
        // 8 would be tested with bit 256. The screen may be active, as long as the camera on top
        // does not draw it.
        screenedCloseUp = screenedCloseUp ||
                          (screen->activeSelf() && seen && (seen->cullingMask & (1 << screen->layer)) != 0);
    });
    EXPECT_NEAR(mine, 3.0f + TargetTemplates::TenCloseUpLinger, 0.05f);
    EXPECT_FALSE(botShotDuringCloseUp);
    EXPECT_TRUE(lingeredIntoBotsTurn) << "the screen went up under the close-up";
    EXPECT_FALSE(screenedCloseUp) << "the close-up sees the target through its screen";
    EXPECT_EQ(Controller().lastPlayerTurnId, 1) << "the turn passed to the bot as ever";
    ASSERT_TRUE(game.RunUntil([] { return !Controller().isRoundStarted; }, 2.0f)) << "the bot shot on time";

    ASSERT_TRUE(game.RunUntil([] { return Shooter()->isPlayerTurn; }, 10.0f));
    game.RunFor(4.0f);  // the bot's own strike has cleared away
    // Gives the turn back to the bot for the second half of the test, whatever was going on in the
    // player's turn.
    Controller().isRoundStarted = false;
    Controller().SetTurnData(1);
    game.Frame();
    // Without a name this cancels all of the bot's pending calls, so its own shot cannot mix with
    // the one fired for it below.
    Controller().OpponentPlayer->dummyGunController->CancelInvoke();
    Controller().OnShotTaken(Controller().OpponentPlayer.get());
    GameObject* botBullet = FireAt(TargetOfScore(10)->transform()->position());
    // Set before the bullet has had a frame, so that from its first decision it is the bot's shot
    // and not the player's.
    botBullet->GetComponent<SC_Bullet>()->playerContoller = Controller().OpponentPlayer;
    bool playersTurnUnderTheCloseUp = false;
    const float bots = CloseUpSeconds(game, TargetOfScore(10), [&] {
        playersTurnUnderTheCloseUp = playersTurnUnderTheCloseUp || Shooter()->isPlayerTurn;
    });
    // 1.25 s in all, against 3 s plus the linger for the player's ten: this close-up is cut off by
    // the hand-over and does not run to its end.
    EXPECT_NEAR(bots, 0.25f + 1.0f, 0.05f) << "the score, then the hand-over a second later";
    EXPECT_FALSE(playersTurnUnderTheCloseUp);
    EXPECT_TRUE(Shooter()->isPlayerTurn) << "the player's turn comes next";
}

TEST_F(BotMatch, ARushEndsOnceThoughTheBotsShotIsStillDue) {
    StartMatch("rush", 12);
    HeardSounds& sounds = ListenForSounds(game);
    ASSERT_TRUE(game.RunUntil([] { return MConstants::isGameOver; }, 60.0f));
    // A rush bot fires every eight seconds, so twelve seconds include at least one moment at which
    // a shot was due. Neither that shot nor the clock may set off a second ending.
    game.RunFor(12.0f);  // past the bot's next shot
    EXPECT_FALSE(Controller().turnTimer->isTimerRunning) << "the clock is not armed again";
    EXPECT_EQ(sounds.outcomes(), 1) << "one outcome, heard once";
    EXPECT_TRUE(HudMenuManager::Current()->gameOverMenu->activeSelf());
}

TEST_F(BotMatch, InARushNeitherTargetIsScreened) {
    StartMatch("rush", 1);
    game.RunFor(2.0f);
    Level* level = Controller().CurrentLevel();
    for (GameObject* blocker : {level->playerTargetBlocker.get(), level->OpponentTargetBlocker.get()}) {
        ASSERT_TRUE(blocker);
        EXPECT_FALSE(blocker->activeSelf()) << blocker->name;
    }
}

TEST_F(BotMatch, ARushBotFiresEveryEightSecondsUntilTheGameIsOver) {
    StartMatch("rush", 2);
    PlayerInputController* bot = Controller().OpponentPlayer.get();
    // A bullet is seen in many frames but counted once through its instance id. A pointer would
    // not do, since a destroyed bullet's address can be used again for a later one.
    std::set<int64_t> bullets;
    auto countBullets = [&] {
        for (auto& obj : SceneManager::GetActiveScene()->objects())
            if (auto* b = obj->GetComponent<SC_Bullet>(); b && b->playerContoller == bot)
                bullets.insert(b->GetInstanceID());
    };
    // 60 * 20 frames are 20 s, enough for the shots at 3.5, 11.5 and 19.5 s. Looking after each
    // frame also catches bullets that have gone again by the end.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        game.Frame();
        countBullets();
    }
    EXPECT_EQ(bullets.size(), 3u) << "at 3.5 s, 11.5 s and 19.5 s";
    MConstants::isGameOver = true;
    // Another 17 s lead to 37 s. The shot at 27.5 s had been set before the end and still goes;
    // the one that would follow at 35.5 s must not appear.
    for (int frame = 0; frame < 60 * 17; ++frame) {
        game.Frame();
        countBullets();
    }
    EXPECT_EQ(bullets.size(), 4u) << "the shot due at 27.5 s still goes, then no more";
}

}  // namespace
}  // namespace stel::test

namespace stel::test {
namespace {

using MovingTargetMatch = MatchFixture;

// A target on a sine path stands still from the shot until its reset, and the hole rides with it.
TEST_F(MovingTargetMatch, TheTargetPausesWhileTheBulletFliesAndKeepsItsHole) {
    StartMatch("ladder", 16);
    auto* mover = Controller().CurrentLevel()->LevelEnv->GetComponentInChildren<SinWaveMover>();
    ASSERT_TRUE(mover);
    ASSERT_TRUE(game.RunUntil([&] { return mover->isStart; }, 4.0f));
    // Lets the target move away from its starting place, so it is stopped in mid-path.
    game.RunFor(0.3f);
    SC_BulletTarget* ten = TargetOfScore(10);
    FireAt(ten->transform()->position());
    game.Frame();
    EXPECT_FALSE(mover->enabled()) << "paused once the shot is on its way";
    // The position is compared exactly when the score comes in: the mover has to be switched off
    // for the whole flight, or the bullet would arrive where the target no longer is.
    const Vector3 held = mover->transform()->position();
    ASSERT_TRUE(game.RunUntil([] { return LadderHud().currentScore == 10.0f; }, 10.0f));
    EXPECT_EQ(mover->transform()->position(), held);

    ASSERT_TRUE(game.RunUntil([&] { return mover->enabled(); }, 5.0f)) << "moving again after the reset";
    Transform* hole = nullptr;
    // The hole is looked for among the target's children. Being a child is what makes it ride
    // along once the target moves again.
    for (Transform* child : ten->transform()->children())
        if (child->gameObject()->name == "FX") hole = child;
    ASSERT_TRUE(hole);
    // The distance between hole and target has to stay the same while the target itself moves on.
    // The check that the mover has left its held place shows that the comparison is made in
    // motion.
    const Vector3 offset = hole->position() - ten->transform()->position();
    game.RunFor(0.5f);
    EXPECT_NE(mover->transform()->position(), held);
    EXPECT_LT((hole->position() - ten->transform()->position() - offset).magnitude(), 1e-4f);
}

}  // namespace
}  // namespace stel::test

namespace stel::test {
namespace {

using BottleMatch = MatchFixture;

std::vector<GameObject*> LoosePieces() {
    std::vector<GameObject*> pieces;
    // Only roots are taken, so a piece still attached to its plate does not count and a listed
    // piece is flying free. The pointers last only as long as the pieces do, so callers ask again
    // after each stretch of time.
    for (GameObject* root : SceneManager::GetActiveScene()->GetRootGameObjects())
        if (root->name == "Piece") pieces.push_back(root);
    return pieces;
}

// A struck bottle flies apart into shards of its glass, which fall to the ground, lie there a moment and
// are cleared; they push nothing, so the next shot finds the range as it was.
TEST_F(BottleMatch, AStruckBottleBreaksIntoShardsThatLandAndClearAway) {
    StartMatch("bottle", 2);
    SC_BulletTarget* bottle = TargetOfScore(10);
    const Vector3 at = bottle->transform()->position();
    FireAt(at);
    auto shards = [] {
        std::vector<FlyingPieces*> found;
        for (auto& obj : SceneManager::GetActiveScene()->objects())
            if (auto* pieces = obj->GetComponent<FlyingPieces>()) found.push_back(pieces);
        return found;
    };
    ASSERT_TRUE(game.RunUntil([&] { return !shards().empty(); }, 3.0f));
    FlyingPieces* broken = shards().front();
    ASSERT_GE(broken->pieces.size(), 5u);
    // The shards are given one frame to detach before their parent is checked.
    game.Frame();
    EXPECT_EQ(broken->transform()->parent(), nullptr) << "the shards keep to the world, not to the table";
    // After 1.5 s the shards must all lie on the ground, away from the table. Two seconds later
    // they must be gone, so broken may not be used past that point.
    game.RunFor(1.5f);
    for (const Ref<Transform>& piece : broken->pieces) {
        ASSERT_TRUE(piece);
        EXPECT_GT((piece->position() - at).magnitude(), 0.3f) << "flung from the table";
        EXPECT_NEAR(piece->position().y, broken->groundHeight, 1e-4f) << "lying on the ground";
    }
    game.RunFor(2.0f);
    EXPECT_TRUE(shards().empty()) << "cleared soon after";
}

TEST_F(BottleMatch, ABrokenPlateFliesApartAndItsPiecesClearAway) {
    StartMatch("bottle", 20);
    SC_BulletTarget* plate = TargetOfScore(7);
    ASSERT_TRUE(plate && plate->isToDeactive);
    const Vector3 at = plate->transform()->position();
    FireAt(at);
    ASSERT_TRUE(game.RunUntil([] { return !LoosePieces().empty(); }, 5.0f));
    EXPECT_EQ(LoosePieces().size(), 4u);
    game.RunFor(0.5f);
    for (GameObject* piece : LoosePieces())
        EXPECT_GT((piece->transform()->position() - at).magnitude(), 0.3f) << "thrown off the stand";
    // Counted on top of the half second already passed, so the pieces are past their lifetime
    // whenever in the last wait they came loose.
    game.RunFor(PlateEffect::PieceLifetime);
    EXPECT_TRUE(LoosePieces().empty());
}

}  // namespace
}  // namespace stel::test

namespace stel::test {
namespace {

using ThrownBottleMatch = MatchFixture;

TEST_F(ThrownBottleMatch, ABottleHitInTheAirStopsThereScoresAndIsThrownAgain) {
    StartMatch("bottle", 20);
    auto* thrower = Controller().CurrentLevel()->LevelEnv->GetComponentInChildren<ThrowBottles>();
    ASSERT_TRUE(thrower);
    // Inactive objects are included because the bottle is switched off between throws and may be
    // so at this moment.
    auto* bottle = Controller().CurrentLevel()->LevelEnv->GetComponentInChildren<ReuseBottle>(true);
    ASSERT_TRUE(bottle);
    auto* body = bottle->GetComponent<Rigidbody>();
    // Caught at the top of its arc.
    float lastY = -1.0f;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            const float y = bottle->transform()->position().y;
            // True in the first frame in which the flying bottle is lower than in the frame
            // before, just past the top: with lastY at 2.00, a y of 1.99 is enough. While the
            // bottle is inactive lastY is kept at -1, so the height of an earlier throw cannot
            // make a new one look like falling.
            const bool falling = bottle->gameObject()->activeSelf() && !body->isKinematic && y < lastY;
            lastY = bottle->gameObject()->activeSelf() ? y : -1.0f;
            return falling;
        },
        10.0f));
    const Vector3 caught = bottle->transform()->position();
    FireAt(caught);
    game.Frame();
    EXPECT_TRUE(body->isKinematic) << "held where the shot found it";
    ASSERT_TRUE(game.RunUntil([] { return LadderHud().currentScore == 10.0f; }, 10.0f));
    EXPECT_LT((bottle->transform()->position() - caught).magnitude(), 0.05f);
    // Whole again after its reset, it falls, lands and goes back to be thrown once more.
    ASSERT_TRUE(game.RunUntil([&] { return !bottle->gameObject()->activeSelf(); }, 8.0f));
    // The next throw comes after the thrower's own interval; 0.2 s is the margin for the frames
    // around it.
    ASSERT_TRUE(
        game.RunUntil([&] { return bottle->gameObject()->activeSelf(); }, thrower->timeToThrow + 0.2f));
}

}  // namespace
}  // namespace stel::test

namespace stel::test {
namespace {

using HuntingMatch = MatchFixture;

// Each head shot fells its creature and counts for the hunt's missions; the golden rabbit counts for
// its own as well. A creature's parts stay carried by its walk after the shot that held them still, so
// the head is there for the next shot.
TEST_F(HuntingMatch, HeadShotsFellTheDeerAndTheGoldenRabbitAndCountForTheirMissions) {
    StartMatch("ladder", 13);
    std::vector<Quarry*> quarries = Controller().CurrentLevel()->LevelEnv->GetComponentsInChildren<Quarry>();
    ASSERT_EQ(quarries.size(), 2u);
    auto count = [](MISSIONS kind) {
        return PlayerPrefs::GetInt("MissionCount" + std::string(MissionName(kind)), 0);
    };
    int shots = 0;
    // Two rounds over two creatures make four head shots. All four count as brains and as animals,
    // and the golden rabbit, felled once in each round, gives the 2 for its own mission.
    for (int round = 0; round < 2; ++round)
        for (Quarry* quarry : quarries) {
            game.RunFor(1.0f);
            auto* head = quarry->gameObject()->GetComponentInChildren<VitalSpot>();
            auto* body = quarry->GetComponent<RagDollManager>();
            ASSERT_TRUE(head && body);
            ASSERT_TRUE(head->GetComponent<Rigidbody>()->isKinematic)
                << "carried by the walk, shot " << shots;
            // From close by, so that the other creature's wander never stands in the way.
            FireAt(head->transform()->position(), 3.0f);
            ASSERT_TRUE(game.RunUntil([&] { return body->isDead; }, 5.0f)) << "shot " << shots;
            ++shots;
            // The counter starts at 1, so after the first shot it reads 2. Waiting for the score,
            // then for the creature to stand up, then for the target's reset keeps a shot from
            // meeting a target that is still settling.
            ASSERT_TRUE(game.RunUntil([&] { return LadderHud().currentRound == shots + 1; }, 10.0f));
            ASSERT_TRUE(game.RunUntil([&] { return !body->isDead; }, 5.0f));
            game.RunFor(0.5f);  // past the target's reset
        }
    EXPECT_EQ(count(MISSIONS::HIT_BRAINS), 4);
    EXPECT_EQ(count(MISSIONS::HUNT_ANIMALS), 4);
    EXPECT_EQ(count(MISSIONS::HUNT_GOLDEN_RABBIT), 2);
}

TEST_F(HuntingMatch, ACreatureFelledByAnotherShootersBulletCountsForNoMission) {
    StartMatch("ladder", 13);
    auto* head = Controller().CurrentLevel()->LevelEnv->GetComponentInChildren<VitalSpot>();
    // A shooter made from bare parts: a controller marked as AI and an input controller linked to
    // it, which is all the bullet needs to have an owner who is not the player.
    GameObject* bot = GameObject::Create("Stranger");
    bot->AddComponent<PlayerController>()->isAI = true;
    auto* stranger = bot->AddComponent<PlayerInputController>();
    stranger->pController = bot->GetComponent<PlayerController>();
    GameObject* bullet = FireAt(head->transform()->position());
    // The owner is changed before the bullet's first frame, so the strike is already credited to
    // the stranger. The deer falls as it would for the player, but both mission counts stay at 0.
    bullet->GetComponent<SC_Bullet>()->playerContoller = stranger;
    auto* body = head->gameObject()->GetComponentInParent<RagDollManager>();
    ASSERT_TRUE(game.RunUntil([&] { return body->isDead; }, 5.0f)) << "the stranger's head shot fells it too";
    EXPECT_EQ(PlayerPrefs::GetInt("MissionCountHIT_BRAINS", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("MissionCountHUNT_ANIMALS", 0), 0);
}

TEST_F(HuntingMatch, TheDeerStandsOnTheGroundAndAHeadShotScoresMostAndFellsIt) {
    StartMatch("ladder", 13);
    auto* deer = Controller().CurrentLevel()->LevelEnv->GetComponentInChildren<Enemy>();
    ASSERT_TRUE(deer);
    game.RunFor(1.0f);
    EXPECT_TRUE(deer->isGrounded);
    // The creature's position is its middle, so standing on the ground puts it at half its height.
    EXPECT_NEAR(deer->transform()->position().y, 0.5f * CreatureTemplates::Height, 0.15f);
    SC_BulletTarget* head = TargetOfScore(CreatureTemplates::HeadScore);
    ASSERT_TRUE(head);
    // Kept to show that the fall is undone: once the deer is up again the head must be back at
    // exactly this place relative to its parent.
    const Vector3 headHeld = head->transform()->localPosition();
    const float standing = head->transform()->position().y;
    FireAt(head->transform()->position());
    auto* body = deer->GetComponent<RagDollManager>();
    ASSERT_TRUE(game.RunUntil([&] { return body->isDead; }, 5.0f));
    game.RunFor(1.0f);
    EXPECT_LT(head->transform()->position().y, standing - 0.3f) << "the body falls";
    // Waits for a score of any size first, so that a wrong value shows up in the comparison below
    // and not as a time-out.
    ASSERT_TRUE(game.RunUntil([] { return LadderHud().currentScore > 0.0f; }, 10.0f));
    EXPECT_EQ(LadderHud().currentScore, CreatureTemplates::HeadScore);
    ASSERT_TRUE(game.RunUntil([&] { return !body->isDead; }, 5.0f)) << "up again for the next shot";
    EXPECT_EQ(head->transform()->localPosition(), headHeld);
    // The deer's own behaviour comes back after the body has been stood up, within a second, so it
    // is waited for separately.
    ASSERT_TRUE(game.RunUntil([&] { return deer->enabled(); }, 1.0f));
}

}  // namespace
}  // namespace stel::test
