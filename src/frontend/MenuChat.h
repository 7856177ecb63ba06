#pragma once
// What the main menu asks of the chat: to connect when the menu starts and to let go when a match
// starts. Both only for a profile whose account may chat; the menu decides that.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class MenuChat : public MonoBehaviour {
public:
    virtual void Connect() = 0;
    virtual void DisconnectChat() = 0;
};

}  // namespace stel
