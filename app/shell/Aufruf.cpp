#include "app/shell/Aufruf.h"

#include "platform/Daten.h"
#include "platform/Zeichensatz.h"

#include <string_view>
#include <vector>

namespace {

constexpr const char* kAufruf =
    "Aufruf: mavrost-run [--summary=all] [--pdf BERICHT.pdf] AUFTRAG.xml [ERGEBNIS.xml | -]\n"
    "        mavrost-run --help | --version\n"
    "Rechnet den Berechnungsauftrag AUFTRAG.xml und schreibt das Ergebnisdokument nach ERGEBNIS.xml\n"
    "(ISO-8859-1), ohne ERGEBNIS.xml oder mit - in UTF-8 auf die Standardausgabe. Auf die\n"
    "Standardfehlerausgabe gehen der Fortschritt, bei einer Suche je Durchgang die maßgebende Ausnutzung\n"
    "und die geänderte Bewehrung, die Ergebnisübersicht (je Bauteil und Tabelle die maßgebende Ausnutzung,\n"
    "mit --summary=all jede Tabelle jeder Stelle), jeder Fehler und das Gesamturteil. Mit --pdf schreibt es\n"
    "das Ergebnis zudem als A4-PDF (Kopf und Fuß aus gui/Ausgabe/KopfFuss.xml; Apache FOP).\n"
    "Exit-Status: 0 erfüllt, 1 Ergebnis mit Fehler oder nicht berechenbarer Ausnutzung,\n"
    "2 Dateien oder Argumente unbrauchbar, 3 berechnet, aber nicht erfüllt (Ausnutzung ab 1.01).\n";

Aufruf Unbrauchbar(const std::string& grund)
{
    Aufruf a;
    a.fehler = grund;
    return a;
}

}  // namespace

Aufruf AufrufLesen(int argc, const char* const* argv)
{
    Aufruf a;
    std::vector<std::string> dateien;
    bool optionen = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionen && arg == "--") {
            optionen = false;
        } else if (optionen && (arg == "--help" || arg == "-h")) {
            a.art = Aufruf::Art::Hilfe;
            return a;
        } else if (optionen && arg == "--version") {
            a.art = Aufruf::Art::Version;
            return a;
        } else if (optionen && arg == "--summary=all") {
            a.alle = true;
        } else if (optionen && (arg == "--pdf" || arg.substr(0, 6) == "--pdf=")) {
            a.pdf = arg == "--pdf" ? (i + 1 < argc ? argv[++i] : "") : std::string(arg.substr(6));
            if (a.pdf.empty())
                return Unbrauchbar(Latin1NachUtf8("--pdf ohne Dateinamen"));
        } else if (optionen && arg.size() > 1 && arg[0] == '-') {
            return Unbrauchbar(Latin1NachUtf8("unbekannte Option '") + std::string(arg) + "'");
        } else if (arg.empty()) {
            return Unbrauchbar("leerer Dateiname");
        } else {
            dateien.emplace_back(arg);
        }
    }
    if (dateien.empty() || dateien.size() > 2)
        return Unbrauchbar(dateien.empty() ? Latin1NachUtf8("kein Auftrag angegeben")
                                           : Latin1NachUtf8("mehr als zwei Dateien angegeben"));
    a.art = Aufruf::Art::Rechnen;
    a.auftrag = dateien[0];
    if (dateien.size() == 2)
        a.ergebnis = dateien[1];
    return a;
}

std::string AufrufText()
{
    return Latin1NachUtf8(kAufruf);
}

std::string VersionText()
{
    const std::string daten = platform::DatenOrdner().string();
    return "mavrost-run " MAVROST_VERSION "\n" +
        Latin1NachUtf8(daten.empty() ? "Datenordner: nicht gefunden\n" : "Datenordner: ") +
        (daten.empty() ? "" : daten + "\n");
}
