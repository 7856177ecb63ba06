#pragma once
// A real stelmark-server on a free loopback port, stopped with SIGTERM when the test is done.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace stel {

class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> extraArgs = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    bool Started() const { return port_ != 0; }
    uint16_t Port() const { return port_; }
    // Sends SIGTERM and waits (bounded); the exit status, or -1 when it had to be killed.
    int Stop();

private:
    pid_t pid_ = -1;
    int output_ = -1;
    uint16_t port_ = 0;
};

}  // namespace stel
