#pragma once
// Runs the C# side of the save-file interop: SaveInterop.cs built with mcs, run with mono.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace stel::test {

struct CommandResult {
    int status = -1;
    std::string output;  // standard output only
};

// Runs a shell command with a time limit, so a hung runtime fails the caller instead of stalling it.
inline CommandResult RunCommand(const std::string& command, int timeoutSeconds = 120) {
    CommandResult result;
    FILE* pipe = ::popen(("timeout " + std::to_string(timeoutSeconds) + " " + command).c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline bool HaveMono() {
    return RunCommand("sh -c 'command -v mcs && command -v mono' >/dev/null").status == 0;
}

// In CI the runtime must be there: its absence is a failure, not a reason to skip.
inline bool MonoRequired() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

inline std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// Builds the C# program into folder; the path of Stelmark.exe, or "" when the build failed. The
// assembly is named after our library so that the runtime finds the record classes in it.
inline std::string BuildInteropProgram(const std::string& sourceDir, const std::string& folder) {
    const std::string exe = folder + "/Stelmark.exe";
    const CommandResult built = RunCommand("mcs -nologo -out:" + Quoted(exe) + " " +
                                           Quoted(sourceDir + "/tests/interop/SaveInterop.cs") + " >&2");
    return built.status == 0 ? exe : "";
}

inline CommandResult RunInterop(const std::string& exe, const std::string& arguments,
                                int timeoutSeconds = 120) {
    return RunCommand("mono " + Quoted(exe) + " " + arguments, timeoutSeconds);
}

}  // namespace stel::test
