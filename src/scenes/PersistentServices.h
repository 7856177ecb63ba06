#pragma once
// The components that live for the whole run, made once before the first scene: the profile store
// with its catalogue and avatars, the two analytics facades, the advert objects and the game services.
namespace stel {

class PersistentServices {
public:
    // Makes whichever of them does not exist yet; each marks itself to survive scene loads.
    static void Create();
};

}  // namespace stel
