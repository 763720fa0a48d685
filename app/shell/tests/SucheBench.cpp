// Whole searches, every pass with the completion, statics, checks, post-processing, analysis and selection; reports
// passes and time per pass. The beam (job suche-traeger.xml) from its smallest bars; the pad of
// examples/ec7-einzelfundament-suche.xml to its eighth plan, and with an allowed pressure no plan meets through all
// 31 plans of its list.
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

void Suche(benchmark::State& state, const std::string& job)
{
    setenv("XDG_STATE_HOME", "/tmp/mavrost-bench-state", 1);
    ProgrammStart();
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

std::string Fundamentsuche()
{
    return Dateitext(MAVROST_BEISPIELE "/ec7-einzelfundament-suche.xml");
}

void BM_SucheTraeger(benchmark::State& state)
{
    Suche(state, Dateitext(MAVROST_SUCHE_AUFTRAG));
}
BENCHMARK(BM_SucheTraeger)->Unit(benchmark::kMillisecond);

void BM_SucheFundament(benchmark::State& state)
{
    Suche(state, Fundamentsuche());
}
BENCHMARK(BM_SucheFundament)->Unit(benchmark::kMillisecond);

void BM_SucheFundamentGanzeListe(benchmark::State& state)
{
    std::string job = Fundamentsuche();
    const std::string zulaessig = "<zul_mit_Pressung>250<";
    job.replace(job.find(zulaessig), zulaessig.size(), "<zul_mit_Pressung>20<");
    Suche(state, job);
}
BENCHMARK(BM_SucheFundamentGanzeListe)->Unit(benchmark::kMillisecond);

}  // namespace
