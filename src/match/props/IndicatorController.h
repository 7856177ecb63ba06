#pragma once
// A hint shown only outside the rifle ladder: it hides itself when the profile's mode is the ladder's.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class IndicatorController : public MonoBehaviour {
public:
    void Start() override;
};

}  // namespace stel
