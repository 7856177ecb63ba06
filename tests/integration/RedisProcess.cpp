/*
 * Forks a private redis-server and checks on it through hiredis, with one short-lived connection
 * per command. Start launches the child and polls it until it answers a PING; Stop kills and reaps
 * it; key checks and raw commands shrink the reply to one number through Query. The process id
 * doubles as the running flag, so Start refuses a second launch and a repeated Stop does nothing.
 * The port is picked once at construction, which lets a restarted server keep its address.
 */
#include "tests/integration/RedisProcess.h"

#include <fcntl.h>
#include <hiredis/hiredis.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/integration/LoopbackPort.h"

namespace stel {
namespace {

constexpr auto kRedisStartTimeout = std::chrono::seconds(10);

// The integer reply of one command, 0 for a status, or -1 when Redis does not answer or refuses.
long long Query(uint16_t port, const std::string& password, const std::vector<std::string>& args) {
    timeval timeout{0, 200000};
    redisContext* c = redisConnectWithTimeout("127.0.0.1", port, timeout);
    long long result = -1;
    // Lengths travel beside the pointers, so an argument may hold spaces or zero bytes. The
    // pointers borrow from argv, which outlives the call.
    auto run = [c](const std::vector<std::string>& argv) {
        std::vector<const char*> pointers;
        std::vector<size_t> lengths;
        for (const std::string& a : argv) {
            pointers.push_back(a.data());
            lengths.push_back(a.size());
        }
        return static_cast<redisReply*>(
            redisCommandArgv(c, static_cast<int>(argv.size()), pointers.data(), lengths.data()));
    };
    if (c && !c->err) {
        // Authentication belongs to a connection, so it has to come before the command on this
        // same one.
        if (!password.empty()) freeReplyObject(run({"AUTH", password}));
        auto* reply = run(args);
        if (reply && reply->type == REDIS_REPLY_INTEGER) result = reply->integer;
        if (reply && reply->type == REDIS_REPLY_STATUS) result = 0;
        if (reply) freeReplyObject(reply);
    }
    if (c) redisFree(c);
    return result;
}

}  // namespace

bool RedisProcess::Available() {
    return std::system("command -v redis-server >/dev/null 2>&1") == 0;
}

bool RedisProcess::Required() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

RedisProcess::RedisProcess(std::string password) : port_(FreeLoopbackPort()), password_(std::move(password)) {
    Start();
}

RedisProcess::~RedisProcess() {
    Stop();
}

bool RedisProcess::Start() {
    if (pid_ > 0 || port_ == 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        std::string port = std::to_string(port_);
        std::vector<std::string> args{"redis-server", "--port", port,       "--bind",     "127.0.0.1", "--save",
                                      "",             "--appendonly", "no", "--loglevel", "warning"};
        if (!password_.empty()) args.insert(args.end(), {"--requirepass", password_});
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp("redis-server", argv.data());
        // _exit leaves without running the exit handlers or flushing the stream buffers the child
        // copied from the test process.
        _exit(127);
    }
    auto deadline = std::chrono::steady_clock::now() + kRedisStartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        // PING is answered with a status, which Query turns into 0; a refused connection gives -1
        // and another try.
        if (Query(port_, password_, {"PING"}) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Stop();
    return false;
}

void RedisProcess::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    // Waiting reaps the child and ensures it has ended before Start binds the same port again.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

bool RedisProcess::HasKey(const std::string& key) const {
    return Query(port_, password_, {"EXISTS", key}) == 1;
}

bool RedisProcess::Command(const std::vector<std::string>& args) const {
    return Query(port_, password_, args) >= 0;
}

}  // namespace stel
