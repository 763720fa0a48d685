#include "app/shell/Programmstart.h"

#include "kernel/console.h"
#include "kernel/heap.h"
#include "kernel/iobuf.h"
#include "platform/Laufspeicher.h"
#include "platform/Logdatei.h"
#include "platform/Ordner.h"

#include <cstdlib>
#include <mutex>

void ProgrammStart()
{
    platform::SpeicherHalten();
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
