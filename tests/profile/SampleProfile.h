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

}  // namespace stel::test
