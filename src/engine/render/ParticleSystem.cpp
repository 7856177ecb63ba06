/*
 * Moves a particle system forward one time step at a time. Update starts a pending play, then
 * hands the frame's time to Simulate, which ages the living particles before it emits, so a
 * particle emitted by a step first moves in the next one. Bursts and steady emission both go
 * through Emit, which stops at maxParticles.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace stel {

void ParticleSystem::Play() {
    playPending_ = false;
    random_.seed(randomSeed);
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
    playing_ = emitting_ = true;
    Emit(burstCount);
    constexpr float kPrewarmStep = 0.1f;
    // Steps cover at least one lifetime: with startLifetime 0.25, t runs 0, 0.1, 0.2, so three
    // steps simulate 0.3 seconds.
    if (prewarm && loop)
        for (float t = 0.0f; t < startLifetime; t += kPrewarmStep)
            Simulate(kPrewarmStep);
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && particleCount() < maxParticles; ++i)
        SpawnOne();
}

float ParticleSystem::Uniform(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random_);
}

void ParticleSystem::SpawnOne() {
    // A direction inside the cone around local +z.
    float spread = std::tan(std::clamp(coneAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
    // The square root spreads particles evenly over the disc; a plain uniform radius would crowd
    // them at the centre.
    float angle = Uniform(0.0f, 2.0f * Mathf::PI), radius = std::sqrt(Uniform(0.0f, 1.0f));
    Vector3 local{std::cos(angle) * radius * spread, std::sin(angle) * radius * spread, 1.0f};
    Vector3 offset{std::cos(angle) * radius * shapeRadius, std::sin(angle) * radius * shapeRadius, 0.0f};
    Particle p;
    p.position = transform()->TransformPoint(offset);
    p.velocity = transform()->TransformDirection(local.normalized()) * startSpeed;
    p.color = startColor;
    p.size = startSize;
    // The floor keeps the division by lifetime in AgeParticles away from zero.
    p.lifetime = std::max(startLifetime, 1e-3f);
    particles_.push_back(p);
}

void ParticleSystem::AgeParticles(float dt) {
    Vector3 gravity = Vector3{0.0f, -9.81f, 0.0f} * gravityModifier;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        float t = p.age / p.lifetime;
        p.color = Color::Lerp(startColor, endColor, t);
        p.size = Mathf::Lerp(startSize, endSize, t);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    AgeParticles(dt);
    if (emitting_) {
        cycleTime_ += dt;
        // Fractions of a particle carry over: at 10 per second and 0.016 second steps the debt
        // grows by 0.16, reaches 1.12 on the seventh step, emits one and keeps 0.12.
        emitDebt_ += rateOverTime * dt;
        int whole = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(whole);
        Emit(whole);
        if (cycleTime_ >= duration) {
            if (loop) {
                // Subtracting, not zeroing, keeps the overshoot, so cycles don't drift with the
                // frame rate.
                cycleTime_ -= duration;
                Emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    // A finished system stays playing until its last particle is gone.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
    playPending_ = playOnAwake;
}

void ParticleSystem::OnDisable() {
    playPending_ = false;
    Stop(true);
}

void ParticleSystem::Update() {
    if (playPending_) Play();
    Simulate(Time::deltaTime);
}

}  // namespace stel
