// What a started thread and the handles to it share: whether it has ended
// and with which code. The last holder frees it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

class ThreadRecord {
public:
    using Clock = std::chrono::steady_clock;

    ThreadRecord() = default;
    ThreadRecord(const ThreadRecord&) = delete;
    ThreadRecord& operator=(const ThreadRecord&) = delete;

    ThreadRecord* share()
    {
        holders_.fetch_add(1, std::memory_order_relaxed);
        return this;
    }
    void release()
    {
        if (holders_.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }

    void finish(int code)
    {
        std::lock_guard<std::mutex> lock(lock_);
        code_ = code;
        ended_ = true;
        changed_.notify_all();
    }
    bool ended()
    {
        std::lock_guard<std::mutex> lock(lock_);
        return ended_;
    }
    int code()
    {
        std::lock_guard<std::mutex> lock(lock_);
        return code_;
    }
    // True when the thread ended before the deadline.
    bool wait_until(Clock::time_point deadline)
    {
        std::unique_lock<std::mutex> lock(lock_);
        return changed_.wait_until(lock, deadline, [this] { return ended_; });
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(lock_);
        changed_.wait(lock, [this] { return ended_; });
    }

private:
    std::atomic<int> holders_ {1};
    std::mutex lock_;
    std::condition_variable changed_;
    bool ended_ = false;
    int code_ = 0;
};
