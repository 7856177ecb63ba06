// The spread of a port's clients over the server's small hosts: the kernel hashes each client to one
// socket, and no socket's host may fill up while the server is under its client limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "server/SharedPortHost.h"

namespace stel {
namespace {

TEST(SharedHostLayoutTest, HashedClientsFitEveryHost) {
    struct Case {
        size_t maxClients, threads;
    };
    for (Case c : {Case{4000, 1}, Case{4000, 15}, Case{20100, 2}, Case{100, 4}, Case{100000, 8}}) {
        SCOPED_TRACE(::testing::Message() << c.maxClients << " clients, " << c.threads << " threads");
        SharedHostLayout layout = SharedHostLayout::For(c.maxClients, c.threads);
        EXPECT_LE(layout.peersPerHost, 4000u) << "over ENet's limit of peers per host";
        size_t sockets = layout.hosts * c.threads;
        std::mt19937 hash(static_cast<unsigned>(c.maxClients + c.threads));
        std::uniform_int_distribution<size_t> socketOf(0, sockets - 1);
        // Fifty full servers' worth of clients hashed at random: the fullest socket still fits.
        for (int trial = 0; trial < 50; ++trial) {
            std::vector<size_t> load(sockets);
            for (size_t client = 0; client < c.maxClients; ++client)
                ++load[socketOf(hash)];
            ASSERT_LE(*std::max_element(load.begin(), load.end()), layout.peersPerHost);
        }
    }
}

}  // namespace
}  // namespace stel
