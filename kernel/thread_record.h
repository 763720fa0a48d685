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
        m_holders.fetch_add(1, std::memory_order_relaxed);
        return this;
    }
    void release()
    {
        if (m_holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }

    void finish(int code)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_code = code;
        m_ended = true;
        m_changed.notify_all();
    }
    bool ended()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_ended;
    }
    int code()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_code;
    }
    // True when the thread ended before the deadline.
    bool wait_until(Clock::time_point deadline)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_until(lock, deadline, [this] { return m_ended; });
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait(lock, [this] { return m_ended; });
    }

private:
    std::atomic<int> m_holders {1};
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_ended = false;
    int m_code = 0;
};
