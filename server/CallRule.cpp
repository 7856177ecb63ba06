#include "server/CallRule.h"

namespace stel::CallRule {

std::string Check(const std::string& method, const NetArgs& args, int32_t bestShot) {
    if (method != "RPCShotScore") return {};
    const auto* score = args.size() == 1 ? std::get_if<int32_t>(&args[0]) : nullptr;
    if (score && *score >= 0 && *score <= bestShot) return {};
    return "a shot's score is one whole number from 0 to " + std::to_string(bestShot);
}

}  // namespace stel::CallRule
