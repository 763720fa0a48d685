// mavrost-run --seite: the page command "addDetailstufen" from the command line.
#include "app/shell/Seitenlauf.h"

#include "app/html/Anfrageparameter.h"
#include "app/html/SeiteDetailstufen.h"
#include "app/shell/Auftragsdatei.h"
#include "app/shell/Ergebnisziel.h"
#include "platform/Zeichensatz.h"
#include "xml/TextCoding.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

constexpr const char* kAufruf =
    "usage: mavrost-run --seite REQUEST PAGE.xml [ANSWER.xml | -]\n"
    "Answers the page command of REQUEST (\"Aufg=addDetailstufen&Richtungen=0,90&...\", URL-encoded, a byte\n"
    "as %XX in ISO-8859-1) on the page document PAGE.xml and writes the answer to ANSWER.xml in ISO-8859-1,\n"
    "or to standard output in UTF-8 without it or with \"-\".\n"
    "Exit status: 0 answer without Fehler, 1 answer with a Fehler, 2 unknown command or parameter,\n"
    "files or arguments unusable.\n";

int Abbruch(const std::string& grund)
{
    std::fprintf(stderr, "mavrost-run --seite: %s\n", grund.c_str());
    return 2;
}

}  // namespace

int Seitenlauf(int argc, char** argv)
{
    if (argc == 1 && (std::strcmp(argv[0], "--help") == 0 || std::strcmp(argv[0], "-h") == 0)) {
        std::fputs(kAufruf, stdout);
        return 0;
    }
    if (argc < 2 || argc > 3) {
        std::fputs(kAufruf, stderr);
        return 2;
    }
    // The terminal speaks UTF-8, the documents ISO-8859-1.
    std::string anfrage;
    if (const std::string grund = mavrost::xml::Utf8ToLatin1(argv[0], anfrage); !grund.empty())
        return Abbruch("the request is not ISO-8859-1 text: " + grund);
    if (GetUrlParam(anfrage, "Aufg") != "addDetailstufen")
        return Abbruch("unknown page command \"" + Latin1NachUtf8(GetUrlParam(anfrage, "Aufg")) +
                       "\" (known: addDetailstufen)");
    wind::Detailstufenanfrage parameter;
    try {
        parameter = LeseDetailstufenanfrage(anfrage);
    } catch (const std::invalid_argument& e) {
        return Abbruch(Latin1NachUtf8(e.what()));
    }
    Auftragsdatei seite;
    Ergebnisziel ziel;
    std::string fehler;
    if (!AuftragLesen(argv[1], seite, fehler, "die Seite") ||
        !ZielPruefen(argc == 3 ? argv[2] : "", seite.info, ziel, fehler))
        return Abbruch(fehler);
    XMLParser pruefung;
    if (!pruefung.SetDocumentString(seite.text))
        return Abbruch(std::string(argv[1]) + " is not a well-formed document: " + pruefung.GetError());

    const Detailstufenergebnis antwort = Detailstufenantwort(parameter, seite.text);
    if (!ErgebnisSchreiben(ziel, antwort.Text, fehler))
        return Abbruch(fehler);
    return antwort.HatFehler ? 1 : 0;
}
