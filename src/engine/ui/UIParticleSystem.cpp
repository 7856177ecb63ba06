/*
 * Simulates particles as pooled child objects, each with its own image. Play throws a burst and
 * Update adds the stream, both through Emit, which takes an idle particle or builds one. Update
 * then moves the living ones until age or arrival hides them for reuse. Stop only ends the stream,
 * while disabling hides every particle at once.
 */
#include "engine/ui/UIParticleSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace stel {

namespace {
constexpr float kArrivalDistance = 24.0f;
}

void UIParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void UIParticleSystem::OnDisable() {
    playing_ = false;
    for (Particle& p : particles_) {
        p.alive = false;
        SetActiveIfAlive(p.object, false);
    }
}

void UIParticleSystem::Play() {
    playing_ = true;
    // Clears the stream's remainder and the arrival count, but particles still flying from an
    // earlier Play go on and can count as arrivals of this one.
    owed_ = 0.0f;
    arrived_ = 0;
    for (int i = 0; i < burstCount; ++i)
        Emit();
}

void UIParticleSystem::Stop() {
    playing_ = false;
}

int UIParticleSystem::aliveCount() const {
    return static_cast<int>(
        std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.alive; }));
}

// The reference points into particles_, so it holds only until the next particle is added. Sprite,
// size and colour are applied on creation alone; a reused particle keeps its own.
UIParticleSystem::Particle& UIParticleSystem::FreeParticle() {
    for (Particle& p : particles_)
        if (!p.alive && p.object) return p;
    GameObject* obj = GameObject::Create("Particle");
    obj->transform()->SetParent(transform(), false);
    auto* rect = obj->AddComponent<RectTransform>();
    rect->sizeDelta = particleSize;
    auto* image = obj->AddComponent<Image>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = false;
    particles_.push_back({obj, {}, 0.0f, false});
    return particles_.back();
}

void UIParticleSystem::Emit() {
    Particle& p = FreeParticle();
    const float angle = Random::Range(0.0f, 2.0f * Mathf::PI);
    // Launch speed varies from 60 to 100 percent: 300 to 500 units a second at the default 500.
    p.velocity = Vector2{std::cos(angle), std::sin(angle)} * (speed * Random::Range(0.6f, 1.0f));
    p.age = 0.0f;
    p.alive = true;
    p.object->GetComponent<RectTransform>()->anchoredPosition = Vector2::zero();
    p.object->SetActive(true);
}

Vector2 UIParticleSystem::AttractorPoint() const {
    auto* own = gameObject()->GetComponent<RectTransform>();
    if (!own || !attractor) return Vector2::zero();
    const Vector2 scale = own->worldScale();
    const Vector2 offset = attractor->GetWorldRect().center() - own->GetWorldRect().center();
    // World distance to own units: 200 across at scale 2 is 100. A zero scale yields 0 instead of
    // a division by zero.
    return {scale.x != 0.0f ? offset.x / scale.x : 0.0f, scale.y != 0.0f ? offset.y / scale.y : 0.0f};
}

void UIParticleSystem::Move(Particle& p, float dt) {
    auto* rect = p.object->GetComponent<RectTransform>();
    p.age += dt;
    if (attractor) {
        const Vector2 toTarget = AttractorPoint() - rect->anchoredPosition;
        if (toTarget.magnitude() <= kArrivalDistance) {
            ++arrived_;
            p.alive = false;
            p.object->SetActive(false);
            return;
        }
        const Vector2 wanted = toTarget.normalized() * speed * 1.5f;
        // Blends towards the wanted velocity by attraction * dt, 0.12 for 6 and 0.02 s; the cap at
        // 1 keeps a long frame from overshooting it.
        p.velocity = Vector2::Lerp(p.velocity, wanted, std::min(attraction * dt, 1.0f));
    }
    rect->anchoredPosition += p.velocity * dt;
    // Drawn in particles live until they arrive (twice their life at most); the others fade out.
    const float life = attractor ? lifetime * 2.0f : lifetime;
    if (p.age >= life) p.alive = false;
    if (auto* image = p.object->GetComponent<Image>(); image && !attractor)
        image->color.a = color.a * std::max(0.0f, 1.0f - p.age / lifetime);
    if (!p.alive) p.object->SetActive(false);
}

void UIParticleSystem::Update() {
    const float dt = Time::deltaTime;
    if (playing_ && rate > 0.0f) {
        owed_ += rate * dt;
        // At rate 30 a 0.05 s frame owes 1.5: one is thrown and 0.5 carries over, so the stream
        // does not depend on frame rate.
        for (; owed_ >= 1.0f; owed_ -= 1.0f)
            Emit();
    }
    for (Particle& p : particles_)
        if (p.alive && p.object) Move(p, dt);
}

}  // namespace stel
