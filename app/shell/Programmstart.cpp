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
// it in the process between passes.
void SpeicherHalten()
{
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
}

}  // namespace

void ProgrammStart()
{
    SpeicherHalten();
    Heap.Reset();
    Ttext start;
    start.fmtcpy("<Memory Typ=\"Start\" Pool=\"%lld\"/>", Heap.Count(StcHeap::Pool));
    platform::RunLogAnhaengen(static_cast<const char*>(start));
    GetTempDir();
    static std::once_flag einmal;
    std::call_once(einmal, [] { std::atexit(platform::ProzessTempOrdnerEntfernen); });
}

Ttext GetTempDir()
{
    return Ttext(platform::ProzessTempOrdner().c_str());
}
