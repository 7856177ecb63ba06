#pragma once
// What one network thread counts for /metrics. Each counter has one writer, its thread; the metrics
// page reads them from another, so they are atomics updated without a locked instruction.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace stel {

// Why the server closed a connection.
enum class DropReason : uint8_t {
    RateLimited,
    BadMessage,
    NotAuthorized,
    VersionMismatch,
    UserIdInUse,
    Drained,
    Count
};
const char* DropReasonName(DropReason reason);

struct ServerCounters {
    // Upper bounds of the relay time histogram, in microseconds; the last bucket holds the rest.
    static constexpr std::array<double, 8> kRelayBucketsUs{10, 25, 50, 100, 250, 500, 1000, 5000};

    std::atomic<uint64_t> busyMicros{0};  // time spent handling events, for the thread's load
    std::atomic<uint64_t> clients{0};
    std::atomic<uint64_t> rooms{0};
    std::atomic<uint64_t> callsRelayed{0};
    std::atomic<uint64_t> bytesRelayed{0};
    std::atomic<uint64_t> redirects{0};
    std::array<std::atomic<uint64_t>, static_cast<size_t>(DropReason::Count)> dropped{};
    std::array<std::atomic<uint64_t>, kRelayBucketsUs.size() + 1> relayBuckets{};
    std::atomic<uint64_t> relayCount{0};
    std::atomic<double> relaySecondsSum{0};

    static void Add(std::atomic<uint64_t>& counter, uint64_t n = 1) {
        counter.store(counter.load(std::memory_order_relaxed) + n, std::memory_order_relaxed);
    }
    void Drop(DropReason reason) { Add(dropped[static_cast<size_t>(reason)]); }
    void RecordRelay(double micros);
};

}  // namespace stel
