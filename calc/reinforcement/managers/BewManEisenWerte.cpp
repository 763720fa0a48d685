// The bar-value area of the forms, the pseudo bar of an area and the developer area.
#include "calc/reinforcement/managers/BewMan.h"

#include "calc/reinforcement/managers/Formularfeld.h"
#include "xml/TextCoding.h"

#include <array>

namespace {

const BewDefinition kOhneDefinition;

const BewDefinition& Laengsdefinition(const Bewehrung& item)
{
    const BewDefinition* d = item.Eisen ? item.Eisen->GetDefinition(0) : nullptr;
    return d ? *d : kOhneDefinition;
}

void Laenge(Ttext& form, const char* feld, const char* bezeichnung, double wert)
{
    form.fmtcat("<%s Bezeichnung='%s' Einheit='cm'>%f</%s>", feld, bezeichnung, wert, feld);
}

// The shape values of the developer area, measured for diameter 0.
void EntwicklerForm(Ttext& form, const Bewehrung& item)
{
    const BewBiegeform* f = item.Eisen ? item.Eisen->Laengs.Biegeform.get() : nullptr;
    if (!f)
        return;
    const char* const buchstaben[] = {"lA", "lB", "lC", "lD", "lE"};
    const char* const zeichen[] = {"A", "B", "C", "D", "E"};
    // The outside dimensions of the first legs, as far as the shape has them.
    auto reihe = [&](int anzahl) {
        for (int i = 0; i < anzahl && i < f->AnzahlLaengen(); ++i)
            Laenge(form, buchstaben[i], zeichen[i], f->GetAussenmass(i, 0));
    };
    // A shape read with fewer legs than its kind has shows what it has.
    const int n = f->AnzahlLaengen();
    if (Ttext(f->TypeName()) == "Bügel" && n >= 3) {
        const std::vector<double> m = f->GetMasseBuegel(0);
        Laenge(form, "Breite", "Breite", m[0]);
        Laenge(form, "Hoehe", "Hoehe", m[1]);
        Laenge(form, "Haken", "Haken", m[2]);
        form.fmtcat("<HakenWinkel Bezeichnung='HakenWinkel' Einheit='°'>%f</HakenWinkel>", m[3]);
        return;
    }
    switch (item.Funktion) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 9:
    case 10:
    case 16:
        if (n > 1)
            Laenge(form, "lA", "A", f->GetLaenge(1));
        return;
    case 12:
    case 13: {
        if (n < 4)
            return;
        std::array<double, 8> m {};
        f->GetMasseGekroepft(0, m);
        Laenge(form, "lA", "A", m[0]);
        Laenge(form, "KB", "KB", m[4]);
        Laenge(form, "KL", "KL", m[5]);
        Laenge(form, "lB", "B", m[2]);
        return;
    }
    case 99:
        reihe(3);
        return;
    default:
        reihe(5);
    }
}

}  // namespace

void BewMan::EisenWerteToForm(Ttext& form, const Bewehrung& item)
{
    const BewDefinition& d = Laengsdefinition(item);
    const Ttext liste = item.Eisen ? item.Eisen->Liste : Ttext();
    const Ttext typ = item.Eisen ? item.Eisen->Typ : Ttext();
    const Ttext name = item.Eisen ? item.Eisen->GetName() : Ttext();
    form.fmtcat("<Bereich Name='EisenWerte'><head>Eisen</head>"
                "<EisenListe Bezeichnung='EisenListe'>%s</EisenListe>"
                "<EisenTyp Bezeichnung=''>%s</EisenTyp>"
                "<Name Bezeichnung='&#0216;' EisenNameDurchmesser='EisenName'>%s</Name>"
                "<ds Bezeichnung='ds'>%f</ds><As Bezeichnung='As'>%f</As>"
                "<Gewicht Bezeichnung='Gewicht'>%f</Gewicht><Lagerl Bezeichnung='Lagerl'>%f</Lagerl>"
                "<Lage Bezeichnung='Lage'>%d</Lage></Bereich>",
                Kodiert(liste).c_str(), Kodiert(typ).c_str(), Kodiert(name).c_str(), d.ds, d.As, d.Gewicht,
                d.Lagerlaenge, item.Lage);
}

void BewMan::EisenWerteFromForm(XMLParser& doc, Ttext& name, double& as, double& ds, double& gewicht,
                                double& lagerlaenge) const
{
    if (!BereichBetreten(doc, std::string(FormPfad) + "/Bereich[@Name='Form-Position']/Bereich[@Name='EisenWerte']"))
        return;
    name = FeldWort(doc, "Name");
    as = FeldZahl(doc, "As");
    ds = FeldZahl(doc, "ds");
    gewicht = FeldZahl(doc, "Gewicht");
    // The area is written with Lagerl; a page may send it back under the document's Lagerlänge.
    lagerlaenge = FeldText(doc, "Lagerlänge") ? FeldZahl(doc, "Lagerlänge") : FeldZahl(doc, "Lagerl");
    doc.ResetPosition();
}

bool BewMan::EisenWerteUebernehmen(XMLParser& doc, Bewehrung& item) const
{
    if (!item.Eisen ||
        !BereichBetreten(doc, std::string(FormPfad) + "/Bereich[@Name='Form-Position']/Bereich[@Name='EisenWerte']"))
        return false;
    const BewDefinition d = Laengsdefinition(item);
    WahlListeEintrag eintrag;
    eintrag.Name = item.Eisen->GetName();
    eintrag.As = d.As;
    eintrag.ds = d.ds;
    eintrag.Gewicht = d.Gewicht;
    eintrag.Lagerlaenge = d.Lagerlaenge;
    EisenWerteFromForm(doc, eintrag.Name, eintrag.As, eintrag.ds, eintrag.Gewicht, eintrag.Lagerlaenge);
    item.SetEisenDefinition(eintrag);
    return true;
}

void BewMan::LeseAsWert(Bewehrung& item, double as)
{
    Ttext text;
    text.fmtcpy("%.2f", as);
    if (!item.Eisen)
        item.SetEisenTyp("Stab");
    const BewDefinition alt = Laengsdefinition(item);
    BewDefinition neu;
    neu.Set(text, as, alt.ds, alt.Gewicht, alt.Lagerlaenge);
    item.Eisen->Name = text;
    item.Eisen->Laengs.SetDefinition(neu);
}

void BewMan::EntwicklerToForm(Ttext& form, const Bewehrung& item)
{
    form.fmtcat("<Bereich Name='Entwickler'><Bereich Name='Entwickler'><head>Form</head>");
    EntwicklerForm(form, item);
    form.fmtcat("</Bereich>");
    for (const Besitz<BewVerlegung>& v : item.Verlegungen) {
        const B3dPoint a = v->Strecke.von, b = v->Strecke.bis;
        form.fmtcat("<Bereich Name='Verlegung'><head>Verlegung</head>"
                    "<vonx Bezeichnung='von x' Einheit='cm'>%f</vonx><vony Bezeichnung='von y' Einheit='cm'>%f</vony>"
                    "<vonz Bezeichnung='von z' Einheit='cm'>%f</vonz><bisx Bezeichnung='bis x' Einheit='cm'>%f</bisx>"
                    "<bisy Bezeichnung='bis y' Einheit='cm'>%f</bisy><bisz Bezeichnung='bis z' Einheit='cm'>%f</bisz>"
                    "</Bereich>",
                    a.x, a.y, a.z, b.x, b.y, b.z);
    }
    form.fmtcat("</Bereich>");
}
