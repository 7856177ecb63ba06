#pragma once
// One stelmark-server process: its network threads, the room directory they share (and, when asked,
// the shared directory of several processes), the metrics page, and the drain on SIGTERM.
#include <pthread.h>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/AddressLimits.h"
#include "server/EnetServerHost.h"
#include "server/IAccountQueue.h"
#include "server/RoomDirectory.h"
#include "server/ServerOptions.h"

namespace stel {

class MetricsServer;
class RedisDirectory;
class IScoreProver;
class StoreThread;

class ServerNode {
public:
    // prover proves the scores reported to the accounts' leaderboards; without one every report is
    // refused. It must outlive the node.
    explicit ServerNode(const ServerOptions& options, IScoreProver* prover = nullptr);
    ~ServerNode();
    ServerNode(const ServerNode&) = delete;
    ServerNode& operator=(const ServerNode&) = delete;

    // Binds every thread's sockets and starts serving; false (and a logged reason) when it cannot.
    bool Start();
    // Takes no new rooms, leaves the shared directory, and waits up to the drain time for the running
    // matches to end.
    void Drain();
    // Says goodbye to every client and joins the threads; safe to call twice.
    void Stop();

    uint16_t Port() const { return hosts_.empty() ? 0 : hosts_.front()->Port(); }
    bool Draining() const { return draining_; }
    bool DirectoryUp() const;
    size_t RoomCount() const;
    // The network threads, for a benchmark to pin and time.
    std::vector<pthread_t> NativeThreads();
    // The store thread of accounts and leaderboards, when there is one.
    std::optional<pthread_t> StoreNativeThread();
    // The metrics page's text (Prometheus text format).
    std::string MetricsText() const;
    // The folder of the level and leaderboard catalogues the options name.
    static std::string ContentDir(const ServerOptions& options);

private:
    // A private message a peer process relayed for a chat user of this one.
    void DeliverRelayed(const std::string& target, const ChatPrivateMessageMsg& delivery);
    // The store thread over the accounts database, bounded by the level catalogue; false when either
    // cannot be read.
    bool OpenAccounts(const ScoreLimits& limits);

    ServerOptions options_;
    RoomDirectory directory_;
    AddressLimits addresses_;
    std::unique_ptr<RedisDirectory> shared_;
    std::vector<std::unique_ptr<EnetServerHost>> owned_;
    std::vector<EnetServerHost*> hosts_;
    IScoreProver* prover_;
    // Declared after the hosts, so it stops first: what it still answers goes to live mailboxes.
    std::unique_ptr<StoreThread> store_;
    std::vector<std::unique_ptr<IAccountQueue>> accountQueues_;  // one per network thread
    std::atomic<size_t> clients_{0};
    std::atomic<bool> stop_{false};
    std::atomic<bool> draining_{false};
    std::vector<std::thread> threads_;
    std::unique_ptr<MetricsServer> metrics_;
};

}  // namespace stel
