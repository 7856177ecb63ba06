#pragma once
// The game's content catalogues (JSON files in content/).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace stel {

class Content {
public:
    // STELMARK_CONTENT_DIR, else the content folder the game was built with.
    static std::string Directory();
    static std::string Path(const std::string& fileName) { return Directory() + "/" + fileName; }
    // A catalogue parsed, or nothing (with the reason logged) when it is missing or malformed.
    static std::optional<nlohmann::json> Load(const std::string& fileName);
};

}  // namespace stel
