#include "app/shell/Formularbefehl.h"

#include "app/shell/Auftragsdatei.h"
#include "app/shell/Ergebnisziel.h"
#include "app/shell/Urteil.h"
#include "calc/reinforcement/Bewehrung.h"
#include "calc/reinforcement/managers/BewManAufruf.h"
#include "calc/reinforcement/managers/BewManDlg.h"
#include "calc/reinforcement/managers/FormularSeite.h"
#include "platform/Zeichensatz.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// ISO-8859-1 like the sources, so the messages' umlauts take one conversion at the edge.
constexpr const char* kAufruf =
    "Aufruf: mavrost-form form BAUTEIL DOKUMENT.xml [BEWEHRUNG]\n"
    "        mavrost-form apply BAUTEIL DOKUMENT.xml [ERGEBNIS.xml | -]\n"
    "        mavrost-form edit BAUTEIL DOKUMENT.xml BEWEHRUNG FELD=WERT... [--row N]\n"
    "        mavrost-form template ART\n"
    "form schreibt das Bewehrungsformular der aktiven Bewehrung (oder der Bewehrung BEWEHRUNG) des\n"
    "Bauteildokuments oder Auftrags auf die Standardausgabe; BAUTEIL ist der Bauteilschlüssel (Träger,\n"
    "PFAnschluss, ...). apply wendet das bearbeitete Formular des Dokuments auf seine Bewehrungsanordnung an.\n"
    "edit zeigt das Formular der Bewehrung, setzt die Felder wie die Eingabeseite (mit --row N in der N-ten\n"
    "Zeile, die das Feld hat) und wendet es an. template schreibt eine neue Bewehrung der Vorlage ART.\n"
    "Exit-Status: 0 erledigt, 1 kein Formular oder ein Fehler beim Anwenden, 2 Dateien oder Argumente\n"
    "unbrauchbar.\n";

const std::string kAufrufUtf8 = Latin1NachUtf8(kAufruf);

// Keys, names and values come from a UTF-8 terminal; the documents hold ISO-8859-1. Paths stay as given.
std::string Latin1(const std::string& utf8)
{
    std::string latin1;
    return mavrost::xml::Utf8ToLatin1(utf8, latin1).empty() ? latin1 : utf8;
}

void Melden(const std::string& latin1)
{
    std::fputs(("mavrost-form: " + Latin1NachUtf8(latin1) + "\n").c_str(), stderr);
}

int Unbrauchbar(const std::string& latin1)
{
    Melden(latin1);
    std::fputs(kAufrufUtf8.c_str(), stderr);
    return kExitUnbrauchbar;
}

// The component document to edit: the file itself, or the Eingabe of a job.
struct Dokument {
    XMLParser datei;
    XMLParser bauteil;
    bool auftrag = false;
    struct stat info { };

    // The file's text with the edited component document in its place.
    std::string Text()
    {
        if (!auftrag)
            return bauteil.GetDocument();
        datei.ResetPosition();
        datei.FindElement("/mavrost/Eingabe/mavrost");
        datei.ReplaceElements({{datei.GetCurrentIndex(), bauteil.GetDocument(), nullptr}});
        return datei.GetDocument();
    }
};

bool DokumentLesen(const std::string& pfad, Dokument& doc)
{
    Auftragsdatei datei;
    std::string fehler;
    if (!AuftragLesen(pfad, datei, fehler, "das Dokument")) {
        std::fputs(("mavrost-form: " + fehler + "\n").c_str(), stderr);
        return false;
    }
    doc.info = datei.info;
    // What the tool writes to standard output is UTF-8; the documents are read in ISO-8859-1.
    if (datei.text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        datei.text.erase(0, 3);
    if (mavrost::xml::DeclaresUtf8(datei.text)) {
        std::string latin1;
        if (const std::string grund = mavrost::xml::Utf8ToLatin1(datei.text, latin1); !grund.empty()) {
            Melden("das Dokument " + pfad + " ist in UTF-8 nicht als ISO-8859-1 lesbar: " + grund);
            return false;
        }
        datei.text = std::move(latin1);
    }
    if (!doc.datei.SetDocumentString(datei.text)) {
        Melden("das Dokument " + pfad + " ist kein wohlgeformtes XML: " + doc.datei.GetError());
        return false;
    }
    doc.auftrag = doc.datei.FindElement("/mavrost/Eingabe/mavrost");
    doc.bauteil.SetDocumentString(doc.auftrag ? doc.datei.GetElemXml() : datei.text);
    return true;
}

bool Schreiben(const std::string& ziel, const struct stat& info, const std::string& text)
{
    Ergebnisziel z;
    std::string fehler;
    if (ZielPruefen(ziel, info, z, fehler) && ErgebnisSchreiben(z, text, fehler))
        return true;
    std::fputs(("mavrost-form: " + fehler + "\n").c_str(), stderr);
    return false;
}

int Form(const std::vector<std::string>& a)
{
    if (a.size() < 2 || a.size() > 3)
        return Unbrauchbar("form braucht BAUTEIL, DOKUMENT und höchstens eine BEWEHRUNG");
    Dokument doc;
    std::string fehler;
    if (!DokumentLesen(a[1], doc))
        return kExitUnbrauchbar;
    if (a.size() == 3 && !FormularSeite::BewehrungWaehlen(doc.bauteil, Latin1(a[2]), fehler))
        return Unbrauchbar(fehler);
    const BewManFormular f = BewManFormAusDokument(doc.bauteil, Latin1(a[0]).c_str());
    if (!f.Grund.empty()) {
        Melden(f.Grund);
        return kExitFehler;
    }
    std::fputs((Latin1NachUtf8(std::string(f.Form)) + "\n").c_str(), stdout);
    return kExitErfuellt;
}

// Applies the form the document holds and writes it; 1 with the reason when it could not be applied.
int Anwenden(Dokument& doc, const std::string& bauteil, const std::string& ziel)
{
    const std::string grund = BewManDokumentAusForm(doc.bauteil, Latin1(bauteil).c_str());
    if (!Schreiben(ziel, doc.info, doc.Text()))
        return kExitUnbrauchbar;
    if (grund.empty())
        return kExitErfuellt;
    Melden(grund);
    return kExitFehler;
}

int Apply(const std::vector<std::string>& a)
{
    if (a.size() < 2 || a.size() > 3)
        return Unbrauchbar("apply braucht BAUTEIL, DOKUMENT und höchstens ein ERGEBNIS");
    Dokument doc;
    if (!DokumentLesen(a[1], doc))
        return kExitUnbrauchbar;
    return Anwenden(doc, a[0], a.size() == 3 ? a[2] : "");
}

int Edit(std::vector<std::string> a)
{
    int zeile = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] == "--row") {
            if (i + 1 >= a.size() || a[i + 1].find_first_not_of("0123456789") != std::string::npos ||
                a[i + 1].empty() || a[i + 1].size() > 6 || std::stoi(a[i + 1]) < 1)
                return Unbrauchbar("--row braucht eine Zeilennummer ab 1");
            zeile = std::stoi(a[i + 1]);
            a.erase(a.begin() + static_cast<long>(i), a.begin() + static_cast<long>(i) + 2);
            break;
        }
    if (a.size() < 3)
        return Unbrauchbar("edit braucht BAUTEIL, DOKUMENT und BEWEHRUNG");
    Dokument doc;
    std::string fehler;
    if (!DokumentLesen(a[1], doc))
        return kExitUnbrauchbar;
    if (!FormularSeite::BewehrungWaehlen(doc.bauteil, Latin1(a[2]), fehler))
        return Unbrauchbar(fehler);
    const BewManFormular f = BewManFormAusDokument(doc.bauteil, Latin1(a[0]).c_str());
    if (!f.Grund.empty()) {
        Melden(f.Grund);
        return kExitFehler;
    }
    if (!FormularSeite::Zeigen(doc.bauteil, std::string(f.Form), fehler)) {
        Melden(fehler);
        return kExitFehler;
    }
    for (std::size_t i = 3; i < a.size(); ++i) {
        const std::string zuweisung = Latin1(a[i]);
        const std::size_t gleich = zuweisung.find('=');
        if (gleich == std::string::npos || gleich == 0)
            return Unbrauchbar("'" + zuweisung + "' ist keine Zuweisung FELD=WERT");
        if (!FormularSeite::FeldSetzen(doc.bauteil, zuweisung.substr(0, gleich), zuweisung.substr(gleich + 1), zeile,
                                       fehler))
            return Unbrauchbar(fehler);
    }
    return Anwenden(doc, a[0], "");
}

int Template(const std::vector<std::string>& a)
{
    if (a.size() != 1)
        return Unbrauchbar("template braucht genau eine ART");
    const std::string art = Latin1(a[0]);
    if (Bewehrung::FromVorlage(art.c_str()).Funktion <= 0) {
        Melden("es gibt keine Bewehrungsvorlage \"" + art + "\"");
        return kExitFehler;
    }
    std::fputs((Latin1NachUtf8(createBewehrung(art)) + "\n").c_str(), stdout);
    return kExitErfuellt;
}

}  // namespace

const char* FormularbefehlText()
{
    return kAufrufUtf8.c_str();
}

int Formularbefehl(int argc, const char* const* argv)
{
    const std::vector<std::string> a(argv + (argc >= 2 ? 2 : argc), argv + argc);
    const std::string_view befehl = argc >= 2 ? argv[1] : "";
    if (befehl == "--help" || befehl == "-h") {
        std::fputs(kAufrufUtf8.c_str(), stdout);
        return kExitErfuellt;
    }
    if (befehl == "form")
        return Form(a);
    if (befehl == "apply")
        return Apply(a);
    if (befehl == "edit")
        return Edit(a);
    if (befehl == "template")
        return Template(a);
    return Unbrauchbar(befehl.empty() ? "kein Befehl angegeben" : "unbekannter Befehl '" + std::string(befehl) + "'");
}
