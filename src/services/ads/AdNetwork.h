#pragma once
// The simulated ad network SDK: house adverts with the shape of a mobile ad SDK. Loads take game time
// and fill or fail as its settings say; every callback arrives on the SDK's own thread, as a real
// SDK's do. One lives in each running engine, stepped once per frame: what falls due in a frame has
// been delivered by the frame's end, so a run replays the same from its seed.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "services/ads/AdNetworkSettings.h"
#include "services/ads/AdTypes.h"
#include "services/ads/AdWorker.h"

namespace stel {

class BannerView;

struct AdapterStatus {
    bool ready = false;
    std::string description;
};
using InitializationStatus = std::map<std::string, AdapterStatus>;

// A full-screen advert on screen. Its countdown runs in game time; a rewarded one pays when the
// countdown ends; it closes when the player closes it or, unattended, on its own.
class AdShowing {
public:
    AdFormat format = AdFormat::Interstitial;
    bool rewarded = false;
    bool test = false;
    int sequence = 0;  // counts the adverts shown in this run, from 0
    double countdownSeconds = 0.0;

    double elapsed() const { return elapsed_; }
    double remaining() const { return countdownSeconds > elapsed_ ? countdownSeconds - elapsed_ : 0.0; }
    // Until it closes unattended.
    double closesIn() const {
        const double end = countdownSeconds + autoCloseSeconds;
        return end > elapsed_ ? end - elapsed_ : 0.0;
    }
    bool rewardEarned() const { return rewardEarned_; }

private:
    friend class AdNetwork;
    double elapsed_ = 0.0;
    double autoCloseSeconds = 0.0;
    bool rewardEarned_ = false;
    std::function<void()> onReward, onClosed;
};

class AdNetwork : public EngineSystem {
public:
    static constexpr const char* kAdapterName = "HouseAds";

    AdNetwork();
    ~AdNetwork() override;

    // The SDK of the running engine.
    static AdNetwork& Get();

    AdNetworkSettings settings = AdNetworkSettings::FromSettings();

    // Starts the adapters; done receives their states on the SDK's thread.
    void Initialize(std::function<void(const InitializationStatus&)> done);
    bool initialized() const { return initialized_; }

    // Runs job on the SDK's thread after delay seconds of game time.
    void Post(std::function<void()> job, double delay = 0.0);
    // Decides a load now: nothing when it fills, else why it does not.
    std::optional<AdError> DrawLoadOutcome();

    // Puts a full-screen advert on screen; the events are raised on the SDK's thread. Null, and
    // nothing raised, when another advert already shows.
    AdShowing* Present(AdFormat format, std::function<void()> onOpened, std::function<void()> onReward,
                       std::function<void()> onClosed);
    // The player closes the advert on screen.
    void CloseShowing();
    AdShowing* showing() const { return showing_.get(); }

    // Foreground and background notifications, raised on the SDK's thread.
    int SubscribeAppState(std::function<void(AppState)> listener);
    void UnsubscribeAppState(int id);
    void RaiseAppState(AppState state);

    // Banner views register while they exist, for the screen to draw the shown ones.
    void Track(const std::shared_ptr<BannerView>& view);
    std::vector<std::shared_ptr<BannerView>> ShownBanners();

    void FrameEnd() override;
    // Runs what is due now and waits until the SDK's thread has delivered it.
    void Flush();

private:
    struct Timer {
        double due;
        long order;
        std::function<void()> job;
    };
    void Advance(double seconds);

    AdWorker worker_;
    std::mutex timersMutex_;
    std::vector<Timer> timers_;
    long nextOrder_ = 0;
    double clock_ = 0.0;
    bool initialized_ = false;
    std::mt19937 rng_;
    std::unique_ptr<AdShowing> showing_;
    int shown_ = 0;
    std::map<int, std::function<void(AppState)>> appStateListeners_;
    int nextListener_ = 1;
    std::vector<std::weak_ptr<BannerView>> banners_;
};

}  // namespace stel
