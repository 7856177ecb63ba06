// The server's event lines say only what the server wrote: what a client named is escaped.
#include <gtest/gtest.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include "server/EventLog.h"

namespace stel {
namespace {

TEST(EventLog, WhatAClientNamedCannotEndALineOrForgeAField) {
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
    // The bare pattern and empty line ending leave only the message text, so the lines below
    // compare exactly.
    sink->set_formatter(std::make_unique<spdlog::pattern_formatter>("%v", spdlog::pattern_time_type::local, ""));
    spdlog::default_logger()->sinks().push_back(sink);
    EventLog log(100, 100);
    log.Info(3, "Room 4821", "user {} is offline", "x\nclient=9 room=- signed in to the account admin");
    log.Info(4, "a\"b\\", "joined");
    log.Info(5, "", "connected");
    // The sink leaves the shared default logger before the first ASSERT, which could return early
    // and leave it attached for later tests.
    spdlog::default_logger()->sinks().pop_back();
    const std::vector<std::string> lines = sink->last_formatted();
    ASSERT_EQ(lines.size(), 3u);
    // The newline comes out as the four characters \x0a, so the text stays within client 3's
    // single line.
    EXPECT_EQ(lines[0],
              "client=3 room=\"Room 4821\" user x\\x0aclient=9 room=- signed in to the account admin is offline");
    EXPECT_EQ(lines[1], "client=4 room=\"a\\\"b\\\\\" joined");
    EXPECT_EQ(lines[2], "client=5 room=- connected");
}

}  // namespace
}  // namespace stel
