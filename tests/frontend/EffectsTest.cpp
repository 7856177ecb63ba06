// The small self-running UI effects.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "art/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/BlinkImage.h"
#include "frontend/BlinkText.h"
#include "frontend/FadingHint.h"
#include "frontend/RiseAndFade.h"
#include "frontend/SelfActiveController.h"
#include "frontend/SelfDeactivator.h"
#include "frontend/SlidingNumber.h"
#include "frontend/SpriteAnimator.h"
#include "frontend/UITextTypeWriter.h"
#include "tests/support/Harness.h"
#include "tests/support/TestProfile.h"

namespace stel {
namespace {

// The harness drives the frames, so an effect moves only while a test calls RunFor or Frame. Most
// timings here are checked just before and just after the moment they should happen, which leaves
// room for the length of a frame.
class EffectsTest : public ::testing::Test {
protected:
    testing::Harness h;
};

// Members are initialised in the order they are declared, so the label has to stay above the
// number, which is added to the label's object.
struct SlidingFixture {
    Text* label = GameObject::Create("Label")->AddComponent<Text>();
    SlidingNumber* number = label->gameObject()->AddComponent<SlidingNumber>();
    SlidingFixture() { number->numberText = label; }
};

TEST_F(EffectsTest, SlidingNumberTakesOneOverAnimationTimeWhateverTheChange) {
    SlidingFixture f;
    // The setting works as a speed: 2 makes the slide last 1 / 2 = 0.5 s. The number is still on
    // its way at 0.25 s and exactly on target at 0.52 s.
    f.number->animationTime = 2.0f;
    f.number->SetDefault(100.0f);
    EXPECT_EQ(f.label->text, "");  // SetDefault leaves the label to its owner
    f.number->AddToNumber(900.0f);
    h.RunFor(0.25f);
    EXPECT_GT(f.number->currentNumber, 100.0f);
    EXPECT_LT(f.number->currentNumber, 1000.0f);
    h.RunFor(0.27f);
    EXPECT_EQ(f.number->currentNumber, 1000.0f);
    EXPECT_EQ(f.label->text, "1000");
}

TEST_F(EffectsTest, SlidingNumberNeverAimsBelowZero) {
    SlidingFixture f;
    f.number->SetDefault(30.0f);
    // 30 - 50 would be -20, so the target is held at 0 and the label never ends on a negative
    // figure.
    f.number->AddToNumber(-50.0f);
    EXPECT_EQ(f.number->desiredNumber, 0.0f);
    h.RunFor(1.1f);
    EXPECT_EQ(f.number->currentNumber, 0.0f);
    EXPECT_EQ(f.label->text, "0");
}

TEST_F(EffectsTest, SecondAddStartsFromTheShownValueAndAimsAtTheSum) {
    SlidingFixture f;
    f.number->SetDefault(0.0f);
    f.number->AddToNumber(100.0f);
    h.RunFor(0.5f);
    const float shown = f.number->currentNumber;
    ASSERT_GT(shown, 0.0f);
    // The new target builds on the old one, 100 + 50 = 150, not on the figure shown at that
    // moment. Only the start of the slide is taken from the shown value, so the number does not
    // jump.
    f.number->AddToNumber(50.0f);
    EXPECT_EQ(f.number->initialNumber, shown);
    EXPECT_EQ(f.number->desiredNumber, 150.0f);
    h.RunFor(1.1f);
    EXPECT_EQ(f.label->text, "150");
}

TEST_F(EffectsTest, SelfDeactivatorSwitchesOffAfterItsTime) {
    GameObject* obj = GameObject::Create("Popup");
    // The object is inactive while its time is set, so the countdown starts at the showing with
    // the right value. The checks then fall at 0.9 s and 1.1 s, either side of 1 s.
    obj->SetActive(false);
    obj->AddComponent<SelfDeactivator>()->timeToDeactive = 1.0f;
    obj->SetActive(true);
    h.RunFor(0.9f);
    EXPECT_TRUE(obj->activeSelf());
    h.RunFor(0.2f);
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(EffectsTest, FadingHintReadsFadesAndGoesInUnscaledTimeAndStartsAfreshWhenShownAgain) {
    GameObject* obj = GameObject::Create("Hint");
    obj->SetActive(false);
    auto* hint = obj->AddComponent<FadingHint>();
    hint->holdSeconds = 2.0f;
    hint->fadeSeconds = 1.0f;
    Time::timeScale = 0.1f;  // the slowed bullet camera
    obj->SetActive(true);
    // The test adds no CanvasGroup, so the hint has to provide one itself when it is shown.
    auto* group = obj->GetComponent<CanvasGroup>();
    ASSERT_TRUE(group);
    h.RunFor(1.9f);
    EXPECT_EQ(group->alpha, 1.0f);
    // Now 2.5 s have passed, halfway through the one-second fade after the two-second hold, so
    // alpha is near 0.5. In scaled time only 0.25 s would have gone by and the hint would still be
    // whole.
    h.RunFor(0.6f);
    EXPECT_GT(group->alpha, 0.3f);
    EXPECT_LT(group->alpha, 0.7f);
    h.RunFor(0.6f);
    EXPECT_FALSE(obj->activeSelf());
    // The time scale is shared by everything, so it has to go back to 1 before the test ends.
    Time::timeScale = 1.0f;
    obj->SetActive(true);
    EXPECT_EQ(group->alpha, 1.0f);
    // One second lies within the new two-second hold; a timer carried over from the first showing
    // would have switched the hint off.
    h.RunFor(1.0f);
    EXPECT_TRUE(obj->activeSelf());
}

// Rises from where it is told to start (once), fades over the end of its time and is gone within it,
// whatever the time scale.
TEST_F(EffectsTest, RiseAndFadeRisesFromItsStartFadesAndIsGoneWithinItsTime) {
    GameObject* obj = GameObject::Create("Score");
    auto* rect = obj->AddComponent<RectTransform>();
    // This is the resting place, used whenever no start has been given for the showing.
    rect->anchoredPosition = {0, 160};
    obj->SetActive(false);
    auto* rise = obj->AddComponent<RiseAndFade>();
    rise->seconds = 1.2f;
    rise->fadeSeconds = 0.5f;
    rise->risePixels = 140.0f;
    // Both scales must give the same result, since the effect is measured in unscaled time.
    for (const float timeScale : {1.0f, 0.1f}) {
        SCOPED_TRACE(timeScale);
        Time::timeScale = timeScale;
        rise->StartFrom({300, -50});
        obj->SetActive(true);
        auto* group = obj->GetComponent<CanvasGroup>();
        ASSERT_TRUE(group);
        EXPECT_EQ(rect->anchoredPosition, (Vector2{300, -50}));
        EXPECT_EQ(group->alpha, 1.0f);
        float lastY = rect->anchoredPosition.y;
        // The fade begins at 1.2 - 0.5 = 0.7 s, so stopping at 0.65 s leaves alpha still at 1. Up
        // to there every single frame must lift the object.
        while (rise->shownFor() < 0.65f) {
            h.Frame();
            EXPECT_GT(rect->anchoredPosition.y, lastY) << "rising at " << rise->shownFor();
            lastY = rect->anchoredPosition.y;
        }
        EXPECT_EQ(group->alpha, 1.0f) << "still whole before the fade";
        h.RunFor(0.45f);
        EXPECT_LT(group->alpha, 0.3f);
        // At about 1.1 s it is already within 2 pixels of the top at 90. A steady rise would still
        // be some 12 pixels short, so the movement has to slow towards its end.
        EXPECT_NEAR(rect->anchoredPosition.y, -50 + 140.0f, 2.0f);
        EXPECT_EQ(rect->anchoredPosition.x, 300);
        h.RunFor(0.11f);
        EXPECT_FALSE(obj->activeSelf()) << "gone within its time";
        obj->SetActive(true);
        EXPECT_EQ(rect->anchoredPosition, (Vector2{0, 160})) << "the start was for one showing";
        // Switched off again so that the next round also begins with a hidden object.
        obj->SetActive(false);
    }
    Time::timeScale = 1.0f;
}

TEST_F(EffectsTest, SelfDeactivatorDisabledEarlyNeverFires) {
    GameObject* obj = GameObject::Create("Popup");
    obj->SetActive(false);
    auto* deactivator = obj->AddComponent<SelfDeactivator>();
    deactivator->timeToDeactive = 1.0f;
    obj->SetActive(true);
    h.RunFor(0.5f);
    // Disabling the component halfway has to cancel the pending switch-off, which would otherwise
    // come during the 2 s that follow.
    deactivator->SetEnabled(false);
    h.RunFor(2.0f);
    EXPECT_TRUE(obj->activeSelf());
}

TEST_F(EffectsTest, SelfDeactivatorWithoutAutoPlayStaysOn) {
    GameObject* obj = GameObject::Create("Popup");
    obj->SetActive(false);
    auto* deactivator = obj->AddComponent<SelfDeactivator>();
    // Without auto play, showing the object must not start any countdown by itself.
    deactivator->isAutoPlay = false;
    obj->SetActive(true);
    h.RunFor(1.0f);
    EXPECT_TRUE(obj->activeSelf());
}

TEST_F(EffectsTest, BlinkTextTogglesEveryThreeTenths) {
    GameObject* obj = GameObject::Create("Blink");
    obj->SetActive(false);
    auto* label = obj->AddComponent<Text>();
    obj->AddComponent<BlinkText>()->flashingText = label;
    obj->SetActive(true);
    EXPECT_TRUE(label->enabled());
    // The label changes at 0.3 s and 0.6 s; looking at 0.35 s and 0.65 s catches it off and then
    // on again.
    h.RunFor(0.35f);
    EXPECT_FALSE(label->enabled());
    h.RunFor(0.3f);
    EXPECT_TRUE(label->enabled());
}

TEST_F(EffectsTest, BlinkImageRestsAfterTwoOrThreeBlinks) {
    GameObject* obj = GameObject::Create("Blink");
    obj->SetActive(false);
    auto* image = obj->AddComponent<Image>();
    auto* blink = obj->AddComponent<BlinkImage>();
    blink->flashingText = image;
    blink->isBlinkWithInterVal = true;
    obj->SetActive(true);
    // Every blink is 1 s; a rest of 2 s with the image off comes after the third or fourth.
    int longestOff = 0, off = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        h.Frame(1.0f / 60.0f);
        // Counts how many frames in a row the image has been off and starts again from 0 as soon
        // as it is on.
        off = image->enabled() ? 0 : off + 1;
        longestOff = std::max(longestOff, off);
    }
    // The two-second rest is 120 frames. The upper bound allows 40 more, for dark time that runs
    // straight into the rest.
    EXPECT_GE(longestOff, 60 * 2);
    EXPECT_LE(longestOff, 60 * 2 + 40);
    EXPECT_LE(blink->count, 4);
}

// The label comes first because the sound and the writer are added to its object. The sound is set
// to loop, so it never ends by itself and the writer has to stop it.
struct TypeWriterFixture {
    Text* label = GameObject::Create("Story")->AddComponent<Text>();
    AudioSource* sound = label->gameObject()->AddComponent<AudioSource>();
    UITextTypeWriter* writer = label->gameObject()->AddComponent<UITextTypeWriter>();
    TypeWriterFixture() {
        sound->clip = AudioClips::Get("type");
        sound->loop = true;
        writer->txt = label;
        writer->typeWriterSound = sound;
    }
};

// The first character is there as soon as writing starts. Two more follow at 0.03 s and 0.06 s,
// which gives "Aim" at 0.07 s, and the fifth and last comes at about 0.12 s.
TEST_F(EffectsTest, TypeWriterAddsACharacterEveryThreeHundredthsThenStopsTheSound) {
    TypeWriterFixture f;
    f.label->text = "Aim é";
    f.writer->StartTypeWriter();
    EXPECT_EQ(f.label->text, "A");
    EXPECT_TRUE(f.sound->isPlaying());
    h.RunFor(0.07f, 100.0f);
    EXPECT_EQ(f.label->text, "Aim");
    h.RunFor(0.1f, 100.0f);
    EXPECT_EQ(f.label->text, "Aim é");  // a two-byte character arrives whole
    EXPECT_FALSE(f.sound->isPlaying());
}

TEST_F(EffectsTest, TypeWriterOnAnEmptyLabelEndsAtOnce) {
    // The label is left empty, so there is no character to wait for and the looping sound must not
    // be left playing.
    TypeWriterFixture f;
    f.writer->StartTypeWriter();
    EXPECT_EQ(f.label->text, "");
    EXPECT_FALSE(f.sound->isPlaying());
}

TEST_F(EffectsTest, SpriteAnimatorShufflesAvatarsEveryTwoSeconds) {
    testing::MakeProfileStore(5);
    GameObject* obj = GameObject::Create("Avatars");
    obj->SetActive(false);
    auto* image = obj->AddComponent<Image>();
    obj->AddComponent<SpriteAnimator>()->animatedImages = {image};
    obj->SetActive(true);
    ASSERT_NE(image->sprite, nullptr);
    // Sprites are told apart by their address, so the same picture coming up twice counts once.
    // Twenty looks, 2 s apart, must find at least three different ones.
    std::set<const Sprite*> seen;
    for (int i = 0; i < 20; ++i) {
        seen.insert(image->sprite.get());
        h.RunFor(2.0f);
    }
    EXPECT_GT(seen.size(), 2u);
}

TEST_F(EffectsTest, SelfActiveControllerStopsEmissionAfterFifteenSeconds) {
    GameObject* obj = GameObject::Create("Sparks");
    auto* sparks = obj->AddComponent<ParticleSystem>();
    // The list is filled after the component has been added to an active object, so the controller
    // cannot rely on reading it at the moment it is added.
    obj->AddComponent<SelfActiveController>()->particles = {sparks};
    h.RunFor(14.5f, 30.0f);
    EXPECT_TRUE(sparks->isEmitting());
    h.RunFor(1.0f, 30.0f);
    EXPECT_FALSE(sparks->isEmitting());
}

}  // namespace
}  // namespace stel
