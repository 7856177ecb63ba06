#pragma once
// A real PostgreSQL server of a test's own: a fresh cluster in a temp folder, on a free loopback port,
// taking one user by password. PostgreSQL refuses to run as root, so under root (as in CI) it runs as
// the postgres user that Debian's package makes, in a folder that user owns. Where the package is
// missing the tests that need it skip, except in CI, where they fail: scripts/setup installs it.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace stel {

class PostgresProcess {
public:
    // Empty when PostgreSQL can be run here, else why not.
    static std::string Missing();
    // In CI its absence is a failure, not a reason to skip.
    static bool Required();

    // Durable: every commit waits for the disk, as a deployment's would; else none does (quicker, for
    // tests, whose data need not outlive the machine).
    explicit PostgresProcess(bool durable = false);
    // Stops it, within seconds, and removes its folder.
    ~PostgresProcess();
    PostgresProcess(const PostgresProcess&) = delete;
    PostgresProcess& operator=(const PostgresProcess&) = delete;

    bool Running() const { return pid_ > 0; }
    uint16_t Port() const { return port_; }
    const std::string& Password() const { return password_; }
    // postgresql://stelmark:PASSWORD@127.0.0.1:PORT/DATABASE
    std::string Address(const std::string& database = "postgres") const;
    // A new, empty database; name is the test's own, a plain identifier. False when it cannot be made.
    bool CreateDatabase(const std::string& name) const;
    // Runs sql on the database, as an operator at psql would; false when it fails.
    bool Execute(const std::string& database, const std::string& sql) const;
    // A fast shutdown, as an operator's restart makes; Start() brings it back on its port with its data.
    void Stop();
    bool Start();

private:
    // Starts a program of PostgreSQL's as the user it runs as, its output in the folder's log.
    pid_t Spawn(std::vector<std::string> args) const;

    std::string bin_;  // set once the cluster is made
    std::string folder_;
    std::string password_;
    uint16_t port_ = 0;
    pid_t pid_ = -1;
    bool durable_;
    uid_t runAs_ = 0;  // 0: as this process's user
    gid_t runAsGroup_ = 0;
};

}  // namespace stel
