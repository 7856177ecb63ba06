/*
 * Finds the content folder and parses catalogues from it, returning nothing after a logged error.
 */
#include "engine/platform/Content.h"

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/platform/AtomicFile.h"

namespace stel {

std::string Content::Directory() {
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
    // The false turns exceptions off, so bad JSON comes back as a discarded value. The root may be
    // of any kind; callers check its shape.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        Debug::LogError("Content file is not valid JSON: " + path);
        return std::nullopt;
    }
    return parsed;
}

}  // namespace stel
