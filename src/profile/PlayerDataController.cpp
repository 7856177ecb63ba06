/*
 * Keeps the player's profile in memory and on disk. Activating the store runs Awake, which
 * publishes Instance and loads the save; a missing or unreadable save is replaced by a profile
 * built from the catalogue, while a readable one is topped up with catalogue entries it lacks.
 * Both paths need the catalogue, so it must be attached before Awake runs. Changes are made in
 * playerData and reach the disk when Save serializes the whole record. The profile picture is a
 * separate file that Save does not touch.
 */
#include "profile/PlayerDataController.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string_view>

#include "art/GamePictures.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "profile/PlayerDataSerializer.h"

namespace stel {
namespace {

constexpr size_t kStarLevels = 50;
constexpr float kNoBestTime = 1500;

SCPlayerDataContainer WeaponFrom(const DataContainerPlayer& w) {
    SCPlayerDataContainer weapon;
    weapon.ID = w.ID;
    weapon.UnlockPrice = w.UnlockPrice;
    weapon.UpgradePrice = w.UpgradePrice;
    weapon.UpgradeLevel = w.UpgradeLevel;
    weapon.ZoomIndex = w.ZoomIndex;
    weapon.Accuracy = w.Accuracy;
    weapon.isLocked = w.isLocked;
    weapon.ZoomValue = w.ZoomValue;
    weapon.Range = w.Range;
    weapon.Health = w.Speed;
    weapon.Accelration = w.Acceleration;
    return weapon;
}

PlayerEnvironment EnvironmentFrom(const PlayerEnvironmentDefaultData& e) {
    return {e.ID, e.UnlockPrice, e.isLocked};
}

PromoDataSerializeableScript PromoFrom(const PromoDataScript& p) {
    return {p.Id, p.gameLink, p.isPromoClicked};
}

// A view that owns nothing, so the bytes must outlive it. In Save the serialized temporary lives
// until Write returns.
std::string_view AsText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::span<const uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

// An empty list counts as not loaded yet, so the result is never 0.
int PlayerDataController::WeaponCount() {
    constexpr int kDefaultWeaponCount = 10;
    const int count = Instance ? static_cast<int>(Instance->playerData.PlayersList.size()) : 0;
    return count > 0 ? count : kDefaultWeaponCount;
}

PlayerDataController& PlayerDataController::EnsureStore() {
    if (Instance) return *Instance;
    GameObject* obj = GameObject::Create("PlayerDataController");
    // Inactive while it is wired, so that Awake comes only after the catalogue and avatars are in
    // place: Load may build a default profile, which reads both.
    obj->SetActive(false);
    obj->AddComponent<PlayerData>()->LoadCatalogue();
    auto* store = obj->AddComponent<PlayerDataController>();
    store->defaultPlayerDataObject = obj;
    for (int i = 0; i < GamePictures::kAvatarCount; ++i)
        store->playerAwaterList.push_back(GamePictures::Get("avatar_" + std::to_string(i)));
    obj->SetActive(true);
    return *store;
}

void PlayerDataController::Awake() {
    Instance = this;
    Load();
    DontDestroyOnLoad(gameObject());
}

void PlayerDataController::OnDestroy() {
    // Another store may have taken over Instance in its own Awake; destroying this one must not
    // clear that.
    if (Instance == this) Instance = nullptr;
}

std::string PlayerDataController::SavePath() const {
    return Application::persistentDataPath() + fileName;
}

std::string PlayerDataController::ProfilePicPath() const {
    return Application::persistentDataPath() + profilePicFile;
}

const PlayerData& PlayerDataController::Catalogue() const {
    const PlayerData* catalogue =
        defaultPlayerDataObject ? defaultPlayerDataObject->GetComponent<PlayerData>() : nullptr;
    if (catalogue) return *catalogue;
    Debug::LogError("PlayerDataController has no PlayerData catalogue");
    // Static, so the returned reference stays valid. A default profile built from it takes its
    // weapons, environments and promos from empty or default catalogue lists.
    static const PlayerData empty;
    return empty;
}

void PlayerDataController::AddGold(int64_t amount, const std::string& reason) {
    const int64_t before = playerData.PlayerGold;
    // Added in 64 bits, so a balance near the int32 limit is capped instead of wrapping:
    // 2147483000 + 1000 becomes 2147483647. Spending 500 out of 300 leaves 0, and the caller is
    // not told of the shortfall.
    const int64_t after = std::clamp<int64_t>(before + amount, 0, std::numeric_limits<int32_t>::max());
    playerData.PlayerGold = static_cast<int32_t>(after);
    Debug::Log("Gold " + std::to_string(before) + " -> " + std::to_string(after) + " (" + reason + ")");
    Save();
}

void PlayerDataController::Save() {
    // Write returns a message only on failure. It is logged and not passed on, so callers cannot
    // tell that the profile stayed unsaved.
    if (const auto failure =
            AtomicFile::Write(SavePath(), AsText(PlayerDataSerializer::Serialize(playerData)))) {
        Debug::LogError("Save failed: " + *failure);
    }
}

void PlayerDataController::Load() {
    const std::string path = SavePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return LoadSaveDeafultData();
    Debug::Log("Path " + Application::persistentDataPath() + fileName);
    const std::optional<std::string> bytes = AtomicFile::Read(path);
    PlayerDataReadResult read = bytes ? PlayerDataSerializer::Deserialize(AsBytes(*bytes))
                                      : PlayerDataReadResult{std::nullopt, "cannot read the file"};
    if (!read.record) {
        // Must come before the defaults are loaded, because that ends in a Save to this same path.
        KeepUnreadableFile(read.error);
        return LoadSaveDeafultData();
    }
    playerData = std::move(*read.record);
    // Entries added here stay in memory until the next Save.
    HandleIncreamentData();
}

void PlayerDataController::KeepUnreadableFile(const std::string& why) {
    const std::string path = SavePath();
    std::error_code ec;
    std::string kept = path + ".unreadable";
    // Takes the first free name: .unreadable, then .unreadable.1, .unreadable.2 and so on.
    for (int n = 1; std::filesystem::exists(kept, ec); ++n)
        kept = path + ".unreadable." + std::to_string(n);
    std::filesystem::rename(path, kept, ec);
    if (ec) {
        Debug::LogError("Unreadable save file " + path + " (" + why + ") could not be kept: " + ec.message());
        return;
    }
    Debug::LogWarning("Unreadable save file (" + why + ") kept as " + kept + "; starting a fresh profile");
}

void PlayerDataController::LoadSaveDeafultData() {
    const PlayerData& catalogue = Catalogue();
    // Starts from an empty record, so the push_backs below cannot append to an earlier profile's
    // lists.
    playerData = PlayerDataSerializeable{};
    playerData.PlayerGold = catalogue.PlayerGold;
    playerData.PlayerCash = catalogue.PlayerCash;
    playerData.NitrosCount = catalogue.NitrosCount;
    playerData.CurrentSelectedCharacter = Random::Range(1, 7);
    playerData.StarsList.assign(kStarLevels, 0);
    playerData.StarsListMultiplayer.assign(kStarLevels, 0);
    playerData.StarsListBottle.assign(kStarLevels, 0);
    for (const DataContainerPlayer& weapon : catalogue.PlayersList)
        playerData.PlayersList.push_back(WeaponFrom(weapon));
    for (const PlayerEnvironmentDefaultData& environment : catalogue.envioronmentList) {
        playerData.envioronmentList.push_back(EnvironmentFrom(environment));
        // One BestTime per environment, pushed together so that both lists share an index.
        playerData.BestTime.push_back(kNoBestTime);
    }
    for (const PromoDataScript& promo : catalogue.promoList)
        playerData.promoList.push_back(PromoFrom(promo));
    // The range is the avatar list's size, so the list must be filled before this runs.
    playerData.playerAwatarId = Random::Range(0, static_cast<int>(playerAwaterList.size()));
    Save();
}

// Extends an older save to the current catalogue without altering the entries it holds. Matching
// is by position, not ID: with 8 saved weapons and 10 in the catalogue, those at indexes 8 and 9
// are appended. New catalogue entries therefore belong at the end; one inserted earlier would
// shift the rest and an existing weapon would be added twice.
void PlayerDataController::HandleIncreamentData() {
    const PlayerData& catalogue = Catalogue();
    if (playerData.StarsListBottle.size() < kStarLevels) playerData.StarsListBottle.resize(kStarLevels, 0);
    for (size_t i = playerData.PlayersList.size(); i < catalogue.PlayersList.size(); ++i) {
        playerData.PlayersList.push_back(WeaponFrom(catalogue.PlayersList[i]));
    }
    for (size_t i = playerData.envioronmentList.size(); i < catalogue.envioronmentList.size(); ++i) {
        playerData.envioronmentList.push_back(EnvironmentFrom(catalogue.envioronmentList[i]));
        playerData.BestTime.push_back(kNoBestTime);
    }
    // Zero or below becomes 1, here and for the rush level.
    if (playerData.LastUnlockedLevelBottle <= 0) playerData.LastUnlockedLevelBottle = 1;
    if (playerData.currentSelectRushLevel <= 0) playerData.currentSelectRushLevel = 1;
}

void PlayerDataController::SaveTextureToFile(const Texture2D& texture) {
    if (const auto failure = texture.WritePNG(ProfilePicPath())) {
        Debug::LogError("Profile picture not saved: " + *failure);
    }
}

std::unique_ptr<Texture2D> PlayerDataController::LoadTextureFromFile() const {
    if (!isProfilePicExist()) return nullptr;
    const std::optional<std::string> png = AtomicFile::Read(ProfilePicPath());
    auto texture = std::make_unique<Texture2D>(128, 128);
    // If the file exists but cannot be read, the caller gets the 128 by 128 texture as
    // constructed, not null.
    if (png) texture->LoadImage(AsBytes(*png));
    return texture;
}

bool PlayerDataController::isProfilePicExist() const {
    std::error_code ec;
    return std::filesystem::exists(ProfilePicPath(), ec);
}

void PlayerDataController::DeleteProfilePic() const {
    std::error_code ec;
    // With an error code passed, remove does not throw, and a picture that is already absent is no
    // error.
    std::filesystem::remove(ProfilePicPath(), ec);
}

}  // namespace stel
