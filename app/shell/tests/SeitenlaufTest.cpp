// mavrost-run --seite: the page command from the command line, its exit status and its answers to the
// example page requests of examples/seiten against their expected documents.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Lesen(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Its own folder per test process: the same test running in another build at the same time must not
// overwrite the outputs read here.
fs::path Arbeitsordner()
{
    static const fs::path ordner = [] {
        const fs::path p = fs::path(::testing::TempDir()) / ("seitenlauf-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return ordner;
}

struct Ergebnis {
    int status = -1;
    std::string ausgabe, fehler;
};

// The front end with the arguments (each quoted for the shell, UTF-8 as a terminal gives them: a Latin-1 byte
// of this file's literals goes as %XX), standard output and error kept apart.
Ergebnis Seite(const std::string& argumente)
{
    const fs::path ordner = Arbeitsordner();
    const std::string befehl = "cd " + ordner.string() + " && XDG_STATE_HOME=" + ordner.string() +
        "/state " MAVROST_RUN " --seite " + argumente + " >aus.txt 2>err.txt";
    const int s = std::system(befehl.c_str());
    return {WIFEXITED(s) ? WEXITSTATUS(s) : -1, Lesen(ordner / "aus.txt"), Lesen(ordner / "err.txt")};
}

std::string Beispiel(const std::string& name)
{
    return std::string("'") + MAVROST_BEISPIELE + "/seiten/" + name + "'";
}

// Both documents as libxml2 writes them formatted, so that layout does not count.
std::string Formatiert(const std::string& text)
{
    xmlDocPtr d = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NOBLANKS);
    if (!d)
        return "(not well-formed)";
    xmlChar* puffer = nullptr;
    int laenge = 0;
    xmlDocDumpFormatMemory(d, &puffer, &laenge, 1);
    std::string s(reinterpret_cast<const char*>(puffer), laenge);
    xmlFree(puffer);
    xmlFreeDoc(d);
    return s;
}

TEST(Seitenlauf, BeispielanfragenGebenIhreErwartetenAntworten)
{
    int anzahl = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(MAVROST_BEISPIELE) / "seiten")) {
        if (e.path().extension() != ".anfrage")
            continue;
        const std::string name = e.path().filename().string();
        const std::string anfrage = Lesen(e.path()).substr(0, Lesen(e.path()).find('\n'));
        const fs::path antwort = Arbeitsordner() / "antwort.xml";
        const Ergebnis r =
            Seite("'" + anfrage + "' " + Beispiel(name.substr(0, name.find('.')) + ".xml") + " " + antwort.string());
        EXPECT_EQ(r.status, 0) << name << r.fehler;
        const fs::path erwartet = e.path().parent_path() / (e.path().stem().string() + ".erwartet.xml");
        EXPECT_EQ(Formatiert(Lesen(antwort)), Formatiert(Lesen(erwartet))) << name;
        ++anzahl;
    }
    EXPECT_EQ(anzahl, 3);
}

TEST(Seitenlauf, AufrufeUndIhrAusgang)
{
    const fs::path kaputt = Arbeitsordner() / "seite-kaputt.xml";
    std::ofstream(kaputt) << "<mavrost><WLErgebnis>";
    const fs::path punkt = Arbeitsordner() / "seite-punkt.xml";
    std::ofstream(punkt) << "<mavrost><WLErgebnis><Ort><Form Name=\"Dach\"><Höhe><Richtung><Bereich Name=\"F\">"
                            "<Winddruck Typ=\"e101\"><w>-1</w></Winddruck><Fläche Dir=\"0\" Lage=\"D\" Seite=\"oben\">"
                            "<Koordinaten><Punkt><x>a</x><y>0</y></Punkt></Koordinaten></Fläche></Bereich></Richtung>"
                            "</Höhe></Form></Ort></WLErgebnis></mavrost>";
    const std::string seite = Beispiel("wind-flachdach.xml");
    const fs::path auswahl = Arbeitsordner() / "auswahl.xml";
    std::ofstream(auswahl) << "<mavrost><Gruppe><Mat><Name>C25/30</Name></Mat></Gruppe></mavrost>";
    struct Fall {
        std::string argumente;
        int status;
        const char* meldung;  // in standard error, or in the answer for status 0 and 1
    };
    const Fall faelle[] = {
        {"'Aufg=addDetailstufen&Druckbeiwert=F&Richtungen=0&FormName=Dach' " + seite + " -", 0, "Fz=\"-46.108100\""},
        {"'Aufg=addDetailstufen&Druckbeiwert=e10&Seite=oben&Richtungen=0,90&Lastf%C3%A4lle=1&Detailstufe=F,F&FormName="
         "Dach' " +
             seite,
         0, "von 0\xc2\xb0, 90\xc2\xb0;"},  // the degree sign printed in UTF-8
        {"'Aufg=addDetailstufen&Detailstufe=F,F&Richtungen=0&Druckbeiwert=e10&Lage=D&Seite=oben&Lastf%C3%A4lle=1&"
         "FormName="
         "Dach' '" +
             punkt.string() + "'",
         1, "<Fehler Text=\"Auswertung fehlerhaft. Analyse abgebrochen.\"/>"},
        {"'Aufg=Rechnen' " + seite, 2, "unbekannter Seitenbefehl \"Rechnen\""},
        // The catalogues need no page; a kind none of the table's is refused.
        {"'Aufg=Material&Typ=BetonkennwerteEC2&Name=C25%2F30'", 0, "fctm=\"0.260000\""},
        {"'Aufg=Material&Typ=beton' -", 2, "unbekannte Art \"beton\" des Seitenbefehls Material"},
        {"'Aufg=Material&Typ=Beton' " + seite + " -", 2, "Aufruf: mavrost-run --seite"},
        {"'Aufg=GetAlleMatWerte' '" + auswahl.string() + "'", 0, "<Name>C25/30</Name><fck>25</fck>"},
        {"'Aufg=GetAlleMatWerte' " + seite, 0, "<Verwaltung Typ=\"Material\"/>"},
        {"'Aufg=addDetailstufen&Richtung=0' " + seite, 2, "Unbekannter Parameter \"Richtung\""},
        {"'Aufg=addDetailstufen' /nicht/da.xml", 2,
         "die Seite /nicht/da.xml kann nicht gelesen werden: No such file or directory"},
        {"'Aufg=addDetailstufen' " + seite + " " + seite, 2, "ist der Auftrag selbst"},
        {"'Aufg=addDetailstufen' '" + kaputt.string() + "'", 2, "ist kein wohlgeformtes Dokument"},
        {"'Aufg=addDetailstufen'", 2, "Aufruf: mavrost-run --seite"},
    };
    for (const Fall& f : faelle) {
        const Ergebnis r = Seite(f.argumente);
        EXPECT_EQ(r.status, f.status) << f.argumente << "\n" << r.fehler;
        const std::string& wo = f.status == 2 ? r.fehler : r.ausgabe;
        EXPECT_NE(wo.find(f.meldung), std::string::npos) << f.argumente << "\n" << wo;
        if (f.status < 2) {
            EXPECT_EQ(r.ausgabe.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>", 0), 0u) << r.ausgabe;
        }
    }
}

}  // namespace
