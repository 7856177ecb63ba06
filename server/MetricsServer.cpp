#include "server/MetricsServer.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace stel {
namespace {

// A request is a line and a few headers: a connection that stalls this long is closed, so slow
// connections cannot hold the workers for long.
constexpr time_t kStallSeconds = 1;
constexpr size_t kWorkers = 16;
constexpr size_t kWaiting = 16;

// Serves each connection on one of a few workers. When every worker is busy and as many connections
// wait, the accept loop waits too, and the rest wait in the kernel's backlog rather than in memory.
class BoundedTaskQueue : public httplib::TaskQueue {
public:
    BoundedTaskQueue() {
        for (size_t i = 0; i < kWorkers; ++i)
            workers_.emplace_back([this] { Work(); });
    }
    void enqueue(std::function<void()> fn) override {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [this] { return jobs_.size() < kWaiting || stop_; });
        if (stop_) return;
        jobs_.push_back(std::move(fn));
        ready_.notify_one();
    }
    void shutdown() override {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        ready_.notify_all();
        room_.notify_all();
        for (std::thread& worker : workers_)
            worker.join();
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        while (true) {
            ready_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            room_.notify_one();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_, room_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    bool stop_ = false;
};

}  // namespace

MetricsServer::MetricsServer(std::function<std::string()> metrics, std::function<bool()> healthy)
    : http_(std::make_unique<httplib::Server>()) {
    http_->new_task_queue = [] { return new BoundedTaskQueue(); };
    http_->set_read_timeout(kStallSeconds, 0);
    http_->set_write_timeout(kStallSeconds, 0);
    http_->set_keep_alive_max_count(1);
    http_->set_payload_max_length(0);
    http_->Get("/metrics", [metrics](const httplib::Request&, httplib::Response& res) {
        res.set_content(metrics(), "text/plain; version=0.0.4");
    });
    http_->Get("/healthz", [healthy](const httplib::Request&, httplib::Response& res) {
        bool ok = healthy();
        res.status = ok ? 200 : 503;
        res.set_content(ok ? "ok\n" : "draining\n", "text/plain");
    });
}

// stop() makes listen_after_bind return; without it the join would wait forever. The thread is
// joinable only after a successful Start.
MetricsServer::~MetricsServer() {
    http_->stop();
    if (thread_.joinable()) thread_.join();
}

bool MetricsServer::Start(const std::string& address) {
    auto colon = address.rfind(':');
    if (colon == std::string::npos) {
        spdlog::error("metrics address {} is not HOST:PORT", address);
        return false;
    }
    std::string host = address.substr(0, colon);
    int port = std::atoi(address.c_str() + colon + 1);
    // bind_to_port only tells whether it worked, so the requested port is kept as the result; -1
    // marks failure.
    int bound = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
    if (bound <= 0) {
        spdlog::error("cannot serve metrics on {}", address);
        return false;
    }
    port_ = static_cast<uint16_t>(bound);
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    spdlog::info("metrics on http://{}:{}/metrics", host, port_);
    return true;
}

}  // namespace stel
