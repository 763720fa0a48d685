// Settlement after Kany: tilt and settlement of one eccentric pad on tables of 300 rows each (bar 20 µs), and
// reading the shipped coefficient file (bar 5 ms; a run reads it once).
#include "calc/ec7/GrundbauModell.h"
#include "calc/ec7/Setzungstabellen.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 20 columns × 15 rows; the tilt tables descending.
std::vector<Setzungstabelle> Tafel(bool absteigend)
{
    std::vector<Setzungstabelle> t;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 15; ++j) {
            const double x = absteigend ? 1.0 - 0.045 * i : 1.0 + 0.5 * i;
            t.push_back({x, 0.75 * j, 0.1 * i + 0.05 * j});
        }
    return t;
}

void BM_VerdrehungUndSetzung(benchmark::State& state)
{
    Setzungstabellensatz satz;
    satz[0] = satz[1] = Tafel(true);
    satz[3] = Tafel(false);
    GrundbauModell m;
    m.Setzungstabellen = std::make_shared<const Setzungstabellensatz>(satz);
    m.LaengeX = 200;
    m.LaengeY = 300;
    m.Es = m.Es2 = 50000;
    for (Lastresultierende* r : {&m.ResStaendig, &m.ResGesamt}) {
        r->Fz = 600;
        r->e_b = 12;
        r->e_l = 8;
    }
    for (auto _ : state) {
        m.Tiefe_z = 0;
        m.Verdrehung();
        m.Setzung();
        benchmark::DoNotOptimize(m.Setzungen.Q.s_max);
    }
}
BENCHMARK(BM_VerdrehungUndSetzung)->Unit(benchmark::kMicrosecond);

void BM_SetzungstabellenLesen(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SetzungstabellenLesen(MAVROST_DATA_DIR));
}
BENCHMARK(BM_SetzungstabellenLesen)->Unit(benchmark::kMillisecond);

}  // namespace
