/*
 * Drives a short particle burst through harness frames and checks how emission, age, colour and
 * stopping behave over time. The fixture's system emits for 0.5 s at 40 particles a second, plus a
 * burst of 5, and each particle lives 1 s. The expected counts follow from these numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

class ParticleSystemTest : public ::testing::Test {
public:
    ParticleSystemTest() {
        // The time state is global, so it is reset here and again in the destructor; one test
        // changes timeScale.
        Time::Reset();
        system = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
        system->loop = false;
        system->duration = 0.5f;
        system->rateOverTime = 40.0f;
        system->burstCount = 5;
        system->startLifetime = 1.0f;
    }
    ~ParticleSystemTest() override { Time::Reset(); }
    testing::Harness h;
    ParticleSystem* system;
};

TEST_F(ParticleSystemTest, PlaysOnItsFirstFrameAndRepeatsExactlyFromItsOwnSeed) {
    h.Frame();
    ASSERT_TRUE(system->isPlaying());
    h.RunFor(0.3f);
    std::vector<Particle> first = system->particles();
    system->Stop(true);
    system->Play();
    // The extra sixtieth makes up for the single frame run before the first 0.3 s, so both runs
    // are compared at the same age.
    h.RunFor(0.3f + 1.0f / 60.0f);
    ASSERT_EQ(system->particles().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(system->particles()[i].position, first[i].position);
}

TEST_F(ParticleSystemTest, AOneCycleSystemStopsEmittingThenEndsWithItsLastParticle) {
    // Just past the 0.5 s of emission, while the particles still have most of their life left.
    h.RunFor(0.6f);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    // 5 in the burst and 40 per second for half a second.
    EXPECT_NEAR(system->particleCount(), 25, 1);
    // Now at 1.6 s; the last particles, emitted at about 0.5 s, ended at about 1.5 s.
    h.RunFor(1.0f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, RunsInScaledTimeAndFadesTowardTheEndColour) {
    h.Frame();
    Time::timeScale = 0.0f;
    // A copy, so the count can be compared after a second in which scaled time stands still.
    std::vector<Particle> frozen = system->particles();
    h.RunFor(1.0f);
    EXPECT_EQ(system->particles().size(), frozen.size());
    Time::timeScale = 1.0f;
    h.RunFor(0.5f);
    // Particles are expected in order of emission, so the first one is the oldest.
    const Particle& oldest = system->particles().front();
    EXPECT_LT(oldest.color.a, system->startColor.a);
    EXPECT_GT(oldest.age, 0.4f);
}

TEST_F(ParticleSystemTest, StopWithClearAndDisablingRemoveEveryParticle) {
    h.RunFor(0.2f);
    system->Stop(true);
    EXPECT_EQ(system->particleCount(), 0);
    system->Play();
    h.RunFor(0.2f);
    system->gameObject()->SetActive(false);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, APrewarmedLoopStartsFullAsIfItHadRunAWholeLifetime) {
    system->loop = true;
    // Without the burst the steady count is just rate times lifetime, 40 * 1 = 40.
    system->burstCount = 0;
    system->prewarm = true;
    h.Frame();
    // 40 a second living 1 s: the steady count at once, with particles of every age.
    EXPECT_NEAR(system->particleCount(), 40, 2);
    float oldest = 0.0f;
    for (const Particle& p : system->particles())
        oldest = std::max(oldest, p.age);
    // Particles all emitted on the first frame would be close to age 0; a high age shows that the
    // past second was played through.
    EXPECT_GT(oldest, 0.8f);
}

}  // namespace
}  // namespace stel
