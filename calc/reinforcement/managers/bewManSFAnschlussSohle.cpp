// The strip foundation's bottom bars: bars along x (Richtung 0) by their legs, their ends' distances to the
// foundation's edges and their height; bars laid across by the stretch of the strip they cover.
#include "calc/reinforcement/managers/bewManSFAnschluss.h"

#include "calc/reinforcement/managers/Formularfeld.h"

#include <array>
#include <string>
#include <string_view>

namespace {

const char* const kVerteilung = "/Bereich[@Name='Verlegung']/Bereich[@Name='VerlegungY']";

bool IstGerade(const BewBiegeform& f)
{
    return std::string_view(f.TypeName()) == "Gerade";
}

}  // namespace

Ttext bewManSFAnschluss::FundFormToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& l0 = ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    const FundRichtung r = RichtungDer(l0, g);
    const double ds = item.Eisen->GetDs(0);
    const BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    std::vector<double> m(5, 0.0);
    if (IstGerade(f))
        m[2] = f.GetAussenmass(Laengsschenkel(f), ds);
    else
        m = f.GetMasse41(ds);
    const BewStrecke& s = l0.Strecke;
    Ttext form;
    if (r.entlangX) {
        const double p = s.von.x;
        form.fmtcat("<BewMan><Bereich Name='Form-Position'><Bereich Name='Form' Hilfe='Fundamente/BewMan/FundForm'>"
                    "<head>EisenForm</head><lA Bezeichnung='A' Einheit='cm'>%f</lA>"
                    "<lB Bezeichnung='B' Einheit='cm'>%f</lB><lC Info='Ja' Bezeichnung='C' Einheit='cm'>%f</lC>"
                    "<lD Bezeichnung='D' Einheit='cm'>%f</lD><lE Bezeichnung='E' Einheit='cm'>%f</lE></Bereich>",
                    m[0], m[1], m[2], m[3], m[4]);
        form.fmtcat("<Bereich Name='Position' Hilfe='Fundamente/BewMan/FundPosition'><head>Position</head>"
                    "<la Bezeichnung='a' Einheit='cm'>%f</la><lb Bezeichnung='b' Einheit='cm'>%f</lb>"
                    "<lc Bezeichnung='c' Einheit='cm'>%f</lc></Bereich></Bereich>",
                    r.L1 / 2 + p - Halb(m[1], ds), r.L1 / 2 - p + Halb(m[3], ds) - m[2],
                    g.h / 2 + s.von.z - Halb(m[2], ds));
        VerlegungToForm(form, item);
        return form;
    }
    form.fmtcat("<BewMan><Bereich Name='Verlegung'><Bereich Name='VerlegungY' Hilfe='Fundamente/BewMan/FundVerlegung'>"
                "<head>Verlegung</head><lAbstand Bezeichnung='s' Einheit='cm'>%f</lAbstand>"
                "<lVera Bezeichnung='a' Einheit='cm'>%f</lVera><lVerb Bezeichnung='b' Einheit='cm'>%f</lVerb>"
                "<lVerc Bezeichnung='c' Einheit='cm'>%f</lVerc>",
                l0.GetAbstand(), r.L2 / 2 + s.von.x, s.bis.x - s.von.x, r.L2 / 2 - s.bis.x);
    FlaechenToForm(form, item);
    form.fmtcat("</Bereich></Bereich></BewMan>");
    return form;
}

void bewManSFAnschluss::FundFormFromForm(XMLParser& doc, Bewehrung& item) const
{
    BewVerlegung& l0 = ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    const FundRichtung r = RichtungDer(l0, g);
    LeseEisenListe(doc, item);
    const double ds = item.Eisen->GetDs(0);
    BewBiegeform& f = *item.Eisen->Laengs.Biegeform.get();
    double s = 0;
    if (r.entlangX) {
        // Without the bar's area the bar stays as it is.
        if (!BereichBetreten(doc, DialogBereich(kFormPositionForm))) {
            doc.ResetPosition();
            FormAuffrischen(doc, FundFormToForm(doc, item));
            return;
        }
        std::array<double, 5> m {};
        for (int i = 0; i < 5; ++i)
            m[static_cast<std::size_t>(i)] = FeldZahl(doc, (std::string("l") + char('A' + i)).c_str());
        doc.ResetPosition();
        double la = 0, lb = 0, lc = 0;
        if (BereichBetreten(doc, DialogBereich(kFormPositionPosition))) {
            la = FeldZahl(doc, "la");
            lb = FeldZahl(doc, "lb");
            lc = FeldZahl(doc, "lc");
        }
        doc.ResetPosition();
        if (BereichBetreten(doc, DialogBereich("/Bereich[@Name='Verlegung']")))
            while (doc.FindElement("Bereich")) {
                doc.IntoElement();
                s = FeldZahl(doc, "lAbstand");
                doc.OutOfElement();
            }
        doc.ResetPosition();
        if (AktivElement == "la" || AktivElement == "lb")
            m[2] = r.L1 - la - lb;
        // The bars keep their spread across y: the form shows nothing of it.
        if (!IstGerade(f))
            l0.Strecke.von.x = l0.Strecke.bis.x = Halb(m[1], ds) + la - r.L1 / 2;
        l0.Strecke.von.z = l0.Strecke.bis.z = Halb(m[2], ds) + lc - g.h / 2;
        if (IstGerade(f))
            f.SetAussenmass(Laengsschenkel(f), m[2], ds);
        else
            f.SetMasse41(m[0], m[1], m[2], m[3], m[4], ds);
    } else if (BereichBetreten(doc, DialogBereich(kVerteilung))) {
        s = FeldZahl(doc, "lAbstand");
        double a = FeldZahl(doc, "lVera"), b = FeldZahl(doc, "lVerb"), c = FeldZahl(doc, "lVerc");
        ZeileAbgleichen(doc, AktivElement, r.L2, a, b, c);
        doc.ResetPosition();
        // Bars across keep their y, height and shape: the form shows only the stretch they cover.
        if (l0.Richtung == 90 && IstGerade(f)) {
            l0.Strecke.von.x = a - r.L2 / 2;
            l0.Strecke.bis.x = a + (a != 0 || b != 0 ? b : c) - r.L2 / 2;
        }
    }
    doc.ResetPosition();
    AbstandSetzen(l0, s);
    FormAuffrischen(doc, FundFormToForm(doc, item));
}
