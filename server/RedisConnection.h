#pragma once
// One blocking connection to Redis with short time-outs, and the few commands the directory needs.
// Not thread-safe.
#include <hiredis/hiredis.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace stel {

using RedisReply = std::unique_ptr<redisReply, void (*)(void*)>;

class RedisConnection {
public:
    // Connects within the time-out and, given a password, authenticates with it; Ok() tells whether it
    // did, Error() why not.
    RedisConnection(const std::string& host, int port, double timeoutSeconds, const std::string& password = "");
    ~RedisConnection();
    RedisConnection(const RedisConnection&) = delete;
    RedisConnection& operator=(const RedisConnection&) = delete;

    bool Ok() const { return context_ && !context_->err && refusal_.empty(); }
    std::string Error() const;
    // A command of binary-safe arguments; nullptr (and the connection no longer Ok) when Redis does not
    // answer, or a reply that may be an error.
    RedisReply Command(const std::vector<std::string>& args);
    // Several commands in one round trip; a reply per command, nullptr where it failed.
    std::vector<RedisReply> Pipeline(const std::vector<std::vector<std::string>>& commands);
    // The reply's integer, or nullopt when the command failed.
    std::optional<long long> Integer(const std::vector<std::string>& args);
    // For a subscribed connection: the next pushed message, waiting up to waitMs for it; nullptr when
    // none came (still Ok) or the connection broke (no longer Ok).
    RedisReply NextPush(int waitMs);

private:
    redisContext* context_ = nullptr;
    std::string refusal_;  // why Redis refused the password, if it did
};

}  // namespace stel
