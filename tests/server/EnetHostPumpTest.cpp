// The pump that services many small ENet hosts from one thread, on loopback: a client host in the
// pump, a listening host serviced directly by the test.
#include "server/EnetHostPump.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "services/net/EnetLibrary.h"

namespace stel {
namespace {

constexpr auto kPatience = std::chrono::seconds(2);

class EnetHostPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EnsureEnetInitialised());
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        listener_ = enet_host_create(&address, 4, 2, 0, 0);
        client_ = enet_host_create(nullptr, 1, 2, 0, 0);
        ASSERT_TRUE(listener_ && client_);
        pump_.Add(client_);
        clientPeer_ = enet_host_connect(client_, &listener_->address, 2, 0);
        pump_.Queued(client_);
        bool clientUp = false;
        auto deadline = std::chrono::steady_clock::now() + kPatience;
        while ((!clientUp || !listenerPeer_) && std::chrono::steady_clock::now() < deadline) {
            pump_.Wait(1);
            pump_.Service([&](ENetEvent& e) { clientUp |= e.type == ENET_EVENT_TYPE_CONNECT; });
            ENetEvent e;
            if (enet_host_service(listener_, &e, 1) > 0 && e.type == ENET_EVENT_TYPE_CONNECT)
                listenerPeer_ = e.peer;
        }
        ASSERT_TRUE(clientUp && listenerPeer_) << "no loopback connection";
    }
    void TearDown() override {
        if (client_) enet_host_destroy(client_);
        if (listener_) enet_host_destroy(listener_);
    }
    static ENetPacket* Packet(const std::string& text) {
        return enet_packet_create(text.data(), text.size(), ENET_PACKET_FLAG_RELIABLE);
    }
    // What the listener receives within the patience, or "" when nothing comes.
    std::string ListenerReceives() {
        auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            ENetEvent e;
            if (enet_host_service(listener_, &e, 10) <= 0 || e.type != ENET_EVENT_TYPE_RECEIVE) continue;
            std::string text(reinterpret_cast<char*>(e.packet->data), e.packet->dataLength);
            enet_packet_destroy(e.packet);
            return text;
        }
        return "";
    }

    EnetHostPump pump_;
    ENetHost* listener_ = nullptr;
    ENetHost* client_ = nullptr;
    ENetPeer* clientPeer_ = nullptr;
    ENetPeer* listenerPeer_ = nullptr;
};

TEST_F(EnetHostPumpTest, ServiceHandsOnWhatArrivedAndSendsWhatWasQueued) {
    enet_peer_send(listenerPeer_, 0, Packet("shot"));
    enet_host_flush(listener_);
    std::string got;
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (got.empty() && std::chrono::steady_clock::now() < deadline) {
        pump_.Wait(10);
        pump_.Service([&](ENetEvent& e) {
            if (e.type != ENET_EVENT_TYPE_RECEIVE) return;
            got.assign(reinterpret_cast<char*>(e.packet->data), e.packet->dataLength);
            enet_packet_destroy(e.packet);
            // An answer queued while handling goes out when the pass ends.
            enet_peer_send(clientPeer_, 0, Packet("answer"));
            pump_.Queued(client_);
        });
    }
    EXPECT_EQ(got, "shot");
    EXPECT_EQ(ListenerReceives(), "answer");
}

TEST_F(EnetHostPumpTest, WhatWasQueuedLeavesBeforeTheWait) {
    // Queued between passes, as a paced send or a timer's message is: a wait must not hold it back
    // for as long as it waits.
    enet_peer_send(clientPeer_, 0, Packet("paced"));
    pump_.Queued(client_);
    pump_.Wait(0);
    EXPECT_EQ(ListenerReceives(), "paced");
}

}  // namespace
}  // namespace stel
