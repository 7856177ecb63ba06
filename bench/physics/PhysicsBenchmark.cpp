// The cost of the physics a match leans on: the scope's and the bullet's ray casts among ring targets,
// and a fixed step with bodies resting on the ground.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace stel {
namespace {

// A target of ten ring colliders on one kinematic body, as a ladder level has.
void AddRingTarget(Vector3 at) {
    GameObject* target = GameObject::Create("target");
    target->transform()->SetPosition(at);
    target->AddComponent<Rigidbody>()->isKinematic = true;
    for (int ring = 1; ring <= 10; ++ring) {
        GameObject* part = GameObject::Create("ring " + std::to_string(ring));
        part->transform()->SetParent(target->transform(), false);
        part->transform()->SetLocalPosition({0, 0, -0.01f * ring});
        float size = 0.2f * (11 - ring);
        part->AddComponent<BoxCollider>()->size = {size, size, 0.01f};
    }
}

GameObject* AddGround() {
    GameObject* ground = GameObject::Create("ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {400, 1, 400};
    return ground;
}

void BM_RaycastAmongTargets(benchmark::State& state) {
    Engine engine;
    AddGround();
    for (int i = 0; i < state.range(0); ++i)
        AddRingTarget({static_cast<float>(i % 10) * 5.0f, 1.5f, 50.0f + i});
    engine.Tick(Time::fixedDeltaTime);
    RaycastHit hit;
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::Raycast({0, 1.5f, 0}, Vector3::forward(), hit, 2000.0f));
}
BENCHMARK(BM_RaycastAmongTargets)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_FixedStepWithRestingBodies(benchmark::State& state) {
    Engine engine;
    AddGround();
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* crate = GameObject::Create("crate");
        crate->transform()->SetPosition(
            {static_cast<float>(i % 10) * 2.0f, 0.5f, static_cast<float>(i / 10) * 2.0f});
        crate->AddComponent<BoxCollider>();
        crate->AddComponent<Rigidbody>();
    }
    for (int i = 0; i < 50; ++i)
        engine.Tick(Time::fixedDeltaTime);  // let them settle
    for (auto _ : state)
        engine.Tick(Time::fixedDeltaTime);
}
BENCHMARK(BM_FixedStepWithRestingBodies)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace stel
