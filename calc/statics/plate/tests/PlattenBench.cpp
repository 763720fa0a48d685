// Time of the plate solution: one load by mesh size (to see the band solver's n * b^2), ten loads sharing one
// factorisation against ten loads each factorising its own, and a long plate entered along x or along y.
#include "calc/statics/plate/PlattenLoesung.h"
#include "calc/statics/plate/PlattenSystem.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <vector>

namespace {

// Freed memory stays in the process, so every run allocates alike.
const bool SpeicherBleibt = [] {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    return true;
}();

PlattenNetz Netz(int teilung)
{
    PlattenNetz netz;
    netz.Set(600, 600, 600.0 / teilung, Gelenkig, Eingespannt, Gelenkig, Eingespannt);
    return netz;
}

std::vector<PlattenLast> Lasten(const PlattenNetz& netz, int anzahl)
{
    std::vector<PlattenLast> lasten;
    for (int i = 0; i < anzahl; ++i) {
        PlattenLast last(netz);
        last.Verteilen({0.001 * (i + 1), 30.0 * i, 20.0 * i, 200, 150});
        lasten.push_back(last);
    }
    return lasten;
}

// One load on an n x n mesh; the complexity is stated in equations * band width^2. Measured (release,
// loaded 2-core share): 0.25, 1.7, 18, 97, 183 ms for n = 10, 20, 40, 60, 80, that is x7, x11, x10 per
// doubling against x11, x13, x15 for n * b^2: the elimination dominates from 20 x 20 on, below it the
// fixed element set-up; beyond 40 x 40 the band (5 MB at 40) leaves the cache.
void BM_EineLast(benchmark::State& state)
{
    const PlattenNetz netz = Netz(static_cast<int>(state.range(0)));
    const std::vector<PlattenLast> lasten = Lasten(netz, 1);
    for (auto _ : state) {
        const PlattenLoesung loesung(netz, lasten[0], 3000, 20);
        benchmark::DoNotOptimize(loesung.FemErgebnisListe("MomentX").data());
    }
    const PlattenSystem system(netz, 3000, 20);
    const double b = system.Bandbreite();
    state.SetComplexityN(static_cast<int64_t>(system.Gleichungen() * b * b));
}
BENCHMARK(BM_EineLast)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Arg(60)
    ->Arg(80)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// 40 x 40 with ten loads: 33 ms on one factorisation, 134 ms when each load factorises its own (x4).
void BM_ZehnLastenEineZerlegung(benchmark::State& state)
{
    const PlattenNetz netz = Netz(40);
    const std::vector<PlattenLast> lasten = Lasten(netz, 10);
    for (auto _ : state) {
        const PlattenSystem system(netz, 3000, 20);
        std::vector<PlattenLoesung> loesungen;
        for (const PlattenLast& last : lasten)
            loesungen.emplace_back(system, last, 3000, 20);
        benchmark::DoNotOptimize(loesungen.data());
    }
}
BENCHMARK(BM_ZehnLastenEineZerlegung)->Unit(benchmark::kMillisecond);

void BM_ZehnLastenJeEineZerlegung(benchmark::State& state)
{
    const PlattenNetz netz = Netz(40);
    const std::vector<PlattenLast> lasten = Lasten(netz, 10);
    for (auto _ : state) {
        std::vector<PlattenLoesung> loesungen;
        for (const PlattenLast& last : lasten)
            loesungen.emplace_back(netz, last, 3000, 20);
        benchmark::DoNotOptimize(loesungen.data());
    }
}
BENCHMARK(BM_ZehnLastenJeEineZerlegung)->Unit(benchmark::kMillisecond);

// A 100 m by 1 m plate on the default mesh (800 x 8 elements) entered along x (argument 0) or along y (1): the
// equations run across the shorter side either way, so both take alike (ratio to be within 20 %).
void BM_LangePlatte(benchmark::State& state)
{
    const bool laengs = state.range(0) == 0;
    const double lx = laengs ? 10000 : 100;
    const double ly = laengs ? 100 : 10000;
    PlattenNetz netz;
    netz.Set(lx, ly, Standardnetzweite(lx, ly), Gelenkig, Gelenkig, Gelenkig, Gelenkig);
    PlattenLast last(netz);
    last.Verteilen({0.001, 0, 0, lx, ly});
    for (auto _ : state) {
        const PlattenLoesung loesung(netz, last, 3000, 20);
        benchmark::DoNotOptimize(loesung.FemErgebnisListe("MomentX").data());
    }
}
BENCHMARK(BM_LangePlatte)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
