// One leaf of the HEB 200 column through the check with every group and table on: read, calculated, evaluated and
// written, at room temperature (0) and at 550 °C in fire (1). Bar: the fire leaf under twice the room-temperature one
// (about 64 and 51 µs on a shared machine under load: the fire tables have no M-N reduction and no stress plot).
#include "calc/ec3/BerNachEC3.h"

#include "calc/ec3/tests/Brandjob.h"
#include "calc/ec3/tests/SteelFixture.h"
#include "xml/XMLParser.h"

#include <benchmark/benchmark.h>

namespace {

void Blatt(benchmark::State& state)
{
    XMLParser doc;
    doc.SetDocumentString(Job({.zustand = state.range(0) == 1 ? "ZB" : "Z1"}));
    const auto vorlage = SteelWalk(doc, "S1");
    vorlage->Daten.N = -300, vorlage->Daten.M2 = 2000, vorlage->Daten.V3 = 5;
    for (auto _ : state) {
        std::unique_ptr<BerNachweis> n(vorlage->Clone());
        n->Calc();
        benchmark::DoNotOptimize(n->Ausnutzungen());
        n->SetAlleTeilnachweise(3);
        benchmark::DoNotOptimize(n->ToXML());
    }
}
BENCHMARK(Blatt)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
