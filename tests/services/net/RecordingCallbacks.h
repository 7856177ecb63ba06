/*
 * Turns network callbacks into lines of one log in the order they arrive, with codes, actor
 * numbers and property values written into the text. Property tables go through Describe, which
 * both property callbacks share. A room property change is also handed to an optional hook, which
 * lets a test act from inside the callback. The log grows until a test clears it, so clear it
 * before a step whose lines are to be compared alone.
 */
#pragma once
// A callback target that writes every callback it gets as one line, so tests compare whole sequences.
#include <functional>
#include <string>
#include <vector>

#include "services/net/INetworkCallbacks.h"

namespace stel {

class RecordingCallbacks : public INetworkCallbacks {
public:
    std::vector<std::string> log;
    // Empty unless a test sets it. It is checked before use because calling an empty std::function
    // throws.
    std::function<void(const PropertyTable&)> onRoomProperties;

    void OnConnectedToMaster() override { log.push_back("connected"); }
    void OnDisconnected(DisconnectCause cause) override {
        log.push_back("disconnected " + std::to_string(static_cast<int>(cause)));
    }
    void OnJoinedLobby() override { log.push_back("joined lobby"); }
    void OnLeftLobby() override { log.push_back("left lobby"); }
    void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) override {
        std::string line = "rooms";
        // A removed room shows "(removed)" in place of its player count: "rooms A(2) B(removed)".
        // An empty list gives just "rooms".
        for (const RoomInfo& r : rooms)
            line += " " + r.name + (r.removed ? "(removed)" : "(" + std::to_string(r.playerCount) + ")");
        log.push_back(line);
    }
    void OnCreatedRoom() override { log.push_back("created"); }
    void OnCreateRoomFailed(int code, const std::string&) override {
        log.push_back("create failed " + std::to_string(code));
    }
    void OnJoinRoomFailed(int code, const std::string&) override {
        log.push_back("join failed " + std::to_string(code));
    }
    void OnJoinRandomFailed(int code, const std::string&) override {
        log.push_back("random failed " + std::to_string(code));
    }
    void OnJoinedRoom() override { log.push_back("joined"); }
    void OnLeftRoom() override { log.push_back("left"); }
    void OnPlayerEnteredRoom(const NetPlayer& p) override {
        log.push_back("entered " + std::to_string(p.actorNumber));
    }
    void OnPlayerLeftRoom(const NetPlayer& p) override {
        log.push_back("player left " + std::to_string(p.actorNumber));
    }
    void OnMasterClientSwitched(const NetPlayer& p) override {
        log.push_back("master " + std::to_string(p.actorNumber));
    }
    void OnPlayerPropertiesUpdate(const NetPlayer& p, const PropertyTable& changed) override {
        log.push_back("player props " + std::to_string(p.actorNumber) + Describe(changed));
    }
    void OnRoomPropertiesUpdate(const PropertyTable& changed) override {
        // Logged before the hook runs, since the hook may set properties itself and the lines of
        // that change must follow this one.
        log.push_back("room props" + Describe(changed));
        if (onRoomProperties) onRoomProperties(changed);
    }

    // Puts a space before each entry, so callers add no separator and an empty table adds nothing.
    // A true PlayerTurn and a TURN_ID of 0 give " PlayerTurn=true TURN_ID=0".
    static std::string Describe(const PropertyTable& table) {
        std::string out;
        for (const auto& [key, value] : table) {
            out += " " + key + "=";
            std::visit(
                [&out](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // Bool has to be tested before the arithmetic case, because it counts as
                    // arithmetic and would print as 1 or 0. Floats print with six decimals, so
                    // 12.5 becomes "12.500000".
                    if constexpr (std::is_same_v<T, bool>)
                        out += v ? "true" : "false";
                    else if constexpr (std::is_same_v<T, std::string>)
                        out += v;
                    else if constexpr (std::is_arithmetic_v<T>)
                        out += std::to_string(v);
                    else
                        out += "vec";
                },
                value);
        }
        return out;
    }
};

}  // namespace stel
