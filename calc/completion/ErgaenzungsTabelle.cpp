#include "calc/completion/ErgaenzungsTabelle.h"

#include "calc/common/NichtVerfuegbar.h"
#include "calc/completion/ErgAuflast.h"
#include "calc/completion/ErgAusmitte.h"
#include "calc/completion/ErgBewBearbeiten.h"
#include "calc/completion/ErgBewDlg.h"
#include "calc/completion/ErgBrandZustaende.h"
#include "calc/completion/ErgBrandfall.h"
#include "calc/completion/ErgDstAbstaende.h"
#include "calc/completion/ErgEigengewicht.h"
#include "calc/completion/ErgErddruck.h"
#include "calc/completion/ErgSchwingung.h"
#include "calc/completion/ErgStaebeMitAsv.h"
#include "calc/completion/ErgWoelbmoment.h"
#include "calc/completion/ErgaenzeQuerschnittBSP.h"
#include "calc/completion/ErgaenzeXMLExt.h"
#include "calc/completion/Positionen.h"
#include "calc/completion/Querschnittswerte.h"
#include "calc/completion/StatikErgaenzung.h"
#include "calc/completion/ergLastfall.h"
#include "xml/ArbeitsXML.h"

#include <cstring>
#include <string>

namespace {

Ttext Nichts(Ergaenzung&)
{
    return Ttext();
}

Ttext Positionen(Ergaenzung& e)
{
    addKnotenUndStaebe(e.pass, e.ablauf);
    return Ttext();
}

// The cross-laminated timber step runs only when the first section is one.
Ttext Querschnitt(Ergaenzung& e)
{
    e.pass.SavePosition("tmpQuerschnitt");
    e.pass.RewindToStart();
    const std::string erster =
        e.pass.FindElement("/mavrost/Querschnitte/Querschnitt") ? e.pass.GetAttribute("Typ") : std::string();
    e.pass.RestorePosition("tmpQuerschnitt");
    std::string text;
    if (erster == "BSP_Rechteck" || erster == "BSP_Platte")
        text = static_cast<const char*>(ErgaenzeQuerschnittBSP(e.pass, e.lauf.BSPZustand));
    text += static_cast<const char*>(PruefeQuerschnitte(e.pass));
    ErgaenzeXMLExt(e.pass, e.ablauf, e.lauf.Metallquerschnitte);
    return text.c_str();
}

// Combinations the document already has stay as they are.
Ttext Lastfall(Ergaenzung& e)
{
    e.pass.SavePosition("tmpLastfall");
    e.pass.RewindToStart();
    const bool vorhanden = e.pass.FindElement("/mavrost/Lastfälle/Kombinationen/Zustand/Kombination/LF");
    e.pass.RestorePosition("tmpLastfall");
    if (!vorhanden)
        ErgaenzeLastfall(e.pass, e.ablauf);
    return Ttext();
}

Ttext StatikGrundbau(Ergaenzung& e)
{
    return ::StatikGrundbau(e.pass, e.ablauf, e.lauf);
}

Ttext StatikAnschluss(Ergaenzung& e)
{
    return ::StatikAnschluss(e.pass, e.ablauf, e.lauf);
}

Ttext StatikDurchstanz(Ergaenzung& e)
{
    return ::StatikDurchstanz(e.pass, e.ablauf, e.lauf);
}

// An operation that answers no text.
template <void (*Operation)(ArbeitsXML&, XMLParser&)> Ttext OhneText(Ergaenzung& e)
{
    Operation(e.pass, e.ablauf);
    return Ttext();
}

Ttext Brandfall(Ergaenzung& e)
{
    return ErgaenzeBrandfall(e.pass);
}

Ttext Auflast(Ergaenzung& e)
{
    // The body model needs the section outlines of the section completion.
    ErgaenzeAuflast(e.pass, e.ablauf, [](ArbeitsXML& scratch) {
        ErgaenzeQuerschnittswerte(scratch);
        return Ttext();
    });
    return Ttext();
}

Ttext Erddruck(Ergaenzung& e)
{
    const std::shared_ptr<void> stufe = e.lauf.Fortschritt ? e.lauf.Fortschritt("Erddruck") : nullptr;
    if (!e.lauf.Erddruckdienste)
        throw NichtVerfuegbar("Die Erddruckdienste der Geotechnik");
    ErddruckSchritte schritte;
    e.lauf.Erddruckdienste(schritte);
    LaufDienste(schritte, e.lauf);
    return ErgaenzeErddruck(e.pass, e.ablauf, schritte);
}

// Its Fehler (no stiffness or span) is passed on: loads left out must not pass unnoticed.
Ttext Woelbmoment(Ergaenzung& e)
{
    return ErgaenzeWoelbmoment(e.pass, e.ablauf);
}

// Its Fehler (too many bars) stops the run: the checks would see only part of them.
Ttext Bewehrung(Ergaenzung& e)
{
    return ErgaenzeStaebeMitAsv(e.pass, e.ablauf);
}

// Its Fehler (no bar list, no anchorage) is passed on: the item would be left half edited.
Ttext BewehrungDlg(Ergaenzung& e)
{
    return ErgaenzeBewDlg(e.pass, e.ablauf, e.lauf.Verankerungslaenge);
}

// The arrangement edits work on a copy of the run navigator.
Ttext KopiereBew(Ergaenzung& e)
{
    copyBew(e.pass, e.ablauf);
    return Ttext();
}

Ttext LoescheBew(Ergaenzung& e)
{
    delBew(e.pass, e.ablauf);
    return Ttext();
}

Ttext WahlParam(Ergaenzung& e)
{
    WahlParamLoeschen(e.pass);
    return Ttext();
}

Ttext AusmitteBrandfall(Ergaenzung& e)
{
    ErgaenzeBrandZustaende(e.pass, e.ablauf);
    ErgaenzeAusmitte(e.pass, e.ablauf);
    return Ttext();
}

constexpr ErgaenzungsZeile kTabelle[] = {
    {"Positionen", Positionen},
    {"Querschnitt", Querschnitt},
    {"Brandfall", Brandfall},
    {"KriechfaktorB4100", Nichts},
    {"ReduktionsfaktorB4100", Nichts},
    {"Lastfall", Lastfall},
    {"Bewehrung", Bewehrung},
    {"BewehrungDlg", BewehrungDlg},
    {"kopiereBew", KopiereBew},
    {"löscheBew", LoescheBew},
    {"WahlParamLöschen", WahlParam},
    {"Eigengewicht", OhneText<ErgaenzeEigengewicht>},
    {"Auflast", Auflast},
    {"Erddruck", Erddruck},
    {"Ausmitte", OhneText<ErgaenzeAusmitte>},
    {"Schwingung", OhneText<ErgaenzeSchwingung>},
    {"BerDstAbstände", OhneText<BerDstAbstaende>},
    {"StatikGrundbau", StatikGrundbau},
    {"StatikAnschluss", StatikAnschluss},
    {"StatikDurchstanz", StatikDurchstanz},
    {"Wölbmoment", Woelbmoment},
    {"addAusmitteBrandfall", AusmitteBrandfall},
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
