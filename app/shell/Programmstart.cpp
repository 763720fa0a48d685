#include "app/shell/Programmstart.h"

#include "kernel/console.h"
#include "kernel/heap.h"
#include "kernel/iobuf.h"
#include "platform/Logdatei.h"
#include "platform/Ordner.h"

#include <cstdlib>
#include <malloc.h>
#include <mutex>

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

}  // namespace

void ProgrammStart()
{
    SpeicherHalten();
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
