// Window and thread messages between the threads of the program: every
// thread that asks for its queue gets one, reachable by its thread id, with
// the message numbers, wParam and lParam the program has always used.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

// The timer message: wParam carries the timer's id.
inline constexpr unsigned WM_TIMER = 0x0113;

struct Message {
    unsigned message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

class MessageQueue {
public:
    void Post(const Message& m);
    // Takes the oldest waiting message; false when none waits.
    bool Peek(Message& out);
    // Waits up to the timeout for a message and takes it.
    bool Wait(Message& out, std::chrono::milliseconds timeout);

    // Drops the waiting messages with this number and wParam.
    void Discard(unsigned message, std::uintptr_t wParam);

    // A timer of this queue: WM_TIMER with the id arrives every interval,
    // but only when no posted message waits, until it is killed. Setting
    // a running timer again restarts it.
    void SetTimer(unsigned id, std::chrono::milliseconds interval);
    void KillTimer(unsigned id);

    using Clock = std::chrono::steady_clock;
    // Called on the posting thread after each post and each new timer, so that a thread running another event
    // loop (the toolkit's) learns that it should take its messages; an empty function for none.
    void SetWecker(std::function<void()> wecker);
    // When the next timer is due; none without timers.
    std::optional<Clock::time_point> NextTimer();

private:
    struct Timer {
        std::chrono::milliseconds interval;
        Clock::time_point due;
    };
    // Under the lock: the oldest message, or else a timer that is due.
    bool TakeLocked(Message& out, Clock::time_point now);

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Message> messages_;
    std::map<unsigned, Timer> timers_;
    std::shared_ptr<const std::function<void()>> wecker_;
    void Wecken();
};

// The calling thread's queue, registered under its id until the thread ends.
MessageQueue& ThreadQueue();

// Posts to the queue of the thread with this id (the thread that owns a
// window, or a worker thread); false when that thread has no queue.
bool PostThreadMessage(std::thread::id thread, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

// Takes the oldest message waiting for the calling thread.
bool PeekMessage(Message& out);

}  // namespace platform
