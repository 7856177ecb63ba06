#pragma once
// Builds the chat into the menu scene: the chat manager, the invitation dialog in its overlay slot and
// the room screen's invite button with its form. After the lobby, whose room screen it adds to.
namespace stel {

struct MenuParts;

class ChatBuilder {
public:
    static void Build(const MenuParts& parts);
};

}  // namespace stel
