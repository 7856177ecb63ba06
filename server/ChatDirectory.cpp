#include "server/ChatDirectory.h"

namespace stel {

bool ChatDirectory::Claim(const std::string& userId, SessionId session) {
    auto [it, inserted] = owners_.emplace(userId, session);
    return inserted || it->second == session;
}

void ChatDirectory::Release(const std::string& userId, SessionId session) {
    auto it = owners_.find(userId);
    if (it != owners_.end() && it->second == session) owners_.erase(it);
}

std::optional<SessionId> ChatDirectory::Find(const std::string& userId) const {
    auto it = owners_.find(userId);
    if (it == owners_.end()) return std::nullopt;
    return it->second;
}

}  // namespace stel
