#include "calc/ec3/Metallnachweis.h"

#include "calc/checkbase/BerNachweis.h"
#include "calc/checkbase/Teilnachweise.h"
#include "xml/MarkupSTL.h"
#include "xml/XMLParser.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <exception>

const char* const kNichtEndlich =
    "Ein Ergebnis hat keinen endlichen Wert (Division durch null): die Querschnittswerte sind unvollständig.";

void TeilnachweisSetzen(std::span<std::int32_t> tabellen, int stufe, const char* name)
{
    if (!name || name[0] != 'T')
        return;
    for (std::size_t i = 0; i < tabellen.size(); ++i) {
        char t[24];
        std::snprintf(t, sizeof t, "T%zu", i + 1);
        if (std::strcmp(name, t) == 0)
            tabellen[i] = TeilnachweisMaskeOder(tabellen[i], stufe);
    }
}

void AlleTeilnachweiseSetzen(std::span<std::int32_t> tabellen, int stufe)
{
    for (std::int32_t& wort : tabellen)
        wort = TeilnachweisMaskeOder(wort, stufe);
}

std::string MetallFehlertext(const BerNachweis& n, const Ttext& zustand, bool mitPosition, const std::string& fehler)
{
    std::string wo =
        n.KnotenName.Length() ? "Knoten '" + std::string(n.KnotenName) + "'" : "Stab '" + std::string(n.StabName) + "'";
    if (mitPosition && n.PosName.Length())
        wo += ", Position '" + std::string(n.PosName) + "'";
    return wo + ", Zustand '" + std::string(zustand) + "': " + fehler;
}

bool NichtEndlich(const char* text)
{
    for (const char* wort : {"nan", "inf"})
        for (const char* p = std::strstr(text, wort); p; p = std::strstr(p + 1, wort)) {
            const bool davor = p > text && std::isalpha(static_cast<unsigned char>(p[-1]));
            const bool danach = std::isalpha(static_cast<unsigned char>(p[3]));
            if (!davor && !danach)
                return true;
        }
    return false;
}

void ErgebnisEinfuegen(XMLParser& ziel, const Tabellentext& text)
{
    ziel.SavePosition("PosAusgabe");
    if (text.Length())
        ErgebnistextEinfuegen(ziel, text, CMarkupSTL::InsertBefore);
    ziel.RestorePosition("PosAusgabe");
}

Tabellentext GepruefterText(const std::function<Tabellentext()>& schreiben,
                            const std::function<void(const std::string&)>& melden)
{
    Tabellentext t;
    try {
        t = schreiben();
    } catch (const std::exception& e) {
        melden(e.what());
        return Tabellentext();
    }
    if (NichtEndlich(t)) {
        melden(kNichtEndlich);
        return Tabellentext();
    }
    return t;
}

std::vector<Tabellenausnutzung> GeschriebeneAusnutzungen(const std::function<Tabellentext()>& schreiben,
                                                         const std::function<Tabellentext()>& ersatz)
{
    Tabellentext t;
    try {
        t = schreiben();
    } catch (const std::exception&) {
    }
    if (!t.Length())
        t = ersatz();
    return NichtEndlich(t) ? std::vector<Tabellenausnutzung> {} : t.Ausnutzungen;
}
