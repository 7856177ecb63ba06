/*
 * Forks and execs a headless game in its own data directory, then judges it from outside: by its
 * exit status, by the log and report it leaves, and by its save file. The save is read and written
 * through a separate command-line tool, run in a shell, with JSON on its output or input. pid_
 * carries the state of the run: positive while there is a child to reap, -1 once that is done,
 * which lets Wait, Kill and the destructor follow one another in any order.
 */
#include "tests/integration/GameProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace stel {
namespace {

namespace fs = std::filesystem;

fs::path SaveFile(const fs::path& dir) {
    return dir / "GameStateqtr.Gd";
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

std::string Output(const std::string& command) {
    std::string text;
    if (FILE* out = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, out)) > 0)
            text.append(buffer, n);
        pclose(out);
    }
    return text;
}

nlohmann::json DumpProfile(const fs::path& dir) {
    // Parsing without exceptions turns empty or broken output into a discarded value, which the
    // object check below makes null.
    const nlohmann::json profile = nlohmann::json::parse(
        Output(std::string(STELMARK_SAVE_BINARY) + " dump " + Quoted(SaveFile(dir))), nullptr, false);
    return profile.is_object() ? profile : nlohmann::json();
}

}  // namespace

GameProcess::GameProcess(const fs::path& dir, const std::vector<std::string>& args, int limitSeconds)
    : dir_(dir), limitSeconds_(limitSeconds) {
    fs::create_directories(dir);
    pid_ = fork();
    // The parent leaves here, also when fork failed: pid_ is then -1, so Wait returns -1 at once
    // and Kill does nothing.
    if (pid_ != 0) return;
    const std::string log = (dir / "game.log").string();
    freopen(log.c_str(), "w", stdout);
    freopen(log.c_str(), "a", stderr);
    std::vector<std::string> all{STELMARK_GAME_BINARY, "--headless", "--data-dir", dir.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails; _exit ends the child without running the exit handlers or
    // flushing the buffers copied from the test process.
    _exit(127);
}

GameProcess::~GameProcess() {
    Kill();
}

int GameProcess::Wait() {
    // A limit of 90 gives up after 110 seconds. The child is then still running and pid_ still
    // set, so the destructor kills it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds_ + 20);
    int status = 0;
    while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Forgetting the reaped pid keeps Kill from signalling a process that was later given
            // the same number; a second Wait returns -1.
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return -1;
}

void GameProcess::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

nlohmann::json GameProcess::Report() const {
    std::ifstream in(dir_ / "report.json");
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

std::string GameProcess::Log() const {
    std::ifstream in(dir_ / "game.log");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool GameProcess::WaitForLog(const std::string& text, int seconds) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Log().find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

bool GameProcess::SaveLoads() const {
    const std::string command =
        std::string(STELMARK_SAVE_BINARY) + " check " + Quoted(SaveFile(dir_)) + " > /dev/null";
    return std::system(command.c_str()) == 0;
}

nlohmann::json GameProcess::Profile() const {
    return DumpProfile(dir_);
}

std::string GameProcess::ProfileName() const {
    const nlohmann::json profile = Profile();
    return profile.is_object() ? profile.value("playerName", "") : "";
}

fs::path GameProcess::WriteScript(const fs::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file);
    for (const std::string& line : lines)
        out << line << "\n";
    return file;
}

bool GameProcess::PrepareProfile(const fs::path& dir, const std::function<void(nlohmann::json&)>& change) {
    fs::create_directories(dir);
    const std::string first = std::string(STELMARK_GAME_BINARY) + " --headless --frames 2 --data-dir " +
                              Quoted(dir) + " > /dev/null 2>&1";
    if (std::system(first.c_str()) != 0) return false;
    nlohmann::json profile = DumpProfile(dir);
    if (profile.is_null()) return false;
    change(profile);
    const std::string write = std::string(STELMARK_SAVE_BINARY) + " write " + Quoted(SaveFile(dir));
    FILE* in = popen(write.c_str(), "w");
    if (!in) return false;
    const std::string text = profile.dump();
    const bool sent = fwrite(text.data(), 1, text.size(), in) == text.size();
    // pclose runs first whatever sent holds, so the tool sees the end of its input and is reaped;
    // its exit status then counts along with sent.
    return pclose(in) == 0 && sent;
}

}  // namespace stel
