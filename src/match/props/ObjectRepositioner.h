#pragma once
// A marker behaviour scenes may carry; it does nothing by itself.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class ObjectRepositioner : public MonoBehaviour {};

}  // namespace stel
