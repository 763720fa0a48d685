#include "calc/ec5/member/BerNachweis.h"

namespace B1995 {

Ttext BerNachweis::Klassenname() const
{
    return "BerNachweis";
}

Tabellentext BerNachweis::PressungToXMLBeide()
{
    Tabellentext t = PressungToXML("Stab 1", bA1, tA1, alphaKraft1, lagerung1, kc90Vorgabe1);
    t.Anhaengen(PressungToXML("Stab 2", bA2, tA2, alphaKraft2, lagerung2, kc90Vorgabe2));
    return t;
}

Ttext BerNachweis_BSP::Klassenname() const
{
    return "BerNachweis_BSP";
}

std::unique_ptr<BerNachweis> Kopie(const BerNachweis& quelle)
{
    if (quelle.Klassenname() == "BerNachweis_BSP")
        return std::make_unique<BerNachweis_BSP>(static_cast<const BerNachweis_BSP&>(quelle));
    return std::make_unique<BerNachweis>(quelle);
}

}  // namespace B1995
