#pragma once
// A real redis-server on a free loopback port, for the shared room directory. Where no redis-server is
// installed the tests that need one skip, except in CI, where they fail: scripts/setup installs it.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace stel {

class RedisProcess {
public:
    // Whether redis-server can be run here.
    static bool Available();
    // In CI its absence is a failure, not a reason to skip.
    static bool Required();

    // With a password, Redis takes only clients that give it.
    explicit RedisProcess(std::string password = "");
    ~RedisProcess();
    RedisProcess(const RedisProcess&) = delete;
    RedisProcess& operator=(const RedisProcess&) = delete;

    bool Running() const { return pid_ > 0; }
    uint16_t Port() const { return port_; }
    std::string Address() const {
        return "redis://" + (password_.empty() ? "" : ":" + password_ + "@") + "127.0.0.1:" + std::to_string(port_);
    }
    // Stops it; Start() brings it back on the same port, empty, as a restarted Redis without a save.
    void Stop();
    bool Start();
    // Whether the key exists; false also when Redis does not answer.
    bool HasKey(const std::string& key) const;
    // One command of binary-safe arguments, as anyone who reaches Redis could send; false when Redis
    // does not answer or answers an error.
    bool Command(const std::vector<std::string>& args) const;

private:
    pid_t pid_ = -1;
    uint16_t port_ = 0;
    std::string password_;
};

}  // namespace stel
