#include "tests/integration/PostgresProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

#include "tests/integration/LoopbackPort.h"

namespace stel {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kInitTimeout = std::chrono::seconds(60);
constexpr auto kStartTimeout = std::chrono::seconds(30);
constexpr auto kStopTimeout = std::chrono::seconds(10);
constexpr const char* kUser = "stelmark";
constexpr const char* kSystemUser = "postgres";

// The folder of initdb and postgres: pg_config's, else the newest of Debian's versions; empty if none.
std::string BinDir() {
    std::string dir;
    if (FILE* pipe = popen("pg_config --bindir 2>/dev/null", "r")) {
        char line[512];
        if (fgets(line, sizeof line, pipe)) dir = line;
        pclose(pipe);
    }
    while (!dir.empty() && (dir.back() == '\n' || dir.back() == ' '))
        dir.pop_back();
    if (!dir.empty() && std::filesystem::exists(dir + "/initdb") &&
        std::filesystem::exists(dir + "/postgres"))
        return dir;
    dir.clear();
    std::error_code error;
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", error))
        if (std::filesystem::exists(version.path() / "bin" / "postgres") &&
            version.path().string() + "/bin" > dir)
            dir = version.path().string() + "/bin";
    return dir;
}

std::string RandomPassword() {
    std::random_device random;
    std::string hex;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", random());
        hex += part;
    }
    return hex;
}

// Waits up to timeout for the child to end; its exit status, or -1 when it is still running (or died of
// a signal), and pid is then left as it was.
int WaitFor(pid_t& pid, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (pid > 0 && Clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

}  // namespace

std::string PostgresProcess::Missing() {
    if (BinDir().empty())
        return "PostgreSQL is not installed (initdb and postgres of Debian's postgresql package)";
    if (geteuid() == 0 && !getpwnam(kSystemUser))
        return "running as root, with no postgres user to run PostgreSQL as (Debian's postgresql package "
               "makes it)";
    return {};
}

bool PostgresProcess::Required() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

PostgresProcess::PostgresProcess(bool durable)
    : password_(RandomPassword()), port_(FreeLoopbackPort()), durable_(durable) {
    const std::string bin = BinDir();
    if (bin.empty() || port_ == 0) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "stelmark-pg-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    folder_ = pattern;
    { std::ofstream(folder_ + "/password") << password_ << "\n"; }
    if (geteuid() == 0) {
        const passwd* user = getpwnam(kSystemUser);
        if (!user) return;
        runAs_ = user->pw_uid;
        runAsGroup_ = user->pw_gid;
        for (const char* path : {"", "/password"})
            if (chown((folder_ + path).c_str(), runAs_, runAsGroup_) != 0) return;
    }
    pid_t init = Spawn({bin + "/initdb", "--pgdata=" + folder_ + "/data", "--username=" + std::string(kUser),
                        "--pwfile=" + folder_ + "/password", "--auth=scram-sha-256", "--encoding=UTF8",
                        "--locale=C", "--no-sync", "--no-instructions"});
    const bool made = init > 0 && WaitFor(init, kInitTimeout) == 0;
    if (init > 0) {
        kill(init, SIGKILL);
        waitpid(init, nullptr, 0);
    }
    if (!made) return;
    bin_ = bin;
    Start();
}

PostgresProcess::~PostgresProcess() {
    Stop();
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

pid_t PostgresProcess::Spawn(std::vector<std::string> args) const {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (runAs_ != 0 && (setgroups(0, nullptr) != 0 || setgid(runAsGroup_) != 0 || setuid(runAs_) != 0))
        _exit(126);
    // A test that dies leaves no database running: it stops at once when the thread that started it ends.
    prctl(PR_SET_PDEATHSIG, SIGQUIT);
    // Its log, for whoever looks into a failed test.
    const int log = open((folder_ + "/log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

std::string PostgresProcess::Address(const std::string& database) const {
    return "postgresql://" + std::string(kUser) + ":" + password_ + "@127.0.0.1:" + std::to_string(port_) +
           "/" + database;
}

bool PostgresProcess::Start() {
    if (pid_ > 0 || bin_.empty()) return false;
    // Small, on loopback alone, with no local socket.
    std::vector<std::string> args{
        bin_ + "/postgres",           "-D", folder_ + "/data",          "-p", std::to_string(port_), "-c",
        "listen_addresses=127.0.0.1", "-c", "unix_socket_directories=", "-c", "shared_buffers=16MB", "-c",
        "max_connections=40"};
    if (!durable_) args.insert(args.end(), {"-c", "fsync=off", "-c", "full_page_writes=off"});
    pid_ = Spawn(args);
    const std::string address = Address();
    const auto deadline = Clock::now() + kStartTimeout;
    while (pid_ > 0 && Clock::now() < deadline) {
        if (PQping(address.c_str()) == PQPING_OK) return true;
        WaitFor(pid_, std::chrono::milliseconds(50));  // ends the wait at once if it exited
    }
    Stop();
    return false;
}

void PostgresProcess::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGINT);  // a fast shutdown: the sessions are ended, the data kept
    WaitFor(pid_, kStopTimeout);
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

bool PostgresProcess::Execute(const std::string& database, const std::string& sql) const {
    PGconn* connection = PQconnectdb(Address(database).c_str());
    bool ok = false;
    if (PQstatus(connection) == CONNECTION_OK) {
        PGresult* result = PQexec(connection, sql.c_str());
        ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
        PQclear(result);
    }
    PQfinish(connection);
    return ok;
}

bool PostgresProcess::CreateDatabase(const std::string& name) const {
    return Execute("postgres", "CREATE DATABASE \"" + name + "\"");
}

}  // namespace stel
