// The bars in the two faces of the wall above the strip: horizontal bars along the strip in rows one
// above the other, placed by their ends, their cover to the face and the rows' height above the top.
#include "calc/reinforcement/managers/bewManSFAnschluss.h"

#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/Formularfeld.h"

#include <cmath>
#include <string>

namespace {

int Ausrichtung(const BewVerlegung& v)
{
    const auto* reihe = dynamic_cast<const BewVerlegungReihe*>(&v);
    return reihe ? reihe->Ausrichtung : 0;
}

bool Gleich(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

// The form places the first layout's rows at one face and every other layout's at the other, all at the first's
// place along the strip, height and spacing: an item laid otherwise would be moved by its unchanged form.
void Wandreihen(const Bewehrung& item, double c3)
{
    const BewVerlegung& l0 = *item.Verlegungen.front().get();
    const BewStrecke& s0 = l0.Strecke;
    for (std::size_t i = 0; i < item.Verlegungen.size(); ++i) {
        const BewVerlegung& v = *item.Verlegungen[i].get();
        const BewStrecke& s = v.Strecke;
        const double x = i == 0 ? s0.von.x : 2 * c3 - s0.von.x;
        if (!Gleich(s.von.x, x) || !Gleich(s.bis.x, x) || !Gleich(s.von.y, s0.von.y) || !Gleich(s.bis.y, s0.von.y) ||
            !Gleich(s.von.z, s0.von.z) || !Gleich(s.bis.z, s0.bis.z) || !Gleich(v.GetAbstand(), l0.GetAbstand()) ||
            Ausrichtung(v) != Ausrichtung(l0))
            throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) +
                               "\" liegt nicht in Reihen gleicher Lage an den beiden Wandseiten, wie sie das Formular "
                               "der Wandbewehrung des Streifenfundaments zeigt.");
    }
}

}  // namespace

Ttext bewManSFAnschluss::PositionToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& l0 = ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    Wandreihen(item, g.c3);
    const double ds = item.Eisen->GetDs(0);
    const BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    const double C = f.GetAussenmass(Laengsschenkel(f), ds);
    const BewStrecke& s = l0.Strecke;
    const int code = Ausrichtung(l0);
    Ttext form;
    form.fmtcat("<BewMan><Bereich Name='Position-Verlegung'><Bereich Name='Position' "
                "Hilfe='Fundamente/BewMan/FundPosition'><head>Position</head><la Bezeichnung='a' Einheit='cm'>%f</la>"
                "<lb Bezeichnung='b' Einheit='cm'>%f</lb><Betondeckung Bezeichnung='c' Einheit='cm'>%f</Betondeckung>"
                "<lC Info='Ja' Bezeichnung='C' Einheit='cm'>%f</lC></Bereich>",
                s.von.y + g.LaengeY / 2, g.LaengeY / 2 - s.von.y - C, g.c1 / 2 + g.c3 - (ds / 2 + s.von.x), C);
    form.fmtcat("<Bereich Name='Verlegung' Hilfe='Fundamente/BewMan/BügelVerlegung'><head>Verlegung</head>"
                "<lAbstand Bezeichnung='s' Einheit='cm'>%f</lAbstand>"
                "<lAusrichtungOU Bezeichnung='Ausr.'>%s</lAusrichtungOU>"
                "<lVera Bezeichnung='a' Einheit='cm'>%f</lVera><lVerb Bezeichnung='b' Einheit='cm'>%f</lVerb>",
                l0.GetAbstand(),
                code == 0       ? "mittig"
                    : code == 1 ? "oben"
                                : "unten",
                s.von.z - g.h / 2, s.bis.z - s.von.z);
    FlaechenToForm(form, item);
    form.fmtcat("</Bereich></Bereich></BewMan>");
    return form;
}

void bewManSFAnschluss::PositionFromForm(XMLParser& doc, Bewehrung& item) const
{
    ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    LeseEisenListe(doc, item);
    const double ds = item.Eisen->GetDs(0);
    const double la = BereichZahl(doc, DialogBereich(kPositionVerlegungPosition), "la");
    const double lb = BereichZahl(doc, DialogBereich(kPositionVerlegungPosition), "lb");
    const double c = BereichZahl(doc, DialogBereich(kPositionVerlegungPosition), "Betondeckung");
    // Without the area of the rows their heights and spacing stay.
    const bool verlegung = BereichBetreten(doc, DialogBereich(kPositionVerlegungVerlegung));
    double a = 0, b = 0, s = 0;
    Ttext wort;
    if (verlegung) {
        a = FeldZahl(doc, "lVera");
        b = FeldZahl(doc, "lVerb");
        s = FeldZahl(doc, "lAbstand");
        wort = FeldWort(doc, "lAusrichtungOU");
    }
    doc.ResetPosition();
    for (std::size_t i = 0; i < item.Verlegungen.size(); ++i) {
        BewVerlegung& v = *item.Verlegungen[i].get();
        // The first layout at the face x = c3 + c1/2, the others at the face x = c3 - c1/2.
        v.Strecke.von.x = v.Strecke.bis.x = i == 0 ? g.c1 / 2 + g.c3 - c - ds / 2 : g.c3 - g.c1 / 2 + c + ds / 2;
        // From the foundation's end at y = -LY/2, as the form shows a.
        v.Strecke.von.y = v.Strecke.bis.y = la - g.LaengeY / 2;
        if (!verlegung)
            continue;
        v.Strecke.von.z = g.h / 2 + a;
        v.Strecke.bis.z = g.h / 2 + a + b;
        if (auto* reihe = dynamic_cast<BewVerlegungReihe*>(&v))
            reihe->Ausrichtung = wort == "mittig" ? BewVerlegungReihe::mittig
                : wort == "oben"                  ? BewVerlegungReihe::rechts
                                                  : BewVerlegungReihe::links;
        AbstandSetzen(v, s);
    }
    BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    f.SetAussenmass(Laengsschenkel(f), g.LaengeY - la - lb, ds);
    FormAuffrischen(doc, PositionToForm(doc, item));
}
