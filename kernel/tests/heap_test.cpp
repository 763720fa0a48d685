// The kernel heap. Counter figures are the 64-bit forms: chunk headers are
// two 8-byte words, chunks are 16-byte aligned with a 32-byte minimum.
#include "kernel/heap.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

using H = StcHeap;

// A heap of its own per test, so that counters start from a known state.
class HeapTest : public ::testing::Test {
protected:
    StcHeap heap;
    void SetUp() override { heap.Reset(); }
    long long count(int i) const { return heap.Count(i); }
};

TEST_F(HeapTest, ZeroRequestGetsSmallestChunk)
{
    void* p = heap.malloc(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(heap.msize(p), 24u);  // 12 on a 32-bit layout
    EXPECT_EQ(count(H::Pool), 32);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u);
    heap.free(p);
    EXPECT_EQ(count(H::Pool), 0);
}

TEST_F(HeapTest, NullArgumentsCountAsDocumented)
{
    heap.free(nullptr);
    EXPECT_EQ(count(H::FreeCalls), 0);
    void* p = heap.realloc(nullptr, 40);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(count(H::ReallocCalls), 0);
    EXPECT_EQ(count(H::MallocCalls), 1);
    heap.free(p);
    EXPECT_EQ(count(H::FreeCalls), 1);
}

TEST_F(HeapTest, RequestSizesRoundToChunks)
{
    struct Case {
        std::size_t n, usable;
    } cases[] = {{1, 24}, {24, 24}, {25, 40}, {100, 104}, {1000, 1000}, {1001, 1016}};
    for (const Case& c : cases) {
        void* p = heap.malloc(c.n);
        EXPECT_EQ(heap.msize(p), c.usable) << c.n;
        heap.free(p);
    }
}

TEST_F(HeapTest, FreedSmallChunkIsReusedFromItsBin)
{
    void* a = heap.malloc(100);
    void* guard = heap.malloc(100);  // keeps a away from the top chunk
    heap.free(a);
    EXPECT_EQ(count(H::Pool), 112);
    void* b = heap.malloc(100);
    EXPECT_EQ(a, b);
    EXPECT_EQ(count(H::SmallOwnBin), 1);
    heap.free(b);
    heap.free(guard);
}

// Freed small chunks wait unmerged until the top chunk lacks the room for a request: a large request the
// top can serve leaves them to the small requests of their size.
TEST_F(HeapTest, WaitingSmallChunksMergeOnlyWhenTheTopLacksRoom)
{
    void* p[4];
    for (void*& b : p)
        b = heap.malloc(300);  // 320-byte chunks, side by side
    void* guard = heap.malloc(16);
    for (void* b : p)
        heap.free(b);
    EXPECT_EQ(count(H::Pool), 32);
    void* fromTop = heap.malloc(1200);
    EXPECT_EQ(count(H::FromTop), 6);
    EXPECT_NE(fromTop, p[0]);
    void* again = heap.malloc(300);  // the last freed, still waiting
    EXPECT_EQ(again, p[3]);
    heap.free(again);

    void* huge = heap.malloc(0x50000);  // beyond the top: the waiting chunks merge, then a block of its own
    EXPECT_EQ(count(H::DirectAllocated), 1);
    void* merged = heap.malloc(1200);
    EXPECT_EQ(merged, p[0]);
    EXPECT_EQ(count(H::ScanSplit), 1);
    for (void* b : {merged, huge, fromTop, guard})
        heap.free(b);
    EXPECT_EQ(count(H::Pool), 0);
}

// Chunk sizes 1024, 1040, 1056 and 1072 share one large bin.
TEST_F(HeapTest, LargeBinHandsOutTheFirstFreedOfTheSmallestFit)
{
    const std::size_t requests[] = {1016, 1048, 1032, 1048, 1032, 1064};
    void* blocks[6];
    void* guards[6];
    for (int i = 0; i < 6; ++i) {
        blocks[i] = heap.malloc(requests[i]);
        guards[i] = heap.malloc(16);
    }
    for (int i : {1, 2, 3, 4, 0, 5})
        heap.free(blocks[i]);
    const struct {
        std::size_t request;
        int block;
    } takes[] = {
        {1032, 2}, {1032, 4},  // 1040: the first freed first
        {1032, 1},  // 1056 is 16 above: too little to split, taken whole
        {1016, 0},  // an exact fit
        {1016, 3},  // 1056 for 1024: split in the block scan
        {1064, 5},
    };
    for (const auto& t : takes)
        EXPECT_EQ(heap.malloc(t.request), blocks[t.block]) << t.request << " for block " << t.block;
    EXPECT_EQ(count(H::LargeOwnBin), 5);
    EXPECT_EQ(count(H::ScanSplit), 1);
    for (int i = 0; i < 6; ++i) {
        heap.free(blocks[i]);
        heap.free(guards[i]);
    }
    EXPECT_EQ(count(H::Pool), 0);
}

// Two chunks of each of 64 sizes in one large bin (within the first segment),
// freed and taken back in shuffled orders: each size comes back in place,
// first freed first.
TEST_F(HeapTest, ManyLargeChunksAreReusedInPlace)
{
    constexpr int kSizes = 64;
    std::vector<void*> blocks, guards;
    for (int i = 0; i < 2 * kSizes; ++i) {
        blocks.push_back(heap.malloc(5112 + 16 * static_cast<std::size_t>(i / 2)));
        guards.push_back(heap.malloc(16));
    }
    std::vector<int> order(blocks.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::mt19937 random(48);
    std::shuffle(order.begin(), order.end(), random);
    std::vector<int> freed_at(blocks.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        heap.free(blocks[order[k]]);
        freed_at[order[k]] = static_cast<int>(k);
    }
    std::shuffle(order.begin(), order.end(), random);
    std::vector<bool> taken(blocks.size());
    for (int i : order) {
        int size = i / 2;
        int first = freed_at[2 * size] < freed_at[2 * size + 1] ? 2 * size : 2 * size + 1;
        int expected = taken[first] ? (first ^ 1) : first;
        taken[expected] = true;
        ASSERT_EQ(heap.malloc(5112 + 16 * static_cast<std::size_t>(size)), blocks[expected]) << "size " << size;
    }
    EXPECT_EQ(count(H::LargeOwnBin), 2 * kSizes);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        heap.free(blocks[i]);
        heap.free(guards[i]);
    }
    EXPECT_EQ(count(H::Pool), 0);
}

TEST_F(HeapTest, NeighboursMergeWhenFreed)
{
    void* a = heap.malloc(2000);
    void* b = heap.malloc(2000);
    void* c = heap.malloc(2000);
    void* guard = heap.malloc(16);
    heap.free(a);
    heap.free(c);
    heap.free(b);  // merges with both
    EXPECT_EQ(count(H::FreeMergedPrev), 1);
    EXPECT_EQ(count(H::FreeMergedNext), 1);
    void* big = heap.malloc(6000);
    EXPECT_EQ(big, a);
    heap.free(big);
    heap.free(guard);
    EXPECT_EQ(count(H::Pool), 0);
}

TEST_F(HeapTest, ReallocToZeroShrinksInPlace)
{
    void* p = heap.malloc(500);
    void* guard = heap.malloc(16);
    long long before = count(H::Pool);
    EXPECT_EQ(heap.realloc(p, 0), p);
    EXPECT_EQ(heap.msize(p), 24u);
    EXPECT_EQ(count(H::Pool), before - (512 - 32));
    EXPECT_EQ(count(H::ReallocKept), 1);
    heap.free(p);
    heap.free(guard);
}

TEST_F(HeapTest, ReallocGrowsIntoTopAndKeepsData)
{
    char* p = static_cast<char*>(heap.malloc(10));
    std::memcpy(p, "0123456789", 10);
    char* q = static_cast<char*>(heap.realloc(p, 3000));
    EXPECT_EQ(q, p);
    EXPECT_EQ(count(H::ReallocIntoTop), 1);
    EXPECT_EQ(std::memcmp(q, "0123456789", 10), 0);
    void* guard = heap.malloc(16);
    char* r = static_cast<char*>(heap.realloc(q, 6000));  // must move now
    EXPECT_NE(r, q);
    EXPECT_EQ(count(H::ReallocCopied), 1);
    EXPECT_EQ(std::memcmp(r, "0123456789", 10), 0);
    heap.free(r);
    heap.free(guard);
    EXPECT_EQ(count(H::Pool), 0);
}

TEST_F(HeapTest, DirectBlocksStartAboveThreshold)
{
    // The fresh heap's top chunk holds neither request.
    void* big = heap.malloc(0x40000 + 8);
    EXPECT_EQ(count(H::DirectAllocated), 1);
    EXPECT_GE(heap.msize(big), 0x40000u + 8);
    heap.free(big);
    EXPECT_EQ(count(H::DirectReleased), 1);
    EXPECT_EQ(count(H::Pool), 0);

    // A chunk of exactly 0x40000 bytes stays in the arena.
    void* edge = heap.malloc(0x40000 - 8);
    EXPECT_EQ(count(H::DirectAllocated), 1);
    EXPECT_EQ(count(H::SegmentsGrown), 1);
    EXPECT_EQ(count(H::Pool), 0x40000);
    heap.free(edge);
}

// The system commits a segment in larger steps, but the top reaches only a page further than it was asked
// to grow: 200 blocks of 1 008 bytes grow it about once a page, and every byte of them can be written.
TEST_F(HeapTest, TopGrowsPageByPageWhateverTheSystemCommits)
{
    std::vector<void*> blocks;
    for (int i = 0; i < 200; ++i) {
        blocks.push_back(heap.malloc(1000));
        std::memset(blocks.back(), i, 1000);
    }
    EXPECT_GE(count(H::SegmentsGrown), 47);  // 200 * 1008 bytes less the fresh top's 8 KB at most
    EXPECT_LE(count(H::SegmentsGrown), 50);
    EXPECT_EQ(count(H::SegmentsReserved), 0);
    for (void* p : blocks)
        heap.free(p);
}

TEST_F(HeapTest, PoolGoesNegativeAfterReset)
{
    void* p = heap.malloc(64);
    heap.Reset();
    EXPECT_EQ(count(H::Pool), 0);
    heap.free(p);
    EXPECT_EQ(count(H::Pool), -80);
}

TEST_F(HeapTest, EmptiedLaterSegmentIsReleased)
{
    std::vector<void*> blocks;
    while (count(H::SegmentsReserved) == 0)
        blocks.push_back(heap.malloc(0x10000));
    void* last = blocks.back();  // the first block of the new segment
    blocks.pop_back();
    heap.free(last);
    EXPECT_EQ(count(H::SegmentsReleased), 1);
    // The arena goes on in the previous segment and can reserve again.
    void* again = heap.malloc(0x10000);
    EXPECT_EQ(count(H::SegmentsReserved), 2);
    heap.free(again);
    for (void* p : blocks)
        heap.free(p);
    EXPECT_EQ(count(H::Pool), 0);
}

long OwnPageFaults()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// Blocks of 64 KB until the heap has reserved one segment more; the blocks go into blocks, which has room.
void GrowBySegment(StcHeap& heap, std::vector<void*>& blocks)
{
    const long long reserved = heap.Count(H::SegmentsReserved);
    while (heap.Count(H::SegmentsReserved) == reserved)
        blocks.push_back(heap.malloc(0x10000));
}

// Once segments are made ahead, the thread that grows the heap takes none of their page faults (made where it
// is taken, a segment costs it one fault at least); the thread that makes them may need a moment to start.
TEST_F(HeapTest, SegmentsMadeAheadCostTheGrowingThreadNoPageFaults)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow of a new segment faults in where the heap first writes it";
#endif
    heap.MakeSegmentsAhead();
    std::vector<void*> blocks;
    blocks.reserve(4096);
    long faults = -1;
    for (int attempt = 0; attempt < 50 && faults != 0; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const long before = OwnPageFaults();
        GrowBySegment(heap, blocks);
        faults = OwnPageFaults() - before;
    }
    EXPECT_EQ(faults, 0);
    for (void* p : blocks)
        heap.free(p);
    EXPECT_EQ(count(H::Pool), 0);
}

// A child forked while segments are made ahead has no such thread: it makes what it needs itself, and again
// ahead when asked, and its blocks hold what it writes.
TEST_F(HeapTest, AChildForkedWhileSegmentsAreMadeAheadGrowsItsHeap)
{
    heap.MakeSegmentsAhead();
    std::vector<void*> blocks;
    blocks.reserve(4096);
    GrowBySegment(heap, blocks);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(20);
        std::vector<void*> mine;
        mine.reserve(4096);
        for (int i = 0; i < 8; ++i) {
            if (i == 4)
                heap.MakeSegmentsAhead();
            GrowBySegment(heap, mine);
        }
        bool ok = true;
        for (std::size_t i = 0; i < mine.size(); ++i)
            std::memset(mine[i], static_cast<int>(i & 0x7f), 0x10000);
        for (std::size_t i = 0; i < mine.size(); ++i)
            ok = ok && static_cast<unsigned char*>(mine[i])[0x10000 - 1] == (i & 0x7f);
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    for (void* p : blocks)
        heap.free(p);
}

// Pages of the calling thread's free blocks go back to the system; live blocks keep their bytes and the free
// ones serve again.
TEST_F(HeapTest, TrimGivesBackTheFreePagesOnly)
{
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<char*> blocks;
    for (int i = 0; i < 64; ++i) {
        blocks.push_back(static_cast<char*>(heap.malloc(0x8000)));
        std::memset(blocks.back(), i + 1, 0x8000);
    }
    // Every other block freed: each hole is a free chunk of eight whole pages at least.
    for (std::size_t i = 0; i < blocks.size(); i += 2)
        heap.free(blocks[i]);
    const long long pool = count(H::Pool);
    const auto resident = [&](char* p) {
        const auto at = reinterpret_cast<std::uintptr_t>(p + 0x4000) & ~(page - 1);
        unsigned char in = 0;
        EXPECT_EQ(mincore(reinterpret_cast<void*>(at), page, &in), 0);
        return (in & 1) != 0;
    };
    ASSERT_TRUE(resident(blocks[0]));
    EXPECT_GE(heap.Trim(), 32 * 7 * page);
    EXPECT_FALSE(resident(blocks[0]));
    EXPECT_EQ(count(H::Pool), pool);
    for (std::size_t i = 1; i < blocks.size(); i += 2)
        EXPECT_TRUE(std::all_of(blocks[i], blocks[i] + 0x8000, [&](char c) { return c == char(i + 1); })) << i;
    for (std::size_t i = 0; i < blocks.size(); i += 2) {
        blocks[i] = static_cast<char*>(heap.malloc(0x8000));
        std::memset(blocks[i], 7, 0x8000);
    }
    for (char* p : blocks)
        heap.free(p);
    EXPECT_EQ(count(H::Pool), 0);
}

TEST_F(HeapTest, TrimMergesTheWaitingSmallChunksBetweenFreedBlocks)
{
    // Blocks of under a page with a small one after each, as the objects of a stage lie: freed, they span whole
    // pages only together with the small ones, which wait unmerged.
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<char*> blocks;
    for (int i = 0; i < 256; ++i) {
        blocks.push_back(static_cast<char*>(heap.malloc(2600)));
        blocks.push_back(static_cast<char*>(heap.malloc(48)));
        std::memset(blocks[blocks.size() - 2], 1, 2600);
    }
    char* bleibt = static_cast<char*>(heap.malloc(2600));
    std::memset(bleibt, 5, 2600);
    ASSERT_LT(blocks.front(), bleibt);
    for (char* p : blocks)
        heap.free(p);
    const long long pool = count(H::Pool);
    heap.Trim();
    const auto von = reinterpret_cast<std::uintptr_t>(blocks.front()) & ~(page - 1);
    const std::size_t seiten = (reinterpret_cast<std::uintptr_t>(bleibt) - von) / page;
    std::vector<unsigned char> in(seiten);
    ASSERT_EQ(mincore(reinterpret_cast<void*>(von), seiten * page, in.data()), 0);
    // The first page holds the freed chunk's header and links.
    EXPECT_LE(std::count_if(in.begin(), in.end(), [](unsigned char c) { return (c & 1) != 0; }), 2);
    EXPECT_EQ(count(H::Pool), pool);
    EXPECT_TRUE(std::all_of(bleibt, bleibt + 2600, [](char c) { return c == 5; }));
    heap.free(bleibt);
    EXPECT_EQ(count(H::Pool), 0);
}

TEST_F(HeapTest, ImpossibleRequestsFailCleanly)
{
    constexpr std::size_t huge = std::size_t(1) << 61;
    EXPECT_EQ(heap.malloc(huge), nullptr);
    EXPECT_EQ(heap.malloc(SIZE_MAX), nullptr);
    EXPECT_EQ(heap.calloc(SIZE_MAX / 2, 3), nullptr);

    char* small = static_cast<char*>(heap.malloc(8));
    std::memcpy(small, "arena", 6);
    EXPECT_EQ(heap.realloc(small, huge), nullptr);
    EXPECT_STREQ(small, "arena");

    char* big = static_cast<char*>(heap.malloc(0x80000));
    std::memcpy(big, "direct", 7);
    EXPECT_EQ(heap.realloc(big, huge), nullptr);
    EXPECT_STREQ(big, "direct");
    heap.free(big);
    heap.free(small);
    EXPECT_EQ(count(H::Pool), 0);
}

TEST_F(HeapTest, AnInjectedFailureHitsExactlyTheNthAllocation)
{
    struct Fall {
        const char* was;
        long long n;
        std::vector<bool> gelingt;  // malloc, calloc, (malloc), shrinking realloc, growing realloc, malloc
    };
    const Fall faelle[] = {
        {"off", 0, {true, true, true, true, true}},     {"first", 1, {false, true, true, true, true}},
        {"calloc", 2, {true, false, true, true, true}}, {"a shrink never counts", 4, {true, true, true, false, true}},
        {"last", 5, {true, true, true, true, false}},   {"beyond", 6, {true, true, true, true, true}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        heap.FailAllocation(f.n);
        std::vector<bool> gelungen;
        void* a = heap.malloc(40);
        gelungen.push_back(a != nullptr);
        void* b = heap.calloc(4, 10);
        gelungen.push_back(b != nullptr);
        void* c = heap.malloc(200);
        ASSERT_NE(c, nullptr);
        std::memcpy(c, "kept", 5);
        void* shrunk = heap.realloc(c, 8);
        gelungen.push_back(shrunk != nullptr);
        c = shrunk ? shrunk : c;
        void* grown = heap.realloc(c, 0x1000);
        gelungen.push_back(grown != nullptr);
        c = grown ? grown : c;  // a failed realloc leaves the block as it was
        EXPECT_STREQ(static_cast<char*>(c), "kept");
        void* d = heap.malloc(40);
        gelungen.push_back(d != nullptr);
        EXPECT_EQ(gelungen, f.gelingt);
        EXPECT_EQ(heap.FailurePending(), f.n > 5);
        heap.FailAllocation(0);
        for (void* p : {a, b, c, d})
            heap.free(p);
        EXPECT_EQ(count(H::Pool), 0);
    }
}

TEST_F(HeapTest, CallocZeroesTheBlock)
{
    void* dirty = heap.malloc(256);
    std::memset(dirty, 0xAB, 256);
    void* guard = heap.malloc(16);
    heap.free(dirty);
    auto* p = static_cast<unsigned char*>(heap.calloc(16, 16));
    EXPECT_TRUE(std::all_of(p, p + 256, [](unsigned char c) { return c == 0; }));
    heap.free(p);
    heap.free(guard);
}

// Random mixes of every operation, each block filled with a pattern that is
// checked before it is touched again; the pool must always match the blocks.
TEST_F(HeapTest, RandomOperationsKeepDataAndBalance)
{
    std::mt19937 rng(7);
    struct Block {
        unsigned char* p;
        std::size_t n;
        unsigned char tag;
    };
    std::vector<Block> live;
    auto fill = [](Block& b) { std::memset(b.p, b.tag, b.n); };
    auto intact = [](const Block& b) {
        return std::all_of(b.p, b.p + b.n, [&](unsigned char c) { return c == b.tag; });
    };
    auto pick_size = [&]() -> std::size_t {
        switch (rng() % 8) {
        case 0:
            return rng() % 0x60000;
        case 1:
        case 2:
            return rng() % 5000;
        default:
            return rng() % 300;
        }
    };
    for (int step = 0; step < 20000; ++step) {
        unsigned op = rng() % 10;
        if (op < 5 || live.empty()) {
            Block b {nullptr, pick_size(), static_cast<unsigned char>(rng())};
            b.p = static_cast<unsigned char*>(heap.malloc(b.n));
            ASSERT_NE(b.p, nullptr);
            fill(b);
            live.push_back(b);
        } else if (op < 8) {
            std::size_t i = rng() % live.size();
            ASSERT_TRUE(intact(live[i])) << step;
            heap.free(live[i].p);
            live[i] = live.back();
            live.pop_back();
        } else {
            Block& b = live[rng() % live.size()];
            ASSERT_TRUE(intact(b)) << step;
            std::size_t n = pick_size();
            b.p = static_cast<unsigned char*>(heap.realloc(b.p, n));
            ASSERT_NE(b.p, nullptr);
            ASSERT_TRUE(intact(Block {b.p, std::min(n, b.n), b.tag})) << step;
            b.n = n;
            fill(b);
        }
    }
    for (Block& b : live) {
        ASSERT_TRUE(intact(b));
        heap.free(b.p);
    }
    EXPECT_EQ(count(H::Pool), 0);
    EXPECT_GT(count(H::ScanSplit) + count(H::RemainderSplit), 0);
}

TEST_F(HeapTest, BusyArenaSendsThreadToNewArena)
{
    std::atomic<int> started {0};
    std::vector<void*> from[2];
    auto work = [&](int t) {
        from[t].push_back(heap.malloc(48));
        ++started;
        while (started < 2) { }
        for (int i = 0; i < 100; ++i)
            from[t].push_back(heap.malloc(48));
    };
    std::thread a(work, 0), b(work, 1);
    a.join();
    b.join();
    EXPECT_EQ(count(H::ArenaBusy), 1);
    EXPECT_EQ(count(H::ArenasCreated), 1);
    // Each thread frees the other's blocks.
    std::thread c([&] {
        for (void* p : from[1])
            heap.free(p);
    });
    std::thread d([&] {
        for (void* p : from[0])
            heap.free(p);
    });
    c.join();
    d.join();
    EXPECT_EQ(count(H::Pool), 0);
    // An ended thread's arena serves the next thread.
    std::thread e([&] { heap.free(heap.malloc(10)); });
    std::thread f([&] { heap.free(heap.malloc(10)); });
    e.join();
    f.join();
    EXPECT_EQ(count(H::ArenasCreated), 1);
}

TEST_F(HeapTest, BlocksFreedByOtherThreadsReturnToTheirArena)
{
    void* a = heap.malloc(100);
    void* guard = heap.malloc(100);
    char* moved = static_cast<char*>(heap.malloc(20));
    std::memcpy(moved, "kept", 5);
    long long pool = count(H::Pool);
    std::thread t([&] {
        heap.free(a);  // this thread's owner is at work elsewhere
        moved = static_cast<char*>(heap.realloc(moved, 3000));
    });
    t.join();
    EXPECT_EQ(count(H::Pool), pool - 112 - 32 + 3008);
    EXPECT_EQ(count(H::FreeCalls), 2);
    EXPECT_STREQ(moved, "kept");
    EXPECT_EQ(heap.malloc(100), a);  // merged back before the next allocation
    heap.free(a);
    heap.free(guard);
    heap.free(moved);
    EXPECT_EQ(count(H::Pool), 0);
}

// One thread allocates while another frees its blocks: the returns travel
// through the lock-free list while the owner keeps working.
TEST_F(HeapTest, FreesFromAnotherThreadWhileOwnerWorks)
{
    std::mutex m;
    std::vector<unsigned char*> handed;
    std::atomic<bool> done {false};
    std::atomic<int> bad {0};
    std::thread consumer([&] {
        for (;;) {
            bool last = done;  // read before taking the batch, so no block handed after it is left behind
            std::vector<unsigned char*> batch;
            {
                std::lock_guard<std::mutex> lock(m);
                batch.swap(handed);
            }
            for (unsigned char* p : batch) {
                if (p[0] != p[1] || p[1] != p[p[0]])
                    ++bad;
                heap.free(p);
            }
            if (batch.empty() && last)
                break;
        }
    });
    std::mt19937 rng(3);
    std::vector<unsigned char*> mine;
    for (int i = 0; i < 50000; ++i) {
        std::size_t n = 2 + rng() % 250;
        auto* p = static_cast<unsigned char*>(heap.malloc(n));
        std::memset(p, static_cast<int>(n - 1), n);
        if (i % 2) {
            std::lock_guard<std::mutex> lock(m);
            handed.push_back(p);
        } else {
            mine.push_back(p);
        }
        if (mine.size() > 100) {
            for (unsigned char* q : mine) {
                if (q[0] != q[q[0]])
                    ++bad;
                heap.free(q);
            }
            mine.clear();
        }
    }
    done = true;
    consumer.join();
    for (unsigned char* q : mine)
        heap.free(q);
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(count(H::Pool), 0);
}

TEST(GlobalHeap, ServesThreadsAtOnce)
{
    constexpr int kThreads = 4;
    std::atomic<int> bad {0};
    std::vector<std::thread> threads;
    std::vector<std::vector<char*>> handover(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            std::mt19937 rng(t);
            std::vector<char*> mine;
            for (int i = 0; i < 20000; ++i) {
                std::size_t n = 1 + rng() % 700;
                char* p = static_cast<char*>(Heap.malloc(n));
                std::memset(p, 'a' + t, n);
                if (p[n - 1] != 'a' + t)
                    ++bad;
                if (rng() % 3)
                    Heap.free(p);
                else
                    mine.push_back(p);
            }
            handover[t] = mine;
        });
    }
    for (auto& th : threads)
        th.join();
    threads.clear();
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (char* p : handover[(t + 1) % kThreads])
                Heap.free(p);
        });
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(bad, 0);
}

}  // namespace
