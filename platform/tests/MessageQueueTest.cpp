#include "platform/MessageQueue.h"

#include <gtest/gtest.h>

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
