#pragma once
// A small rank panel: the rank a locked thing needs beside the player's own.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;

class ModeInfoController : public MonoBehaviour {
public:
    Ref<Text> requiredRank;
    Ref<Text> currentRank;

    void setRankInfo(const std::string& requiredInfo);
};

}  // namespace stel
