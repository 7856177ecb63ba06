// Hold-to-act presses through the event system, and the UI particles with and without an attractor.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/PressEvents.h"
#include "engine/ui/UIParticleSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace stel {
namespace {

// A button with press events on the same object. Listeners append a word to the log, so a test can
// check both the order and the number of calls.
class PressTest : public testing::UiFixture {
public:
    PressTest() {
        button = Widget<Button>("hold", canvas, {}, {200, 100});
        press = button->gameObject()->AddComponent<PressEvents>();
        press->onDown.AddListener([this] { log += "down "; });
        press->onUp.AddListener([this] { log += "up "; });
    }
    Button* button;
    PressEvents* press;
    std::string log;
};

TEST_F(PressTest, APressEndsWhereverThePointerIsLetGo) {
    events().PointerDown(Centre());
    EXPECT_TRUE(press->isHeld());
    events().PointerMove(Centre({500, 0}));
    // Let go far outside the button: a click would be lost here, but the press still reports its
    // end.
    events().PointerUp(Centre({500, 0}));
    EXPECT_EQ(log, "down up ");
    EXPECT_FALSE(press->isHeld());
}

TEST_F(PressTest, AnOffButtonIsNotPressedAndAHiddenOneLetsGo) {
    // A button that is not interactable passes on no press at all, so the log stays empty.
    button->interactable = false;
    Tap(Centre());
    EXPECT_EQ(log, "");
    button->interactable = true;
    events().PointerDown(Centre());
    // Hiding the button in mid-press reports the release at once. The real pointer release that
    // follows must not report a second one.
    button->gameObject()->SetActive(false);
    EXPECT_EQ(log, "down up ");
    events().PointerUp(Centre());
    EXPECT_EQ(log, "down up ");
}

class ParticlesTest : public testing::UiFixture {
public:
    ParticlesTest() {
        // Seeded before the component is added, because adding it already throws the first burst
        // from the random sequence.
        Random::InitState(3);
        source = Make("source", canvas, {-400, 0}, {10, 10})->gameObject()->AddComponent<UIParticleSystem>();
    }
    void Run(float seconds) {
        // Rounding in the float sum can shift the frame count by one, so the checks after it use
        // margins.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f)
            engine.Tick(1.0f / 60.0f);
    }
    UIParticleSystem* source;
};

TEST_F(ParticlesTest, ABurstThrownOnEnableFadesOutWithinItsLifetime) {
    // No frame has run yet, so the burst is at full count.
    EXPECT_EQ(source->aliveCount(), source->burstCount);
    Run(source->lifetime + 0.1f);
    EXPECT_EQ(source->aliveCount(), 0);
}

TEST_F(ParticlesTest, AStreamFliesToItsAttractorAndStopsWhenTold) {
    Run(source->lifetime + 0.1f);  // the burst it threw when enabled is gone
    // With no burst left, the particles counted after Play come from the steady rate alone.
    source->burstCount = 0;
    source->rate = 20.0f;
    source->attractor = Make("target", canvas, {400, 200}, {10, 10});
    source->Play();
    Run(1.0f);
    // A rate of 20 over one second gives about 20; 19 allows for one still due at the edge. Those
    // that have already arrived are no longer alive, so both counts are added.
    EXPECT_GE(source->aliveCount() + source->arrivedCount(), 19);
    source->Stop();
    // Nothing new is emitted, and two seconds let those still in flight reach the target.
    Run(2.0f);
    EXPECT_EQ(source->aliveCount(), 0);
    EXPECT_GE(source->arrivedCount(), 19);  // every coin reached the target rather than fading
}

}  // namespace
}  // namespace stel
