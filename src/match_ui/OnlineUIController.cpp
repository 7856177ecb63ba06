#include "match_ui/OnlineUIController.h"

namespace stel {

void OnlineUIController::InitData(Level*) {}
void OnlineUIController::RefreshData() {}
void OnlineUIController::OnTargetHit(int, bool) {}
void OnlineUIController::SetWindValues() {}
void OnlineUIController::ShowShotPopup(int, bool) {}

}  // namespace stel
