// The screens only a live server fills, opened the way a player opens them at the four screen shapes the
// game is tried on, each checked for its layout: an invitation from another player, the leaderboard and
// the room list full of long names and names in other scripts, the player's own room, and the results of
// its match against the bot. One real server, filled by hand-made clients as other players would fill
// it, serves the four copies of the game at once, on the wall clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "replay/ReplayCodec.h"
#include "services/net/NetLimits.h"
#include "tests/integration/GameProcess.h"
#include "tests/integration/RawClient.h"
#include "tests/integration/ServerProcess.h"
#include "tests/support/RecordedReplay.h"

namespace stel {
namespace {

namespace fs = std::filesystem;
constexpr const char* kBoard = "stelmark_total_score";  // the build's leaderboard setting
constexpr const char* kScreens[] = {"1280x720", "1920x1080", "1024x768", "720x1280"};
constexpr const char* kConnected = "Chat connected as: ";
// The longest name a player may type, the widest letters, other scripts, and a longer name that another
// build may send, from countries with short and long names.
const std::pair<const char*, const char*> kRanked[] = {{"Maximilian Bauer", "DE"},
                                                       {"WWWWWWWWWWWWWWWW", "GS"},
                                                       {"李伟", "CN"},
                                                       {"さくらさくら", "JP"},
                                                       {"김민준", "KR"},
                                                       {"Ünal Çelik", "TR"},
                                                       {"Bartholomew Featherstonehaugh", "UM"}};
const char* const kRooms[] = {"Maximilian Bauer", "WWWWWWWWWWWWWWWW", "李伟的房间", "Dusk Yard",
                              "Bartholomew Featherstonehaugh's Range"};
// The words of an invitation as long as the game lets them be typed.
constexpr const char* kInvitation = "INVITE_SEND;Dusk Yard;Maximilian Bauer invites you to a match";

// Other players on the server: each connected for as long as the test runs, so that the rooms they made
// stay open and the accounts they ranked stay on the board; one of them invites.
class OtherPlayers {
public:
    explicit OtherPlayers(uint16_t port) : port_(port) {}
    ~OtherPlayers() {
        done_ = true;
        if (poller_.joinable()) poller_.join();
    }

    // Every ranked player reports the match played, which the server plays again before it keeps it.
    void Fill(const Replay& played) {
        for (const auto& [name, country] : kRanked) {
            RawClient& ranked = Add(name);
            ranked.Send(SignInMsg{"", "", name, country});
            ranked.Send(ReportScoreMsg{kBoard, played.outcome.playerTotal, ReplayCodec::Encode(played)});
            ASSERT_TRUE(ranked.Wait([&] { return ranked.Find<ScoreReportedMsg>() != nullptr; })) << name;
        }
        for (const char* room : kRooms) {
            RawClient& maker = Add(room);
            RoomOptions two;
            two.maxPlayers = 2;
            maker.Send(CreateRoomMsg{room, two, {}});
            ASSERT_TRUE(maker.Wait([&] { return maker.Find<JoinedRoomMsg>() != nullptr; })) << room;
        }
        inviter_ = &Add("Maximilian Bauer");
        inviter_->Send(SignInMsg{"", "", "Maximilian Bauer", "de"});
        ASSERT_TRUE(inviter_->Wait([&] { return inviter_->Find<SignedInMsg>() != nullptr; }));
        inviter_->Send(ChatConnectMsg{"stelmark-chat", "1.0", inviter_->Find<SignedInMsg>()->userId});
        ASSERT_TRUE(inviter_->Wait([&] { return inviter_->Find<ChatConnectedMsg>() != nullptr; }));
        poller_ = std::thread([this] { Poll(); });
    }

    bool ready() const { return poller_.joinable(); }
    // Sent by the thread that keeps the others connected, the one that speaks for them once they are in.
    void Invite(const std::string& chatId) {
        std::lock_guard lock(mutex_);
        invitees_.push_back(chatId);
    }

private:
    RawClient& Add(const std::string& nickname) {
        auto& c = clients_.emplace_back(std::make_unique<RawClient>(port_));
        EXPECT_TRUE(c->WaitConnected());
        c->Send(HelloMsg{NetLimits::kProtocolVersion, "1.0", "", nickname});
        EXPECT_TRUE(c->Wait([&] { return c->Find<WelcomeMsg>() != nullptr; }));
        return *c;
    }
    void Poll() {
        while (!done_) {
            for (const std::string& chatId : TakeInvitees())
                inviter_->Send(ChatSendPrivateMsg{chatId, kInvitation});
            for (auto& c : clients_)
                c->Poll(5);
        }
    }
    std::vector<std::string> TakeInvitees() {
        std::lock_guard lock(mutex_);
        return std::exchange(invitees_, {});
    }

    uint16_t port_;
    std::vector<std::unique_ptr<RawClient>> clients_;
    RawClient* inviter_ = nullptr;
    std::mutex mutex_;  // guards invitees_
    std::vector<std::string> invitees_;
    std::atomic<bool> done_{false};
    std::thread poller_;
};

class OnlineLayoutRoad : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fs::remove_all(Base());
        fs::create_directories(Base());
        server_ = new ServerProcess({"--db", (Base() / "accounts.db").string()});
        ASSERT_TRUE(server_->Started());
        others_ = new OtherPlayers(server_->Port());
        const std::optional<Replay> played = testing::RecordAutoplayed({"ladder", 5, 0, 1.0f});
        ASSERT_TRUE(played);
        bestScore_ = played->outcome.playerTotal;
        others_->Fill(*played);
    }
    static void TearDownTestSuite() {
        delete others_;
        delete server_;
        fs::remove_all(Base());
    }
    void SetUp() override {
        ASSERT_TRUE(server_->Started() && others_->ready()) << "the server was not filled";
    }

    static fs::path Base() {
        return fs::temp_directory_path() / ("stelmark-online-layout-" + std::to_string(getpid()));
    }

    // A copy of the game at each screen shape, all at once, each playing the steps made for its shape.
    static void PlayAtEveryShape(const std::string& road, int limitSeconds,
                                 const std::function<std::vector<std::string>(const std::string&)>& steps,
                                 const std::function<void(GameProcess&)>& meanwhile = {}) {
        std::vector<std::unique_ptr<GameProcess>> games;
        for (const char* screen : kScreens) {
            const fs::path dir = Base() / (road + "-" + screen);
            ASSERT_TRUE(GameProcess::PrepareProfile(dir, [](nlohmann::json& profile) {
                profile["playerName"] = "Marksman Quill";
                profile["isPlayerNameSet"] = true;
                profile["LastUnlockedLevel"] = 11;
            }));
            const fs::path script = GameProcess::WriteScript(dir / "road.ui", steps(screen));
            games.push_back(std::make_unique<GameProcess>(
                dir,
                std::vector<std::string>{"--server", "127.0.0.1:" + std::to_string(server_->Port()),
                                         "--ui-script", script.string(), "--screen", screen, "--setting",
                                         "skipSplash=1", "--seconds", std::to_string(limitSeconds)},
                limitSeconds));
        }
        if (meanwhile)
            for (auto& game : games)
                meanwhile(*game);
        for (size_t i = 0; i < games.size(); ++i)
            EXPECT_EQ(games[i]->Wait(), 0) << road << " at " << kScreens[i] << "\n" << games[i]->Log();
    }

    static ServerProcess* server_;
    static OtherPlayers* others_;
    static inline int32_t bestScore_ = 0;
};

ServerProcess* OnlineLayoutRoad::server_ = nullptr;
OtherPlayers* OnlineLayoutRoad::others_ = nullptr;

// The chat id a copy's log says it joined the chat as; empty when it did not within the time.
std::string ChatIdOf(const GameProcess& game) {
    if (!game.WaitForLog(kConnected, 40)) return "";
    const std::string log = game.Log();
    const size_t from = log.find(kConnected) + std::string(kConnected).size();
    return log.substr(from, log.find('\n', from) - from);
}

TEST_F(OnlineLayoutRoad, TheInvitationTheLeaderboardAndTheRoomListHoldTogetherFull) {
    PlayAtEveryShape(
        "menu", 90,
        [](const std::string&) {
            return std::vector<std::string>{
                "expect PLAY", "click SETTINGS", "click SIGN IN", "expect PLAY",
                // Signed in, the chat joins, and another player's invitation comes.
                "expect INVITATION", "expect Maximilian Bauer invites you", "layout", "click CLOSE",
                "click LEADERBOARD", "expect Bartholomew", "expect " + std::to_string(bestScore_), "layout",
                "click CLOSE", "click PLAY", "click ONLINE", "click ROOMS", "expect Dusk Yard",
                "expect 1 / 2", "layout"};
        },
        [](GameProcess& game) {
            const std::string id = ChatIdOf(game);
            ASSERT_FALSE(id.empty()) << game.Log();
            others_->Invite(id);
        });
}

TEST_F(OnlineLayoutRoad, AnOwnRoomAndTheResultsOfItsMatchHoldTogether) {
    // A whole match of five rounds against the bot, which takes the seat after the room's wait.
    PlayAtEveryShape("match", 200, [](const std::string& screen) {
        return std::vector<std::string>{"expect PLAY",
                                        "click PLAY",
                                        "click ONLINE",
                                        "click CREATE ROOM",
                                        "click RoomNameInput",
                                        "type Room " + screen,
                                        "click CREATE",
                                        "expect Ready!",
                                        "layout",
                                        "expect PRIZE",
                                        "autoplay",
                                        "expect RESULTS",
                                        "layout",
                                        "expect CONTINUE",
                                        "layout"};
    });
}

}  // namespace
}  // namespace stel
