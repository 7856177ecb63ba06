/*
 * Queues events and drains them in posting order, so an event posted from inside a callback waits
 * for the current one to finish. Within an event, Notify walks the registered targets.
 */
#include "services/net/CallbackDispatcher.h"

#include <algorithm>

namespace stel {

void CallbackDispatcher::AddTarget(INetworkCallbacks* target) {
    if (std::find(targets_.begin(), targets_.end(), target) == targets_.end()) targets_.push_back(target);
}

void CallbackDispatcher::RemoveTarget(INetworkCallbacks* target) {
    targets_.erase(std::remove(targets_.begin(), targets_.end(), target), targets_.end());
}

void CallbackDispatcher::Post(std::function<void()> event) {
    pending_.push_back(std::move(event));
    if (delivering_) return;
    delivering_ = true;
    while (!pending_.empty()) {
        auto next = std::move(pending_.front());
        pending_.pop_front();
        next();
    }
    delivering_ = false;
}

void CallbackDispatcher::Notify(const std::function<void(INetworkCallbacks&)>& call) {
    // Walks a copy because a callback may add or remove targets: one added midway waits for the
    // next Notify, and one removed midway is skipped by the lookup.
    const std::vector<INetworkCallbacks*> snapshot = targets_;
    for (INetworkCallbacks* target : snapshot) {
        if (std::find(targets_.begin(), targets_.end(), target) != targets_.end()) call(*target);
    }
}

}  // namespace stel
