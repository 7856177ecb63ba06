/*
 * Keeps the owner of each chat user id in a map. A claim never displaces another holder, so that
 * session must release the id first.
 */
#include "server/ChatDirectory.h"

namespace stel {

bool ChatDirectory::Claim(const std::string& userId, SessionId session) {
    // emplace leaves an existing entry alone, so a repeated claim by the holder still succeeds.
    auto [it, inserted] = owners_.emplace(userId, session);
    return inserted || it->second == session;
}

bool ChatDirectory::Release(const std::string& userId, SessionId session) {
    auto it = owners_.find(userId);
    if (it == owners_.end() || it->second != session) return false;
    owners_.erase(it);
    return true;
}

std::optional<SessionId> ChatDirectory::Find(const std::string& userId) const {
    auto it = owners_.find(userId);
    if (it == owners_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> ChatDirectory::Users() const {
    std::vector<std::string> users;
    users.reserve(owners_.size());
    for (const auto& [userId, session] : owners_)
        users.push_back(userId);
    return users;
}

}  // namespace stel
