#pragma once
// The scene a match is played again in: the one it was played in (an environment's), or the plain
// match scene when the call comes from elsewhere.
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "match/MConstants.h"
#include "util/GameNames.h"

namespace stel {

inline std::string ReplayScene() {
    const Scene* active = SceneManager::GetActiveScene();
    return active && SceneNames::IsMatch(active->name()) ? active->name() : MConstants::Env_1;
}

}  // namespace stel
