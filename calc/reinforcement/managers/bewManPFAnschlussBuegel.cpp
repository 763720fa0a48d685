// The form of the stirrups around the starter bars: a round stirrup by its cover to the round
// column, a rectangular one by its cover and hook angle, both by spacing, alignment and heights.
#include "calc/reinforcement/managers/bewManPFAnschluss.h"

#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/Formularfeld.h"

#include <cmath>
#include <string>
#include <string_view>

namespace {

bool IstRund(const BewBiegeform& f)
{
    return std::string_view(f.TypeName()) == "BügelRund";
}

// Placed to the hundredth of a centimetre, halves up.
double Hundertstel(double v)
{
    return std::floor(v * 100 + 0.5) * 0.01;
}

// Where the stirrup of that cover starts in plan: a round one at 45° on its circle around the
// column centre, a rectangular one at its corner.
B3dPoint BuegelPunkt(const FundGeometrie& g, double c, double ds, bool rund)
{
    if (rund) {
        const double t = (g.c1 / 2 - c - ds / 2) * std::cos(M_PI / 4);
        return {Hundertstel(t + g.c3), Hundertstel(t + g.c4), 0};
    }
    return {g.c1 / 2 + g.c3 - c - ds / 2, g.c2 / 2 + g.c4 - c - ds / 2, 0};
}

// A row within the rounding of the round stirrup's point stands where its form places it.
constexpr double kLage = 0.006;

}  // namespace

Ttext bewManPFAnschluss::BuegelPositionRundToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& l0 = ErsteVerlegung(item);
    const BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    const FundGeometrie g = LeseGeometrie(doc);
    const double ds = item.Eisen->GetDs(0);
    const bool rund = IstRund(f);
    if (!rund && f.AnzahlLaengen() < 6)
        throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) +
                           "\" hat weder einen runden noch einen geschlossenen Bügel.");
    const double zH = f.GetAussenmass(0, ds);
    const double c = rund ? g.c1 / 2 - f.GetMasseHaken()[0] - ds / 2 : g.c2 / 2 + g.c4 - (ds / 2 + l0.Strecke.von.y);
    // The form places the stirrups one above the other at the point its cover gives: a row standing
    // elsewhere would be moved by the unchanged form, so it has none.
    const B3dPoint p = BuegelPunkt(g, c, ds, rund);
    const BewStrecke& st = l0.Strecke;
    if (std::abs(st.von.x - p.x) > kLage || std::abs(st.von.y - p.y) > kLage || std::abs(st.bis.x - p.x) > kLage ||
        std::abs(st.bis.y - p.y) > kLage)
        throw BewManFehler("Die Bügel der Bewehrung \"" + std::string(item.Name) +
                           "\" stehen nicht übereinander am Punkt ihrer Betondeckung um die Stütze.");
    const auto* reihe = dynamic_cast<const BewVerlegungReihe*>(&l0);
    // Only a row has an alignment; the others show none.
    const char* ausrichtung = !reihe                      ? ""
        : reihe->Ausrichtung == BewVerlegungReihe::mittig ? "mittig"
        : reihe->Ausrichtung == BewVerlegungReihe::rechts ? "oben"
                                                          : "unten";
    Ttext form;
    form.fmtcat("<BewMan><Bereich Name='Position-Verlegung'><Bereich Name='Position' "
                "Hilfe='Fundamente/BewMan/%s'><head>Position</head>"
                "<Betondeckung Bezeichnung='c' Einheit='cm'>%f</Betondeckung>"
                "<Haken Info='Ja' Bezeichnung='z' sub='H' Einheit='cm'>%f</Haken>",
                rund ? "BügelPositionRund" : "BügelPosition", c, zH);
    if (!rund)
        form.fmtcat("<HakenWinkel Bezeichnung='w' sub='H' Einheit='°'>%d</HakenWinkel>",
                    static_cast<int>(f.GetMasseBuegel(ds)[3]));
    form.fmtcat("</Bereich><Bereich Name='Verlegung' Hilfe='Fundamente/BewMan/BügelVerlegung'><head>Verlegung</head>"
                "<lAbstand Bezeichnung='s' Einheit='cm'>%f</lAbstand>"
                "<lAusrichtungOU Bezeichnung='Ausr.'>%s</lAusrichtungOU>"
                "<lVera Bezeichnung='b' Einheit='cm'>%f</lVera>"
                "<Seitenabstand Bezeichnung='a' Einheit='cm'>%f</Seitenabstand>",
                l0.GetAbstand(), ausrichtung, l0.Strecke.bis.z + l0.Strecke.von.z - g.h, l0.Strecke.von.z - g.h / 2);
    form.fmtcat("<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>%f</lAsvorh>"
                "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf>"
                "</Bereich></Bereich></BewMan>",
                item.GetAsvorhAnzeige(0), l0.Aserf);
    return form;
}

void bewManPFAnschluss::BuegelPositionRundFromForm(XMLParser& doc, Bewehrung& item) const
{
    ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    // A part the form lacks stays as it was.
    const bool position = BereichBetreten(doc, DialogBereich(kPositionVerlegungPosition));
    const double c = position ? FeldZahl(doc, "Betondeckung") : 0;
    const double w = position ? FeldZahl(doc, "HakenWinkel") : 0;
    const bool verlegung = position && BereichBetreten(doc, DialogBereich(kPositionVerlegungVerlegung));
    const double s = verlegung ? FeldZahl(doc, "lAbstand") : 0;
    const Ttext wort = verlegung ? FeldWort(doc, "lAusrichtungOU") : Ttext("");
    const double b = verlegung ? FeldZahl(doc, "lVera") : 0;
    const double a = verlegung ? FeldZahl(doc, "Seitenabstand") : 0;
    doc.ResetPosition();

    BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    const bool rund = IstRund(f);
    if (position && !rund)
        f.SetWinkelBuegel(w);
    LeseEisenListe(doc, item);
    const double ds = item.Eisen->GetDs(0);
    const double zH = f.GetAussenmass(0, ds);
    BewVerlegung& l0 = *item.Verlegungen.front().get();
    if (position) {
        if (rund) {
            f.SetAussenmass(1, g.c1 / 2 - c, ds);
            f.SetAussenmass(0, zH, ds);
            f.SetAussenmass(2, zH, ds);
        } else
            f.SetMasseBuegel(g.c1 - 2 * c, g.c2 - 2 * c, zH, w, ds);
        const B3dPoint p = BuegelPunkt(g, c, ds, rund);
        l0.Strecke.von.x = l0.Strecke.bis.x = p.x;
        l0.Strecke.von.y = l0.Strecke.bis.y = p.y;
    }
    if (verlegung) {
        l0.Strecke.von.z = g.h / 2 + a;
        l0.Strecke.bis.z = g.h / 2 + b - a;
        if (auto* reihe = dynamic_cast<BewVerlegungReihe*>(&l0))
            reihe->Ausrichtung = wort == "mittig" ? BewVerlegungReihe::mittig
                : wort == "oben"                  ? BewVerlegungReihe::rechts
                                                  : BewVerlegungReihe::links;
        // A spacing not above 0 would leave the row without bars: the row keeps its own.
        if (s > 0)
            l0.SetAbstand(s);
    }
    FormAuffrischen(doc, BuegelPositionRundToForm(doc, item));
}
