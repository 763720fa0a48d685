#include "platform/MessageQueue.h"

#include <algorithm>
#include <map>
#include <memory>

namespace platform {

void MessageQueue::Post(const Message& m)
{
    {
        std::lock_guard lock(mutex_);
        messages_.push_back(m);
    }
    arrived_.notify_one();
    Wecken();
}

void MessageQueue::Wecken()
{
    std::shared_ptr<const std::function<void()>> wecker;
    {
        std::lock_guard lock(mutex_);
        wecker = wecker_;
    }
    if (wecker)
        (*wecker)();
}

void MessageQueue::SetWecker(std::function<void()> wecker)
{
    std::lock_guard lock(mutex_);
    wecker_ = wecker ? std::make_shared<const std::function<void()>>(std::move(wecker)) : nullptr;
}

std::optional<MessageQueue::Clock::time_point> MessageQueue::NextTimer()
{
    std::lock_guard lock(mutex_);
    std::optional<Clock::time_point> naechster;
    for (const auto& entry : timers_)
        if (!naechster || entry.second.due < *naechster)
            naechster = entry.second.due;
    return naechster;
}

bool MessageQueue::TakeLocked(Message& out, Clock::time_point now)
{
    if (!messages_.empty()) {
        out = messages_.front();
        messages_.pop_front();
        return true;
    }
    for (auto& [id, timer] : timers_)
        if (timer.due <= now) {
            timer.due = now + timer.interval;
            out = {WM_TIMER, id, 0};
            return true;
        }
    return false;
}

bool MessageQueue::Peek(Message& out)
{
    std::lock_guard lock(mutex_);
    return TakeLocked(out, Clock::now());
}

bool MessageQueue::Wait(Message& out, std::chrono::milliseconds timeout)
{
    const auto end = Clock::now() + timeout;
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto now = Clock::now();
        if (TakeLocked(out, now))
            return true;
        if (now >= end)
            return false;
        auto until = end;
        for (const auto& entry : timers_)
            until = std::min(until, entry.second.due);
        arrived_.wait_until(lock, until);
    }
}

void MessageQueue::Discard(unsigned message, std::uintptr_t wParam)
{
    std::lock_guard lock(mutex_);
    std::erase_if(messages_, [&](const Message& m) { return m.message == message && m.wParam == wParam; });
}

void MessageQueue::SetTimer(unsigned id, std::chrono::milliseconds interval)
{
    {
        std::lock_guard lock(mutex_);
        timers_[id] = {interval, Clock::now() + interval};
    }
    arrived_.notify_one();
    Wecken();
}

void MessageQueue::KillTimer(unsigned id)
{
    std::lock_guard lock(mutex_);
    timers_.erase(id);
}

namespace {

    // Queues are shared so that a post racing the end of its thread still
    // finds a live object.
    struct Registry {
        std::mutex mutex;
        std::map<std::thread::id, std::shared_ptr<MessageQueue>> queues;
    };

    Registry& registry()
    {
        static Registry* r = new Registry;  // outlives every thread's exit
        return *r;
    }

    struct Registration {
        std::shared_ptr<MessageQueue> queue = std::make_shared<MessageQueue>();
        std::thread::id id = std::this_thread::get_id();

        Registration()
        {
            std::lock_guard lock(registry().mutex);
            registry().queues[id] = queue;
        }
        ~Registration()
        {
            std::lock_guard lock(registry().mutex);
            registry().queues.erase(id);
        }
    };

}  // namespace

MessageQueue& ThreadQueue()
{
    thread_local Registration registration;
    return *registration.queue;
}

bool PostThreadMessage(std::thread::id thread, unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    std::shared_ptr<MessageQueue> queue;
    {
        std::lock_guard lock(registry().mutex);
        auto it = registry().queues.find(thread);
        if (it == registry().queues.end())
            return false;
        queue = it->second;
    }
    queue->Post({message, wParam, lParam});
    return true;
}

bool PeekMessage(Message& out)
{
    return ThreadQueue().Peek(out);
}

}  // namespace platform
