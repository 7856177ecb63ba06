/*
 * Turns a relay into a byte string and back. Both directions must visit origin, target and
 * delivery in the same order.
 */
#include "server/ChatRelay.h"

#include <span>

#include "services/net/NetLimits.h"
#include "services/net/WireReader.h"
#include "services/net/WireWriter.h"

namespace stel {

std::string ChatRelay::Encode() const {
    WireWriter writer;
    writer.Text(origin);
    writer.Name(target);
    // Fields runs on a temporary copy, so this const method leaves its own delivery alone.
    ChatPrivateMessageMsg(delivery).Fields(writer);
    std::vector<uint8_t> bytes = writer.Take();
    return std::string(bytes.begin(), bytes.end());
}

std::optional<ChatRelay> ChatRelay::Decode(std::string_view bytes) {
    WireReader reader(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                      NetLimits::kMaxListEntries);
    ChatRelay relay;
    reader.Text(relay.origin);
    reader.Name(relay.target);
    relay.delivery.Fields(reader);
    // Bytes left over after the delivery reject the relay.
    if (!reader.Ok() || !reader.AtEnd()) return std::nullopt;
    return relay;
}

}  // namespace stel
