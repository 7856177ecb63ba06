#pragma once
// The text of an invitation as it travels in one private chat message: the tag, the room to join and
// the words shown to the invited player, joined by ";". Neither the room name nor the words may carry
// the separator, since the receiver splits the whole message at every one.
#include <optional>
#include <string>

namespace stel {

struct Invitation {
    std::string roomName;
    std::string text;
};

class InvitationMessage {
public:
    static constexpr const char* kTag = "INVITE_SEND";
    static constexpr char kSeparator = ';';

    // "INVITE_SEND;" + room + ";" + text, the separator taken out of both.
    static std::string Build(const std::string& roomName, const std::string& text);
    // The room and the text of a message that carries the tag; none when it has no tag, fewer than
    // three parts or no room to join. Parts past the third are ignored.
    static std::optional<Invitation> Parse(const std::string& message);
    // The typed text without the separator.
    static std::string WithoutSeparator(const std::string& typed);
};

}  // namespace stel
