// One applied form on an arrangement of 80 items of which 10 depend on others in chains of depth 3.
#include "calc/reinforcement/managers/BewManAufruf.h"
#include "calc/reinforcement/managers/FormularSeite.h"

#include "BewManFundamentDokumente.h"
#include "BewManProbe.h"
#include "BewManTraegerDokumente.h"
#include "BewManWandDokumente.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// B1 ... B80; B2 <- B3 <- B4 and the same from B11, B21 and B31 (B32 <- B33 is the tenth link), so ten
// items depend on another, three deep at most.
std::vector<Bewehrung> Items(const char* typ)
{
    std::vector<Bewehrung> items;
    for (int i = 1; i <= 80; ++i) {
        Ttext name, bezug;
        name.fmtcpy("B%d", i);
        if ((i >= 3 && i <= 5) || (i >= 12 && i <= 14) || (i >= 22 && i <= 24) || i == 33)
            bezug.fmtcpy("B%d", i - 1);
        Bewehrung b = Bei(name, bezug, i);
        b.Typ = typ;
        items.push_back(b);
    }
    return items;
}

// The user form of B3 (a dependent, so the forms of all 80 are kept first), edited and applied.
void BM_BewManDokumentAusForm(benchmark::State& state)
{
    XMLParser vorlage = Bauteil(Items("User"), "B3");
    std::string fehler;
    FormularSeite::Zeigen(vorlage, std::string(BewManFormAusDokument(vorlage, "Platte").Form), fehler);
    FormularSeite::FeldSetzen(vorlage, "Abstand", "20", 0, fehler);
    for (auto _ : state) {
        state.PauseTiming();
        XMLParser doc = vorlage;
        state.ResumeTiming();
        benchmark::DoNotOptimize(BewManDokumentAusForm(doc, "Platte"));
    }
}
BENCHMARK(BM_BewManDokumentAusForm)->Unit(benchmark::kMillisecond);

// What the dispatch does for a manager that rebuilds dependents: the forms of all 80 kept, then B2 moved and
// its chain rebuilt from them.
void BM_AbhaengigeNeuAufbauen(benchmark::State& state)
{
    XMLParser vorlage = Bauteil(Items("Wahl"), "B2");
    vorlage.ResetPosition();
    vorlage.FindElement("/mavrost");
    vorlage.AddSubDocument("<BewMan><lA>100</lA></BewMan>", CMarkupSTL::InsertAsChild);
    for (auto _ : state) {
        state.PauseTiming();
        XMLParser doc = vorlage;
        state.ResumeTiming();
        Abstandsmanager m;
        BewManFormenMerken(m, doc);
        m.DokumentAusForm(doc, "B2", "");
    }
}
BENCHMARK(BM_AbhaengigeNeuAufbauen)->Unit(benchmark::kMillisecond);

// A beam's stirrup that 20 bars are measured from, moved by its form: the bars rebuilt from their forms
// and the layouts realigned.
void BM_BuegelMitZwanzigStaeben(benchmark::State& state)
{
    std::vector<Bewehrung> items {Buegel("Q1", -12, -22)};
    std::string regeln = "<BewLink>";
    for (int i = 1; i <= 20; ++i) {
        Ttext name;
        name.fmtcpy("B%d", i);
        items.push_back(Stab(name, "unten", "S", 1.2, -10, 9, -20 + 0.1 * i));
        regeln += "<Regeln Name='" + std::string(name) +
            "'><Regel Ref='S' Wert='ldu'><op Wert='ldu'>Abstand</op>"
            "</Regel></Regeln>";
    }
    XMLParser vorlage = Bauteil(items, "S", "", kQuerschnitte + regeln + "</BewLink>");
    std::string fehler;
    FormularSeite::Zeigen(vorlage, std::string(BewManFormAusDokument(vorlage, "Träger").Form), fehler);
    FormularSeite::FeldSetzen(vorlage, "ldu", "4.5", 0, fehler);
    for (auto _ : state) {
        state.PauseTiming();
        XMLParser doc = vorlage;
        state.ResumeTiming();
        benchmark::DoNotOptimize(BewManDokumentAusForm(doc, "Träger"));
    }
}
BENCHMARK(BM_BuegelMitZwanzigStaeben)->Unit(benchmark::kMillisecond);

// A pad's bottom bars in three strips, the middle strip's start edited and applied: the strips rebuilt.
void BM_SohlbewehrungDreiStreifen(benchmark::State& state)
{
    XMLParser vorlage =
        Bauteil({Sohle({{"RandA", -95, -50}, {"Mitte", -50, 50}, {"RandE", 50, 95}})}, "U", "", kPlatte);
    std::string fehler;
    FormularSeite::Zeigen(vorlage, std::string(BewManFormAusDokument(vorlage, "PFAnschluss").Form), fehler);
    FormularSeite::FeldSetzen(vorlage, "lVera", "40", 2, fehler);
    for (auto _ : state) {
        state.PauseTiming();
        XMLParser doc = vorlage;
        state.ResumeTiming();
        benchmark::DoNotOptimize(BewManDokumentAusForm(doc, "PFAnschluss"));
    }
}
BENCHMARK(BM_SohlbewehrungDreiStreifen)->Unit(benchmark::kMillisecond);

// A ring stirrup of the pocket example with its three zones, the middle row edited and balanced.
void BM_KoecherZonen(benchmark::State& state)
{
    XMLParser vorlage = Beispielbauteil("bewman-koecherfundament.xml", "BüV");
    std::string fehler;
    FormularSeite::Zeigen(vorlage, std::string(BewManFormAusDokument(vorlage, "PFKöcher").Form), fehler);
    FormularSeite::FeldSetzen(vorlage, "lVerb", "40", 2, fehler);
    for (auto _ : state) {
        state.PauseTiming();
        XMLParser doc = vorlage;
        state.ResumeTiming();
        benchmark::DoNotOptimize(BewManDokumentAusForm(doc, "PFKöcher"));
    }
}
BENCHMARK(BM_KoecherZonen)->Unit(benchmark::kMillisecond);

}  // namespace

// A wall's main bars B1 with their distribution bars B2 and ten further distribution bars measured from them, its
// start dx edited: the partner follows (its row along the bar, its earlier form replaced) and all eleven are
// rebuilt against the moved bars.
void BM_WandHauptstabMitVerteilern(benchmark::State& state)
{
    XMLParser vorlage = Wand("B1");
    Bewehrungsanordnung a = AnordnungLesen(vorlage);
    const Bewehrung b2 = Item(vorlage, "B2");
    for (int i = 10; i < 20; ++i) {
        Bewehrung v = b2;
        v.Name.fmtcpy("B%d", i);
        v.Verlegungen[0]->Strecke.von.x += 0.1 * i;
        a.Bewehrungen.push_back(v);
    }
    AnordnungSchreiben(vorlage, a);
    Setzen(vorlage, "B1", "Aktiv", "Ja");
    std::string fehler;
    FormularSeite::Zeigen(vorlage, std::string(BewManFormAusDokument(vorlage, "Wand").Form), fehler);
    FormularSeite::FeldSetzen(vorlage, "dx", "10", 0, fehler);
    XMLParser probe = vorlage;
    if (!BewManDokumentAusForm(probe, "Wand").empty() || Item(probe, "B2").Verlegungen[0]->Strecke.von.x != 10.5)
        state.SkipWithError("the edit did not carry over to B2");
    for (auto _ : state) {
        state.PauseTiming();
        XMLParser doc = vorlage;
        state.ResumeTiming();
        benchmark::DoNotOptimize(BewManDokumentAusForm(doc, "Wand"));
    }
}
BENCHMARK(BM_WandHauptstabMitVerteilern)->Unit(benchmark::kMillisecond);
