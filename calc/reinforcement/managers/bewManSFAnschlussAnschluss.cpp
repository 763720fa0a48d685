// The strip foundation's starter bars for the wall: U-bars across it and L-bars beside a face, by their
// hook, their height above the foundation and their distance to the wall face.
#include "calc/reinforcement/managers/bewManSFAnschluss.h"

#include "calc/reinforcement/managers/Formularfeld.h"

Ttext bewManSFAnschluss::UEisenToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& l0 = ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    const double ds = item.Eisen->GetDs(0);
    const std::vector<double> m = item.Eisen->Laengs.Biegeform->GetMasseNadel(ds);
    const B3dPoint& p = l0.Strecke.von;
    Ttext form;
    form.fmtcat("<BewMan><Bereich Name='Form-Position'><Bereich Name='Form' Hilfe='Fundamente/BewMan/UEisenForm'>"
                "<head>EisenForm</head><HakenEin Bezeichnung='z' sub='H'>%s</HakenEin>"
                "<HakenWinkel Bezeichnung='w' sub='H' Einheit='°'>%d</HakenWinkel>"
                "<lE Info='Ja' Bezeichnung='z' sub='H' Einheit='cm'>%f</lE></Bereich>",
                m.at(3) > 0 ? "Ein" : "Aus", static_cast<int>(m.at(4)), m.at(3));
    form.fmtcat("<Bereich Name='Position' Hilfe='Fundamente/BewMan/UEisenPosition'><head>Position</head>"
                "<lH Bezeichnung='h' Einheit='cm'>%f</lH><Betondeckung Bezeichnung='b' Einheit='cm'>%f</Betondeckung>"
                "<lc Bezeichnung='c' Einheit='cm'>%f</lc></Bereich></Bereich>",
                m.at(2) - g.h / 2 + p.z - Halb(m.at(1), ds), g.c1 / 2 + l0.Strecke.RefPktX - p.x - ds / 2,
                p.z + g.h / 2 - ds / 2);
    VerlegungToForm(form, item);
    return form;
}

void bewManSFAnschluss::UEisenFromForm(XMLParser& doc, Bewehrung& item) const
{
    ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    // Without the form's area nothing of the bar's place is known: it stays where it is.
    if (!BereichBetreten(doc, DialogBereich(kFormPositionForm))) {
        doc.ResetPosition();
        FormAuffrischen(doc, UEisenToForm(doc, item));
        return;
    }
    const Ttext hakenEin = FeldWort(doc, "HakenEin");
    const double w = FeldZahl(doc, "HakenWinkel");
    doc.ResetPosition();
    const double H = BereichZahl(doc, DialogBereich(kFormPositionPosition), "lH");
    const double b = BereichZahl(doc, DialogBereich(kFormPositionPosition), "Betondeckung");
    const double c = BereichZahl(doc, DialogBereich(kFormPositionPosition), "lc");
    const double s = VerlegungAbstand(doc);
    BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    f.SetWinkelNadel(w);
    LeseEisenListe(doc, item);
    const double ds = item.Eisen->GetDs(0);
    BewVerlegung& l0 = *item.Verlegungen.front().get();
    const double X0 = l0.Strecke.RefPktX;
    const double e = Halb(f.GetAussenmass(2, ds), ds);
    for (Besitz<BewVerlegung>& v : item.Verlegungen) {
        if (!IstBogen(l0))
            v->Strecke.von.x = v->Strecke.bis.x = X0 + g.c1 / 2 - ds / 2 - b;
        v->Strecke.von.z = v->Strecke.bis.z = c - g.h / 2 + e;
        AbstandSetzen(*v.get(), s);
    }
    const double haken = hakenEin == "Aus" ? 0.0 : f.GetAussenmass(0, ds);
    const double a = H + g.h / 2 - l0.Strecke.von.z + e;
    const double unten = (l0.Richtung == 90 ? g.c2 : g.c1) - 2 * b;
    f.SetMasseNadel(a, unten, a, haken, w, ds);
    FormAuffrischen(doc, UEisenToForm(doc, item));
}

Ttext bewManSFAnschluss::LEisenToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& l0 = ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    const double ds = item.Eisen->GetDs(0);
    const std::vector<double> m = item.Eisen->Laengs.Biegeform->GetMasseLEisen(ds);
    const B3dPoint& p = l0.Strecke.von;
    const double X0 = l0.Strecke.RefPktX;
    Ttext form;
    form.fmtcat("<BewMan><Bereich Name='Form-Position'><Bereich Name='Form' Hilfe='Fundamente/BewMan/LEisenForm'>"
                "<head>EisenForm</head><lA Bezeichnung='A' Einheit='cm'>%f</lA><lB Bezeichnung='B' Einheit='cm'>%f</lB>"
                "<lC Bezeichnung='C' Einheit='cm'>%f</lC><lD Info='Ja' Bezeichnung='D' Einheit='cm'>%f</lD>"
                "<lE Info='Ja' Bezeichnung='z' sub='H' Einheit='cm'>%f</lE>",
                m.at(3), m.at(2), m.at(1), m.at(0), m.at(4));
    // Truncated toward zero, with its sign: 134.9 shows 134, -45.5 shows -45.
    form.fmtcat("<HakenEin Bezeichnung='z' sub='H'>%s</HakenEin>"
                "<HakenWinkel Bezeichnung='w' sub='H' Einheit='°'>%d</HakenWinkel></Bereich>",
                m.at(4) > 0 ? "Ein" : "Aus", static_cast<int>(m.at(5)));
    const double b = l0.Richtung == 0 ? g.c1 / 2 + X0 - p.x - ds / 2
        : l0.Richtung == 180          ? g.c1 / 2 - X0 + p.x - ds / 2
                                      : 0;
    form.fmtcat("<Bereich Name='Position' Hilfe='Fundamente/BewMan/LEisenPosition'><head>Position</head>"
                "<lH Bezeichnung='H' Einheit='cm'>%f</lH><lb Bezeichnung='b' Einheit='cm'>%f</lb>"
                "<lc Bezeichnung='c' Einheit='cm'>%f</lc></Bereich></Bereich>",
                m.at(0) - g.h / 2 + p.z - Halb(m.at(1), ds), b, p.z + g.h / 2 - Halb(m.at(1), ds));
    VerlegungToForm(form, item);
    return form;
}

void bewManSFAnschluss::LEisenFromForm(XMLParser& doc, Bewehrung& item) const
{
    ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    if (!BereichBetreten(doc, DialogBereich(kFormPositionForm))) {
        doc.ResetPosition();
        FormAuffrischen(doc, LEisenToForm(doc, item));
        return;
    }
    const double A = FeldZahl(doc, "lA"), B = FeldZahl(doc, "lB"), C = FeldZahl(doc, "lC");
    const Ttext hakenEin = FeldWort(doc, "HakenEin");
    const double w = FeldZahl(doc, "HakenWinkel");
    doc.ResetPosition();
    const double H = BereichZahl(doc, DialogBereich(kFormPositionPosition), "lH");
    const double b = BereichZahl(doc, DialogBereich(kFormPositionPosition), "lb");
    const double c = BereichZahl(doc, DialogBereich(kFormPositionPosition), "lc");
    const double s = VerlegungAbstand(doc);
    BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    f.SetWinkelLEisen(w);
    LeseEisenListe(doc, item);
    const double ds = item.Eisen->GetDs(0);
    BewVerlegung& l0 = *item.Verlegungen.front().get();
    const double X0 = l0.Strecke.RefPktX;
    if (l0.Richtung == 0)
        l0.Strecke.von.x = l0.Strecke.bis.x = g.c1 / 2 + X0 - ds / 2 - b;
    else if (l0.Richtung == 180)
        l0.Strecke.von.x = l0.Strecke.bis.x = X0 - g.c1 / 2 + ds / 2 + b;
    l0.Strecke.von.z = l0.Strecke.bis.z = Halb(C, ds) + c - g.h / 2;
    AbstandSetzen(l0, s);
    const double D = H + g.h / 2 - l0.Strecke.von.z + Halb(C, ds);
    const double haken = hakenEin == "Aus" ? 0.0 : f.GetAussenmass(0, ds);
    f.SetMasseLEisen(D, C, B, A, haken, w, ds);
    FormAuffrischen(doc, LEisenToForm(doc, item));
}
