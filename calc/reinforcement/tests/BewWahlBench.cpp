// One bar choice for a required area over 10 bars, 30 spacings and an item of 3 layouts.
#include "calc/reinforcement/tests/BewWahlFixture.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

BewAuswahl Auswahl()
{
    BewAuswahl a;
    a.Liste.AbstaendeTyp = "StabDlg";
    for (double d : {0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 2.0, 2.5, 2.8, 3.2})
        a.Liste.Eintraege.push_back(Stabeintrag("", d, std::numbers::pi * d * d / 4));
    for (int s = 0; s < 30; ++s)
        a.Liste.Abstaende.push_back(5 + s);
    a.Aserf = 12;
    a.mins = 2;
    a.maxs = 40;
    a.maxds = 5;
    return a;
}

Bewehrung Item()
{
    Bewehrung b = Reihe(1.0, 0.785, 15, 300);
    for (int k = 0; k < 2; ++k) {
        b.AddVerlegung(*b.Verlegungen.front().get());
        b.Verlegungen.back()->Strecke.von.z = b.Verlegungen.back()->Strecke.bis.z = -20 - 5 * k;
        b.Verlegungen.back()->Strecke.VerschiebungsFaktorZ = 1;
    }
    return b;
}

void BM_WahlAusListe(benchmark::State& state)
{
    const BewAuswahl vorlage = Auswahl();
    const Bewehrung item = Item();
    for (auto _ : state) {
        BewAuswahl a = vorlage;
        Bewehrung b = item;
        benchmark::DoNotOptimize(a.WahlAusListe(b, 1));
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_WahlAusListe)->Unit(benchmark::kMicrosecond);

}  // namespace
