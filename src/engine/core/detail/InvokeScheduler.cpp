/*
 * Keeps delayed calls in one flat list and runs those that are due. Cancelling and finishing only
 * mark an entry dead, so positions hold while callbacks run; Compact erases the marked ones later.
 */
#include "engine/core/detail/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/MonoBehaviour.h"

namespace stel::detail {

void InvokeScheduler::Add(MonoBehaviour* owner, const std::string& name, double due, float rate,
                          std::function<void()> fn) {
    entries_.push_back({owner, owner->Token(), name, due, rate, std::move(fn)});
}

void InvokeScheduler::Cancel(const MonoBehaviour* owner, const std::string* name) {
    for (auto& e : entries_)
        if (e.owner == owner && (!name || e.name == *name)) e.dead = true;
}

bool InvokeScheduler::Has(const MonoBehaviour* owner, const std::string* name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.dead && e.owner == owner && e.alive->object && (!name || e.name == *name);
    });
}

void InvokeScheduler::Run(double now) {
    // Callbacks may append and so reallocate the vector; hence an index and a count fixed up
    // front.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.dead || !e.alive->object) {
            e.dead = true;
            continue;
        }
        if (e.due > now + 1e-9) continue;
        std::function<void()> fn;
        if (e.rate > 0.0f) {
            // Stepping from due, not now, keeps the rhythm: due 1.0 at rate 0.5, run at 1.2, comes
            // next at 1.5.
            e.due += e.rate;
            fn = e.fn;
        } else {
            e.dead = true;
            fn = std::move(e.fn);
        }
        fn();  // may add or cancel entries; `e` is not used after this
    }
}

void InvokeScheduler::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

}  // namespace stel::detail
