/*
 * Turns a callback-based client into blocking calls for tests. A request starts on the client, its
 * callback stores the answer in locals, and ServiceUntil pumps the client until that answer is
 * there. A request that will not start or gets no answer in time is recorded as a test failure,
 * yet the helper still returns, so callers check what they get. SignIn comes before reports that
 * should be accepted, since the server ties them to the connection's account.
 */
#pragma once
// A player of the game's accounts and leaderboards client against a real server, each request waited
// for on the real clock (within seconds).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "replay/ReplayCodec.h"
#include "services/gameservices/GameServicesClient.h"

namespace stel {

struct GameServicesPlayer {
    explicit GameServicesPlayer(uint16_t port) {
        NetworkSettings settings;
        settings.serverPort = port;
        client.SetSettings(settings);
    }
    // Services the client before each check, so done is never asked before one pass has run; false
    // means five seconds went by.
    bool ServiceUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            client.Service();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // Signs in and waits for the answer.
    ServiceReply SignIn(const AccountCredentials& account, const std::string& name) {
        std::optional<ServiceReply> reply;
        EXPECT_TRUE(
            client.SignIn(account, name, "pk", [&](const ServiceReply& r, const AccountCredentials& issued) {
                reply = r;
                // Only an answer carrying a secret replaces the kept credentials; a sign-in
                // answered without one leaves them as they were.
                if (r.ok && !issued.secret.empty()) credentials = issued;
            }));
        EXPECT_TRUE(ServiceUntil([&] { return reply.has_value(); }));
        return reply.value_or(ServiceReply{});
    }
    ServiceReply Report(const std::string& board, int32_t score, const std::vector<uint8_t>& replay) {
        std::optional<ServiceReply> reply;
        EXPECT_TRUE(
            client.ReportScore(board, score, replay, [&](const ServiceReply& r, bool) { reply = r; }));
        EXPECT_TRUE(ServiceUntil([&] { return reply.has_value(); }));
        // With no answer the caller gets a default reply, after the failure above is recorded.
        return reply.value_or(ServiceReply{});
    }
    // The match's total, with its replay, as the game reports it.
    ServiceReply Report(const std::string& board, const Replay& replay) {
        return Report(board, replay.outcome.playerTotal, ReplayCodec::Encode(replay));
    }
    // The replay a row of the board kept; empty when refused.
    std::vector<uint8_t> FetchReplay(const std::string& board, const std::string& userId) {
        std::optional<ServiceReply> reply;
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(
            client.FetchReplay(board, userId, [&](const ServiceReply& r, const std::vector<uint8_t>& b) {
                reply = r;
                bytes = b;
            }));
        EXPECT_TRUE(ServiceUntil([&] { return reply.has_value(); }));
        return bytes;
    }
    std::vector<LeaderboardRow> Board(const std::string& board, uint8_t limit = 10) {
        std::optional<ServiceReply> reply;
        std::vector<LeaderboardRow> rows;
        EXPECT_TRUE(client.FetchLeaderboard(board, limit, [&](const ServiceReply& r, const auto& fetched) {
            reply = r;
            rows = fetched;
        }));
        EXPECT_TRUE(ServiceUntil([&] { return reply.has_value(); }));
        // Unlike the reports, whose refusals are handed back for the test to judge, a refused
        // board fetch fails the test here.
        EXPECT_TRUE(reply && reply->ok) << (reply ? reply->message : "no answer");
        return rows;
    }

    GameServicesClient client;
    AccountCredentials credentials;
};

}  // namespace stel
