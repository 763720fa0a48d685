// Locks, lock scopes, thread handles and boards.
#include "kernel/board.h"
#include "kernel/mutex.h"
#include "kernel/seh.h"
#include "kernel/thread.h"
#include "kernel/thread_record.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

bool try_elsewhere(Tmutex& m)
{
    return std::async(std::launch::async,
                      [&] {
                          bool got = m.TryEnter(10000);
                          if (got)
                              m.Leave();
                          return got;
                      })
        .get();
}

TEST(Mutex, TryEnterNeverWaitsForAnotherOwner)
{
    Tmutex m;
    EXPECT_TRUE(try_elsewhere(m));
    m.Enter();
    for (unsigned arg : {0u, 1000u, 0xFFFFFFFFu})
        EXPECT_FALSE(std::async(std::launch::async, [&] { return m.TryEnter(arg); }).get());
    EXPECT_TRUE(m.TryEnter(0));  // the owner enters again
    m.Leave();
    EXPECT_FALSE(try_elsewhere(m));
    m.Leave();
    EXPECT_TRUE(try_elsewhere(m));
}

TEST(Mutex, AnswersItsInterface)
{
    Tmutex m;
    EXPECT_EQ(m.Query(Tmutex::ID), &m);
    EXPECT_EQ(m.Query(Thandle::ID), &m);
    EXPECT_EQ(noLock.Query(Tmutex::ID), nullptr);
}

TEST(ErrBlock, HoldsTheObjectsLockForItsLifetime)
{
    Tmutex m;
    {
        TerrBlock outer(m);
        {
            TerrBlock inner(m);  // blocks nest
            EXPECT_FALSE(try_elsewhere(m));
        }
        EXPECT_FALSE(try_elsewhere(m));
    }
    EXPECT_TRUE(try_elsewhere(m));
}

TEST(ErrBlock, NoLockLocksNothing)
{
    std::promise<void> held, release;
    std::thread other([&] {
        TerrBlock b(noLock);
        held.set_value();
        release.get_future().wait();
    });
    held.get_future().wait();
    auto inside = std::async(std::launch::async, [] {
        TerrBlock b(noLock);
        return true;
    });
    EXPECT_EQ(inside.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    release.set_value();
    other.join();
}

// Records of threads that the test ends itself.
struct Threads {
    explicit Threads(int n)
    {
        for (int i = 0; i < n; ++i) {
            records.push_back(new ThreadRecord);
            handles.push_back(new TwntThread(records.back()));
        }
    }
    ~Threads()
    {
        for (TwntThread* h : handles)
            delete h;
        for (ThreadRecord* r : records)
            r->release();
    }
    std::vector<ThreadRecord*> records;
    std::vector<TwntThread*> handles;
};

TEST(Board, EmptyBoardIsDoneAtOnce)
{
    StcBoard b;
    EXPECT_EQ(b.Wait(StcBoard::kForever), 1);
    Thandle* which = nullptr;
    EXPECT_EQ(b.Wait(0, which), -1);
    EXPECT_EQ(which, nullptr);
}

TEST(Board, WaitsForAllHandlesOrTimesOut)
{
    Threads t(3);
    StcBoard b;
    Thandle plain;  // no system handle: skipped
    b.Attach(plain);
    for (TwntThread* h : t.handles)
        b.Attach(*h);
    t.records[0]->finish(0);
    t.records[2]->finish(0);
    EXPECT_EQ(b.Wait(30), 0);
    std::thread ender([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        t.records[1]->finish(7);
    });
    EXPECT_EQ(b.Wait(StcBoard::kForever), 1);
    ender.join();
    EXPECT_EQ(b.Wait(0), 1);
}

TEST(Board, WaitsOnlyForTheFirst64Handles)
{
    Threads t(70);
    StcBoard b;
    for (TwntThread* h : t.handles)
        b.Attach(*h);
    for (int i = 0; i < 64; ++i)
        t.records[i]->finish(0);
    EXPECT_EQ(b.Wait(StcBoard::kForever), 1);
    EXPECT_EQ(b.Items(), 70);
}

TEST(ThreadHandle, CloseOnARunningThreadKeepsTheObject)
{
    auto* record = new ThreadRecord;
    auto* h = new TwntThread(record);
    EXPECT_NE(h->Handle(), 0u);
    EXPECT_EQ(h->Suspend(), -1);  // not offered
    EXPECT_FALSE(h->Exit(3));
    Thandle* dup = nullptr;
    ASSERT_TRUE(h->Dup(dup));
    EXPECT_EQ(dup->Handle(), h->Handle());
    EXPECT_EQ(dup->Query(Tthread::ID), dup);
    h->Close();
    EXPECT_EQ(h->Handle(), 0u);
    for (auto call : {+[](TwntThread* t) { t->Suspend(); }, +[](TwntThread* t) { t->Resume(); },
                      +[](TwntThread* t) { t->Exit(1); }}) {
        try {
            call(h);
            ADD_FAILURE() << "no exception";
        } catch (const SEH_TYPE& e) {
            EXPECT_EQ(e.code, 1);
        }
    }
    Thandle* none = nullptr;
    EXPECT_FALSE(h->Dup(none));
    delete h;
    record->finish(0);
    record->release();
    dup->Close();  // the thread has ended: the duplicate destroys itself
}

}  // namespace
