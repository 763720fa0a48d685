#include "calc/reinforcement/managers/bewManPFSockel.h"

#include "calc/reinforcement/managers/BewManFehler.h"

#include <string>
#include <string_view>

namespace {

// The Typ of the active item's bending shape; "" without one.
Ttext AktiverFormtyp(XMLParser& doc)
{
    doc.ResetPosition();
    std::string typ;
    if (doc.FindElementWhere("/mavrost/Bewehrungsanordnung/Bewehrung", "Aktiv", "Ja") && doc.IntoElement() &&
        doc.FindElement("Eisen") && doc.IntoElement() && doc.FindElement("Stab") && doc.IntoElement() &&
        doc.FindElement("Biegeform"))
        typ = doc.GetAttribute("Typ");
    doc.ResetPosition();
    return typ.c_str();
}

}  // namespace

Ttext bewManPFSockel::FormAusDokument(XMLParser& doc, const Ttext& name)
{
    Bewehrung item;
    if (!HoleBewehrung(doc, item, name))
        throw BewManFehler("Die Bewehrung \"" + std::string(name) + "\" steht nicht in der Bewehrungsanordnung.");
    return TeilToForm(TeilFuer(item, AktiverFormtyp(doc), false), doc, item);
}

bewManPFSockel::Teil bewManPFSockel::TeilFuer(const Bewehrung& item, const Ttext& formtyp, bool lesen) const
{
    switch (item.Funktion) {
    case 1:
        return item.Eisen && std::string_view(item.Eisen->TypeName()) == "Matte" ? Teil::Matte : Teil::FundForm;
    case 12:
    case 14:
        return formtyp == "Nadel" ? Teil::UEisen : Teil::LEisenForm;
    case 3:
        return Teil::BuegelPosition;
    // The area is entered, but read back as the bar chosen, whose area is then shown.
    case 15:
        return lesen ? Teil::AsAnzeige : Teil::AsEingabe;
    case 13:
        return Teil::LEisen;
    default:
        return Teil::Keiner;
    }
}
