/*
 * Hands hand-made SDL events to the translator and checks the engine events that come out.
 * Positions are scaled from window points to pixels and flipped to count from the lower left, and
 * an event the engine should not see gives an empty result. Key codes are checked through a table
 * of pairs.
 */
#include <gtest/gtest.h>

#include "engine/render/sdl/SdlEventTranslator.h"

namespace stel {
namespace {

// A window of 640 x 360 points drawn at 1280 x 720 pixels, as on a high-density screen.
class SdlEventTranslatorTest : public ::testing::Test {
public:
    SdlEventTranslatorTest() { translator.SetSizes(640, 360, 1280, 720); }
    SdlEventTranslator translator;
};

TEST_F(SdlEventTranslatorTest, MousePositionsBecomePixelsFromTheLowerLeft) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    auto out = translator.Translate(e);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->kind, PlatformEvent::Kind::MouseDown);
    EXPECT_EQ(out->button, 0);
    // Two pixels per point turn (10, 20) into (20, 40) from the top, and 720 - 40 gives 680 from
    // the bottom.
    EXPECT_EQ(out->position, (Vector2{20, 680}));
    e.button.button = SDL_BUTTON_RIGHT;
    EXPECT_EQ(translator.Translate(e)->button, 1);
}

TEST_F(SdlEventTranslatorTest, TouchesComeAsFingersOnlyNeverAsMadeUpMouseEvents) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // SDL can also report a touch as a mouse event marked with this id. Passing both on would make
    // one tap count twice.
    e.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(translator.Translate(e));
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 9;
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.25f;
    auto out = translator.Translate(f);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->kind, PlatformEvent::Kind::FingerDown);
    EXPECT_EQ(out->finger, 9);
    // SDL gives finger positions as shares of the window from the top left: 0.25 * 1280 = 320, and
    // (1 - 0.25) * 720 = 540.
    EXPECT_EQ(out->position, (Vector2{320, 540}));
}

struct KeyCase {
    SDL_Keycode sdl;
    KeyCode key;
};

class SdlKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SdlKeys, MapToTheEnginesKeyCodes) {
    EXPECT_EQ(SdlEventTranslator::KeyOf(GetParam().sdl), GetParam().key);
}

// Several SDL keys may share one engine key: the Back key acts as Escape and the keypad's Enter as
// Return. A key without a counterpart, such as Caps Lock, gives None.
INSTANTIATE_TEST_SUITE_P(
    Table, SdlKeys,
    ::testing::Values(KeyCase{SDLK_ESCAPE, KeyCode::Escape}, KeyCase{SDLK_AC_BACK, KeyCode::Escape},
                      KeyCase{SDLK_a, KeyCode::A}, KeyCase{SDLK_z, KeyCode::Z},
                      KeyCase{SDLK_0, KeyCode::Alpha0}, KeyCase{SDLK_SPACE, KeyCode::Space},
                      KeyCase{SDLK_LEFT, KeyCode::LeftArrow}, KeyCase{SDLK_F12, KeyCode::F12},
                      KeyCase{SDLK_LSHIFT, KeyCode::LeftShift}, KeyCase{SDLK_KP_ENTER, KeyCode::Return},
                      KeyCase{SDLK_CAPSLOCK, KeyCode::None}));

TEST_F(SdlEventTranslatorTest, HeldKeysRepeatOnlyAsTextEditing) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.repeat = 1;
    e.key.keysym.sym = SDLK_a;
    EXPECT_FALSE(translator.Translate(e));  // a held letter is no new press for the game
    e.key.keysym.sym = SDLK_BACKSPACE;
    auto out = translator.Translate(e);
    ASSERT_TRUE(out);
    // With no key code the game sees no new press, while the edit key lets a text field go on
    // deleting.
    EXPECT_EQ(out->key, KeyCode::None);
    EXPECT_EQ(out->editKey, EditKey::Backspace);
}

}  // namespace
}  // namespace stel
