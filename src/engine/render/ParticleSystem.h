#pragma once
// Simple billboard particles: emitted from the object's position in a cone around its forward axis,
// moved in scaled time, fading from startColor to endColor over their life. Each Play restarts the
// system's own seeded generator, so runs repeat exactly and the game's generator is left alone.
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/platform/Texture2D.h"

namespace stel {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 0.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
};

class ParticleSystem : public MonoBehaviour {
public:
    float duration = 1.0f;  // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;  // plays on the first frame after the object is enabled
    bool prewarm = false;     // a looping system starts as if it had run for one whole lifetime (weather)
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor = Color::white();
    Color endColor = {1, 1, 1, 0};
    float rateOverTime = 10.0f;  // particles per second
    int burstCount = 0;          // particles at the start of each cycle
    int maxParticles = 1000;
    float gravityModifier = 0.0f;
    float coneAngle = 25.0f;  // half angle, degrees
    float shapeRadius = 0.0f;
    unsigned randomSeed = 1;
    std::shared_ptr<const Texture2D> texture;  // null: a soft round dot

    void Play();
    // Stops emitting; live particles run out their life unless clear is set.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return cycleTime_; }

    // Advances the system by dt seconds; Update calls it with the frame's scaled time.
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float Uniform(float lo, float hi);
    void SpawnOne();
    void AgeParticles(float dt);

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    bool playPending_ = false;  // set up after AddComponent, so the play waits for the first frame
};

}  // namespace stel
