#pragma once
// Puts a copy of its template where it stands when it starts.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class HurdleCreator : public MonoBehaviour {
public:
    Ref<GameObject> eneyVehicle;

    void Start() override;
};

}  // namespace stel
