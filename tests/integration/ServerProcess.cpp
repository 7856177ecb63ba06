/*
 * Runs the server binary as a child process and learns its port by reading the log through a pipe.
 * The constructor forks, waits for the listening line, then hands the pipe to a detached thread
 * that drains it. Ending goes through SIGTERM and a bounded wait, with SIGKILL as the last resort.
 * A positive process id means a child still to be reaped, and whichever method reaps it resets the
 * id, so later calls find nothing to do.
 */
#include "tests/integration/ServerProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <thread>

namespace stel {
namespace {

constexpr auto kStartTimeout = std::chrono::seconds(10);
constexpr auto kStopTimeout = std::chrono::seconds(5);

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> extraArgs) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        // Port 0 lets the system choose a free port, which is why the parent has to read the real
        // one from the log.
        std::vector<std::string> args{STELMARK_SERVER_BINARY, "--port", "0", "--bind", "127.0.0.1"};
        // One thread and a short drain unless the test asks otherwise; every client of a test comes
        // from this machine's address, which is no limit unless the test sets one.
        const std::pair<const char*, const char*> defaults[] = {
            {"--threads", "1"},
            {"--drain-seconds", "1"},
            {"--max-connections-per-address", "0"},
            {"--max-rooms-per-address", "0"},
            {"--new-accounts-per-minute", "0"},
            {"--chat-per-minute", "0"},
        };
        // A default is added only when the test didn't name that option: with {"--threads", "4"}
        // the pair {"--threads", "1"} is left out.
        for (const auto& [option, value] : defaults)
            if (std::find(extraArgs.begin(), extraArgs.end(), option) == extraArgs.end())
                args.insert(args.end(), {option, value});
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The parent must give up its write end, or reading would never report end of file after the
    // server exits.
    close(pipeFds[1]);
    output_ = pipeFds[0];
    // Read the log until the server says where it listens.
    std::string text;
    const std::regex listening("listening on [0-9.]+:([0-9]+)");
    const std::regex metrics("metrics on http://[0-9.]+:([0-9]+)/");
    auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd fd{output_, POLLIN, 0};
        // The short poll brings the loop back to its deadline even when the server prints nothing.
        if (poll(&fd, 1, 100) <= 0) continue;
        char buffer[512];
        ssize_t n = read(output_, buffer, sizeof buffer);
        // End of file before the listening line leaves the port at 0, which Started() reports as
        // failure.
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
        std::smatch match;
        if (std::regex_search(text, match, metrics))
            metricsPort_ = static_cast<uint16_t>(std::stoi(match[1]));
        if (std::regex_search(text, match, listening)) {
            port_ = static_cast<uint16_t>(std::stoi(match[1]));
            break;
        }
    }
    // Keep draining the log so the server never blocks on a full pipe.
    // STELMARK_SERVER_LOG set shows it on the test's error output.
    int fdCopy = output_;
    bool show = std::getenv("STELMARK_SERVER_LOG") != nullptr;
    if (show) std::fwrite(text.data(), 1, text.size(), stderr);
    // The thread captures copies and not this object, so it may outlive it; it owns the descriptor
    // and closes it once the output ends.
    std::thread([fdCopy, show] {
        char buffer[4096];
        ssize_t n;
        while ((n = read(fdCopy, buffer, sizeof buffer)) > 0)
            if (show) std::fwrite(buffer, 1, static_cast<size_t>(n), stderr);
        close(fdCopy);
    }).detach();
}

ServerProcess::~ServerProcess() {
    Stop();
}

int ServerProcess::Stop() {
    if (pid_ <= 0) return -1;
    Terminate();
    int status = WaitExit(kStopTimeout);
    // WaitExit clears the id when it reaps the child, so an id still set means the time ran out.
    if (pid_ > 0) Kill();
    return status;
}

void ServerProcess::Terminate() {
    if (pid_ > 0) kill(pid_, SIGTERM);
}

int ServerProcess::WaitExit(std::chrono::milliseconds timeout) {
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

void ServerProcess::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace stel
