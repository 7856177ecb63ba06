// The codec is the server's first line against hostile packets: every malformed form must be refused.
#include <gtest/gtest.h>

#include "services/net/MessageCodec.h"
#include "services/net/NetLimits.h"
#include "services/net/WireWriter.h"

namespace stel {
namespace {

// Sends sample messages through the encoder and back, then feeds the decoders input they must
// refuse. The samples cover the different kinds of value: a room's properties hold an integer, a
// flag, a float and a string, and a remote call adds a vector and a quaternion. Malformed packets
// come from cutting or extending a valid encoding, or from Packet(), which writes fields by hand.
// A refusal is an empty result, with a reason for callers that pass a string to receive it.
ClientMessage SampleCreateRoom() {
    CreateRoomMsg m;
    m.roomName = "Room 4821";
    m.options.maxPlayers = 2;
    m.options.customProperties = {{"gameType", int32_t{2}},
                                  {"loadingPlayer", true},
                                  {"StartTime", 1.5f},
                                  {"PlayerCountry", std::string("PK")}};
    m.options.lobbyProperties = {"gameType"};
    m.expectedUsers = {"friend-1"};
    return m;
}

// One argument of each of six kinds. The vector is valid here as a call argument, although the
// same kind of value is refused as a room property further down.
ClientMessage SampleRpc() {
    return RpcMsg{
        1001,
        "RPCTakeShot",
        RpcTarget::AllViaServer,
        {NetVector3{1, 2, 3}, NetQuaternion{0, 0.7f, 0, 0.7f}, true, int32_t{-7}, 2.5f, std::string("x")}};
}

TEST(MessageCodecTest, ClientMessagesSurviveARoundTrip) {
    for (const ClientMessage& original : {SampleCreateRoom(), SampleRpc()}) {
        std::vector<uint8_t> bytes = EncodeMessage(original);
        std::string error;
        auto decoded = DecodeClientMessage(bytes, &error);
        ASSERT_TRUE(decoded) << error;
        // Comparing the bytes of a second encoding checks the whole message without comparing
        // field by field. A field the encoder itself left out would go unnoticed, so some decoded
        // values are also checked directly below.
        EXPECT_EQ(EncodeMessage(*decoded), bytes);
    }
    auto rpc = DecodeClientMessage(EncodeMessage(SampleRpc()), nullptr);
    const auto& m = std::get<RpcMsg>(*rpc);
    EXPECT_EQ(m.method, "RPCTakeShot");
    EXPECT_EQ(std::get<NetVector3>(m.args[0]), (NetVector3{1, 2, 3}));
    // Index 3 comes after the vector, the quaternion and the flag; the negative value shows that
    // the sign survives.
    EXPECT_EQ(std::get<int32_t>(m.args[3]), -7);
}

TEST(MessageCodecTest, ServerMessagesSurviveARoundTrip) {
    JoinedRoomMsg joined;
    joined.roomName = "Room 1";
    joined.localActor = 2;
    joined.masterActor = 1;
    // The first player has a property and the second has none, so an empty table is followed
    // through the encoding too.
    joined.players = {{1, "u1", "Ana", {{"IsPlayerReady", true}}}, {2, "u2", "Bo", {}}};
    joined.objects = {{1, 1001, "Shooter", {1, 2, 3}, {}, 0}};
    std::vector<uint8_t> bytes = EncodeMessage(ServerMessage{joined});
    auto decoded = DecodeServerMessage(bytes, nullptr);
    ASSERT_TRUE(decoded);
    const auto& m = std::get<JoinedRoomMsg>(*decoded);
    // Stops the test here if the count is wrong, before the list is indexed.
    ASSERT_EQ(m.players.size(), 2u);
    EXPECT_EQ(m.players[0].nickname, "Ana");
    EXPECT_EQ(m.objects[0].templateName, "Shooter");
}

TEST(MessageCodecTest, EveryTruncationAndAnyTrailingByteIsRefused) {
    std::vector<uint8_t> bytes = EncodeMessage(SampleCreateRoom());
    // Runs from the empty packet to one byte short of the whole. It has to come before the extra
    // byte is added, because the complete message would then count as a prefix and decode
    // properly.
    for (size_t n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(DecodeClientMessage(std::span(bytes.data(), n), nullptr)) << "prefix " << n;
    // The message before this byte is complete and valid, so the leftover byte is the only reason
    // to refuse it.
    bytes.push_back(0);
    std::string error;
    EXPECT_FALSE(DecodeClientMessage(bytes, &error));
    EXPECT_EQ(error, "trailing bytes");
}

TEST(MessageCodecTest, EachSideAcceptsOnlyTheOtherSidesMessages) {
    // A client cannot pass off a server message, such as a call stamped with someone else as sender.
    std::vector<uint8_t> forged = EncodeMessage(ServerMessage{RpcReceivedMsg{2, 0, 2001, "RPCTakeShot", {}}});
    std::string error;
    EXPECT_FALSE(DecodeClientMessage(forged, &error));
    // The reason given is the type, so the refusal does not depend on what the fields hold.
    EXPECT_EQ(error, "unknown message type");
    EXPECT_FALSE(DecodeServerMessage(EncodeMessage(SampleRpc()), nullptr));
}

struct HostileCase {
    const char* name;
    std::vector<uint8_t> bytes;
};

// Writes the type byte and then whatever fill adds, with nothing checking that the body suits the
// type. That allows bodies that no message struct would produce.
std::vector<uint8_t> Packet(uint8_t type, const std::function<void(WireWriter&)>& fill) {
    WireWriter w;
    w.U8(type);
    fill(w);
    return w.Take();
}

TEST(MessageCodecTest, HostileFieldsAreRefused) {
    // A property table is a 16-bit count followed by a name and a value per entry: "duplicate key"
    // is a count of 2, then "k" with true and "k" with false. Some cases promise more than they
    // hold, such as a string length of 60 with no characters after it, and must be refused instead
    // of read past the end.
    const std::vector<HostileCase> cases{
        {"empty", {}},
        {"long name", Packet(JoinRoomMsg::kType, [](WireWriter& w) { w.Name(std::string(65, 'r')); })},
        {"bad bool", Packet(SetRoomFlagsMsg::kType, [](WireWriter& w) { w.U8(2), w.U8(1); })},
        {"unknown value tag",
         Packet(SetRoomPropertiesMsg::kType, [](WireWriter& w) { w.U16(1), w.Name("k"), w.U8(9); })},
        {"vector property", Packet(SetRoomPropertiesMsg::kType,
                                   [](WireWriter& w) { w.U16(1), w.Name("k"), w.Value(NetVector3{}); })},
        {"empty key",
         Packet(SetRoomPropertiesMsg::kType, [](WireWriter& w) { w.U16(1), w.Name(""), w.Value(true); })},
        {"duplicate key",
         Packet(SetRoomPropertiesMsg::kType,
                [](WireWriter& w) { w.U16(2), w.Name("k"), w.Value(true), w.Name("k"), w.Value(false); })},
        {"too many properties", Packet(SetRoomPropertiesMsg::kType, [](WireWriter& w) { w.U16(33); })},
        {"long value", Packet(SetRoomPropertiesMsg::kType,
                              [](WireWriter& w) {
                                  // Built from the limit itself, one character over, so the case
                                  // stays just outside if the limit changes.
                                  w.U16(1), w.Name("k"),
                                      w.Value(std::string(NetLimits::kMaxValueLength + 1, 'v'));
                              })},
        {"too many arguments",
         Packet(RpcMsg::kType, [](WireWriter& w) { w.I32(1), w.Name("m"), w.U8(1), w.U8(17); })},
        {"string length past the end", Packet(JoinRoomMsg::kType, [](WireWriter& w) { w.U16(60); })},
        {"oversized packet",
         std::vector<uint8_t>(NetLimits::kMaxClientMessageBytes + 1, JoinLobbyMsg::kType)},
    };
    // Only the refusal matters here, so no reason is asked for; the case name tells which one got
    // through.
    for (const HostileCase& c : cases)
        EXPECT_FALSE(DecodeClientMessage(c.bytes, nullptr)) << c.name;
}

}  // namespace
}  // namespace stel
