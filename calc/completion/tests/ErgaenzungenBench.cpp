// Completion of a portal frame of three members with ten loads (positions and section values), and of a
// beam's check positions with their bars.
#include "calc/completion/Ergaenzungen.h"
#include "calc/completion/ErgaenzungsLauf.h"
#include "xml/ArbeitsXML.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A held node gets u = 1 in z, a free one 0. The rotation r is 0 for both, so gehalten changes
// only the displacement entry.
std::string Knoten(const char* name, int x, int z, bool gehalten)
{
    return std::string("<Knoten Name='") + name + "' x='" + std::to_string(x) + "' y='0' z='" + std::to_string(z) +
        "'><Def><Freiheit Dir='z'><u>" + (gehalten ? "1" : "0") +
        "</u><r>0</r></Freiheit><b Seite='Links'>25</b><b Seite='Rechts'>25</b></Def></Knoten>";
}

// The member refers to its nodes by name, so von and bis must match names passed to Knoten.
std::string Stab(const char* name, const char* von, const char* bis)
{
    return std::string("<Stab Name='") + name + "'><Startknoten>" + von + "</Startknoten><Endknoten>" + bis +
        "</Endknoten></Stab>";
}

// The columns S1 and S3 are 300 long and the beam S2 is 600. The two completion elements stand at
// the end of the list in the order they are to run.
std::string Rahmen()
{
    std::string doc = "<mavrost><Statik Typ='Stab'/><Knoten>" + Knoten("K1", 0, 0, true) + Knoten("K2", 0, 300, false) +
        Knoten("K3", 600, 300, false) + Knoten("K4", 600, 0, true) +
        "</Knoten><Querschnitte><Querschnitt Name='Q1' Typ='Rechteck'><Zustand Name='Z1'><b>30</b><h>50</h>"
        "</Zustand></Querschnitt></Querschnitte><Stäbe Querschnitt='Q1'>" +
        Stab("S1", "K1", "K2") + Stab("S2", "K2", "K3") + Stab("S3", "K3", "K4") + "</Stäbe><Lasten>";
    const char* const staebe[] = {"S1", "S2", "S3"};
    // Loads go round the three members by i % 3 and alternate between point and line loads by i %
    // 2. S1 gets four, the others three each. The largest positions are 221 for a point load (i =
    // 8) and 249 for the end of a line load (i = 9), so each load lies within even the 300 long
    // columns.
    for (int i = 0; i < 10; ++i) {
        const std::string stab = staebe[i % 3];
        if (i % 2 == 0)
            doc += "<Last Stab='" + stab + "' Typ='Punkt'><Wert x='" + std::to_string(37 + 23 * i) + "'/></Last>";
        else
            doc += "<Last Stab='" + stab + "' Typ='Linien'><Wert x='" + std::to_string(11 * i) + "'/><Wert x='" +
                std::to_string(150 + 11 * i) + "'/></Last>";
    }
    return doc +
        "</Lasten><Lastfälle><Kombinationen><Zustand><Kombination Querkraftreduktion='Ein'/></Zustand>"
        "</Kombinationen></Lastfälle><Ergänzung Typ='Positionen'/><Ergänzung Typ='Querschnitt'/></mavrost>";
}

// Runs the completion list of the document on a fresh copy per iteration; returns the last result.
ArbeitsXML Ergaenzen(benchmark::State& state, const std::string& text)
{
    XMLParser ablauf;
    ablauf.SetDocumentString(text);
    ArbeitsXML basis;
    basis.SetDocument(text.c_str());
    const ErgaenzungsLauf lauf;
    // Declared outside the loop so that the result of the last iteration survives it and can be
    // returned.
    ArbeitsXML pass;
    for (auto _ : state) {
        // The completion changes the document, so without a new copy the second iteration would
        // work on an already completed one. The copy and the search below are inside the timed
        // loop and count towards the reported time.
        pass = basis;
        // Sets the reader back to the first completion element, so that no iteration depends on
        // where the one before left it.
        ablauf.FindElement("/mavrost/Ergänzung");
        // Keeps the compiler from dropping the returned text as unused.
        benchmark::DoNotOptimize(RunErgaenzungen(ablauf, pass, lauf));
    }
    return pass;
}

void RahmenErgaenzen(benchmark::State& state)
{
    Ergaenzen(state, Rahmen());
}
BENCHMARK(RahmenErgaenzen)->Unit(benchmark::kMillisecond);

// A beam of 6 m with a check position every 30 cm and twelve items of bars and links.
std::string Balken()
{
    std::string doc = "<mavrost><Bauteil Typ='Träger'/><Knoten><Knoten Name='K1' x='0' y='0' z='0'/>"
                      "<Knoten Name='K2' x='600' y='0' z='0'/></Knoten><Querschnitte><Querschnitt Name='Q1' "
                      "Typ='Rechteck'><Zustand Name='Z1'><b>30</b><h>50</h><Punktliste><Rand><Punkt x='-15' y='-25'/>"
                      "<Punkt x='15' y='-25'/><Punkt x='15' y='25'/><Punkt x='-15' y='25'/></Rand></Punktliste>"
                      "</Zustand></Querschnitt></Querschnitte><Stäbe Querschnitt='Q1'><Stab Name='S1'>"
                      "<Startknoten>K1</Startknoten><Endknoten>K2</Endknoten>";
    // The end value is included, which gives 21 positions from P0 to P600.
    for (int x = 0; x <= 600; x += 30)
        doc += "<Pos Name='P" + std::to_string(x) + "' x='" + std::to_string(x) + "' y='0' z='0'/>";
    doc += "</Stab></Stäbe><Bewehrungsanordnung>";
    // Items alternate between z = -20 and 20 and hold 2, 3 or 4 bars in turn, 36 in all. Their
    // lengths grow from 200 to 530 and their start from x = 0 to 110, so the check positions meet
    // different sets of bars. At y = -10 to 10 and z = ±20 the bars keep 5 from the edges of the
    // 30 by 50 section.
    for (int i = 0; i < 12; ++i) {
        const std::string z = std::to_string(i % 2 ? 20 : -20), n = std::to_string(2 + i % 3);
        doc += "<Bewehrung Name='B" + std::to_string(i) +
            "' Funktion='1' BemForm='Stk'><Eisen Name='12' Typ='Stab' Material='B550'><Stab Typ='Längs'>"
            "<Definition><ds>1.2</ds><As>1.131</As></Definition><Biegeform Typ='Gerade'><Länge Typ='Gerade'>" +
            std::to_string(200 + 30 * i) +
            "</Länge></Biegeform></Stab></Eisen><Verlegung Name='V1' Typ='Einzel'>"
            "<Stab>S1</Stab><Anzahl>" +
            n + "</Anzahl><Strecke><von><x>" + std::to_string(10 * i) + "</x><y>-10</y><z>" + z + "</z></von><bis><x>" +
            std::to_string(10 * i) + "</x><y>10</y><z>" + z + "</z></bis></Strecke></Verlegung></Bewehrung>";
    }
    return doc + "</Bewehrungsanordnung><Ergänzung Typ='Bewehrung'/></mavrost>";
}

void BalkenBewehrung(benchmark::State& state)
{
    const ArbeitsXML pass = Ergaenzen(state, Balken());
    // The bar crossings written, so that the figure is known to measure real output.
    int eisen = 0;
    const std::string& ergebnis = pass.GetDocument();
    // Counting runs after the timed loop and on the last iteration's document only, so it neither
    // adds to the time nor grows with the number of iterations.
    for (std::size_t i = ergebnis.find("<Eisen Dir="); i != std::string::npos; i = ergebnis.find("<Eisen Dir=", i + 1))
        ++eisen;
    state.counters["Eisen"] = eisen;
}
BENCHMARK(BalkenBewehrung)->Unit(benchmark::kMillisecond);

}  // namespace
