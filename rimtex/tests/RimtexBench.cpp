// One state of 200 load items on a 60-node frame through calc_beam, with the
// factorisation kept per system against one factorisation per call.
#include "TestDeck.h"
#include "rimtex/Rimtex.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>

namespace {

// Freed memory stays in the process, so both runs see the same allocator.
const bool speicher = [] {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    return true;
}();

// Five bays of 50 dm, ten storeys of 30 dm: 60 nodes, 110 elements, fixed bases.
TestRahmen Stockwerkrahmen(double e)
{
    TestRahmen r;
    r.E = e;
    r.querschnitt = {15, 20, 31.25, 11.25, 12.5, 12.5};
    for (int s = 0; s < 10; ++s)
        for (int a = 0; a < 6; ++a)
            r.knoten.push_back({50.0 * a, 0, 30.0 * s});
    for (int a = 1; a <= 6; ++a)
        r.lager.push_back({a, Eingespannt});
    for (int s = 0; s + 1 < 10; ++s)
        for (int a = 1; a <= 6; ++a)
            r.elemente.push_back({6 * s + a, 6 * (s + 1) + a});
    for (int s = 1; s < 10; ++s)
        for (int a = 1; a < 6; ++a)
            r.elemente.push_back({6 * s + a, 6 * s + a + 1});
    return r;
}

void Zustand(benchmark::State& state, bool jedesMalNeu)
{
    char muster[] = "/tmp/rimtex-bench-XXXXXX";
    if (!mkdtemp(muster))
        return state.SkipWithError("mkdtemp");
    const std::filesystem::path ordner = muster;
    const std::string pfad = ordner.string() + "\\";
    std::string basis = Stockwerkrahmen(3e5).Basis();
    int lauf = 0;
    for (auto _ : state) {
        for (int item = 0; item < 200; ++item) {
            if (jedesMalNeu)
                basis = Stockwerkrahmen(3e5 + ++lauf * 1e-3).Basis();
            TestLasten l;
            if (item % 2)
                l.Strecke(55 + item % 45, 3, -2, -1);
            else
                l.Knoten(7 + item % 54, 1, 10);
            std::ofstream(ordner / "input.dat", std::ios::binary | std::ios::trunc) << l.Deck(basis);
            if (calc_beam(pfad.c_str()) != 0)
                return state.SkipWithError("calc_beam");
        }
    }
    std::filesystem::remove_all(ordner);
}

void BM_ZustandMitVorrat(benchmark::State& state)
{
    Zustand(state, false);
}
void BM_ZustandOhneVorrat(benchmark::State& state)
{
    Zustand(state, true);
}
BENCHMARK(BM_ZustandMitVorrat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZustandOhneVorrat)->Unit(benchmark::kMillisecond);

}  // namespace
