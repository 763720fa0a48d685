#include "platform/MessageQueue.h"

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
}

bool MessageQueue::Peek(Message& out)
{
    std::lock_guard lock(mutex_);
    if (messages_.empty())
        return false;
    out = messages_.front();
    messages_.pop_front();
    return true;
}

bool MessageQueue::Wait(Message& out, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    if (!arrived_.wait_for(lock, timeout, [this] { return !messages_.empty(); }))
        return false;
    out = messages_.front();
    messages_.pop_front();
    return true;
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
