#pragma once
// One event as it reached an analytics sink of a run: the service, its name and its parameters.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace stel::testing {

struct SentEvent {
    std::string service;  // "engine" or "app"
    std::string name;
    nlohmann::json params;

    std::string Describe() const { return service + " \"" + name + "\" " + params.dump(); }

    // Both sinks of a data directory, the engine service's lines first.
    static std::vector<SentEvent> ReadSinks(const std::string& dataDir) {
        std::vector<SentEvent> events;
        const std::pair<const char*, const char*> sinks[] = {{"engine", "lumen_events.jsonl"},
                                                             {"app", "quanta_events.jsonl"}};
        for (const auto& [service, file] : sinks) {
            std::ifstream lines(dataDir + "/" + file);
            for (std::string line; std::getline(lines, line);) {
                nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
                if (!record.is_object()) {
                    events.push_back({service, "unreadable line", line});
                    continue;
                }
                events.push_back(
                    {service, record.value("event", ""), record.value("params", nlohmann::json())});
            }
        }
        return events;
    }
};

}  // namespace stel::testing
