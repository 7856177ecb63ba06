#pragma once
// One buildable object of an island: building lowers its reveal value from where it was authored down
// to maxValue, and the reveal shader shows the object rising as it goes. Its progress and its being
// built are kept in the settings store under the island's and the object's names.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "progression/STATE.h"

namespace stel {

class Animator;
class GameObject;
class Island;
class Material;
class MeshRenderer;
class Transform;

class IslandObjectToReveal : public MonoBehaviour {
public:
    float progressValue = 5.0f;
    float maxValue = 1.0f;
    float speed = 1.0f;
    float initialValue = 0.0f;
    STATE currentState = STATE::IDLE;
    std::string ObjectName;
    Ref<Island> objectIsland;
    Ref<GameObject> mainObject;
    std::shared_ptr<Material> material;
    Ref<MeshRenderer> renderer;
    Ref<Animator> animator;
    Ref<Transform> endTransform;
    Ref<Transform> percentagePoint;
    Ref<MonoBehaviour> autoMoveAndRotate;
    Ref<GameObject> objectToEnableOnComplete;

    void Awake() override;
    void Update() override;

    void SetState(STATE stateId);
    // True once the object is built; a built object turns on what it switches on.
    bool CheckCompleted();
    // Shows this object's share built on the scene's percentage label.
    void SetInitialPercentage();
    // The share built, 0 to 100.
    int Percentage() const;

    std::string CompletedKey() const;
    std::string ProgressKey() const;

private:
    void ApplyProgress();
    void Build(float dt);

    std::vector<std::shared_ptr<Material>> revealed_;  // every part's material, following progressValue
};

}  // namespace stel
