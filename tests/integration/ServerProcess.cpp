#include "tests/integration/ServerProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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
        std::vector<std::string> args{STELMARK_SERVER_BINARY, "--port", "0", "--bind", "127.0.0.1"};
        // One thread and a short drain unless the test asks otherwise.
        for (const char* option : {"--threads", "--drain-seconds"})
            if (std::find(extraArgs.begin(), extraArgs.end(), option) == extraArgs.end())
                args.insert(args.end(), {option, "1"});
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    output_ = pipeFds[0];
    // Read the log until the server says where it listens.
    std::string text;
    const std::regex listening("listening on [0-9.]+:([0-9]+)");
    auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd fd{output_, POLLIN, 0};
        if (poll(&fd, 1, 100) <= 0) continue;
        char buffer[512];
        ssize_t n = read(output_, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
        std::smatch match;
        if (std::regex_search(text, match, listening)) {
            port_ = static_cast<uint16_t>(std::stoi(match[1]));
            break;
        }
    }
    // Keep draining the log so the server never blocks on a full pipe.
    int fdCopy = output_;
    std::thread([fdCopy] {
        char buffer[4096];
        while (read(fdCopy, buffer, sizeof buffer) > 0) {
        }
        close(fdCopy);
    }).detach();
}

ServerProcess::~ServerProcess() {
    Stop();
}

int ServerProcess::Stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + kStopTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return -1;
}

}  // namespace stel
