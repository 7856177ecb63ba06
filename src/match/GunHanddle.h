#pragma once
// The weapon holder: owns the shooter's rifles, activates the selected weapon's and forwards commands
// to it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Camera;
class Gun;

class GunHanddle : public MonoBehaviour {
public:
    std::vector<Ref<Gun>> Guns;  // one per weapon, by weapon index
    Ref<Gun> CurrentGun;
    std::vector<Ref<Camera>> Cameras;  // the shooter's view cameras

    void Start() override;

    void Shoot();
    void Zoom();
    void Reload();
    void ZoomAdjust(int step);
    void SwitchGun();
    void OffsetAdjust(Vector2 offset);
    void CamerasActive(bool active);
    // Activates rifle index and deactivates the others.
    void SelectGun(int index);
};

}  // namespace stel
