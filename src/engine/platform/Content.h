#pragma once
// The game's content catalogues (JSON files in content/).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace stel {

class Content {
public:
    // The folder set for the process, else STELMARK_CONTENT_DIR, else the content folder the game was
    // built with.
    static std::string Directory();
    // A program that is told where the content is (the server's --content) says so here; empty forgets it.
    static void SetDirectory(std::string directory);
    static std::string Path(const std::string& fileName) { return Directory() + "/" + fileName; }
    // A catalogue parsed, or nothing (with the reason logged) when it is missing or malformed.
    static std::optional<nlohmann::json> Load(const std::string& fileName);
};

}  // namespace stel
