// Feeds arbitrary bytes to the message decoder and to the server's handling of them, which must
// neither crash nor hang. A decoded message re-encodes to bytes that decode to the same encoding
// (tables come back in key order, so the first encoding may differ from the input).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include <spdlog/spdlog.h>

#include "server/IServerOutput.h"
#include "server/RoomServer.h"
#include "services/net/MessageCodec.h"

namespace {

class NullOutput : public stel::IServerOutput {
public:
    void Send(stel::SessionId, std::span<const uint8_t>, stel::NetChannel) override {}
    void Drop(stel::SessionId) override {}
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    if (auto message = stel::DecodeClientMessage(bytes, nullptr)) {
        auto encoded = stel::EncodeMessage(*message);
        auto again = stel::DecodeClientMessage(encoded, nullptr);
        if (!again || stel::EncodeMessage(*again) != encoded) std::abort();
    }
    if (auto message = stel::DecodeServerMessage(bytes, nullptr)) {
        auto encoded = stel::EncodeMessage(*message);
        auto again = stel::DecodeServerMessage(encoded, nullptr);
        if (!again || stel::EncodeMessage(*again) != encoded) std::abort();
    }

    // The same bytes as a stream of packets from one greeted client inside a room with another.
    static NullOutput output;
    stel::ServerOptions options;
    stel::RoomServer server(options, output);
    server.OnConnect(1, 0);
    server.OnConnect(2, 0);
    for (stel::SessionId id : {1u, 2u}) {
        auto hello =
            stel::EncodeMessage(stel::ClientMessage{stel::HelloMsg{1, "1.0", "u" + std::to_string(id), "n"}});
        server.OnPacket(id, hello, 0);
    }
    auto create = stel::EncodeMessage(stel::ClientMessage{stel::CreateRoomMsg{"r", {}, {}}});
    server.OnPacket(2, create, 0);
    auto join = stel::EncodeMessage(stel::ClientMessage{stel::JoinRoomMsg{"r"}});
    server.OnPacket(1, join, 0);
    // Split at each 0xFE byte into separate packets.
    size_t start = 0;
    for (size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == 0xFE) {
            server.OnPacket(1, bytes.subspan(start, i - start), static_cast<double>(i) * 0.001);
            start = i + 1;
        }
    }
    server.OnDisconnect(1);
    server.OnDisconnect(2);
    return 0;
}
