#include "calc/completion/ErgaenzungsTabelle.h"

#include "calc/common/NichtVerfuegbar.h"
#include "calc/completion/Positionen.h"
#include "calc/completion/Querschnittswerte.h"
#include "xml/ArbeitsXML.h"

#include <cstring>
#include <string>

namespace {

// A row whose operation comes later answers as a missing service.
Ttext NichtGebaut(Ergaenzung& e)
{
    throw NichtVerfuegbar("Die Ergänzung '" + e.ablauf.GetAttribute("Typ") + "'");
}

Ttext Nichts(Ergaenzung&)
{
    return Ttext();
}

Ttext Positionen(Ergaenzung& e)
{
    addKnotenUndStaebe(e.pass, e.ablauf);
    return Ttext();
}

// The cross-laminated timber step wants the layer calculator of the timber
// checks; the plastic moduli want the section records of the steel and
// aluminium checks.
Ttext Querschnitt(Ergaenzung& e)
{
    e.pass.SavePosition("tmpQuerschnitt");
    e.pass.RewindToStart();
    const std::string erster =
        e.pass.FindElement("/mavrost/Querschnitte/Querschnitt") ? e.pass.GetAttribute("Typ") : std::string();
    e.pass.RestorePosition("tmpQuerschnitt");
    const bool bsp = erster == "BSP_Rechteck" || erster == "BSP_Platte";
    if (bsp)
        throw NichtVerfuegbar("Der Brettsperrholz-Ersatzquerschnitt");
    const Ttext text = PruefeQuerschnitte(e.pass);
    e.ablauf.SavePosition("tmpQuerschnitt");
    const bool metall = e.ablauf.FindElementWhere("/mavrost/Nachweise", "Name", "EC3") ||
        e.ablauf.FindElementWhere("/mavrost/Nachweise", "Name", "EC9");
    e.ablauf.RestorePosition("tmpQuerschnitt");
    if (metall)
        throw NichtVerfuegbar("Die Ergänzung der plastischen Querschnittswerte (Wpl, S)");
    return text;
}

// Combinations the document already has stay as they are.
Ttext Lastfall(Ergaenzung& e)
{
    e.pass.SavePosition("tmpLastfall");
    e.pass.RewindToStart();
    const bool vorhanden = e.pass.FindElement("/mavrost/Lastfälle/Kombinationen/Zustand/Kombination/LF");
    e.pass.RestorePosition("tmpLastfall");
    return vorhanden ? Ttext() : NichtGebaut(e);
}

Ttext StatikGrundbau(Ergaenzung& e)
{
    return e.pass.StatikGrundbau(e.ablauf, e.lauf);
}

Ttext StatikAnschluss(Ergaenzung& e)
{
    return e.pass.StatikAnschluss(e.ablauf, e.lauf);
}

Ttext StatikDurchstanz(Ergaenzung& e)
{
    return e.pass.StatikDurchstanz(e.ablauf, e.lauf);
}

constexpr ErgaenzungsZeile kTabelle[] = {
    {"Positionen", Positionen},
    {"Querschnitt", Querschnitt},
    {"Brandfall", NichtGebaut},
    {"KriechfaktorB4100", Nichts},
    {"ReduktionsfaktorB4100", Nichts},
    {"Lastfall", Lastfall},
    {"Bewehrung", NichtGebaut},
    {"BewehrungDlg", NichtGebaut},
    {"kopiereBew", NichtGebaut},
    {"löscheBew", NichtGebaut},
    {"WahlParamLöschen", NichtGebaut},
    {"Eigengewicht", NichtGebaut},
    {"Auflast", NichtGebaut},
    {"Erddruck", NichtGebaut},
    {"Ausmitte", NichtGebaut},
    {"Schwingung", NichtGebaut},
    {"BerDstAbstände", NichtGebaut},
    {"StatikGrundbau", StatikGrundbau},
    {"StatikAnschluss", StatikAnschluss},
    {"StatikDurchstanz", StatikDurchstanz},
    {"Wölbmoment", NichtGebaut},
    {"addAusmitteBrandfall", NichtGebaut},
};

}  // namespace

std::span<const ErgaenzungsZeile> Ergaenzungstabelle()
{
    return kTabelle;
}

const ErgaenzungsZeile* ErgaenzungsZeileZu(const char* typ)
{
    for (const ErgaenzungsZeile& zeile : kTabelle)
        if (std::strcmp(zeile.Typ, typ) == 0)
            return &zeile;
    return nullptr;
}
