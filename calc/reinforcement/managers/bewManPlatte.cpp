#include "calc/reinforcement/managers/bewManPlatte.h"

#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/BewManVerknuepfung.h"
#include "calc/reinforcement/managers/Formularfeld.h"
#include "xml/TextCoding.h"

#include <string_view>

namespace {

bool Form(const Bewehrung& item, const char* typ)
{
    return std::string_view(item.Eisen->Laengs.Biegeform->TypeName()) == typ;
}

bool Lage(const Bewehrung& item)
{
    return item.Funktion == 5 || item.Funktion == 6 || item.Funktion == 9 || item.Funktion == 10;
}

// The layer a layer lies on; a layer placed from nothing is refused.
Bewehrung Partner(XMLParser& doc, const Bewehrung& item, const Ttext& bezug)
{
    Bewehrung partner;
    if (!BewMan::HoleBewehrung(doc, partner, bezug) || !partner.Eisen || !partner.Eisen->Laengs.Biegeform ||
        partner.Verlegungen.empty())
        throw BewManFehler("Die Lage \"" + std::string(item.Name) + "\" bezieht sich mit Bezug \"" +
                           std::string(bezug) + "\" auf keine Bewehrung mit Stab und Verlegung.");
    return partner;
}

}  // namespace

Ttext bewManPlatte::LageToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& v = ErsteVerlegung(item);
    const Bewehrung partner = Partner(doc, item, item.Bezug);
    const BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    Ttext form;
    form.fmtcat("<BewMan><Bereich Name='Form-Position'><Bereich Name='Form' Hilfe='BewWahlUnten'><head>Eisen</head>"
                "<lA Bezeichnung='A' Einheit='cm'>%f</lA></Bereich><Bereich Name='Position'><head>Position</head>"
                "<Bezug Bezeichnung='Bezug'>%s</Bezug><Bewliegt Bezeichnung='Bew liegt'>%s</Bewliegt>",
                f.AnzahlLaengen() > 1 ? f.GetLaenge(1) : 0.0, Kodiert(item.Bezug).c_str(),
                v.Strecke.von.z > partner.Verlegungen[0]->Strecke.von.z ? "oberhalb" : "unterhalb");
    if (std::string_view(v.TypeName()) == "Reihe")
        form.fmtcat("<lAbstand Bezeichnung='Abstand' Einheit='cm'>%f</lAbstand>", v.GetAbstand());
    else
        form.fmtcat("<lAnzahl Bezeichnung='Anzahl' Einheit='Stk'>%f</lAnzahl>", v.GetAsFaktor());
    form.fmtcat("<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>%f</lAsvorh>"
                "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf></Bereich>",
                item.GetAsvorhAnzeige(0), v.Aserf);
    EisenWerteToForm(form, item);
    form.fmtcat("</Bereich>");
    EntwicklerToForm(form, item);
    form.fmtcat("</BewMan>");
    return form;
}

void bewManPlatte::LageFromForm(XMLParser& doc, Bewehrung& item) const
{
    BewVerlegung& v = ErsteVerlegung(item);
    const std::string bereich = std::string(FormPfad) + "/Bereich[@Name='Form-Position']/Bereich[@Name='";
    Ttext konstruktiv = item.Konstruktiv ? "ja" : "nein", bewliegt, bezug = item.Bezug;
    if (BereichBetreten(doc, bereich + "Form']") && FeldText(doc, "Konstruktiv"))
        konstruktiv = FeldWort(doc, "Konstruktiv");
    const bool reihe = std::string_view(v.TypeName()) == "Reihe";
    double abstand = v.GetAbstand(), anzahl = v.GetAnzahl();
    if (BereichBetreten(doc, bereich + "Position']")) {
        bewliegt = FeldWort(doc, "Bewliegt");
        bezug = FeldWort(doc, "Bezug");
        if (reihe)
            abstand = Abstand(FeldZahl(doc, "lAbstand"));
        else
            anzahl = FeldZahl(doc, "lAnzahl");
    }
    doc.ResetPosition();
    EisenWerteUebernehmen(doc, item);
    const double d = item.Eisen->GetDs(0);
    // The partner the form names: an edited Bezug places the layer on the new partner.
    const Bewehrung partner = Partner(doc, item, bezug);
    const double dL = partner.Eisen->GetDs(0);
    const BewStrecke& l = partner.Verlegungen[0]->Strecke;
    const BewBiegeform& pf = *partner.Eisen->Laengs.Biegeform.get();
    const double e = std::string_view(pf.TypeName()) == "41" ? pf.GetMasse41(dL).at(2)
        : pf.AnzahlLaengen() > 1                             ? pf.GetLaenge(1)
                                                             : 0.0;
    const double s = bewliegt == "unterhalb" ? -1 : 1;
    v.Strecke.von = {l.von.x + d / 2, l.von.y - dL / 2, l.von.z + s * dL / 2 + s * d / 2};
    v.Strecke.bis = {l.bis.x + e - d / 2, l.von.y - dL / 2, l.bis.z + s * dL / 2 + s * d / 2};
    v.Achse.Stab = partner.Verlegungen[0]->Achse.Stab;
    item.Bezug = bezug;
    if (reihe)
        v.SetAbstand(abstand);
    else
        v.SetAnzahl(anzahl);
    item.Konstruktiv = konstruktiv == "ja";
    item.Eisen->Laengs.Biegeform->ErzeugeStab(l.bis.y - l.von.y + dL, 0, 0, 0, 0, 0);
}

Ttext bewManPlatte::FormAusDokument(XMLParser& doc, const Ttext& name)
{
    const Bewehrung item = ZuBearbeiten(doc, name);
    if (!(item.Eisen->Liste == "As erforderlich")) {
        if (Lage(item))
            return LageToForm(doc, item);
        if (Form(item, "Gerade") || Form(item, "41"))
            return StabFormular(doc, item);
    }
    throw BewManFehler("Für die Bewehrung \"" + std::string(name) +
                       "\" hat das Bewehrungsformular der Platten kein Formular.");
}

void bewManPlatte::DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element)
{
    ItemAnwenden(doc, name, element, [&](Bewehrung& item) {
        if (item.Eisen->Liste == "As erforderlich")
            return false;
        bool angewandt = false;
        if (Form(item, "Gerade")) {
            FormPositionVerlegungFromForm(doc, item);
            angewandt = true;
        }
        if (Lage(item)) {
            LageFromForm(doc, item);
            angewandt = true;
        }
        if (Form(item, "41")) {
            Form41FromForm(doc, item);
            angewandt = true;
        }
        return angewandt;
    });
}
