#include "match_ui/HudMenuManager.h"

namespace stel {

void HudMenuManager::Awake() { instance = this; }
void HudMenuManager::OnEnable() {}
void HudMenuManager::Start() {}
void HudMenuManager::SetWindEffectValues(float, bool) {}
void HudMenuManager::ShowRoundStartingInfo(bool) {}
void HudMenuManager::GameOverByWait() {}
void HudMenuManager::GameOver() {}
void HudMenuManager::GameComplete() {}
void HudMenuManager::PauseGame() {}
void HudMenuManager::CancelShot() {}
void HudMenuManager::SendPrivateMessage(int) {}
void HudMenuManager::SendPrivateTextMessage(int) {}
void HudMenuManager::doubleReward() {}
void HudMenuManager::doubleMultiplayer() {}
void HudMenuManager::SendQuickChat(int, bool) {}

}  // namespace stel
