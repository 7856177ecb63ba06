// The tape keeps a frame only when a control was pressed or let go or Fire's hold changed, and each
// entry stands for exactly the controls that were read.
#include <gtest/gtest.h>

#include "replay/ControlTape.h"

namespace stel::test {
namespace {

// One test packs controls into button bits and unpacks them; the other feeds a tape frame by frame
// and checks what it kept. Held stands for a frame in which Fire stays down without being newly
// pressed.
ShooterControls Held() {
    ShooterControls in;
    in.fireHeld = true;
    return in;
}

TEST(ControlTapeTest, EveryControlComesBackAsItWasPressed) {
    std::vector<ShooterControls> frames(9);
    frames[0].fireDown = frames[0].fireHeld = true;
    frames[1].fireUp = true;
    frames[2].cancel = true;
    frames[3].zoom = true;
    // Zoom steps and sight offsets are tried in both directions, since a packing that lost the
    // sign would pass with positive values alone.
    frames[4].zoomStep = 1;
    frames[5].zoomStep = -1;
    frames[6].reload = frames[6].switchGun = true;
    frames[7].sightOffset = {-1, 1};
    frames[8].sightOffset = {1, -1};
    for (const ShooterControls& in : frames) {
        const ShooterControls back = ControlTape::ControlsOf(ControlTape::ButtonsOf(in));
        EXPECT_EQ(back.fireDown, in.fireDown);
        EXPECT_EQ(back.fireHeld, in.fireHeld);
        EXPECT_EQ(back.fireUp, in.fireUp);
        EXPECT_EQ(back.cancel, in.cancel);
        EXPECT_EQ(back.zoom, in.zoom);
        EXPECT_EQ(back.zoomStep, in.zoomStep);
        EXPECT_EQ(back.reload, in.reload);
        EXPECT_EQ(back.switchGun, in.switchGun);
        EXPECT_EQ(back.sightOffset, in.sightOffset);
    }
}

TEST(ControlTapeTest, OnlyFramesWhereSomethingChangedAreKeptAndAReleaseKeepsItsAim) {
    ControlTape tape;
    ShooterControls down = Held();
    down.fireDown = true;
    ShooterControls up;
    up.fireUp = true;
    tape.Note(10, ShooterControls{}, {}, 0);  // nothing held: nothing kept
    tape.Note(11, down, {}, 0);
    // The aim differs from the press, yet these 28 frames add nothing: a moved aim alone is no
    // reason to keep an entry.
    for (int frame = 12; frame < 40; ++frame)
        tape.Note(frame, Held(), {1.0f, 2.0f}, 1);  // held on: nothing new
    tape.Note(40, up, {-0.5f, 3.25f}, 2);
    tape.Note(41, ShooterControls{}, {}, 0);
    ASSERT_EQ(tape.controls().size(), 2u);
    EXPECT_EQ(tape.controls()[0].frame, 11);
    EXPECT_EQ(tape.controls()[1], (ReplayControl{40, ReplayButtons::FireUp, {-0.5f, 3.25f}, 2}));
    // An unpaused tape ignores "not paused", and the repeat at 61 is dropped, which leaves the
    // changes at 60 and 90.
    tape.NotePause(50, false);
    tape.NotePause(60, true);
    tape.NotePause(61, true);
    tape.NotePause(90, false);
    EXPECT_EQ(tape.pauses(), (std::vector<ReplayPause>{{60, true}, {90, false}}));
}

}  // namespace
}  // namespace stel::test
