#pragma once
// Builds the level objects of the match scene from the level catalogue (content/levels.json): the
// Level record, its spawn points, cameras, blockers, targets and scenery.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace stel {

class GameObject;
class Level;

class LevelBuilder {
public:
    // One level; hidden until the match shows it.
    static Level* Build(GameObject* parent, const std::string& name, const nlohmann::json& record);

private:
    static void ReadRecord(Level& level, const nlohmann::json& record);
    static void AddTargets(Level& level, GameObject* env, const nlohmann::json& targets);
    static void AddScenery(GameObject* env, float distance);
    static GameObject* AddBlocker(GameObject* env, float x, float y, float distance);
    static void AddMotion(GameObject* target, const nlohmann::json& motion);
    static void AddThrower(GameObject* env, float distance, const nlohmann::json& settings);
};

}  // namespace stel
