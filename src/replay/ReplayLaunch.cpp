#include "replay/ReplayLaunch.h"

#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "replay/ReplayPlayback.h"
#include "services/net/NetworkClient.h"
#include "services/net/NetworkSystem.h"

namespace stel {

void ReplayLaunch::Start(Replay replay, ReplaySource from) {
    source_ = from;
    // A room of the replay's own, as fresh as the lobby's: whatever the client was in is let go at once.
    NetworkSystem::Get();  // the engine's side of the room, which loads the scene it is asked for
    NetworkClient& client = NetworkClient::Instance();
    client.Reset();
    client.SetOfflineMode(true);
    if (!replay.loadout.playerName.empty()) client.SetNickName(replay.loadout.playerName);
    client.JoinRandomRoom({}, 2);
    MatchSetup::For(replay.kind, replay.level).Apply();
    MConstants::CurrentGameMode = static_cast<MConstants::GAME_MODES>(replay.gameMode);
    MultiPlayerGame::TempNamesList.clear();
    if (!replay.rivalName.empty())
        MultiPlayerGame::TempNamesList.push_back({replay.rivalName, replay.rivalCountry, false});
    const std::string scene = replay.scene;
    ReplayPlayback::Stage(std::move(replay));
    client.LoadLevel(scene);
}

}  // namespace stel
