/*
 * Converts between message variants and packets by letting each message's Fields() drive a
 * WireWriter or a WireReader. Encoding visits the active alternative; decoding checks the size,
 * finds the alternative whose kType matches the first byte, fills it and requires the packet to be
 * used up. The public functions differ only in variant and size bound.
 */
#include "services/net/MessageCodec.h"

#include "services/net/NetLimits.h"
#include "services/net/WireReader.h"
#include "services/net/WireWriter.h"

namespace stel {
namespace {

template <class Variant>
std::vector<uint8_t> Encode(const Variant& message) {
    WireWriter writer;
    std::visit(
        [&writer](const auto& m) {
            using T = std::decay_t<decltype(m)>;
            writer.U8(T::kType);
            // Fields() is shared with the reader and so not const; the writer only reads.
            const_cast<T&>(m).Fields(writer);
        },
        message);
    return writer.Take();
}

template <class Variant, size_t I = 0>
bool DecodeAlternative(uint8_t type, WireReader& reader, Variant& out) {
    // Ends the compile-time walk over the alternatives. For a client packet of type 3 the walk
    // compares 1, 2 and 3, then stops at JoinLobbyMsg; type 64 matches none of them and arrives
    // here.
    if constexpr (I == std::variant_size_v<Variant>) {
        reader.Fail("unknown message type");
        return false;
    } else {
        using T = std::variant_alternative_t<I, Variant>;
        if (T::kType != type) return DecodeAlternative<Variant, I + 1>(type, reader, out);
        out.template emplace<I>().Fields(reader);
        return reader.Ok();
    }
}

template <class Variant>
std::optional<Variant> Decode(std::span<const uint8_t> packet, size_t maxBytes, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    if (packet.empty()) return fail("empty message");
    if (packet.size() > maxBytes) return fail("message too large");
    WireReader reader(packet.subspan(1), NetLimits::kMaxListEntries);
    // Starts as the first alternative and is replaced on a match; it is not returned when decoding
    // fails.
    Variant message;
    if (!DecodeAlternative(packet[0], reader, message)) return fail(reader.Error());
    // JoinLobbyMsg has no fields, so a packet of the single byte 3 is accepted, while 3 followed
    // by another byte is refused.
    if (!reader.AtEnd()) return fail("trailing bytes");
    return message;
}

}  // namespace

std::vector<uint8_t> EncodeMessage(const ClientMessage& message) {
    return Encode(message);
}
std::vector<uint8_t> EncodeMessage(const ServerMessage& message) {
    return Encode(message);
}

std::optional<ClientMessage> DecodeClientMessage(std::span<const uint8_t> packet, std::string* error) {
    return Decode<ClientMessage>(packet, NetLimits::kMaxClientMessageBytes, error);
}

std::optional<ServerMessage> DecodeServerMessage(std::span<const uint8_t> packet, std::string* error) {
    return Decode<ServerMessage>(packet, NetLimits::kMaxServerMessageBytes, error);
}

}  // namespace stel
