#pragma once
// The dialog telling the player that no video is available. It is its own top-level object, which
// its OK button destroys.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;

class NoVideoAlertDialogManager : public MonoBehaviour {
public:
    Ref<Text> descriptionText;
    std::string description = "No video is available right now. Please try again later.";

    void OnEnable() override;
    void OK();
};

}  // namespace stel
