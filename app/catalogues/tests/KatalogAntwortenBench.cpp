// Catalogue answers over the shipped catalogues: one profile's section values (bar: 20 ms), with the copy of the
// section catalogue it reads beside it, and the list of every place (bar: 100 ms).
#include "app/catalogues/Katalogdokumente.h"
#include "app/catalogues/OrteAntworten.h"
#include "app/catalogues/QuerschnittAntworten.h"

#include <benchmark/benchmark.h>

namespace {

Katalogdokumente& Kataloge()
{
    static Katalogdokumente kataloge(MAVROST_DATA_DIR);
    return kataloge;
}

void BM_ProfilBezeichnung(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MatGetProfilBezeichnung(Kataloge().Querschnitt(), "Stahl", "Rechteck hohl",
                                                         "RHS warmgefertigt", "200x100x6.3"));
}
BENCHMARK(BM_ProfilBezeichnung)->Unit(benchmark::kMicrosecond);

// The private copy of the section catalogue alone, the share of the answer that the copy takes.
void BM_QuerschnittskatalogKopiert(benchmark::State& state)
{
    for (auto _ : state) {
        XMLParser kopie = Kataloge().Querschnitt();
        benchmark::DoNotOptimize(&kopie);
    }
}
BENCHMARK(BM_QuerschnittskatalogKopiert)->Unit(benchmark::kMicrosecond);

void BM_OrtAlle(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MatGetOrt(Kataloge().Orte(), "", "", "", ""));
}
BENCHMARK(BM_OrtAlle)->Unit(benchmark::kMicrosecond);

}  // namespace
