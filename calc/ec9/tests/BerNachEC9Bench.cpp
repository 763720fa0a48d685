// A copy of the aluminium check costs the same whatever the number of the run's sections: the
// tables are shared, not copied. One leaf's cross-section check, copy, three load patterns classified,
// resistances and tables, for an extruded I under N, M2, M3 and V3 (about 96 µs with its five tables written,
// 44 µs without, on a shared machine).
#include "calc/ec9/tests/AluminiumFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void Kopie(benchmark::State& state)
{
    std::string querschnitte;
    for (int i = 1; i < state.range(0); ++i)
        querschnitte += "<Querschnitt Name='Q" + std::to_string(i) +
            "' Typ='Quadrat hohl'><Zustand Name='Z1'><A>18</A><b>10</b><s>0.5</s><r>1.5</r></Zustand></Querschnitt>";
    XMLParser doc;
    doc.SetDocumentString(AluJob(AluStab("S1", "Querschnitt='RHS' Material='6082'"), querschnitte));
    const auto n = AluWalk(doc, "S1");
    for (auto _ : state) {
        std::unique_ptr<BerNachweis> kopie(n->Clone());
        benchmark::DoNotOptimize(kopie.get());
    }
}
BENCHMARK(Kopie)->Arg(1)->Arg(40);

void Querschnittsnachweis(benchmark::State& state)
{
    const std::string i = "<Querschnitt Name='I' Typ='I-Form'><Zustand Name='Z1'><h>20</h><b>8</b><tw>0.8</tw>"
                          "<tf>1.2</tf><r>0.6</r><A>33.589</A><I2>2085.5</I2><I3>103.24</I3></Zustand></Querschnitt>";
    XMLParser doc;
    doc.SetDocumentString(AluJob(AluStab("S1", "Querschnitt='I' Material='6082'"), i));
    const auto n = AluWalk(doc, "S1");
    MetallStabDaten& d = n->Daten.Stab;
    d.N = -100, d.M2 = 2000, d.M3 = 100, d.V3 = 20;
    for (auto _ : state) {
        std::unique_ptr<BerNachweis> kopie(n->Clone());
        kopie->Calc();
        kopie->SetAlleTeilnachweise(3);
        benchmark::DoNotOptimize(kopie->ToXML());
    }
}
BENCHMARK(Querschnittsnachweis)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
