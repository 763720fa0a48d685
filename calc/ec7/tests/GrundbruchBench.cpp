// Sliding, bearing capacity and the failure body of one pad model: closed forms (bar: 20 µs together).
#include "calc/ec7/GrundbauModell.h"

#include <benchmark/benchmark.h>

namespace {

void GleitenGrundbruchBruchfigur(benchmark::State& state)
{
    GrundbauModell m;
    m.Fundamentart = m.Fundamentform = 0;
    m.phi_d_unter = m.delta_d = 32.5;
    m.gamma_d_ueber = 18;
    m.gamma_d_unter = 19;
    m.t = 100;
    m.b_eff = 1.6;
    m.Sohlneigung = 3;
    m.cu_d = 40;
    m.Lastgruppen.OF_b_eff = 1.6;
    m.Lastgruppen.OF_l_eff = 2;
    m.Lastgruppen.OF_A_eff = 3.2;
    m.Lastgruppen.OF_R = m.Lastgruppen.Ea_R = m.ResGesamt.R = 1001;
    m.Lastgruppen.OF_Neigung = m.Lastgruppen.Ea_Neigung = 2.86;
    m.Lastgruppen.OF_RichtungH = 20;
    m.Ep_Reibung = 637;
    m.gamma_Rv = 1.4;
    m.gamma_Rh = 1.1;
    for (auto _ : state) {
        m.Gleiten();
        m.Grundbruch();
        benchmark::DoNotOptimize(m.Ausnutzung_Grundbruch);
        benchmark::DoNotOptimize(m.Bruchpunkte.data());
    }
}
BENCHMARK(GleitenGrundbruchBruchfigur)->Unit(benchmark::kMicrosecond);

}  // namespace
