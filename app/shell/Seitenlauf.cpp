// mavrost-run --seite: the page commands "addDetailstufen", "Material", "GetAlleMatWerte" and "ErzeugeAusgabe"
// from the command line.
#include "app/shell/Seitenlauf.h"

#include "app/html/Anfrageparameter.h"
#include "app/html/SeiteAusgabe.h"
#include "app/html/SeiteDetailstufen.h"
#include "app/html/SeiteMaterial.h"
#include "app/print/ErzeugePdf.h"
#include "app/shell/Auftragsdatei.h"
#include "app/shell/Ergebnisziel.h"
#include "platform/Zeichensatz.h"
#include "xml/TextCoding.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

constexpr const char* kAufruf =
    "Aufruf: mavrost-run --seite ANFRAGE SEITE.xml [ANTWORT.xml | -]\n"
    "       mavrost-run --seite ANFRAGE [ANTWORT.xml | -]   (Aufg=Material)\n"
    "Beantwortet den Seitenbefehl der ANFRAGE (\"Aufg=addDetailstufen&Richtungen=0,90&...\", URL-kodiert wie\n"
    "von den Seiten: ein Zeichen als %XX seiner UTF-8-Bytes) auf dem Seitendokument SEITE.xml (bei\n"
    "GetAlleMatWerte die Auswahl) und schreibt die Antwort nach ANTWORT.xml (ISO-8859-1), ohne ANTWORT.xml\n"
    "oder mit - in UTF-8 auf die Standardausgabe. \"Aufg=Material&Typ=...\" fragt die Kataloge und braucht kein "
    "Seitendokument.\n"
    "\"Aufg=ErzeugeAusgabe&Pfad=BERICHT.pdf&Test=auto\" schreibt das Ergebnisdokument SEITE.xml als PDF.\n"
    "Exit-Status: 0 Antwort, 1 Antwort mit Fehler, 2 unbekannter Befehl oder Parameter, Dateien oder\n"
    "Argumente unbrauchbar.\n";

// The reason, in UTF-8 as the terminal and the file names speak it, on standard error.
int Abbruch(const std::string& grund)
{
    std::fprintf(stderr, "mavrost-run --seite: %s\n", grund.c_str());
    return 2;
}

}  // namespace

int Seitenlauf(int argc, char** argv)
{
    if (argc == 1 && (std::strcmp(argv[0], "--help") == 0 || std::strcmp(argv[0], "-h") == 0)) {
        std::fputs(Latin1NachUtf8(kAufruf).c_str(), stdout);
        return 0;
    }
    if (argc < 1 || argc > 3) {
        std::fputs(Latin1NachUtf8(kAufruf).c_str(), stderr);
        return 2;
    }
    // The terminal speaks UTF-8, the documents ISO-8859-1.
    std::string anfrage;
    if (const std::string grund = mavrost::xml::Utf8ToLatin1(argv[0], anfrage); !grund.empty())
        return Abbruch("die Anfrage ist kein Text in ISO-8859-1: " + grund);
    const std::string aufgabe = GetUrlParam(anfrage, "Aufg");
    Ergebnisziel ziel;
    std::string fehler;
    if (aufgabe == "Material") {
        if (argc > 2) {
            std::fputs(Latin1NachUtf8(kAufruf).c_str(), stderr);
            return 2;
        }
        struct stat keinAuftrag { };
        if (!ZielPruefen(argc == 2 ? argv[1] : "", keinAuftrag, ziel, fehler))
            return Abbruch(fehler);
        const std::optional<std::string> antwort = MaterialAntwort(anfrage, Katalogdokumente::Get());
        if (!antwort)
            return Abbruch("unbekannte Art \"" + Latin1NachUtf8(GetUrlParam(anfrage, "Typ")) +
                           "\" des Seitenbefehls Material");
        return ErgebnisSchreiben(ziel, *antwort, fehler) ? 0 : Abbruch(fehler);
    }
    if (aufgabe != "addDetailstufen" && aufgabe != "GetAlleMatWerte" && aufgabe != "ErzeugeAusgabe")
        return Abbruch("unbekannter Seitenbefehl \"" + Latin1NachUtf8(aufgabe) +
                       "\" (bekannt: addDetailstufen, Material, GetAlleMatWerte, ErzeugeAusgabe)");
    if (argc < 2) {
        std::fputs(Latin1NachUtf8(kAufruf).c_str(), stderr);
        return 2;
    }
    wind::Detailstufenanfrage parameter;
    try {
        if (aufgabe == "addDetailstufen")
            parameter = LeseDetailstufenanfrage(anfrage);
    } catch (const std::invalid_argument& e) {
        return Abbruch(Latin1NachUtf8(e.what()));
    }
    Auftragsdatei seite;
    if (!AuftragLesen(argv[1], seite, fehler, "die Seite") ||
        !ZielPruefen(argc == 3 ? argv[2] : "", seite.info, ziel, fehler))
        return Abbruch(fehler);
    XMLParser pruefung;
    if (!pruefung.SetDocumentString(seite.text))
        return Abbruch(std::string(argv[1]) +
                       " ist kein wohlgeformtes Dokument: " + Latin1NachUtf8(pruefung.GetError()));

    if (aufgabe == "ErzeugeAusgabe") {
        // Without a path the PDF would go into the run's temporary folder, which ends with the run.
        if (GetUrlParam(anfrage, "Pfad").empty())
            return Abbruch(Latin1NachUtf8("ErzeugeAusgabe braucht hier einen Pfad: ohne ihn läge das PDF im "
                                          "temporären Ordner des Laufs, der mit ihm gelöscht wird"));
        const Ausgabeantwort ausgabe = ErzeugeAusgabe(Anwendungsdruck(), anfrage, seite.text);
        if (!ErgebnisSchreiben(ziel, ausgabe.text, fehler))
            return Abbruch(fehler);
        if (ausgabe.hatFehler)
            std::fprintf(stderr, "mavrost-run --seite: Fehler: %s\n", Latin1NachUtf8(ausgabe.text).c_str());
        return ausgabe.hatFehler ? 1 : 0;
    }
    const Detailstufenergebnis antwort = aufgabe == "GetAlleMatWerte"
        ? Detailstufenergebnis {AlleMatWerteAntwort(seite.text, Katalogdokumente::Get()), false}
        : Detailstufenantwort(parameter, seite.text);
    if (!ErgebnisSchreiben(ziel, antwort.Text, fehler))
        return Abbruch(fehler);
    return antwort.HatFehler ? 1 : 0;
}
