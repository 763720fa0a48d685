// Superposition and envelopes of 200 load cases at 50 positions in 20
// combinations, the envelope step by the number of lines, and the name
// registry's look-up against a plain text search.
#include "calc/statics/LastKombinationen.h"
#include "calc/statics/MaxMinErgebnis.h"
#include "calc/statics/NamensListe.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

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

// One quantity of the load-case values: its name and a shift of its values.
struct Groessenart {
    const char* Typ;
    const char* Dir;
    int Versatz;
};

// Load cases "LF0" ... at the positions of one member, the combinations read from `kombinationen`.
struct Daten {
    NamensListe namen;
    LastKombinationen kombinationen {"Schnittkraft", namen};
    LFErgebnisse lf;

    Daten(const std::string& dokument, int positionen, int lastfaelle, std::initializer_list<Groessenart> arten)
    {
        kombinationen.FromXML(dokument.c_str(), {});
        StabErgebnis stab;
        stab.Name = "S1";
        for (int p = 0; p < positionen; ++p) {
            PosErgebnis pos;
            pos.Name = std::to_string(10 * p).c_str();
            for (const Groessenart& art : arten) {
                std::vector<LFWert> werte;
                for (int l = 0; l < lastfaelle; ++l)
                    werte.push_back({namen.Id("GZT"),
                                     namen.Id(("LF" + std::to_string(l)).c_str()),
                                     "S1",
                                     {((l * 37 + p * 11 + art.Versatz) % 41 - 20) * 1.5}});
                pos.Groessen.push_back({art.Typ, art.Dir, {{"", std::move(werte)}}});
            }
            stab.Positionen.push_back(std::move(pos));
        }
        lf.Staebe.push_back(std::move(stab));
    }
};

void BM_UeberlagerungUndHuelle(benchmark::State& state)
{
    Daten d(Kombinationen(), kPositionen, kLastfaelle, {{"M", "2", 0}, {"F", "2", 0}});
    for (auto _ : state) {
        KombErgebnisse komb;
        d.kombinationen.Superposition(d.lf, komb);
        MaxMinModell modell(d.namen);
        MaxMinErgebnis(d.namen, false).BildeMaxMin(d.lf, std::move(komb), modell);
        benchmark::DoNotOptimize(modell.Staebe.data());
    }
}
BENCHMARK(BM_UeberlagerungUndHuelle)->Unit(benchmark::kMillisecond);

// The lines of one combination: dead load and three imposed loads with factors of their own per line (no
// two lines agree), but every 50th line repeats an earlier one, so equal associated sets merge too.
std::string Linien(int linien)
{
    std::string doc = "<mavrost><Lastfälle><Kombinationen><Zustand Name='GZT'><Kombination Name='K1'>";
    for (int i = 0; i < linien; ++i) {
        const int j = i % 50 == 49 ? i / 2 : i;
        doc += "<LF Name='L" + std::to_string(i) + "'>";
        for (int l = 0, stelle = 1; l < 4; ++l, stelle *= 10)
            doc += "<Last Name='LF" + std::to_string(l) + "' Art='" + (l == 0 ? "Block" : "Wechsel") + "' Gruppe='G" +
                std::to_string(l) + "'><Faktor>" + std::to_string(l == 0 ? 1.35 : 0.5 + j / stelle % 10 * 0.1) +
                "</Faktor><FaktorMin>" + (l == 0 ? "1.0" : "0") + "</FaktorMin></Last>";
        doc += "</LF>";
    }
    return doc + "</Kombination></Zustand></Kombinationen></Lastfälle></mavrost>";
}

// The envelope step alone at 10 to 1 000 lines: 10 positions, four quantities and every associated value,
// as the two-span examples ask for them.
void BM_HuelleLinien(benchmark::State& state)
{
    Daten d(Linien(static_cast<int>(state.range(0))), 10, 4,
            {{"M", "2", 0}, {"F", "3", 5}, {"F", "1", 10}, {"u", "z", 15}});
    KombErgebnisse komb;
    d.kombinationen.Superposition(d.lf, komb);
    for (auto _ : state) {
        // The builder takes the combination values: a copy each time, made outside the time measured.
        state.PauseTiming();
        KombErgebnisse kopie = komb;
        state.ResumeTiming();
        MaxMinModell modell(d.namen);
        MaxMinErgebnis(d.namen, false).BildeMaxMin(d.lf, std::move(kopie), modell);
        benchmark::DoNotOptimize(modell.Staebe.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_HuelleLinien)->Arg(10)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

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
