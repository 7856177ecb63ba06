/*
 * Holds state that other match classes fill in: id and role flags may be set directly, InitData
 * sets the rest, and OnHitTarget raises the score and refreshes the panel.
 */
#pragma once
// The identity and running score of one shooter.
#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class PlayerPanel;

class PlayerController : public MonoBehaviour {
public:
    int32_t myId = 0;
    float Score = 100.0f;
    float MaxHeath = 100.0f;
    int32_t power = 30;
    std::string playerName = "Sniper";
    std::string countryCode = "pk";
    std::string pic;
    bool isLocal = false;
    bool isAI = false;
    // Looked up by InitData; stays null when no panel exists for myId.
    Ref<PlayerPanel> uIController;
    int32_t awatarPlayerId = 0;

    void InitData(int32_t mId, int32_t power, float maxhealth, const std::string& countryCode,
                  int32_t awatarPlayerId);
    void OnHitTarget(int32_t points);
};

}  // namespace stel
