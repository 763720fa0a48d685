// The form of the U-shaped starter bars: the hook, the height above the top and the cover from
// the column face; each layout is one point in plan.
#include "calc/reinforcement/managers/bewManPFAnschluss.h"

#include "calc/reinforcement/managers/Formularfeld.h"

Ttext bewManPFAnschluss::UEisenPositionToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& l0 = ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    const double ds = item.Eisen->GetDs(0);
    const std::vector<double> m = item.Eisen->Laengs.Biegeform->GetMasseNadel(ds);
    const double k = m[1] != 0 ? ds / 2 : 0;
    const double b = l0.Richtung == 0 ? g.c1 / 2 + l0.Strecke.RefPktX - l0.Strecke.von.x - ds / 2
                                      : g.c2 / 2 + l0.Strecke.RefPktY - l0.Strecke.von.y - ds / 2;
    Ttext form;
    form.fmtcat("<BewMan><Bereich Name='Form-Position'><Bereich Name='Form' Hilfe='Fundamente/BewMan/UEisenPosition'>"
                "<head>Form</head><HakenEin Bezeichnung='z' sub='H'>%s</HakenEin>"
                "<HakenWinkel Bezeichnung='w' sub='H' Einheit='°'>%d</HakenWinkel>"
                "<lE Info='Ja' Bezeichnung='z' sub='H' Einheit='cm'>%f</lE></Bereich>",
                m[3] > 0 ? "Ein" : "Aus", static_cast<int>(m[4]), m[3]);
    form.fmtcat("<Bereich Name='Position'><head>Position</head><lH Bezeichnung='h' Einheit='cm'>%f</lH>"
                "<Betondeckung Bezeichnung='b' Einheit='cm'>%f</Betondeckung><lc Bezeichnung='c' Einheit='cm'>%f</lc>",
                m[2] - g.h / 2 + l0.Strecke.von.z - k, b, l0.Strecke.von.z + g.h / 2 - ds / 2);
    form.fmtcat("<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>%f</lAsvorh>"
                "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf>"
                "</Bereich></Bereich></BewMan>",
                item.GetAsvorhAnzeige(0), l0.Aserf);
    return form;
}

void bewManPFAnschluss::UEisenPositionFromForm(XMLParser& doc, Bewehrung& item) const
{
    ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    double w = 0, H = 0, b = 0, c = 0;
    Ttext hakenEin;
    if (BereichBetreten(doc, DialogBereich(kFormPositionForm))) {
        hakenEin = FeldWort(doc, "HakenEin");
        w = FeldZahl(doc, "HakenWinkel");
        if (BereichBetreten(doc, DialogBereich(kFormPositionPosition))) {
            H = FeldZahl(doc, "lH");
            b = FeldZahl(doc, "Betondeckung");
            c = FeldZahl(doc, "lc");
        }
    }
    doc.ResetPosition();
    BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    f.SetWinkelNadel(w);
    LeseEisenListe(doc, item);
    const double ds = item.Eisen->GetDs(0);
    BewVerlegung& l0 = *item.Verlegungen.front().get();
    const bool bogen = IstBogen(l0);
    const bool quer = l0.Richtung == 90;
    if (bogen)
        l0.SetRadius(g.c1 / 2 - b - ds / 2);
    else {
        const double dX = g.c1 / 2 - (ds / 2 + b), dY = g.c2 / 2 - (ds / 2 + b);
        const double refX = l0.Strecke.RefPktX, refY = l0.Strecke.RefPktY;
        for (std::size_t i = 0; i < item.Verlegungen.size(); ++i) {
            BewVerlegung& v = *item.Verlegungen[i].get();
            // The second layout stands at the opposite face.
            const double s = i == 1 ? -1 : 1;
            const double x = v.Richtung == 90 ? s * dX + refX : dX + refX;
            const double y = v.Richtung == 90 ? dY + refY : s * dY + refY;
            v.Strecke.von.x = v.Strecke.bis.x = x;
            v.Strecke.von.y = v.Strecke.bis.y = y;
        }
    }
    const double k = f.GetAussenmass(2, ds) != 0 ? ds / 2 : 0;
    for (Besitz<BewVerlegung>& v : item.Verlegungen) {
        v->Strecke.von.z = k + c - g.h / 2;
        v->Strecke.bis.z = (bogen ? 1 : 0) + v->Strecke.von.z;
    }
    const double E = hakenEin == "Aus" ? 0.0 : f.GetAussenmass(0, ds);
    const double schenkel = H + g.h - c;
    f.SetMasseNadel(schenkel, (quer ? g.c2 : g.c1) - 2 * b, schenkel, E, w, ds);
    FormAuffrischen(doc, UEisenPositionToForm(doc, item));
}
