#pragma once
// Services many ENet hosts from one thread at a cost that follows the traffic, not the number of
// peers. ENet walks every peer of a host each time the host is serviced or flushed, so a thread's
// peers are spread over many small hosts and only those that need it are touched: a host whose
// socket holds datagrams is serviced, a host something was queued on is flushed, and a host left
// alone for a beat is serviced anyway for its resends, pings and time-outs.
#include <chrono>
#include <functional>
#include <unordered_map>
#include <vector>

typedef struct _ENetHost ENetHost;
typedef struct _ENetEvent ENetEvent;

namespace stel {

class EnetHostPump {
public:
    using EventHandler = std::function<void(ENetEvent& event)>;

    EnetHostPump();
    ~EnetHostPump();
    EnetHostPump(const EnetHostPump&) = delete;
    EnetHostPump& operator=(const EnetHostPump&) = delete;

    // The host stays the caller's; it must outlive the pump.
    void Add(ENetHost* host);
    // A descriptor of the caller's (a mailbox's) whose readiness also ends a wait.
    void WakeOn(int descriptor);
    // Sends what is queued, then waits until a socket holds datagrams, a woken descriptor is readable,
    // a beat is due or timeoutMs has passed; true when a woken descriptor is readable.
    bool Wait(int timeoutMs);
    // Services the hosts that need it, handing on every event, then sends what was queued meanwhile.
    void Service(const EventHandler& onEvent);
    // A packet or a goodbye was queued for a peer of this host.
    void Queued(ENetHost* host);

private:
    using Clock = std::chrono::steady_clock;
    struct Slot {
        ENetHost* host;
        Clock::time_point serviced;
        bool queued = false;
    };
    void ServiceHost(Slot& slot, Clock::time_point now, const EventHandler& onEvent);
    void Flush();

    int epoll_ = -1;
    std::vector<Slot> slots_;
    std::unordered_map<ENetHost*, size_t> slotOf_;
    std::vector<size_t> ready_, queued_;
};

}  // namespace stel
