#pragma once
// One network thread of the server: its share of the listening port (small ENet hosts in the
// SO_REUSEPORT group), a port of its own that redirected clients come back on (a group of its own
// hosts), the RoomServer of its connections and the mailbox other threads reach it through. Its
// thread alone touches its hosts and its RoomServer.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "server/AddressLimits.h"
#include "server/EnetHostPump.h"
#include "server/IServerOutput.h"
#include "server/RoomServer.h"
#include "server/ServerOptions.h"
#include "server/ThreadMailbox.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace stel {

class EnetServerHost : public IServerOutput {
public:
    // Thread `index` of the threads in `siblings` (itself among them), all sharing `directory` and the
    // limits of each source address.
    EnetServerHost(const ServerOptions& options, RoomDirectory& directory, AddressLimits& addresses,
                   const std::vector<EnetServerHost*>& siblings, std::atomic<size_t>& clients);
    ~EnetServerHost() override;
    EnetServerHost(const EnetServerHost&) = delete;
    EnetServerHost& operator=(const EnetServerHost&) = delete;

    // Binds its share of the port (0: a free one, which the first thread picks) and its own port;
    // false (and a logged reason) when it cannot.
    bool Start(int index, uint16_t port);
    // Serves until stop is set, then says goodbye to every client.
    void Run(const std::atomic<bool>& stop);
    // The shared port, and the port that clients redirected to this thread come to.
    uint16_t Port() const;
    uint16_t RedirectPort() const;

    // Any thread.
    void Post(std::function<void()> task) { mailbox_.Post(std::move(task)); }
    const ServerCounters& Counters() const { return server_->Counters(); }

    // This thread only (or through Post).
    void Send(SessionId session, std::span<const uint8_t> bytes, NetChannel channel) override;
    void Drop(SessionId session) override;
    RoomServer& Server() { return *server_; }

private:
    double Now() const;
    // Whether a connection just made may stay: within --max-clients, within its address's limit, and
    // not one too many from its address and port on this host, which a single socket could fill.
    bool Admit(ENetPeer* peer);
    // Opens this thread's hosts on port; a new group takes a port no socket holds (a free one for 0).
    bool OpenGroup(uint16_t& port, bool newGroup, const char* what);
    void OnEvent(ENetEvent& event);
    void Shutdown();
    int ThreadOf(SessionId session) const { return static_cast<int>(session & 0xff); }

    ServerOptions options_;
    RoomDirectory& directory_;
    AddressLimits& addresses_;
    const std::vector<EnetServerHost*>& siblings_;
    std::atomic<size_t>& clients_;  // connections of every thread, for --max-clients
    ThreadMailbox mailbox_;
    std::unique_ptr<RoomServer> server_;
    std::vector<ENetHost*> hosts_;  // the shared-port hosts, then the thread's own
    EnetHostPump pump_;
    EnetHostPump::EventHandler onEvent_ = [this](ENetEvent& event) { OnEvent(event); };
    uint16_t port_ = 0, redirectPort_ = 0;
    std::unordered_map<SessionId, ENetPeer*> peers_;
    int index_ = 0;
    uint64_t nextSerial_ = 1;
    std::chrono::steady_clock::time_point epoch_ = std::chrono::steady_clock::now();
};

}  // namespace stel
