// The timber check in the walk: one copy of a check entry with 1 and 600 material records in the
// job (the tables are shared, so both should cost the same and stay under 5 µs), and the walk of
// 20 positions with 600 result rows each, every row a kept instance, with the process's peak; a 7-layer
// cross-laminated build-up computed and checked.
#include "calc/ec5/BerNachEC5.h"
#include "calc/ec5/tests/HolzBalkenFixture.h"
#include "calc/ec5/tests/HolzEingabeFixture.h"
#include "calc/statics/ErgebnisCache.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>
#include <vector>

namespace {

std::string MitMaterialien(int anzahl)
{
    std::string text = kHolzStab;
    std::string m;
    for (int i = 0; i < anzahl; ++i)
        m += "<Material Name='M" + std::to_string(i) +
            "' Art='Vollholz'><Zustand Name='Z1'><fmk>2.4</fmk><ft0k>1.45</ft0k><fc0k>2.1</fc0k><fvk>0.4</fvk>"
            "<E_Modul>1100</E_Modul><E005>740</E005><Kombinationen><Kombination Name='K1' kmod='0.8'/>"
            "</Kombinationen></Zustand></Material>";
    text.insert(text.find("</Materialien>"), m);
    return text;
}

std::string MitPositionen(int anzahl)
{
    std::string text = kHolzStab;
    const std::size_t anfang = text.find("<Pos ");
    const std::size_t ende = text.find("</Pos>") + 6;
    const std::string pos = text.substr(anfang, ende - anfang);
    std::string alle;
    for (int i = 0; i < anzahl; ++i) {
        std::string p = pos;
        p.replace(p.find("Name='P0'"), 9, "Name='P" + std::to_string(i) + "'");
        alle += p;
    }
    text.replace(anfang, ende - anfang, alle);
    return text;
}

// The check entry of member S1's first state, read along the walk's member levels.
std::unique_ptr<BerNachEC5> Eintrag(XMLParser& doc, BerNachEC5& erster, int bis)
{
    erster.FromXMLMaterial(doc);
    std::unique_ptr<BerNachEC5> n(static_cast<BerNachEC5*>(erster.Clone()));
    XMLParser steuerung;
    for (int i = 0; i <= bis; ++i) {
        doc.ResetPosition();
        doc.FindElement(kStabEbenen[i]);
        n.reset(static_cast<BerNachEC5*>(n->Clone()));
        n->FromXML(steuerung, doc);
    }
    return n;
}

void KopieDesHolznachweises(benchmark::State& state)
{
    XMLParser doc;
    doc.SetDocumentString(MitMaterialien(static_cast<int>(state.range(0)) - 2));
    BerNachEC5 erster;
    const auto vorlage = Eintrag(doc, erster, 3);
    for (auto _ : state) {
        std::unique_ptr<BerNachweis> kopie(vorlage->Clone());
        benchmark::DoNotOptimize(kopie.get());
    }
}
BENCHMARK(KopieDesHolznachweises)->Arg(2)->Arg(600)->Unit(benchmark::kNanosecond);

// Every check of the member check and the text of all its tables.
Ttext AlleNachweise(B1995::BerNachweis& n)
{
    n.Vorbereitung();
    n.BerQuerschnitt();
    n.BerStabilitaet();
    n.Durchbiegung();
    n.Schwingung();
    n.BerPressung();
    Ttext text = n.QuerschnittToXML("Gesamt");
    text.fmtcat("%s", static_cast<const char*>(n.StabilitaetToXML("Gesamt")));
    text.fmtcat("%s", static_cast<const char*>(n.DurchbiegungToXML("Gesamt", "Wert")));
    text.fmtcat("%s", static_cast<const char*>(n.SchwingungToXML("Gesamt")));
    text.fmtcat("%s", static_cast<const char*>(n.PressungToXMLBeide()));
    return text;
}

// One member check object of a C24 beam-column through all its checks and writers (bar: 50 µs).
void AlleNachweiseEinesObjekts(benchmark::State& state)
{
    // A floor beam that also bears on a wall and carries an axial force.
    B1995::BerNachweis vorlage = C24Deckenstreifen(400, 100);
    const B1995::BerNachweis wand = C24AufWand();
    vorlage.Fzd = wand.Fzd;
    vorlage.bA1 = wand.bA1;
    vorlage.tA1 = wand.tA1;
    vorlage.abstand1 = wand.abstand1;
    vorlage.NEd = -20;
    vorlage.M2Ed = 1000;
    vorlage.V3Ed = 10;
    vorlage.lk2 = vorlage.lk3 = vorlage.lef2 = vorlage.lef3 = 400;
    vorlage.dxz = 1.2;
    vorlage.wZul = 400.0 / 300;
    for (auto _ : state) {
        B1995::BerNachweis n = vorlage;
        benchmark::DoNotOptimize(AlleNachweise(n).Length());
    }
}
BENCHMARK(AlleNachweiseEinesObjekts)->Unit(benchmark::kMicrosecond);

// One cross-laminated build-up of 7 layers computed and its member check through all checks and writers (bar:
// 0.1 ms).
void BrettsperrholzBerechnenUndNachweisen(benchmark::State& state)
{
    std::string schichten;
    for (int i = 0; i < 7; ++i)
        schichten += std::string("<Schicht><Höhe>") + (i % 2 == 0 ? "40" : "20") + "</Höhe><Orientierung>" +
            (i % 2 == 0 ? "0" : "90") + "</Orientierung></Schicht>";
    XMLParser doc;
    doc.SetDocumentString("<mavrost><Materialien><Material Name='M'><Zustand Name='Z1'><E_Modul>1100</E_Modul>"
                          "<Grmean>5</Grmean></Zustand></Material></Materialien><Querschnitte><Querschnitt "
                          "Name='Q1' Typ='BSP_Rechteck'><Zustand Name='Z1'><b>60</b>" +
                          schichten + "</Zustand></Querschnitt></Querschnitte></mavrost>");
    BSPQuerschnitt aufbau;
    aufbau.Set_Aufbau(doc, "Q1", "Z1");
    B1995::BerNachweis_BSP vorlage;
    static_cast<B1995::BerNachweis&>(vorlage) = C24Balken(60, 22);
    vorlage.holzArt1 = 4;
    vorlage.frk = 0.125;
    vorlage.fv0k = 0.5;
    vorlage.ftork = 0.25;
    vorlage.NEd = -20;
    vorlage.M2Ed = 1000;
    vorlage.V2Ed = 5;
    vorlage.V3Ed = 10;
    vorlage.lk2 = vorlage.lk3 = vorlage.lef2 = vorlage.lef3 = 400;
    vorlage.Fzd = 20;
    vorlage.bA1 = 12;
    vorlage.dxz = 1.2;
    vorlage.wZul = 400.0 / 300;
    vorlage.masse = 250;
    vorlage.deckenbreite = 400;
    vorlage.zeta = 0.02;
    vorlage.l = 400;
    for (auto _ : state) {
        B1995::BerNachweis_BSP n = vorlage;
        n.bsp = aufbau;
        n.bsp.Berechnen(400);
        benchmark::DoNotOptimize(AlleNachweise(n).Length());
    }
}
BENCHMARK(BrettsperrholzBerechnenUndNachweisen)->Unit(benchmark::kMicrosecond);

double SpitzeMB()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;
}

void HolzLauf(benchmark::State& state)
{
    constexpr int kPositionen = 20;
    const int zeilen = static_cast<int>(state.range(0));
    XMLParser doc;
    doc.SetDocumentString(MitPositionen(kPositionen));
    ErgebnisCache cache;
    const char* groessen[] = {"M1", "M2", "M3", "F1", "F2", "F3", "uz", "dxz", "Fz"};
    for (int z = 0; z < zeilen; ++z)
        for (const char* g : groessen)
            cache[std::string("K1") + g + "MaxLF" + std::to_string(z)].Wert = z + 1.0;
    XMLParser steuerung;
    for (auto _ : state) {
        BerNachEC5 erster;
        const auto stab = Eintrag(doc, erster, 1);
        std::vector<std::unique_ptr<BerNachweis>> liste;
        doc.ResetPosition();
        doc.FindElement("/mavrost/Stäbe/Stab");
        doc.IntoElement();
        while (doc.FindElement("Pos")) {
            doc.SavePosition("Bench");
            std::unique_ptr<BerNachweis> n(stab->Clone());
            for (const char* tag : {"Seite", "Zustand", "Nachweis", "Nachweis"}) {
                n->FromXML(steuerung, doc);
                doc.IntoElement();
                doc.FindElement(tag);
                n.reset(n->Clone());
            }
            n->FromXML(steuerung, doc);
            for (int z = 0; z < zeilen; ++z) {
                std::unique_ptr<BerNachweis> satz(n->Clone());
                satz->ErgName = ("LF" + std::to_string(z)).c_str();
                satz->FromXMLSK(steuerung, doc, cache, satz->ErgName);
                liste.push_back(std::move(satz));
            }
            doc.RestorePosition("Bench");
        }
        for (auto& n : liste)
            n->Calc();
        benchmark::DoNotOptimize(liste.data());
        state.counters["Instanzen"] = static_cast<double>(liste.size());
    }
    state.counters["Spitzenspeicher_MB"] = SpitzeMB();
}
BENCHMARK(HolzLauf)->Arg(1)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
