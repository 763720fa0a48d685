// The whole search of the example beam (job suche-traeger.xml) from its smallest bars: every pass
// runs the completion, statics, EC2 checks, analysis and selection. Reports passes and time per pass.
#include "app/shell/Programmstart.h"
#include "app/shell/tests/Analysezeilen.h"
#include "calc/pipeline/Auftrag.h"
#include "calc/pipeline/Berechnungsablauf.h"
#include "calc/pipeline/tests/Dateitext.h"
#include "xml/XMLParser.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

void BM_SucheTraeger(benchmark::State& state)
{
    setenv("XDG_STATE_HOME", "/tmp/mavrost-bench-state", 1);
    ProgrammStart();
    const std::string job = Dateitext(MAVROST_SUCHE_AUFTRAG);
    std::size_t durchgaenge = 0;
    for (auto _ : state) {
        XMLParser eingabe;
        XMLParser ablauf;
        SplitJobXml(job.c_str(), eingabe, ablauf);
        Berechnungsablauf(ablauf, eingabe, nullptr);
        durchgaenge = Analysezeilen(eingabe.GetDocument());
        benchmark::DoNotOptimize(eingabe.GetDocument().size());
    }
    state.counters["Durchgaenge"] = static_cast<double>(durchgaenge);
    state.counters["s/Durchgang"] = benchmark::Counter(static_cast<double>(state.iterations() * durchgaenge),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SucheTraeger)->Unit(benchmark::kMillisecond);

}  // namespace
