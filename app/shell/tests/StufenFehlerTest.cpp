// A stage that cannot compute names itself and why in its Fehler; what the earlier stages wrote stays, and the
// input check refuses a job before any stage runs.
#include "app/shell/Einzelrechnung.h"
#include "app/shell/KonsolenBrowser.h"
#include "app/shell/tests/EigenerZustand.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

struct StufenFehler : EigenerZustand {
    StufenFehler() : EigenerZustand("mavrost-stufenfehler-test") { }
};

}  // namespace

TEST_F(StufenFehler, TheFailingStageIsNamedAndEarlierResultsStay)
{
    struct Fall {
        const char* job;
        const char* alt;
        const char* neu;
        const char* stufe;
        const char* text;
        const char* bleibt;  // written by an earlier stage, or the input itself
        // Where the job runs: the element its message is (a warning; none where the job must run without one),
        // and the value bleibt must hold (NaN: none asked).
        const char* meldung = "Fehler";
        double wert = std::nan("");
    };
    // The input stays as it was when the input check refuses the job.
    const char* const kEingabe = "/mavrost/Stäbe/Stab/Pos[@Name='250']/Bewehrungen";
    const char* const kErgebnis = "/mavrost/Stäbe/Stab/Pos[@Name='250']/Seite/Zustand[@Name='GZT']/Statik/Kombination";
    const char* const kMomentBei300 =
        "/mavrost/Stäbe/Stab/Pos[@Name='300']/Seite/Zustand[@Name='GZT']/Statik/Kombination/Erg[@Typ='M']/Max";
    const Fall faelle[] = {
        {"ec2-traeger.xml", "<Nachweise Name=\"EC2\">", "<Nachweise Name=\"EN1992\">", "Nachweis",
         "Unbekannte Nachweisnorm 'EN1992'.",
         "/mavrost/St\xE4"
         "be/Stab/Pos[@Name='250']/Seite/Zustand[@Name='GZT']/Statik/Kombination"},
        {"ec2-platte.xml", "<Nachweise Name=\"EC2\">", "<Nachweise Name=\"EN1992\">", "Nachweis",
         "Unbekannte Nachweisnorm 'EN1992'.",
         "/mavrost/St\xE4"
         "be/Stab/Pos[@Name='6/5']/Seite/Zustand[@Name='GZT']/Statik/Kombination"},
        {"ec2-traeger.xml", "<Statik Typ=\"Stab\"/>", "<Statik Typ=\"Balken\"/>", "Statik",
         "Unbekannter Statiktyp 'Balken'.",
         "/mavrost/St\xE4"
         "be/Stab/Pos[@Name='250']/Bewehrungen"},
        // A job that names what does not exist, or states what does not read, is refused before any stage runs.
        {"ec2-traeger.xml", "<Nachweis Name=\"BiegeSchub\" Typ=\"BiegeSchub\"",
         "<Nachweis Name=\"BiegeSchub\" Typ=\"Biegeschub\"", "Eingabe",
         "Bauteil, Nachweise[@Name='EC2']/Zustand[@Name='GZT']/Nachweis[@Name='BiegeSchub'], Typ = 'Biegeschub': "
         "erwartet eines der W\xF6rter \"BiegeSchub\", \"K\xF6"
         "cherfachwerk\", \"GebtaugKurzzeit\", \"GebtaugLangzeit\", \"Durchstanzen\", \"Durchstanzen_old\", "
         "\"Konsole\", \"LageSSGM\", \"KippGSGM\", \"KippGQSGM\", \"GleitSSGM\", \"Endverankerung\", "
         "\"Geometrie\".",
         kEingabe},
        {"ec2-traeger.xml", "Typ=\"BiegeSchub\" Kombination=\"GZT\" Dir=\"1\" MinMax=\"Max\"",
         "Typ=\"BiegeSchub\" Kombination=\"ULS\" Dir=\"1\" MinMax=\"Max\"", "Eingabe",
         "Bauteil, Nachweise[@Name='EC2']/Zustand[@Name='GZT']/Nachweis[@Name='BiegeSchub'], Kombination = 'ULS': "
         "unter Lastfälle/Kombinationen ist nichts dieses Namens definiert.",
         kEingabe},
        {"ec2-traeger.xml", "Nutzlast Kategorie A\" Stab=\"S1\"", "Nutzlast Kategorie A\" Stab=\"S2\"", "Eingabe",
         "Bauteil, Lasten/Last[@Name='Q'], Stab = 'S2': unter Stäbe ist nichts dieses Namens definiert.", kEingabe},
        {"ec2-traeger.xml", "Material=\"B550B\" Darstellung", "Material=\"B500B\" Darstellung", "Eingabe",
         "Bauteil, "
         "Stäbe/Stab[@Name='S1']/Pos[@Name='0']/Bewehrungen[@Name='Gesamt']/Bewehrung[@Name='L']/Eisen[@Name='U1'], "
         "Material = 'B500B': unter BewMaterialien ist nichts dieses Namens definiert.",
         kEingabe},
        {"ec2-traeger.xml", "<Pos Name=\"250\" x=\"250\"", "<Pos Name=\"250\" x=\"3000\"", "Eingabe",
         "Bauteil, Stäbe/Stab[@Name='S1']/Pos[@Name='250'], x = '3000': erwartet eine Stelle auf dem Stab zwischen 0 "
         "und 500 cm.",
         kEingabe},
        {"ec2-traeger.xml", "<Last Name=\"Q\" Art=\"Wechsel\">", "<Last Name=\"QQ\" Art=\"Wechsel\">", "Eingabe",
         "Bauteil, "
         "Lastfälle/Kombinationen/Zustand[@Name='GZT']/Kombination[@Name='GZT']/LF[@Name='GZT-Q']/Last[@Name='QQ'], "
         "Name = 'QQ': unter Lastfälle ist nichts dieses Namens definiert.",
         kEingabe},
        {"ec2-traeger.xml", "<Wert x=\"0\">0.25</Wert>", "<Wert x=\"0\">nan</Wert>", "Eingabe",
         "Bauteil, Lasten/Last[@Name='G']/Wert, Wert = 'nan': erwartet eine endliche Zahl.", kEingabe},
        {"ec2-traeger.xml", "<Faktor>1.35</Faktor>", "<Faktor>x1.35</Faktor>", "Eingabe",
         "Bauteil, "
         "Lastfälle/Kombinationen/Zustand[@Name='GZT']/Kombination[@Name='GZT']/LF[@Name='GZT-Q']/Last[@Name='G'], "
         "Faktor = 'x1.35': erwartet eine endliche Zahl.",
         kEingabe},
        {"ec2-traeger.xml", "<Knoten Name=\"K2\"", "<Knoten Name=\"K1\"", "Eingabe",
         "Bauteil, Knoten/Knoten[@Name='K1'], Name = 'K1': der Name ist schon vergeben: Knoten dieses Namens ist "
         "zweimal definiert.",
         kEingabe},
        {"ec2-traeger.xml", "Art=\"F\" Dir=\"z\"><Wert x=\"0\">0.1<", "Art=\"F\" Dir=\"q\"><Wert x=\"0\">0.1<",
         "Eingabe", "Bauteil, Lasten/Last[@Name='Q'], Dir = 'q': erwartet eines der Wörter \"x\", \"y\", \"z\".",
         kEingabe},
        {"ec2-traeger.xml", "<Knoten Name=\"K2\" x=\"500\"", "<Knoten Name=\"K2\" x=\"500,9\"", "Eingabe",
         "Bauteil, Knoten/Knoten[@Name='K2'], x = '500,9': erwartet eine Koordinate mit Dezimalpunkt (ein Komma würde "
         "hier als Ende der Zahl gelesen).",
         kEingabe},
        {"ec2-traeger.xml", "<h>50</h>", "<h>sechzig</h>", "Eingabe",
         "Bauteil, Querschnitte/Querschnitt[@Name='R30/50']/Zustand[@Name='GZT'], h = 'sechzig': erwartet eine "
         "endliche Zahl.",
         kEingabe},
        {"ec2-traeger.xml", "<ds>2</ds>", "<ds>0</ds>", "Eingabe",
         "Bauteil, "
         "Stäbe/Stab[@Name='S1']/Pos[@Name='0']/Bewehrungen[@Name='Gesamt']/Bewehrung[@Name='L']/Eisen[@Name='U1'], ds "
         "= '0': erwartet eine Zahl größer als 0.",
         kEingabe},
        {"ec2-traeger.xml", "<Statik Typ=\"Kennzeichnung\"/>", "<Statk Typ=\"Kennzeichnung\"/>", "Eingabe",
         "Ablauf, Statk: erwartet ein Element des Ablaufs: \"Wahldaten\", \"Ergänzung\", \"Funktion\", \"Statik\", "
         "\"Nachweise\", \"Analyse\", \"Auswahl\", \"Bauteil\", \"Bewehrung\".",
         kEingabe},
        {"ec2-traeger.xml", "<TeilNachweis Name=\"T1_09\"", "<TeilNachweis Name=\"T1_90\"", "Eingabe",
         "Bauteil, TeilNachweise/TeilNachweis[@Name='T1_90'], Name = 'T1_90': erwartet den Namen einer Ergebnistabelle "
         "des EC2 wie \"T1\" oder \"T1_01\".",
         kEingabe},
        {"ec2-traeger.xml", "<Knoten Name=\"K2\" x=\"500\"", "<Knoten Name=\"K2\" x=\"99999999\"", "Eingabe",
         "Bauteil, Stäbe/Stab[@Name='S1'], Endknoten = 'K2': erwartet einen Stab bis 100000 cm Länge, er ist 99999999 "
         "cm lang.",
         kEingabe},
        {"ec2-traeger.xml", "<y>-10</y><z>-21</z>", "<y>-10</y><z>-221</z>", "Eingabe",
         "Bauteil, Stäbe/Stab[@Name='S1']/Pos[@Name='0']/Bewehrungen[@Name='Gesamt']/Bewehrung[@Name='L']/"
         "Eisen[@Name='U1']/Koord, y, z = '-10, -221': erwartet einen Stab im Beton des Querschnitts, |y| bis 15 und "
         "|z| bis 25 cm.",
         kEingabe},
        {"traeger-rahmenstatik.xml", "<Knoten Name=\"B\" x=\"600\"", "<Knoten Name=\"B\" x=\"700\"", "Eingabe",
         "Bauteil, Stäbe/Stab[@Name='S1'], Pos = '600': erwartet die letzte Position am Stabende x = 700 cm.",
         "/mavrost/Lasten/Last"},
        {"ec2-traeger.xml", "<Pos Name=\"15\" x=\"15\"", "<Pos Name=\"15\" x=\"25\"", "Eingabe",
         "Bauteil, Stäbe/Stab[@Name='S1']/Pos[@Name='15'], Auflager = 'Ja': erwartet ein Auflager am Knoten K1 oder in "
         "seiner Auflagerbreite von 15 cm, die Position steht 25 cm davon.",
         kEingabe},
        {"ec2-traeger.xml", "<Wert x=\"500\">0.1</Wert></Last>", "</Last>", "Eingabe",
         "Bauteil, Lasten/Last[@Name='Q'], Wert = '1 Wert': erwartet zwei Werte, am Anfang und am Ende der "
         "Linienlast.",
         kEingabe},
        {"ec2-platte.xml", "<Wert x=\"0\" y=\"0\">0.0005</Wert><Wert x=\"500\" y=\"400\"/>",
         "<Wert x=\"600\" y=\"0\">0.0005</Wert><Wert x=\"700\" y=\"400\"/>", "Eingabe",
         "Bauteil, Lasten/Last[@Name='G']/Wert, x, y = '600, 0': erwartet eine Ecke der Last auf der Platte (0 bis 500 "
         "und 0 bis 400 cm).",
         "/mavrost/Lasten/Last"},
        {"ec2-platte.xml", "<Knoten Name=\"Rechts\" x=\"500\"", "<Knoten Name=\"Rechts\" x=\"1e7\"", "Eingabe",
         "Bauteil, Knoten/Knoten[@Name='Rechts'], x = '1e7': erwartet eine Seite der Platte von 1 bis 100000 cm, "
         "gelesen 10000000.",
         "/mavrost/Lasten/Last"},
        // Carried whole: a point force Q = 30 kN at 120 cm between the positions 0, 300, 600 (R_B = 6 kN), and a line
        // load of 0.3 kN/cm over 0 to 250 that ends inside an element (75 kN, R_B = 15.625 kN); at 300 the largest
        // moment is 1.35 * 0.2 * 600^2 / 8 = 12150 kNcm of G plus 1.5 * R_B * 300 (LastGleichgewicht sums the loads
        // against the reactions).
        {"traeger-rahmenstatik.xml",
         "Typ=\"Linien\" Art=\"F\" Dir=\"z\"><Wert x=\"0\">0.3</Wert><Wert x=\"600\">0.3</Wert>",
         "Typ=\"Punkt\" Art=\"F\" Dir=\"z\"><Wert x=\"120\">30</Wert>", "", "", kMomentBei300, nullptr,
         12150 + 1.5 * 6 * 300},
        {"traeger-rahmenstatik.xml", "<Wert x=\"0\">0.3</Wert><Wert x=\"600\">0.3</Wert>",
         "<Wert x=\"0\">0.3</Wert><Wert x=\"250\">0.3</Wert>", "", "", kMomentBei300, nullptr,
         12150 + 1.5 * 15.625 * 300},
        // A bar closer to a face than the stated cover, and the shipped beam's links (3.0 - 0.8 cm to the bottom):
        // the job runs, the result carries the warning.
        {"ec2-traeger.xml", "<y>-10</y><z>-21</z>", "<y>-10</y><z>-23</z>", "Eingabe",
         "Bauteil, Stäbe/Stab[@Name='S1']/Pos[@Name='0']/Bewehrungen[@Name='Gesamt']/Bewehrung[@Name='L']/"
         "Eisen[@Name='U1']/Koord, y, z = '-10, -23': erwartet unten eine Betondeckung von mindestens 3 cm, das Eisen "
         "Ø 2 cm hat 1 cm (Eingabe 3 cm; Verbund nach EN 1992-1-1 4.4.1: max(Ø, 1 cm) + Vorhaltemaß 1 cm = 3 cm).",
         kErgebnis, "Warnung"},
        {"ec2-traeger.xml", "", "", "Eingabe",
         "Bauteil, Stäbe/Stab[@Name='S1']/Pos[@Name='0']/Bewehrungen[@Name='Gesamt']/Bewehrung[@Name='B1']/"
         "Eisen[@Name='B1'], ds = '0.8': erwartet unten eine Betondeckung von mindestens 3 cm, der Bügel Ø 0.8 cm um "
         "die Längseisen hat 2.2 cm (Eingabe 3 cm; Verbund nach EN 1992-1-1 4.4.1: max(Ø, 1 cm) + Vorhaltemaß 1 cm = "
         "2 cm) (7-mal, die erste Stelle ist genannt).",
         kErgebnis, "Warnung"},
        {"traeger-positionen.xml", "<Ergänzung Typ=\"Positionen\"/>", "<Ergänzung Typ=\"Positionn\"/>", "Eingabe",
         "Ablauf, Ergänzung, Typ = 'Positionn': erwartet eine Ergänzung wie \"Positionen\", \"Querschnitt\", "
         "\"Bewehrung\".",
         "/mavrost/Lasten/Last"},
    };
    for (const Fall& f : faelle) {
        std::string job = DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / f.job);
        const std::size_t at = job.find(f.alt);
        ASSERT_NE(at, std::string::npos) << f.job;
        job.replace(at, std::string(f.alt).size(), f.neu);
        StillerBrowser browser;
        const Rechenantwort antwort = Einzelrechnung(job, browser);
        const bool fehler = f.meldung && std::string(f.meldung) == "Fehler";
        EXPECT_EQ(antwort.HatFehler, fehler) << f.job << ": " << f.neu;
        XMLParser doc;
        ASSERT_TRUE(doc.SetDocumentString(antwort.Dokument)) << f.job;
        if (f.meldung) {
            ASSERT_TRUE(doc.FindElement(fehler ? "/mavrost/Status/Fehler/Fehler" : "/mavrost/Status/Warnungen/Warnung"))
                << f.job << ": " << f.neu;
            EXPECT_EQ(doc.GetAttribute("Stufe"), f.stufe) << f.job;
            EXPECT_EQ(doc.GetAttribute("Text"), f.text) << f.job;
        }
        doc.ResetPosition();
        EXPECT_TRUE(doc.FindElement(f.bleibt)) << f.job << ": " << f.bleibt;
        if (!std::isnan(f.wert)) {
            // Moments are written to whole kNcm.
            EXPECT_NEAR(TextToDouble(doc.GetElementData()), f.wert, 0.5) << f.job << ": " << f.bleibt;
        }
    }
}
