#pragma once
// The replay of one match autoplayed through the lobby's road, recorded in an engine of its own that is
// gone once it returns: what a player's game would send with a score, for tests that play replays again.
#include <optional>
#include <string>

#include "autoplay/Autoplayer.h"
#include "engine/core/GameObject.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "replay/ReplayRecorder.h"
#include "scenes/GameScenes.h"
#include "scenes/LobbyRoad.h"
#include "services/net/NetworkClient.h"
#include "tests/support/Harness.h"

namespace stel::testing {

struct AutoplayedMatch {
    std::string mode;
    int level = 1;
    int environment = 0;
    float skill = 1.0f;
};

inline std::optional<Replay> RecordAutoplayed(const AutoplayedMatch& match, uint32_t seed = 11) {
    MConstants::ResetToStartValues();
    MultiPlayerGame::ResetToStartValues();
    NetworkClient::Instance().Reset();
    std::optional<Replay> replay;
    {
        Harness game(seed);
        GameScenes::RegisterAll();
        LobbyRoad::Start(match.mode, match.level, false, match.environment);
        GameObject* obj = GameObject::Create("Autoplayer");
        Object::DontDestroyOnLoad(obj);
        auto* player = obj->AddComponent<Autoplayer>();
        player->skill = match.skill;
        player->claimReward = false;
        auto recorded = [] {
            return ReplayRecorder::instance ? ReplayRecorder::instance->Finished() : nullptr;
        };
        game.RunUntil([&] { return recorded() != nullptr; }, 400.0f);
        if (const Replay* finished = recorded()) replay = *finished;
    }
    NetworkClient::Instance().Reset();
    MConstants::ResetToStartValues();
    MultiPlayerGame::ResetToStartValues();
    return replay;
}

}  // namespace stel::testing
