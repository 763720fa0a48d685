// The form of the L-shaped starter bars: legs and hook, and where they stand beside the column.
#include "calc/reinforcement/managers/bewManPFAnschluss.h"

#include "calc/reinforcement/managers/Formularfeld.h"

namespace {

// Layouts in a line along y stand beside the column faces across x.
bool EntlangY(const BewVerlegung& v)
{
    return v.Richtung == 0 || v.Richtung == 180;
}

}  // namespace

Ttext bewManPFAnschluss::LEisenToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& l0 = ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    const double ds = item.Eisen->GetDs(0);
    const std::vector<double> m = item.Eisen->Laengs.Biegeform->GetMasseLEisen(ds);
    const double D = m[0], C = m[1], E = m[4], w = m[5];
    const double t = C != 0 ? ds / 2 : 0;
    const double c = l0.Strecke.von.z + g.h / 2 - t;
    // Bars on a circle stand at their radius from the column's axis, as the reader places them.
    const double b = IstBogen(l0) ? g.c1 / 2 - l0.GetRadius() - ds / 2
        : EntlangY(l0)            ? g.c1 / 2 + l0.Strecke.RefPktX - l0.Strecke.von.x - ds / 2
                                  : g.c2 / 2 + l0.Strecke.RefPktY - l0.Strecke.von.y - ds / 2;
    Ttext form;
    LEisenSchenkelToForm(form, m);
    form.fmtcat("<HakenEin Bezeichnung='z' sub='H'>%s</HakenEin>"
                "<HakenWinkel Bezeichnung='w' sub='H' Einheit='°'>%d</HakenWinkel></Bereich>",
                E > 0 ? "Ein" : "Aus", static_cast<int>(w) * LEisenRichtung(item));
    form.fmtcat("<Bereich Name='Position' Hilfe='Fundamente/BewMan/LEisenPosition'><head>Position</head>"
                "<lH Bezeichnung='H' Einheit='cm'>%f</lH><lb Bezeichnung='b' Einheit='cm'>%f</lb>"
                "<lc Bezeichnung='c' Einheit='cm'>%f</lc>"
                "<lAnzahl Bezeichnung='Anzahl' Einheit='Stk'>%f</lAnzahl>",
                D - (g.h - c), b, c, l0.GetAsFaktor());
    form.fmtcat("<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>%f</lAsvorh>"
                "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf>"
                "</Bereich></Bereich></BewMan>",
                item.GetAsvorhAnzeige(0), l0.Aserf);
    return form;
}

void bewManPFAnschluss::LEisenFromForm(XMLParser& doc, Bewehrung& item) const
{
    ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    const LEisenWerte f = LeseLEisenForm(doc);
    const double A = f.A, B = f.B, C = f.C, w = f.w, H = f.H, b = f.b, c = f.c, n = f.n;
    // The form shows the hook angle without its sign: the hook keeps the side it was bent to.
    const int s = LEisenRichtung(item);
    BewBiegeform& schenkel = *item.Eisen->Laengs.Biegeform.get();
    schenkel.SetWinkelLEisen(s * w);
    LeseEisenListe(doc, item);
    const double ds = item.Eisen->GetDs(0);

    BewVerlegung& l0 = *item.Verlegungen.front().get();
    const bool bogen = IstBogen(l0);
    const double t0 = EntlangY(l0) ? g.c2 / 2 + l0.Strecke.RefPktY - l0.Strecke.von.y
                                   : g.c1 / 2 + l0.Strecke.RefPktX - l0.Strecke.von.x;
    if (bogen)
        l0.SetRadius(g.c1 / 2 - b - ds / 2);
    else {
        const double x0 = l0.Strecke.RefPktX, y0 = l0.Strecke.RefPktY;
        const double e1 = g.c1 / 2 - (ds / 2 + b), e2 = g.c2 / 2 - (ds / 2 + b);
        for (std::size_t i = 0; i < item.Verlegungen.size(); ++i) {
            BewVerlegung& v = *item.Verlegungen[i].get();
            // The second layout stands at the opposite face.
            const double f = i == 1 ? -1 : 1;
            if (EntlangY(v)) {
                v.Strecke.von = {x0 + f * e1, y0 + g.c2 / 2 - t0, v.Strecke.von.z};
                v.Strecke.bis = {x0 + f * e1, y0 - g.c2 / 2 + t0, v.Strecke.bis.z};
            } else {
                v.Strecke.von = {x0 + g.c1 / 2 - t0, y0 + f * e2, v.Strecke.von.z};
                v.Strecke.bis = {x0 - g.c1 / 2 + t0, y0 + f * e2, v.Strecke.bis.z};
            }
            v.SetAnzahl(n);
        }
    }
    const double tC = C != 0 ? ds / 2 : 0;
    for (Besitz<BewVerlegung>& v : item.Verlegungen) {
        v->Strecke.von.z = c + tC - g.h / 2;
        // An arc's end point lies 1 cm above its start, so that its line is not of length 0.
        v->Strecke.bis.z = bogen ? v->Strecke.von.z + 1 : v->Strecke.von.z;
    }
    const double D = H + g.h - c;
    const double E = f.hakenEin == "Aus" ? 0.0 : schenkel.GetAussenmass(0, ds);
    schenkel.SetMasseLEisen(D, C, B, A, E, s * w, ds);
    FormAuffrischen(doc, LEisenToForm(doc, item));
}

bewManPFAnschluss::LEisenWerte bewManPFAnschluss::LeseLEisenForm(XMLParser& doc)
{
    LEisenWerte f;
    if (BereichBetreten(doc, DialogBereich(kFormPositionForm))) {
        f.A = FeldZahl(doc, "lA");
        f.B = FeldZahl(doc, "lB");
        f.C = FeldZahl(doc, "lC");
        f.hakenEin = FeldWort(doc, "HakenEin");
        f.w = FeldZahl(doc, "HakenWinkel");
        if (BereichBetreten(doc, DialogBereich(kFormPositionPosition))) {
            f.H = FeldZahl(doc, "lH");
            f.b = FeldZahl(doc, "lb");
            f.c = FeldZahl(doc, "lc");
            f.n = FeldZahl(doc, "lAnzahl");
        }
    }
    doc.ResetPosition();
    return f;
}

void bewManPFAnschluss::LEisenSchenkelToForm(Ttext& form, const std::vector<double>& m)
{
    form.fmtcat("<BewMan><Bereich Name='Form-Position'><Bereich Name='Form' Hilfe='Fundamente/BewMan/LEisenForm'>"
                "<head>Form</head><lA Bezeichnung='A' Einheit='cm'>%f</lA><lB Bezeichnung='B' Einheit='cm'>%f</lB>"
                "<lC Bezeichnung='C' Einheit='cm'>%f</lC><lD Info='Ja' Bezeichnung='D' Einheit='cm'>%f</lD>"
                "<lE Info='Ja' Bezeichnung='z' sub='H' Einheit='cm'>%f</lE>",
                m[3], m[2], m[1], m[0], m[4]);
}
