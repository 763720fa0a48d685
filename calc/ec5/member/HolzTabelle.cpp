#include "calc/ec5/member/HolzTabelle.h"

#include <cctype>
#include <cmath>

namespace B1995 {

HolzEinheiten::HolzEinheiten(const Ttext& querschnittTyp)
{
    const bool platte = querschnittTyp == "Platte";
    kraft = platte ? "kN/m" : "kN";
    moment = platte ? "kNm/m" : "kNm";
}

void HolzFormel(Tabellentext& t, const Ttext& formel, const char* hilfe)
{
    t.Element("Formel", formel);
    if (hilfe)
        Hilfeformel(t, hilfe);
}

void HolzAusnutzung(Ergebnistabelle& e, double eta, std::vector<std::string>& fehlend, bool virtuell)
{
    if (!std::isfinite(eta)) {
        eta = kNichtBerechenbar;
        fehlend.push_back(e.Name());
    }
    e.Ausnutzung(eta, {.Virtuell = virtuell ? std::optional(1) : std::nullopt});
}

Tabellentext OhneNichtZahlen(const Tabellentext& text)
{
    std::string t = static_cast<const char*>(text);
    const auto buchstabe = [&](size_t i) { return std::isalpha(static_cast<unsigned char>(t[i])) != 0; };
    bool geaendert = false;
    for (const char* wort : {"nan", "inf"})
        for (size_t p = t.find(wort); p != std::string::npos; p = t.find(wort, p + 1)) {
            if ((p > 0 && buchstabe(p - 1)) || (p + 3 < t.size() && buchstabe(p + 3)))
                continue;
            const size_t anfang = p > 0 && t[p - 1] == '-' ? p - 1 : p;
            t.replace(anfang, p + 3 - anfang, "1000");
            p = anfang;
            geaendert = true;
        }
    Tabellentext ersetzt = text;
    if (geaendert)
        static_cast<Ttext&>(ersetzt) = t.c_str();
    return ersetzt;
}

}  // namespace B1995
