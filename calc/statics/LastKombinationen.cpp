#include "calc/statics/LastKombinationen.h"

#include "calc/statics/NamensListe.h"
#include "calc/statics/Toleranzen.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

int ArtVon(const std::string& art)
{
    if (art == "Block")
        return KombLast::ArtBlock;
    if (art == "Kreuz")
        return KombLast::ArtKreuz;
    if (art == "Wechsel")
        return KombLast::ArtWechsel;
    if (art == "Gruppe")
        return KombLast::ArtGruppe;
    return 0;
}

int ZugehoerigeWerteVon(const std::string& text)
{
    if (text == "Aus")
        return 3;
    if (text == "4100")
        return 2;
    return text == "u" ? 1 : 0;
}

// The data of the next child of that name, searched from the current child on.
double KindWert(XMLParser& doc, const char* name)
{
    return doc.FindElement(name) ? TextToDouble(doc.GetElementData()) : 0;
}

KombLast LiesLast(XMLParser& doc, NamensListe& namen)
{
    KombLast last;
    last.Name = namen.Id(doc.GetAttribute("Name").c_str());
    last.Gruppe = namen.Id(doc.GetAttribute("Gruppe").c_str());
    last.Art = ArtVon(doc.GetAttribute("Art"));
    doc.IntoElement();
    last.Faktor = KindWert(doc, "Faktor");
    last.FaktorMin = KindWert(doc, "FaktorMin");
    doc.OutOfElement();
    return last;
}

// One record per member of the comma list; the pieces are taken as written.
void LiesFakt(XMLParser& doc, NamensListe& namen, std::vector<Fakt>& fakten)
{
    const int name = namen.Id(doc.GetAttribute("Name").c_str());
    const double wert = TextToDouble(doc.GetElementData());
    const std::string staebe = doc.GetAttribute("Stab");
    std::size_t von = 0;
    while (von < staebe.size()) {
        std::size_t bis = staebe.find(',', von);
        if (bis == std::string::npos)
            bis = staebe.size();
        fakten.push_back({name, namen.Id(staebe.substr(von, bis - von).c_str()), wert});
        von = bis + 1;
    }
}

KombLF LiesLinie(XMLParser& doc, NamensListe& namen)
{
    KombLF linie;
    linie.Name = namen.Id(doc.GetAttribute("Name").c_str());
    doc.IntoElement();
    while (doc.FindElement("Last")) {
        linie.Lasten.push_back(LiesLast(doc, namen));
        linie.LastenZuLF[linie.Lasten.back().Name].push_back(linie.Lasten.size() - 1);
    }
    // Factors per member follow the loads of the line.
    while (doc.FindElement("Fakt"))
        LiesFakt(doc, namen, linie.Fakten);
    doc.OutOfElement();
    return linie;
}

Kombination LiesKombination(XMLParser& doc, NamensListe& namen, int name)
{
    Kombination k;
    k.Name = name;
    const std::string umfang = doc.GetAttribute("Umfang");
    k.Umfang = umfang == "Knoten" ? Kombination::NurKnoten : umfang == "Stab" ? Kombination::NurStab : 2;
    k.Querkraftreduktion = doc.GetAttribute("Querkraftreduktion") == "Ein";
    k.ZugehoerigeWerte = ZugehoerigeWerteVon(doc.GetAttribute("ZugehörigeWerte"));
    k.WerteZusammenfassen = doc.GetAttribute("WerteZusammenfassen") != "Aus";
    doc.IntoElement();
    while (doc.FindElement("LF"))
        k.LF.push_back(LiesLinie(doc, namen));
    doc.OutOfElement();
    return k;
}

bool Positiv(double v)
{
    return v >= statik::kNull;
}
bool Negativ(double v)
{
    return v <= -statik::kNull;
}

// The factor of an undecided sign: the test chooses F for the first variant
// and the other one for the second, or the other way round.
double NachVariante(bool test, double f, double anderer, bool zweite)
{
    return test != zweite ? f : anderer;
}

const GruppenSumme* GruppeZu(const std::vector<GruppenSumme>& gruppen, int gruppe)
{
    for (const GruppenSumme& g : gruppen)
        if (g.Gruppe == gruppe)
            return &g;
    return nullptr;
}

}  // namespace

void LFSummen::Add(int lf, double max, double min)
{
    auto [it, neu] = index_.try_emplace(lf, summen_.size());
    if (neu)
        summen_.push_back({lf, 0, 0});
    summen_[it->second].SumMax += max;
    summen_[it->second].SumMin += min;
}

void LFSummen::Leeren()
{
    summen_.clear();
    index_.clear();
}

const LFSumme* LFSummen::Zu(int lf) const
{
    auto it = index_.find(lf);
    return it == index_.end() ? nullptr : &summen_[it->second];
}

void KombSumme::AddLast(KombSumme& erste, KombSumme& zweite, const LFSatz& satz, const KombLast& last,
                        const std::vector<GruppenSumme>& gruppen)
{
    const double f = last.Faktor;
    const double fm = last.FaktorMin;
    const LFSumme* lf = satz.summe;
    const GruppenSumme* g = GruppeZu(gruppen, last.Gruppe);
    const double lfMax = lf ? lf->SumMax : 0;
    const double lfMin = lf ? lf->SumMin : 0;
    // Per variant, the factors of the maximum and of the minimum.
    double fMax[2] = {f, f};
    double fMin[2] = {f, f};
    switch (last.Art) {
    case KombLast::ArtBlock:
        if (!lf)
            return;
        for (int v = 0; v < 2; ++v) {
            fMax[v] = Positiv(lfMax) ? f : Negativ(lfMax) ? fm : NachVariante(g && g->SumMax >= 0, f, fm, v == 1);
            fMin[v] = Negativ(lfMin) ? f : Positiv(lfMin) ? fm : NachVariante(g && g->SumMin <= 0, f, fm, v == 1);
        }
        break;
    case KombLast::ArtKreuz:
    case KombLast::ArtWechsel: {
        // Kreuz turns to the other factor where Wechsel leaves the load out.
        const double anderer = last.Art == KombLast::ArtKreuz ? fm : 0;
        const bool testMax = Positiv(lfMax) || (!Negativ(lfMax) && g && g->SumMax >= 0);
        const bool testMin = Negativ(lfMin) || (!Positiv(lfMin) && g && g->SumMin <= 0);
        for (int v = 0; v < 2; ++v) {
            fMax[v] = Positiv(satz.groesst) ? f
                : Negativ(satz.groesst)     ? anderer
                                            : NachVariante(testMax, f, anderer, v == 1);
            fMin[v] = Negativ(satz.kleinst) ? f
                : Positiv(satz.kleinst)     ? anderer
                                            : NachVariante(testMin, f, anderer, v == 1);
        }
        break;
    }
    case KombLast::ArtGruppe:
        if (!g)
            return;
        for (int v = 0; v < 2; ++v) {
            fMax[v] = Positiv(g->SumMax) ? f : Negativ(g->SumMax) ? fm : NachVariante(true, f, fm, v == 1);
            fMin[v] = Negativ(g->SumMin) ? f : Positiv(g->SumMin) ? fm : NachVariante(true, f, fm, v == 1);
        }
        break;
    default:
        break;
    }
    erste.Aufnehmen(satz, fMax[0], fMin[0]);
    zweite.Aufnehmen(satz, fMax[1], fMin[1]);
}

void KombSumme::Aufnehmen(const LFSatz& satz, double fMax, double fMin)
{
    Max += fMax * satz.groesst;
    if (fMin != 0)
        Min += fMin * satz.kleinst;
    if (satz.momente)
        for (int i = 0; i < 3; ++i) {
            MomenteMax[i] += fMax * satz.momente[i];
            MomenteMin[i] += fMin * satz.momente[i];
        }
    FaktorenMax.push_back({satz.wert->LF, satz.Stab, fMax});
    FaktorenMin.push_back({satz.wert->LF, satz.Stab, fMin});
}

void KombSumme::Anfangen()
{
    Max = 0;
    Min = 0;
    FaktorenMax.clear();
    FaktorenMin.clear();
    std::fill(std::begin(MomenteMax), std::end(MomenteMax), 0.0);
    std::fill(std::begin(MomenteMin), std::end(MomenteMin), 0.0);
}

void KombSumme::AddFakt(const LFSatz& satz, double wert)
{
    Max += wert * satz.groesst;
    Min += wert * satz.kleinst;
    if (satz.momente)
        for (int i = 0; i < 3; ++i) {
            MomenteMax[i] += wert * satz.momente[i];
            MomenteMin[i] += wert * satz.momente[i];
        }
    FaktorenMax.push_back({satz.wert->LF, satz.Stab, wert});
    FaktorenMin.push_back({satz.wert->LF, satz.Stab, wert});
}

LastKombinationen::LastKombinationen(const Ttext& typName, NamensListe& namen)
    : Namen(namen), Rahmen(typName == "Rahmen")
{
}

void LastKombinationen::FromXML(const char* dokumentText, const std::vector<Ttext>& ausgeschlossen)
{
    XMLParser doc;
    doc.SetDocument(dokumentText);
    FromXML(doc, ausgeschlossen);
}

void LastKombinationen::FromXML(XMLParser& doc, const std::vector<Ttext>& ausgeschlossen)
{
    anteileDa_ = false;
    doc.SavePosition("Kombinationen");
    if (doc.FindElement("/mavrost/Lastfälle") && doc.IntoElement() && doc.FindElement("Kombinationen") &&
        doc.IntoElement())
        LiesZustaende(doc, ausgeschlossen);
    doc.RestorePosition("Kombinationen");
}

void LastKombinationen::LiesZustaende(XMLParser& doc, const std::vector<Ttext>& ausgeschlossen)
{
    while (doc.FindElement("Zustand")) {
        KombZustand zustand;
        zustand.Name = Namen.Id(doc.GetAttribute("Name").c_str());
        doc.IntoElement();
        while (doc.FindElement("Kombination")) {
            const int name = Namen.Id(doc.GetAttribute("Name").c_str());
            const std::string typ = doc.GetAttribute("Typ");
            const bool aus = Rahmen && std::any_of(ausgeschlossen.begin(), ausgeschlossen.end(), [&](const Ttext& t) {
                                 return t == typ.c_str();
                             });
            if (!aus)
                zustand.Kombinationen.push_back(LiesKombination(doc, Namen, name));
        }
        doc.OutOfElement();
        Zustaende.push_back(std::move(zustand));
    }
}
