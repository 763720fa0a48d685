#include "app/shell/Urteil.h"

#include "app/shell/Ergebnisstand.h"

namespace {

Urteil Nicht(int status, const std::string& grund)
{
    return {status, "nicht erfüllt", "Gesamturteil: nicht erfüllt" + grund + "\n"};
}

}  // namespace

Urteil Gesamturteil(const Ergebnisstand& stand, bool hatFehler, bool nachweiseVerlangt)
{
    if (!stand.lesbar)
        return Nicht(kExitFehler, ": das Ergebnis ist kein lesbares Dokument");
    const Tabellenwert* m = stand.Massgebend();
    const std::string massgebend = m ? ", maßgebend " + m->Beschreibung() : "";
    if (hatFehler || !stand.fehler.empty()) {
        const std::size_t n = stand.fehler.empty() ? 1 : stand.fehler.size();
        return Nicht(kExitFehler, ": die Berechnung meldet " + std::to_string(n) + " Fehler" + massgebend);
    }
    if (!m) {
        if (nachweiseVerlangt)
            return Nicht(kExitFehler, ": Es wurde kein Nachweis geführt, obwohl der Auftrag Nachweise verlangt.");
        return {kExitErfuellt, "keine Nachweise verlangt", "Gesamturteil: keine Nachweise verlangt\n"};
    }
    if (!m->Berechenbar())
        return Nicht(kExitFehler, massgebend);
    if (!m->Erfuellt())
        return Nicht(kExitNichtErfuellt, massgebend);
    return {kExitErfuellt, "erfüllt", "Gesamturteil: erfüllt" + massgebend + "\n"};
}
