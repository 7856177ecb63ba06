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

// A host on bind:port sharing the port with others made the same way. nullptr when the socket cannot
// be bound.
ENetHost* CreateSharedPortHost(const std::string& bind, uint16_t port, size_t peers);
// The port a new group should take: the one asked for when no socket holds it, shared or not, else 0;
// for 0, a port no socket holds. The kernel would give a shared socket asking for port 0 a port of
// another process's group, and a group joined by mistake splits that process's clients.
uint16_t PortForNewGroup(const std::string& bind, uint16_t port);

}  // namespace stel
