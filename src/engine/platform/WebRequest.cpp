#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/MainThreadDispatcher.h"

namespace stel {

namespace {

// Stops the transfer once the answer passes the bound: a server cannot make the game hold more.
size_t Append(char* data, size_t size, size_t count, void* into) {
    auto& response = *static_cast<WebResponse*>(into);
    const size_t bytes = size * count;
    if (response.body.size() + bytes > WebRequest::kMaxBodyBytes) {
        response.body.append(data, WebRequest::kMaxBodyBytes - response.body.size());
        response.cutOff = true;
        return 0;
    }
    response.body.append(data, bytes);
    return bytes;
}

// The worker threads of the requests under way. Made on the first request, after the main-thread queue
// (touched first), so that at exit it is destroyed first: it waits for the workers, whose time-outs
// bound the wait, while the queue they answer into still exists.
class Workers {
public:
    static Workers& Get() {
        MainThreadDispatcher::Pending();
        static Workers workers;
        return workers;
    }
    void Start(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        ReapFinished();
        auto& worker = workers_.emplace_back();
        worker.thread = std::thread([&done = worker.done, work = std::move(work)] {
            work();
            done = true;
        });
    }
    ~Workers() {
        for (Worker& worker : workers_)
            worker.thread.join();
        curl_global_cleanup();
    }

private:
    struct Worker {
        std::thread thread;
        std::atomic<bool> done{false};
    };
    Workers() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    void ReapFinished() {
        workers_.remove_if([](Worker& w) {
            if (!w.done) return false;
            w.thread.join();
            return true;
        });
    }
    std::mutex mutex_;
    std::list<Worker> workers_;  // a list, so a worker's flag stays where its thread writes it
};

}  // namespace

WebResponse WebRequest::GetNow(const std::string& url, double timeoutSeconds) {
    WebResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.networkError = true;
        response.error = "the HTTP client could not start";
        return response;
    }
    const long timeoutMs = std::max(1L, static_cast<long>(timeoutSeconds * 1000.0));
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL,
                     1L);  // time-outs without signals, safe off the main thread
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response);
    const CURLcode code = curl_easy_perform(curl.get());
    if (code != CURLE_OK && !response.cutOff) {
        response.networkError = true;
        response.error = error[0] ? error : curl_easy_strerror(code);
        response.body.clear();
        return response;
    }
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.responseCode);
    return response;
}

void WebRequest::Get(const std::string& url, double timeoutSeconds,
                     std::function<void(const WebResponse&)> done) {
    Workers::Get().Start([url, timeoutSeconds, done = std::move(done)] {
        auto response = std::make_shared<WebResponse>(GetNow(url, timeoutSeconds));
        MainThreadDispatcher::Enqueue([response, done] { done(*response); });
    });
}

}  // namespace stel
