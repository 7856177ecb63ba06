/*
 * Narrows the network client's time to float for the match code.
 */
#include "match/NetworkClock.h"

#include "services/net/NetworkClient.h"

namespace stel {

float NetworkClock::Now() {
    return static_cast<float>(NetworkClient::Instance().Time());
}

}  // namespace stel
