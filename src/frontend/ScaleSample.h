#pragma once
// Grows its object in from nothing (x and y from 0) over a second each time it is enabled.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class ScaleSample : public MonoBehaviour {
public:
    void OnEnable() override;

private:
    long tween_ = 0;
};

}  // namespace stel
