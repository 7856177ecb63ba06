// What a room entry read from the shared directory must be before a client is sent where it says.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "server/DirectoryEntryCheck.h"

namespace stel {
namespace {

using namespace DirectoryEntryCheck;

// An empty string from CheckHost means the host is accepted; anything else is the complaint.
TEST(DirectoryEntryCheck, AHostIsANumericAddressOrAHostNameOfAtMost64Bytes) {
    for (const std::string& host : std::vector<std::string>{"10.0.0.11", "::1", "fe80::1", "game-1.example.com",
                                                            "localhost", std::string(63, 'a')})
        EXPECT_EQ(CheckHost(host), "") << host;
    // The 64 letters are within the length bound but have no dot, so they form one label, and DNS
    // allows a label at most 63 bytes: 63 pass above, 64 fail here.
    for (const std::string& host : {std::string(), std::string(300, 'h'), std::string(65, 'a'), std::string("a..b"),
                                   std::string("-a.example"), std::string("a-.example"), std::string("evil host"),
                                   std::string("10.0.0.1:80"), std::string("a\nb"), std::string(64, 'a')})
        EXPECT_NE(CheckHost(host), "") << host;
}

TEST(DirectoryEntryCheck, APortIsDecimalFrom1To65535) {
    EXPECT_EQ(ParsePort("1"), 1);
    EXPECT_EQ(ParsePort("65535"), 65535);
    // The whole text must be the number, so a sign, a space, a hex prefix or trailing letters
    // refuse it. 65536 is the first value that no longer fits in 16 bits.
    for (const char* port : {"0", "65536", "99999", "", "+1", "-1", " 1", "1 ", "27115abc", "0x10"})
        EXPECT_FALSE(ParsePort(port)) << port;
}

TEST(DirectoryEntryCheck, ACreationTimeIsAFiniteWholeMillisecondCount) {
    EXPECT_EQ(CheckCreated(1.7e12), "");
    // 1e300 is finite and whole, so only its size can refuse it.
    for (double t : {std::nan(""), std::numeric_limits<double>::infinity(), -1.0, 1e300})
        EXPECT_NE(CheckCreated(t), "") << t;
}

TEST(DirectoryEntryCheck, AListingIsOfItsOwnRoomWithinTheProtocolsBounds) {
    RoomSummary room;
    room.listing = {"Range7", 1, 2, true, true, false, {}};
    EXPECT_EQ(CheckListing(room, "Range7"), "");
    EXPECT_NE(CheckListing(room, "Other"), "");
    room.listing.playerCount = 3;
    EXPECT_NE(CheckListing(room, "Range7"), "");
    // Listing and expected name agree here, which leaves the control byte as the one reason to
    // refuse.
    room.listing = {"Range\x01", 1, 2, true, true, false, {}};
    EXPECT_NE(CheckListing(room, "Range\x01"), "");
}

}  // namespace
}  // namespace stel
