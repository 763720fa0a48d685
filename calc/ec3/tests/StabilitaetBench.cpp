// One buckling leaf of a steel member: flexural buckling, the lateral-torsional kernel, the amplification and
// interaction factors and the six interaction tables' text of an HEB 200 column under N and M. Bar: under 20 µs.
#include "calc/ec3/MetallStab.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// HEB 200 in S235, class 1, l = 400 cm, as calc/ec3/tests/StabilitaetTest.cpp.
MetallStab Heb200()
{
    MetallStab s;
    s.Querschnittsart = 1, s.Querschnittsgruppe = 1, s.Klasse = 1;
    s.E = 21000, s.G_Modul = 21000 / 2.6, s.fy = 23.5, s.epsilon = 1, s.kc = 1;
    s.A = 78.1, s.I2 = 5696, s.I3 = 2003, s.It = 59.28, s.Iw = 171100, s.Wpl2 = 642.5, s.Wpl3 = 305.8;
    s.i2 = std::sqrt(s.I2 / s.A), s.i3 = std::sqrt(s.I3 / s.A), s.h = 20, s.b = 20, s.tw = 0.9, s.tf = 1.5;
    s.ksly = 2, s.kslz = 3, s.LKnick2 = s.LKnick3 = s.LKipp2 = s.LKipp3 = 400;
    s.NRk = s.A * s.fy, s.MRk2 = s.Wpl2 * s.fy / 100, s.MRk3 = s.Wpl3 * s.fy / 100;
    s.Cmy = s.Cmz = s.CmLT = 1, s.N = -495, s.M2 = -3000, s.M3 = 500;
    for (int t = 16; t <= 24; ++t)
        s.Tabellen[static_cast<std::size_t>(t - 1)] = 3;
    return s;
}

void BDKBlatt(benchmark::State& state)
{
    const MetallStab vorlage = Heb200();
    const Ttext typ("Gesamt");
    MetallStab s = vorlage;
    for (auto _ : state) {
        s.Stabilitaet();
        s.BDK();
        Ttext t = s.BDKToXML(typ);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BDKBlatt)->Unit(benchmark::kMicrosecond);

}  // namespace
