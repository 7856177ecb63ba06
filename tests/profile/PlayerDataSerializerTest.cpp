/*
 * Tests the conversion between the profile record and its byte stream. Round trips show that
 * nothing is lost, while stored files pin the exact bytes written and prove that streams from the
 * .NET runtime can be read. For the refusals, a helper takes a valid stream apart into its object
 * graph, lets a test alter the root, writes it again and reads the result. Such changes address
 * members by position, so these tests depend on the order of the record's members.
 */
#include "profile/PlayerDataSerializer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "profile/nrbf/NrbfReader.h"
#include "profile/nrbf/NrbfWriter.h"
#include "tests/profile/SampleProfile.h"
#include "tests/profile/TestFiles.h"

namespace stel {
namespace {

using nrbf::ClassLayout;
using nrbf::ClassObject;
using nrbf::ObjectGraph;

TEST(PlayerDataSerializer, RoundTripsEveryMember) {
    const PlayerDataSerializeable sample = test::SampleProfile();
    const PlayerDataReadResult back =
        PlayerDataSerializer::Deserialize(PlayerDataSerializer::Serialize(sample));
    ASSERT_TRUE(back.record) << back.error;
    EXPECT_EQ(*back.record, sample);

    PlayerDataSerializeable nulls = sample;
    // An unset user id must come back unset, which the full sample cannot show.
    nulls.userId.reset();
    EXPECT_EQ(*PlayerDataSerializer::Deserialize(PlayerDataSerializer::Serialize(nulls)).record, nulls);
}

TEST(PlayerDataSerializer, WritesTheRecordWithItsMembersInOrder) {
    const auto bytes = PlayerDataSerializer::Serialize(test::SampleProfile());
    const nrbf::ReadResult read = nrbf::NrbfReader::Read(bytes);
    ASSERT_TRUE(read.graph);
    const auto& root = std::get<ClassObject>(*read.graph->Find(read.graph->RootId()));
    EXPECT_EQ(root.layout->name, "PlayerDataSerializeable");
    EXPECT_EQ(root.layout->library, PlayerDataSerializer::kLibraryName);
    // The count and the order are part of the saved format. Tests below also use the positions: 3
    // is StarsList, 8 PlayersList, 9 the environments and 20 playerName.
    ASSERT_EQ(root.layout->members.size(), 44u);
    EXPECT_EQ(root.layout->members.front().name, "PlayerGold");
    EXPECT_EQ(root.layout->members[8].name, "PlayersList");
    EXPECT_EQ(root.layout->members[8].type.className,
              "System.Collections.Generic.List`1[[SCPlayerDataContainer, Stelmark, Version=1.0.0.0, "
              "Culture=neutral, "
              "PublicKeyToken=null]]");
    EXPECT_EQ(root.layout->members.back().name, "isTapToBuildTutorialDone");
    // The three members of a .NET List in their stored order. The tests that alter lists rely on
    // it: value 0 is the item array and value 1 the size.
    const ClassObject* list = read.graph->FindClass(root.values[3]);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->layout->members[0].name, "_items");
    EXPECT_EQ(list->layout->members[1].name, "_size");
    EXPECT_EQ(list->layout->members[2].name, "_version");
}

// Saved by an earlier build: the bytes of a known profile never change, so every save stays readable
// by the runtime and by the tools that learnt the layout from it.
TEST(PlayerDataSerializer, WritesKnownProfilesToTheSameBytes) {
    const struct {
        const char* file;
        PlayerDataSerializeable profile;
    } cases[] = {{"sample_profile.bin", test::SampleProfile()},
                 {"fresh_profile.bin", test::FreshShapedProfile()}};
    for (const auto& c : cases) {
        const std::vector<uint8_t> known = test::ReadBytes(test::ProfileTestData(c.file));
        ASSERT_FALSE(known.empty()) << c.file;
        const std::vector<uint8_t> written = PlayerDataSerializer::Serialize(c.profile);
        // This form of std::mismatch stops at the end of the shorter range. Both iterators must be
        // at their ends for the files to be equal; if one is a prefix of the other, the offset
        // reported is the shorter length.
        const auto [ours, saved] = std::mismatch(written.begin(), written.end(), known.begin(), known.end());
        EXPECT_TRUE(ours == written.end() && saved == known.end())
            << c.file << " differs from byte " << (ours - written.begin()) << " on";
        const PlayerDataReadResult read = PlayerDataSerializer::Deserialize(known);
        ASSERT_TRUE(read.record) << c.file << ": " << read.error;
        EXPECT_EQ(*read.record, c.profile) << c.file;
    }
}

// Written by the .NET runtime from the same classes (tests/interop/SaveInterop.cs, "write").
TEST(PlayerDataSerializer, ReadsAProfileTheRuntimeWrote) {
    const PlayerDataReadResult read =
        PlayerDataSerializer::Deserialize(test::ReadBytes(test::ProfileTestData("runtime_profile.bin")));
    ASSERT_TRUE(read.record) << read.error;
    const PlayerDataSerializeable& p = *read.record;
    // The name mixes characters that take one, two and three bytes in UTF-8, so a length counted
    // in characters instead of bytes would cut it short.
    EXPECT_EQ(p.playerName, "Zo\u00eb \u0141ukasz \u72d9\u64ca");
    EXPECT_FALSE(p.userId);
    EXPECT_EQ(p.countryCode, "PL");
    ASSERT_EQ(p.PlayersList.size(), 12u);
    EXPECT_EQ(p.PlayersList[11].ID, 12);
    EXPECT_FLOAT_EQ(p.PlayersList[0].Health, 350.5f);
    EXPECT_TRUE(p.PlayersList[6].isLocked);
    // The deserializer returns the record as saved: 30 bottle stars and level 0 are left alone
    // here. Padding and repair belong to the store's start-up.
    EXPECT_EQ(p.StarsListBottle.size(), 30u);
    EXPECT_EQ(p.LastUnlockedLevelBottle, 0);
    EXPECT_EQ(p.promoList[1].gameLink, "https://example.org/one");
    EXPECT_EQ(p.BestTime, (std::vector<float>{83.25f, 1500.f, 1500.f, 1500.f}));
}

// Rewrites one member of a saved sample profile and reads it again.
PlayerDataReadResult WithRoot(const std::function<void(ObjectGraph&, ClassObject&, ClassLayout&)>& change) {
    const auto bytes = PlayerDataSerializer::Serialize(test::SampleProfile());
    nrbf::ReadResult read = nrbf::NrbfReader::Read(bytes);
    ObjectGraph graph = std::move(*read.graph);
    ClassObject root = std::get<ClassObject>(*graph.Find(graph.RootId()));
    // The layout in the graph is shared and const, so the change is made on a copy that only the
    // new root uses.
    auto layout = std::make_shared<ClassLayout>(*root.layout);
    // Runs before the graph is copied below, so objects that a change adds are carried along and
    // its references to them resolve.
    change(graph, root, *layout);
    root.layout = layout;
    ObjectGraph rebuilt = graph;  // the changed root replaces the old one under a new id
    rebuilt.SetRoot(rebuilt.Add(root));
    return PlayerDataSerializer::Deserialize(nrbf::NrbfWriter::Write(rebuilt));
}

TEST(PlayerDataSerializer, RefusesRecordsOfTheWrongShape) {
    struct Case {
        const char* name;
        std::function<void(ObjectGraph&, ClassObject&, ClassLayout&)> change;
        const char* error;
    };
    const std::vector<Case> cases{
        {"another class", [](auto&, auto&, ClassLayout& l) { l.name = "Something"; },
         "expected class PlayerDataSerializeable"},
        {"member missing", [](auto&, auto&, ClassLayout& l) { l.members[0].name = "Gold"; },
         "no member PlayerGold"},
        {"int as float",
         [](auto&, ClassObject& o, ClassLayout& l) {
             // Type and value are changed together, because the writer throws when a value
             // contradicts its layout. The stream is then valid in itself, and only the profile's
             // own check can refuse it.
             l.members[0].type = nrbf::MemberType::Of(nrbf::PrimitiveType::Single);
             o.values[0] = 1.f;
         },
         "PlayerGold has the wrong type"},
        {"string as int",
         [](auto&, ClassObject& o, ClassLayout& l) {
             l.members[20].type = nrbf::MemberType::Of(nrbf::PrimitiveType::Int32);
             o.values[20] = int32_t{3};
         },
         "playerName is no string"},
        {"list of floats as list of ints", [](auto&, ClassObject& o, auto&) { o.values[3] = o.values[18]; },
         "StarsList is not a list of System.Int32"},
        {"list size past its items",
         [](ObjectGraph& g, ClassObject& o, auto&) {
             // The list is copied, altered and added as a new object, and the root is pointed at
             // the new id; the original list stays as it was.
             ClassObject list = *g.FindClass(o.values[3]);
             list.values[1] = int32_t{99};
             o.values[3] = nrbf::Ref{g.Add(list)};
         },
         "bad size"},
        {"weapon that is no weapon",
         [](ObjectGraph& g, ClassObject& o, auto&) {
             ClassObject list = *g.FindClass(o.values[8]);
             // The list keeps its weapon class name and only its array is exchanged, so the check
             // of the list passes and the class of the items is what fails.
             list.values[0] = g.FindClass(o.values[9])->values[0];  // the environments' items
             // A size that fits the borrowed array, so the size check does not refuse the list
             // before its items are looked at.
             list.values[1] = int32_t{2};
             o.values[8] = nrbf::Ref{g.Add(list)};
         },
         "expected class SCPlayerDataContainer"},
    };
    for (const Case& c : cases) {
        const PlayerDataReadResult read = WithRoot(c.change);
        EXPECT_FALSE(read.record) << c.name;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.name << ": " << read.error;
    }
}

TEST(PlayerDataSerializer, ReadsNullListsAsEmptyAndANullNameAsEmpty) {
    // Unlike the user id, which stays unset when null, these members have no unset state and
    // become empty.
    const PlayerDataReadResult read = WithRoot([](auto&, ClassObject& o, auto&) {
        o.values[3] = nrbf::Null{};   // StarsList
        o.values[20] = nrbf::Null{};  // playerName
    });
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_TRUE(read.record->StarsList.empty());
    EXPECT_EQ(read.record->playerName, "");
}

// Many promotion entries that all name one long string must not be copied beyond what the
// stream's size can pay for.
TEST(PlayerDataSerializer, RefusesAStringRepeatedBeyondTheStreamSize) {
    PlayerDataSerializeable p = test::SampleProfile();
    // The writer stores equal strings once, so the stream holds the 5000 characters a single time,
    // yet reading would copy them into 2000 entries: 10 million characters from a far smaller
    // stream.
    p.promoList.assign(2000, {1, std::string(5000, 'x'), false});
    const PlayerDataReadResult read = PlayerDataSerializer::Deserialize(PlayerDataSerializer::Serialize(p));
    EXPECT_FALSE(read.record);
    EXPECT_NE(read.error.find("strings repeated"), std::string::npos) << read.error;
}

}  // namespace
}  // namespace stel
