#pragma once
// Appends JSON records, one per line, to a file in the data directory.
#include <string>

#include <nlohmann/json.hpp>

namespace stel {

class JsonLinesFile {
public:
    // The file's full path in the current data directory.
    static std::string PathOf(const std::string& fileName);
    // Writes the record as one line; a file that cannot be opened is logged and the record is lost.
    static void Append(const std::string& fileName, const nlohmann::json& record);
};

}  // namespace stel
