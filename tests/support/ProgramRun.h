#pragma once
// Runs a whole program from a test, as a shell would, with its standard output and error together.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace stel::testing {

struct ProgramResult {
    int status = -1;  // the exit status; -1 when the program did not exit by itself
    std::string output;
};

inline ProgramResult RunProgram(const std::string& commandLine) {
    std::string command = commandLine + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace stel::testing
