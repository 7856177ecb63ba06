// The game run as a whole process, the way a player starts it: the wait from starting it to its menu's
// first frame, in a window and headless, and the peak resident memory of a windowed ladder match and of
// a headless versus match. Without a display it runs itself again under a virtual X server with software
// OpenGL; memory counts what that driver holds, as a phone's would.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/VirtualDisplay.h"

extern char** environ;

namespace stel {
namespace {

struct Run {
    bool ok = false;
    double seconds = 0;      // from the start until the marker was printed, or until the exit
    double peakMiB = 0;      // resident, at its highest
    std::string why;         // when not ok
};

// The game of this build, or another build's for a figure beside the one before a change, when
// STELMARK_BENCH_GAME names it.
std::string GameBinary() {
    const char* other = std::getenv("STELMARK_BENCH_GAME");
    return other ? other : STELMARK_BINARY;
}

// Runs the game with arguments in a data directory of its own, until it exits. With a marker, the time
// is taken when a line of its log holding the marker is printed.
Run RunGame(std::vector<std::string> arguments, const std::string& marker = {}) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("stelmark-bench-process-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    arguments.insert(arguments.begin(), {GameBinary(), "--data-dir", data.string()});
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    Run run;
    int log[2];
    if (pipe(log) != 0) return {false, 0, 0, "no pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, log[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, log[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(log[1]);
    if (spawned != 0) {
        close(log[0]);
        return {false, 0, 0, "the game could not be started"};
    }
    // The log is read to its end, so the game never blocks on a full pipe.
    std::string line;
    bool marked = false;
    char chunk[4096];
    for (ssize_t n; (n = read(log[0], chunk, sizeof chunk)) > 0;) {
        for (ssize_t i = 0; i < n && !marker.empty() && !marked; ++i) {
            if (chunk[i] != '\n') {
                line += chunk[i];
                continue;
            }
            if (line.find(marker) != std::string::npos) {
                marked = true;
                run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            }
            line.clear();
        }
    }
    close(log[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (marker.empty()) run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(data);
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // counted in KiB
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && (marker.empty() || marked);
    if (!run.ok) run.why = "the game ended with status " + std::to_string(status) + (marked ? "" : ", unmarked");
    return run;
}

// The splash skipped by its setting, the menu's first frame is the third drawn: the splash's own, the
// one its load of the menu is asked in, then the menu. The run stops there and says so in its log once
// that frame is on screen and the window closed; the teardown after it is not waited for.
void StartToFirstMenuFrame(benchmark::State& state, bool headless) {
    std::vector<std::string> arguments{"--setting", "skipSplash=1", "--frames", "3"};
    if (headless) arguments.push_back("--headless");
    for (auto _ : state) {
        const Run run = RunGame(arguments, "Stelmark stopped after 3 frames");
        if (!run.ok) {
            state.SkipWithError(run.why.c_str());
            break;
        }
        state.SetIterationTime(run.seconds);
    }
}

void BM_StartToFirstMenuFrameWindowed(benchmark::State& state) {
    StartToFirstMenuFrame(state, false);
}
void BM_StartToFirstMenuFrameHeadless(benchmark::State& state) {
    StartToFirstMenuFrame(state, true);
}
BENCHMARK(BM_StartToFirstMenuFrameWindowed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartToFirstMenuFrameHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void PeakMemory(benchmark::State& state, const std::vector<std::string>& arguments) {
    for (auto _ : state) {
        const Run run = RunGame(arguments);
        if (!run.ok) {
            state.SkipWithError(run.why.c_str());
            break;
        }
        state.SetIterationTime(run.seconds);
        state.counters["peak_MiB"] = run.peakMiB;
    }
}

// Ladder level 1 in a window, the autoplayer shooting, for the seconds that take it through the start
// countdown, its first shots and the bullet camera.
void BM_PeakMemoryWindowedLadderMatch(benchmark::State& state) {
    PeakMemory(state, {"--mode", "ladder", "--level", "1", "--autoplay", "--seconds", "25"});
}
// A whole versus match against the bot, headless, to its paid outcome.
void BM_PeakMemoryHeadlessVersusMatch(benchmark::State& state) {
    PeakMemory(state, {"--headless", "--mode", "versus", "--level", "2", "--autoplay"});
}
BENCHMARK(BM_PeakMemoryWindowedLadderMatch)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_PeakMemoryHeadlessVersusMatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace stel

int main(int argc, char** argv) {
    if (!stel::bench::EnsureDisplay(argv))
        std::fprintf(stderr, "bench_process: no display and no xvfb-run; the windowed runs will fail\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
