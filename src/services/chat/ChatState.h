#pragma once
#include <cstdint>

namespace stel {

enum class ChatState : int32_t { Disconnected = 0, Connecting = 1, ConnectedToChat = 2, Disconnecting = 3 };

enum class ChatDisconnectCause : int32_t { None = 0, ClientLogic = 1, ServerRefused = 2, ConnectionLost = 3 };

// The status value the game sets when connected.
inline constexpr int32_t kChatStatusOnline = 2;

}  // namespace stel
