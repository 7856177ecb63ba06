/*
 * Keeps the last eight time samples and converts local time to server time with the offset of the
 * quickest round trip.
 */
#include "services/net/ServerTimeEstimator.h"

#include <algorithm>

namespace stel {

void ServerTimeEstimator::AddSample(double sentLocal, double serverTime, double receivedLocal) {
    double roundTrip = receivedLocal - sentLocal;
    if (roundTrip < 0) return;
    // Assumes the reply took half the round trip. Sent at 10.0, answered with 105.0 and received
    // at 10.2, the trip is 0.2 and the offset 105.0 + 0.1 - 10.2 = 94.9.
    samples_.push_back({roundTrip, serverTime + roundTrip / 2 - receivedLocal});
    if (samples_.size() > kKeptSamples) samples_.pop_front();
}

double ServerTimeEstimator::ServerTimeAt(double localTime) const {
    // Until a first sample arrives, local time stands in for server time.
    if (samples_.empty()) return localTime;
    auto best = std::min_element(samples_.begin(), samples_.end(),
                                 [](const Sample& a, const Sample& b) { return a.roundTrip < b.roundTrip; });
    return localTime + best->offset;
}

}  // namespace stel
