#pragma once
// What one source address may hold across every network thread of this process: connections and
// rooms at once, and chat messages a minute, so that one machine cannot take what is meant for many.
// Players behind one address (a carrier's, an office's) share its limits, which a deployment sizes for
// them. 0 turns a limit off. One lock, taken only when a connection comes or goes, a room is made or
// closed, or a chat message is sent: never on a room's relay.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "server/KeyedRateLimiter.h"
#include "server/ServerOptions.h"

namespace stel {

class AddressLimits {
public:
    explicit AddressLimits(const ServerOptions& options);

    // False, counting nothing, when the address holds its most already.
    bool AddConnection(uint32_t address);
    void RemoveConnection(uint32_t address);
    bool AddRoom(uint32_t address);
    void RemoveRoom(uint32_t address);
    bool AllowChat(uint32_t address, double now);

private:
    using Counts = std::unordered_map<uint32_t, size_t>;
    static bool Add(Counts& counts, uint32_t address, size_t most);
    static void Remove(Counts& counts, uint32_t address);

    const size_t maxConnections_, maxRooms_;
    std::mutex mutex_;
    Counts connections_, rooms_;
    KeyedRateLimiter<uint32_t> chat_;
};

}  // namespace stel
