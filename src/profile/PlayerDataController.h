#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/platform/Texture2D.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataSerializeable.h"

namespace stel {

// The profile store: holds the live profile record, loads it once when created, writes it whole at
// every Save, and keeps the profile picture beside it. Survives scene loads.
class PlayerDataController : public MonoBehaviour {
public:
    static inline Ref<PlayerDataController> Instance;

    PlayerDataSerializeable playerData;
    Ref<GameObject> defaultPlayerDataObject;  // carries the PlayerData catalogue
    std::vector<std::shared_ptr<const Texture2D>> playerAwaterList;
    std::string fileName = "/GameStateqtr.Gd";
    std::string profilePicFile = "profile_pic.png";

    // The store of the run, made on first call with its catalogue and avatars wired as a scene editor
    // would leave them.
    static PlayerDataController& EnsureStore();
    // How many rifles the game has: the store's list, or the catalogue's ten before a store is loaded.
    static int WeaponCount();

    void Awake() override;
    void OnDestroy() override;

    // The one way gold changes: adds amount (negative to spend), never below 0, logs the change with
    // its reason and saves.
    void AddGold(int64_t amount, const std::string& reason);
    void Save();
    void Load();
    void LoadSaveDeafultData();
    void HandleIncreamentData();

    void SaveTextureToFile(const Texture2D& texture);
    std::unique_ptr<Texture2D> LoadTextureFromFile() const;
    bool isProfilePicExist() const;
    void DeleteProfilePic() const;

    std::string SavePath() const;
    // The picture's name goes straight after the directory's own name, with no separator between.
    std::string ProfilePicPath() const;

private:
    const PlayerData& Catalogue() const;
    // Moves an unreadable save aside under a name no earlier copy holds, so that the fresh profile
    // saved next does not destroy what may still be recovered.
    void KeepUnreadableFile(const std::string& why);
};

}  // namespace stel
