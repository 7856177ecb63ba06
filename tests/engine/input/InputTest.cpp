/*
 * Tests how input fed through InputDriver turns into the buttons, keys, axes and touches that
 * Input reports. What is fed shows only after the next frame, so each step feeds, plays a frame
 * through the harness and then reads. Held states last until released, while down and up edges and
 * one-frame axes are gone a frame later. One source may show in several places: a mouse press also
 * drives the Fire button, and a touch also plays as the mouse.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

class InputTest : public ::testing::Test {
protected:
    struct Edges {
        bool held, down, up;
    };
    // Reads all three states within the same frame, so that they can be compared as one picture.
    Edges Fire() {
        return {Input::GetButton("Fire"), Input::GetButtonDown("Fire"), Input::GetButtonUp("Fire")};
    }
    // Checks the states that should be false too, so an edge that lasts a frame too long is
    // caught.
    void ExpectFire(bool held, bool down, bool up) {
        Edges e = Fire();
        EXPECT_EQ(e.held, held);
        EXPECT_EQ(e.down, down);
        EXPECT_EQ(e.up, up);
    }
    // The look axis a drag of that many pixels makes on the headless screen.
    static float Dragged(float pixels) {
        // The drag's share of the default screen height, times the axis value for a whole height.
        // Working from the constants keeps the tests valid if the sensitivity is changed.
        return pixels * InputSystem::kDragPerScreenHeight / InputSystem::kDefaultScreenHeight;
    }
    testing::Harness h;
};

TEST_F(InputTest, ButtonEdgesLastExactlyOneFrame) {
    InputDriver::PressButton("Fire");
    ExpectFire(false, false, false);  // nothing before the next frame
    h.Frame();
    ExpectFire(true, true, false);
    h.Frame();
    ExpectFire(true, false, false);
    InputDriver::ReleaseButton("Fire");
    h.Frame();
    // In the frame of the up edge the button already counts as not held.
    ExpectFire(false, false, true);
    h.Frame();
    ExpectFire(false, false, false);
}

TEST_F(InputTest, TapWithinOneFrameShowsItsDownThenItsUp) {
    InputDriver::PressButton("Fire");
    // Press and release arrive before the same frame. The release is put off to the next one, so a
    // quick tap still shows as held for a frame.
    InputDriver::ReleaseButton("Fire");
    h.Frame();
    ExpectFire(true, true, false);
    h.Frame();
    ExpectFire(false, false, true);
}

TEST_F(InputTest, KeysDriveTheirOwnEdgesAndTheButtonsBoundToThem) {
    InputDriver::PressKey(KeyCode::Escape);
    InputDriver::PressMouseButton(0);
    h.Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ExpectFire(true, true, false);
    // The button held by both the key and the driver lets go only when both do.
    InputDriver::PressButton("Fire");
    // The driver already holds Fire when the mouse lets go, so Fire shows neither an up edge nor a
    // second down edge, although the mouse button itself reports its up.
    InputDriver::ReleaseMouseButton(0);
    h.Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ExpectFire(true, false, false);
    InputDriver::ReleaseKey(KeyCode::Escape);
    InputDriver::ReleaseButton("Fire");
    h.Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    ExpectFire(false, false, true);
}

TEST_F(InputTest, AxisFedForOneFrameReturnsToZero) {
    // SetAxis and Scroll count for one frame only, whereas HoldAxis keeps its value until another
    // one is set.
    InputDriver::SetAxis("Mouse X", 2.5f);
    InputDriver::Scroll(-1.0f);
    InputDriver::HoldAxis("Joystick Move X", 0.5f);
    h.Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.5f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 2.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -1.0f);
    h.Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move X"), 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Joystick Move X"), 0.5f);  // only keys ease in
    // A held axis has no release call here; holding zero is what ends it.
    InputDriver::HoldAxis("Joystick Move X", 0.0f);
    h.Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move X"), 0.0f);
}

TEST_F(InputTest, MouseDragTurnsIntoLookAxesButThePressJumpDoesNot) {
    InputDriver::MoveMouse({100, 100});
    h.Frame();
    InputDriver::MoveMouse({300, 300});
    InputDriver::PressMouseButton(0);
    h.Frame();
    // The pointer jumped 200 pixels in the frame of the press. That only places the pointer, so
    // the position follows but the look axes stay at zero.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::mousePosition(), Vector3(300, 300, 0));
    InputDriver::MoveMouse({310, 295});
    h.Frame();
    // Measured from where the press landed: 310 - 300 = 10 across and 295 - 300 = -5 up.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), Dragged(10));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), Dragged(-5));
    // Still pressed but not moved, so the axis falls back to zero.
    h.Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    InputDriver::ReleaseMouseButton(0);
    h.Frame();
    // The same kind of move with the button up turns nothing.
    InputDriver::MoveMouse({400, 400});
    h.Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputTest, ADragAcrossTheScreenTurnsTheSameOnAnyScreenHeight) {
    for (float height : {720.0f, 1440.0f}) {
        InputDriver::SetScreenHeight(height);
        InputDriver::MoveMouse({0, 0});
        InputDriver::PressMouseButton(0);
        h.Frame();
        // A quarter of the height is 180 pixels at 720 and 360 at 1440, yet both must give the
        // same axis value.
        InputDriver::MoveMouse({0, height / 4});
        h.Frame();
        EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), InputSystem::kDragPerScreenHeight / 4) << height;
        // Ends the drag so that the next height starts with a press of its own; the jump back to
        // the corner then does not count as dragging.
        InputDriver::ReleaseMouseButton(0);
        h.Frame();
    }
}

TEST_F(InputTest, TouchHasItsPhasesAndPlaysAsTheMouse) {
    InputDriver::Touch(3, TouchPhase::Began, {50, 60});
    h.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // GetTouch takes a position in the list of touches, not the finger's id: finger 3 is found at
    // 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    ExpectFire(true, true, false);
    InputDriver::Touch(3, TouchPhase::Moved, {55, 60});
    InputDriver::Touch(3, TouchPhase::Moved, {70, 60});
    h.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Two moves within one frame add up: from 50 through 55 to 70 is 20, not the 15 of the last
    // move alone.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), Dragged(20));
    h.Frame();
    // A finger that stays down without a new event is still reported, as stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    InputDriver::Touch(3, TouchPhase::Ended, {70, 60});
    h.Frame();
    // The ended touch can be read for this one frame and is gone in the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    ExpectFire(false, false, true);
    h.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, KeyboardAxisEasesInWhileItsRawValueJumps) {
    InputDriver::PressKey(KeyCode::RightArrow);
    h.Frame(0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Joystick Move X"), 1.0f);
    // After 0.1 s the eased value is 0.3, a rise of 3 per second. Another 0.5 s would lead to 1.8,
    // but the value stops at the raw 1.
    EXPECT_NEAR(Input::GetAxis("Joystick Move X"), 0.3f, 1e-4f);
    h.RunFor(0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Joystick Move X"), 1.0f);
}

TEST_F(InputTest, UnknownNamesReadAsReleasedAndAreReportedOnce) {
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Z"), 0.0f);
    // Read twice on purpose: the log must hold a single message for the name.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Z"), 0.0f);
    EXPECT_FALSE(Input::GetButtonDown("Fier"));
    EXPECT_EQ(h.log.Count("Input Axis Mouse Z is not setup."), 1);
    EXPECT_EQ(h.log.Count("Input Button Fier is not setup."), 1);
}

}  // namespace
}  // namespace stel
