/*
 * Sends log text to one shared spdlog logger, which writes to stderr and to any live LogCapture. A
 * capture adds its own sink on construction and removes it on destruction, and in between its
 * queries read the lines that sink has stored.
 */
#include "engine/core/Debug.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace stel {

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<LogLine> lines;
    // Writers are already serialized by the base sink's mutex; this second one guards lines
    // against the capture's queries, which do not take the base lock.
    std::mutex read;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // Critical messages count as errors, and trace and debug messages as info.
        LogLevel level = msg.level >= spdlog::level::err    ? LogLevel::Error
                         : msg.level >= spdlog::level::warn ? LogLevel::Warning
                                                            : LogLevel::Info;
        std::lock_guard lock(read);
        lines.push_back({level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}
};

namespace {
spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        auto l = std::make_shared<spdlog::logger>("stelmark", console);
        l->set_level(spdlog::level::trace);
        return l;
    }();
    return *logger;
}
}  // namespace

void Debug::Log(std::string_view text) {
    // The text is passed as an argument, not as the format, so braces in it are printed as they
    // are.
    Logger().info("{}", text);
}
void Debug::LogWarning(std::string_view text) {
    Logger().warn("{}", text);
}
void Debug::LogError(std::string_view text) {
    Logger().error("{}", text);
}

void Debug::SetConsoleQuiet(bool quiet) {
    // The console sink is first because Logger creates it and captures are appended behind it.
    // Only its level changes, so captures still receive info lines while the console is quiet.
    Logger().sinks().front()->set_level(quiet ? spdlog::level::warn : spdlog::level::trace);
}

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    Logger().sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
    auto& sinks = Logger().sinks();
    std::erase(sinks, std::static_pointer_cast<spdlog::sinks::sink>(sink_));
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(sink_->read);
    return sink_->lines;
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

// Counts matching lines, not occurrences: a line holding the text twice adds one.
int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(sink_->read);
    int n = 0;
    for (auto& line : sink_->lines)
        if (line.text.find(text) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(sink_->read);
    sink_->lines.clear();
}

}  // namespace stel
