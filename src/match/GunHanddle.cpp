/*
 * Keeps one rifle of the set active and passes the shooter's commands to it. SelectGun is the
 * single place that changes CurrentGun, and Start and SwitchGun both go through it. With no rifle
 * selected, the commands do nothing.
 */
#include "match/GunHanddle.h"

#include "engine/render/Camera.h"
#include "match/GamePlayController.h"
#include "match/Gun.h"
#include "match/MConstants.h"
#include "match/MatchHud.h"
#include "match/PlayerCreator.h"

namespace stel {

namespace {
// Levels 1 and 2 zoom the same whatever the weapon, so the first shots are easy.
constexpr float kFirstLevelsZoom = 12.0f;
}  // namespace

void GunHanddle::Start() {
    // Comes first because the zoom below is written to the rifle it selects.
    SelectGun(PlayerCreator::getVID());
    // A weapon with ID 0 leaves the rifle its own zoomValue and skips the range check.
    if (!CurrentGun || !PlayerCreator::instance || PlayerCreator::instance->loadout.weapon.ID == 0) return;
    const SCPlayerDataContainer& weapon = PlayerCreator::instance->loadout.weapon;
    bool firstLevels = MConstants::CurrentLevelNumber == 1 || MConstants::CurrentLevelNumber == 2;
    CurrentGun->zoomValue = firstLevels ? kFirstLevelsZoom : static_cast<float>(weapon.ZoomValue);
    bool outOfRange =
        GamePlayController::instance && weapon.Range < GamePlayController::instance->currentLevelDistance;
    if (outOfRange && MatchHud::instance) MatchHud::instance->ShowGunUpgradeMessage();
}

void GunHanddle::SelectGun(int index) {
    // An index outside the list falls back to the first rifle, so one is chosen whenever the list
    // has entries.
    if (index < 0 || index >= static_cast<int>(Guns.size())) index = 0;
    for (int i = 0; i < static_cast<int>(Guns.size()); ++i)
        if (Guns[i]) Guns[i]->SetActive(i == index);
    CurrentGun = Guns.empty() ? nullptr : Guns[index];
}

void GunHanddle::Shoot() {
    if (CurrentGun) CurrentGun->Shoot();
}

void GunHanddle::Zoom() {
    if (CurrentGun) CurrentGun->SetZoom();
}

void GunHanddle::Reload() {
    if (CurrentGun) CurrentGun->Reload();
}

void GunHanddle::ZoomAdjust(int step) {
    if (CurrentGun) CurrentGun->ZoomDelta(step);
}

void GunHanddle::SwitchGun() {
    if (Guns.size() < 2 || !CurrentGun) return;
    for (size_t i = 0; i < Guns.size(); ++i)
        if (Guns[i] == CurrentGun.get()) {
            // Wraps round: with three rifles, index 2 leads to (2 + 1) % 3 = 0.
            SelectGun(static_cast<int>((i + 1) % Guns.size()));
            return;
        }
}

void GunHanddle::OffsetAdjust(Vector2 offset) {
    if (CurrentGun) CurrentGun->OffsetAdjust(offset.x, offset.y);
}

void GunHanddle::CamerasActive(bool active) {
    for (auto& camera : Cameras)
        if (camera) camera->SetEnabled(active);
}

}  // namespace stel
