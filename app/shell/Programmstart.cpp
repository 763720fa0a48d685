#include "app/shell/Programmstart.h"

#include "kernel/console.h"
#include "kernel/heap.h"
#include "kernel/iobuf.h"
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
    const std::filesystem::path ordner = platform::ZustandsOrdner();
    if (!ordner.empty())
        clog.Open(Ttext((ordner / "Logfile.xml").c_str()), StcFile::Write);
    Heap.Reset();
    clog.putf("<mavrost><Memory Typ=\"Start\" Pool=\"%lld\"/>", Heap.Count(StcHeap::Pool));
    GetTempDir();
    static std::once_flag einmal;
    std::call_once(einmal, [] { std::atexit(platform::ProzessTempOrdnerEntfernen); });
}

Ttext GetTempDir()
{
    return Ttext(platform::ProzessTempOrdner().c_str());
}
