#pragma once
// A marker the HUD scene carries; it has no behaviour of its own.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class UIController : public MonoBehaviour {};

}  // namespace stel
