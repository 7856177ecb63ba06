#include "scenes/MatchSceneBuilder.h"

#include "art/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/CountdownTimeSC.h"
#include "match/GamePlayController.h"
#include "match/Level.h"
#include "match/LevelCatalogue.h"
#include "match/LevelsManager.h"
#include "match/MultiPlayerGame.h"
#include "match/MatchLoadout.h"
#include "match/PlayerCreator.h"
#include "match/RivalView.h"
#include "match/RoomLevel.h"
#include "match/TurnTimer.h"
#include "match/creatures/Quarry.h"
#include "match/scene/LevelBuilder.h"
#include "match/scene/ShooterTemplates.h"
#include "match_ui/HudMenuManager.h"
#include "match_ui/OfflineUIController.h"
#include "match_ui/OnlineUIController.h"
#include "match_ui/PlayerUIController.h"
#include "profile/PlayerDataController.h"
#include "progression/SCMissionManager.h"
#include "replay/ReplayPlayback.h"
#include "replay/ReplayRecorder.h"
#include "replay/ReplayWatch.h"
#include "scenes/HudBuilder.h"
#include "scenes/RangeLook.h"

namespace stel {

namespace {
// The HUD and the controller's msgTextList get this same list, so an entry has the same position
// in both.
const std::vector<std::string> kQuickChat = {"Nice shot!", "Good luck!", "Well played", "Oops!", "Again?"};

// A creature felled by the player's head shot counts for the missions of the hunt.
void CountHunts(const Level& level) {
    for (Quarry* quarry : level.gameObject()->GetComponentsInChildren<Quarry>(true))
        quarry->onFelled.AddListener([](const Quarry& felled) {
            SCMissionManager::SaveMissionData(MISSIONS::HIT_BRAINS);
            SCMissionManager::SaveMissionData(MISSIONS::HUNT_ANIMALS);
            if (felled.golden) SCMissionManager::SaveMissionData(MISSIONS::HUNT_GOLDEN_RABBIT);
        });
}

// Each match draws from a generator seeded afresh, so it plays out the same again from its replay. The
// bot's identity is drawn before, from the game's own draws, and a match starts at normal speed whatever
// the last one was left at.
uint32_t SeedMatch(const std::optional<Replay>& replay) {
    MultiPlayerGame::setAIData();
    const uint32_t seed = replay ? replay->seed : static_cast<uint32_t>(Random::Generator()());
    Random::InitState(seed);
    Time::timeScale = 1.0f;
    return seed;
}

// Only the level played is built; its array keeps the catalogue's length, so level numbers index it.
LevelsManager* BuildLevels(const MatchSetup& setup, const RangeLook& look, bool countsHunts) {
    GameObject* root = GameObject::Create("LevelsManager");
    auto* levels = root->AddComponent<LevelsManager>();
    const nlohmann::json* record = LevelCatalogue::Record(setup);
    if (!record) return levels;
    std::vector<Ref<Level>>& array = levels->*setup.levels;
    array.resize(LevelCatalogue::Count(setup));
    const std::string name = std::string(setup.levelArray) + "_" + std::to_string(setup.levelNumber);
    Level* level = LevelBuilder::Build(root, name, *record);
    look.Dress(*level);
    if (countsHunts) CountHunts(*level);
    array[setup.levelNumber - 1] = level;
    return levels;
}

PlayerCreator* BuildPlayerCreator(const HudObjects& hud, const MatchLoadout& loadout) {
    auto* creator = GameObject::Create("PlayerCreator")->AddComponent<PlayerCreator>();
    creator->loadout = loadout;
    const int weapons = PlayerDataController::WeaponCount();
    for (int id = 1; id <= weapons; ++id)
        creator->PlayersList.push_back(ShooterTemplates::Shooter(id, weapons));
    for (PlayerUIController* panel : hud.playerPanels)
        creator->uiControllerList.push_back(panel);
    return creator;
}

TurnTimer* BuildTurnTimer(const TurnClockObjects& clock) {
    auto* timer = GameObject::Create("TurnTimer")->AddComponent<TurnTimer>();
    timer->roundTime = MatchSceneBuilder::TurnLength;
    timer->Text = clock.seconds;
    timer->RushTime = clock.rushSeconds;
    timer->timerBar = clock.bar;
    timer->WarnigClock = clock.warning;
    return timer;
}

RivalView* BuildRivalView() {
    GameObject* eye = GameObject::Create("RivalView");
    auto* view = eye->AddComponent<RivalView>();
    GameObject* lens = GameObject::Create("RivalViewCamera");
    lens->transform()->SetParent(eye->transform());
    view->view = lens->AddComponent<Camera>();
    view->view->farClipPlane = 2000.0f;
    lens->SetActive(false);
    return view;
}

GamePlayController* BuildController(const HudObjects& hud, LevelsManager* levels, PlayerCreator* creator,
                                    TurnTimer* timer) {
    GameObject* obj = GameObject::Create("GamePlayController");
    auto* controller = obj->AddComponent<GamePlayController>();
    controller->mLoadingScreen = hud.loadingScreen;
    controller->LeftInfo = hud.leftInfo;
    controller->rivalTurnMessgae = hud.rivalTurnMessage;
    controller->rivalView = BuildRivalView();
    controller->tapTutorial = hud.tapTutorial;
    controller->shootTutorial = hud.shootTutorial;
    controller->playerCreator = creator;
    controller->turnTimer = timer;
    controller->levelsManager = levels;
    controller->levelsModeUi = hud.levelsModeUi;
    controller->multiplayerModeUI = hud.multiplayerModeUI;
    controller->OfflineUIController = hud.offlineUI;
    controller->onlineUIController = hud.onlineUI;
    controller->msgTextList = kQuickChat;
    controller->audioSource = obj->AddComponent<AudioSource>();
    controller->audioSource->playOnAwake = false;
    controller->winSound = AudioClips::Get("win");
    controller->looseSound = AudioClips::Get("lose");
    return controller;
}
}  // namespace

void MatchSceneBuilder::Build(Scene&) {
    BuildIn(RangeLook::Default());
}

// A live match is recorded as it is played; a replay staged for this scene is played back instead, watched
// only: nothing of it counts for missions, reports or the profile.
void MatchSceneBuilder::BuildIn(const RangeLook& look) {
    std::optional<Replay> replay = ReplayPlayback::TakeStaged();
    RoomLevel::ApplyInRoom();
    const uint32_t seed = SeedMatch(replay);
    look.ApplySky();
    HudObjects hud = HudBuilder::Build({kQuickChat, {}, replay.has_value()});
    // The countdown listens before the controller publishes that this player has loaded.
    GameObject::Create("CountdownTimer")->AddComponent<CountdownTimeSC>();
    LevelsManager* levels = BuildLevels(MatchSetup::Current(), look, !replay);
    PlayerCreator* creator = BuildPlayerCreator(hud, replay ? replay->loadout : MatchLoadout::FromProfile());
    GamePlayController* controller = BuildController(hud, levels, creator, BuildTurnTimer(hud.turnClock));
    if (replay)
        hud.replayWatch->Follow(*ReplayPlayback::Attach(*controller, std::move(*replay)));
    else
        ReplayRecorder::Attach(*controller, seed, creator->loadout);
}

}  // namespace stel
