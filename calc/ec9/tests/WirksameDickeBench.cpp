// The region part of the aluminium class-4 section, band by band: a welded I 300 × 200 × 4 × 6 in compression, its
// five plates' zones reduced in two passes (20 band differences), against GEOS cutting the same bands from the same
// outline in the same run (bound: no slower). And 10⁴ leaves of that member under N, M2 and M3 (three class-4
// patterns each) through the check: the heap holds no more after them than before.
#include "calc/ec3/tests/Blattzuwachs.h"
#include "calc/ec3/tests/GeosPolygon.h"
#include "calc/ec9/AluminiumStab.h"
#include "calc/ec9/KlassifizierungEC9.h"
#include "calc/ec9/WirksameDicke.h"
#include "calc/ec9/tests/AluminiumFixture.h"
#include "kernel/tests/bench_vergleich.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kGeschweisstesI =
    "<Querschnitt Name='IW' Typ='I-Form'><Geschweißt>Ein</Geschweißt><Zustand Name='Z1'><h>30</h><b>20</b>"
    "<tw>0.4</tw><tf>0.6</tf><r>0</r><A>35.52</A><I2>5982.9</I2><I3>800.15</I3></Zustand></Querschnitt>";

// The member read by the walk and its gross section; its second-pass effective section under N −100 kN, whose
// working parts carry the zones both passes cut.
struct Druckstab {
    XMLParser doc;
    std::unique_ptr<BerNachEC9> n;
    std::unique_ptr<berQuer> wirksam;

    Druckstab()
    {
        doc.SetDocumentString(AluJob(AluStab("S1", "Querschnitt='IW' Material='6082'"), kGeschweisstesI));
        n = AluWalk(doc, "S1");
        n->Daten.Stab.N = -100;
        n->Vorbereitung();
        AluminiumStab& s = n->Stab;
        s.Kern.epsilon = std::sqrt(250 / (10 * s.fo));
        const Einwirkungen e {.N = -100};
        berQuerSpannung bild;
        bild.section.reset(s.Kern.Spannungsdaten[0].section->Clone());
        bild.Compute(0, 0, e.N);
        KlassifizierungEC9(s, *bild.section.get(), e);
        wirksam.reset(EffektiverQuerschnittEC9(s, *bild.section.get(), e));
    }
    const B2dRegion& Brutto() const { return n->Stab.Kern.Umriss->region; }
};

void Baender(benchmark::State& state)
{
    const Druckstab d;
    for (auto _ : state) {
        B2dRegion erster, zweiter;
        WirksamerUmriss(d.Brutto(), d.wirksam->partsCentre, erster);
        WirksamerUmriss(erster, d.wirksam->partsCentre, zweiter);
        benchmark::DoNotOptimize(zweiter.Area());
    }
}
BENCHMARK(Baender)->Unit(benchmark::kMicrosecond);

// The peer: the same outline and bands, band by band, for each of the two passes.
void GeosBaender(benchmark::State& state)
{
    const Druckstab d;
    GEOSContextHandle_t h = GEOS_init_r();
    GEOSGeometry* umriss = GeosPolygon(h, d.Brutto().contours.front());
    std::vector<GEOSGeometry*> baender;
    B2dContour paar[2];
    for (const PlatePart& p : d.wirksam->partsCentre)
        if (::Baender(p, paar))
            for (const B2dContour& b : paar)
                baender.push_back(GeosPolygon(h, b));
    // Both passes cut their bands from the one outline in turn.
    std::vector<GEOSGeometry*> beideDurchgaenge(baender);
    beideDurchgaenge.insert(beideDurchgaenge.end(), baender.begin(), baender.end());
    for (auto _ : state)
        benchmark::DoNotOptimize(GeosRestflaeche(h, umriss, beideDurchgaenge));
    state.counters["Baender"] = static_cast<double>(beideDurchgaenge.size());
    GeosFreigeben(h, umriss, baender);
}
BENCHMARK(GeosBaender)->Unit(benchmark::kMicrosecond);

const bench::Vergleich kVergleich("Baender", "GeosBaender");

void Klasse4Blaetter(benchmark::State& state)
{
    XMLParser doc;
    doc.SetDocumentString(AluJob(AluStab("S1", "Querschnitt='IW' Material='6082'"), kGeschweisstesI));
    const auto n = AluWalk(doc, "S1");
    MetallStabDaten& d = n->Daten.Stab;
    d.N = -100, d.M2 = 2000, d.M3 = 500;
    const auto blatt = [&n] {
        std::unique_ptr<BerNachweis> kopie(n->Clone());
        kopie->Calc();
        benchmark::DoNotOptimize(kopie->ToXML());
    };
    Blattzuwachs(state, blatt);
}
BENCHMARK(Klasse4Blaetter)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
