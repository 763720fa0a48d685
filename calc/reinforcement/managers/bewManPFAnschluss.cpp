#include "calc/reinforcement/managers/bewManPFAnschluss.h"

#include "calc/reinforcement/managers/BewManDokument.h"
#include "calc/reinforcement/managers/BewManFehler.h"

#include <string>
#include <string_view>

namespace {

bool IstMatte(const Bewehrung& item)
{
    return item.Eisen && std::string_view(item.Eisen->TypeName()) == "Matte";
}

}  // namespace

Ttext bewManPFAnschluss::Formtyp(const Bewehrung& item)
{
    if (!item.Eisen || !item.Eisen->Laengs.Biegeform)
        return "";
    return item.Eisen->Laengs.Biegeform->TypeName();
}

bewManPFAnschluss::Teil bewManPFAnschluss::TeilFuer(const Bewehrung& item, const Ttext& formtyp, bool) const
{
    if (NurFlaeche(item))
        switch (item.Funktion) {
        case 1:
            return Teil::AsHoehe;
        case 12:
        case 14:
            return Teil::AsAbstand;
        case 3:
            return Teil::AsBuegel;
        case 15:
            return Teil::AsEingabe;
        default:
            return Teil::Keiner;
        }
    switch (item.Funktion) {
    case 1:
        return IstMatte(item) ? Teil::Matte : Teil::FundForm;
    case 12:
        return formtyp == "Nadel" ? Teil::UEisen : Teil::LEisenForm;
    case 13:
        return Teil::LEisen;
    case 3:
        return Teil::BuegelPosition;
    case 14:
        return Teil::LEisenForm;
    case 15:
        return Teil::AsAnzeige;
    default:
        return Teil::Keiner;
    }
}

Ttext bewManPFAnschluss::TeilToForm(Teil teil, XMLParser& doc, const Bewehrung& item)
{
    switch (teil) {
    case Teil::Keiner:
        throw BewManFehler("Für Bewehrungen der Funktion " + std::to_string(item.Funktion) +
                           (NurFlaeche(item) ? " mit \"As erforderlich\"" : "") + " hat " + Formular() +
                           " kein Formular.");
    case Teil::AsHoehe:
        return bewManFund::AsToForm(doc, item);
    case Teil::AsBuegel:
        return AsToForm(doc, item);
    case Teil::AsAbstand:
        return AsAbstandToForm(doc, item);
    case Teil::AsEingabe:
        return AsEingabeToForm(doc, item);
    case Teil::AsAnzeige:
        return AsAnzeigeToForm(doc, item);
    case Teil::LEisen:
        return LEisenToForm(doc, item);
    case Teil::Matte:
        return FundPositionMatteToForm(doc, item);
    case Teil::FundForm:
        return FundFormToForm(doc, item);
    case Teil::UEisen:
        return UEisenPositionToForm(doc, item);
    case Teil::LEisenForm:
        return LEisenFormToForm(doc, item);
    case Teil::BuegelPosition:
        return BuegelPositionRundToForm(doc, item);
    }
    return "";
}

void bewManPFAnschluss::TeilFromForm(Teil teil, XMLParser& doc, Bewehrung& item)
{
    switch (teil) {
    case Teil::Keiner:
        return;  // the item goes back as it was
    case Teil::AsHoehe:
        return AsHoeheFromForm(doc, item);
    case Teil::AsBuegel:
        return AsFromForm(doc, item);
    case Teil::AsAbstand:
        return AsAbstandFromForm(doc, item);
    case Teil::AsEingabe:
        return AsEingabeFromForm(doc, item);
    case Teil::AsAnzeige:
        return AsAnzeigeFromForm(doc, item);
    case Teil::LEisen:
        return LEisenFromForm(doc, item);
    case Teil::BuegelPosition:
        return BuegelPositionRundFromForm(doc, item);
    case Teil::FundForm:
        return FundFormFromForm(doc, item);
    case Teil::Matte:
        return FundPositionMatteFromForm(doc, item);
    case Teil::LEisenForm:
        return LEisenFormFromForm(doc, item);
    case Teil::UEisen:
        return UEisenPositionFromForm(doc, item);
    }
}

Ttext bewManPFAnschluss::FormAusDokument(XMLParser& doc, const Ttext& name)
{
    Bewehrung item;
    if (!HoleBewehrung(doc, item, name))
        throw BewManFehler("Die Bewehrung \"" + std::string(name) + "\" steht nicht in der Bewehrungsanordnung.");
    return TeilToForm(TeilFuer(item, Formtyp(item), false), doc, item);
}

void bewManPFAnschluss::DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element)
{
    AktivElement = element;
    LeseDialog(doc);
    Bewehrung item;
    if (!HoleBewehrung(doc, item, name))
        return;
    const Teil teil = TeilFuer(item, Formtyp(item), true);
    try {
        TeilFromForm(teil, doc, item);
        AnordnungZurueck(doc, item);
        // Items measured from bent starter bars follow them; rebuilt after the bars are written back, so that
        // they are measured from the new bars, not the old.
        if (teil == Teil::LEisenForm) {
            MerkeAltBewMan(doc, item.Name);
            AnordnungZurueck(doc, item);
        }
    } catch (const BewManFehler& e) {
        throw BewManFehler("Bewehrung \"" + std::string(name) + "\": " + e.what());
    }
}
