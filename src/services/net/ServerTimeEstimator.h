#pragma once
// Estimates the server clock from time request round trips: the sample with the shortest round trip
// among the recent ones gives the offset, since its half-trip guess is the tightest.
#include <cstddef>
#include <deque>

namespace stel {

class ServerTimeEstimator {
public:
    void AddSample(double sentLocal, double serverTime, double receivedLocal);
    void Reset() { samples_.clear(); }
    double ServerTimeAt(double localTime) const;

private:
    struct Sample {
        double roundTrip;
        double offset;
    };
    static constexpr size_t kKeptSamples = 8;
    std::deque<Sample> samples_;
};

}  // namespace stel
