#pragma once
// The environment screen: an open environment starts an offline match in its own scene, a locked one is
// bought with gold after a price confirmation and is then the chosen one, open on its card, for the
// player to start.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "profile/PlayerDataSerializeable.h"

namespace stel {

class MainMenuManager;

class EnviornmentSelectionMenu : public MonoBehaviour {
public:
    Ref<MainMenuManager> menuManger;

    void SelectEnviornMent(int32_t id);
    void UnlockEnviornment();

    // The profile's record of environment id, or null when the list holds none at its place.
    static PlayerEnvironment* Record(PlayerDataSerializeable& p, int32_t id);
    static const PlayerEnvironment* Record(const PlayerDataSerializeable& p, int32_t id) {
        return Record(const_cast<PlayerDataSerializeable&>(p), id);
    }
};

}  // namespace stel
