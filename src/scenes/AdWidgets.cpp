/*
 * Builds advert pieces out of UiFactory parts and hands their labels and images to the advert
 * components. The three public builders return null with adverts off, so a caller has to test the
 * result before using it. They also keep the new object inactive while components are added and
 * their fields assigned, then activate it, so that a component does not wake half wired.
 */
#include "scenes/AdWidgets.h"

#include "ads/CrossPromotion.h"
#include "ads/CustomNativeController.h"
#include "ads/MrecSlot.h"
#include "ads/PromoButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/MenuWidgets.h"
#include "services/ads/AdNetwork.h"

namespace stel {

namespace {
constexpr Vector2 kMrecSize{450, 375};
constexpr Color kAdvertFace{0.93f, 0.94f, 0.96f, 1.0f};
constexpr Color kAdvertInk{0.1f, 0.12f, 0.16f, 1.0f};

// The small mark that tells a player a piece is an advert.
void AdMark(GameObject* parent, Vector2 anchor, Vector2 position) {
    Image* mark = UiFactory::Picture("AdMark", parent, {anchor, position, {56, 34}},
                                     UiFactory::Icon("button"), kUiGold);
    UiFactory::Label("Text", mark->gameObject(), {UiAnchor::Centre, {}, {56, 34}}, "AD", 22)->color =
        MenuStyle::DarkText;
}

// What the slot shows while no medium rectangle has loaded: a tip of the game's own.
GameObject* MrecPlaceholder(GameObject* slot) {
    Image* card = UiFactory::Picture("MrecPlaceholder", slot, {UiAnchor::Centre, {}, kMrecSize},
                                     UiFactory::Icon("panel"), MenuStyle::Card);
    GameObject* c = card->gameObject();
    UiFactory::Picture("Icon", c, {UiAnchor::Top, {0, -95}, {120, 120}}, UiFactory::Icon("crosshair"));
    UiFactory::Label("Title", c, {UiAnchor::Centre, {0, -10}, {400, 56}}, "SHOOTER'S TIP", 36)->color =
        kUiGold;
    UiFactory::Label("Tip", c, {UiAnchor::Bottom, {0, 90}, {400, 120}},
                     "Watch the wind flag\nand aim into the wind.", 26)
        ->color = MenuStyle::Muted;
    return c;
}

// The medium rectangle itself, drawn while the network shows it.
GameObject* MrecAdvert(GameObject* slot, MrecSlot* view) {
    // The picture and both texts start empty and are stored in view so that it can reach them.
    Image* card = UiFactory::Picture("Mrec", slot, {UiAnchor::Centre, {}, kMrecSize},
                                     UiFactory::Icon("panel"), kAdvertFace);
    GameObject* c = card->gameObject();
    AdMark(c, UiAnchor::Top, {-180, -30});
    view->icon = UiFactory::Picture("Icon", c, {UiAnchor::Top, {0, -115}, {170, 170}}, nullptr);
    view->gameName = UiFactory::Label("GameName", c, {UiAnchor::Bottom, {0, 130}, {420, 56}}, "", 38);
    view->gameName->color = kAdvertInk;
    view->punchLine = UiFactory::Label("PunchLine", c, {UiAnchor::Bottom, {0, 60}, {420, 70}}, "", 24);
    view->punchLine->color = kAdvertInk;
    return c;
}
}  // namespace

// Every mode but Off counts as on.
bool AdWidgets::AdvertsOn() {
    return AdNetwork::Get().settings.mode != AdsMode::Off;
}

GameObject* AdWidgets::MrecSlot(GameObject* screen, Vector2 anchor, Vector2 position) {
    if (!AdvertsOn()) return nullptr;
    GameObject* slot = UiFactory::Panel("MrecSlot", screen, {anchor, position, kMrecSize});
    slot->SetActive(false);
    // The stel:: prefix is needed: inside this class the bare name MrecSlot finds the method, not
    // the component.
    auto* view = slot->AddComponent<stel::MrecSlot>();
    // The advert starts hidden and the placeholder visible, so the slot has something to show
    // before an advert loads.
    view->mrec = UiFactory::Hidden(MrecAdvert(slot, view));
    slot->AddComponent<CustomNativeController>()->CustomNativeAd = MrecPlaceholder(slot);
    slot->SetActive(true);
    return slot;
}

GameObject* AdWidgets::PromoButton(GameObject* screen, const UiPlace& place) {
    if (!AdvertsOn()) return nullptr;
    Image* face = UiFactory::Picture("PromoButton", screen, place, UiFactory::Icon("button"), kAdvertFace);
    // The face is what the pointer hits, so it has to take raycasts for the button to be clicked.
    face->raycastTarget = true;
    GameObject* obj = face->gameObject();
    obj->SetActive(false);
    // Qualified for the same reason as in MrecSlot above, since the method shares the component's
    // name.
    auto* promo = obj->AddComponent<stel::PromoButton>();
    promo->button = obj->AddComponent<Button>();
    // The icon is 24 units smaller than the button each way, which leaves a border of 12 on every
    // side.
    promo->myIconImage =
        UiFactory::Picture("Icon", obj, {UiAnchor::Centre, {}, place.size - Vector2{24, 24}}, nullptr);
    AdMark(obj, UiAnchor::TopLeft, {24, -14});
    obj->SetActive(true);
    return obj;
}

GameObject* AdWidgets::CrossPromotionStrip(GameObject* screen, const UiPlace& place) {
    if (!AdvertsOn()) return nullptr;
    Image* strip = UiFactory::Picture("CrossPromotion", screen, place, UiFactory::Icon("panel"), kAdvertFace);
    strip->raycastTarget = true;  // a click beside its buttons lands on the strip, not beneath it
    GameObject* obj = strip->gameObject();
    obj->SetActive(false);
    auto* promo = obj->AddComponent<CrossPromotion>();
    // Pieces are placed from the strip's centre, so left and right are its edges. For a strip of
    // 1600 by 120, left is -800: the icon is 90 wide at -700, the wide icon 180 wide at -560, and
    // the text begins at -410.
    const float left = -place.size.x / 2, right = place.size.x / 2, h = place.size.y;
    AdMark(obj, UiAnchor::TopLeft, {36, -20});
    promo->myIconImage = UiFactory::Picture(
        "Icon", obj, {UiAnchor::Centre, {left + 40 + h / 2, 0}, {h - 30, h - 30}}, nullptr);
    promo->rectangleImage = UiFactory::Picture(
        "WideIcon", obj, {UiAnchor::Centre, {left + 60 + h * 1.5f, 0}, {(h - 30) * 2, h - 30}}, nullptr);
    const float textX = left + 90 + h * 2.5f, textWidth = 520;
    // Placed by its centre, so half the width is added to put the left edge at textX.
    promo->gameName =
        UiFactory::Label("GameName", obj, {UiAnchor::Centre, {textX + textWidth / 2, 28}, {textWidth, 54}},
                         "", 40, TextAnchor::MiddleLeft);
    promo->gameName->color = kAdvertInk;
    promo->punchLine =
        UiFactory::Label("PunchLine", obj, {UiAnchor::Centre, {textX + textWidth / 2, -30}, {textWidth, 44}},
                         "", 28, TextAnchor::MiddleLeft);
    promo->punchLine->color = kAdvertInk;
    // The star, the rating and the install button are measured from the right edge, so a wider
    // strip opens the gap after the text and leaves their spacing alone.
    UiFactory::Picture("Star", obj, {UiAnchor::Centre, {right - 440, 0}, {44, 44}}, UiFactory::Icon("star"));
    promo->rating = UiFactory::Label("Rating", obj, {UiAnchor::Centre, {right - 370, 0}, {90, 50}}, "", 34,
                                     TextAnchor::MiddleLeft);
    promo->rating->color = kAdvertInk;
    // Both button handlers hold a Ref and test it, so a click after the component is gone does
    // nothing.
    Ref<CrossPromotion> p(promo);
    MenuWidgets::GoldButton("InstallButton", obj, {UiAnchor::Centre, {right - 190, 0}, {230, 96}}, "INSTALL",
                            [p] {
                                if (p) p->Install();
                            });
    UiFactory::LabelledButton("ClosePromotion", obj, {UiAnchor::TopRight, {-34, -34}, {56, 56}}, "X", [p] {
        if (p) p->Close();
    });
    obj->SetActive(true);
    return obj;
}

}  // namespace stel
