#pragma once
// A token bucket per connection: each message takes a token, tokens come back at a fixed rate up to
// the burst size.
namespace stel {

class RateLimiter {
public:
    RateLimiter(double perSecond, double burst) : rate_(perSecond), burst_(burst), tokens_(burst) {}
    // True when a message at time now (seconds) is within the rate.
    bool Allow(double now);
    // True when the bucket would be full again at time now, as if nothing had been sent.
    bool Refilled(double now) const { return tokens_ + (now - last_) * rate_ >= burst_; }

private:
    double rate_;
    double burst_;
    double tokens_;
    double last_ = 0;
};

}  // namespace stel
