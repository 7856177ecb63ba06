#include "server/RedisConnection.h"

#include <poll.h>

#include <cmath>

namespace stel {

RedisConnection::RedisConnection(const std::string& host, int port, double timeoutSeconds,
                                 const std::string& password) {
    timeval timeout{static_cast<time_t>(timeoutSeconds),
                    static_cast<suseconds_t>(std::fmod(timeoutSeconds, 1.0) * 1e6)};
    context_ = redisConnectWithTimeout(host.c_str(), port, timeout);
    if (!context_ || context_->err) return;
    redisSetTimeout(context_, timeout);
    if (password.empty()) return;
    auto reply = Command({"AUTH", password});
    if (reply && reply->type == REDIS_REPLY_STATUS) return;
    refusal_ = reply && reply->type == REDIS_REPLY_ERROR ? std::string(reply->str, reply->len) : "no answer to AUTH";
}

std::string RedisConnection::Error() const {
    if (!context_) return "out of memory";
    if (context_->err) return context_->errstr;
    return refusal_;
}

RedisConnection::~RedisConnection() {
    if (context_) redisFree(context_);
}

namespace {

// Borrows pointers into args, which must outlive it; the explicit lengths let an argument hold
// zero bytes.
struct Argv {
    explicit Argv(const std::vector<std::string>& args) {
        for (const std::string& a : args) {
            pointers.push_back(a.data());
            lengths.push_back(a.size());
        }
    }
    int Count() const { return static_cast<int>(pointers.size()); }
    std::vector<const char*> pointers;
    std::vector<size_t> lengths;
};

}  // namespace

RedisReply RedisConnection::Command(const std::vector<std::string>& args) {
    if (!Ok()) return RedisReply(nullptr, freeReplyObject);
    Argv argv(args);
    void* reply = redisCommandArgv(context_, argv.Count(), argv.pointers.data(), argv.lengths.data());
    return RedisReply(static_cast<redisReply*>(reply), freeReplyObject);
}

std::vector<RedisReply> RedisConnection::Pipeline(const std::vector<std::vector<std::string>>& commands) {
    std::vector<RedisReply> replies;
    // Empty, not one nullptr per command, when the connection is already broken, so callers loop
    // over the replies' own size.
    if (!Ok()) return replies;
    for (const auto& args : commands) {
        Argv argv(args);
        redisAppendCommandArgv(context_, argv.Count(), argv.pointers.data(), argv.lengths.data());
    }
    for (size_t i = 0; i < commands.size(); ++i) {
        void* reply = nullptr;
        // The first call sends what was queued. After a break the remaining replies are nullptr,
        // which keeps reply i beside command i.
        if (Ok() && redisGetReply(context_, &reply) != REDIS_OK) reply = nullptr;
        replies.emplace_back(static_cast<redisReply*>(reply), freeReplyObject);
    }
    return replies;
}

std::optional<long long> RedisConnection::Integer(const std::vector<std::string>& args) {
    auto reply = Command(args);
    if (!reply || reply->type != REDIS_REPLY_INTEGER) return std::nullopt;
    return reply->integer;
}

RedisReply RedisConnection::NextPush(int waitMs) {
    void* reply = nullptr;
    // One read may have brought several messages, so those already buffered go out before the
    // socket is polled.
    if (!Ok() || redisGetReplyFromReader(context_, &reply) != REDIS_OK)
        return RedisReply(nullptr, freeReplyObject);
    if (!reply) {
        // Read only what has arrived: a blocking read would time out and break the connection.
        pollfd descriptor{context_->fd, POLLIN, 0};
        if (poll(&descriptor, 1, waitMs) > 0 &&
            (redisBufferRead(context_) != REDIS_OK || redisGetReplyFromReader(context_, &reply) != REDIS_OK))
            reply = nullptr;
    }
    return RedisReply(static_cast<redisReply*>(reply), freeReplyObject);
}

}  // namespace stel
