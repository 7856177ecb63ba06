/*
 * Answers questions about the game's surroundings from process-wide state that setters can
 * replace. OpenURL and Share append to a record first and then pass the item on, to the desktop
 * opener if launching is switched on or to the sharer if one is installed. The data directory is
 * worked out afresh at each call, so an override counts from the next one.
 */
#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace stel {

int Application::targetFrameRate = 60;

namespace {
// A static inside a function is built at its first use, so the initialiser of another global may
// already call this.
std::string& DataPathOverride() {
    static std::string path;
    return path;
}
std::vector<std::string>& Opened() {
    static std::vector<std::string> urls;
    return urls;
}
std::vector<ShareRequest>& Shared() {
    static std::vector<ShareRequest> requests;
    return requests;
}
std::function<bool(const ShareRequest&)>& Sharer() {
    static std::function<bool(const ShareRequest&)> sharer;
    return sharer;
}
bool launchLinks = false;
NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

// A variable that is set but empty counts as unset. XDG_DATA_HOME=/data gives /data/stelmark;
// without HOME the path is relative to the working directory.
std::string DefaultDataPath() {
    if (const char* dir = std::getenv("STELMARK_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/stelmark";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/stelmark";
}

// Hands a web link to the desktop's opener without a shell, so the link cannot become a command.
void Launch(const std::string& url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        Debug::LogWarning("Not opening a link that is not a web address: " + url);
        return;
    }
    pid_t pid;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Debug::LogWarning("No desktop opener for " + url);
        return;
    }
    // The child must be waited for or it stays a zombie; a detached thread does so without holding
    // up the caller.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}
}  // namespace

std::string Application::persistentDataPath() {
    std::string path = DataPathOverride().empty() ? DefaultDataPath() : DataPathOverride();
    // With an error code the call does not throw, and the path is returned even if the directory
    // could not be made.
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return path;
}

void Application::SetPersistentDataPath(const std::string& path) {
    DataPathOverride() = path;
}

void Application::OpenURL(const std::string& url) {
    Opened().push_back(url);
    Debug::Log("Opening link " + url);
    if (launchLinks) Launch(url);
}

const std::vector<std::string>& Application::openedURLs() {
    return Opened();
}
void Application::SetLaunchLinks(bool launch) {
    launchLinks = launch;
}

bool Application::Share(const ShareRequest& request) {
    Shared().push_back(request);
    return Sharer() && Sharer()(request);
}
const std::vector<ShareRequest>& Application::shareRequests() {
    return Shared();
}
void Application::SetSharer(std::function<bool(const ShareRequest&)> sharer) {
    Sharer() = std::move(sharer);
}

void Application::Quit() {
    if (Engine::Exists()) Engine::Get().RequestQuit();
}

NetworkReachability Application::internetReachability() {
    return reachability;
}
void Application::SetInternetReachability(NetworkReachability r) {
    reachability = r;
}

void QualitySettings::SetQualityLevel(int level, bool) {
    // Out-of-range levels go to the nearest end: 7 becomes 2 and -1 becomes 0.
    level_ = std::clamp(level, 0, static_cast<int>(names().size()) - 1);
}

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> levels{"Low", "Medium", "High"};
    return levels;
}

}  // namespace stel
