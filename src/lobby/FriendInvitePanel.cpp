/*
 * Update checks CanInvite each frame, which shows or hides the invite button and closes the form
 * once inviting is no longer possible. Open and Send check it again before they act. Send passes
 * the friend's id, the words and the current room's name to the chat; a failed delivery is
 * reported later through the listener held between OnEnable and OnDisable.
 */
#include "lobby/FriendInvitePanel.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "lobby/ChatManager.h"
#include "lobby/InvitationMessage.h"
#include "profile/PlayerDataController.h"
#include "services/net/NetworkClient.h"

namespace stel {

// The separator would cut the invitation short at the friend's side, so it never gets typed in.
void FriendInvitePanel::KeepOutSeparator(const Ref<InputField>& field) {
    if (!field) return;
    InputField* input = field.get();
    // Setting the text without notifying keeps the correction from calling this listener again.
    // Typing "a;b" leaves "ab".
    input->onValueChanged.AddListener([input](const std::string& text) {
        if (text.find(InvitationMessage::kSeparator) != std::string::npos)
            input->SetTextWithoutNotify(InvitationMessage::WithoutSeparator(text));
    });
}

void FriendInvitePanel::Awake() {
    KeepOutSeparator(friendIdInput);
    KeepOutSeparator(messageInput);
    if (messageInput) messageInput->characterLimit = kMessageCharacterLimit;
}

void FriendInvitePanel::OnEnable() {
    if (!chat) return;
    // The listener captures the label, not the panel, and the label is checked for being alive
    // when a reason arrives.
    Ref<Text> status = statusText;
    undeliveredListener = chat->onInvitationUndelivered.AddListener(
        [status](const std::string& reason) { SetPlainTextIfAlive(status, "Not delivered: " + reason); });
}

void FriendInvitePanel::OnDisable() {
    if (chat) chat->onInvitationUndelivered.RemoveListener(undeliveredListener);
    Close();
    SetTextIfAlive(statusText, "");
}

bool FriendInvitePanel::CanInvite(const ChatManager* chat) {
    const NetworkClient& client = NetworkClient::Instance();
    const NetRoom* room = client.CurrentRoom();
    // A room the bot took, or that is starting, is closed: a friend could no longer join it.
    return chat && chat->CanChat() && room && room->isOpen && !client.OfflineMode() &&
           room->PlayerCount() < 2;
}

void FriendInvitePanel::Update() {
    const bool canInvite = CanInvite(chat.get());
    SetActiveIfAlive(inviteButton, canInvite);
    if (!canInvite) Close();
}

void FriendInvitePanel::Open() {
    if (!CanInvite(chat.get())) return;
    SetTextIfAlive(ownIdText, "YOUR ID: " + chat->UserName);
    const PlayerDataController* store = PlayerDataController::Instance.get();
    // Only an empty field gets the default words, so a message typed earlier is kept when the form
    // opens again.
    if (messageInput && messageInput->text().empty() && store)
        messageInput->SetText(store->playerData.playerName + " invites you to a match");
    SetActiveIfAlive(form, true);
}

void FriendInvitePanel::Send() {
    const NetRoom* room = NetworkClient::Instance().CurrentRoom();
    // With no friend id the form stays open and nothing is sent.
    if (!CanInvite(chat.get()) || !friendIdInput || friendIdInput->text().empty() || !room) return;
    const std::string friendId = friendIdInput->text();
    chat->challengeFriend(friendId, messageInput ? messageInput->text() : "", room->name);
    // This says sent, not delivered: a refusal by the server replaces it through the listener.
    SetPlainTextIfAlive(statusText, "Invitation sent to " + friendId);
    Close();
}

void FriendInvitePanel::Close() {
    SetActiveIfAlive(form, false);
}

}  // namespace stel
