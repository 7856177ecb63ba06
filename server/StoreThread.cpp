#include "server/StoreThread.h"

namespace stel {

class StoreThread::Queue : public IAccountQueue {
public:
    Queue(StoreThread& store, Handback handback) : store_(store), handback_(std::move(handback)) {}
    void Submit(AccountRequest request, std::function<void(AccountAnswer)> done) override {
        store_.Push({std::move(request), std::move(done), handback_, nullptr, nullptr});
    }
    void Forget(SessionId session) override {
        store_.Push({AccountRequest{session, 0, {}, 0}, nullptr, nullptr, nullptr, nullptr});
    }

private:
    StoreThread& store_;
    Handback handback_;
};

StoreThread::StoreThread(std::unique_ptr<AccountService> service, IScoreProver* prover)
    : service_(std::move(service)), prover_(prover), thread_([this] { Run(); }) {}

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

// It stops once asked to and nothing is left: no job queued, no proof still to come back.
void StoreThread::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) {
            if (proofsUnderWay_ == 0) return;
            wake_.wait(lock, [this] { return !jobs_.empty(); });
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        Serve(std::move(job));
        lock.lock();
    }
}

void StoreThread::Serve(Job job) {
    const SessionId session = job.request.session;
    if (job.verdict) {
        {
            std::lock_guard lock(mutex_);
            --proofsUnderWay_;
        }
        Answer(job, service_->Settle(job.request, *job.claim, *job.verdict));
        return Release(session);
    }
    if (auto held = heldBack_.find(session); held != heldBack_.end())
        return held->second.push_back(std::move(job));
    if (!job.done) return service_->Forget(session);
    AccountAnswer answer = service_->Handle(job.request);
    if (!answer.claim) return Answer(job, std::move(answer));
    if (!prover_)
        return Answer(job, service_->Settle(job.request, *answer.claim,
                                            {false, "scores are not proved on this server", {}, {}, {}}));
    Prove(job, std::move(*answer.claim));
}

void StoreThread::Answer(Job& job, AccountAnswer answer) {
    auto shared = std::make_shared<AccountAnswer>(std::move(answer));
    job.handback([done = std::move(job.done), shared] { done(std::move(*shared)); });
}

void StoreThread::Prove(Job& job, ScoreClaim claim) {
    auto pending = std::make_shared<Job>(std::move(job));
    pending->claim = std::make_shared<const ScoreClaim>(std::move(claim));
    const bool taken = prover_->Prove(pending->claim->replay, [this, pending](ReplayVerdict verdict) {
        pending->verdict = std::make_shared<const ReplayVerdict>(std::move(verdict));
        Push(std::move(*pending));
    });
    if (!taken) return Answer(*pending, service_->ProverBusy(*pending->claim));
    std::lock_guard lock(mutex_);
    ++proofsUnderWay_;
    heldBack_[pending->request.session];
}

void StoreThread::Release(SessionId session) {
    auto held = heldBack_.find(session);
    if (held == heldBack_.end()) return;
    std::deque<Job> waiting = std::move(held->second);
    heldBack_.erase(held);
    std::lock_guard lock(mutex_);
    jobs_.insert(jobs_.begin(), std::make_move_iterator(waiting.begin()),
                 std::make_move_iterator(waiting.end()));
}

}  // namespace stel
