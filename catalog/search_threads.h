#pragma once
// The worker threads of the catalog searches. A search hands the motor model tests of its pairs to
// them (each worker has its own motor model bindings, so its own model instances) and merges their
// outcomes back in catalog order, so that the result is that of one thread. The threads start on
// first use and live until the program ends.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class MotorModelBinding;

// Threads for the pair tests of a search: 0 (the default) one per processor core, 1 none (the
// search runs its pairs itself).
void mSubSetSearchThreads(int threads);
int mnFctGetSearchThreads();  // as set, 0 resolved to the cores
// A search of fewer pairs than this (2000 by default) runs on its own thread: it is done before the
// workers would have taken up its pairs.
void mSubSetThreadedSearchPairs(long long pairs);
long long mnFctGetThreadedSearchPairs();

class SearchWorkers {
public:
    static SearchWorkers& instance();
    ~SearchWorkers();
    SearchWorkers(const SearchWorkers&) = delete;
    SearchWorkers& operator=(const SearchWorkers&) = delete;

    // Starts threads until there are n.
    void mSubStart(int n);
    int mnFctCount() const;
    // Queues a task; it runs on some worker, given that worker's number (0 to count - 1).
    void mSubPost(std::function<void(int)> task);
    // The worker's own binding of the kind (created on first use, on that worker's thread).
    MotorModelBinding& mFctBinding(int worker, bool rotary, int16_t axis);

private:
    SearchWorkers() = default;
    void work(int worker);

    struct Slot {
        std::unique_ptr<MotorModelBinding> Rotary, Linear;
    };
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void(int)>> tasks_;
    std::vector<std::thread> threads_;
    std::deque<Slot> slots_;
    bool stop_ = false;
};
