/*
 * Packs an invitation into one string and splits it again at every separator, so Build strips that
 * character from both fields to keep their positions fixed.
 */
#include "lobby/InvitationMessage.h"

#include <algorithm>
#include <vector>

namespace stel {

std::string InvitationMessage::Build(const std::string& roomName, const std::string& text) {
    return std::string(kTag) + kSeparator + WithoutSeparator(roomName) + kSeparator + WithoutSeparator(text);
}

std::optional<Invitation> InvitationMessage::Parse(const std::string& message) {
    if (message.find(kTag) == std::string::npos) return std::nullopt;
    // Begins with one empty part so that parts.back() is valid at once; "INVITE_SEND;;hi" yields
    // three parts, and the empty second is refused.
    std::vector<std::string> parts(1);
    for (char c : message) {
        if (c == kSeparator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    if (parts.size() < 3 || parts[1].empty()) return std::nullopt;
    return Invitation{parts[1], parts[2]};
}

std::string InvitationMessage::WithoutSeparator(const std::string& typed) {
    std::string kept = typed;
    kept.erase(std::remove(kept.begin(), kept.end(), kSeparator), kept.end());
    return kept;
}

}  // namespace stel
