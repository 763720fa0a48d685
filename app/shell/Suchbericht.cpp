#include "app/shell/Suchbericht.h"

#include "app/shell/Ergebnisstand.h"

#include <algorithm>

namespace {

std::string Posten(const std::string& eintrag)
{
    return eintrag.substr(0, eintrag.find(':'));
}

std::string Bewehrung(const std::string& eintrag)
{
    const std::size_t doppelpunkt = eintrag.find(": ");
    return doppelpunkt == std::string::npos ? eintrag : eintrag.substr(doppelpunkt + 2);
}

}  // namespace

std::string Suchbericht::Durchgang(int nummer, const Ergebnisstand& stand)
{
    std::string zeile = "Durchgang " + std::to_string(nummer) + ": maßgebende Ausnutzung ";
    if (const Tabellenwert* m = stand.Massgebend())
        zeile += m->Gezeigt() + " (" + m->bauteil + " " + m->tabelle + ")";
    else
        zeile += "keine";
    std::string aenderungen;
    for (const std::string& jetzt : stand.bewehrung) {
        const auto alt = std::find_if(vorher_.begin(), vorher_.end(),
                                      [&](const std::string& v) { return Posten(v) == Posten(jetzt); });
        if (alt != vorher_.end() && *alt == jetzt)
            continue;
        aenderungen += aenderungen.empty() ? "; " : ", ";
        aenderungen += alt == vorher_.end() ? jetzt : *alt + " -> " + Bewehrung(jetzt);
    }
    vorher_ = stand.bewehrung;
    return zeile + (aenderungen.empty() ? "; Bewehrung unverändert" : aenderungen) + "\n";
}
