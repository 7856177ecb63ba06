/*
 * Runs the server process: one EnetServerHost per network thread around a shared room directory,
 * with an optional accounts store, Redis directory and metrics page. Start wires everything on the
 * calling thread and launches the network threads last. Drain stops new rooms and waits for the
 * running ones; Stop joins the threads, then takes down the metrics page and the shared directory.
 * Once the threads run, work for a host goes through Post, while its counters are read directly as
 * atomics. A non-empty threads_ tells Drain and Stop that the node is running.
 */
#include "server/ServerNode.h"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <sstream>

#include "server/AccountStoreOpener.h"
#include "server/MetricsServer.h"
#include "server/RedisDirectory.h"
#include "server/ScoreLimits.h"
#include "server/StoreThread.h"
#include "services/net/MessageCodec.h"

namespace stel {
namespace {

// Relaxed is enough because each counter is read on its own; a sum may mix slightly different
// moments.
uint64_t Read(const std::atomic<uint64_t>& counter) {
    return counter.load(std::memory_order_relaxed);
}

}  // namespace

// An explicit option wins over the environment, and a variable set to an empty string counts as
// unset.
std::string ServerNode::ContentDir(const ServerOptions& options) {
    if (!options.content.empty()) return options.content;
    if (const char* dir = std::getenv("STELMARK_CONTENT_DIR"); dir && *dir) return dir;
    return STELMARK_BUILT_CONTENT_DIR;
}

ServerNode::ServerNode(const ServerOptions& options, IScoreProver* prover)
    : options_(options), directory_(options.maxRooms), addresses_(options), prover_(prover) {
    // At least one host must exist, since DeliverRelayed takes hosts_.front() without checking.
    options_.threads = std::max<size_t>(1, options_.threads);
}

ServerNode::~ServerNode() {
    Stop();
}

bool ServerNode::OpenAccounts(const ScoreLimits& limits) {
    std::string error;
    auto store = AccountStoreOpener::Open(options_.database, error);
    if (!store) {
        spdlog::error("cannot open the accounts database {}: {}",
                      AccountStoreOpener::Label(options_.database), error);
        return false;
    }
    const AccountRules rules{options_.newAccountsPerMinute, options_.reportsPerMinute,
                             options_.replaysPerBoard};
    store_ = std::make_unique<StoreThread>(std::make_unique<AccountService>(std::move(store), limits, rules),
                                           prover_);
    return true;
}

bool ServerNode::Start() {
    std::string error;
    // Loaded even without an accounts database, because each host needs the best shot score.
    const std::optional<ScoreLimits> limits = ScoreLimits::Load(ContentDir(options_), error);
    if (!limits) {
        spdlog::error("cannot read the level catalogue, which bounds scores: {}", error);
        return false;
    }
    if (!options_.database.empty() && !OpenAccounts(*limits)) return false;
    uint16_t port = options_.port;
    for (size_t t = 0; t < options_.threads; ++t) {
        owned_.push_back(std::make_unique<EnetServerHost>(options_, directory_, addresses_, hosts_, clients_));
        EnetServerHost* host = owned_.back().get();
        hosts_.push_back(host);
        if (!host->Start(static_cast<int>(t), port)) return false;
        // Calling the server directly works here because its thread does not run yet; later
        // changes, as in Drain, go through Post.
        host->Server().SetBestShotScore(limits->BestShot());
        if (store_) {
            // Tasks from the store come back through this host's Post. The RoomServer keeps only a
            // raw pointer to the queue, so accountQueues_ must hold it for as long as the server
            // may use it.
            accountQueues_.push_back(
                store_->QueueFor([host](std::function<void()> task) { host->Post(std::move(task)); }));
            host->Server().SetAccounts(accountQueues_.back().get());
        }
        // The next host starts from the port this one reports, and the last value is what the
        // shared directory and the log receive.
        port = host->Port();
    }
    if (!options_.directory.empty()) {
        shared_ = std::make_unique<RedisDirectory>(options_, directory_, port);
        // The handler is set before Start so that no relayed message can arrive without one, and
        // the backend is attached only once Start has succeeded.
        shared_->OnRelayedPrivate([this](const std::string& target, const ChatPrivateMessageMsg& delivery) {
            DeliverRelayed(target, delivery);
        });
        if (!shared_->Start()) return false;
        directory_.SetBackend(shared_.get());
    }
    if (!options_.metrics.empty()) {
        // The page reads hosts_ without a lock, which relies on the list being complete before the
        // page starts.
        metrics_ =
            std::make_unique<MetricsServer>([this] { return MetricsText(); }, [this] { return !draining_; });
        if (!metrics_->Start(options_.metrics)) return false;
    }
    spdlog::info("listening on {}:{} ({} threads, at most {} clients, {} rooms)", options_.bind, port,
                 options_.threads, options_.maxClients, options_.maxRooms);
    // Last, so that each failure above returns before any network thread runs.
    for (EnetServerHost* host : hosts_)
        threads_.emplace_back([this, host] { host->Run(stop_); });
    return true;
}

void ServerNode::Drain() {
    // The order of the tests matters: before Start nothing is marked as draining, and of several
    // calls only the first goes on.
    if (threads_.empty() || draining_.exchange(true)) return;
    spdlog::info("draining: no new rooms; {} rooms may run for up to {} s", RoomCount(),
                 options_.drainSeconds);
    for (EnetServerHost* host : hosts_)
        host->Post([host] { host->Server().SetDraining(true); });
    if (shared_) shared_->Leave();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(options_.drainSeconds);
    while (RoomCount() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    size_t left = RoomCount();
    if (left > 0) spdlog::warn("drained: {} rooms still running are closed", left);
    // Posted even when no room is left, since connections outside rooms may still be open.
    for (EnetServerHost* host : hosts_)
        host->Post([host] { host->Server().DropAll(); });
}

void ServerNode::Stop() {
    if (threads_.empty()) return;
    stop_ = true;
    for (std::thread& t : threads_)
        t.join();
    threads_.clear();
    // The page goes before shared_ because its text asks shared_ whether it is up.
    metrics_.reset();
    if (shared_) {
        // Detached before it is destroyed, so that directory_ is not left pointing at a dead
        // backend; the network threads have already been joined.
        directory_.SetBackend(nullptr);
        shared_.reset();
    }
    spdlog::info("stopped");
}

void ServerNode::DeliverRelayed(const std::string& target, const ChatPrivateMessageMsg& delivery) {
    // Only to a chat user of this process; one who has gone meanwhile misses it.
    std::optional<SessionId> session = directory_.FindChatUser(target);
    if (!session) return;
    // The first thread hands it on to the thread that holds the connection.
    EnetServerHost* first = hosts_.front();
    // The message is encoded now and captured by value, so the task does not need delivery to
    // outlive this call.
    first->Post([first, session = *session, bytes = EncodeMessage(ServerMessage{delivery})] {
        first->Send(session, bytes, NetChannel::Reliable);
    });
}

bool ServerNode::DirectoryUp() const {
    return shared_ && shared_->Up();
}

size_t ServerNode::RoomCount() const {
    size_t rooms = 0;
    for (const EnetServerHost* host : hosts_)
        rooms += Read(host->Counters().rooms);
    return rooms;
}

std::optional<pthread_t> ServerNode::StoreNativeThread() {
    if (!store_) return std::nullopt;
    return store_->NativeThread();
}

// Empty before Start and after Stop; otherwise in the order of hosts_, so index t is network
// thread t.
std::vector<pthread_t> ServerNode::NativeThreads() {
    std::vector<pthread_t> handles;
    for (std::thread& t : threads_)
        handles.push_back(t.native_handle());
    return handles;
}

std::string ServerNode::MetricsText() const {
    std::ostringstream out;
    // Writes one header, then a sample per host. A host's place in hosts_ is the thread number it
    // was started with, so the label matches it.
    auto perThread = [&](const char* name, const char* type, const char* help, auto value) {
        out << "# HELP " << name << ' ' << help << "\n# TYPE " << name << ' ' << type << '\n';
        for (size_t t = 0; t < hosts_.size(); ++t)
            out << name << "{thread=\"" << t << "\"} " << value(hosts_[t]->Counters()) << '\n';
    };
    perThread("stelmark_rooms", "gauge", "Rooms hosted.",
              [](const ServerCounters& c) { return Read(c.rooms); });
    perThread("stelmark_clients", "gauge", "Connections open.",
              [](const ServerCounters& c) { return Read(c.clients); });
    perThread("stelmark_calls_relayed_total", "counter", "Remote calls and state updates relayed.",
              [](const ServerCounters& c) { return Read(c.callsRelayed); });
    perThread("stelmark_bytes_relayed_total", "counter", "Bytes sent for relayed calls and state updates.",
              [](const ServerCounters& c) { return Read(c.bytesRelayed); });
    perThread("stelmark_redirects_total", "counter",
              "Clients sent to a room another thread or process hosts.",
              [](const ServerCounters& c) { return Read(c.redirects); });
    perThread("stelmark_thread_busy_seconds_total", "counter", "Time each network thread spent working.",
              [](const ServerCounters& c) { return static_cast<double>(Read(c.busyMicros)) * 1e-6; });

    out << "# HELP stelmark_clients_dropped_total Connections the server closed, by reason.\n"
           "# TYPE stelmark_clients_dropped_total counter\n";
    for (size_t r = 0; r < static_cast<size_t>(DropReason::Count); ++r) {
        uint64_t sum = 0;
        for (const EnetServerHost* host : hosts_)
            sum += Read(host->Counters().dropped[r]);
        out << "stelmark_clients_dropped_total{reason=\"" << DropReasonName(static_cast<DropReason>(r))
            << "\"} " << sum << '\n';
    }

    out << "# HELP stelmark_relay_seconds Time from a call's arrival to its copies being queued.\n"
           "# TYPE stelmark_relay_seconds histogram\n";
    // Not reset between buckets, because each bucket of a Prometheus histogram includes the
    // smaller ones: 3 relays in the first and 2 in the second are written as 3 and 5. The loop
    // goes one step past the bounds to reach the +Inf bucket.
    uint64_t cumulative = 0;
    double sum = 0;
    for (size_t b = 0; b <= ServerCounters::kRelayBucketsUs.size(); ++b) {
        for (const EnetServerHost* host : hosts_)
            cumulative += Read(host->Counters().relayBuckets[b]);
        out << "stelmark_relay_seconds_bucket{le=\"";
        if (b < ServerCounters::kRelayBucketsUs.size())
            out << ServerCounters::kRelayBucketsUs[b] * 1e-6;
        else
            out << "+Inf";
        out << "\"} " << cumulative << '\n';
    }
    for (const EnetServerHost* host : hosts_)
        sum += host->Counters().relaySecondsSum.load(std::memory_order_relaxed);
    // The count is the bucket total rather than relayCount, so it equals the +Inf bucket even
    // while the threads keep counting.
    out << "stelmark_relay_seconds_sum " << sum << "\nstelmark_relay_seconds_count " << cumulative << '\n';

    out << "# HELP stelmark_draining 1 while the server drains after SIGTERM.\n# TYPE stelmark_draining "
           "gauge\n"
        << "stelmark_draining " << (draining_ ? 1 : 0) << '\n';
    // Left out when no shared directory is configured, so that a 0 means one that does not answer.
    if (shared_)
        out << "# HELP stelmark_directory_up 1 while the shared room directory answers.\n"
               "# TYPE stelmark_directory_up gauge\nstelmark_directory_up "
            << (DirectoryUp() ? 1 : 0) << '\n';
    return out.str();
}

}  // namespace stel
