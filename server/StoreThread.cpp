#include "server/StoreThread.h"

namespace stel {

class StoreThread::Queue : public IAccountQueue {
public:
    Queue(StoreThread& store, Handback handback) : store_(store), handback_(std::move(handback)) {}
    void Submit(AccountRequest request, std::function<void(AccountAnswer)> done) override {
        store_.Push({std::move(request), std::move(done), handback_});
    }
    void Forget(SessionId session) override { store_.Push({AccountRequest{session, 0, {}, 0}, nullptr, nullptr}); }

private:
    StoreThread& store_;
    Handback handback_;
};

StoreThread::StoreThread(std::unique_ptr<AccountService> service)
    : service_(std::move(service)), thread_([this] { Run(); }) {}

StoreThread::~StoreThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::unique_ptr<IAccountQueue> StoreThread::QueueFor(Handback handback) {
    return std::make_unique<Queue>(*this, std::move(handback));
}

void StoreThread::Push(Job job) {
    bool first;
    {
        std::lock_guard lock(mutex_);
        first = jobs_.empty();
        jobs_.push_back(std::move(job));
    }
    // A store thread with jobs left is awake and finds this one: only the first needs to wake it.
    if (first) wake_.notify_one();
}

void StoreThread::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        if (job.done) {
            auto answer = std::make_shared<AccountAnswer>(service_->Handle(job.request));
            job.handback([done = std::move(job.done), answer] { done(std::move(*answer)); });
        } else {
            service_->Forget(job.request.session);
        }
        lock.lock();
    }
}

}  // namespace stel
