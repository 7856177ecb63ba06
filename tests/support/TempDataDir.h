/*
 * Points the application's persistent data at a directory of its own for as long as the object
 * lives, and resets that path before deleting the directory.
 */
#pragma once
// A fresh data directory for one test, removed afterwards.
#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/platform/Application.h"

namespace stel::testing {

class TempDataDir {
public:
    TempDataDir() {
        // The process id keeps test programs running side by side apart; the counter separates
        // directories within one program.
        path_ = std::filesystem::temp_directory_path() /
                ("stelmark-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        Application::SetPersistentDataPath(path_.string());
    }
    ~TempDataDir() {
        Application::SetPersistentDataPath("");
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string path() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

}  // namespace stel::testing
