#pragma once
// A token bucket per key (an account, an address), for limits that span a client's connections. Buckets
// that have filled up again are forgotten now and then, so many keys cost no lasting memory. A rate of
// 0 turns the limit off.
#include <unordered_map>

#include "server/RateLimiter.h"

namespace stel {

template <class Key>
class KeyedRateLimiter {
public:
    // perMinute: what one key may do in a minute, all at once or spread over it.
    explicit KeyedRateLimiter(double perMinute) : perMinute_(perMinute) {}

    bool Allow(const Key& key, double now) {
        if (perMinute_ <= 0) return true;
        if (now - lastSweep_ >= kSweepSeconds) Sweep(now);
        auto it = buckets_.try_emplace(key, perMinute_ / 60.0, perMinute_).first;
        return it->second.Allow(now);
    }

private:
    static constexpr double kSweepSeconds = 60;

    void Sweep(double now) {
        lastSweep_ = now;
        std::erase_if(buckets_, [now](const auto& entry) { return entry.second.Refilled(now); });
    }

    double perMinute_;
    double lastSweep_ = 0;
    std::unordered_map<Key, RateLimiter> buckets_;
};

}  // namespace stel
