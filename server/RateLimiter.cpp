/*
 * Refills lazily from the time since the last refill: at 10 per second, 0.5 seconds add 5 tokens.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace stel {

bool RateLimiter::Allow(double now) {
    if (now > last_) {
        tokens_ = std::min(burst_, tokens_ + (now - last_) * rate_);
        last_ = now;
    }
    if (tokens_ < 1) return false;
    tokens_ -= 1;
    return true;
}

}  // namespace stel
