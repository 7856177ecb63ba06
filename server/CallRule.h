#pragma once
// What the server checks in the game's own remote calls beyond the protocol's bounds. A shooter's
// client judges its own shots and tells its rival the score ("RPCShotScore", one i32), which the
// rival adds to that shooter's total: the server relays only a score a shot can make.
#include <cstdint>
#include <string>

#include "services/net/NetValue.h"

namespace stel::CallRule {

// Empty when the call may be relayed, else why not.
std::string Check(const std::string& method, const NetArgs& args, int32_t bestShot);

}  // namespace stel::CallRule
