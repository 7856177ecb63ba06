#pragma once
// Which connection holds which chat user id. A user id belongs to one connection at a time.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/IServerOutput.h"

namespace stel {

class ChatDirectory {
public:
    // False when another connection holds the id.
    bool Claim(const std::string& userId, SessionId session);
    // False when the session did not hold the id.
    bool Release(const std::string& userId, SessionId session);
    std::optional<SessionId> Find(const std::string& userId) const;
    std::vector<std::string> Users() const;

private:
    std::unordered_map<std::string, SessionId> owners_;
};

}  // namespace stel
