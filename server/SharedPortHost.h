#pragma once
// ENet hosts that listen on one UDP port together. Each socket of the group is bound with
// SO_REUSEPORT, so the kernel spreads clients over them by address and keeps each client on one
// socket: every network thread serves its own clients with no lock between them.
#include <cstddef>
#include <cstdint>
#include <string>

typedef struct _ENetHost ENetHost;

namespace stel {

// How one thread's share of the clients is spread over its hosts.
struct SharedHostLayout {
    size_t hosts;
    size_t peersPerHost;
    static SharedHostLayout For(size_t maxClients, size_t threads);
};

// A host on bind:port sharing the port with others made the same way; port 0 picks a free port, which
// the returned host's address then holds. nullptr when the socket cannot be bound.
ENetHost* CreateSharedPortHost(const std::string& bind, uint16_t port, size_t peers);
// Whether no socket holds the port, shared or not: the group of one process is never joined by
// another's by mistake.
bool PortIsFree(const std::string& bind, uint16_t port);

}  // namespace stel
