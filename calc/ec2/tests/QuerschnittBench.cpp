// Speed of the section design: one ultimate design of a T-beam with 8 bars, and one long-term
// service state with creep of the same beam.
#include "calc/ec2/tests/Querschnittsbeispiel.h"

#include <benchmark/benchmark.h>

using namespace querschnitt;

namespace {

// Flange 100 x 15, web 30 x 45; 8 bars of 2.01 cm² in two layers.
BemQuerschnitt TBalken()
{
    BemQuerschnitt q;
    q.Beton.Aendern().Teile.push_back(Beton(Rechteck(-15, -40, 15, 5)));
    q.Beton.Aendern().Teile.front().Umriss.Clear();
    q.Beton.Aendern().Teile.front().Umriss.AddContour(
        Polygon({{-15, -40}, {15, -40}, {15, 5}, {50, 5}, {50, 20}, {-50, 20}, {-50, 5}, {-15, 5}}));
    q.Beton.Aendern().Teile.front().Material.fcm = 3.3;
    q.Bewehrung.Aendern().Gruppen.push_back(
        Staebe({{-10, -35}, {-3.3, -35}, {3.3, -35}, {10, -35}, {-10, -30}, {-3.3, -30}, {3.3, -30}, {10, -30}}, 2.01));
    q.l01 = q.l02 = 0;
    q.Mx = -250;
    q.N = -150;
    return q;
}

void Bemessung(benchmark::State& state)
{
    const BemQuerschnitt vorlage = TBalken();
    for (auto _ : state) {
        BemQuerschnitt q = vorlage;
        q.Bemessung("Balken");
        benchmark::DoNotOptimize(q.LastfaktorWiderstand);
    }
}
BENCHMARK(Bemessung)->Unit(benchmark::kMicrosecond);

void GebrauchszustandMitKriechen(benchmark::State& state)
{
    BemQuerschnitt vorlage = TBalken();
    // The effective modulus of the long-term state: E_cm / (1 + phi) on a linear law, no tension.
    const double phi = vorlage.Kriechzahl(), E = 3100 / (1 + phi);
    Arbeitslinie& l = vorlage.Beton.Aendern().Teile.front().Material.Arbeitslinien.front();
    l.Potenz = 1;
    l.EpsFliess = -l.fk / E;
    l.EpsGrenz = 2 * l.EpsFliess;
    vorlage.Beton.Aendern().Teile.front().Material.Alpha = vorlage.Beton.Aendern().Teile.front().Material.Gamma = 1;
    vorlage.Mx = -120;
    vorlage.Vordrehen(-120, 0);
    for (auto _ : state) {
        BemQuerschnitt q = vorlage;
        double off = 0, winkel = 0;
        q.Gebrauchszustand(off, winkel);
        benchmark::DoNotOptimize(q.LastfaktorWiderstand);
    }
}
BENCHMARK(GebrauchszustandMitKriechen)->Unit(benchmark::kMicrosecond);

}  // namespace
