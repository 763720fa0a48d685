#include "app/shell/Programmstart.h"

#include "kernel/console.h"
#include "kernel/heap.h"
#include "kernel/iobuf.h"
#include "kernel/text.h"
#include "platform/Ordner.h"

void ProgrammStart()
{
    const std::filesystem::path ordner = platform::ZustandsOrdner();
    if (!ordner.empty())
        clog.Open(Ttext((ordner / "Logfile.xml").c_str()), StcFile::Write);
    Heap.Reset();
    clog.putf("<mavrost><Memory Typ=\"Start\" Pool=\"%lld\"/>", Heap.Count(StcHeap::Pool));
}
