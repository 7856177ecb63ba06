#pragma once
// One shooter's panel as the match sees it: shows who shoots, their score and their quick-chat lines.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class PlayerController;

class PlayerPanel : public MonoBehaviour {
public:
    virtual void InitData(PlayerController* pInfoController) = 0;
    virtual void RefreshData(int hitPower) = 0;
    // msgId is 1-based; a number with no entry in the quick-chat lists is ignored.
    virtual void ShowPrivateMessage(int msgId, bool isTextMsg) = 0;
};

}  // namespace stel
