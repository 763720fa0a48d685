// Superposition and envelopes of 200 load cases at 50 positions in 20
// combinations, and the name registry's look-up against a plain text search.
#include "calc/statics/LastKombinationen.h"
#include "calc/statics/MaxMinErgebnis.h"
#include "calc/statics/NamensListe.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <string_view>

namespace {

constexpr int kLastfaelle = 200;
constexpr int kPositionen = 50;
constexpr int kKombinationen = 20;

// Freed memory stays in the process, as in the program's start-up.
const bool kSpeicher = [] {
    mallopt(M_TRIM_THRESHOLD, -1);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    return true;
}();

std::string Kombinationen()
{
    static const char* const arten[] = {"Block", "Wechsel", "Kreuz", "Gruppe"};
    std::string doc = "<mavrost><Lastfälle><Kombinationen><Zustand Name='GZT'>";
    for (int k = 0; k < kKombinationen; ++k) {
        doc += "<Kombination Name='K" + std::to_string(k) + "'><LF Name='L" + std::to_string(k) + "'>";
        for (int l = 0; l < kLastfaelle; ++l)
            doc += "<Last Name='LF" + std::to_string(l) + "' Art='" + arten[(k + l) % 4] + "' Gruppe='G" +
                std::to_string(l % 5) + "'><Faktor>1.5</Faktor><FaktorMin>0.9</FaktorMin></Last>";
        doc += "</LF></Kombination>";
    }
    return doc + "</Zustand></Kombinationen></Lastfälle></mavrost>";
}

struct Daten {
    NamensListe namen;
    LastKombinationen kombinationen {"Schnittkraft", namen};
    LFErgebnisse lf;

    Daten()
    {
        kombinationen.FromXML(Kombinationen().c_str(), {});
        StabErgebnis stab;
        stab.Name = "S1";
        for (int p = 0; p < kPositionen; ++p) {
            PosErgebnis pos;
            pos.Name = std::to_string(10 * p).c_str();
            for (const char* typ : {"M", "F"}) {
                std::vector<LFWert> werte;
                for (int l = 0; l < kLastfaelle; ++l)
                    werte.push_back({namen.Id("GZT"),
                                     namen.Id(("LF" + std::to_string(l)).c_str()),
                                     "S1",
                                     "",
                                     {((l * 37 + p * 11) % 41 - 20) * 1.5}});
                pos.Groessen.push_back({typ, "2", {{"", std::move(werte)}}});
            }
            stab.Positionen.push_back(std::move(pos));
        }
        lf.Staebe.push_back(std::move(stab));
    }
};

void BM_UeberlagerungUndHuelle(benchmark::State& state)
{
    Daten d;
    for (auto _ : state) {
        KombErgebnisse komb;
        d.kombinationen.Superposition(d.lf, komb);
        MaxMinModell modell(d.namen);
        MaxMinErgebnis(d.namen, false).BildeMaxMin(d.lf, komb, modell);
        benchmark::DoNotOptimize(modell.Staebe.data());
    }
}
BENCHMARK(BM_UeberlagerungUndHuelle)->Unit(benchmark::kMillisecond);

// The registry's look-up of known names.
void BM_NamensListe(benchmark::State& state)
{
    NamensListe namen;
    std::vector<std::string> liste;
    for (int i = 0; i < 2000; ++i)
        liste.push_back("LF" + std::to_string(i));
    for (const std::string& n : liste)
        namen.Id(n.c_str());
    for (auto _ : state)
        for (const std::string& n : liste)
            benchmark::DoNotOptimize(namen.Id(n.c_str()));
}
BENCHMARK(BM_NamensListe)->Unit(benchmark::kMicrosecond);

// The peer: the search of the registry text alone.
void BM_NamensListeTextsuche(benchmark::State& state)
{
    std::string text;
    std::vector<std::string> liste;
    for (int i = 0; i < 2000; ++i) {
        liste.push_back("LF" + std::to_string(i) + "|");
        text += liste.back();
    }
    for (auto _ : state)
        for (const std::string& n : liste)
            benchmark::DoNotOptimize(std::string_view(text).find(n));
}
BENCHMARK(BM_NamensListeTextsuche)->Unit(benchmark::kMicrosecond);

}  // namespace
