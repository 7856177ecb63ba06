// The window's frames are all one length: a draw runs the frames the real time since the last one holds,
// a late draw drops what it cannot catch up, and a replay's skip runs frames ahead of the clock.
#include <gtest/gtest.h>

#include "engine/core/FramePacer.h"

namespace stel {
namespace {

constexpr double kFrame = FramePacer::kFrameSeconds;

TEST(FramePacerTest, EachDrawRunsTheWholeFramesItsTimeHolds) {
    FramePacer pacer;
    EXPECT_EQ(pacer.FramesFor(kFrame * 0.5), 0) << "half a frame waits";
    EXPECT_EQ(pacer.FramesFor(kFrame * 0.75), 1) << "and adds up with the next draw's";
    EXPECT_EQ(pacer.FramesFor(kFrame * 1.75), 2);
    EXPECT_EQ(pacer.FramesFor(kFrame * 2.0), 2);
    EXPECT_EQ(pacer.FramesFor(-1.0), 0) << "a clock that went back runs nothing";
}

TEST(FramePacerTest, ALateDrawCatchesUpNoMoreThanItsShareAndDropsTheRest) {
    FramePacer pacer;
    EXPECT_EQ(pacer.FramesFor(kFrame * 40.0), FramePacer::kMostFramesPerDraw);
    EXPECT_EQ(pacer.FramesFor(kFrame * 1.0), 1) << "the time beyond was dropped";
}

TEST(FramePacerTest, RunningAheadCountsDownAndTheClockStartsAgainFromItsEnd) {
    FramePacer pacer;
    pacer.FramesFor(kFrame * 0.9);
    pacer.RunAhead(3);
    pacer.RunAhead(2);
    EXPECT_EQ(pacer.aheadFrames(), 3) << "a shorter skip asked meanwhile keeps the longer one";
    for (int i = 0; i < 3; ++i)
        pacer.RanAheadOne();
    EXPECT_EQ(pacer.aheadFrames(), 0);
    EXPECT_EQ(pacer.FramesFor(kFrame * 0.5), 0) << "the time owed before the skip is forgotten";
    pacer.RunAhead(10);
    pacer.StopRunningAhead();
    EXPECT_EQ(pacer.aheadFrames(), 0);
}

}  // namespace
}  // namespace stel
