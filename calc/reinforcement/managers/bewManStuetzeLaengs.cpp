// The column's cranked longitudinal bars: by their count (Funktion 13) or by their distance d to a
// linked item or to the section's faces (Funktion 12), and back.
#include "calc/reinforcement/managers/bewManStuetze.h"

#include "calc/reinforcement/BewAuswahl.h"
#include "calc/reinforcement/BewStababstand.h"
#include "calc/reinforcement/BewToleranz.h"
#include "calc/reinforcement/managers/BewManGekroepft.h"
#include "calc/reinforcement/managers/BewManQuerschnitt.h"
#include "calc/reinforcement/managers/BewManVerknuepfung.h"
#include "calc/reinforcement/managers/Formularfeld.h"
#include "xml/TextCoding.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// The hook without its direction, which the reader takes from the bar as it was.
void HakenToForm(Ttext& form, const Bewehrung& item, const BewManKroepfung& k)
{
    form.fmtcat("<Haken Info='Ja' Bezeichnung='z' sub='H' Einheit='cm'>%f</Haken>"
                "<HakenEin Bezeichnung='z' sub='H'>%s</HakenEin>"
                "<HakenWinkel Bezeichnung='w' sub='H' Einheit='°'>%d</HakenWinkel>"
                "<Konstruktiv Bezeichnung='Konstruktiv'>%s</Konstruktiv>",
                k.zH, HakenEin(k.zH), std::abs(static_cast<int>(k.wH)), item.Konstruktiv ? "ja" : "nein");
}

void FlaechenToForm(Ttext& form, const Bewehrung& item)
{
    form.fmtcat("<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>%f</lAsvorh>"
                "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf>",
                item.GetAsvorhAnzeige(0), ErsteVerlegung(item).Aserf);
}

// -1 for bars shown from below, whose distance is measured from the lower face.
double Seite(const Bewehrung& item)
{
    return item.Darstellung == "unten" ? -1 : 1;
}

// The distance d of the first layout's bar: from the linked item, else from the face it is shown from.
double Stababstand(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& v = ErsteVerlegung(item);
    const BewManQuerschnitt q = QuerschnittLesen(doc, item.Bezug);
    const double ds = item.Eisen->GetDs(0), s = Seite(item);
    Bewehrung l;
    Ttext regel;
    if (!BewMan::LinkRegeln(doc, item, l, "ld", regel) || !l.Eisen || l.Verlegungen.empty())
        return s * (q.VerschiebungZ + s * q.h / 2 - v.Strecke.von.z) - ds / 2;
    const double dl = l.Eisen->GetDs(0);
    return regel == "Norm" ? MinStababstand(std::max(dl, ds))
                           : std::abs(l.Verlegungen[0]->Strecke.von.y + dl / 2 - (v.Strecke.von.y - ds / 2));
}

bool Winkel(double w, double soll)
{
    return std::abs(w - soll) < BewTol::zero;
}

}  // namespace

Ttext bewManStuetze::LaengsToForm(const Bewehrung& item)
{
    const BewManKroepfung k = KroepfungLesen(item);
    const BewVerlegung& v = ErsteVerlegung(item);
    Ttext form;
    form.fmtcat("<BewMan><Bereich Name='Form-Position'><Bereich Name='Form' Hilfe='BewWahlUnten'><head>Eisen</head>");
    KroepfungToForm(form, k);
    HakenToForm(form, item, k);
    form.fmtcat("<dx Bezeichnung='c' Einheit='cm'>%f</dx></Bereich><Bereich Name='Position'><head>Position</head>"
                "<Bezug Bezeichnung='Bezug'>%s</Bezug><lAnzahl Bezeichnung='Anzahl' Einheit='Stk'>%f</lAnzahl>",
                v.Strecke.von.x, Kodiert(item.Bezug).c_str(), v.GetAsFaktor());
    FlaechenToForm(form, item);
    form.fmtcat("</Bereich>");
    EisenWerteToForm(form, item);
    form.fmtcat("</Bereich>");
    EntwicklerToForm(form, item);
    form.fmtcat("</BewMan>");
    return form;
}

void bewManStuetze::LaengsFromForm(XMLParser& doc, Bewehrung& item) const
{
    const BewManKroepfform w = KroepfformLesen(doc, std::string(FormPfad), item, "Haken");
    Ttext bezug = item.Bezug;
    double anzahl = -1;
    if (BereichBetreten(doc, std::string(FormPfad) + "/Bereich[@Name='Form-Position']/Bereich[@Name='Position']")) {
        bezug = FeldWort(doc, "Bezug");
        if (FeldText(doc, "lAnzahl"))
            anzahl = FeldZahl(doc, "lAnzahl");
    }
    doc.ResetPosition();
    const double dsAlt = item.Eisen->GetDs(0);
    EisenWerteUebernehmen(doc, item);
    // A new diameter moves the bars by half its change, as the selection does.
    BewAuswahl auswahl;
    const BewVerlegungsStrecke& erste = ErsteVerlegung(item).Strecke;
    auswahl.Faktor = {erste.VerschiebungsFaktorX, erste.VerschiebungsFaktorY, erste.VerschiebungsFaktorZ};
    const double ds = item.Eisen->GetDs(0);
    const char* typ = item.Eisen->Laengs.Biegeform->TypeName();
    for (Besitz<BewVerlegung>& v : item.Verlegungen) {
        v->Strecke.von = auswahl.GetVersatz(v->Strecke.von, dsAlt, ds, typ);
        v->Strecke.bis = auswahl.GetVersatz(v->Strecke.bis, dsAlt, ds, typ);
    }
    auswahl.PruefeFormGrenzen(item, dsAlt, 0);
    item.Bezug = bezug;
    Bewehrung bezugsitem;
    Ttext regel;
    if (LinkRegeln(doc, item, bezugsitem, "Bezug", regel))
        BewAuswahl().UebernehmeStrecke(item, bezugsitem);
    // The form shows a row's bars per metre: its count is its spacing's, which this form does not edit.
    if (anzahl >= 0)
        for (Besitz<BewVerlegung>& v : item.Verlegungen)
            if (std::string_view(v->TypeName()) != "Reihe")
                v->SetAnzahl(anzahl);
    item.Konstruktiv = w.Konstruktiv == "ja";
    KroepfungSetzen(item, w.Masse);
}

Ttext bewManStuetze::StuetzeLaengsToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewManKroepfung k = KroepfungLesen(item);
    const BewVerlegung& v = ErsteVerlegung(item);
    const double d = Stababstand(doc, item);
    Ttext form;
    form.fmtcat("<BewMan><Bereich Name='Form-Position' Hilfe='BewManTrägerBugel51'><Bereich Name='Form'>"
                "<head>Eisen</head>");
    KroepfungToForm(form, k);
    HakenToForm(form, item, k);
    form.fmtcat("<Stab Bezeichnung='Stab'>%s</Stab><dx Bezeichnung='c' Einheit='cm'>%f</dx></Bereich>",
                Kodiert(v.Achse.Stab).c_str(), v.Strecke.von.x);
    EisenWerteToForm(form, item);
    form.fmtcat("<Bereich Name='Position'><head>Position</head><Bezug Bezeichnung='Bezug'>%s</Bezug>"
                "<ld Bezeichnung='d' Einheit='cm'>%f</ld>",
                Kodiert(item.Bezug).c_str(), d);
    FlaechenToForm(form, item);
    form.fmtcat("</Bereich></Bereich>");
    EntwicklerToForm(form, item);
    form.fmtcat("</BewMan>");
    return form;
}

void bewManStuetze::StuetzeLaengsFromForm(XMLParser& doc, Bewehrung& item) const
{
    const BewManKroepfform w = KroepfformLesen(doc, std::string(FormPfad), item, "Haken");
    Ttext bezug = item.Bezug;
    // Without the Position area the bar keeps its distance.
    double d = Stababstand(doc, item);
    if (BereichBetreten(doc, std::string(FormPfad) + "/Bereich[@Name='Form-Position']/Bereich[@Name='Position']")) {
        bezug = FeldWort(doc, "Bezug");
        d = FeldZahl(doc, "ld");
    }
    doc.ResetPosition();
    const BewManQuerschnitt q = QuerschnittLesen(doc, bezug);
    EisenWerteUebernehmen(doc, item);
    item.Bezug = bezug;
    const double ds = item.Eisen->GetDs(0), s = Seite(item);
    Bewehrung l;
    Ttext regel;
    const bool verknuepft = LinkRegeln(doc, item, l, "ld", regel) && l.Eisen && !l.Verlegungen.empty();
    // The inverse of the writer: measured from the face the bar is shown from.
    double py = s * (q.b / 2 - d - ds / 2), pz = q.VerschiebungZ + s * (q.h / 2 - d - ds / 2);
    if (verknuepft) {
        const double dl = l.Eisen->GetDs(0);
        const B3dPoint& p = l.Verlegungen[0]->Strecke.von;
        const double d3 = regel == "Norm" ? MinStababstand(std::max(dl, ds)) : d;
        pz = p.z + dl / 2 + d3 + ds / 2;
        py = p.y + dl / 2 + d + ds / 2;
    }
    if (std::abs(ErsteVerlegung(item).GetAsFaktor() - 1.0) < BewTol::zero) {
        // One bar a layout: the corner its turn names.
        for (Besitz<BewVerlegung>& v : item.Verlegungen) {
            const double r = v->Verdrehung;
            const double sy = Winkel(r, 45) || Winkel(r, -45) ? 1 : -1;
            const double sz = Winkel(r, 45) || Winkel(r, 135) ? 1 : -1;
            v->Strecke.von = v->Strecke.bis = {w.dx, sy * py, sz * pz};
        }
    } else if (verknuepft && regel == "Norm")
        BewAuswahl().PositioniereMatte(l, item);
    item.Konstruktiv = w.Konstruktiv == "ja";
    KroepfungSetzen(item, w.Masse);
}
