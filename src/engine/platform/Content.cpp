/*
 * Resolves the content folder and parses JSON catalogues from it. The folder is looked up anew on
 * each Load, so a SetDirectory call takes effect from the next one.
 */
#include "engine/platform/Content.h"

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/platform/AtomicFile.h"

namespace stel {

namespace {
std::string& SetFolder() {
    static std::string folder;
    return folder;
}
}  // namespace

void Content::SetDirectory(std::string directory) {
    SetFolder() = std::move(directory);
}

std::string Content::Directory() {
    if (!SetFolder().empty()) return SetFolder();
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("STELMARK_CONTENT_DIR"); dir && *dir) return dir;
    return STELMARK_BUILT_CONTENT_DIR;
}

std::optional<nlohmann::json> Content::Load(const std::string& fileName) {
    const std::string path = Path(fileName);
    auto text = AtomicFile::Read(path);
    if (!text) {
        Debug::LogError("Content file missing: " + path);
        return std::nullopt;
    }
    // With exceptions off, malformed text yields a discarded value to test for.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        Debug::LogError("Content file is not valid JSON: " + path);
        return std::nullopt;
    }
    return parsed;
}

}  // namespace stel
