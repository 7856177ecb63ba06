/*
 * Fills one shooter's panel from the player's controller, then keeps it current through score
 * additions and quick-chat messages. InitData sets the starting figures that RefreshData adds to,
 * so it has to run first. Message ids index the lists held by the running match.
 */
#include "match_ui/PlayerUIController.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/ShownName.h"
#include "frontend/SlidingNumber.h"
#include "frontend/TextureSprite.h"
#include "match/GamePlayController.h"
#include "match/PlayerController.h"
#include "profile/CountriesFlags.h"
#include "profile/PlayerDataController.h"

namespace stel {

namespace {
// The quick-chat bubble is the label's or picture's parent object.
GameObject* BubbleOf(Component* content) {
    if (!content) return nullptr;
    // Content without a parent serves as its own bubble, so the result is null only for null
    // content.
    Transform* parent = content->transform()->parent();
    return parent ? parent->gameObject() : content->gameObject();
}

template <typename T>
const T* EntryOf(const std::vector<T>& list, int msgId) {
    // Ids count from 1: with three entries, ids 1 to 3 give indexes 0 to 2, while 0, 4 or a
    // negative id gives null.
    return msgId >= 1 && msgId <= static_cast<int>(list.size()) ? &list[msgId - 1] : nullptr;
}
}  // namespace

void PlayerUIController::InitData(PlayerController* pInfoController) {
    infoController = pInfoController;
    SetPlainTextIfAlive(nameText, ShownName::Of(pInfoController->playerName));
    // Truncation drops the fraction, so 37.9 shows as 37; the label and the sliding number both
    // start from this one value.
    const int wholeScore = static_cast<int>(std::trunc(pInfoController->Score));
    if (ScoreText) ScoreText->text = std::to_string(wholeScore);
    const auto flag = CountriesFlags::LoadFlag(pInfoController->countryCode);
    if (mCountryFlag) mCountryFlag->mainTexture = flag;
    if (flagImage) flagImage->sprite = CountriesFlags::LoadFlagSprite(pInfoController->countryCode);
    if (slidingNumber) slidingNumber->SetDefault(static_cast<float>(wholeScore));
    if (awatarImg && PlayerDataController::Instance) {
        const auto& avatars = PlayerDataController::Instance->playerAwaterList;
        const int id = pInfoController->awatarPlayerId;
        // An id outside the avatar list leaves the picture as it was.
        if (id >= 0 && id < static_cast<int>(avatars.size()))
            awatarImg->sprite = TextureSprite::From(avatars[id]);
    }
}

void PlayerUIController::RefreshData(int hitPower) {
    // hitPower is an increment, not the new total.
    if (slidingNumber) slidingNumber->AddToNumber(static_cast<float>(hitPower));
}

void PlayerUIController::ShowPrivateMessage(int msgId, bool isTextMsg) {
    GameObject* textBubble = BubbleOf(msgText.get());
    GameObject* emojiBubble = BubbleOf(emojiImage.get());
    // Both bubbles go first, so a new message replaces the last one of either kind, and an unknown
    // id leaves none showing.
    if (textBubble) textBubble->SetActive(false);
    if (emojiBubble) emojiBubble->SetActive(false);
    GamePlayController* game = GamePlayController::instance.get();
    if (!game) return;
    if (isTextMsg) {
        const auto* line = EntryOf(game->msgTextList, msgId);
        // Testing msgText also covers textBubble, which is non-null whenever the label exists; the
        // emoji branch relies on the same rule.
        if (!line || !msgText) return;
        msgText->text = *line;
        textBubble->SetActive(true);
    } else {
        const auto* emoji = EntryOf(game->emojisList, msgId);
        if (!emoji || !emojiImage) return;
        emojiImage->sprite = *emoji;
        emojiBubble->SetActive(true);
    }
}

}  // namespace stel
