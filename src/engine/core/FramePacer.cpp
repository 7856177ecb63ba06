/*
 * Turns uneven wall time into whole frames of fixed length, carrying the unspent remainder in
 * owed_ to the next call.
 */
#include "engine/core/FramePacer.h"

#include <algorithm>

namespace stel {

int FramePacer::FramesFor(double realSeconds) {
    owed_ += std::max(realSeconds, 0.0);
    const int frames = static_cast<int>(owed_ / kFrameSeconds);
    if (frames > kMostFramesPerDraw) {
        // With 0.11 s owed six frames are due; four run and no remainder is kept.
        owed_ = 0.0;
        return kMostFramesPerDraw;
    }
    owed_ -= frames * static_cast<double>(kFrameSeconds);
    return frames;
}

void FramePacer::RunAhead(long count) {
    ahead_ = std::max(ahead_, count);
}

void FramePacer::RanAheadOne() {
    if (ahead_ > 0 && --ahead_ == 0) owed_ = 0.0;  // the wall clock starts again from now
}

}  // namespace stel
