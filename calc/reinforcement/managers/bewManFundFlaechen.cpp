// The area parts of the foundation forms: items given by their area alone, and the provided
// area of an item with bars shown.
#include "calc/reinforcement/managers/bewManFund.h"

Ttext bewManFund::FlaechenForm(const Ttext& felder)
{
    Ttext form;
    form.fmtcat("<BewMan><Bereich Name='As'><Bereich Name='As'>%s</Bereich></Bereich></BewMan>",
                static_cast<const char*>(felder));
    return form;
}

Ttext bewManFund::AsToForm(XMLParser& doc, const Bewehrung& item)
{
    const BewVerlegung& l0 = ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    Ttext felder;
    felder.fmtcat("<lAsvorh Bezeichnung='As'>%f</lAsvorh><lc Bezeichnung='r' Einheit='cm'>%f</lc>"
                  "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf>",
                  item.GetAsvorhAnzeige(0), g.h / 2 + l0.Strecke.von.z, l0.Aserf);
    return FlaechenForm(felder);
}

void bewManFund::AsHoeheFromForm(XMLParser& doc, Bewehrung& item, bool alle)
{
    ErsteVerlegung(item);
    const FundGeometrie g = LeseGeometrie(doc);
    const double c = BereichZahl(doc, AsBereich(), "lc");
    LeseAsWert(item, BereichZahl(doc, AsBereich(), "lAsvorh"));
    for (std::size_t i = 0; i < (alle ? item.Verlegungen.size() : 1); ++i)
        item.Verlegungen[i]->Strecke.von.z = item.Verlegungen[i]->Strecke.bis.z = c - g.h / 2;
    FormAuffrischen(doc, AsToForm(doc, item));
}

Ttext bewManFund::AsEingabeToForm(XMLParser&, const Bewehrung& item)
{
    Ttext felder;
    felder.fmtcat("<lAsvorh Bezeichnung='As' sub='vorh'>%f</lAsvorh>", item.GetAsvorh());
    return FlaechenForm(felder);
}

void bewManFund::AsEingabeFromForm(XMLParser& doc, Bewehrung& item)
{
    LeseAsWert(item, BereichZahl(doc, AsBereich(), "lAsvorh"));
    FormAuffrischen(doc, AsEingabeToForm(doc, item));
}

Ttext bewManFund::AsAnzeigeToForm(XMLParser&, const Bewehrung& item)
{
    Ttext felder;
    felder.fmtcat("<head>As vorhanden</head>"
                  "<lAsvorh Bezeichnung='As' sub='vorh' Einheit='cm²/m'>%f</lAsvorh>",
                  item.GetAsvorh());
    return FlaechenForm(felder);
}

void bewManFund::AsAnzeigeFromForm(XMLParser& doc, Bewehrung& item) const
{
    LeseEisenListe(doc, item);
    FormAuffrischen(doc, AsAnzeigeToForm(doc, item));
}
