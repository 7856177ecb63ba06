#pragma once
// What the game knows of the device it runs on: data directory, version, links, quitting, quality.
#include <functional>
#include <string>
#include <vector>

namespace stel {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};
enum class RuntimePlatform { LinuxPlayer = 13, Android = 11 };

// A share request in the form of the phone's share sheet intent.
struct ShareRequest {
    std::string action = "ACTION_SEND";
    std::string intentClass = "android.content.Intent";
    std::string type = "text/plain";
    std::string subject;  // EXTRA_SUBJECT
    std::string text;     // EXTRA_TEXT
};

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

    // Hands the request to the platform's sharer (on the desktop the window copies the text to the
    // clipboard); false when none is there. Requests are recorded (tests read them).
    static bool Share(const ShareRequest& request);
    static const std::vector<ShareRequest>& shareRequests();
    // The platform layer that opens a window sets the sharer; null removes it.
    static void SetSharer(std::function<bool(const ShareRequest&)> sharer);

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
