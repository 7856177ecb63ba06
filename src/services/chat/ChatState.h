#pragma once
#include <cstdint>

namespace stel {

enum class ChatState : int32_t { Disconnected = 0, Connecting = 1, ConnectedToChat = 2, Disconnecting = 3 };

// The status value the game sets when connected.
inline constexpr int32_t kChatStatusOnline = 2;

}  // namespace stel
