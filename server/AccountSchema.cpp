/*
 * Accepts versions 0 through kVersion with an empty string, and answers a negative or later one
 * with the reason.
 */
#include "server/AccountSchema.h"

namespace stel::AccountSchema {

std::string Refusal(int found) {
    if (found >= 0 && found <= kVersion) return {};
    return "the accounts schema is at version " + std::to_string(found) + ", which this server (version " +
           std::to_string(kVersion) + ") does not know: a newer server made it; run that one";
}

}  // namespace stel::AccountSchema
