#include "platform/Laufspeicher.h"

#include "platform/Heapvorlauf.h"
#include "platform/OhneCHeap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

// Every pass copies and parses documents of a few megabytes. With its
// adaptive limits the C library hands that memory back to the system after
// each pass and takes it again, page by page, in the next; fixed limits keep
// it in the process between passes. One arena for every thread: what the
// calculation's thread frees serves the thread that reads and writes its result.
void SpeicherHalten()
{
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_ARENA_MAX, 1);
}

// The free pages kept by the runs before would otherwise stay resident beside the kernel heap's, which this
// run takes anew: a second run of 2 000 beam positions in one process stood at 370 MB where the first took 280.
// The room for a run is taken at once and marked for huge pages where the system gives them on request: a
// single run of the slab otherwise touches about 18 000 fresh pages of 4 KB (6 600 so), a sixth of its time.
// Only what is touched is resident; the room stays the heap's padding, so that it is neither given back nor
// grown page by page during the run; where the system has no huge pages the advice does nothing.
void LaufspeicherBereiten()
{
#if !defined(MAVROST_OHNE_C_HEAP)
    constexpr std::size_t kVorrat = 256 << 20;
    constexpr std::uintptr_t kGrosseSeite = 2 << 20;
    constexpr int kAbbildungenUeblich = 65536;
    malloc_trim(0);
    const auto vorher = reinterpret_cast<std::uintptr_t>(sbrk(0));
    mallopt(M_TOP_PAD, kVorrat);
    // A block larger than any free room the trimmed heap has, taken from the heap itself, not mapped: the heap
    // grows by it and its padding. volatile: a malloc freed unused may be left out by the compiler.
    mallopt(M_MMAP_MAX, 0);
    void* volatile anstoss = std::malloc(kVorrat);
    std::free(anstoss);
    mallopt(M_MMAP_MAX, kAbbildungenUeblich);
    // Read after the free, which gives back what lies beyond the pad: advice over unmapped room is refused.
    const auto nachher = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t von = (vorher + kGrosseSeite - 1) & ~(kGrosseSeite - 1);
    if (nachher > von)
        madvise(reinterpret_cast<void*>(von), nachher - von, MADV_HUGEPAGE);
    HeapVorlaufen(vorher, nachher);
#endif
}

}  // namespace platform
