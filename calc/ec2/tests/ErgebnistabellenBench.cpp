// Speed of the result output of one beam position: the section design alone, the design with every
// section and fire table written at the highest detail level, and the whole position prepared from its
// member record, designed and written for the ultimate and the serviceability limit states.
#include "calc/ec2/tests/Ergebnistabellen.h"
#include "calc/sections/berQuerBalken.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

// Freed memory stays in the process, so both runs see the same allocator.
const bool speicher = [] {
    mallopt(M_TRIM_THRESHOLD, -1);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    return true;
}();

EC2Bemessung Vorlage()
{
    EC2Bemessung b = ergebnis::Schubbalken(3);
    BemQuerschnitt& q = b.Querschnitt;
    q.l01 = q.l02 = 0;
    q.Mx = -120;
    q.N = -150;
    q.TEd = 5;
    q.Torsionswerte->FaktorTRdc = 0.9;
    q.Torsionswerte->FaktorTRds = 2;
    q.Torsionswerte->FaktorTorsionBuegel = 1.5;
    q.Torsionswerte->FaktorTorsionLaengs = 1.4;
    q.Torsionswerte->uk = 120;
    Stabgruppe g;
    g.Name = "N1";
    g.Kategorie = 2;
    g.Anzahl = 2;
    g.Asv = 6.28;
    q.Zusammenfassung.Aendern() = {g};
    b.M2Ed = b.Querschnitt.Mx;
    b.M2Rd = -180;
    b.NRd = -220;
    b.AsVorh = {6.28, 0, 0, 0, 0, 0};
    b.AsErf = {4.1, 0, 0, 0, 0, 0};
    b.rhoMax = 4;
    b.Querschnitt.Breite1 = 30;
    b.Brandauswahl.Aendern().Brandschutz = 60;
    b.Brandauswahl.Aendern().Brand.LastNiveaus = {{{{120, 40, 0}, {160, 35, 0}, {200, 30, 0}, {300, 25, 0}}, 0.7}};
    b.Brandauswahl.Aendern().Brand.b = 30;
    b.Brandauswahl.Aendern().Brand.Ac = 1500;
    b.Brandauswahl.Aendern().Brand.Beflammt = {true, true, true, true};
    q.aMittel = {5, 5, 5, 0};
    return b;
}

void Positionsbemessung(benchmark::State& state)
{
    const EC2Bemessung vorlage = Vorlage();
    for (auto _ : state) {
        EC2Bemessung b = vorlage;
        b.Querschnitt.Bemessung("Balken");
        benchmark::DoNotOptimize(b.Querschnitt.LastfaktorWiderstand);
    }
}
BENCHMARK(Positionsbemessung)->Unit(benchmark::kMicrosecond);

void BemessungUndTabellen(benchmark::State& state)
{
    const EC2Bemessung vorlage = Vorlage();
    std::size_t laenge = 0;
    for (auto _ : state) {
        EC2Bemessung b = vorlage;
        b.Querschnitt.Bemessung("Balken");
        b.LambdaFtd = b.LambdaM = b.Querschnitt.LastfaktorWiderstand;
        const Ttext t = b.QuerschnittToXML("Max");
        const Ttext brand = b.BrandToXML("Max");
        laenge = t.Length() + brand.Length();
        benchmark::DoNotOptimize(laenge);
    }
    state.counters["Zeichen"] = static_cast<double>(laenge);
}
BENCHMARK(BemessungUndTabellen)->Unit(benchmark::kMicrosecond);

// Every table of the example beam's place at detail 3: bending and shear from the member record, then
// crack width, deflections and crack control of the service beam.
void TraegerstelleGrenzzustaende(benchmark::State& state)
{
    EC2Bemessung gzt;
    gzt.Beton = ergebnis::TraegerBeton();
    gzt.QuerschnittTyp = "Rechteck";
    const B1992::Adapter stelle = ergebnis::Traegerstelle(216, 6.70);
    EC2Bemessung gzg = ergebnis::Gebrauchsbalken();
    gzg.zulRissbreite = 0.03;
    gzg.Spannweite = 600;
    gzg.Verformung.zulDurchbiegung = 2.4;
    gzg.Verformung.zulDurchbiegungZuwachs = 1.2;
    gzg.Querschnitt.DurchbiegungA = 0.5;
    for (EC2Bemessung* b : {&gzt, &gzg})
        for (int& s : b->Schalter)
            s = 3;
    berQuerBalken balken;
    balken.b = 30;
    balken.h = 50;
    balken.Min = {-15, -25};
    balken.Max = {15, 25};
    std::size_t laenge = 0;
    for (auto _ : state) {
        EC2Bemessung b = gzt;
        b.Vorbereiten(stelle);
        b.BiegeSchubRechnen(false, 0);
        const Ttext t = b.QuerschnittToXML("Gesamt");
        EC2Bemessung g = gzg;
        g.RissBewAnlegen(&g.zulRissbreite, balken, g.Beton->Material, *g.Querschnitt.Bewehrung, true);
        g.RissBewBerechnen();
        const Ttext gebrauch = g.GebrauchstauglichkeitToXML("GZG", "Max");
        laenge = t.Length() + gebrauch.Length();
        benchmark::DoNotOptimize(laenge);
    }
    state.counters["Zeichen"] = static_cast<double>(laenge);
}
BENCHMARK(TraegerstelleGrenzzustaende)->Unit(benchmark::kMicrosecond);

}  // namespace
