#pragma once
// Inviting a friend from the room screen: the invite button shows while the player waits alone in an
// online room and the chat can carry an invitation; its form takes the friend's id and the words, and
// sends them for the room the player is in.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class ChatManager;
class InputField;
class Text;

class FriendInvitePanel : public MonoBehaviour {
public:
    static constexpr int kMessageCharacterLimit = 40;

    Ref<ChatManager> chat;
    Ref<GameObject> inviteButton;
    Ref<GameObject> form;
    Ref<InputField> friendIdInput, messageInput;
    Ref<Text> ownIdText;   // the player's own id, for telling friends
    Ref<Text> statusText;  // who was invited last

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Open();
    void Send();
    void Close();

    // Whether the player sits alone in an open online room and may invite.
    static bool CanInvite(const ChatManager* chat);

private:
    static void KeepOutSeparator(const Ref<InputField>& field);
    int undeliveredListener = -1;
};

}  // namespace stel
