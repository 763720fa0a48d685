// The C heap's memory at the start of a run: the free pages of earlier runs given back, the room advised for
// huge pages.
#include "platform/Laufspeicher.h"
#include "platform/OhneCHeap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The heap's part of the process's resident memory, in MB, and whether a part of at least 200 MB is advised
// for huge pages.
struct Heapbild {
    long residentMB = 0;
    bool grosseSeiten = false;
};

Heapbild HeapAnsehen()
{
    std::ifstream smaps("/proc/self/smaps");
    Heapbild bild;
    bool imHeap = false;
    long kb = 0;
    for (std::string zeile; std::getline(smaps, zeile);) {
        if (zeile.find(" [heap]") != std::string::npos)
            imHeap = true;
        else if (zeile.find('-') < zeile.find(' '))
            imHeap = false;  // the next mapping's line
        else if (imHeap && zeile.rfind("Size:", 0) == 0)
            kb = std::atol(zeile.c_str() + 5);
        else if (imHeap && zeile.rfind("Rss:", 0) == 0)
            bild.residentMB += std::atol(zeile.c_str() + 4) >> 10;
        else if (imHeap && zeile.rfind("VmFlags:", 0) == 0)
            bild.grosseSeiten = bild.grosseSeiten || (kb >= (200 << 10) && zeile.find(" hg") != std::string::npos);
    }
    return bild;
}

// A run that takes 120 MB in blocks of 64 KB, writes them and frees them; then the next run starts. Exits 0
// when the next run holds less than 40 MB of the heap resident where the first left more than 100 MB, with
// its room advised for huge pages.
[[noreturn]] void ZweiLaeufe()
{
    platform::SpeicherHalten();
    platform::LaufspeicherBereiten();
    std::vector<void*> bloecke;
    for (int i = 0; i < 120 * 16; ++i)
        bloecke.push_back(std::memset(std::malloc(64 << 10), 1, 64 << 10));
    // Every second block first, so that the free room is not one piece at the heap's top.
    for (std::size_t i = 0; i < bloecke.size(); i += 2)
        std::free(bloecke[i]);
    for (std::size_t i = 1; i < bloecke.size(); i += 2)
        std::free(bloecke[i]);
    const Heapbild nachErstem = HeapAnsehen();
    platform::LaufspeicherBereiten();
    const Heapbild vorZweitem = HeapAnsehen();
    std::exit(nachErstem.residentMB > 100 && vorZweitem.residentMB < 40 && vorZweitem.grosseSeiten ? 0 : 3);
}

TEST(Laufspeicher, ARunStartsWithoutTheFreePagesOfTheRunBeforeAndItsRoomAdvisedForHugePages)
{
#if defined(MAVROST_OHNE_C_HEAP)
    GTEST_SKIP() << "the sanitizer's allocator keeps no heap of the C library";
#endif
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage"))
        GTEST_SKIP() << "this system has no transparent huge pages";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ZweiLaeufe(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
