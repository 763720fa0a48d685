#include "app/shell/Programmstart.h"

#include "kernel/console.h"
#include "kernel/heap.h"
#include "kernel/iobuf.h"
#include "platform/Ordner.h"

#include <cstdlib>
#include <mutex>

void ProgrammStart()
{
    const std::filesystem::path ordner = platform::ZustandsOrdner();
    if (!ordner.empty())
        clog.Open(Ttext((ordner / "Logfile.xml").c_str()), StcFile::Write);
    Heap.Reset();
    clog.putf("<mavrost><Memory Typ=\"Start\" Pool=\"%lld\"/>", Heap.Count(StcHeap::Pool));
    GetTempDir();
    static std::once_flag einmal;
    std::call_once(einmal, [] { std::atexit(platform::ProzessTempOrdnerEntfernen); });
}

Ttext GetTempDir() { return Ttext(platform::ProzessTempOrdner().c_str()); }
