// The bottom mesh of a foundation: its position along its length, its edge distance across and
// the overlap of its sheets.
#include "calc/reinforcement/managers/bewManFund.h"

#include "calc/reinforcement/managers/Formularfeld.h"

#include <string_view>

namespace {

double QuerLaenge(const Bewehrung& item)
{
    const BewBiegeform* quer = item.Eisen->GetQuerBiegeform();
    return quer ? quer->GetGesamtlaenge() : 0.0;
}

}  // namespace

Ttext bewManFund::FundPositionMatteToForm(XMLParser& doc, const Bewehrung& item)
{
    const FundGeometrie g = LeseGeometrie(doc);
    const FundRichtung r = RichtungDer(ErsteVerlegung(item), g);
    const Bewehrung kopie = Streifenkopie(item);
    const BewVerlegung& l0 = *kopie.Verlegungen.front().get();
    const double ds = item.Eisen->GetDs(0);
    const double C = std::string_view(item.Eisen->TypeName()) == "Matte"
        ? item.Eisen->Laengs.Biegeform->GetAussenmass(Laengsschenkel(*item.Eisen->Laengs.Biegeform.get()), ds)
        : 0;
    const double kC = C != 0 ? ds / 2 : 0;
    const double a = r.L1 / 2 + (r.entlangX ? l0.Strecke.von.x : l0.Strecke.von.y);
    const double e = r.L2 / 2 - (r.entlangX ? l0.Strecke.bis.y : l0.Strecke.bis.x);
    Ttext form;
    form.fmtcat("<BewMan><Bereich Name='Position-Verlegung'><Bereich Name='Position' "
                "Hilfe='Fundamente/BewMan/FundPositionMatte'><head>Position</head>"
                "<la Bezeichnung='a' Einheit='cm'>%f</la><lb Bezeichnung='b' Einheit='cm'>%f</lb>"
                "<lc Bezeichnung='c' Einheit='cm'>%f</lc><lC  Info='Ja' Bezeichnung='C' Einheit='cm'>%f</lC></Bereich>",
                a, r.L1 - a - C, g.h / 2 + l0.Strecke.von.z - kC, C);
    for (std::size_t i = 0; i < kopie.Verlegungen.size(); ++i) {
        const BewVerlegung& v = *kopie.Verlegungen[i].get();
        form.fmtcat("<Bereich Name='Verlegung' Hilfe='Fundamente/BewMan/FundVerlegungMatte'><head>Verlegung</head>"
                    "<lAbstand Bezeichnung='ü' Einheit='cm'>%f</lAbstand>"
                    "<Seitenabstand Bezeichnung='a' Einheit='cm'>%f</Seitenabstand>"
                    "<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>%f</lAsvorh>"
                    "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf></Bereich>",
                    QuerLaenge(item) - v.GetAbstand(), e, kopie.GetAsvorhAnzeige(static_cast<int>(i)), v.Aserf);
    }
    form.fmtcat("</Bereich></BewMan>");
    return form;
}

void bewManFund::FundPositionMatteFromForm(XMLParser& doc, Bewehrung& item) const
{
    const FundGeometrie g = LeseGeometrie(doc);
    const FundRichtung r = RichtungDer(ErsteVerlegung(item), g);
    double a = 0, b = 0, c = 0, C = 0, e = 0, ue = 0;
    bool verlegung = false;
    if (BereichBetreten(doc, DialogBereich(kPositionVerlegungPosition))) {
        a = FeldZahl(doc, "la");
        b = FeldZahl(doc, "lb");
        c = FeldZahl(doc, "lc");
        C = FeldZahl(doc, "lC");
        if ((verlegung = BereichBetreten(doc, DialogBereich(kPositionVerlegungVerlegung)))) {
            e = FeldZahl(doc, "Seitenabstand");
            ue = FeldZahl(doc, "lAbstand");
        }
    }
    doc.ResetPosition();
    LeseEisenListe(doc, item);
    const double ds = item.Eisen->GetDs(0);
    if (AktivElement == "la" || AktivElement == "lb")
        C = r.L1 - a - b;
    const Besitz<BewVerlegung> t = item.Verlegungen.front();
    item.ClearVerlegungen();
    item.AddVerlegung(*t.get());
    BewVerlegung& v = *item.Verlegungen.front().get();
    const double u = a - r.L1 / 2, z = (C != 0 ? ds / 2 : 0) + c - g.h / 2;
    if (r.entlangX) {
        v.Strecke.von = {u, e - r.L2 / 2, z};
        v.Strecke.bis = {u, r.L2 / 2 - e, z};
    } else {
        v.Strecke.von = {e - r.L2 / 2, u, z};
        v.Strecke.bis = {r.L2 / 2 - e, u, z};
    }
    // A spacing not above 0 would lay the sheets on each other: the layout keeps its own.
    const double s = QuerLaenge(item) - ue;
    if (verlegung && s > 0)
        v.SetAbstand(s);
    BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    f.SetAussenmass(Laengsschenkel(f), C, ds);
    FormAuffrischen(doc, FundPositionMatteToForm(doc, item));
}
