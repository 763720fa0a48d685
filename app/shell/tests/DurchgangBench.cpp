// The overhead of one pass on a 1 MB component document: split, parse,
// gather of the errors and the run log.
#include "app/shell/Programmstart.h"
#include "calc/pipeline/Auftrag.h"
#include "calc/pipeline/Berechnungsablauf.h"
#include "xml/XMLParser.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string GrosserAuftrag()
{
    std::string bauteil = "<mavrost><Stäbe>";
    for (int i = 0; bauteil.size() < 1'000'000; ++i)
        bauteil += "<Stab Name='S" + std::to_string(i) +
            "' Querschnitt='R30/60' Material='C30/37'><Pos Name='0'/><Pos Name='3'/><Pos Name='6'/></Stab>";
    bauteil += "</Stäbe><Rem><Fehler Text='Hinweis' Analyse='Ja'/></Rem></mavrost>";
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><mavrost><Ablauf><mavrost/></Ablauf><Eingabe>" + bauteil +
        "</Eingabe></mavrost>";
}

void BM_Durchgang1MB(benchmark::State& state)
{
    setenv("XDG_STATE_HOME", "/tmp/mavrost-bench-state", 1);
    ProgrammStart();
    const std::string job = GrosserAuftrag();
    for (auto _ : state) {
        XMLParser eingabe;
        XMLParser ablauf;
        SplitJobXml(job.c_str(), eingabe, ablauf);
        Berechnungsablauf(ablauf, eingabe, nullptr);
        benchmark::DoNotOptimize(eingabe.GetDocument().size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(job.size()));
}
BENCHMARK(BM_Durchgang1MB)->Unit(benchmark::kMillisecond);

}  // namespace
