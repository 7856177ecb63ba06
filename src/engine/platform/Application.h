#pragma once
// What the game knows of the device it runs on: data directory, version, links, quitting, quality.
#include <string>
#include <vector>

namespace stel {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};
enum class RuntimePlatform { LinuxPlayer = 13, Android = 11 };

class Application {
public:
    // STELMARK_DATA_DIR, else $XDG_DATA_HOME/stelmark, else ~/.local/share/stelmark. Created on first use.
    static std::string persistentDataPath();
    // Overrides the data directory (the --data-dir flag and tests).
    static void SetPersistentDataPath(const std::string& path);
    static std::string version() { return "1.0.0"; }
    static std::string productName() { return "Stelmark"; }
    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
    static bool isEditor() { return false; }

    // Links are recorded (tests read them) and handed to the desktop when one is there.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();
    static void SetLaunchLinks(bool launch);

    static void Quit();
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability r);
    static int targetFrameRate;
};

class QualitySettings {
public:
    static int GetQualityLevel() { return level_; }
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static const std::vector<std::string>& names();

private:
    static inline int level_ = 2;
};

}  // namespace stel
