/*
 * Tests the store that owns the player's profile, mostly by starting it against a save file
 * prepared beforehand. Each Start() of the fixture sets up a store that loads the file or, if
 * there is none, builds a fresh profile from the catalogue; starting again therefore stands for
 * the next launch of the game. The tests change the profile, the file or the catalogue between
 * starts, then compare the record in memory with the one on disk. Separate tests cover the profile
 * picture and the catalogue that ships with the game.
 */
#include "profile/PlayerDataController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "profile/PlayerDataSerializer.h"
#include "tests/profile/StoreFixture.h"
#include "tests/profile/TestFiles.h"

namespace stel {
namespace {

using test::StoreTest;

// Reads the file through the serializer alone, so the result shows what is on disk without the
// store's own upgrades. An unreadable file fails the test but still yields a default record, so
// the caller's comparisons can go on.
PlayerDataSerializeable ReadSave(const std::string& path) {
    PlayerDataReadResult read = PlayerDataSerializer::Deserialize(test::ReadBytes(path));
    EXPECT_TRUE(read.record) << read.error;
    return read.record.value_or(PlayerDataSerializeable{});
}

void WriteSave(const std::string& path, const PlayerDataSerializeable& record) {
    test::WriteBytes(path, PlayerDataSerializer::Serialize(record));
}

TEST_F(StoreTest, FirstStartBuildsAndSavesAFreshProfile) {
    ASSERT_FALSE(std::filesystem::exists(SaveFile()));
    PlayerDataController& store = Start();
    EXPECT_EQ(PlayerDataController::Instance.get(), &store);
    const PlayerDataSerializeable& p = store.playerData;
    EXPECT_EQ(p.PlayerGold, 500);
    EXPECT_EQ(p.PlayerCash, 7);
    EXPECT_EQ(p.NitrosCount, 2);
    for (const auto* stars : {&p.StarsList, &p.StarsListMultiplayer, &p.StarsListBottle}) {
        EXPECT_EQ(*stars, std::vector<int32_t>(50, 0));
    }
    EXPECT_EQ(p.BestTime, std::vector<float>(4, 1500.f));
    ASSERT_EQ(p.PlayersList.size(), 10u);
    // Weapon ids count from 1, so index 2 holds weapon 3.
    const SCPlayerDataContainer& third = p.PlayersList[2];
    EXPECT_EQ(third.ID, 3);
    EXPECT_EQ(third.UnlockPrice, 3000);
    EXPECT_FLOAT_EQ(third.Health, 303.f);      // the catalogue's Speed
    EXPECT_FLOAT_EQ(third.Accelration, 23.f);  // the catalogue's Acceleration
    EXPECT_EQ(third.ZoomValue, 27);
    EXPECT_FALSE(third.isFullyUpgraded);  // never taken from the catalogue
    EXPECT_TRUE(p.PlayersList[6].isLocked);
    EXPECT_EQ(p.envioronmentList.size(), 4u);
    ASSERT_EQ(p.promoList.size(), 1u);
    EXPECT_EQ(p.promoList[0].gameLink, "https://store.example.com/apps/one");
    EXPECT_FALSE(p.userId);
    // The test never calls Save, so the file can only come from the start itself.
    EXPECT_EQ(ReadSave(SaveFile()), p);
    EXPECT_FALSE(game.log.Contains("Path "));  // nothing was read
}

TEST(StoreFreshProfile, PicksWeaponAndAvatarAtRandomWithinRange) {
    std::set<int32_t> weapons, avatars;
    // The seeds are fixed, so the outcome is the same on each run. Sixty draws are enough to meet
    // all six weapons and all three avatars.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        testing::Harness game(seed);
        GameObject* catalogueObject = GameObject::Create("PlayerData");
        test::FillCatalogue(*catalogueObject->AddComponent<PlayerData>(), 10, 4);
        GameObject* object = GameObject::Create("store");
        // The component is added while its object is inactive, so the catalogue and the avatar
        // list can be set first. Activating the object then runs the start-up, which needs both;
        // the profile is read right after that.
        object->SetActive(false);
        auto* store = object->AddComponent<PlayerDataController>();
        store->defaultPlayerDataObject = catalogueObject;
        // Null entries will do, because only the length of the list matters here: three entries
        // allow the ids 0 to 2.
        store->playerAwaterList.assign(3, nullptr);
        object->SetActive(true);
        weapons.insert(store->playerData.CurrentSelectedCharacter);
        avatars.insert(store->playerData.playerAwatarId);
    }
    // Comparing whole sets checks two things at once: no draw falls outside the range, and both
    // ends of it can be reached.
    EXPECT_EQ(weapons, (std::set<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(avatars, (std::set<int32_t>{0, 1, 2}));
}

TEST_F(StoreTest, LoadsTheSavedProfileAndSurvivesSceneLoads) {
    PlayerDataController& first = Start();
    first.playerData.PlayerGold = 4242;
    first.playerData.playerName = "Kasia";
    first.Save();
    // A finished save leaves no temporary file beside the profile.
    EXPECT_FALSE(std::filesystem::exists(SaveFile() + ".tmp"));

    SceneManager::AddScene("Other", [](Scene&) {});
    SceneManager::LoadScene("Other");
    game.Frame();
    // The store has to outlive the scene it was created in, and must still be the same object
    // rather than a new one.
    ASSERT_TRUE(PlayerDataController::Instance);
    EXPECT_EQ(PlayerDataController::Instance.get(), &first);

    PlayerDataController& second = Start();  // a later scene's store takes over and reads the file
    EXPECT_EQ(PlayerDataController::Instance.get(), &second);
    EXPECT_EQ(second.playerData.PlayerGold, 4242);
    EXPECT_EQ(second.playerData.playerName, "Kasia");
    EXPECT_TRUE(game.log.Contains("Path " + game.data.path() + "/GameStateqtr.Gd"));
}

TEST_F(StoreTest, GoldChangesNeverGoBelowZeroAndAreLoggedAndSaved) {
    struct GoldCase {
        int32_t before;
        int64_t amount;
        int32_t after;
    };
    // Each round starts a store on the file left by the round before, so the balance is set by
    // hand. For 300 and -1000 the sum is -700, which is held at 0, and the log reports the 0. The
    // expected log texts all differ, so an earlier round cannot satisfy a later check.
    for (const GoldCase c : {GoldCase{500, 250, 750}, GoldCase{500, -200, 300}, GoldCase{500, -500, 0},
                             GoldCase{300, -1000, 0}, GoldCase{0, -1, 0}}) {
        PlayerDataController& store = Start();
        store.playerData.PlayerGold = c.before;
        store.AddGold(c.amount, "test prize");
        EXPECT_EQ(store.playerData.PlayerGold, c.after) << c.before << " + " << c.amount;
        EXPECT_EQ(ReadSave(SaveFile()).PlayerGold, c.after) << "saved at once";
        EXPECT_TRUE(game.log.Contains("Gold " + std::to_string(c.before) + " -> " + std::to_string(c.after) +
                                      " (test prize)"));
    }
}

TEST_F(StoreTest, AppendsNewCatalogueWeaponsAndKeepsTheSavedOnes) {
    // The old save comes from a catalogue of 8 weapons and 3 environments. The later one has 10
    // and 4, so two weapons and one environment are new to the saved profile.
    test::FillCatalogue(*catalogue, 8, 3);
    PlayerDataController& old = Start();
    old.playerData.PlayersList[7].isLocked = false;  // bought
    old.playerData.PlayersList[7].UpgradeLevel = 2;
    old.playerData.BestTime[0] = 61.5f;
    old.Save();
    // A copy, so that the comparison does not depend on the old store once a new one has started.
    const std::vector<SCPlayerDataContainer> saved = old.playerData.PlayersList;

    test::FillCatalogue(*catalogue, 10, 4);
    // Raising every price shows where an entry came from: the eight saved weapons must keep their
    // old prices, while the tenth arrives with 10000 + 1.
    for (DataContainerPlayer& weapon : catalogue->PlayersList)
        weapon.UnlockPrice += 1;  // a price change
    const PlayerDataSerializeable& p = Start().playerData;
    ASSERT_EQ(p.PlayersList.size(), 10u);
    // This form of std::equal takes its length from the first range and relies on the second being
    // at least as long, which the size check above ensures.
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), p.PlayersList.begin()));
    EXPECT_EQ(p.PlayersList[8].ID, 9);
    EXPECT_EQ(p.PlayersList[9].UnlockPrice, 10001);
    ASSERT_EQ(p.envioronmentList.size(), 4u);
    EXPECT_EQ(p.envioronmentList[3].ID, 4);
    EXPECT_EQ(p.BestTime, (std::vector<float>{61.5f, 1500.f, 1500.f, 1500.f}));
}

TEST_F(StoreTest, KeepsARecordLargerThanTheCatalogue) {
    PlayerDataSerializeable big = Start().playerData;
    // An eleventh weapon, one more than the catalogue has. Loading may append what is missing but
    // must not trim what is extra.
    big.PlayersList.push_back({11, 1, 1, 0, 1, 1, 1, 1, 0, 1, true, false});
    big.promoList.clear();
    WriteSave(SaveFile(), big);
    EXPECT_EQ(Start().playerData, big);  // promotion entries are never added back either
}

TEST_F(StoreTest, PadsBottleStarsAndRepairsOnlyTheTwoLevelNumbers) {
    PlayerDataSerializeable p = Start().playerData;
    // Both star lists are shortened to 30, but only the bottle list may grow back to 50. Likewise
    // only two of the four level numbers set below may be raised to 1; the others must stay 0.
    p.StarsListBottle.assign(30, 2);
    p.StarsList.assign(30, 1);
    p.LastUnlockedLevelBottle = 0;
    p.LastUnlockedLevel = 0;
    p.currentSelectRushLevel = -3;
    p.currentSelectLevel = 0;
    WriteSave(SaveFile(), p);
    const auto before = test::ReadBytes(SaveFile());

    const PlayerDataSerializeable& loaded = Start().playerData;
    ASSERT_EQ(loaded.StarsListBottle.size(), 50u);
    // Index 29 is the last saved entry and 30 the first added one, so the padding must neither
    // overwrite stars nor leave a gap.
    EXPECT_EQ(loaded.StarsListBottle[29], 2);
    EXPECT_EQ(loaded.StarsListBottle[30], 0);
    EXPECT_EQ(loaded.StarsListBottle[49], 0);
    EXPECT_EQ(loaded.StarsList.size(), 30u);
    EXPECT_EQ(loaded.LastUnlockedLevelBottle, 1);
    EXPECT_EQ(loaded.currentSelectRushLevel, 1);
    EXPECT_EQ(loaded.LastUnlockedLevel, 0);
    EXPECT_EQ(loaded.currentSelectLevel, 0);
    EXPECT_EQ(test::ReadBytes(SaveFile()), before);  // the upgrade waits for the next save
}

// An unreadable save is moved aside, never overwritten, and the player starts afresh.
TEST_F(StoreTest, KeepsEveryUnreadableSaveBesideTheFreshOne) {
    // This balance exists only in memory, since nothing saves it. Finding 500 again below shows
    // that the profile was built anew.
    Start().playerData.PlayerGold = 999;
    PlayerDataSerializeable other;
    const auto whole = PlayerDataSerializer::Serialize(other);
    std::vector<uint8_t> wrongRoot = whole;
    const std::string name = PlayerDataSerializeable::kClassName;
    // Replacing one letter of the class name keeps its length, so the stream still parses and only
    // the check of the root class can refuse it.
    auto at = std::search(wrongRoot.begin(), wrongRoot.end(), name.begin(), name.end());
    *at = 'Q';  // the root class is no longer the profile record

    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases{
        {"cut short", std::vector<uint8_t>(whole.begin(), whole.begin() + whole.size() / 2)},
        {"not a stream", {'h', 'e', 'l', 'l', 'o'}},
        {"another root class", wrongRoot},
    };
    // The order matches the cases below: the first copy takes the plain suffix, and later ones are
    // numbered because the names before them are taken.
    const std::vector<std::string> kept{SaveFile() + ".unreadable", SaveFile() + ".unreadable.1",
                                        SaveFile() + ".unreadable.2"};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        test::WriteBytes(SaveFile(), cases[i].second);
        // Without clearing, a warning from an earlier case would still be in the log.
        game.log.Clear();
        const PlayerDataSerializeable& p = Start().playerData;
        EXPECT_EQ(p.PlayerGold, 500);  // fresh
        EXPECT_EQ(ReadSave(SaveFile()), p);
        EXPECT_EQ(test::ReadBytes(kept[i]), cases[i].second);
        EXPECT_TRUE(game.log.Contains("kept as " + kept[i])) << "no warning naming the copy";
        for (size_t j = 0; j < i; ++j)
            EXPECT_EQ(test::ReadBytes(kept[j]), cases[j].second) << "earlier copy lost";
    }
}

class ProfilePictureTest : public StoreTest {
protected:
    // The picture lies outside the data directory, so it is removed by name. With a directory
    // /tmp/a the path is /tmp/aprofile_pic.png, without a separator.
    void TearDown() override { std::filesystem::remove(game.data.path() + "profile_pic.png"); }
};

TEST_F(ProfilePictureTest, RoundTripsBesideTheDataDirectory) {
    PlayerDataController& store = Start();
    // The name follows the directory's own name directly: the file sits next to the directory.
    EXPECT_EQ(store.ProfilePicPath(), game.data.path() + "profile_pic.png");
    EXPECT_FALSE(store.isProfilePicExist());
    EXPECT_EQ(store.LoadTextureFromFile(), nullptr);

    Texture2D picture(3, 2);
    picture.SetPixel(0, 0, {255, 0, 0, 255});
    // The corner opposite the first pixel, with a different value in each channel and partial
    // alpha: swapped channels, a flipped image or lost transparency would all show in the
    // comparison.
    picture.SetPixel(2, 1, {1, 2, 3, 128});
    store.SaveTextureToFile(picture);
    EXPECT_TRUE(std::filesystem::exists(game.data.path() + "profile_pic.png"));
    EXPECT_FALSE(std::filesystem::exists(game.data.path() + "/profile_pic.png"));
    ASSERT_TRUE(store.isProfilePicExist());
    const std::unique_ptr<Texture2D> loaded = store.LoadTextureFromFile();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 3);  // the picture's own size, not the 128 it was made at
    EXPECT_EQ(loaded->height(), 2);
    EXPECT_EQ(loaded->GetPixels32(), picture.GetPixels32());

    test::WriteBytes(store.ProfilePicPath(), {'n', 'o', 't', ' ', 'p', 'n', 'g'});
    const std::unique_ptr<Texture2D> broken = store.LoadTextureFromFile();
    ASSERT_NE(broken, nullptr);  // a picture that does not decode stays as created
    EXPECT_EQ(broken->width(), 128);
    EXPECT_EQ(broken->height(), 128);

    store.DeleteProfilePic();
    EXPECT_FALSE(store.isProfilePicExist());
    EXPECT_EQ(store.LoadTextureFromFile(), nullptr);
}

TEST(Catalogue, TheShippedCatalogueLoadsAndFitsTheStore) {
    testing::Harness game;
    PlayerData* catalogue = GameObject::Create("PlayerData")->AddComponent<PlayerData>();
    ASSERT_TRUE(catalogue->LoadCatalogue());
    ASSERT_GE(catalogue->PlayersList.size(), 10u);
    // A fresh profile picks one of the weapons 1 to 6 at random, so none of these may be locked.
    for (size_t i = 0; i < 6; ++i)
        EXPECT_FALSE(catalogue->PlayersList[i].isLocked) << "weapon " << i + 1;
    for (const DataContainerPlayer& weapon : catalogue->PlayersList) {
        EXPECT_EQ(weapon.isLocked, weapon.UnlockPrice > 0) << "weapon " << weapon.ID;
        // Four raises of 15 percent multiply the range by about 1.749, so a catalogue value may be
        // at most about 57.1: 57 gives 99.7, while 58 gives 101.4.
        EXPECT_LE(weapon.Range * 1.15f * 1.15f * 1.15f * 1.15f, 100.f)
            << "range bar overflows, weapon " << weapon.ID;
    }
    EXPECT_EQ(catalogue->envioronmentList.size(), 4u);
    EXPECT_FALSE(catalogue->promoList.empty());
}

}  // namespace
}  // namespace stel
