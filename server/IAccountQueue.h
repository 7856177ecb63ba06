#pragma once
// How a network thread hands game services requests to the store, which answers them off that thread:
// done runs later on the thread that asked, once per request, in the order the requests were handed.
// Forget, in that same order, tells it a connection that asked has closed.
#include <functional>

#include "server/AccountService.h"

namespace stel {

class IAccountQueue {
public:
    virtual ~IAccountQueue() = default;
    virtual void Submit(AccountRequest request, std::function<void(AccountAnswer)> done) = 0;
    virtual void Forget(SessionId session) = 0;
};

}  // namespace stel
