#pragma once
// The game's table of analytics events (analytics_events.json beside the road scripts): whether an
// event sent belongs to it, and which of its events, services and values a set of runs never sent.
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/roads/SentEvent.h"

namespace stel::testing {

class AnalyticsTable {
public:
    AnalyticsTable(const std::string& tableFile, std::string version, std::set<std::string> islands)
        : version_(std::move(version)), islands_(std::move(islands)) {
        std::ifstream in(tableFile);
        rows_ = nlohmann::json::parse(in, nullptr, false).value("rows", nlohmann::json::array());
    }

    size_t rowCount() const { return rows_.size(); }

    // Notes what the event shows of the table; false when no row holds its name, service, parameter
    // names and values.
    bool Take(const SentEvent& event) {
        for (const nlohmann::json& row : rows_) {
            const std::string pattern = PatternOf(row, event.name);
            if (pattern.empty() || !row.contains(event.service)) continue;
            std::vector<std::string> facts;
            if (!Holds(row[event.service], event.params, pattern + "|" + event.service, facts)) continue;
            seen_.insert(facts.begin(), facts.end());
            return true;
        }
        return false;
    }

    // Every event of the table on each of its services, with each value it takes, that no event
    // taken showed; a row the ad router sends needs each value on one of its services.
    std::vector<std::string> NeverSeen() const {
        std::vector<std::string> missing;
        for (const nlohmann::json& row : rows_)
            for (const std::string pattern : row["events"]) {
                std::vector<std::vector<std::string>> perService;
                for (const char* service : {"engine", "app"})
                    if (row.contains(service))
                        perService.push_back(Facts(row[service], pattern + "|" + service));
                if (row.value("to", "each") == "one") {
                    for (size_t i = 0; i < perService.front().size(); ++i) {
                        bool any = false;
                        for (const auto& facts : perService)
                            any = any || (i < facts.size() && seen_.count(facts[i]));
                        if (!any) missing.push_back(perService.front()[i] + " (on any service)");
                    }
                    continue;
                }
                for (const auto& facts : perService)
                    for (const std::string& fact : facts)
                        if (!seen_.count(fact)) missing.push_back(fact);
            }
        return missing;
    }

private:
    std::string Expand(std::string text) const {
        const std::string key = "{version}";
        if (size_t at = text.find(key); at != std::string::npos) text.replace(at, key.size(), version_);
        return text;
    }

    // The row's event name that the name sent is, or "" when none; "{island}CMP" takes any island.
    std::string PatternOf(const nlohmann::json& row, const std::string& name) const {
        for (const std::string pattern : row["events"]) {
            if (pattern == name) return pattern;
            const std::string island = "{island}";
            if (pattern.starts_with(island) && name.ends_with(pattern.substr(island.size())) &&
                islands_.count(name.substr(0, name.size() - (pattern.size() - island.size()))))
                return pattern;
        }
        return "";
    }

    static bool IsLevel(const nlohmann::json& value, const std::string& kind) {
        if (kind == "level") return value.is_number_integer() && value.get<int>() >= 1;
        if (kind != "level as text" || !value.is_string()) return false;
        const std::string text = value.get<std::string>();
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos && text[0] != '0';
    }

    // Whether the parameters sent are exactly the row's for this service, and what they show of it.
    bool Holds(const nlohmann::json& kinds, const nlohmann::json& params, const std::string& where,
               std::vector<std::string>& facts) const {
        if (!params.is_object() || params.size() != kinds.size()) return false;
        facts.push_back(where);
        for (const auto& [name, kind] : kinds.items()) {
            auto sent = params.find(Expand(name));
            if (sent == params.end()) return false;
            if (kind.is_string()) {
                if (!IsLevel(*sent, kind.get<std::string>())) return false;
                facts.push_back(where + "|" + name);
                continue;
            }
            bool listed = false;
            for (const std::string value : kind)
                listed = listed || (sent->is_string() && *sent == Expand(value));
            if (!listed) return false;
            facts.push_back(where + "|" + name + "=" + sent->get<std::string>());
        }
        return true;
    }

    // What a service's parameters of a row must show: the event itself, then each parameter with
    // every value it lists.
    std::vector<std::string> Facts(const nlohmann::json& kinds, const std::string& where) const {
        std::vector<std::string> facts;
        for (const auto& [name, kind] : kinds.items()) {
            if (kind.is_string()) {
                facts.push_back(where + "|" + name);
                continue;
            }
            for (const std::string value : kind)
                facts.push_back(where + "|" + name + "=" + Expand(value));
        }
        if (facts.empty()) facts.push_back(where);
        return facts;
    }

    nlohmann::json rows_;
    std::string version_;
    std::set<std::string> islands_;
    std::set<std::string> seen_;
};

}  // namespace stel::testing
