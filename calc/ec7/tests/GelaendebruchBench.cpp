// The slope-failure search of the wall: a 21 x 21 grid of centres with about 100 slices per circle, and a
// 101 x 101 grid, with the circles per second and the process's peak resident memory.
#include "calc/ec7/tests/Gelaendebruchfall.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

double SpitzenspeicherMB()
{
    std::ifstream status("/proc/self/status");
    for (std::string zeile; std::getline(status, zeile);)
        if (zeile.rfind("VmHWM:", 0) == 0)
            return std::stod(zeile.substr(6)) / 1024.0;  // the figure is in kB
    return 0;
}

// Centres n x n at 200 / (n - 1) cm over 2 x 2 m; slices at most 6 cm wide: about 100 under each circle.
void Gelaendebruch(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const GrundbauModell vorlage = Modell(200.0 / (n - 1), 200, 200, 6);
    std::size_t lamellen = 0, kreise = 0;
    for (auto _ : state) {
        GrundbauModell m = vorlage;
        m.Gelaendebruch();
        kreise = m.Gleitkreise.size();
        lamellen = m.Gleitkreis.lamellen.size();
        benchmark::DoNotOptimize(m.Gleitkreis.mu);
    }
    state.counters["Kreise"] = static_cast<double>(kreise);
    state.counters["Lamellen"] = static_cast<double>(lamellen);
    state.counters["Kreise_je_s"] =
        benchmark::Counter(static_cast<double>(kreise), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["Spitzenspeicher_MB"] = SpitzenspeicherMB();
}
BENCHMARK(Gelaendebruch)->Arg(21)->Arg(101)->Unit(benchmark::kMillisecond);

}  // namespace
