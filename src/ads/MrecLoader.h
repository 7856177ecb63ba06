#pragma once
// Loads and shows the medium-rectangle advert straight through the ad network SDK, with the MREC unit
// of the mediation wrapper's configuration. A fresh MREC waits hidden until it is asked to show.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "services/ads/AdMediation.h"

namespace stel {

class BannerView;

class MrecLoader : public MonoBehaviour {
public:
    AdMediation* nimboImplementation = nullptr;
    std::shared_ptr<BannerView> banner;
    bool bannerLoaded = false;
    BannerPosition position = BannerPosition::Center;
    BannerType bannerType = BannerType::MediumRectangle;

    void ShowMrec(BannerPosition position, BannerType type, Vector2 customSize, Vector2 customPosition,
                  bool collapsible);
    void HideMrec();
    void LoadBanner(const std::string& adUnit, BannerPosition position, BannerType type, Vector2 customSize,
                    Vector2 customPosition, bool collapsible);

private:
    void OnLoaded(const BannerView* view);
    void OnLoadFailed(const BannerView* view);
    void DestroyView();
};

}  // namespace stel
