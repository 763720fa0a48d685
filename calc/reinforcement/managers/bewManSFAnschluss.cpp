// The strip foundation's choice of a form part per item kind and its area parts.
#include "calc/reinforcement/managers/bewManSFAnschluss.h"

#include "calc/reinforcement/managers/BewManFehler.h"

#include <string>
#include <string_view>

bewManSFAnschluss::Teil bewManSFAnschluss::TeilFuer(const Bewehrung& item)
{
    if (!item.Eisen || !item.Eisen->Laengs.Biegeform)
        return Teil::Keiner;
    const std::string_view form = item.Eisen->Laengs.Biegeform->TypeName();
    if (NurFlaeche(item))
        switch (item.Funktion) {
        case 1:
            return form == "Frei" ? Teil::AsFrei : Teil::AsHoehe;
        case 16:
            return Teil::AsWand;
        default:
            return Teil::Keiner;
        }
    switch (item.Funktion) {
    case 1:
        if (form == "41" || form == "Gerade")
            return std::string_view(item.Eisen->TypeName()) == "Matte" ? Teil::Matte : Teil::FundForm;
        if (form == "Nadel")
            return Teil::UEisen;
        if (form == "LBügel")
            return Teil::LEisen;
        return Teil::Keiner;
    case 16:
        return Teil::Position;
    default:
        return Teil::Keiner;
    }
}

Ttext bewManSFAnschluss::FormAusDokument(XMLParser& doc, const Ttext& name)
{
    return FormDerBewehrung(doc, name, "das Bewehrungsformular der Streifenfundamente",
                            [&](const Bewehrung& item) -> std::optional<Ttext> {
                                switch (TeilFuer(item)) {
                                case Teil::Keiner:
                                    break;
                                case Teil::AsHoehe:
                                    return bewManFund::AsToForm(doc, item);
                                case Teil::AsFrei:
                                    return As2ToForm(doc, item);
                                case Teil::AsWand:
                                    return AsToForm(doc, item);
                                case Teil::Matte:
                                    return FundPositionMatteToForm(doc, item);
                                case Teil::FundForm:
                                    return FundFormToForm(doc, item);
                                case Teil::UEisen:
                                    return UEisenToForm(doc, item);
                                case Teil::LEisen:
                                    return LEisenToForm(doc, item);
                                case Teil::Position:
                                    return PositionToForm(doc, item);
                                }
                                return std::nullopt;
                            });
}

void bewManSFAnschluss::DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element)
{
    BewehrungAnwenden(doc, name, element, [&](Bewehrung& item) {
        switch (TeilFuer(item)) {
        case Teil::Keiner:
            return;  // the item goes back as it was
        case Teil::AsHoehe:
            return AsHoeheFromForm(doc, item, false);
        case Teil::AsFrei:
            return As2FromForm(doc, item);
        case Teil::AsWand:
            return AsFromForm(doc, item);
        case Teil::Matte:
            return FundPositionMatteFromForm(doc, item);
        case Teil::FundForm:
            return FundFormFromForm(doc, item);
        case Teil::UEisen:
            return UEisenFromForm(doc, item);
        case Teil::LEisen:
            return LEisenFromForm(doc, item);
        case Teil::Position:
            return PositionFromForm(doc, item);
        }
    });
}

namespace {

Ttext Flaechenfelder(const Bewehrung& item, double r)
{
    Ttext felder;
    felder.fmtcat("<lAsvorh Bezeichnung='As'>%f</lAsvorh><lb Bezeichnung='r' Einheit='cm'>%f</lb>"
                  "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf>",
                  item.GetAsvorhAnzeige(0), r, item.Verlegungen.front()->Aserf);
    return felder;
}

}  // namespace

Ttext bewManSFAnschluss::AsToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& l0 = ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    return FlaechenForm(Flaechenfelder(item, g.c1 / 2 + g.c3 - l0.Strecke.von.x));
}

void bewManSFAnschluss::AsFromForm(XMLParser& doc, Bewehrung& item)
{
    ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    const double r = BereichZahl(doc, AsBereich(), "lb");
    const double as = BereichZahl(doc, AsBereich(), "lAsvorh");
    for (std::size_t i = 0; i < item.Verlegungen.size(); ++i) {
        BewStrecke& s = item.Verlegungen[i]->Strecke;
        s.von.x = s.bis.x = i == 0 ? g.c1 / 2 + g.c3 - r : g.c3 - g.c1 / 2 + r;
    }
    LeseAsWert(item, as);
    FormAuffrischen(doc, AsToForm(doc, item));
}

Ttext bewManSFAnschluss::As2ToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& l0 = ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    const double X0 = l0.Strecke.RefPktX, x0 = l0.Strecke.von.x;
    const double r = l0.Richtung == 0 ? g.c1 / 2 + X0 - x0 : l0.Richtung == 180 ? g.c1 / 2 - X0 + x0 : 0;
    return FlaechenForm(Flaechenfelder(item, r));
}

void bewManSFAnschluss::As2FromForm(XMLParser& doc, Bewehrung& item)
{
    BewVerlegung& l0 = ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    const double r = BereichZahl(doc, AsBereich(), "lb");
    const double X0 = l0.Strecke.RefPktX;
    if (l0.Richtung == 0)
        l0.Strecke.von.x = l0.Strecke.bis.x = g.c1 / 2 + X0 - r;
    else if (l0.Richtung == 180)
        l0.Strecke.von.x = l0.Strecke.bis.x = X0 - g.c1 / 2 + r;
    LeseAsWert(item, BereichZahl(doc, AsBereich(), "lAsvorh"));
    FormAuffrischen(doc, As2ToForm(doc, item));
}

void bewManSFAnschluss::FlaechenToForm(Ttext& form, const Bewehrung& item)
{
    form.fmtcat("<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>%f</lAsvorh>"
                "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf>",
                item.GetAsvorhAnzeige(0), item.Verlegungen.front()->Aserf);
}

void bewManSFAnschluss::VerlegungToForm(Ttext& form, const Bewehrung& item)
{
    form.fmtcat("<Bereich Name='Verlegung'><Bereich Name='Verlegung' Hilfe='Fundamente/BewMan/SFVerlegung'>"
                "<head>Verlegung</head><lAbstand Bezeichnung='s' Einheit='cm'>%f</lAbstand>",
                item.Verlegungen.front()->GetAbstand());
    FlaechenToForm(form, item);
    form.fmtcat("</Bereich></Bereich></BewMan>");
}

double bewManSFAnschluss::VerlegungAbstand(XMLParser& doc)
{
    return BereichZahl(doc, DialogBereich("/Bereich[@Name='Verlegung']/Bereich[@Name='Verlegung']"), "lAbstand");
}
