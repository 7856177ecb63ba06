/*
 * Feeds platform events into PlatformInput and checks who receives them: the widgets on a canvas
 * or the game's Input. The fixture builds one button and one input field, and its helpers turn a
 * click or key into events. Events are handled first and a frame is run afterwards, so the Input
 * checks read the state as that frame left it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/PlatformInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

using K = PlatformEvent::Kind;

// A screen the size of the canvas with a button in the lower left quarter and a name field beside it.
class PlatformInputTest : public ::testing::Test {
public:
    // Offsets count from the canvas centre at (960, 540), so the button is centred on (260, 140)
    // and spans x 110 to 410 and y 65 to 215. The field is centred on (960, 140). The tests click
    // at these points.
    PlatformInputTest() {
        h.engine.GetSystem<InputSystem>();
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>()->SetScreenSize({1920, 1080});
        button = Widget<Button>(root, {-700, -400});
        button->onClick.AddListener([this] { ++clicks; });
        field = Widget<InputField>(root, {0, -400});
    }
    template <typename T>
    T* Widget(GameObject* root, Vector2 at) {
        GameObject* go = GameObject::Create("widget");
        go->transform()->SetParent(root->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = at;
        rt->sizeDelta = {300, 150};
        go->AddComponent<Image>();
        return go->AddComponent<T>();
    }
    void Send(K kind, Vector2 at = {}, KeyCode key = KeyCode::None) {
        PlatformEvent e;
        e.kind = kind;
        e.position = at;
        e.key = key;
        input.Handle(e);
    }
    // The press and the release each get a frame. GetMouseButtonDown holds only for the frame of
    // the press, so it is sampled between the two; after the second frame it would be too late.
    void Click(Vector2 at) {
        Send(K::MouseMove, at);
        Send(K::MouseDown, at);
        h.Frame();
        pressedInGame = Input::GetMouseButtonDown(0);
        Send(K::MouseUp, at);
        h.Frame();
    }
    // Declared first, so the engine exists before the constructor body creates objects and is torn
    // down after the other members.
    testing::Harness h;
    PlatformInput input;
    Button* button;
    InputField* field;
    int clicks = 0;
    bool pressedInGame = false;
};

TEST_F(PlatformInputTest, AClickOnAButtonGoesToTheUiAndNotToTheGame) {
    Click({260, 140});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(pressedInGame);
}

TEST_F(PlatformInputTest, AClickOnTheSceneIsTheGamesLeftButton) {
    // This point lies outside both widgets, so the press falls through to the game.
    Click({1500, 800});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(pressedInGame);
    EXPECT_EQ(Input::mousePosition(), (Vector3{1500, 800, 0}));
}

TEST_F(PlatformInputTest, TypingGoesToAFocusedFieldButEscapeAlwaysReachesTheGame) {
    Click({960, 140});
    ASSERT_TRUE(field->isFocused());
    PlatformEvent text;
    text.kind = K::Text;
    text.text = "Ace";
    input.Handle(text);
    // The focused field keeps A from the game, while Escape in the same frame still gets through.
    Send(K::KeyDown, {}, KeyCode::A);
    Send(K::KeyDown, {}, KeyCode::Escape);
    h.Frame();
    EXPECT_EQ(field->text(), "Ace");
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(PlatformInputTest, TouchesOnTheSceneAreTouchesAndATapOnAButtonPressesIt) {
    PlatformEvent f;
    f.kind = K::FingerDown;
    f.finger = 77;
    f.position = {1500, 800};
    input.Handle(f);
    h.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // The platform's finger number 77 reaches the game as id 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    f.kind = K::FingerUp;
    input.Handle(f);
    h.Frame();
    f.kind = K::FingerDown;
    f.finger = 78;
    f.position = {260, 140};
    // Down and up arrive here with no frame between them, and the tap must still count as one
    // click and leave no touch behind.
    input.Handle(f);
    f.kind = K::FingerUp;
    input.Handle(f);
    h.Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace stel
