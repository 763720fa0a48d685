// The effective section of class 4, the steel check's hot spot: both passes for a welded I 400 × 400 × 10 / 10
// in compression (five zones, every step of the cut), the same with the four fillet arcs of r 15, and as the peer
// GEOS cutting the same five zones twice from the same polygon outline in the same run. Bars: 0.25 ms and
// 0.35 ms per effective section; the region part no slower than GEOS. And 10⁴ leaves of a class-4 member (SHS 300 × 5
// under N and M2: three effective sections each) through the check: the heap holds no more after them than before.
#include "calc/ec3/MetallStab.h"

#include "calc/ec3/tests/Blattzuwachs.h"
#include "calc/ec3/tests/Brandjob.h"
#include "calc/ec3/tests/GeosPolygon.h"
#include "calc/ec3/tests/SteelFixture.h"
#include "kernel/tests/bench_vergleich.h"
#include "xml/XMLParser.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

std::unique_ptr<berQuer> Lesen(const std::string& werte)
{
    XMLParser doc;
    doc.SetDocumentString("<mavrost><Querschnitte><Querschnitt Name='Q' Typ='I-Form'><Zustand Name='Z1'>"
                          "<A>118</A><I2>34999</I2><I3>10670</I3>" +
                          werte + "</Zustand></Querschnitt></Querschnitte></mavrost>");
    berQuerSpannung s;
    s.Load(doc, "Q", "Z1");
    return std::unique_ptr<berQuer>(s.section.release());
}

// The member, its gross section graded in compression (N −1000 kN, S355).
struct Druckstab {
    MetallStab s;
    std::unique_ptr<berQuer> brutto;

    explicit Druckstab(const std::string& werte) : brutto(Lesen(werte))
    {
        s.Querschnittsart = 1, s.Herstellung = "geschweißt", s.epsilon = std::sqrt(235.0 / 355.0), s.N = -1000;
        s.Umriss = BruttoumrissVon(brutto->outline);
        brutto->Stresses(0, 0, s.N);
        s.Einstufung(*brutto);
    }
};

void Durchgaenge(benchmark::State& state, const std::string& werte)
{
    Druckstab d(werte);
    for (auto _ : state) {
        std::unique_ptr<berQuer> w(d.s.ZweiDurchgaenge(*d.brutto, *d.brutto, 0, 0, d.s.N));
        benchmark::DoNotOptimize(w->A);
    }
}

void GeschweisstesI(benchmark::State& state)
{
    Durchgaenge(state, "<h>40</h><b>40</b><tw>1</tw><tf>1</tf><r>0</r>");
}
BENCHMARK(GeschweisstesI)->Unit(benchmark::kMicrosecond);

void IMitAusrundungen(benchmark::State& state)
{
    Durchgaenge(state, "<h>40</h><b>40</b><tw>1</tw><tf>1</tf><r>1.5</r>");
}
BENCHMARK(IMitAusrundungen)->Unit(benchmark::kMicrosecond);

// The peer: the same outline and zones, cut zone by zone for each of the two passes.
void GeosPeer(benchmark::State& state)
{
    Druckstab d("<h>40</h><b>40</b><tw>1</tw><tf>1</tf><r>0</r>");
    std::unique_ptr<berQuer> w(d.s.EffectiveSectionEc3(*d.s.Umriss, *d.brutto, d.brutto->partsCentre));
    GEOSContextHandle_t h = GEOS_init_r();
    GEOSGeometry* umriss = GeosPolygon(h, d.brutto->outline.contours.front());
    std::vector<GEOSGeometry*> zonen;
    for (const PlatePart& p : d.brutto->partsCentre)
        if (p.partOutline.Count() > 0)
            zonen.push_back(GeosPolygon(h, p.partOutline));
    for (auto _ : state)
        for (int durchgang = 0; durchgang < 2; ++durchgang)
            benchmark::DoNotOptimize(GeosRestflaeche(h, umriss, zonen));
    GeosFreigeben(h, umriss, zonen);
}
BENCHMARK(GeosPeer)->Unit(benchmark::kMicrosecond);

const bench::Vergleich kVergleich("GeschweisstesI", "GeosPeer");

void Klasse4Blaetter(benchmark::State& state)
{
    XMLParser doc;
    doc.SetDocumentString(Job({.querschnitt = "SHS300", .zustand = "Z1"}));
    const auto vorlage = SteelWalk(doc, "S1");
    vorlage->Daten.N = -300, vorlage->Daten.M2 = 2000;
    const auto blatt = [&vorlage] {
        std::unique_ptr<BerNachweis> n(vorlage->Clone());
        n->Calc();
        benchmark::DoNotOptimize(n->ToXML());
    };
    Blattzuwachs(state, blatt);
}
BENCHMARK(Klasse4Blaetter)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
