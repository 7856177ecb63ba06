/*
 * Defines the profile record that the store keeps live and saves whole, together with the list of
 * its members by name. Each member appears twice, once as a field with its initial value and once
 * in ForEachMember, and the two must be kept in step. Several lists are tied to others by
 * position: BestTime follows envioronmentList, and weapons and environments follow the catalogue's
 * order, with ID equal to index plus one.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "profile/PlayerEnvironment.h"
#include "profile/PromoDataSerializeableScript.h"
#include "profile/SCPlayerDataContainer.h"

namespace stel {

// The player's whole profile, saved as one record. The initial values are the record type's own;
// the store fills in a fresh profile from the catalogue. A null list in a save file reads as empty,
// and a null string other than userId as "".
struct PlayerDataSerializeable {
    static constexpr const char* kClassName = "PlayerDataSerializeable";

    // This and the next two values give way to the catalogue's when the store builds a fresh
    // profile; the catalogue's own default for gold is 100, not 10000.
    int32_t PlayerGold = 10000;
    int32_t PlayerCash = 100000;
    int32_t NitrosCount = 4;
    // A fresh profile gets 50 zeros in each of the three star lists.
    std::vector<int32_t> StarsList;
    std::vector<int32_t> StarsListMultiplayer;
    // The store lengthens this list to 50 entries after loading a save that has fewer.
    std::vector<int32_t> StarsListBottle;
    int32_t Rank = 1;
    int32_t xpoints = 0;
    // Filled from the catalogue, and extended at the end when the catalogue has grown since the
    // save was made.
    std::vector<SCPlayerDataContainer> PlayersList;
    std::vector<PlayerEnvironment> envioronmentList;
    std::vector<PromoDataSerializeableScript> promoList;
    // Starts at 1 here, but a fresh profile gets a random number from 1 to 6.
    int32_t CurrentSelectedCharacter = 1;
    int32_t CurrentSelectedCharacterToBuy = 1;
    int32_t CurrentMode = 1;
    int32_t CurrentEnvironment = 1;
    int32_t SelectedControl = 0;
    bool isSoundOn = true;
    bool isHighQuality = false;
    // One entry for each environment, at the same index; new ones start at 1500.
    std::vector<float> BestTime;
    int32_t LastWinCount = 0;
    std::string playerName = "Player";
    bool isPlayerNameSet = false;
    int32_t multiplayerLevel = 0;
    int32_t multiplayerLevelOnline = 0;
    bool isNotFirstTime = false;
    bool isRateUSDone = false;
    int32_t currentSelectLevel = 1;
    int32_t currentSelectBottleLevel = 1;
    // After a save is loaded, the store raises a value of 0 or less to 1, here and in
    // LastUnlockedLevelBottle.
    int32_t currentSelectRushLevel = 1;
    int32_t currentSelectLevelMultiPlayer = 1;
    bool isNotFirstTimeGameStarted = false;
    int32_t LastUnlockedLevel = 1;
    int32_t LastUnlockedLevelBottle = 1;
    int32_t LastUnlockedLevelRush = 1;
    int32_t LastUnlockedLevelMultiPlayer = 1;
    float SensivityValue = 0.5f;
    // Optional so that having no ID stays distinct from an empty one; the two also compare as
    // unequal.
    std::optional<std::string> userId;
    bool isLogedIn = false;
    bool isLogedInWithFB = false;
    std::string countryCode;
    // A position in the store's playerAwaterList, drawn at random for a fresh profile.
    int32_t playerAwatarId = 0;
    bool autoSelectCountry = true;
    int32_t lastRewardIndex = 0;
    bool isTapToBuildTutorialDone = false;

    // Compares all members, lists element by element and floats exactly, so a new field is covered
    // without any change here.
    bool operator==(const PlayerDataSerializeable&) const = default;
};

// The members in the order the save file declares them.
template <class Record, class Visitor>
requires std::is_same_v<std::remove_const_t<Record>, PlayerDataSerializeable>
void ForEachMember(Record& r, Visitor&& v) {
    // Each call pairs a member with its name as text. A new field has to be added here by hand:
    // the compiler does not notice an omission, and the visitor would simply never see that field.
    // Passing r as const lets a visitor read the members; a mutable r lets it fill them in.
    v("PlayerGold", r.PlayerGold);
    v("PlayerCash", r.PlayerCash);
    v("NitrosCount", r.NitrosCount);
    v("StarsList", r.StarsList);
    v("StarsListMultiplayer", r.StarsListMultiplayer);
    v("StarsListBottle", r.StarsListBottle);
    v("Rank", r.Rank);
    v("xpoints", r.xpoints);
    v("PlayersList", r.PlayersList);
    v("envioronmentList", r.envioronmentList);
    v("promoList", r.promoList);
    v("CurrentSelectedCharacter", r.CurrentSelectedCharacter);
    v("CurrentSelectedCharacterToBuy", r.CurrentSelectedCharacterToBuy);
    v("CurrentMode", r.CurrentMode);
    v("CurrentEnvironment", r.CurrentEnvironment);
    v("SelectedControl", r.SelectedControl);
    v("isSoundOn", r.isSoundOn);
    v("isHighQuality", r.isHighQuality);
    v("BestTime", r.BestTime);
    v("LastWinCount", r.LastWinCount);
    v("playerName", r.playerName);
    v("isPlayerNameSet", r.isPlayerNameSet);
    v("multiplayerLevel", r.multiplayerLevel);
    v("multiplayerLevelOnline", r.multiplayerLevelOnline);
    v("isNotFirstTime", r.isNotFirstTime);
    v("isRateUSDone", r.isRateUSDone);
    v("currentSelectLevel", r.currentSelectLevel);
    v("currentSelectBottleLevel", r.currentSelectBottleLevel);
    v("currentSelectRushLevel", r.currentSelectRushLevel);
    v("currentSelectLevelMultiPlayer", r.currentSelectLevelMultiPlayer);
    v("isNotFirstTimeGameStarted", r.isNotFirstTimeGameStarted);
    v("LastUnlockedLevel", r.LastUnlockedLevel);
    v("LastUnlockedLevelBottle", r.LastUnlockedLevelBottle);
    v("LastUnlockedLevelRush", r.LastUnlockedLevelRush);
    v("LastUnlockedLevelMultiPlayer", r.LastUnlockedLevelMultiPlayer);
    v("SensivityValue", r.SensivityValue);
    v("userId", r.userId);
    v("isLogedIn", r.isLogedIn);
    v("isLogedInWithFB", r.isLogedInWithFB);
    v("countryCode", r.countryCode);
    v("playerAwatarId", r.playerAwatarId);
    v("autoSelectCountry", r.autoSelectCountry);
    v("lastRewardIndex", r.lastRewardIndex);
    v("isTapToBuildTutorialDone", r.isTapToBuildTutorialDone);
}

}  // namespace stel
