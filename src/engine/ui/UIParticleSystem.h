#pragma once
// Sprites thrown out from the centre of a UI rectangle: a burst on Play, a stream while playing, and,
// with an attractor, drawn in to the attractor's centre (coins flying to what they pay for).
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Sprite.h"

namespace stel {

class GameObject;
class Image;
class RectTransform;

class UIParticleSystem : public MonoBehaviour {
public:
    SpritePtr sprite;
    Color color = Color::white();
    Vector2 particleSize{40.0f, 40.0f};
    int burstCount = 12;           // thrown at once on Play
    float rate = 0.0f;             // thrown each second while playing
    float lifetime = 1.0f;         // seconds a particle lives
    float speed = 500.0f;          // canvas units per second at launch
    Ref<RectTransform> attractor;  // when set, particles turn towards it and end there
    float attraction = 6.0f;       // how fast a particle turns towards the attractor, per second
    bool playOnEnable = true;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    int aliveCount() const;
    // Particles that reached the attractor since Play.
    int arrivedCount() const { return arrived_; }

private:
    struct Particle {
        Ref<GameObject> object;
        Vector2 velocity;
        float age = 0.0f;
        bool alive = false;
    };

    void Emit();
    Particle& FreeParticle();
    // The attractor's centre in this rectangle's own units.
    Vector2 AttractorPoint() const;
    void Move(Particle& p, float dt);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float owed_ = 0.0f;  // part of a particle the stream still owes
    int arrived_ = 0;
};

}  // namespace stel
