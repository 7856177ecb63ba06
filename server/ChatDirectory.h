#pragma once
// Which connection holds which chat user id. A user id belongs to one connection at a time.
#include <optional>
#include <string>
#include <unordered_map>

#include "server/IServerOutput.h"

namespace stel {

class ChatDirectory {
public:
    // False when another connection holds the id.
    bool Claim(const std::string& userId, SessionId session);
    void Release(const std::string& userId, SessionId session);
    std::optional<SessionId> Find(const std::string& userId) const;

private:
    std::unordered_map<std::string, SessionId> owners_;
};

}  // namespace stel
