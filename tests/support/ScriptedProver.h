#pragma once
// A prover for tests: settles each proof at once with a set verdict, or holds it until the test settles it.
#include <deque>
#include <mutex>
#include <optional>

#include "server/IScoreProver.h"

namespace stel::testing {

class ScriptedProver : public IScoreProver {
public:
    static ReplayVerdict PlaysBack() { return {true, "", {}, {}, {}}; }
    static ReplayVerdict DiffersAt(std::string why) { return {false, std::move(why), {}, {}, {}}; }

    // Every proof settled at once with this verdict; none: each is held for Settle.
    explicit ScriptedProver(std::optional<ReplayVerdict> always = std::nullopt, size_t room = 8)
        : always_(std::move(always)), room_(room) {}

    bool Prove(Replay replay, std::function<void(ReplayVerdict)> done) override {
        std::unique_lock lock(mutex_);
        if (held_.size() >= room_) return false;
        asked_.push_back(replay);
        if (!always_) {
            held_.push_back(std::move(done));
            return true;
        }
        lock.unlock();
        done(*always_);
        return true;
    }
    // Settles the oldest proof held; false when none is.
    bool Settle(const ReplayVerdict& verdict) {
        std::function<void(ReplayVerdict)> done;
        {
            std::lock_guard lock(mutex_);
            if (held_.empty()) return false;
            done = std::move(held_.front());
            held_.pop_front();
        }
        done(verdict);
        return true;
    }
    size_t held() const {
        std::lock_guard lock(mutex_);
        return held_.size();
    }
    std::vector<Replay> asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    std::optional<ReplayVerdict> always_;
    size_t room_;
    mutable std::mutex mutex_;
    std::deque<std::function<void(ReplayVerdict)>> held_;
    std::vector<Replay> asked_;
};

}  // namespace stel::testing
