#pragma once
// HTTP GET with a time-out, carried out on a worker thread so the frame never waits on the network. An
// answer is read up to kMaxBodyBytes and no further, whatever the server sends.
#include <cstddef>
#include <functional>
#include <string>

namespace stel {

struct WebResponse {
    // No answer at all: unreachable, refused, cut off or timed out.
    bool networkError = false;
    long responseCode = 0;
    std::string body;
    std::string error;    // what went wrong, for the log; empty when an answer came
    bool cutOff = false;  // the answer was longer than kMaxBodyBytes: body holds its start only
};

class WebRequest {
public:
    static constexpr size_t kMaxBodyBytes = 64 * 1024;

    // Starts the request and returns at once; done runs on the main thread, from the engine's frame,
    // at most timeoutSeconds later.
    static void Get(const std::string& url, double timeoutSeconds,
                    std::function<void(const WebResponse&)> done);
    // The same request on the calling thread.
    static WebResponse GetNow(const std::string& url, double timeoutSeconds);
};

}  // namespace stel
