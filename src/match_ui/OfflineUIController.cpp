#include "match_ui/OfflineUIController.h"

namespace stel {

void OfflineUIController::InitData(Level*) {}
void OfflineUIController::RefreshData() {}
void OfflineUIController::OnTargetHit(int) {}
void OfflineUIController::SetWindValues() {}
Routine OfflineUIController::StarRoutine() { co_return; }
float OfflineUIController::LastThreshold() const { return 0.0f; }
void OfflineUIController::ShowShotPopup(int) {}

}  // namespace stel
