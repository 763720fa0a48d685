#include "calc/reinforcement/Bewehrung.h"

#include "xml/TextCoding.h"

#include <memory>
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

double Bewehrung::GetAsStab(int schenkel) const
{
    if (!Eisen)
        return 0;
    const BewBiegeform* form = Eisen->Laengs.Biegeform.get();
    if (schenkel == 0)
        schenkel = form ? form->Schnittigkeit() : 1;
    return Eisen->GetAs(0) * schenkel;
}

double Bewehrung::GetAsvorh(int schenkel) const
{
    const double asStab = GetAsStab(schenkel);
    double summe = 0;
    for (const Besitz<BewVerlegung>& v : Verlegungen)
        summe += v->GetAsFaktor() * asStab;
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

double Bewehrung::GetAsvorhAnzeige(int i) const
{
    const BewVerlegung& v = *Verlegungen.at(i).get();
    if (Eisen && Eisen->Liste == "As erforderlich" &&
        Verlegungen.front()->TypeName() == std::string_view("EinzelBogen"))
        return v.GetAnzahl() * Eisen->GetAs(0);
    return v.GetAsFaktor() * GetAsStab();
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
