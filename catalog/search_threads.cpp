/*
 * Runs queued tasks on a growing set of threads that share one queue, one mutex and one condition
 * variable. A posted task wakes a worker, which calls it with its own number, and the task uses
 * that number to fetch the motor model binding that belongs to this worker.
 */
#include "catalog/search_threads.h"

#include <algorithm>

#include "catalog/motor_model_binding.h"

namespace {

int gnSearchThreads = 0;
long long gnThreadedSearchPairs = 2000;

}  // namespace

void mSubSetSearchThreads(int threads) { gnSearchThreads = std::max(threads, 0); }

int mnFctGetSearchThreads() {
    if (gnSearchThreads > 0) return gnSearchThreads;
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1 here. The limit
    // of 64 applies to the detected count, not to a number set explicitly.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(std::min(cores, 64u));
}

void mSubSetThreadedSearchPairs(long long pairs) { gnThreadedSearchPairs = std::max(pairs, 0LL); }

long long mnFctGetThreadedSearchPairs() { return gnThreadedSearchPairs; }

SearchWorkers& SearchWorkers::instance() {
    static SearchWorkers workers;
    return workers;
}

SearchWorkers::~SearchWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void SearchWorkers::mSubStart(int n) {
    std::lock_guard<std::mutex> lock(mutex_);
    while (static_cast<int>(threads_.size()) < n) {
        const int worker = static_cast<int>(threads_.size());
        // The slot is added before its thread starts, so worker k finds slot k.
        slots_.emplace_back();
        threads_.emplace_back([this, worker] { work(worker); });
    }
}

int SearchWorkers::mnFctCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(threads_.size());
}

void SearchWorkers::mSubPost(std::function<void(int)> task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

MotorModelBinding& SearchWorkers::mFctBinding(int worker, bool rotary, int16_t axis) {
    Slot* slot = nullptr;
    {
        // The lock covers the lookup because mSubStart may be appending. Appending to a deque
        // leaves references to its elements valid, so the slot can be used after unlocking.
        std::lock_guard<std::mutex> lock(mutex_);
        slot = &slots_[static_cast<std::size_t>(worker)];
    }
    std::unique_ptr<MotorModelBinding>& b = rotary ? slot->Rotary : slot->Linear;
    if (!b) {
        b = std::make_unique<MotorModelBinding>(rotary, axis);
        b->mSubSetWritesAxis(false);
    }
    return *b;
}

void SearchWorkers::work(int worker) {
    for (;;) {
        std::function<void(int)> task;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
            // Stopping takes precedence over the queue: tasks still waiting are dropped.
            if (stop_) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // Runs without the lock, so other workers can take tasks meanwhile. An exception leaving
        // the task would end the program.
        task(worker);
    }
}
