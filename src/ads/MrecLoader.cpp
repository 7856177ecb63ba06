/*
 * Keeps at most one medium-rectangle view and decides whether a request can reuse it. ShowMrec
 * shows the held view when position and type match, and otherwise goes through LoadBanner, which
 * replaces it. A finished load is hidden at once and waits for a later ShowMrec; a failed one
 * drops the view. bannerLoaded tells HideMrec whether to hide the view or destroy it.
 */
#include "ads/MrecLoader.h"

#include "ads/AdsManager.h"
#include "ads/Queued.h"
#include "engine/core/Debug.h"
#include "match/MConstants.h"
#include "services/ads/BannerView.h"

namespace stel {

namespace {
constexpr int kScreenWidth = 1280;

// Events of a view that has been replaced or destroyed since are dropped.
template <typename Step>
auto ForView(MrecLoader* loader, const std::shared_ptr<BannerView>& view, Step step) {
    // The handlers are stored in the view itself, so they hold only a weak pointer to it; a shared
    // one would keep the view alive through its own handlers. The null test on l.banner is needed
    // because an expired view locks to null, which would equal an empty banner.
    return Queued(loader, [view = std::weak_ptr<BannerView>(view), step](MrecLoader& l, auto... args) {
        if (l.banner && l.banner == view.lock()) step(l, args...);
    });
}
}  // namespace

void MrecLoader::ShowMrec(BannerPosition where, BannerType type, Vector2 customSize, Vector2 customPosition,
                          bool collapsible) {
    // Borrowed from AdsManager, which owns the mediation; a pointer set beforehand is kept.
    if (!nimboImplementation && AdsManager::instance)
        nimboImplementation = AdsManager::instance->mediation.get();
    const std::string adUnit = nimboImplementation ? nimboImplementation->config().mrecUnit : "";
    bannerLoaded = false;
    // Custom size and position are not compared, so a change in those alone does not reload a held
    // view.
    if (!banner || where != position || type != bannerType) {
        LoadBanner(adUnit, where, type, customSize, customPosition, collapsible);
        return;
    }
    Debug::Log("Show Mrec");
    bannerLoaded = true;
    banner->Show();
}

void MrecLoader::HideMrec() {
    Debug::Log("Hide Mrec");
    if (!banner) return;
    if (bannerLoaded)
        banner->Hide();
    else
        DestroyView();  // a load still in progress is abandoned
}

void MrecLoader::DestroyView() {
    if (banner) banner->Destroy();
    banner = nullptr;
}

void MrecLoader::LoadBanner(const std::string& adUnit, BannerPosition where, BannerType type,
                            Vector2 customSize, Vector2 customPosition, bool) {
    Debug::Log("Start Loading Banner");
    DestroyView();
    position = where;
    bannerType = type;
    AdSize size;
    // An unsupported type, like an unsupported position below, is only logged and the load goes
    // on.
    if (!AdMediation::ToNetworkSize(type, customSize, kScreenWidth, size))
        Debug::Log("Banner Type: " + std::to_string(static_cast<int>(type)) +
                   " not supported by Nimbo, BannerType.Banner will be used");
    AdPosition networkPosition;
    if (!AdMediation::ToNetworkPosition(where, networkPosition))
        Debug::Log("Banner Position: " + std::to_string(static_cast<int>(where)) +
                   " not supported by Nimbo, BannerPosition.Top will be used");
    // The view goes into banner before the handlers are attached, as ForView takes it from there
    // and later compares against that field. LoadAd comes last, so that no result can arrive
    // before its handler is in place.
    banner = BannerView::Create(adUnit, size, networkPosition, customPosition);
    banner->OnBannerAdLoaded = ForView(this, banner, [](MrecLoader& l) { l.OnLoaded(l.banner.get()); });
    banner->OnBannerAdLoadFailed =
        ForView(this, banner, [](MrecLoader& l, AdError) { l.OnLoadFailed(l.banner.get()); });
    banner->OnAdPaid = ForView(this, banner, [](MrecLoader& l, AdValue value) {
        Debug::Log("Mrec view paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
        if (l.nimboImplementation && l.nimboImplementation->onBannerPaid)
            l.nimboImplementation->onBannerPaid(value, l.banner->adUnit());
    });
    banner->OnAdImpressionRecorded =
        ForView(this, banner, [](MrecLoader&) { Debug::Log("Mrec view recorded an impression."); });
    banner->OnAdClicked = ForView(this, banner, [](MrecLoader& l) {
        Debug::Log("Mrec view was clicked.");
        if (l.nimboImplementation && l.nimboImplementation->onBannerClicked)
            l.nimboImplementation->onBannerClicked();
    });
    banner->OnAdFullScreenContentOpened =
        ForView(this, banner, [](MrecLoader&) { Debug::Log("Mrec view full screen content opened."); });
    banner->OnAdFullScreenContentClosed =
        ForView(this, banner, [](MrecLoader&) { Debug::Log("Mrec view full screen content closed."); });
    AdRequest request;
    if (nimboImplementation)
        request.extras["is_designed_for_families"] =
            nimboImplementation->config().designedForFamilies ? "true" : "false";
    banner->LoadAd(request);
}

void MrecLoader::OnLoaded(const BannerView*) {
    Debug::Log("Mrec Loaded");
    // Set before HideMrec, which would otherwise take the view for an unfinished load and destroy
    // it.
    bannerLoaded = true;
    // CustomNativeController reads this flag to choose between the medium rectangle and its
    // placeholder.
    MConstants::ISNATIVE_AD_LOADED = true;
    HideMrec();
    if (nimboImplementation && nimboImplementation->onBannerLoaded) nimboImplementation->onBannerLoaded();
}

void MrecLoader::OnLoadFailed(const BannerView*) {
    Debug::Log("Nimbo Mrec Failed To Load ");
    DestroyView();
    bannerLoaded = false;
    MConstants::ISNATIVE_AD_LOADED = false;
}

}  // namespace stel
