// A copy of the aluminium check costs the same whatever the number of the run's sections: the
// tables are shared, not copied. One leaf's cross-section check, copy, three load patterns classified,
// resistances and tables, for an extruded I under N, M2, M3 and V3 (about 96 µs with its five tables written,
// 44 µs without, on a shared machine). A welded class-4 I: 0.38 ms for one pattern, 0.78 ms for three; the buckling and
// lateral-torsional kernels of one leaf with its copy 3.3 µs, in fire about 1.2 times that.
#include "calc/ec9/AluminiumStab.h"
#include "calc/ec9/tests/AluminiumFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void Kopie(benchmark::State& state)
{
    std::string querschnitte;
    for (int i = 1; i < state.range(0); ++i)
        querschnitte += "<Querschnitt Name='Q" + std::to_string(i) +
            "' Typ='Quadrat hohl'><Zustand Name='Z1'><A>18</A><b>10</b><s>0.5</s><r>1.5</r></Zustand></Querschnitt>";
    XMLParser doc;
    doc.SetDocumentString(AluJob(AluStab("S1", "Querschnitt='RHS' Material='6082'"), querschnitte));
    const auto n = AluWalk(doc, "S1");
    for (auto _ : state) {
        std::unique_ptr<BerNachweis> kopie(n->Clone());
        benchmark::DoNotOptimize(kopie.get());
    }
}
BENCHMARK(Kopie)->Arg(1)->Arg(40);

void Querschnittsnachweis(benchmark::State& state)
{
    const std::string i = "<Querschnitt Name='I' Typ='I-Form'><Zustand Name='Z1'><h>20</h><b>8</b><tw>0.8</tw>"
                          "<tf>1.2</tf><r>0.6</r><A>33.589</A><I2>2085.5</I2><I3>103.24</I3></Zustand></Querschnitt>";
    XMLParser doc;
    doc.SetDocumentString(AluJob(AluStab("S1", "Querschnitt='I' Material='6082'"), i));
    const auto n = AluWalk(doc, "S1");
    MetallStabDaten& d = n->Daten.Stab;
    d.N = -100, d.M2 = 2000, d.M3 = 100, d.V3 = 20;
    for (auto _ : state) {
        std::unique_ptr<BerNachweis> kopie(n->Clone());
        kopie->Calc();
        kopie->SetAlleTeilnachweise(3);
        benchmark::DoNotOptimize(kopie->ToXML());
    }
}
BENCHMARK(Querschnittsnachweis)->Unit(benchmark::kMicrosecond);

// Class 4: the welded I 300 × 200 × 4 × 6, five plates reduced in two passes (20 band differences) per pattern;
// under N alone one pattern, under N, M2 and M3 three (bounds 0.5 ms and 1.5 ms).
void Klasse4(benchmark::State& state)
{
    const std::string i =
        "<Querschnitt Name='IW' Typ='I-Form'><Geschweißt>Ein</Geschweißt><Zustand Name='Z1'><h>30</h><b>20</b>"
        "<tw>0.4</tw><tf>0.6</tf><r>0</r><A>35.52</A><I2>5982.9</I2><I3>800.15</I3></Zustand></Querschnitt>";
    XMLParser doc;
    doc.SetDocumentString(AluJob(AluStab("S1", "Querschnitt='IW' Material='6082'"), i));
    const auto n = AluWalk(doc, "S1");
    MetallStabDaten& d = n->Daten.Stab;
    d.N = -100;
    if (state.range(0) == 3)
        d.M2 = 2000, d.M3 = 500;
    for (auto _ : state) {
        std::unique_ptr<BerNachweis> kopie(n->Clone());
        kopie->Calc();
        benchmark::DoNotOptimize(kopie.get());
    }
}
BENCHMARK(Klasse4)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// One leaf of the buckling and lateral-torsional checks alone (bound 20 µs): the I beam-column of the hand rows.
void BDK(benchmark::State& state)
{
    const std::string i = "<Querschnitt Name='I' Typ='I-Form'><Zustand Name='Z1'><h>20</h><b>8</b><tw>0.8</tw>"
                          "<tf>1.2</tf><r>0.6</r><A>33.589</A><I2>2085.5</I2><I3>103.24</I3><It>12.22</It>"
                          "<Iw>9122.3</Iw></Zustand></Querschnitt>";
    XMLParser doc;
    doc.SetDocumentString(AluJob(AluStab("S1", "Querschnitt='I' Material='6082'"), i));
    const auto n = AluWalk(doc, "S1");
    n->Vorbereitung();
    AluminiumStab s = n->Stab;
    MetallStab& k = s.Kern;
    k.N = -30, k.M2 = 1000, k.Klasse = 3, k.LKnick2 = k.LKnick3 = k.LKipp2 = k.LKipp3 = 300, k.kc = 1;
    k.Wpl2 = 245.11, k.W2 = 208.6, k.MRd2 = k.MRdBegrenzt2 = 55.71, k.MRd3 = k.MRdBegrenzt3 = 10;
    s.Klassen = {3, 1, 0};
    // Arg 1: the same leaf in fire at 250 °C (slendernesses at 20 °C, the resistances scaled).
    const bool brand = state.range(0) == 1;
    s.ko_Theta = k.ky_Theta = 0.53, s.E_stabil = 7000, k.E = 5460, k.Gamma_Mfi = 1;
    for (auto _ : state) {
        AluminiumStab kopie = s;
        if (brand) {
            kopie.StabilitaetBrand();
            kopie.BDKBrand();
        } else {
            kopie.Stabilitaet();
            kopie.BDK();
        }
        benchmark::DoNotOptimize(kopie.Kern.Interaktion[0].u);
    }
}
BENCHMARK(BDK)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
