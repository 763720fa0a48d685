#include "app/shell/Programmstart.h"

#include "kernel/console.h"
#include "kernel/heap.h"
#include "kernel/iobuf.h"
#include "platform/Logdatei.h"
#include "platform/Ordner.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace {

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

// The heap's room for a run, taken at once and marked for huge pages where the system gives them on request:
// a single run of the slab otherwise touches about 18 000 fresh pages of 4 KB (6 600 so), a sixth of its time.
// Only what is touched is resident; the room stays the heap's padding, so that it is neither given back nor
// grown page by page; where the system has no huge pages the advice does nothing.
void GrosseSeitenVormerken()
{
    constexpr std::size_t kVorrat = 256 << 20;
    constexpr std::uintptr_t kGrosseSeite = 2 << 20;
    const auto vorher = reinterpret_cast<std::uintptr_t>(sbrk(0));
    mallopt(M_TOP_PAD, kVorrat);
    // volatile: a malloc freed unused may be left out by the compiler.
    void* volatile anstoss = std::malloc(1 << 20);
    std::free(anstoss);
    // Read after the free, which gives back what lies beyond the pad: advice over unmapped room is refused.
    const auto nachher = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t von = (vorher + kGrosseSeite - 1) & ~(kGrosseSeite - 1);
    if (nachher > von)
        madvise(reinterpret_cast<void*>(von), nachher - von, MADV_HUGEPAGE);
}

}  // namespace

void ProgrammStart()
{
    SpeicherHalten();
    GrosseSeitenVormerken();
    Heap.Reset();
    platform::RunLogAnhaengen(Speichersatz("Start"));
    GetTempDir();
    static std::once_flag einmal;
    std::call_once(einmal, [] { std::atexit(platform::ProzessTempOrdnerEntfernen); });
}

std::string Speichersatz(const char* typ)
{
    Ttext satz;
    satz.fmtcpy("<Memory Typ=\"%s\" Pool=\"%lld\"/>", typ, Heap.Count(StcHeap::Pool));
    return static_cast<const char*>(satz);
}

Ttext GetTempDir()
{
    return Ttext(platform::ProzessTempOrdner().c_str());
}
