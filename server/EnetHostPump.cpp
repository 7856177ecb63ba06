/*
 * Drives a set of ENet hosts through one epoll instance, each host known by its index in slots_.
 * The caller alternates Wait, which collects the indices of readable sockets in ready_, with
 * Service, which drains those hosts and any left alone for a beat. Both flush the hosts that
 * Queued has marked. Nothing here locks, so the calls belong on one thread.
 */
#include "server/EnetHostPump.h"

#include <enet/enet.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace stel {
namespace {

// ENet resends after a few round trips and notices a silent peer after seconds; a host with no
// traffic of its own still gets to both this often.
constexpr auto kBeat = std::chrono::milliseconds(20);
// Slot indices count up from zero, so this value cannot collide with one.
constexpr uint64_t kWakeTag = UINT64_MAX;
constexpr int kMaxReadyPerWait = 256;

}  // namespace

EnetHostPump::EnetHostPump() : epoll_(epoll_create1(EPOLL_CLOEXEC)) {}

EnetHostPump::~EnetHostPump() {
    if (epoll_ >= 0) close(epoll_);
}

void EnetHostPump::Add(ENetHost* host) {
    epoll_event watch{};
    watch.events = EPOLLIN;
    watch.data.u64 = slots_.size();
    epoll_ctl(epoll_, EPOLL_CTL_ADD, static_cast<int>(host->socket), &watch);
    slotOf_[host] = slots_.size();
    slots_.push_back(Slot{host, Clock::now()});
}

void EnetHostPump::WakeOn(int descriptor) {
    epoll_event watch{};
    watch.events = EPOLLIN;
    watch.data.u64 = kWakeTag;
    epoll_ctl(epoll_, EPOLL_CTL_ADD, descriptor, &watch);
}

bool EnetHostPump::Wait(int timeoutMs) {
    // What was queued since the last pass leaves now, not once the wait is over.
    Flush();
    int untilBeat = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(kBeat).count());
    epoll_event events[kMaxReadyPerWait];
    // A timeout of 5 waits 5 ms, one of 100 only 20. A failed wait returns -1 and skips the loop.
    int count = epoll_wait(epoll_, events, kMaxReadyPerWait, std::min(timeoutMs, untilBeat));
    bool woken = false;
    for (int i = 0; i < count; ++i) {
        if (events[i].data.u64 == kWakeTag)
            woken = true;
        else
            ready_.push_back(static_cast<size_t>(events[i].data.u64));
    }
    return woken;
}

void EnetHostPump::Service(const EventHandler& onEvent) {
    auto now = Clock::now();
    for (size_t slot : ready_)
        ServiceHost(slots_[slot], now, onEvent);
    ready_.clear();
    // Hosts serviced just above carry the same now, so they are not serviced twice.
    for (Slot& slot : slots_)
        if (now - slot.serviced >= kBeat) ServiceHost(slot, now, onEvent);
    Flush();
}

void EnetHostPump::Flush() {
    for (size_t index : queued_) {
        slots_[index].queued = false;
        enet_host_flush(slots_[index].host);
    }
    queued_.clear();
}

void EnetHostPump::ServiceHost(Slot& slot, Clock::time_point now, const EventHandler& onEvent) {
    slot.serviced = now;
    ENetEvent event;
    int got = enet_host_service(slot.host, &event, 0);
    while (got > 0) {
        onEvent(event);
        // Takes the events already gathered, without another pass over the socket.
        got = enet_host_check_events(slot.host, &event);
    }
}

void EnetHostPump::Queued(ENetHost* host) {
    auto it = slotOf_.find(host);
    if (it == slotOf_.end()) return;
    Slot& slot = slots_[it->second];
    if (slot.queued) return;
    slot.queued = true;
    queued_.push_back(it->second);
}

}  // namespace stel
