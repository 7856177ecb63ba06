/*
 * Builds two complete profiles in memory for tests that save, load or convert one. One gives its
 * members distinctive values, so that a lost or swapped member shows up; the other has the size
 * and shape of a new player's profile. Both are returned by value, so a test may change its copy
 * without touching another's.
 */
#pragma once

#include "profile/PlayerDataSerializeable.h"

namespace stel::test {

// A profile with every member away from its initial value.
inline PlayerDataSerializeable SampleProfile() {
    PlayerDataSerializeable p;
    p.PlayerGold = 1234;
    p.PlayerCash = -5;
    p.NitrosCount = 9;
    p.StarsList = {3, 2, 1};
    p.StarsListMultiplayer = {1};
    p.StarsListBottle = {};
    p.Rank = 4;
    p.xpoints = 77;
    for (int32_t id = 1; id <= 3; ++id) {
        // The values are positional and must follow the record's member order. Weapon 2 gets 2000,
        // 200, 2, 302.5 and 38; its last two flags are true and false, the reverse of weapon 1.
        p.PlayersList.push_back(
            {id, id * 1000, id * 100, id, 300.5f + id, 40 - id, 20.25f, 45.5f, id, 0.7f, id > 1, id == 1});
    }
    p.envioronmentList = {{1, 0, false}, {2, 1500, true}};
    p.promoList = {{1, "https://example.org/a", true}, {2, "https://example.org/a", false}};
    p.CurrentSelectedCharacter = 3;
    p.CurrentSelectedCharacterToBuy = 2;
    p.CurrentMode = 3;
    p.CurrentEnvironment = 2;
    p.SelectedControl = 1;
    p.isSoundOn = false;
    p.isHighQuality = true;
    p.BestTime = {1500.f, 61.125f};
    p.LastWinCount = 6;
    // Two characters lie outside ASCII: in UTF-8 the seven characters take ten bytes, so a length
    // counted in characters would be wrong.
    p.playerName = "J\u00f3zef \u72d9";
    p.isPlayerNameSet = true;
    p.multiplayerLevel = 8;
    p.multiplayerLevelOnline = 2;
    p.isNotFirstTime = true;
    p.isRateUSDone = true;
    p.currentSelectLevel = 5;
    p.currentSelectBottleLevel = 6;
    p.currentSelectRushLevel = 7;
    p.currentSelectLevelMultiPlayer = 8;
    p.isNotFirstTimeGameStarted = true;
    p.LastUnlockedLevel = 9;
    p.LastUnlockedLevelBottle = 10;
    p.LastUnlockedLevelRush = 11;
    p.LastUnlockedLevelMultiPlayer = 12;
    p.SensivityValue = 0.1f;
    p.userId = "u-42";
    p.isLogedIn = true;
    p.isLogedInWithFB = true;
    p.countryCode = "PL";
    p.playerAwatarId = 2;
    p.autoSelectCountry = false;
    p.lastRewardIndex = 3;
    p.isTapToBuildTutorialDone = true;
    return p;
}

// A profile shaped as a fresh one from a catalogue of twelve weapons, four environments and three
// promotion entries (about 4.9 KB on disk): 50 stars per ladder, no user id, no country yet.
inline PlayerDataSerializeable FreshShapedProfile() {
    PlayerDataSerializeable p;
    p.PlayerGold = 500;
    p.PlayerCash = 100;
    p.NitrosCount = 0;
    p.StarsList.assign(50, 0);
    p.StarsListMultiplayer.assign(50, 0);
    p.StarsListBottle.assign(50, 0);
    for (int32_t id = 1; id <= 12; ++id) {
        // Weapon 12 gets 9000, 1440, 0, 320 and 2, since 12 % 3 is 0.
        p.PlayersList.push_back({id, id * 750, id * 120, 0, 200.f + 10 * id, 2 + id % 3, 15.5f + id,
                                 300.f + 25 * id, 0, 0.5f + 0.03f * id, id > 1, false});
    }
    for (int32_t id = 1; id <= 4; ++id) {
        // The first environment costs 0 and is open; the others cost 2500, 5000 and 7500 and are
        // locked.
        p.envioronmentList.push_back({id, (id - 1) * 2500, id > 1});
        p.BestTime.push_back(1500.f);
    }
    p.promoList = {{1, "https://example.org/rally", false},
                   {2, "https://example.org/archery", false},
                   {3, "https://example.org/rally", false}};
    p.CurrentSelectedCharacter = 4;
    p.playerAwatarId = 2;
    // Leaves the ID absent, which is different from an empty string.
    p.userId.reset();
    return p;
}

}  // namespace stel::test
