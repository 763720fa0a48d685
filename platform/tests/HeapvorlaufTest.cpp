// The C heap's room for a run taken ahead of its top: the allocating thread takes no page faults as the heap grows,
// a large block keeps its untouched pages, a small run has none taken, and an allocation still fails as the
// standard says. A room asked for is taken, and nothing beside it.
#include "platform/Heapvorlauf.h"
#include "platform/Laufspeicher.h"
#include "platform/OhneCHeap.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

namespace {

long EigeneSeitenfehler()
{
    rusage r {};
    getrusage(RUSAGE_THREAD, &r);
    return r.ru_minflt;
}

bool SeitenNehmbar()
{
    const std::size_t n = 1 << 16;
    void* p = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const bool geht = p != MAP_FAILED && madvise(p, n, MADV_POPULATE_WRITE) == 0;
    if (p != MAP_FAILED)
        munmap(p, n);
    return geht;
}

bool Resident(const void* p)
{
    const auto seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    unsigned char drin = 0;
    const auto at = reinterpret_cast<std::uintptr_t>(p) & ~(seite - 1);
    return mincore(reinterpret_cast<void*>(at), seite, &drin) == 0 && (drin & 1) != 0;
}

// 40 MB in blocks of 64 KB, written, with a pause after every 2 MB such as a run's work between its allocations.
// Exits 0 when the last 30 MB cost this thread at most two page faults (a block of 2 MB written where it was
// not taken ahead costs one at least).
[[noreturn]] void Wachsen()
{
    platform::SpeicherHalten();
    platform::LaufspeicherBereiten();
    std::vector<char*> bloecke;
    bloecke.reserve(1024);
    long fehler = 0;
    for (int mb = 0; mb < 40; mb += 2) {
        const long vorher = EigeneSeitenfehler();
        for (int i = 0; i < 32; ++i)
            bloecke.push_back(static_cast<char*>(std::memset(new char[1 << 16], 1, 1 << 16)));
        if (mb >= 10)
            fehler += EigeneSeitenfehler() - vorher;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::exit(fehler <= 2 ? 0 : 3);
}

// A block of 16 MB left unwritten, then small blocks above it: exits 0 when the middle of the large block is
// still not resident.
[[noreturn]] void GrosserBlock()
{
    platform::SpeicherHalten();
    platform::LaufspeicherBereiten();
    char* gross = new char[16 << 20];
    std::vector<char*> bloecke;
    bloecke.reserve(256);
    for (int i = 0; i < 64; ++i) {
        bloecke.push_back(static_cast<char*>(std::memset(new char[1 << 16], 1, 1 << 16)));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::exit(!Resident(gross + (4 << 20)) && !Resident(gross + (8 << 20)) ? 0 : 3);
}

// 4 MB in blocks of 64 KB, written: exits 0 when the pages 2.5 and 3.5 MB beyond the last block are not resident
// (beyond the huge page that block's end lies in), since a run that small has none taken ahead.
[[noreturn]] void KleinerLauf()
{
    platform::SpeicherHalten();
    platform::LaufspeicherBereiten();
    char* ende = nullptr;
    for (int i = 0; i < 64; ++i)
        ende = static_cast<char*>(std::memset(new char[1 << 16], 1, 1 << 16)) + (1 << 16);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::exit(!Resident(ende + (5 << 19)) && !Resident(ende + (7 << 19)) ? 0 : 3);
}

// A run that expects pages taken ahead, in a process of its own.
void MitSeitenVoraus(void (*lauf)())
{
#if defined(MAVROST_OHNE_C_HEAP)
    GTEST_SKIP() << "nothing is taken ahead under the sanitizer";
#endif
    if (!SeitenNehmbar())
        GTEST_SKIP() << "this system cannot take a range's pages in one call";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(lauf(), ::testing::ExitedWithCode(0), "");
}

TEST(Heapvorlauf, TheAllocatingThreadTakesNoPageFaultsAsTheHeapGrows)
{
    MitSeitenVoraus(Wachsen);
}

// 16 MB of a mapping of 24 MB asked for while the taking thread waits: exits 0 when they become resident within
// 5 s, the 8 MB behind them not.
[[noreturn]] void RaumNehmen()
{
    constexpr std::size_t kMB = 1 << 20;
    platform::SpeicherHalten();
    platform::LaufspeicherBereiten();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto* raum =
        static_cast<char*>(mmap(nullptr, 24 * kMB, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (raum == MAP_FAILED)
        std::exit(4);
    // Page by page, so that a page beside the room is not resident as part of a huge one.
    madvise(raum, 24 * kMB, MADV_NOHUGEPAGE);
    platform::RaumVorausnehmen(raum, 16 * kMB);
    const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!Resident(raum + 16 * kMB - 1) && std::chrono::steady_clock::now() < bis)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    bool alle = true;
    for (std::size_t at = 0; at < 16 * kMB; at += kMB / 4)
        alle = alle && Resident(raum + at);
    std::exit(alle && !Resident(raum + 16 * kMB) && !Resident(raum + 20 * kMB) ? 0 : 3);
}

TEST(Heapvorlauf, ARoomAskedForIsTakenAndNothingBesideIt)
{
    MitSeitenVoraus(RaumNehmen);
}

TEST(Heapvorlauf, ALargeBlockKeepsItsUnwrittenPagesUntouched)
{
#if defined(MAVROST_OHNE_C_HEAP)
    GTEST_SKIP() << "the sanitizer's allocator keeps no heap of the C library";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(GrosserBlock(), ::testing::ExitedWithCode(0), "");
}

int handlerAufrufe = 0;

TEST(Heapvorlauf, AnImpossibleAllocationCallsTheNewHandlerThenThrows)
{
#if defined(MAVROST_OHNE_C_HEAP)
    GTEST_SKIP() << "the sanitizer's allocator takes every allocation and stops at an impossible one";
#endif
    handlerAufrufe = 0;
    std::set_new_handler([] {
        ++handlerAufrufe;
        std::set_new_handler(nullptr);
    });
    EXPECT_THROW(static_cast<void>(::operator new(SIZE_MAX / 2)), std::bad_alloc);
    EXPECT_EQ(handlerAufrufe, 1);
    std::set_new_handler(nullptr);
}

TEST(Heapvorlauf, ASmallRunHasNoPagesTakenAhead)
{
#if defined(MAVROST_OHNE_C_HEAP)
    GTEST_SKIP() << "the sanitizer's allocator keeps no heap of the C library";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(KleinerLauf(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
