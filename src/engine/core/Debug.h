#pragma once
// The developer log, over spdlog. Tests read it through a LogCapture.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace stel {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    // Quiet console (tests, benchmarks): only warnings and errors reach stderr.
    static void SetConsoleQuiet(bool quiet);
};

// Keeps every log line written while it exists.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear();

    struct Sink;

private:
    std::shared_ptr<Sink> sink_;
};

}  // namespace stel
