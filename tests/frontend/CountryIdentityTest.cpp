// The player's identity on the profile screen: the country picker and its filter, the avatar picker and
// the name dialog.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/AtomicFile.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frontend/CountrySelector.h"
#include "frontend/DropdownFilter.h"
#include "frontend/PlayerNameHandler.h"
#include "profile/CountriesFlags.h"
#include "profile/PlayerDataSerializer.h"
#include "profile/RivalsCountryController.h"
#include "services/net/NetLimits.h"
#include "services/net/NetValidation.h"
#include "services/net/NetworkClient.h"
#include "tests/support/Harness.h"
#include "tests/support/TestProfile.h"

namespace stel {
namespace {

// Wires a country picker, its filter and an avatar list by hand on a hidden panel, over a fresh
// profile store. Tests set the profile first and then call Show, because the picker reads the
// profile when its panel becomes active.
class CountryPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = testing::MakeProfileStore();
        GameObject* panel = GameObject::Create("Profile");
        // The panel stays inactive while it is put together, so the picker is not shown before its
        // references are set.
        panel->SetActive(false);
        picker = panel->AddComponent<CountrySelector>();
        picker->CountryList = GameObject::Create("CountryList")->AddComponent<Dropdown>();
        picker->Flag = GameObject::Create("Flag")->AddComponent<Image>();
        picker->awatarList = GameObject::Create("Avatars")->AddComponent<Dropdown>();
        picker->profilePic = GameObject::Create("Picture")->AddComponent<Image>();
        filter = panel->AddComponent<DropdownFilter>();
        filter->dropdown = picker->CountryList;
        filter->inputField = GameObject::Create("Filter")->AddComponent<InputField>();
        picker->countryFilter = filter;
    }
    // Switching off before on makes each call a real showing, even when the panel is already
    // active.
    void Show(const std::string& code) {
        store->playerData.countryCode = code;
        picker->gameObject()->SetActive(false);
        picker->gameObject()->SetActive(true);
    }
    // Goes through CodeAt because a list position means a different country once the list is
    // filtered.
    std::string Chosen() const { return picker->CodeAt(picker->CountryList->value()); }

    testing::Harness game;
    PlayerDataController* store = nullptr;
    CountrySelector* picker = nullptr;
    DropdownFilter* filter = nullptr;
};

// Two pairs of codes share a display name; the picker lands on the profile's own code, not the first of
// its name.
TEST_F(CountryPickerTest, ShowsTheProfilesOwnCodeEvenWhenItSharesItsName) {
    // KR and KP share one display name, CG and CD the other, so a lookup by name would fail for
    // one code of each pair.
    for (const char* code : {"KR", "KP", "CG", "CD", "PK", "AD"}) {
        Show(code);
        EXPECT_EQ(picker->CountryList->value(), CountriesFlags::IndexOf(code)) << code;
        EXPECT_EQ(Chosen(), code);
        EXPECT_EQ(store->playerData.countryCode, code) << "showing changes nothing";
    }
    ASSERT_EQ(picker->CountryList->options.size(), static_cast<size_t>(CountriesFlags::kCount));
    // Display names start with a space, and the lookup needs it. The World is the last of the 250
    // entries, hence 249.
    EXPECT_EQ(CountriesFlags::GetIndexByName(picker->CountryList.get(), " World"), 249);
}

TEST_F(CountryPickerTest, AnEmptyCountryBecomesTheWorldAndIsNotSaved) {
    Show("");
    EXPECT_EQ(store->playerData.countryCode, "EW");
    EXPECT_EQ(picker->Flag->sprite->name, CountriesFlags::LoadFlagSprite("EW")->name);
    // The file is read back because the profile in memory already says EW; only the saved record
    // can show that nothing was written.
    auto bytes = AtomicFile::Read(store->SavePath());
    ASSERT_TRUE(bytes);
    auto saved = PlayerDataSerializer::Deserialize(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    ASSERT_TRUE(saved.record);
    EXPECT_EQ(saved.record->countryCode, "") << "the picker alone saves nothing";
}

TEST_F(CountryPickerTest, FilteringKeepsMatchingNamesInOrderAndAChoiceStillMeansItsCode) {
    Show("PK");
    const struct {
        const char* typed;
        size_t shown;
    } cases[] = {{"Korea", 2}, {"korea", 0}, {"Congo", 2}, {" ", 250}, {"", 250}};
    // Matching respects case, so "korea" finds nothing. Each call filters the full list and not
    // the previous result: "Congo" still finds two after "korea" emptied it. A single space
    // matches all 250, since each name begins with one.
    for (const auto& c : cases) {
        filter->FilterDropdown(c.typed);
        EXPECT_EQ(picker->CountryList->options.size(), c.shown) << '"' << c.typed << '"';
    }
    // Created before the choice is made, so that it is there to follow it.
    auto* rivals = GameObject::Create("Rivals")->AddComponent<RivalsCountryController>();
    filter->FilterDropdown("Korea");
    EXPECT_EQ(picker->CodeAt(0), "KP");
    picker->CountryList->SetValue(1);
    EXPECT_EQ(store->playerData.countryCode, "KR") << "position 1 of the filtered list is KR, not BD";
    EXPECT_EQ(picker->Flag->sprite->name, CountriesFlags::LoadFlagSprite("KR")->name);
    ASSERT_NE(rivals->countryData, nullptr);
    EXPECT_EQ(rivals->countryData->countryCode, "KR") << "the rival countries follow";
    // A code filtered out is brought back before it is chosen.
    picker->SelectCountry("CD");
    // CD was hidden by the "Korea" filter. Choosing it by code restores the whole list, which the
    // option count below confirms.
    EXPECT_EQ(Chosen(), "CD");
    EXPECT_EQ(store->playerData.countryCode, "CD");
    EXPECT_EQ(picker->CountryList->options.size(), static_cast<size_t>(CountriesFlags::kCount));
}

// The choice shows through a filter that hides it, and is the one chosen again when the filter clears.
TEST_F(CountryPickerTest, FilteringKeepsTheChoiceOnTheCaptionAndClearingItBringsItBack) {
    // The caption is attached before Show, so that the first showing already writes to it.
    picker->CountryList->captionText = GameObject::Create("Caption")->AddComponent<Text>();
    Show("PK");
    ASSERT_EQ(picker->CountryList->captionText->text, " Pakistan");
    // Neither "United" nor "Ger" matches Pakistan, so the chosen entry is out of the list for two
    // rounds. The caption and the profile must not slip to whatever entry takes its position.
    for (const char* typed : {"United", "Ger", ""}) {
        filter->FilterDropdown(typed);
        EXPECT_EQ(picker->CountryList->captionText->text, " Pakistan") << '"' << typed << '"';
        EXPECT_EQ(store->playerData.countryCode, "PK") << '"' << typed << '"';
    }
    EXPECT_EQ(Chosen(), "PK");
    filter->FilterDropdown("Chile");
    // Position 0 is Chile only while the filter is on. After clearing, the choice must have moved
    // to Chile's position in the full list.
    picker->CountryList->SetValue(0);
    filter->FilterDropdown("");
    EXPECT_EQ(Chosen(), "CL");
    EXPECT_EQ(picker->CountryList->captionText->text, " Chile");
}

TEST_F(CountryPickerTest, TheAvatarPickerShowsAndSetsTheProfilesAvatar) {
    store->playerData.playerAwatarId = 2;
    Show("PK");
    ASSERT_EQ(picker->awatarList->options.size(), store->playerAwaterList.size());
    EXPECT_EQ(picker->awatarList->value(), 2);
    EXPECT_TRUE(picker->isInialized);
    // Setting the value on the list is enough to reach the profile; the test does not call the
    // handler itself.
    picker->awatarList->SetValue(1);
    EXPECT_EQ(store->playerData.playerAwatarId, 1);
    // The handler is called directly to give it an index beyond the avatar list. It has to leave
    // the stored avatar at 1.
    picker->OnAwatarChange(99);
    EXPECT_EQ(store->playerData.playerAwatarId, 1) << "no such avatar";
    // A second showing must not append the avatars again, which would double the option count.
    Show("PK");
    EXPECT_EQ(picker->awatarList->options.size(), store->playerAwaterList.size()) << "filled once";
}

// Builds the name dialog over a fresh profile store. The network client is a single shared
// instance that holds the nickname, so it is reset both before and after each test to keep one
// test's name out of the next.
class NameDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkClient::Instance().Reset();
        store = testing::MakeProfileStore();
        GameObject* panel = GameObject::Create("NamePanel");
        panel->SetActive(false);
        dialog = panel->AddComponent<PlayerNameHandler>();
        dialog->m_NameInput = GameObject::Create("Name")->AddComponent<InputField>();
        dialog->okButton = GameObject::Create("OK");
        dialog->toggleAutoSelect = GameObject::Create("Auto")->AddComponent<Toggle>();
    }
    void TearDown() override { NetworkClient::Instance().Reset(); }
    void Show() {
        dialog->gameObject()->SetActive(false);
        dialog->gameObject()->SetActive(true);
    }
    // Stands in for typing a name and confirming it: the handler is called directly, so the OK
    // button need not be visible yet.
    void Ok(const std::string& typed) {
        dialog->m_NameInput->SetText(typed);
        dialog->OnNameChanged();
    }
    PlayerDataSerializeable& Profile() { return store->playerData; }

    testing::Harness game;
    PlayerDataController* store = nullptr;
    PlayerNameHandler* dialog = nullptr;
};

TEST_F(NameDialogTest, TheNameFitsWhatTheRoomServerTakesInAnyScript) {
    Show();
    const std::string longest4Byte = [] {
        std::string s;
        for (int i = 0; i < 20; ++i)
            s += "\xF0\x9F\x8E\xAF";  // a four-byte character
        return s;
    }();
    // The two names strain different limits: 40 one-byte letters exceed the character limit, and
    // 20 four-byte characters make 80 bytes. After the cut both must pass the room server's check,
    // which counts bytes.
    for (const std::string& typed : {std::string(40, 'a'), longest4Byte}) {
        Ok(typed);
        EXPECT_TRUE(NetValidation::CheckName(Profile().playerName, "nickname").empty())
            << Profile().playerName.size() << " bytes";
        EXPECT_LE(Profile().playerName.size(), NetLimits::kMaxNameLength);
        EXPECT_EQ(NetworkClient::Instance().NickName(), Profile().playerName) << "the room sees it";
    }
    // The four-byte name was entered last, so it is the one in the profile. The cut falls between
    // characters: the limit times four bytes, with no broken sequence at the end.
    EXPECT_EQ(Profile().playerName, longest4Byte.substr(0, 4 * PlayerNameHandler::kNameCharacterLimit));
}

TEST_F(NameDialogTest, AnEmptyNameIsAGuestOrANameOfThePlayersRegion) {
    Show();
    Ok("");
    EXPECT_TRUE(Profile().isPlayerNameSet);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // The number follows its five letters, from 1000 to 99999.
    ASSERT_EQ(Profile().playerName.rfind("Guest", 0), 0u);
    const int number = std::stoi(Profile().playerName.substr(5));
    EXPECT_GE(number, 1000);
    EXPECT_LT(number, 100000);
    auto bytes = AtomicFile::Read(store->SavePath());
    ASSERT_TRUE(bytes);
    auto saved = PlayerDataSerializer::Deserialize(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    ASSERT_TRUE(saved.record);
    EXPECT_EQ(saved.record->playerName, Profile().playerName) << "saved";

    auto* rivals = GameObject::Create("Rivals")->AddComponent<RivalsCountryController>();
    // With a rival country set, an empty name is drawn from that country's bot names instead of
    // becoming a guest.
    rivals->SetRivalCountry("PK");
    Ok("");
    const auto names = rivals->countryData->BotNames();
    EXPECT_NE(std::find(names.begin(), names.end(), Profile().playerName), names.end())
        << Profile().playerName;
    EXPECT_TRUE(game.log.Contains("Player Name " + Profile().playerName));
}

TEST_F(NameDialogTest, TheDefaultNameTypedIsKeptAndTheNextShowingStartsEmpty) {
    Show();
    EXPECT_EQ(dialog->m_NameInput->text(), "") << "the default name is not offered";
    EXPECT_FALSE(dialog->okButton->activeSelf());
    // The button is hidden at each showing and appears after a delay, so the clock is run just
    // past 2 s.
    game.RunFor(2.1f);
    EXPECT_TRUE(dialog->okButton->activeSelf()) << "OK shows after 2 s";
    Ok("Player");
    EXPECT_EQ(Profile().playerName, "Player");
    EXPECT_TRUE(Profile().isPlayerNameSet);
    // The profile now holds "Player" as a name the player set, yet the field starts empty because
    // the text equals the default. "Marksman" differs from it and is offered again.
    Show();
    EXPECT_EQ(dialog->m_NameInput->text(), "");
    Ok("Marksman");
    Show();
    EXPECT_EQ(dialog->m_NameInput->text(), "Marksman");
}

TEST_F(NameDialogTest, TheCountryIsLookedUpOnlyWhileUnknownAndAutoSelectIsOn) {
    const struct {
        const char* code;
        bool autoSelect;
        bool lookedUp;
    } cases[] = {{"", true, true}, {"EW", true, true}, {"PK", true, false}, {"", false, false}};
    for (const auto& c : cases) {
        Profile().countryCode = c.code;
        // Starts from the opposite value, so the check below passes only if the toggle's state
        // really reaches the profile.
        Profile().autoSelectCountry = !c.autoSelect;
        Show();
        dialog->toggleAutoSelect->SetIsOn(c.autoSelect);
        dialog->OnToggleAutoselect();
        EXPECT_EQ(Profile().autoSelectCountry, c.autoSelect);
        // Drops lines from earlier cases; otherwise one lookup would make each later case look as
        // if it had made its own.
        game.log.Clear();
        Ok("Marksman");
        // An empty code and EW both count as unknown. PK is known, and the last case has the
        // switch off, so neither of those is looked up.
        EXPECT_EQ(game.log.Contains("Set country"), c.lookedUp) << c.code << " " << c.autoSelect;
    }
}

}  // namespace
}  // namespace stel
