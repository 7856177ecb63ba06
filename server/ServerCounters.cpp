/*
 * Turns drop reasons into metrics labels and sorts relay times into histogram buckets.
 */
#include "server/ServerCounters.h"

#include <algorithm>

namespace stel {

const char* DropReasonName(DropReason reason) {
    switch (reason) {
        case DropReason::RateLimited:
            return "rate_limited";
        case DropReason::BadMessage:
            return "bad_message";
        case DropReason::NotAuthorized:
            return "not_authorized";
        case DropReason::VersionMismatch:
            return "version_mismatch";
        case DropReason::UserIdInUse:
            return "user_id_in_use";
        case DropReason::Drained:
            return "drained";
        case DropReason::Count:
            break;
    }
    return "other";
}

void ServerCounters::RecordRelay(double micros) {
    // Finds the first bound not below the time: 50 us lands in the bucket for 50 and 60 us in the
    // one for 100. Above 5000 the search returns the end, whose index 8 is the extra last bucket.
    auto bucket = std::lower_bound(kRelayBucketsUs.begin(), kRelayBucketsUs.end(), micros);
    Add(relayBuckets[static_cast<size_t>(bucket - kRelayBucketsUs.begin())]);
    Add(relayCount);
    relaySecondsSum.store(relaySecondsSum.load(std::memory_order_relaxed) + micros * 1e-6,
                          std::memory_order_relaxed);
}

}  // namespace stel
