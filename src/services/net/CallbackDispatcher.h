#pragma once
// Delivers client events to the registered callback targets in one order. An event posted while
// another is being delivered (a callback writing a property) runs right after it, never nested, so
// every target sees every change in the same order.
#include <deque>
#include <functional>
#include <vector>

#include "services/net/INetworkCallbacks.h"

namespace stel {

class CallbackDispatcher {
public:
    void AddTarget(INetworkCallbacks* target);
    void RemoveTarget(INetworkCallbacks* target);
    void Post(std::function<void()> event);
    // Calls every target that is still registered when its turn comes.
    void Notify(const std::function<void(INetworkCallbacks&)>& call);
    void Clear() { pending_.clear(); }

private:
    std::vector<INetworkCallbacks*> targets_;
    std::deque<std::function<void()>> pending_;
    bool delivering_ = false;
};

}  // namespace stel
