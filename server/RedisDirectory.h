#pragma once
// The room directory shared by several server processes, kept in Redis. Each room is a hash under
// "stelmark:room:NAME" naming the process that hosts it, its address and listing, and a sorted set
// "stelmark:rooms" orders the names by age; each signed-in user id is "stelmark:user:ID", naming the
// process its client is connected to. Every entry expires unless its process refreshes it, so a
// process that dies leaves no ghost rooms. While Redis is away each process serves its own rooms and
// registers them again when it is back. Each chat user id is "stelmark:chatuser:ID", naming the process
// of its connection; a private message to it goes over that process's channel "stelmark:chat:HOST:PORT".
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>

#include "server/IDirectoryBackend.h"
#include "server/RedisConnection.h"
#include "server/RoomDirectory.h"
#include "server/ServerOptions.h"

namespace stel {

class RedisDirectory : public IDirectoryBackend {
public:
    // port: where this process listens, which names it in the directory.
    RedisDirectory(const ServerOptions& options, RoomDirectory& local, uint16_t port);
    ~RedisDirectory() override;

    // Hears the private messages peers relay to a chat user id this process holds, on a thread of the
    // directory's own. Set before Start.
    using RelayedPrivateListener =
        std::function<void(const std::string& target, const ChatPrivateMessageMsg&)>;
    void OnRelayedPrivate(RelayedPrivateListener listener) { relayed_ = std::move(listener); }

    // Parses the address and starts the refresh thread; false when the address is not
    // redis://[:PASSWORD@]HOST:PORT. With a password every connection authenticates with it.
    // Redis itself may be away: the process then serves alone until it answers.
    bool Start();
    // Removes this process's rooms from the directory and stops registering them.
    void Leave();
    bool Up() const { return up_; }

    Claim ClaimName(const std::string& name, uint16_t port) override;
    std::string UniqueName(uint64_t serial) const override;
    std::string UniqueUserId(uint64_t session) const override;
    void ReleaseName(const std::string& name) override;
    Claim ClaimUser(const std::string& userId) override;
    void ReleaseUser(const std::string& userId) override;
    Claim ClaimChatUser(const std::string& userId) override;
    void ReleaseChatUser(const std::string& userId) override;
    bool RelayPrivate(const std::string& target, const ChatPrivateMessageMsg& delivery) override;
    void RoomsChanged() override;
    std::optional<RoomSummary> Lookup(const std::string& name) override;
    std::optional<RoomSummary> LookupRandom(const PropertyTable& expected, uint8_t maxPlayers) override;

private:
    std::unique_ptr<RedisConnection> Connect() const;
    void RefreshLoop();
    void RefreshOnce(std::unique_ptr<RedisConnection>& redis);
    std::vector<std::string> RegisterCommand(const RoomSummary& room) const;
    // Claims or renews the id under key (a user id's or a chat user id's) for this process.
    std::vector<std::string> ClaimIdCommand(const std::string& key) const;
    Claim ClaimId(const std::string& key);
    void ReleaseId(const std::string& key);
    std::string TtlMillis() const;
    void Register(RedisConnection& redis, bool all);
    void RenewUsers(RedisConnection& redis);
    void RenewIds(RedisConnection& redis, const std::vector<std::string>& ids,
                  std::string (*keyOf)(const std::string&), const char* what);
    // The listening thread: this process's chat channel, and the relayed messages that arrive on it.
    void ListenLoop(std::unique_ptr<RedisConnection> redis);
    std::unique_ptr<RedisConnection> Subscribe();
    void DeliverRelayed(const redisReply& push);
    bool HoldsChatUser(const std::string& process, const std::string& userId);
    bool Stopping();
    std::vector<RoomSummary> ReadRooms(RedisConnection& redis);
    // The room an entry's fields (server, info, host, port) describe, when every one is sound; a bad
    // entry is logged, once.
    std::optional<RoomSummary> Checked(const std::string& name, const redisReply& fields);
    void WarnBadEntry(const std::string& name, const std::string& why);
    // One command on the connection the network threads share; callMutex_ held.
    RedisReply Call(const std::vector<std::string>& args);

    ServerOptions options_;
    RoomDirectory& local_;
    std::string serverId_;  // host:port, unique among the processes
    std::string advertisedHost_;
    std::string redisHost_;
    int redisPort_ = 0;
    std::string redisPassword_;
    std::string nameToken_;

    std::mutex callMutex_;  // the network threads share one connection for their rare calls
    std::unique_ptr<RedisConnection> calls_;
    std::chrono::steady_clock::time_point lastCallFailure_;
    std::atomic<bool> up_{false};
    std::atomic<bool> leaving_{false};

    std::mutex wakeMutex_;
    std::condition_variable wake_;
    bool changed_ = false;
    bool stop_ = false;
    bool warned_ = false;                                // the refresh thread's own: Redis was reported away
    std::chrono::steady_clock::time_point nextRenewal_;  // the refresh thread's own
    std::thread refresher_;
    RelayedPrivateListener relayed_;
    std::thread listener_;
    std::mutex badEntriesMutex_;
    std::unordered_set<std::string> badEntriesWarned_;
};

}  // namespace stel
