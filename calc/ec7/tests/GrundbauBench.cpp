// Reading the input of every clone of the foundation check on a pad: 4 states with 30 check entries
// each, one combination per entry with its "-ständig", "-OF", "-Ea" and "-OF-Ep" results; the walk
// the check stage takes (Grundbau, state, entry, result set), the statics cache of each state
// included. Bar: 50 ms for all 120 instances (about 10 ms). And one position whose combination has 125 result sets,
// one entry per check kind (bearing and sliding, pressure and eccentricity, uplift, settlement): 500 instances, each
// read, calculated and written. Bar: 50 ms.
#include "calc/ec7/BerNachEC7.h"
#include "calc/statics/ErgebnisCache.h"
#include "xml/XMLParser.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The check kinds the entries of the single position take in turn.
constexpr const char* kArten[] = {"TragsicherheitEC7", "Charakteristisch", "LagesicherheitEC7",
                                  "Charakteristisch Setzung"};

const bool kSpeicher = [] {
    mallopt(M_TRIM_THRESHOLD, -1);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    return true;
}();

template <class... Teile> void Dazu(std::string& d, const Teile&... teile)
{
    ((d += teile), ...);
}

// The first result set is the envelope "Gesamt", the others stand for the combination's load-case sets.
std::string Satzname(int i)
{
    std::string name = i == 0 ? "Gesamt" : "S";
    if (i > 0)
        name += std::to_string(i);
    return name;
}

std::string Bauteil(int kZustaende, int kKombinationen, bool alleArten, int saetze = 1)
{
    std::string d = "<mavrost><Plattensystem Typ='Punkt' Art='Fundament'><LängeX>200</LängeX><LängeY>300</LängeY>"
                    "<h>60</h><c1>40</c1><c2>40</c2><Sohle><Reibungswinkel>30</Reibungswinkel></Sohle>"
                    "</Plattensystem><Böden><Boden Ort='über Fundamentsohle'><gamma>18</gamma><phi>30</phi></Boden>"
                    "<Boden Ort='unter Fundamentsohle'><phi>32.5</phi><gamma>19</gamma>"
                    "<zul_mit_Pressung>250</zul_mit_Pressung><E_s>40</E_s><E_s>60</E_s></Boden>";
    for (const char* typ : {"Gruppe char.", "Gruppe B", "Gruppe C", "Gruppe A"})
        Dazu(d, "<Gamma Typ='", typ, "'><phi>1</phi><c>1</c><cu>1</cu><qu>1</qu><g>1</g><Rv>1.4</Rv><Rvcu>1.4</Rvcu>",
             "<Rh>1.1</Rh><Re>1.4</Re></Gamma>");
    Dazu(d, "</Böden><Parameter><Parameter Name='Standard'><Ausmittigkeit><gamma_V>1</gamma_V><gamma_H>1</gamma_H>",
         "<e_ständig>6</e_ständig><e_gesamt>9</e_gesamt></Ausmittigkeit></Parameter></Parameter>",
         "<Lastfälle><Kombinationen>");
    for (int z = 0; z < kZustaende; ++z) {
        Dazu(d, "<Zustand Name='Z", std::to_string(z), "'>");
        for (int k = 0; k < kKombinationen; ++k)
            Dazu(d, "<Kombination Name='K", std::to_string(k), "' Typ='Gruppe B'/>");
        Dazu(d, "</Zustand>");
    }
    Dazu(d, "</Kombinationen></Lastfälle><Nachweise Name='EC7'>");
    for (int z = 0; z < kZustaende; ++z) {
        Dazu(d, "<Zustand Name='Z", std::to_string(z), "'>");
        for (int k = 0; k < kKombinationen; ++k)
            Dazu(d, "<Nachweis Name='N", std::to_string(k), "' Typ='", alleArten ? kArten[k % 4] : kArten[0],
                 "' Kombination='K", std::to_string(k), "' Dir='alle' MinMax='Max'/>");
        Dazu(d, "</Zustand>");
    }
    Dazu(d, "</Nachweise><Grundbau Parameter='Standard'>");
    for (int z = 0; z < kZustaende; ++z) {
        Dazu(d, "<Zustand Name='Z", std::to_string(z), "'><Nachweis Name='N'>");
        for (int k = 0; k < kKombinationen; ++k)
            Dazu(d, "<Nachweis Name='N", std::to_string(k), "'/>");
        Dazu(d, "</Nachweis><Statik>");
        for (int k = 0; k < kKombinationen; ++k)
            for (const char* zusatz : {"", "-ständig", "-OF", "-Ea", "-OF-Ep"}) {
                Dazu(d, "<Kombination Name='K", std::to_string(k), zusatz, "'>");
                for (const char* g : {"F1", "F2", "F3", "M1", "M2", "M3"}) {
                    Dazu(d, "<Erg Typ='", std::string(1, g[0]), "' Dir='", std::string(1, g[1]), "'>");
                    for (int i = 0; i < saetze; ++i)
                        Dazu(d, "<Max Typ='", Satzname(i), "' MaxMin='1'>", std::to_string(100 + k + i % 7), "</Max>");
                    Dazu(d, "</Erg>");
                }
                Dazu(d, "</Kombination>");
            }
        Dazu(d, "</Statik></Zustand>");
    }
    Dazu(d, "</Grundbau></mavrost>");
    return d;
}

// Every instance the check stage makes, each with its result set read.
std::vector<std::unique_ptr<BerNachweis>> Instanzen(XMLParser& input, XMLParser& pass, int saetze = 1)
{
    std::vector<std::unique_ptr<BerNachweis>> liste;
    BerNachEC7 erster;
    erster.Datenordner = MAVROST_DATA_DIR;
    pass.ResetPosition();
    pass.FindElement("/mavrost/Grundbau");
    erster.FromXML(input, pass);
    pass.IntoElement();
    while (pass.FindElement("Zustand")) {
        ErgebnisCache cache;
        doCache(cache, pass, false);
        std::unique_ptr<BerNachweis> zustand(erster.Clone());
        zustand->ZustandName = pass.GetAttribute("Name").c_str();
        zustand->FromXML(input, pass);
        pass.IntoElement();
        pass.FindElement("Nachweis");
        pass.IntoElement();
        while (pass.FindElement("Nachweis")) {
            std::unique_ptr<BerNachweis> eintrag(zustand->Clone());
            eintrag->NachweisName = pass.GetAttribute("Name").c_str();
            eintrag->FromXML(input, pass);
            for (int i = 0; i < saetze; ++i) {
                std::unique_ptr<BerNachweis> satz(eintrag->Clone());
                satz->ErgName = Satzname(i).c_str();
                satz->FromXMLSK(input, pass, cache, Satzname(i).c_str());
                liste.push_back(std::move(satz));
            }
        }
        pass.OutOfElement();
        pass.OutOfElement();
    }
    return liste;
}

void GrundbauEingabeAllerKlone(benchmark::State& state)
{
    XMLParser input, pass;
    input.SetDocument("<mavrost><Nachweise Name='EC7'><Nachweis Typ='GleitS'/><Nachweis Typ='GrundbruchS'/>"
                      "</Nachweise></mavrost>");
    pass.SetDocumentString(Bauteil(4, 30, false));
    std::size_t instanzen = 0;
    double letzteKraft = 0;
    for (auto _ : state) {
        const std::vector<std::unique_ptr<BerNachweis>> liste = Instanzen(input, pass);
        instanzen = liste.size();
        const GrundbauDaten& letzte = dynamic_cast<const BerNachEC7&>(*liste.back()).Daten;
        letzteKraft = letzte.LastenGesamt.at(0).Fz + letzte.Parameter.Lastgruppen.OF_A_eff;
        benchmark::DoNotOptimize(liste);
    }
    state.counters["Instanzen"] = static_cast<double>(instanzen);
    // F_z of the last combination (129 kN) and its "-OF" effective area: the results were read.
    state.counters["Fz_plus_A_eff"] = letzteKraft;
}
BENCHMARK(GrundbauEingabeAllerKlone)->Unit(benchmark::kMillisecond);

void GrundbauEinePositionAlleNachweise(benchmark::State& state)
{
    XMLParser input, pass;
    input.SetDocument("<mavrost><Nachweise Name='EC7'><Nachweis Typ='GleitS'/><Nachweis Typ='GrundbruchS'/>"
                      "<Nachweis Typ='Sohldruck'/><Nachweis Typ='KippS'/><Nachweis Typ='LageS'/>"
                      "<Nachweis Typ='SetzungSt'/><Nachweis Typ='SetzungGes'/></Nachweise></mavrost>");
    pass.SetDocumentString(Bauteil(1, 4, true, 125));
    std::size_t tabellen = 0;
    for (auto _ : state) {
        const std::vector<std::unique_ptr<BerNachweis>> liste = Instanzen(input, pass, 125);
        std::size_t zeichen = 0;
        for (const std::unique_ptr<BerNachweis>& n : liste) {
            BerNachEC7& c = dynamic_cast<BerNachEC7&>(*n);
            c.Calc();
            c.SetAlleTeilnachweise(3);
            zeichen += std::string(static_cast<const char*>(c.ToXML())).size();
        }
        tabellen = zeichen;
        benchmark::DoNotOptimize(zeichen);
    }
    state.counters["Ergebnistext"] = static_cast<double>(tabellen);
    state.counters["Instanzen"] = 500;
}
BENCHMARK(GrundbauEinePositionAlleNachweise)->Unit(benchmark::kMillisecond);

}  // namespace
