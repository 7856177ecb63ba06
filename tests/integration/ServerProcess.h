#pragma once
// A real stelmark-server on a free loopback port, stopped with SIGTERM when the test is done.
#include <sys/types.h>

#include <chrono>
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
    pid_t Pid() const { return pid_; }
    // The metrics page's port, when --metrics was given.
    uint16_t MetricsPort() const { return metricsPort_; }
    // Sends SIGTERM and waits (bounded); the exit status, or -1 when it had to be killed.
    int Stop();
    // Sends SIGTERM and returns at once.
    void Terminate();
    // Waits up to timeout for the process to end; its exit status, or -1 while it runs or when it died
    // of a signal.
    int WaitExit(std::chrono::milliseconds timeout);
    // Ends it at once with SIGKILL, as a crash would.
    void Kill();

private:
    pid_t pid_ = -1;
    int output_ = -1;
    uint16_t port_ = 0;
    uint16_t metricsPort_ = 0;
};

}  // namespace stel
