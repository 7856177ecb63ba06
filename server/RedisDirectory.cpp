#include "server/RedisDirectory.h"

#include <spdlog/spdlog.h>

#include <random>
#include <regex>

#include "services/net/NetLimits.h"
#include "services/net/WireReader.h"
#include "services/net/WireWriter.h"

#include "server/RedisConnection.h"

namespace stel {
namespace {

constexpr double kCallTimeoutSeconds = 0.2;
constexpr auto kReconnectInterval = std::chrono::milliseconds(500);
constexpr auto kLongestRefresh = std::chrono::milliseconds(500);
const std::string kRooms = "stelmark:rooms";  // every registered room, by age
const std::string kOpen = "stelmark:open";    // the rooms random matchmaking may use, by age

std::string RoomKey(const std::string& name) {
    return "stelmark:room:" + name;
}

std::string UserKey(const std::string& userId) {
    return "stelmark:user:" + userId;
}

// Claims or renews a user id for this process unless another holds it; 0 when another does.
const std::string kClaimUserScript = R"(
local owner = redis.call('GET', KEYS[1])
if owner and owner ~= ARGV[1] then return 0 end
redis.call('SET', KEYS[1], ARGV[1], 'PX', ARGV[2])
return 1
)";

const std::string kReleaseUserScript = R"(
if redis.call('GET', KEYS[1]) == ARGV[1] then redis.call('DEL', KEYS[1]) end
return 1
)";

// Claims or refreshes a room for this process unless another holds it; 0 when another does.
const std::string kRegisterScript = R"(
local owner = redis.call('HGET', KEYS[1], 'server')
if owner and owner ~= ARGV[1] then return 0 end
redis.call('HSET', KEYS[1], 'server', ARGV[1], 'host', ARGV[3], 'port', ARGV[4], 'info', ARGV[5],
           'gameType', ARGV[8], 'players', ARGV[9])
redis.call('PEXPIRE', KEYS[1], ARGV[2])
redis.call('ZADD', KEYS[2], 'NX', ARGV[6], ARGV[7])
if ARGV[10] == '1' then redis.call('ZADD', KEYS[3], 'NX', ARGV[6], ARGV[7])
else redis.call('ZREM', KEYS[3], ARGV[7]) end
return 1
)";

const std::string kReleaseScript = R"(
if redis.call('HGET', KEYS[1], 'server') == ARGV[1] then
  redis.call('DEL', KEYS[1])
  redis.call('ZREM', KEYS[2], ARGV[2])
  redis.call('ZREM', KEYS[3], ARGV[2])
end
return 1
)";

std::string Encode(const RoomSummary& room) {
    WireWriter writer;
    const_cast<RoomInfo&>(room.listing).Fields(writer);
    writer.Table(room.properties);
    writer.F64(static_cast<double>(room.createdMs));
    std::vector<uint8_t> bytes = writer.Take();
    return std::string(bytes.begin(), bytes.end());
}

std::optional<RoomSummary> Decode(const redisReply* info, const redisReply* host, const redisReply* port) {
    if (!info || info->type != REDIS_REPLY_STRING || info->len == 0 || !host ||
        host->type != REDIS_REPLY_STRING || !port || port->type != REDIS_REPLY_STRING)
        return std::nullopt;
    RoomSummary room;
    WireReader reader(std::span(reinterpret_cast<const uint8_t*>(info->str), info->len),
                      NetLimits::kMaxListEntries);
    room.listing.Fields(reader);
    reader.Table(room.properties);
    double created = 0;
    reader.F64(created);
    if (!reader.Ok() || !reader.AtEnd()) return std::nullopt;
    room.createdMs = static_cast<uint64_t>(created);
    room.host.assign(host->str, host->len);
    room.port = static_cast<uint16_t>(std::atoi(port->str));
    return room;
}

std::string GameTypeOf(const RoomSummary& room) {
    auto it = room.properties.find("gameType");
    if (it == room.properties.end()) return "";
    if (auto* i = std::get_if<int32_t>(&it->second)) return std::to_string(*i);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return "";
}

}  // namespace

RedisDirectory::RedisDirectory(const ServerOptions& options, RoomDirectory& local, uint16_t port)
    : options_(options), local_(local) {
    advertisedHost_ = options.advertise.empty() ? options.bind : options.advertise;
    serverId_ = advertisedHost_ + ":" + std::to_string(port);
    std::random_device random;
    nameToken_ = fmt::format("{:08x}", random());
}

RedisDirectory::~RedisDirectory() {
    {
        std::lock_guard lock(wakeMutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (refresher_.joinable()) refresher_.join();
}

bool RedisDirectory::Start() {
    std::smatch match;
    static const std::regex address(R"(redis://([^:/]+):([0-9]+)/?)");
    if (!std::regex_match(options_.directory, match, address)) {
        spdlog::error("directory address {} is not redis://HOST:PORT", options_.directory);
        return false;
    }
    redisHost_ = match[1];
    redisPort_ = std::stoi(match[2]);
    if (advertisedHost_ == "0.0.0.0")
        spdlog::warn("directory: listening on every address; --advertise should name the one clients reach");
    up_ = RedisConnection(redisHost_, redisPort_, kCallTimeoutSeconds).Ok();
    spdlog::info("directory: Redis at {}:{} {}", redisHost_, redisPort_,
                 up_ ? "answers" : "does not answer yet");
    refresher_ = std::thread([this] { RefreshLoop(); });
    return true;
}

void RedisDirectory::Leave() {
    leaving_ = true;
    std::lock_guard lock(callMutex_);
    for (const RoomSummary& room : local_.LocalRooms())
        Call({"EVAL", kReleaseScript, "3", RoomKey(room.listing.name), kRooms, kOpen, serverId_,
              room.listing.name});
    // Players of a draining process may sign in elsewhere at once.
    for (const std::string& userId : local_.LocalUsers())
        Call({"EVAL", kReleaseUserScript, "1", UserKey(userId), serverId_});
    spdlog::info("directory: left, {} rooms removed", local_.LocalRoomCount());
}

RedisReply RedisDirectory::Call(const std::vector<std::string>& args) {
    // While Redis is away a network thread tries it at most once per reconnect interval, so that no
    // thread waits on it often; a connection that broke (Redis restarted) gets one fresh try.
    auto now = std::chrono::steady_clock::now();
    if (!up_ && now - lastCallFailure_ < kReconnectInterval) return RedisReply(nullptr, freeReplyObject);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!calls_ || !calls_->Ok())
            calls_ = std::make_unique<RedisConnection>(redisHost_, redisPort_, kCallTimeoutSeconds);
        if (auto reply = calls_->Command(args)) return reply;
        calls_.reset();
    }
    up_ = false;
    lastCallFailure_ = now;
    return RedisReply(nullptr, freeReplyObject);
}

IDirectoryBackend::Claim RedisDirectory::ClaimName(const std::string& name, uint16_t port) {
    std::lock_guard lock(callMutex_);
    // Findable by name at once; its listing follows with the next registration.
    RoomSummary claimed;
    claimed.listing.name = name;
    claimed.port = port;
    auto result = Call(RegisterCommand(claimed));
    if (!result || result->type != REDIS_REPLY_INTEGER) return Claim::Unavailable;
    RoomsChanged();
    return result->integer == 1 ? Claim::Claimed : Claim::Taken;
}

std::string RedisDirectory::UniqueName(uint64_t serial) const {
    return "Room-" + nameToken_ + "-" + std::to_string(serial);
}

void RedisDirectory::ReleaseName(const std::string& name) {
    if (leaving_) return;
    std::lock_guard lock(callMutex_);
    Call({"EVAL", kReleaseScript, "3", RoomKey(name), kRooms, kOpen, serverId_, name});
}

IDirectoryBackend::Claim RedisDirectory::ClaimUser(const std::string& userId) {
    if (leaving_) return Claim::Unavailable;
    std::lock_guard lock(callMutex_);
    auto result = Call(ClaimUserCommand(userId));
    if (!result || result->type != REDIS_REPLY_INTEGER) return Claim::Unavailable;
    return result->integer == 1 ? Claim::Claimed : Claim::Taken;
}

void RedisDirectory::ReleaseUser(const std::string& userId) {
    if (leaving_) return;
    std::lock_guard lock(callMutex_);
    Call({"EVAL", kReleaseUserScript, "1", UserKey(userId), serverId_});
}

void RedisDirectory::RoomsChanged() {
    {
        std::lock_guard lock(wakeMutex_);
        changed_ = true;
    }
    wake_.notify_all();
}

std::optional<RoomSummary> RedisDirectory::Lookup(const std::string& name) {
    std::lock_guard lock(callMutex_);
    auto reply = Call({"HMGET", RoomKey(name), "server", "info", "host", "port"});
    if (!reply || reply->type != REDIS_REPLY_ARRAY || reply->elements != 4) return std::nullopt;
    return Decode(reply->element[1], reply->element[2], reply->element[3]);
}

std::optional<RoomSummary> RedisDirectory::LookupRandom(const PropertyTable& expected, uint8_t maxPlayers) {
    std::lock_guard lock(callMutex_);
    auto names = Call({"ZRANGE", kOpen, "0", std::to_string(NetLimits::kMaxListedRooms - 1)});
    if (!names || names->type != REDIS_REPLY_ARRAY) return std::nullopt;
    std::vector<std::vector<std::string>> reads;
    for (size_t i = 0; i < names->elements; ++i)
        reads.push_back({"HMGET", RoomKey(std::string(names->element[i]->str, names->element[i]->len)),
                         "server", "info", "host", "port"});
    for (auto& reply : calls_->Pipeline(reads)) {
        if (!reply || reply->type != REDIS_REPLY_ARRAY || reply->elements != 4) continue;
        const redisReply* server = reply->element[0];
        if (server->type == REDIS_REPLY_STRING && serverId_ == std::string(server->str, server->len))
            continue;
        auto room = Decode(reply->element[1], reply->element[2], reply->element[3]);
        if (room && room->MatchesRandom(expected, maxPlayers)) return room;
    }
    return std::nullopt;
}

std::string RedisDirectory::TtlMillis() const {
    return std::to_string(static_cast<long long>(options_.directoryTtlSeconds * 1000));
}

std::vector<std::string> RedisDirectory::ClaimUserCommand(const std::string& userId) const {
    return {"EVAL", kClaimUserScript, "1", UserKey(userId), serverId_, TtlMillis()};
}

std::vector<std::string> RedisDirectory::RegisterCommand(const RoomSummary& room) const {
    const RoomInfo& l = room.listing;
    return {"EVAL",
            kRegisterScript,
            "3",
            RoomKey(l.name),
            kRooms,
            kOpen,
            serverId_,
            TtlMillis(),
            advertisedHost_,
            std::to_string(room.port),
            Encode(room),
            std::to_string(room.createdMs),
            l.name,
            GameTypeOf(room),
            std::to_string(l.playerCount),
            room.MatchesRandom({}, 0) ? "1" : "0"};
}

void RedisDirectory::Register(RedisConnection& redis, bool all) {
    // A room released meanwhile must not come back: its release waits for this registration to finish.
    std::lock_guard lock(callMutex_);
    std::vector<std::vector<std::string>> writes;
    std::vector<RoomSummary> rooms = local_.TakeChangedRooms();
    if (all) rooms = local_.LocalRooms();
    for (const RoomSummary& room : rooms)
        writes.push_back(RegisterCommand(room));
    auto replies = redis.Pipeline(writes);
    for (size_t i = 0; i < replies.size(); ++i)
        if (replies[i] && replies[i]->type == REDIS_REPLY_INTEGER && replies[i]->integer == 0)
            spdlog::error("directory: room {} is registered by another process", rooms[i].listing.name);
    if (all) RenewUsers(redis);
}

void RedisDirectory::RenewUsers(RedisConnection& redis) {
    std::vector<std::string> users = local_.LocalUsers();
    std::vector<std::vector<std::string>> writes;
    for (const std::string& userId : users)
        writes.push_back(ClaimUserCommand(userId));
    auto replies = redis.Pipeline(writes);
    // Only after Redis was away: another process signed the same id in meanwhile.
    for (size_t i = 0; i < replies.size(); ++i)
        if (replies[i] && replies[i]->type == REDIS_REPLY_INTEGER && replies[i]->integer == 0)
            spdlog::warn("directory: user id {} is signed in on another process too", users[i]);
}

std::vector<RoomSummary> RedisDirectory::ReadRooms(RedisConnection& redis) {
    std::vector<RoomSummary> rooms;
    auto names = redis.Command({"ZRANGE", kRooms, "0", std::to_string(NetLimits::kMaxListedRooms - 1)});
    if (!names || names->type != REDIS_REPLY_ARRAY) return rooms;
    std::vector<std::string> keys;
    std::vector<std::vector<std::string>> reads;
    for (size_t i = 0; i < names->elements; ++i) {
        keys.emplace_back(names->element[i]->str, names->element[i]->len);
        reads.push_back({"HMGET", RoomKey(keys.back()), "server", "info", "host", "port"});
    }
    std::vector<std::vector<std::string>> stale;
    auto replies = redis.Pipeline(reads);
    for (size_t i = 0; i < replies.size(); ++i) {
        const auto& reply = replies[i];
        if (!reply || reply->type != REDIS_REPLY_ARRAY || reply->elements != 4) continue;
        const redisReply* server = reply->element[0];
        if (server->type != REDIS_REPLY_STRING) {
            // Expired: its process is gone.
            stale.push_back({"ZREM", kRooms, keys[i]});
            stale.push_back({"ZREM", kOpen, keys[i]});
            continue;
        }
        if (serverId_ == std::string(server->str, server->len)) continue;
        if (auto room = Decode(reply->element[1], reply->element[2], reply->element[3]))
            rooms.push_back(*room);
    }
    if (!stale.empty()) redis.Pipeline(stale);
    return rooms;
}

void RedisDirectory::RefreshLoop() {
    auto refresh = std::min<std::chrono::milliseconds>(
        kLongestRefresh,
        std::chrono::milliseconds(static_cast<long long>(options_.directoryTtlSeconds * 1000 / 3)));
    std::unique_ptr<RedisConnection> redis;
    while (true) {
        if (!leaving_) RefreshOnce(redis);
        std::unique_lock lock(wakeMutex_);
        wake_.wait_for(lock, up_ ? refresh : kReconnectInterval, [this] { return stop_ || changed_; });
        if (stop_) return;
        changed_ = false;
    }
}

void RedisDirectory::RefreshOnce(std::unique_ptr<RedisConnection>& redis) {
    bool fresh = false;
    if (!redis || !redis->Ok()) {
        fresh = true;
        redis = std::make_unique<RedisConnection>(redisHost_, redisPort_, kCallTimeoutSeconds);
        if (!redis->Ok()) {
            if (up_.exchange(false) || !warned_)
                spdlog::warn("directory: Redis at {}:{} does not answer; serving alone", redisHost_,
                             redisPort_);
            warned_ = true;
            local_.ReplaceRemote({});
            return;
        }
        if (warned_)
            spdlog::info("directory: Redis at {}:{} answers again; registering {} rooms", redisHost_,
                         redisPort_, local_.LocalRoomCount());
        warned_ = false;
    }
    // Every entry is renewed a few times within its expiry, and on a fresh connection (Redis may have
    // restarted empty); in between only the rooms that changed are written.
    auto now = std::chrono::steady_clock::now();
    bool renewAll = fresh || now >= nextRenewal_;
    if (renewAll)
        nextRenewal_ =
            now + std::chrono::milliseconds(static_cast<long long>(options_.directoryTtlSeconds * 1000 / 3));
    Register(*redis, renewAll);
    std::vector<RoomSummary> remote = ReadRooms(*redis);
    up_ = redis->Ok();
    if (up_) local_.ReplaceRemote(std::move(remote));
}

}  // namespace stel
