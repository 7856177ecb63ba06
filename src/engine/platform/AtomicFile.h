#pragma once
// Whole-file writes that never leave a half-written file: temp file, flush to disk, rename over.
#include <optional>
#include <string>
#include <string_view>

namespace stel {

class AtomicFile {
public:
    // Replaces path with contents; on failure the old file is untouched and the reason is returned.
    // ownerOnly: only the user the game runs as may read the file (it holds a secret).
    static std::optional<std::string> Write(const std::string& path, std::string_view contents,
                                            bool ownerOnly = false);
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> Read(const std::string& path);
    // The temporary name a write goes through before its rename.
    static std::string TempPath(const std::string& path) { return path + ".tmp"; }
};

}  // namespace stel
