#include "match_ui/PlayerUIController.h"

namespace stel {

void PlayerUIController::InitData(PlayerController*) {}
void PlayerUIController::RefreshData(int) {}
void PlayerUIController::ShowPrivateMessage(int, bool) {}

}  // namespace stel
