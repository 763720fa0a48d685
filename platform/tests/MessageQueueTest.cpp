// Per-thread message queues with posted messages and timers.
#include "platform/MessageQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;

TEST(MessageQueue, MessagesArriveInOrderWithTheirParameters)
{
    platform::ThreadQueue();
    const auto self = std::this_thread::get_id();
    ASSERT_TRUE(platform::PostThreadMessage(self, 1059, 0, 0));
    ASSERT_TRUE(platform::PostThreadMessage(self, 1064, 42, -7));

    platform::Message m;
    ASSERT_TRUE(platform::PeekMessage(m));
    EXPECT_EQ(m.message, 1059u);
    ASSERT_TRUE(platform::PeekMessage(m));
    EXPECT_EQ(m.message, 1064u);
    EXPECT_EQ(m.wParam, 42u);
    EXPECT_EQ(m.lParam, -7);
    EXPECT_FALSE(platform::PeekMessage(m));
}

TEST(MessageQueue, ThreadsReachEachOtherAndAnEndedThreadIsGone)
{
    const auto owner = std::this_thread::get_id();
    platform::ThreadQueue();
    std::thread::id workerId;
    std::thread worker([&] {
        platform::ThreadQueue();
        workerId = std::this_thread::get_id();
        platform::PostThreadMessage(owner, 1064, 1, 0);
        platform::Message m;
        // The owner answers with a stop request.
        ASSERT_TRUE(platform::ThreadQueue().Wait(m, 5s));
        EXPECT_EQ(m.message, 1059u);
    });
    platform::Message m;
    ASSERT_TRUE(platform::ThreadQueue().Wait(m, 5s));
    EXPECT_EQ(m.message, 1064u);
    EXPECT_TRUE(platform::PostThreadMessage(workerId, 1059, 0, 0));
    worker.join();
    EXPECT_FALSE(platform::PostThreadMessage(workerId, 1059, 0, 0));
}

TEST(MessageQueue, WaitTimesOutWhenNothingArrives)
{
    platform::Message m;
    EXPECT_FALSE(platform::ThreadQueue().Wait(m, 1ms));
}

TEST(MessageQueue, TimersRepeatYieldToPostedMessagesAndStopWhenKilled)
{
    platform::MessageQueue queue;
    platform::Message m;
    queue.SetTimer(0, 20ms);
    EXPECT_FALSE(queue.Peek(m));  // not due yet

    std::this_thread::sleep_for(30ms);
    queue.Post({1064, 5, 0});
    ASSERT_TRUE(queue.Peek(m));
    EXPECT_EQ(m.message, 1064u);  // a posted message comes before a due timer
    ASSERT_TRUE(queue.Peek(m));
    EXPECT_EQ(m.message, platform::WM_TIMER);
    EXPECT_EQ(m.wParam, 0u);
    EXPECT_FALSE(queue.Peek(m));  // rescheduled, not due twice

    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(queue.Wait(m, 5s));  // the wait wakes for the timer itself
    EXPECT_EQ(m.message, platform::WM_TIMER);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);

    queue.KillTimer(0);
    EXPECT_FALSE(queue.Wait(m, 50ms));
}

// Another event loop learns of each post, from the posting thread, and of the next timer's due time.
TEST(MessageQueue, TheWakerHearsPostsAndTimersFromAnyThread)
{
    platform::MessageQueue q;
    std::atomic<int> geweckt {0};
    q.SetWecker([&] { ++geweckt; });
    EXPECT_FALSE(q.NextTimer());
    std::thread([&] { q.Post({1071, 1, 0}); }).join();
    EXPECT_EQ(geweckt, 1);
    const auto vorher = platform::MessageQueue::Clock::now();
    q.SetTimer(3, 200ms);
    q.SetTimer(4, 50ms);
    EXPECT_EQ(geweckt, 3);
    ASSERT_TRUE(q.NextTimer());
    EXPECT_GE(*q.NextTimer(), vorher + 50ms);
    EXPECT_LT(*q.NextTimer(), vorher + 200ms);
    q.SetWecker({});
    q.Post({1073, 0, 0});
    EXPECT_EQ(geweckt, 3);
}
