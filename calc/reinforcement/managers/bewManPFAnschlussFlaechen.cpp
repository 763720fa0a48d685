// The area parts of the point foundation's stirrups and starter bars given by their area.
#include "calc/reinforcement/managers/bewManPFAnschluss.h"

Ttext bewManPFAnschluss::AsToForm(XMLParser&, const Bewehrung& item)
{
    Ttext felder;
    felder.fmtcat("<lAsvorh Bezeichnung='As'>%f</lAsvorh>"
                  "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf>",
                  item.GetAsvorh(), ErsteVerlegung(item).Aserf);
    return FlaechenForm(felder);
}

void bewManPFAnschluss::AsFromForm(XMLParser& doc, Bewehrung& item)
{
    ErsteVerlegung(item);
    LeseAsWert(item, BereichZahl(doc, AsBereich(), "lAsvorh"));
    FormAuffrischen(doc, AsToForm(doc, item));
}

Ttext bewManPFAnschluss::AsAbstandToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& l0 = ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    const double r = IstBogen(l0) ? g.c1 / 2 - l0.GetRadius() : g.c1 / 2 + l0.Strecke.RefPktX - l0.Strecke.von.x;
    Ttext felder;
    felder.fmtcat("<lAsvorh Bezeichnung='As'>%f</lAsvorh><lb Bezeichnung='r' Einheit='cm'>%f</lb>"
                  "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf>",
                  item.GetAsvorhAnzeige(0), r, l0.Aserf);
    return FlaechenForm(felder);
}

void bewManPFAnschluss::AsAbstandFromForm(XMLParser& doc, Bewehrung& item)
{
    BewVerlegung& l0 = ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    const double r = BereichZahl(doc, AsBereich(), "lb");
    const double as = BereichZahl(doc, AsBereich(), "lAsvorh");
    if (IstBogen(l0))
        l0.SetRadius(g.c1 / 2 - r);
    else
        EckenSetzen(item, g.c1 / 2 - r, g.c2 / 2 - r);
    LeseAsWert(item, as);
    FormAuffrischen(doc, AsAbstandToForm(doc, item));
}

void bewManPFAnschluss::EckenSetzen(Bewehrung& item, double dX, double dY)
{
    const BewVerlegung& l0 = *item.Verlegungen.front().get();
    const double refX = l0.Strecke.RefPktX, refY = l0.Strecke.RefPktY;
    // The corners in turn around the column; later layouts start again at the first.
    constexpr int kVorzeichen[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (std::size_t i = 0; i < item.Verlegungen.size(); ++i) {
        BewVerlegung& v = *item.Verlegungen[i].get();
        const int sx = i < 4 ? kVorzeichen[i][0] : 1, sy = i < 4 ? kVorzeichen[i][1] : 1;
        v.Strecke.von.x = sx * dX + refX;
        v.Strecke.bis.y = sy * dY + refY;
        if (v.GetAsFaktor() == 1) {
            v.Strecke.von.y = sy * dY + refY;
            v.Strecke.bis.x = v.Strecke.von.x;
        }
    }
}
