#include "server/AddressLimits.h"

namespace stel {

AddressLimits::AddressLimits(const ServerOptions& options)
    : maxConnections_(options.maxConnectionsPerAddress),
      maxRooms_(options.maxRoomsPerAddress),
      chat_(options.chatPerMinute) {}

bool AddressLimits::Add(Counts& counts, uint32_t address, size_t most) {
    size_t& held = counts[address];
    if (most > 0 && held >= most) return false;
    ++held;
    return true;
}

void AddressLimits::Remove(Counts& counts, uint32_t address) {
    auto it = counts.find(address);
    if (it != counts.end() && --it->second == 0) counts.erase(it);
}

bool AddressLimits::AddConnection(uint32_t address) {
    std::lock_guard lock(mutex_);
    return Add(connections_, address, maxConnections_);
}

void AddressLimits::RemoveConnection(uint32_t address) {
    std::lock_guard lock(mutex_);
    Remove(connections_, address);
}

bool AddressLimits::AddRoom(uint32_t address) {
    std::lock_guard lock(mutex_);
    return Add(rooms_, address, maxRooms_);
}

void AddressLimits::RemoveRoom(uint32_t address) {
    std::lock_guard lock(mutex_);
    Remove(rooms_, address);
}

bool AddressLimits::AllowChat(uint32_t address, double now) {
    std::lock_guard lock(mutex_);
    return chat_.Allow(address, now);
}

}  // namespace stel
