#include "server/SharedPortHost.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "services/net/NetChannel.h"

namespace stel {
namespace {

// Room for a burst of packets while a thread is busy; the kernel caps it at its own maximum.
constexpr int kSocketBufferBytes = 4 * 1024 * 1024;
// ENet walks every peer of a host whenever it services it, so a thread's clients are spread over many
// small hosts. The kernel hashes each client to one socket of the port, which spreads them evenly but
// not exactly: each host has room for six standard deviations above its share.
constexpr double kPeersPerHost = 64;
constexpr size_t kMaxPeersPerHost = 4000;  // ENet's own limit is 4095

int BindSocket(const std::string& bind, uint16_t port, bool shared, ENetAddress& bound) {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return -1;
    int on = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    if ((shared && setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) != 0) ||
        inet_pton(AF_INET, bind.c_str(), &address.sin_addr) != 1 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        return -1;
    }
    bound.host = address.sin_addr.s_addr;
    bound.port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

SharedHostLayout SharedHostLayout::For(size_t maxClients, size_t threads) {
    double share = static_cast<double>(maxClients) / static_cast<double>(std::max<size_t>(1, threads));
    size_t hosts = std::max<size_t>(1, static_cast<size_t>(std::ceil(share / kPeersPerHost)));
    double mean = share / static_cast<double>(hosts);
    auto peers = static_cast<size_t>(mean + 6 * std::sqrt(mean)) + 16;
    return {hosts, std::min(kMaxPeersPerHost, peers)};
}

ENetHost* CreateSharedPortHost(const std::string& bind, uint16_t port, size_t peers) {
    ENetAddress bound{};
    int fd = BindSocket(bind, port, true, bound);
    if (fd < 0) return nullptr;
    // ENet binds no socket for a host made without an address; it is given the shared one instead.
    ENetHost* host = enet_host_create(nullptr, peers, kNetChannelCount, 0, 0);
    if (!host) {
        close(fd);
        return nullptr;
    }
    enet_socket_destroy(host->socket);
    host->socket = fd;
    host->address = bound;
    enet_socket_set_option(fd, ENET_SOCKOPT_NONBLOCK, 1);
    enet_socket_set_option(fd, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    enet_socket_set_option(fd, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
    return host;
}

uint16_t PortForNewGroup(const std::string& bind, uint16_t port) {
    ENetAddress bound{};
    int fd = BindSocket(bind, port, false, bound);
    if (fd < 0) return 0;
    close(fd);
    return bound.port;
}

}  // namespace stel
