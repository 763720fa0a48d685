#include "calc/reinforcement/Bewehrung.h"

#include "calc/reinforcement/BewToleranz.h"
#include "xml/TextCoding.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

bool BewVerlegungCreate(Bewehrung& item, const char* typ)
{
    std::unique_ptr<BewVerlegung> v = BewVerlegung::Create(typ ? typ : "");
    if (!v)
        return false;
    item.Verlegungen.emplace_back(v.release());
    return true;
}

int Bewehrung::GetSchnittigkeit() const
{
    const BewBiegeform* form = Eisen ? Eisen->Laengs.Biegeform.get() : nullptr;
    return form ? form->Schnittigkeit() : 1;
}

double Bewehrung::GetAsStab(int schenkel) const
{
    if (!Eisen)
        return 0;
    return Eisen->GetAs(0) * (schenkel == 0 ? GetSchnittigkeit() : schenkel);
}

double Bewehrung::AsLegung(const BewVerlegung& v, int schenkel) const
{
    const double as = GetAsStab(schenkel);
    if (!Eisen || std::string_view(Eisen->TypeName()) != "Matte")
        return as;
    // The area across the sheet's width, as the catalogue answer "Eisen" gives it; a mesh without a width states
    // its area per metre.
    const double breite = Eisen->GetQuerLagerlaenge();
    const double proMeter = breite > 0 ? as * 100 / breite : as;
    if (std::string_view(v.TypeName()) == "Fläche")
        return proMeter;
    const double ueber = std::string_view(v.TypeName()) == "Reihe" ? v.GetAbstand() : v.GetLaenge();
    const double bedeckt = breite > 0 && (ueber <= 0 || breite < ueber) ? breite : ueber;
    return proMeter * bedeckt / 100;
}

double Bewehrung::GetAsvorh(int schenkel) const
{
    double summe = 0;
    for (const Besitz<BewVerlegung>& v : Verlegungen)
        summe += v->GetAsFaktor() * AsLegung(*v.get(), schenkel);
    return summe;
}

double Bewehrung::GetAserfSumme() const
{
    double summe = 0;
    for (const Besitz<BewVerlegung>& v : Verlegungen)
        summe += v->Aserf;
    return summe;
}

double Bewehrung::RestAserf(const Bewehrungsanordnung& anordnung) const
{
    if (Verlegungen.empty())
        return GetAsvorh();
    const char* stab = Verlegungen.front()->Achse.Stab;
    return anordnung.SummeAserf(stab, Funktion, ZugDruck) -
        (anordnung.SummeAsvorh(stab, Funktion, ZugDruck) - GetAsvorh());
}

namespace {

bool InGruppe(const Bewehrung& b, const char* stab, int funktion, int zugDruck)
{
    return !b.Verlegungen.empty() && b.Verlegungen.front()->Achse.Stab == stab && b.Funktion == funktion &&
        b.ZugDruck == zugDruck;
}

}  // namespace

double Bewehrungsanordnung::SummeAserf(const char* stab, int funktion, int zugDruck) const
{
    double summe = 0;
    for (const Bewehrung& b : Bewehrungen)
        if (InGruppe(b, stab, funktion, zugDruck))
            summe += b.GetAserfSumme();
    return summe;
}

double Bewehrungsanordnung::SummeAsvorh(const char* stab, int funktion, int zugDruck) const
{
    double summe = 0;
    int lage = 0;
    for (const Bewehrung& b : Bewehrungen)
        if (InGruppe(b, stab, funktion, zugDruck) && b.Lage != lage) {
            summe += b.GetAsvorh();
            lage = b.Lage;
        }
    return summe;
}

int Bewehrungsanordnung::FindIndex(const char* name) const
{
    for (std::size_t i = 0; i < Bewehrungen.size(); ++i)
        if (Bewehrungen[i].Name == name)
            return static_cast<int>(i);
    return -1;
}

Bewehrung& Bewehrungsanordnung::Find(const char* name)
{
    const int i = FindIndex(name);
    if (i < 0)
        throw std::out_of_range(std::string("Keine Bewehrung ") + name);
    return Bewehrungen[i];
}

bool Bewehrung::AsErforderlich() const
{
    return Eisen && Eisen->Liste == "As erforderlich";
}

bool Bewehrung::AserfBogen() const
{
    return AsErforderlich() && !Verlegungen.empty() &&
        Verlegungen.front()->TypeName() == std::string_view("EinzelBogen");
}

double Bewehrung::GetAsvorhAnzeige(int i) const
{
    const BewVerlegung& v = *Verlegungen.at(i).get();
    if (AserfBogen())
        return v.GetAnzahl() * Eisen->GetAs(0);
    return v.GetAsFaktor() * AsLegung(v, 0);
}

double Bewehrung::GetAsvorhVerlegung(int i, int schenkel) const
{
    const BewVerlegung& v = *Verlegungen.at(i).get();
    return v.GetAsFaktor() * AsLegung(v, schenkel);
}

double Bewehrung::GetAsStueck(int i, int schenkel) const
{
    return Verlegungen.at(i)->GetAnzahl() * GetAsStab(schenkel);
}

double Bewehrung::GetAsGesStk(int schenkel) const
{
    return GetAnzahlGesamt() * GetAsStab(schenkel);
}

int Bewehrung::GetAnzahlGesamt() const
{
    // Damaged documents may hold thousands of layouts of a million bars each.
    long long n = 0;
    for (const Besitz<BewVerlegung>& v : Verlegungen)
        n += v->GetAnzahl();
    return static_cast<int>(std::min<long long>(n, std::numeric_limits<int>::max()));
}

double Bewehrung::GetAsQuer(int schenkel) const
{
    const BewDefinition* quer = Eisen ? Eisen->GetQuerDefinition() : nullptr;
    const BewDefinition* laengs = Eisen ? Eisen->Laengs.Definition.get() : nullptr;
    // Without a bearing length the cross bars have no share per metre.
    if (!quer || !laengs || laengs->Lagerlaenge <= BewTol::zero)
        return 0;
    return quer->As / (laengs->Lagerlaenge / 100) * (schenkel == 0 ? GetSchnittigkeit() : schenkel);
}

double Bewehrung::GetAsvorhElement() const
{
    if (AserfBogen())
        return Eisen->GetAs(0) * Verlegungen.front()->GetAnzahl();
    if (Verlegungen.size() < 2)
        return GetAsvorh();
    if (InfoForm == "GesStk")
        return GetAsGesStk();
    if (InfoForm == "Cm2ProM")
        return GetAsvorhVerlegung(0);
    return GetAsStueck(0);
}

double Bewehrung::GetAsvorhListe() const
{
    // Required-area items shown per piece only on arcs; elsewhere the whole area.
    if (AsErforderlich() && !AserfBogen())
        return GetAsvorh();
    return GetAsvorhElement();
}

Ttext Bewehrung::GetVerlegungInfo(int i) const
{
    Ttext t;
    if (!Eisen)
        return t;
    const BewVerlegung& v = *Verlegungen.at(i).get();
    if (AserfBogen())
        t.fmtcpy("%.2f %s", v.GetAnzahl() * Eisen->GetAs(0), v.GetEinheit());
    else if (AsErforderlich())
        t.fmtcpy("%s %s", static_cast<const char*>(Eisen->Name), v.GetEinheit());
    else {
        const std::string_view typ = v.TypeName();
        const Ttext label = v.GetBeschriftung(typ == "Einzel" || typ == "EinzelBogen", Eisen->GetBezeichnung(),
                                              Eisen->GetQuerLagerlaenge());
        t.fmtcpy("%s (%5.2f%s)", static_cast<const char*>(label), GetAsvorhVerlegung(i), v.GetEinheit());
    }
    return t;
}

Ttext Bewehrung::GetInfoText() const
{
    Ttext t;
    if (!Eisen)
        return t;
    if (InfoForm == "GesStk") {
        if (AsErforderlich())
            t.fmtcpy("%5.2f%s", GetAsGesStk(), "cm²");
        else
            t.fmtcpy("%d %s (%5.2f%s)", GetAnzahlGesamt(), static_cast<const char*>(Eisen->GetBezeichnung()),
                     GetAsGesStk(), "cm²");
        return t;
    }
    for (std::size_t i = 0; i < Verlegungen.size(); ++i)
        t.fmtcat("%s%s", i ? "; " : "", static_cast<const char*>(GetVerlegungInfo(static_cast<int>(i))));
    return t;
}

Ttext Bewehrung::GetEinheitText() const
{
    if (!Eisen || Verlegungen.empty())
        return Ttext();
    if (AsErforderlich() || Verlegungen.size() < 2 || InfoForm == "Cm2ProM")
        return Verlegungen.front()->GetEinheit();
    return "cm²";
}

Ttext Bewehrung::GetAsBeschriftung(int i) const
{
    Ttext t;
    if (!Eisen || i < 0 || i >= static_cast<int>(Verlegungen.size()))
        return "<Text></Text>";
    // An item that stands for a required area only is labelled with that area.
    if (Eisen->Liste == "As erforderlich") {
        t.fmtcpy("<Text>%.2f cm²</Text>", GetAsvorhAnzeige(i));
        return t;
    }
    const Ttext label = Verlegungen[i]->GetBeschriftung(true, Eisen->GetBezeichnung(), Eisen->GetQuerLagerlaenge());
    t.fmtcpy("<Text>%s</Text>", mavrost::xml::EncodeEntities(static_cast<const char*>(label), 0).c_str());
    return t;
}
