#include "calc/reinforcement/Bewehrung.h"

#include "xml/TextCoding.h"

#include <string>
#include <string_view>

Bewehrung& Bewehrung::operator=(const Bewehrung& other)
{
    if (this == &other)
        return *this;
    Name = other.Name;
    Funktion = other.Funktion;
    ZugDruck = other.ZugDruck;
    Lage = other.Lage;
    Bezug = other.Bezug;
    Bezeichnung = other.Bezeichnung;
    Typ = other.Typ;
    Konstruktiv = other.Konstruktiv;
    Rand = other.Rand;
    BemForm = other.BemForm;
    InfoForm = other.InfoForm;
    WahlParam = other.WahlParam;
    Darstellung = other.Darstellung;
    AsMin = other.AsMin;
    PosNr = other.PosNr;
    Arbeitswert1 = other.Arbeitswert1;
    Arbeitswert2 = other.Arbeitswert2;
    LaengeVorn = other.LaengeVorn;
    LaengeNach = other.LaengeNach;
    Vorn = other.Vorn;
    Nach = other.Nach;
    Eisen = other.Eisen;
    Verlegungen = other.Verlegungen;
    return *this;
}

Bewehrung::~Bewehrung()
{
    Verlegungen.clear();
    Eisen.reset();
}

double Bewehrung::GetAsStab() const
{
    if (!Eisen)
        return 0;
    const BewBiegeform* form = Eisen->Laengs.Biegeform.get();
    return Eisen->GetAs(0) * (form ? form->Schnittigkeit() : 1);
}

double Bewehrung::GetAsvorhAnzeige(int i) const
{
    const BewVerlegung& v = *Verlegungen.at(i).get();
    if (Eisen && Eisen->Liste == "As erforderlich" && Verlegungen.front()->TypeName() == std::string_view("EinzelBogen"))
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
