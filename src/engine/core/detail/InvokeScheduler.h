#pragma once
// The named delayed calls of behaviours (Invoke, InvokeRepeating), due at a time on the engine's scaled
// clock. Internal to the engine: behaviours reach it through MonoBehaviour.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace stel {

class MonoBehaviour;

namespace detail {

class InvokeScheduler {
public:
    // rate 0: once; else again every rate seconds after due.
    void Add(MonoBehaviour* owner, const std::string& name, double due, float rate, std::function<void()> fn);
    // name null: every call of the owner.
    void Cancel(const MonoBehaviour* owner, const std::string* name);
    bool Has(const MonoBehaviour* owner, const std::string* name) const;
    // Runs the calls due by now; calls added meanwhile wait for the next run.
    void Run(double now);
    // Forgets cancelled and finished calls; once a frame, when none is running.
    void Compact();
    void Clear() { entries_.clear(); }
    int size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        MonoBehaviour* owner;
        TokenPtr alive;
        std::string name;
        double due;
        float rate;
        std::function<void()> fn;
        bool dead = false;
    };
    std::vector<Entry> entries_;
};

}  // namespace detail
}  // namespace stel
