// The form of the bent starter bars of Funktion 12 and 14: legs and hook, height and distance from
// the column face, the layouts at the column's corners or on a circle.
#include "calc/reinforcement/managers/bewManPFAnschluss.h"

#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/Formularfeld.h"

#include <string>
#include <string_view>

namespace {

bool IstLBuegel(const BewBiegeform& f)
{
    return std::string_view(f.TypeName()) == "LBügel";
}

// The form shows five legs as an L-bar's; a shape of fewer has none, and a U-bar, whose legs the form would turn
// into an L-bar's, has its own.
const BewBiegeform& FuenfSchenkel(const Bewehrung& item)
{
    const BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    if (f.AnzahlLaengen() < 5)
        throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) + "\" hat keine Biegeform aus fünf Schenkeln.");
    if (std::string_view(f.TypeName()) == "Nadel")
        throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) +
                           "\" ist ein U-Bügel (Nadel); das Formular der abgebogenen Anschlussstäbe zeigt ihn nicht.");
    return f;
}

}  // namespace

Ttext bewManPFAnschluss::LEisenFormToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& l0 = ErsteVerlegung(item);
    const BewBiegeform& f = FuenfSchenkel(item);
    const FundGeometrie g = LeseGeometrie(doc);
    const double ds = item.Eisen->GetDs(0);
    const std::vector<double> m = f.GetMasseLEisen(ds);
    const double D = m[0], C = m[1], E = m[4];
    const double k = C != 0 ? ds / 2 : 0;
    const bool bogen = IstBogen(l0);
    const double b =
        bogen ? g.c1 / 2 - l0.GetRadius() - ds / 2 : g.c1 / 2 + l0.Strecke.RefPktX - l0.Strecke.von.x - ds / 2;
    Ttext form;
    LEisenSchenkelToForm(form, m);
    if (IstLBuegel(f))
        form.fmtcat("<HakenEin Bezeichnung='z' sub='H'>%s</HakenEin>"
                    "<HakenWinkel Bezeichnung='w' sub='H' Einheit='°'>%d</HakenWinkel>",
                    E > 0 ? "Ein" : "Aus", static_cast<int>(m[5]) * LEisenRichtung(item));
    form.fmtcat("</Bereich><Bereich Name='Position' Hilfe='Fundamente/BewMan/LEisenPosition'><head>Position</head>"
                "<lH Bezeichnung='h' Einheit='cm'>%f</lH><lb Bezeichnung='b' Einheit='cm'>%f</lb>"
                "<lc Bezeichnung='c' Einheit='cm'>%f</lc>",
                D - g.h / 2 + l0.Strecke.von.z - k, b, l0.Strecke.von.z + g.h / 2 - k);
    if (bogen)
        form.fmtcat("<lAnzahl Bezeichnung='Anzahl' Einheit='Stk'>%f</lAnzahl>", l0.GetAsFaktor());
    form.fmtcat("<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>%f</lAsvorh>"
                "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf>"
                "</Bereich></Bereich></BewMan>",
                item.GetAsvorhAnzeige(0), l0.Aserf);
    return form;
}

void bewManPFAnschluss::LEisenFormFromForm(XMLParser& doc, Bewehrung& item) const
{
    ErsteVerlegung(item);
    FuenfSchenkel(item);
    const FundGeometrie g = LeseGeometrie(doc);
    const LEisenWerte werte = LeseLEisenForm(doc);
    const double A = werte.A, B = werte.B, C = werte.C, w = werte.w, H = werte.H, b = werte.b, c = werte.c, n = werte.n;
    BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    // A shape without the hook fields keeps its hook angle.
    const double winkel = IstLBuegel(f) ? LEisenRichtung(item) * w : f.GetMasseLEisen(item.Eisen->GetDs(0))[5];
    f.SetWinkelLEisen(winkel);
    LeseEisenListe(doc, item);
    const double ds = item.Eisen->GetDs(0);
    BewVerlegung& l0 = *item.Verlegungen.front().get();
    const bool bogen = IstBogen(l0);
    if (bogen) {
        l0.SetRadius(g.c1 / 2 - b - ds / 2);
        l0.SetAnzahl(n);
    } else
        EckenSetzen(item, g.c1 / 2 - (ds / 2 + b), g.c2 / 2 - (ds / 2 + b));
    const double k = C != 0 ? ds / 2 : 0;
    for (Besitz<BewVerlegung>& v : item.Verlegungen) {
        v->Strecke.von.z = k + c - g.h / 2;
        v->Strecke.bis.z = (bogen ? 1 : 0) + v->Strecke.von.z;
    }
    const double E = werte.hakenEin == "Aus" ? 0.0 : f.GetAussenmass(0, ds);
    f.SetMasseLEisen(H + g.h - c, C, B, A, E, winkel, ds);
    FormAuffrischen(doc, LEisenFormToForm(doc, item));
}
