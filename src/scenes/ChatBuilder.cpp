/*
 * Wires the chat into a menu whose lobby and room screen already stand. The chat object is made
 * inactive, given its name, an identity function, the invitation dialog's handler and, where there
 * is a room screen, an invite form that points back at it, and is then switched on. Button
 * handlers hold Refs and test them before use, so a press after the target has gone does nothing.
 */
#include "scenes/ChatBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/MainMenuManager.h"
#include "frontend/SavedAccount.h"
#include "lobby/ChatManager.h"
#include "lobby/FriendInvitePanel.h"
#include "lobby/InvitationHandler.h"
#include "lobby/MultiLobbyPanel.h"
#include "profile/PlayerDataController.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/MenuWidgets.h"

namespace stel {

namespace {

// The chat user id: the account's id once signed in, else the player's name.
std::string ChatUserName() {
    const PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store) return "";
    const PlayerDataSerializeable& p = store->playerData;
    // An absent id and an empty one count the same: both fall back to the player's name.
    return p.userId && !p.userId->empty() ? *p.userId : p.playerName;
}

// The chat's id with the saved account's secret, which proves it where the server keeps accounts.
ChatAuthValues ChatIdentity() {
    ChatAuthValues values{ChatUserName(), "", ""};
    // The secret belongs to one account id, so it is copied just when the saved id equals the id
    // in use. Otherwise it stays empty and the id goes out without proof.
    if (const AccountCredentials saved = SavedAccount::Load(); saved.userId == values.userId)
        values.secret = saved.secret;
    if (PlayerDataController::Instance)
        values.displayName = PlayerDataController::Instance->playerData.playerName;
    return values;
}

InvitationHandler* BuildInvitationDialog(const MenuParts& parts, MultiLobbyPanel* lobby) {
    MenuDialog d = MenuWidgets::Dialog("InvitationDialog", parts.overlays, "INVITATION", "");
    auto* handler = d.root->AddComponent<InvitationHandler>();
    handler->msgTextView = d.message;
    handler->lobby = lobby;
    Ref<InvitationHandler> h(handler);
    MenuWidgets::DialogButton(d, "ACCEPT", 0, 2, [h] {
        if (h) h->OnAcceptInvitation();
    });
    Ref<MainMenuManager> m(parts.menu);
    MenuWidgets::DialogButton(d, "CLOSE", 1, 2, [m] {
        if (m) m->CloseSubMenu();
    });
    // The menu finds its dialogs by slot, so the root must be stored under INVITATION_DIALOG for
    // the menu to reach it.
    parts.menu->subMenusList[Index(SubMenuNames::INVITATION_DIALOG)] = d.root;
    return handler;
}

void BuildInviteForm(GameObject* roomScreen, ChatManager* chat) {
    auto* invite = roomScreen->AddComponent<FriendInvitePanel>();
    invite->chat = chat;
    Ref<FriendInvitePanel> i(invite);
    // The button starts hidden and is handed to the panel, which holds the pointer needed to show
    // it.
    invite->inviteButton =
        UiFactory::Hidden(UiFactory::LabelledButton("InviteButton", roomScreen,
                                                    {UiAnchor::BottomLeft, {220, 100}, {320, 110}}, "INVITE",
                                                    [i] {
                                                        if (i) i->Open();
                                                    })
                              ->gameObject());
    invite->statusText =
        UiFactory::Label("InviteStatus", roomScreen, {UiAnchor::Bottom, {0, 40}, {1000, 50}}, "", 34);
    invite->statusText->color = MenuStyle::Muted;
    MenuDialog d = MenuWidgets::Dialog("InviteForm", roomScreen, "INVITE A FRIEND", "", {1100, 720});
    // Moves the message, which shows the player's own id, up to y 160, clear of the two input
    // fields centred at 50 and -80.
    d.message->GetComponent<RectTransform>()->anchoredPosition = {0, 160};
    invite->ownIdText = d.message;
    invite->friendIdInput = MenuWidgets::TextField("FriendIdInput", d.box,
                                                   {UiAnchor::Centre, {0, 50}, {800, 100}}, "Friend's id");
    invite->messageInput = MenuWidgets::TextField("InviteMessageInput", d.box,
                                                  {UiAnchor::Centre, {0, -80}, {800, 100}}, "Message");
    MenuWidgets::DialogButton(d, "SEND", 0, 2, [i] {
        if (i) i->Send();
    });
    MenuWidgets::DialogButton(d, "CLOSE", 1, 2, [i] {
        if (i) i->Close();
    });
    invite->form = d.root;
}

}  // namespace

void ChatBuilder::Build(const MenuParts& parts) {
    // Gives null when the menu has no lobby panel or one of another type; the handler then
    // receives a null lobby.
    auto* lobby = dynamic_cast<MultiLobbyPanel*>(parts.menu->multiLobbyPanel.get());
    GameObject* roomScreen = parts.menu->menusList[Index(MenuNames::MULTI_PLAYER)].get();
    GameObject* obj = GameObject::Create("ChatManager");
    // Inactive until the end of Build, so the chat manager does not become active before its name,
    // identity and handler are set.
    obj->SetActive(false);
    auto* chat = obj->AddComponent<ChatManager>();
    chat->UserName = ChatUserName();
    // Stores the function itself, not its result: UserName is fixed at build time, while a call to
    // identity reads the player data and the saved account afresh.
    chat->identity = ChatIdentity;
    chat->invitationHandler = BuildInvitationDialog(parts, lobby);
    if (roomScreen) BuildInviteForm(roomScreen, chat);
    parts.menu->ChatManager = chat;
    obj->SetActive(true);
}

}  // namespace stel
