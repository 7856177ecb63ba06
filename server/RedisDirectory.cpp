/*
 * Shares rooms, user ids and chat user ids among server processes through expiring Redis keys that
 * name the owning process. Network threads claim, release and look up over one connection, through
 * Call and under callMutex_. The refresh thread has a connection of its own: it writes this
 * process's entries again before they expire and hands the peers' rooms to local_. The listening
 * thread holds a third, subscribed connection and passes on private messages relayed by peers.
 * Claims and releases run as Lua scripts, so that comparing the owner and writing are one atomic
 * step.
 */
#include "server/RedisDirectory.h"

#include <spdlog/spdlog.h>

#include <random>
#include <regex>

#include "services/net/NetLimits.h"
#include "services/net/NetValidation.h"
#include "services/net/WireReader.h"
#include "services/net/WireWriter.h"

#include "server/ChatRelay.h"
#include "server/DirectoryEntryCheck.h"
#include "server/LogText.h"
#include "server/RedisConnection.h"

namespace stel {
namespace {

// Kept short because Call waits with callMutex_ held, so a slow Redis delays the other network
// threads too.
constexpr double kCallTimeoutSeconds = 0.2;
constexpr auto kReconnectInterval = std::chrono::milliseconds(500);
// Caps the pause between two refreshes, and so how old the copy of the peers' rooms grows while
// Redis answers.
constexpr auto kLongestRefresh = std::chrono::milliseconds(500);
constexpr int kListenWaitMs = 100;            // how soon the listening thread sees that it should stop
const std::string kRooms = "stelmark:rooms";  // every registered room, by age
const std::string kOpen = "stelmark:open";    // the rooms random matchmaking may use, by age

std::string RoomKey(const std::string& name) {
    return "stelmark:room:" + name;
}

std::string UserKey(const std::string& userId) {
    return "stelmark:user:" + userId;
}

std::string ChatUserKey(const std::string& userId) {
    return "stelmark:chatuser:" + userId;
}

const std::string kChatChannelPrefix = "stelmark:chat:";  // followed by the process's host:port

// Claims or renews an id for this process unless another holds it; 0 when another does.
const std::string kClaimIdScript = R"(
local owner = redis.call('GET', KEYS[1])
if owner and owner ~= ARGV[1] then return 0 end
redis.call('SET', KEYS[1], ARGV[1], 'PX', ARGV[2])
return 1
)";

// Compares before deleting: an id that expired here and was since claimed by another process must
// stay with that process.
const std::string kReleaseIdScript = R"(
if redis.call('GET', KEYS[1]) == ARGV[1] then redis.call('DEL', KEYS[1]) end
return 1
)";

// Publishes a relayed private message on the channel of the process holding the chat user id; the
// number of listeners it reached, 0 when no other process holds the id.
const std::string kRelayScript = R"(
local owner = redis.call('GET', KEYS[1])
if not owner or owner == ARGV[1] then return 0 end
return redis.call('PUBLISH', ARGV[3] .. owner, ARGV[2])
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

// The hash and both set members go together, and only while this process still owns the room;
// otherwise a late release would remove the entry of its new owner.
const std::string kReleaseScript = R"(
if redis.call('HGET', KEYS[1], 'server') == ARGV[1] then
  redis.call('DEL', KEYS[1])
  redis.call('ZREM', KEYS[2], ARGV[2])
  redis.call('ZREM', KEYS[3], ARGV[2])
end
return 1
)";

// Decode reads these parts back in the same order: listing, properties, creation time. The
// const_cast is there because Fields serves both reading and writing and so takes a non-const
// object; with a writer it is used to read the room. A double holds milliseconds exactly up to
// 2^53.
std::string Encode(const RoomSummary& room) {
    WireWriter writer;
    const_cast<RoomInfo&>(room.listing).Fields(writer);
    writer.Table(room.properties);
    writer.F64(static_cast<double>(room.createdMs));
    std::vector<uint8_t> bytes = writer.Take();
    return std::string(bytes.begin(), bytes.end());
}

// The view points into the reply and must not outlive it. The length comes from Redis, so zero
// bytes within the text are kept.
std::string_view Text(const redisReply* reply) {
    return std::string_view(reply->str, reply->len);
}

// The room kept under name, from its entry's fields; nothing, with why, unless every one is sound.
std::optional<RoomSummary> Decode(const std::string& name, const redisReply* info, const redisReply* host,
                                  const redisReply* port, std::string& why) {
    using namespace DirectoryEntryCheck;
    // HMGET answers nil for a field that is absent, so the type is checked before any str is read.
    for (const redisReply* field : {info, host, port})
        if (!field || field->type != REDIS_REPLY_STRING) {
            why = "a field missing";
            return std::nullopt;
        }
    RoomSummary room;
    WireReader reader(std::span(reinterpret_cast<const uint8_t*>(info->str), info->len),
                      NetLimits::kMaxListEntries);
    room.listing.Fields(reader);
    reader.Table(room.properties);
    double created = 0;
    reader.F64(created);
    const std::optional<uint16_t> served = ParsePort(Text(port));
    // Bytes left over after the last part are refused like a listing cut short. When both this and
    // the port check fail, the port's reason replaces this one; the checks after them speak only
    // if neither did.
    if (!reader.Ok() || !reader.AtEnd()) why = "a listing that does not decode";
    if (!served) why = "a port that is none";
    for (const std::string& problem : {CheckHost(Text(host)), CheckCreated(created), CheckListing(room, name)})
        if (why.empty()) why = problem;
    if (!why.empty()) return std::nullopt;
    // Converted only after CheckCreated raised no objection: casting a double outside the range of
    // uint64_t is undefined behaviour.
    room.createdMs = static_cast<uint64_t>(created);
    room.host = Text(host);
    room.port = *served;
    return room;
}

// An int32 3 and the string "3" both become "3"; a missing property or one of another type becomes
// the empty string.
std::string GameTypeOf(const RoomSummary& room) {
    auto it = room.properties.find("gameType");
    if (it == room.properties.end()) return "";
    if (auto* i = std::get_if<int32_t>(&it->second)) return std::to_string(*i);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return "";
}

}  // namespace

// Opens no connection; that is left to Start. With the advertised host "game1" and port 4000,
// serverId_ is "game1:4000", which is both the owner written into entries and the end of this
// process's chat channel name, so two processes must not share it.
RedisDirectory::RedisDirectory(const ServerOptions& options, RoomDirectory& local, uint16_t port)
    : options_(options), local_(local) {
    advertisedHost_ = options.advertise.empty() ? options.bind : options.advertise;
    serverId_ = advertisedHost_ + ":" + std::to_string(port);
    std::random_device random;
    // Drawn anew for each directory object, so that generated names of different processes, or of
    // one restarted, are unlikely to meet. The token 0000beef and serial 7 give "Room-0000beef-7".
    nameToken_ = fmt::format("{:08x}", random());
}

// stop_ is set under the mutex so that a thread between testing its condition and going to sleep
// cannot miss the wake-up. The listening thread may first sit out its wait of kListenWaitMs.
// Nothing is released here: without a Leave before it, the entries stay until they expire.
RedisDirectory::~RedisDirectory() {
    {
        std::lock_guard lock(wakeMutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (refresher_.joinable()) refresher_.join();
    if (listener_.joinable()) listener_.join();
}

// Never returns nullptr; a failed connection shows in Ok() of the result.
std::unique_ptr<RedisConnection> RedisDirectory::Connect() const {
    return std::make_unique<RedisConnection>(redisHost_, redisPort_, kCallTimeoutSeconds, redisPassword_);
}

bool RedisDirectory::Start() {
    std::smatch match;
    // The password group is optional and matches as empty when absent, which Connect then passes
    // on as no password. Five digits at most keep stoi from overflowing; a port of 70000 fits the
    // pattern and is refused by the range check.
    static const std::regex address(R"(redis://(?::([^@]*)@)?([^:/@]+):([0-9]{1,5})/?)");
    // The address may hold a password: it is never written to the log.
    if (!std::regex_match(options_.directory, match, address) || std::stoi(match[3]) > 65535) {
        spdlog::error("the directory address is not redis://[:PASSWORD@]HOST:PORT");
        return false;
    }
    redisPassword_ = match[1];
    redisHost_ = match[2];
    redisPort_ = std::stoi(match[3]);
    if (advertisedHost_ == "0.0.0.0")
        spdlog::warn("directory: listening on every address; --advertise should name the one clients reach");
    // This connection serves only to set up_ and the log line, and closes when Start returns. up_
    // is set before the threads start, because the refresh thread writes it from then on.
    auto first = Connect();
    up_ = first->Ok();
    spdlog::info("directory: Redis at {}:{} {}", redisHost_, redisPort_,
                 up_ ? "answers" : "does not answer yet: " + first->Error());
    refresher_ = std::thread([this] { RefreshLoop(); });
    // Listening before serving: a peer may relay to this process's first chat user at once.
    listener_ = std::thread([this, channel = Subscribe()]() mutable { ListenLoop(std::move(channel)); });
    return true;
}

// leaving_ is raised before the lock is taken, so later id claims get Unavailable and the refresh
// loop starts no new pass. A registration that already holds callMutex_ finishes first, and what
// it wrote is then deleted here. With Redis away the first call fails and the following ones
// return at once until the reconnect interval has passed.
void RedisDirectory::Leave() {
    leaving_ = true;
    std::lock_guard lock(callMutex_);
    for (const RoomSummary& room : local_.LocalRooms())
        Call({"EVAL", kReleaseScript, "3", RoomKey(room.listing.name), kRooms, kOpen, serverId_,
              room.listing.name});
    // Players of a draining process may sign in elsewhere at once.
    for (const std::string& userId : local_.LocalUsers())
        Call({"EVAL", kReleaseIdScript, "1", UserKey(userId), serverId_});
    for (const std::string& userId : local_.LocalChatUsers())
        Call({"EVAL", kReleaseIdScript, "1", ChatUserKey(userId), serverId_});
    spdlog::info("directory: left, {} rooms removed", local_.LocalRoomCount());
}

RedisReply RedisDirectory::Call(const std::vector<std::string>& args) {
    // While Redis is away a network thread tries it at most once per reconnect interval, so that no
    // thread waits on it often; a connection that broke (Redis restarted) gets one fresh try.
    auto now = std::chrono::steady_clock::now();
    // After a failed call begun at 0 ms, a call at 300 ms returns nullptr without touching the
    // network, while one at 500 ms tries again. If the refresh thread reaches Redis sooner, it
    // sets up_ and opens the gate early.
    if (!up_ && now - lastCallFailure_ < kReconnectInterval) return RedisReply(nullptr, freeReplyObject);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!calls_ || !calls_->Ok())
            calls_ = Connect();
        if (auto reply = calls_->Command(args)) return reply;
        calls_.reset();
    }
    // A later success here does not set up_ again; that is left to the refresh thread, which
    // meanwhile waits kReconnectInterval between its tries.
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
    // An error reply is not an integer and counts as Unavailable, the same as no answer; Taken is
    // said only when the script really found another owner.
    if (!result || result->type != REDIS_REPLY_INTEGER) return Claim::Unavailable;
    // Wakes the refresh thread even when the name was taken, so that its next pass soon reads the
    // holder's room. This takes wakeMutex_ while callMutex_ is held, so callMutex_ must never be
    // taken under wakeMutex_.
    RoomsChanged();
    return result->integer == 1 ? Claim::Claimed : Claim::Taken;
}

std::string RedisDirectory::UniqueName(uint64_t serial) const {
    return "Room-" + nameToken_ + "-" + std::to_string(serial);
}

std::string RedisDirectory::UniqueUserId(uint64_t session) const {
    return "user-" + nameToken_ + "-" + std::to_string(session);
}

// Does nothing once leaving, since Leave removes the rooms itself. If Redis does not answer, the
// release is not repeated; the entry then goes when it expires.
void RedisDirectory::ReleaseName(const std::string& name) {
    if (leaving_) return;
    std::lock_guard lock(callMutex_);
    Call({"EVAL", kReleaseScript, "3", RoomKey(name), kRooms, kOpen, serverId_, name});
}

IDirectoryBackend::Claim RedisDirectory::ClaimUser(const std::string& userId) {
    return ClaimId(UserKey(userId));
}

void RedisDirectory::ReleaseUser(const std::string& userId) {
    ReleaseId(UserKey(userId));
}

IDirectoryBackend::Claim RedisDirectory::ClaimChatUser(const std::string& userId) {
    return ClaimId(ChatUserKey(userId));
}

void RedisDirectory::ReleaseChatUser(const std::string& userId) {
    ReleaseId(ChatUserKey(userId));
}

// Claiming an id this process already holds succeeds and renews its expiry, so two sessions of one
// process with the same id are not told apart here.
IDirectoryBackend::Claim RedisDirectory::ClaimId(const std::string& key) {
    if (leaving_) return Claim::Unavailable;
    std::lock_guard lock(callMutex_);
    auto result = Call(ClaimIdCommand(key));
    if (!result || result->type != REDIS_REPLY_INTEGER) return Claim::Unavailable;
    return result->integer == 1 ? Claim::Claimed : Claim::Taken;
}

void RedisDirectory::ReleaseId(const std::string& key) {
    if (leaving_) return;
    std::lock_guard lock(callMutex_);
    Call({"EVAL", kReleaseIdScript, "1", key, serverId_});
}

// True only when Redis handed the message to at least one subscriber. An id without an owner, or
// owned by this process, gives 0 and so false. True does not mean delivered: the peer's
// DeliverRelayed may still refuse it.
bool RedisDirectory::RelayPrivate(const std::string& target, const ChatPrivateMessageMsg& delivery) {
    std::string relay = ChatRelay{serverId_, target, delivery}.Encode();
    std::lock_guard lock(callMutex_);
    auto reached =
        Call({"EVAL", kRelayScript, "1", ChatUserKey(target), serverId_, relay, kChatChannelPrefix});
    return reached && reached->type == REDIS_REPLY_INTEGER && reached->integer > 0;
}

// Changes made before the refresh thread wakes merge into one pass. One made during a pass stays
// in changed_, so the next wait ends at once.
void RedisDirectory::RoomsChanged() {
    {
        std::lock_guard lock(wakeMutex_);
        changed_ = true;
    }
    wake_.notify_all();
}

std::optional<RoomSummary> RedisDirectory::Lookup(const std::string& name) {
    RedisReply reply(nullptr, freeReplyObject);
    {
        std::lock_guard lock(callMutex_);
        reply = Call({"HMGET", RoomKey(name), "server", "info", "host", "port"});
    }
    if (!reply || reply->type != REDIS_REPLY_ARRAY || reply->elements != 4) return std::nullopt;
    const redisReply* server = reply->element[0];
    // HMGET on a key that does not exist still answers with four elements, all nil, so an
    // unregistered or expired room is recognised here.
    if (server->type != REDIS_REPLY_STRING) return std::nullopt;
    // This process would have found a room of its own without asking: an entry naming it is not one.
    if (Text(server) == serverId_) {
        WarnBadEntry(name, "it names this process, which hosts no such room");
        return std::nullopt;
    }
    return Checked(name, *reply);
}

std::optional<RoomSummary> RedisDirectory::Checked(const std::string& name, const redisReply& fields) {
    std::string why;
    auto room = Decode(name, fields.element[1], fields.element[2], fields.element[3], why);
    if (!room) WarnBadEntry(name, why);
    return room;
}

// Names are remembered without their reason, so a second, different fault in the same room is not
// logged. The set is bounded: once it holds 1024 names the next call empties it, after which
// earlier names may be logged again. It has its own mutex because network threads and the refresh
// thread both come here.
void RedisDirectory::WarnBadEntry(const std::string& name, const std::string& why) {
    constexpr size_t kMostRemembered = 1024;
    std::lock_guard lock(badEntriesMutex_);
    if (badEntriesWarned_.size() >= kMostRemembered) badEntriesWarned_.clear();
    if (badEntriesWarned_.insert(name).second)
        spdlog::warn("directory: ignored the entry of room {}: {}", LogText::Escaped(name), why);
}

// Returns the first match in the order of the open set. That set only tells that a room suited a
// request without wishes when last registered, so the caller's properties and player limit are
// tested on the decoded entry. The end index of ZRANGE is inclusive, hence the minus one: a limit
// of 100 asks for 0 to 99.
std::optional<RoomSummary> RedisDirectory::LookupRandom(const PropertyTable& expected, uint8_t maxPlayers) {
    std::lock_guard lock(callMutex_);
    auto names = Call({"ZRANGE", kOpen, "0", std::to_string(NetLimits::kMaxListedRooms - 1)});
    if (!names || names->type != REDIS_REPLY_ARRAY) return std::nullopt;
    std::vector<std::vector<std::string>> reads;
    for (size_t i = 0; i < names->elements; ++i)
        reads.push_back({"HMGET", RoomKey(std::string(names->element[i]->str, names->element[i]->len)),
                         "server", "info", "host", "port"});
    // calls_ is not null here: Call has just returned a reply over it, and callMutex_, held since,
    // keeps other threads from resetting it.
    auto replies = calls_->Pipeline(reads);
    for (size_t i = 0; i < replies.size(); ++i) {
        const auto& reply = replies[i];
        if (!reply || reply->type != REDIS_REPLY_ARRAY || reply->elements != 4) continue;
        const redisReply* server = reply->element[0];
        // Names whose hash has expired are only passed over here; ReadRooms takes them out of the
        // sets.
        if (server->type != REDIS_REPLY_STRING || serverId_ == Text(server)) continue;
        auto room = Checked(std::string(Text(names->element[i])), *reply);
        if (room && room->MatchesRandom(expected, maxPlayers)) return room;
    }
    return std::nullopt;
}

// Multiplied before the cast so that fractions of a second survive: 2.5 gives "2500".
std::string RedisDirectory::TtlMillis() const {
    return std::to_string(static_cast<long long>(options_.directoryTtlSeconds * 1000));
}

std::vector<std::string> RedisDirectory::ClaimIdCommand(const std::string& key) const {
    return {"EVAL", kClaimIdScript, "1", key, serverId_, TtlMillis()};
}

// The "3" tells Redis how many of the following arguments are KEYS; the rest are ARGV[1] to
// ARGV[10] in exactly the order kRegisterScript numbers them, from serverId_ to the open flag. The
// flag is "1" when the room would match a random request without wishes; with "0" the script takes
// the name out of the open set.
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
    // Changes lost when the connection breaks in the pipeline need no list of their own: the next
    // RefreshOnce finds the connection not Ok, and once it has a fresh one it writes all rooms.
    std::vector<RoomSummary> rooms = local_.TakeChangedRooms();
    if (all) rooms = local_.LocalRooms();
    for (const RoomSummary& room : rooms)
        writes.push_back(RegisterCommand(room));
    auto replies = redis.Pipeline(writes);
    for (size_t i = 0; i < replies.size(); ++i)
        if (replies[i] && replies[i]->type == REDIS_REPLY_INTEGER && replies[i]->integer == 0)
            spdlog::error("directory: room {} is registered by another process", rooms[i].listing.name);
    // Still under callMutex_, so an id cannot be released between being listed and being renewed,
    // which would bring it back.
    if (all) RenewUsers(redis);
}

void RedisDirectory::RenewUsers(RedisConnection& redis) {
    RenewIds(redis, local_.LocalUsers(), UserKey, "user id");
    RenewIds(redis, local_.LocalChatUsers(), ChatUserKey, "chat user id");
}

// Renewal uses the claim script, so it also restores ids that expired or that a restarted Redis
// lost. A conflict is only logged; neither session is ended here.
void RedisDirectory::RenewIds(RedisConnection& redis, const std::vector<std::string>& ids,
                              std::string (*keyOf)(const std::string&), const char* what) {
    std::vector<std::vector<std::string>> writes;
    for (const std::string& id : ids)
        writes.push_back(ClaimIdCommand(keyOf(id)));
    auto replies = redis.Pipeline(writes);
    // Only after Redis was away: another process signed the same id in meanwhile.
    for (size_t i = 0; i < replies.size(); ++i)
        if (replies[i] && replies[i]->type == REDIS_REPLY_INTEGER && replies[i]->integer == 0)
            spdlog::warn("directory: {} {} is signed in on another process too", what, ids[i]);
}

// The peers' rooms, without this process's own. A failure yields an empty or partial list that
// looks like any other, so the caller must check redis.Ok() before using it.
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
    // Only the hash of a room expires, not its name in the two sorted sets, so whichever process
    // reads a name without a hash removes it for all.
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
        if (serverId_ == Text(server)) continue;
        if (auto room = Checked(keys[i], *reply)) rooms.push_back(*room);
    }
    if (!stale.empty()) redis.Pipeline(stale);
    return rooms;
}

void RedisDirectory::RefreshLoop() {
    // A third of the expiry, at most kLongestRefresh: an expiry of 0.9 s gives 300 ms, one of 6 s
    // would give 2000 ms and is cut to 500 ms.
    auto refresh = std::min<std::chrono::milliseconds>(
        kLongestRefresh,
        std::chrono::milliseconds(static_cast<long long>(options_.directoryTtlSeconds * 1000 / 3)));
    std::unique_ptr<RedisConnection> redis;
    while (true) {
        if (!leaving_) RefreshOnce(redis);
        std::unique_lock lock(wakeMutex_);
        wake_.wait_for(lock, up_ ? refresh : kReconnectInterval, [this] { return stop_ || changed_; });
        if (stop_) return;
        // Cleared before the next pass, under the lock, so that a change arriving during that pass
        // sets it again and is not lost. The lock ends with this iteration; RefreshOnce must run
        // without it.
        changed_ = false;
    }
}

void RedisDirectory::RefreshOnce(std::unique_ptr<RedisConnection>& redis) {
    bool fresh = false;
    if (!redis || !redis->Ok()) {
        fresh = true;
        redis = Connect();
        if (!redis->Ok()) {
            // Logs once per outage: either up_ was still true, or nobody reported it yet because a
            // failed Call had cleared up_ first. On the next failed try both tests are false and
            // the log stays quiet.
            if (up_.exchange(false) || !warned_)
                spdlog::warn("directory: Redis at {}:{} does not answer ({}); serving alone", redisHost_,
                             redisPort_, redis->Error());
            warned_ = true;
            // Without Redis nothing tells whether the peers' rooms still exist, so none are
            // offered.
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
    // With an expiry of 6 s all entries are written about every 2 s, so a single missed renewal
    // does not let them expire.
    bool renewAll = fresh || now >= nextRenewal_;
    if (renewAll)
        nextRenewal_ =
            now + std::chrono::milliseconds(static_cast<long long>(options_.directoryTtlSeconds * 1000 / 3));
    Register(*redis, renewAll);
    std::vector<RoomSummary> remote = ReadRooms(*redis);
    // Checked after both steps: if the connection broke on the way, the incomplete list is dropped
    // and the previous copy stays until the next pass.
    up_ = redis->Ok();
    if (up_) local_.ReplaceRemote(std::move(remote));
}

bool RedisDirectory::Stopping() {
    std::lock_guard lock(wakeMutex_);
    return stop_;
}

void RedisDirectory::ListenLoop(std::unique_ptr<RedisConnection> redis) {
    while (!Stopping()) {
        // A broken connection has lost its subscription too, so it is replaced through Subscribe
        // and not merely reconnected.
        if (!redis || !redis->Ok()) redis = Subscribe();
        if (!redis) {
            // Redis is away: the refresh thread reports it; private messages stay within this process.
            std::unique_lock lock(wakeMutex_);
            // Waits for stop_ alone, so a wake-up meant for the refresh thread does not shorten
            // the pause.
            wake_.wait_for(lock, kReconnectInterval, [this] { return stop_; });
            continue;
        }
        if (auto push = redis->NextPush(kListenWaitMs)) DeliverRelayed(*push);
    }
}

// Takes the confirmation of the subscription off the connection, so that NextPush starts with
// messages. Redis does not keep published messages, so those sent while this process is not
// subscribed are lost to it.
std::unique_ptr<RedisConnection> RedisDirectory::Subscribe() {
    auto redis = Connect();
    auto reply = redis->Command({"SUBSCRIBE", kChatChannelPrefix + serverId_});
    if (!reply || reply->type != REDIS_REPLY_ARRAY) return nullptr;
    return redis;
}

void RedisDirectory::DeliverRelayed(const redisReply& push) {
    // "message", the channel, the relay.
    if (push.type != REDIS_REPLY_ARRAY || push.elements != 3 || push.element[2]->type != REDIS_REPLY_STRING)
        return;
    auto relay = ChatRelay::Decode(std::string_view(push.element[2]->str, push.element[2]->len));
    // Only what a peer relayed for a user of its own: the sender's chat id must be held by the process
    // that says it relayed the message, and the channel must name sender and target.
    bool wellFormed = relay && relay->origin != serverId_ &&
                      NetValidation::CheckName(relay->delivery.sender, "user id").empty() &&
                      relay->delivery.channel == relay->delivery.sender + ":" + relay->target;
    // For sender "user-1" and target "user-2" the channel must read "user-1:user-2". Redis is
    // asked only about a well-formed relay, which also keeps an empty one from being dereferenced.
    // If Redis does not answer, the message is refused.
    if (!wellFormed || !HoldsChatUser(relay->origin, relay->delivery.sender)) {
        spdlog::warn("directory: refused a relayed private message that no peer's user sent");
        return;
    }
    // Called without callMutex_ held, so the listener may call back into the directory.
    if (relayed_) relayed_(relay->target, relay->delivery);
}

// Asks over the shared connection, because the subscribed one is reserved for pushed messages.
bool RedisDirectory::HoldsChatUser(const std::string& process, const std::string& userId) {
    std::lock_guard lock(callMutex_);
    auto owner = Call({"GET", ChatUserKey(userId)});
    return owner && owner->type == REDIS_REPLY_STRING && process == std::string(owner->str, owner->len);
}

}  // namespace stel
