#pragma once
// A player of the game's accounts and leaderboards client against a real server, each request waited
// for on the real clock (within seconds).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "services/gameservices/GameServicesClient.h"

namespace stel {

struct GameServicesPlayer {
    explicit GameServicesPlayer(uint16_t port) {
        NetworkSettings settings;
        settings.serverPort = port;
        client.SetSettings(settings);
    }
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
                if (r.ok && !issued.secret.empty()) credentials = issued;
            }));
        EXPECT_TRUE(ServiceUntil([&] { return reply.has_value(); }));
        return reply.value_or(ServiceReply{});
    }
    ServiceReply Report(const std::string& board, int32_t score) {
        std::optional<ServiceReply> reply;
        EXPECT_TRUE(client.ReportScore(board, score, [&](const ServiceReply& r, bool) { reply = r; }));
        EXPECT_TRUE(ServiceUntil([&] { return reply.has_value(); }));
        return reply.value_or(ServiceReply{});
    }
    std::vector<LeaderboardRow> Board(const std::string& board, uint8_t limit = 10) {
        std::optional<ServiceReply> reply;
        std::vector<LeaderboardRow> rows;
        EXPECT_TRUE(client.FetchLeaderboard(board, limit, [&](const ServiceReply& r, const auto& fetched) {
            reply = r;
            rows = fetched;
        }));
        EXPECT_TRUE(ServiceUntil([&] { return reply.has_value(); }));
        EXPECT_TRUE(reply && reply->ok) << (reply ? reply->message : "no answer");
        return rows;
    }

    GameServicesClient client;
    AccountCredentials credentials;
};

}  // namespace stel
