// The speed bars of the wind evaluation: answers of 300 and 1 000 zones per side, and the force branch
// over 4 directions × 8 components on a document of about 10 000 elements.
#include "calc/wind/WLAuswertung.h"
#include "calc/wind/tests/Grossdach.h"

#include <benchmark/benchmark.h>

namespace {

using namespace wind;

void BM_Zonenantwort(benchmark::State& state)
{
    const std::string text = test::GrossdachDokument(static_cast<int>(state.range(0)) / 10);
    const Detailstufenanfrage anfrage = test::GrossdachAnfrage();
    XMLParser dokument = test::Dokument(text);
    std::size_t laenge = 0;
    for (auto _ : state) {
        WLAuswertung w;
        laenge = w.addDetailstufen(dokument, anfrage).size();
        benchmark::DoNotOptimize(laenge);
    }
    state.counters["Antwort_kB"] = static_cast<double>(laenge) / 1024;
}
BENCHMARK(BM_Zonenantwort)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// A Walmdach with every component: per direction and component 25 areas of both load cases and friction.
std::string Kraftdokument()
{
    const char* lagen[] = {"L", "R", "V", "H", "Dl", "Dr", "Dv", "Dh"};
    const char* richtungen[] = {"0", "90", "180", "270"};
    std::vector<test::Kraftbereichsangabe> bereiche;
    for (const char* name : {"A", "B", "Afr"}) {
        test::Kraftbereichsangabe b {name, {{1, 2.5, 10}, {2, -1.5, 10}}, {}};
        for (const char* lage : lagen)
            for (const char* dir : richtungen)
                for (int i = 0; i < 8; ++i)
                    b.Flaechen.push_back(test::Rechteck(i * 50, 0, i * 50 + 40, 300, dir, "oben", lage));
        bereiche.push_back(std::move(b));
    }
    return test::Kraftdokument(
        bereiche, "Dach", "Walmdach",
        "<b>1000</b><d>2000</d><hG>600</hG><AlphaL>30</AlphaL><AlphaR>30</AlphaR><AlphaW>45</AlphaW>", "Walmdach");
}

void BM_Kraftantwort(benchmark::State& state)
{
    XMLParser dokument = test::Dokument(Kraftdokument());
    Detailstufenanfrage anfrage;
    anfrage.Druckbeiwert = {"F"};
    anfrage.Richtungen = {"0", "90", "180", "270"};
    anfrage.FormName = "Dach";
    std::size_t laenge = 0;
    for (auto _ : state) {
        WLAuswertung w;
        laenge = w.addDetailstufen(dokument, anfrage).size();
        benchmark::DoNotOptimize(laenge);
    }
    state.counters["Antwort_kB"] = static_cast<double>(laenge) / 1024;
}
BENCHMARK(BM_Kraftantwort)->Unit(benchmark::kMillisecond);

}  // namespace
