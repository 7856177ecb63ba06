#include "services/analytics/JsonLinesFile.h"

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"

namespace stel {

std::string JsonLinesFile::PathOf(const std::string& fileName) {
    return Application::persistentDataPath() + "/" + fileName;
}

void JsonLinesFile::Append(const std::string& fileName, const nlohmann::json& record) {
    const std::string path = PathOf(fileName);
    std::ofstream out(path, std::ios::app);
    if (!out) {
        Debug::LogWarning("Analytics file cannot be opened: " + path);
        return;
    }
    // Replacement of invalid UTF-8 keeps one bad name from throwing away the event.
    out << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace stel
