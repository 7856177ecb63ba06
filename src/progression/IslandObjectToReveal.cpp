/*
 * Reveals an island object by lowering progressValue towards maxValue and pushing it to the
 * material of each renderer gathered in Awake. While the state is BUILD, Update runs Build every
 * frame. Reaching maxValue writes the completed flag, tells the island, goes back to IDLE and last
 * tells the controller. Progress is saved when SetState enters IDLE, so a build has to be stopped
 * through SetState for its progress to be kept.
 */
#include "progression/IslandObjectToReveal.h"

#include <algorithm>
#include <cmath>

#include "analytics/LumenAnalyticsScript.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "progression/Island.h"
#include "progression/IslandBuildController.h"

namespace stel {

void IslandObjectToReveal::Awake() {
    ObjectName = gameObject()->name;
    if (!objectIsland) objectIsland = gameObject()->GetComponentInParent<Island>();
    // Taken before the saved progress is loaded, so the shader's hidden end and the percentage
    // stay tied to the authored value and not to where the last session stopped.
    initialValue = std::abs(progressValue);
    Debug::Log("Object Name" + std::to_string(initialValue));
    GameObject* shown = mainObject ? mainObject.get() : gameObject();
    for (MeshRenderer* r : shown->GetComponentsInChildren<MeshRenderer>(true)) {
        if (!renderer) renderer = r;
        r->material();  // each object reveals on its own, never through a material it shares
        revealed_.push_back(r->sharedMaterial);
    }
    if (!material && renderer) material = renderer->sharedMaterial;
    progressValue = PlayerPrefs::GetFloat(ProgressKey(), progressValue);
    ApplyProgress();
}

std::string IslandObjectToReveal::CompletedKey() const {
    return (objectIsland ? objectIsland->islandName : "") + ObjectName + "cmp";
}

std::string IslandObjectToReveal::ProgressKey() const {
    return (objectIsland ? objectIsland->islandName : "") + ObjectName + "Progress";
}

void IslandObjectToReveal::ApplyProgress() {
    for (auto& m : revealed_) {
        m->SetFloat("_ProgressHidden", initialValue);
        m->SetFloat("_ProgressShown", maxValue);
        m->SetFloat("_Progress", progressValue);
    }
}

int IslandObjectToReveal::Percentage() const {
    // With the defaults 5 and 1 the span is 1 - 5 = -4, and at progress 3 the result is (3 - 5) /
    // -4 * 100 = 50. A zero span returns 100 and avoids the division.
    const float span = std::abs(maxValue) - initialValue;
    if (span == 0.0f) return 100;
    return static_cast<int>((std::abs(progressValue) - initialValue) / span * 100.0f);
}

void IslandObjectToReveal::SetInitialPercentage() {
    if (auto* controller = IslandBuildController::Instance.get()) controller->ShowPercentage(*this);
}

void IslandObjectToReveal::SetState(STATE stateId) {
    if (animator) animator->SetInteger("stateId", static_cast<int>(stateId));
    currentState = stateId;
    if (stateId == STATE::IDLE) {
        PlayerPrefs::SetFloat(ProgressKey(), progressValue);
    } else if (stateId == STATE::FROM_ZERO) {
        // This delayed return sets the animator and state directly, not through SetState, so it
        // writes no progress.
        Invoke("BackToIdle", 0.25f, [this] {
            if (animator) animator->SetInteger("stateId", static_cast<int>(STATE::IDLE));
            currentState = STATE::IDLE;
        });
    }
}

bool IslandObjectToReveal::CheckCompleted() {
    const bool built = PlayerPrefs::GetInt(CompletedKey(), 0) == 1;
    if (built) {
        // A built object stands whole, whatever progress was last written for it.
        progressValue = std::min(progressValue, maxValue);
        ApplyProgress();
        if (autoMoveAndRotate) autoMoveAndRotate->SetEnabled(true);
        SetActiveIfAlive(objectToEnableOnComplete, true);
    }
    return built;
}

void IslandObjectToReveal::Update() {
    if (currentState == STATE::BUILD) Build(Time::deltaTime);
}

void IslandObjectToReveal::Build(float dt) {
    // At speed 1 and a factor of 0.75, going from 5 to 1 takes 4 / 0.75, about 5.3 seconds.
    progressValue -= speed * dt * IslandBuildController::OverAllSpeedFactor;
    ApplyProgress();
    IslandBuildController* controller = IslandBuildController::Instance.get();
    if (controller && controller->isDown) controller->ShowPercentage(*this);
    if (progressValue > maxValue) return;
    // The flag goes in before the island is told, so a CheckCompleted made from there already
    // finds this object built.
    PlayerPrefs::SetInt(CompletedKey(), 1);
    if (objectIsland) objectIsland->OnObjectCompleteted();
    // Leaving BUILD keeps Update from completing the object again next frame, and also saves the
    // final progress.
    SetState(STATE::IDLE);
    if (LumenAnalyticsScript::instance) LumenAnalyticsScript::instance->AddQuantaEvent("OBJECT_CMP");
    if (controller) controller->OnObjectBuilt();
}

}  // namespace stel
