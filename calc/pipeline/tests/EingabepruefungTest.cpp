// The input check on a small beam job: one mistake at a time gives exactly its Fehler, and what is sound passes.
#include "calc/pipeline/Eingabepruefung.h"
#include "calc/pipeline/Eingabefelder.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kAblauf = "<mavrost><Statik Typ=\"Stab\"/><Nachweise Name=\"EC2\"/></mavrost>";

const char* const kBauteil =
    "<mavrost>"
    "<Materialien><Material Name=\"C30/37\"><Gamma Typ=\"Gruppe B\">1.5</Gamma></Material></Materialien>"
    "<BewMaterialien><Material Name=\"B550B\"/></BewMaterialien>"
    "<Querschnitte><Querschnitt Name=\"R\" Typ=\"Rechteck\"><Zustand Name=\"GZT\"><b>30</b><h>50</h></Zustand>"
    "</Querschnitt></Querschnitte>"
    "<Knoten><Knoten Name=\"K1\" x=\"0\" y=\"0\" z=\"0\"/><Knoten Name=\"K2\" x=\"600\" y=\"0\" z=\"0\"/></Knoten>"
    "<Stäbe Material=\"C30/37\" Querschnitt=\"R\"><Stab Name=\"S1\"><Startknoten>K1</Startknoten>"
    "<Endknoten>K2</Endknoten><Pos Name=\"0\" x=\"0\"><Bewehrungen><Bewehrung Name=\"L\">"
    "<Eisen Name=\"U1\" Material=\"B550B\"><Koord><y>-10</y><z>-21</z></Koord><ds>2</ds></Eisen>"
    "<Eisen Name=\"U2\" Material=\"B550B\"><ds>2</ds></Eisen><Eisen Name=\"U3\" Material=\"B550B\"><ds>2</ds></Eisen>"
    "</Bewehrung></Bewehrungen></Pos><Pos Name=\"600\" x=\"600\"/></Stab></Stäbe>"
    "<Zustände><Zustand Name=\"GZT\"/></Zustände>"
    "<Lasten><Last Name=\"G\" Stab=\"S1\" Typ=\"Linien\" Art=\"F\" Dir=\"z\"><Wert x=\"0\">0.25</Wert>"
    "<Wert x=\"600\">0.25</Wert></Last></Lasten>"
    "<Lastfälle><Lastfall Name=\"G\"/><Kombinationen><Zustand Name=\"GZT\"><Kombination Name=\"GZT\">"
    "<LF Name=\"GZT-G\"><Last Name=\"G\"><Faktor>1.35</Faktor></Last></LF></Kombination></Zustand></Kombinationen>"
    "</Lastfälle>"
    "<Nachweise Name=\"EC2\"><Zustand Name=\"GZT\"><Nachweis Name=\"B\" Typ=\"BiegeSchub\" Kombination=\"GZT\"/>"
    "</Zustand></Nachweise>"
    "</mavrost>";

std::string Ersetzt(std::string text, const std::string& alt, const std::string& neu, bool alle)
{
    for (size_t at = text.find(alt); at != std::string::npos; at = alle ? text.find(alt, at + neu.size()) : at) {
        text.replace(at, alt.size(), neu);
        if (!alle)
            break;
    }
    return text;
}

std::string Pruefe(const std::string& bauteil, const char* ablaufText = kAblauf)
{
    XMLParser ablauf;
    XMLParser eingabe;
    EXPECT_TRUE(ablauf.SetDocument(ablaufText));
    EXPECT_TRUE(eingabe.SetDocumentString(bauteil)) << bauteil;
    return Eingabepruefung(ablauf, eingabe).fehler;
}

// The one Fehler element of a message text; empty for none.
std::string EinFehler(const std::string& text)
{
    return text.empty() ? ""
                        : "<Fehler Text=\"" + XMLParser::EncodeText(text.c_str(), CMarkupSTL::EncodeQuotes) + "\"/>";
}

// Three bars below from 6 cm before to 6 cm past the member's ends, and links at 15 cm over its length.
const char* const kAnordnung =
    "<Bewehrungsanordnung><Bewehrung Name=\"B1\"><Eisen Name=\"20\" Material=\"B550B\"><Stab Typ=\"Längs\">"
    "<Definition Name=\"20\"><ds>2</ds><As>3.1416</As></Definition><Biegeform Typ=\"Gerade\"><Länge>0</Länge>"
    "<Länge>612</Länge></Biegeform></Stab></Eisen><Verlegung Name=\"V1\" Typ=\"Einzel\"><Stab>S1</Stab>"
    "<Anzahl>3</Anzahl><Abstand>10</Abstand><Strecke><von><x>-6</x><y>-10</y><z>-21</z></von><bis><x>-6</x>"
    "<y>10</y><z>-21</z></bis></Strecke></Verlegung></Bewehrung><Bewehrung Name=\"B3\"><Eisen Name=\"8\" "
    "Material=\"B550B\"><Stab Typ=\"Längs\"><Definition Name=\"8\"><ds>0.8</ds><As>0.503</As></Definition>"
    "<Biegeform Typ=\"Bügel\"><Länge>23.2</Länge><Länge>43.2</Länge></Biegeform></Stab></Eisen><Verlegung Name=\"V2\" "
    "Typ=\"Reihe\"><Stab>S1</Stab><Abstand>15</Abstand><Strecke><von>"
    "<x>0</x></von><bis><x>600</x></bis></Strecke></Verlegung></Bewehrung></Bewehrungsanordnung>";

const std::string kLast = "Bauteil, Lasten/Last[@Name='G']/Wert, Wert = '";
const std::string kU1 =
    "Bauteil, Stäbe/Stab[@Name='S1']/Pos[@Name='0']/Bewehrungen/Bewehrung[@Name='L']/Eisen[@Name='U1'], ";

}  // namespace

TEST(Eingabepruefung, EachMistakeGivesItsOneFehlerAndSoundInputPasses)
{
    const struct {
        const char* alt;
        const char* neu;
        bool alle;
        std::string fehler;  // the Text of the one Fehler; empty where the job must pass
    } faelle[] = {
        {"", "", false, ""},
        // within the tolerance of 0.1 cm, decimal commas in loads, an area in place of the width
        {"<Pos Name=\"600\" x=\"600\"", "<Pos Name=\"600\" x=\"600.05\"", false, ""},
        {"0.25</Wert><Wert x=\"600\">", "0,25</Wert><Wert x=\"599,9\">", false, ""},
        {"<b>30</b>", "<A>1500</A>", false, ""},
        {"<Pos Name=\"600\" x=\"600\"", "<Pos Name=\"600\" x=\"600.2\"", false,
         "Bauteil, Stäbe/Stab[@Name='S1']/Pos[@Name='600'], x = '600.2': erwartet eine Stelle auf dem Stab zwischen 0 "
         "und 600 cm."},
        {"<Wert x=\"600\">", "<Wert x=\"700\">", false,
         "Bauteil, Lasten/Last[@Name='G']/Wert, x = '700': erwartet eine Stelle auf dem Stab zwischen 0 und 600 cm."},
        {"B550B\"><Koord>", "B500B\"><Koord>", false,
         kU1 + "Material = 'B500B': unter BewMaterialien ist nichts dieses Namens definiert."},
        {"Material=\"B550B\"><", "Material=\"B500B\"><", true,
         kU1 +
             "Material = 'B500B': unter BewMaterialien ist nichts dieses Namens definiert (3-mal, die erste Stelle "
             "ist genannt)."},
        {">0.25</Wert><Wert x=\"600\"", ">inf</Wert><Wert x=\"600\"", false,
         kLast + "inf': erwartet eine endliche Zahl."},
        {">0.25</Wert><Wert x=\"600\"", ">1e308</Wert><Wert x=\"600\"", false,
         kLast + "1e308': erwartet einen Betrag bis 1000000000."},
        {">0.25</Wert><Wert x=\"600\"", "></Wert><Wert x=\"600\"", false,
         kLast + "': erwartet eine Zahl, der Wert fehlt."},
        {">0.25</Wert><Wert x=\"600\"", ">abc</Wert><Wert x=\"600\"", false,
         kLast + "abc': erwartet eine endliche Zahl."},
        {">1.5</Gamma>", ">0</Gamma>", false,
         "Bauteil, Materialien/Material[@Name='C30/37']/Gamma, Gamma = '0': erwartet eine Zahl größer als 0."},
        {"<ds>2</ds></Eisen><Eisen Name=\"U2\"", "<ds>-2</ds></Eisen><Eisen Name=\"U2\"", false,
         kU1 + "ds = '-2': erwartet eine Zahl größer als 0."},
        {"<Faktor>1.35</Faktor>", "", false,
         "Bauteil, Lastfälle/Kombinationen/Zustand[@Name='GZT']/Kombination[@Name='GZT']/LF[@Name='GZT-G']/"
         "Last[@Name='G'], Faktor = '': erwartet eine Zahl, der Wert fehlt."},
        {"</Materialien>", "<Material Name=\"C30/37\"/></Materialien>", false,
         "Bauteil, Materialien/Material[@Name='C30/37'], Name = 'C30/37': der Name ist schon vergeben: Material "
         "dieses Namens ist zweimal definiert."},
        {"</Stab></Stäbe>", "</Stab><Stab Name=\"S1\"/></Stäbe>", false,
         "Bauteil, Stäbe/Stab[@Name='S1'], Name = 'S1': der Name ist schon vergeben: Stab dieses Namens ist zweimal "
         "definiert."},
        {"<Querschnitte>", "<Querschnitte><Querschnitt Name=\"R\"/>", false,
         "Bauteil, Querschnitte/Querschnitt[@Name='R'], Name = 'R': der Name ist schon vergeben: Querschnitt dieses "
         "Namens ist zweimal definiert."},
        {"<Lastfall Name=\"G\"/>", "<Lastfall Name=\"G\"/><Lastfall Name=\"G\"/>", false,
         "Bauteil, Lastfälle/Lastfall[@Name='G'], Name = 'G': der Name ist schon vergeben: Lastfall dieses Namens ist "
         "zweimal definiert."},
        {"Typ=\"Linien\"", "Typ=\"Linie\"", false,
         "Bauteil, Lasten/Last[@Name='G'], Typ = 'Linie': erwartet eines der Wörter \"Linien\", \"Punkt\"."},
        {"Art=\"F\"", "Art=\"f\"", false,
         "Bauteil, Lasten/Last[@Name='G'], Art = 'f': erwartet eines der Wörter \"F\", \"M\"."},
        {"<Stab Name=\"S1\">", "<Stab Name=\"S1\" Material=\"C35/45\">", false,
         "Bauteil, Stäbe/Stab[@Name='S1'], Material = 'C35/45': unter Materialien ist nichts dieses Namens definiert."},
        {"<h>50</h>", "", false,
         "Bauteil, Querschnitte/Querschnitt[@Name='R']/Zustand[@Name='GZT'], h = '': erwartet die Höhe des Rechtecks, "
         "der Wert fehlt."},
        {"<Nachweise Name=\"EC2\"><Zustand Name=\"GZT\">", "<Nachweise Name=\"EC2\"><Zustand Name=\"ULS\">", false,
         "Bauteil, Nachweise[@Name='EC2']/Zustand[@Name='ULS'], Name = 'ULS': unter Zustände ist nichts dieses Namens "
         "definiert."},
        // a point load between positions is carried; one Wert for a point load, two at two places for a line load
        {"Typ=\"Linien\" Art=\"F\" Dir=\"z\"><Wert x=\"0\">0.25</Wert><Wert x=\"600\">0.25</Wert>",
         "Typ=\"Punkt\" Art=\"F\" Dir=\"z\"><Wert x=\"120\">10</Wert>", false, ""},
        {"Typ=\"Linien\"", "Typ=\"Punkt\"", false,
         "Bauteil, Lasten/Last[@Name='G'], Wert = '2 Werte': erwartet einen Wert der Punktlast."},
        {"<Wert x=\"600\">0.25</Wert>", "", false,
         "Bauteil, Lasten/Last[@Name='G'], Wert = '1 Wert': erwartet zwei Werte, am Anfang und am Ende der "
         "Linienlast."},
        {"<Wert x=\"600\">0.25</Wert>", "<Wert x=\"0\">0.25</Wert>", false,
         "Bauteil, Lasten/Last[@Name='G'], x = '0, 0': erwartet Anfang und Ende der Linienlast an verschiedenen "
         "Stellen."},
        // a support stands at a member end on a held node (the examples' supports pass)
        {"<Pos Name=\"0\" x=\"0\">", "<Pos Name=\"0\" x=\"0\" Auflager=\"Ja\">", false,
         "Bauteil, Stäbe/Stab[@Name='S1']/Pos[@Name='0'], Auflager = 'Ja': erwartet ein Lager am Knoten K1 "
         "(Def/Freiheit mit u oder r = 1), er ist frei."},
        {"<Pos Name=\"600\" x=\"600\"/>", "<Pos Name=\"300\" x=\"300\" Auflager=\"Ja\"/><Pos Name=\"600\" x=\"600\"/>",
         false,
         "Bauteil, Stäbe/Stab[@Name='S1']/Pos[@Name='300'], Auflager = 'Ja': erwartet ein Lager am Knoten K1 "
         "(Def/Freiheit mit u oder r = 1), er ist frei."},
        // the positions span the member: the elements run from the first to the last
        {"<Pos Name=\"600\" x=\"600\"/>", "<Pos Name=\"500\" x=\"500\"/>", false,
         "Bauteil, Stäbe/Stab[@Name='S1'], Pos = '500': erwartet die letzte Position am Stabende x = 600 cm."},
        {"<Pos Name=\"600\" x=\"600\"/>", "", false,
         "Bauteil, Stäbe/Stab[@Name='S1'], Pos = '1 Position': erwartet Positionen am Anfang und am Ende des Stabs, "
         "oder die Ergänzung \"Positionen\"."},
        // bars: the centre inside the rectangle 30/50 around its axes, to the tolerance
        {"<y>-10</y>", "<y>-15.05</y>", false, ""},
        {"<y>-10</y>", "<y>-16</y>", false,
         "Bauteil, Stäbe/Stab[@Name='S1']/Pos[@Name='0']/Bewehrungen/Bewehrung[@Name='L']/Eisen[@Name='U1']/Koord, "
         "y, z = '-16, -21': erwartet einen Stab im Beton des Querschnitts, |y| bis 15 und |z| bis 25 cm."},
        {"<z>-21</z>", "<z>-221</z>", false,
         "Bauteil, Stäbe/Stab[@Name='S1']/Pos[@Name='0']/Bewehrungen/Bewehrung[@Name='L']/Eisen[@Name='U1']/Koord, "
         "y, z = '-10, -221': erwartet einen Stab im Beton des Querschnitts, |y| bis 15 und |z| bis 25 cm."},
        // the kinds of a check entry are those of its check's table; a check without one is not judged here
        {"Nachweise Name=\"EC2\"><Zustand Name=\"GZT\"><Nachweis Name=\"B\" Typ=\"BiegeSchub\"",
         "Nachweise Name=\"EC3\"><Zustand Name=\"GZT\"><Nachweis Name=\"B\" Typ=\"Gebrauchstauglichkeit\"", false, ""},
        {"Nachweise Name=\"EC2\"><Zustand Name=\"GZT\"><Nachweis Name=\"B\" Typ=\"BiegeSchub\"",
         "Nachweise Name=\"EC3\"><Zustand Name=\"GZT\"><Nachweis Name=\"B\" Typ=\"Tragsicherheitt\"", false,
         "Bauteil, Nachweise[@Name='EC3']/Zustand[@Name='GZT']/Nachweis[@Name='B'], Typ = 'Tragsicherheitt': erwartet "
         "eines der Wörter \"Tragsicherheit\", \"Gebrauchstauglichkeit\", \"Auflager\"."},
        {"Nachweise Name=\"EC2\"><Zustand Name=\"GZT\"><Nachweis Name=\"B\" Typ=\"BiegeSchub\"",
         "Nachweise Name=\"EC5\"><Zustand Name=\"GZT\"><Nachweis Name=\"B\" Typ=\"Auflagr\"", false,
         "Bauteil, Nachweise[@Name='EC5']/Zustand[@Name='GZT']/Nachweis[@Name='B'], Typ = 'Auflagr': erwartet "
         "eines der Wörter \"Tragsicherheit\", \"Gebrauchstauglichkeit\", \"Auflager\"."},
        {"Nachweise Name=\"EC2\"><Zustand Name=\"GZT\"><Nachweis Name=\"B\" Typ=\"BiegeSchub\"",
         "Nachweise Name=\"EC7\"><Zustand Name=\"GZT\"><Nachweis Name=\"B\" Typ=\"TragsicherheitEC7\"", false, ""},
        // the foundation check's entries name the kind of their state, not a partial check
        {"Nachweise Name=\"EC2\"><Zustand Name=\"GZT\"><Nachweis Name=\"B\" Typ=\"BiegeSchub\"",
         "Nachweise Name=\"EC7\"><Zustand Name=\"GZT\"><Nachweis Name=\"B\" Typ=\"Gleiten\"", false,
         "Bauteil, Nachweise[@Name='EC7']/Zustand[@Name='GZT']/Nachweis[@Name='B'], Typ = 'Gleiten': erwartet eines "
         "der Wörter \"BiegeSchub\", \"GebtaugKurzzeit\", \"GebtaugLangzeit\", \"TragsicherheitEC7\", "
         "\"Charakteristisch\", \"LagesicherheitEC7\", \"GeländebruchEC7\", \"Charakteristisch Setzung\"."},
        {"<Endknoten>K2</Endknoten>", "<Endknoten>K3</Endknoten>", false,
         "Bauteil, Stäbe/Stab[@Name='S1'], Endknoten = 'K3': unter Knoten ist nichts dieses Namens definiert."},
        // a member's parameter set and detailing rule, where the document defines such
        {"<Stäbe Material=\"C30/37\" Querschnitt=\"R\">",
         "<Parameter><Parameter Name=\"Standard\"/></Parameter><Konstruktionsregeln><Konstruktionsregel Name=\"KR1\" "
         "Typ=\"Träger\"/></Konstruktionsregeln><Stäbe Material=\"C30/37\" Querschnitt=\"R\" Parameter=\"Standard\" "
         "Konstruktionsregel=\"KR1\">",
         false, ""},
        {"<Stäbe Material=\"C30/37\" Querschnitt=\"R\">",
         "<Parameter><Parameter Name=\"Standard\"/></Parameter><Stäbe Material=\"C30/37\" Querschnitt=\"R\" "
         "Parameter=\"Standart\">",
         false,
         "Bauteil, Stäbe/Stab[@Name='S1'], Parameter = 'Standart': unter Parameter ist nichts dieses Namens "
         "definiert."},
        {"<Stäbe Material=\"C30/37\" Querschnitt=\"R\">",
         "<Konstruktionsregeln><Konstruktionsregel Name=\"KR1\" Typ=\"Träger\"/></Konstruktionsregeln><Stäbe "
         "Material=\"C30/37\" Querschnitt=\"R\" Konstruktionsregel=\"KR2\">",
         false,
         "Bauteil, Stäbe/Stab[@Name='S1'], Konstruktionsregel = 'KR2': unter Konstruktionsregeln ist nichts dieses "
         "Namens definiert."},
    };
    for (const auto& f : faelle) {
        const std::string job = Ersetzt(kBauteil, f.alt, f.neu, f.alle);
        ASSERT_NE(job, f.neu[0] || f.alt[0] ? std::string(kBauteil) : std::string()) << f.alt;
        const std::string erwartet = EinFehler(f.fehler);
        EXPECT_EQ(Pruefe(job), erwartet) << f.alt << " -> " << f.neu;
    }
}

// A line load that stops short of either end of its 600 cm member is told, as a span changed without its loads
// would be; it is still calculated as given.
TEST(Eingabepruefung, ALineLoadOnPartOfItsMemberIsTold)
{
    const std::string teil = "der Stab ist 600 cm lang, die Linienlast wirkt nur auf einem Teil davon (über den ganzen "
                             "Stab von x = 0 bis 600).";
    const struct {
        const char* stellen;
        std::string warnung;
    } faelle[] = {
        {"<Wert x=\"0\">0.25</Wert><Wert x=\"600\">0.25</Wert>", ""},
        {"<Wert x=\"600\">0.25</Wert><Wert x=\"0\">0.25</Wert>", ""},
        {"<Wert x=\"0\">0.25</Wert><Wert x=\"500\">0.25</Wert>",
         "Bauteil, Lasten/Last[@Name='G'], x = '0, 500': " + teil},
        {"<Wert x=\"100\">0.25</Wert><Wert x=\"600\">0.25</Wert>",
         "Bauteil, Lasten/Last[@Name='G'], x = '100, 600': " + teil},
    };
    for (const auto& f : faelle) {
        XMLParser ablauf;
        XMLParser eingabe;
        ASSERT_TRUE(ablauf.SetDocument(kAblauf));
        ASSERT_TRUE(eingabe.SetDocumentString(
            Ersetzt(kBauteil, "<Wert x=\"0\">0.25</Wert><Wert x=\"600\">0.25</Wert>", f.stellen, false)));
        const Eingabebefund befund = Eingabepruefung(ablauf, eingabe);
        EXPECT_EQ(befund.fehler, "") << f.stellen;
        EXPECT_EQ(befund.warnungen,
                  f.warnung.empty() ? ""
                                    : "<Warnung Stufe=\"Eingabe\" Text=\"" +
                          XMLParser::EncodeText(f.warnung.c_str(), CMarkupSTL::EncodeQuotes) + "\"/>")
            << f.stellen;
    }
}

// A span left out (the end node without its x) gives a member without length under the frame statics: it is refused
// at the member, naming both nodes, beside the places that then lie beyond it.
TEST(Eingabepruefung, AMemberWithoutLengthIsRefused)
{
    const std::string fehler = Pruefe(Ersetzt(kBauteil, "<Knoten Name=\"K2\" x=\"600\"", "<Knoten Name=\"K2\"", false));
    EXPECT_NE(fehler.find(XMLParser::EncodeText("Bauteil, Stäbe/Stab[@Name='S1'], Endknoten = 'K2': erwartet einen "
                                                "Stab mit einer Länge, die Knoten K1 und K2 liegen an derselben "
                                                "Stelle (ein Knoten ohne x, y, z liegt bei 0).",
                                                CMarkupSTL::EncodeQuotes)),
              std::string::npos)
        << fehler;
}

// A member may hold at most 10 000 positions: the 10 001st (after the member's own Pos 0) is named, once.
TEST(Eingabepruefung, PositionsPerMemberAreBounded)
{
    std::string positionen;
    for (int i = 0; i <= 10000; ++i)
        positionen += "<Pos Name=\"p" + std::to_string(i) + "\" x=\"0\"/>";
    const std::string job = Ersetzt(kBauteil, "<Pos Name=\"600\"", positionen + "<Pos Name=\"600\"", false);
    EXPECT_EQ(Pruefe(job),
              "<Fehler Text=\"Bauteil, Stäbe/Stab[@Name=&apos;S1&apos;]/Pos[@Name=&apos;p9999&apos;]: "
              "erwartet höchstens 10000 Positionen je Stab.\"/>");
}

// The plate statics takes its sides from the nodes "Rechts" and "Kopf": each from 1 cm to 1 km, the mesh within
// 1600 elements a side, every load corner on the plate.
TEST(Eingabepruefung, PlateSidesMeshAndLoadsAreBounded)
{
    const char* const ablauf = "<mavrost><Statik Typ=\"Fem\"/></mavrost>";
    const std::string platte = "<mavrost><Knoten><Knoten Name=\"Fuß\" x=\"0\" y=\"0\"/>"
                               "<Knoten Name=\"Rechts\" x=\"500\" y=\"0\"/><Knoten Name=\"Kopf\" x=\"0\" y=\"400\"/>"
                               "</Knoten><Lasten><Last Name=\"G\"><Wert x=\"0\" y=\"0\">0.0005</Wert>"
                               "<Wert x=\"500\" y=\"400\"/></Last></Lasten></mavrost>";
    const std::string rechts = "Bauteil, Knoten/Knoten[@Name='Rechts'], x = '";
    const std::string seite = "': erwartet eine Seite der Platte von 1 bis 100000 cm, gelesen ";
    const struct {
        const char* alt;
        const char* neu;
        std::string fehler;
    } faelle[] = {
        {"", "", ""},
        {"x=\"500\" y=\"0\"", "x=\"0\" y=\"0\"", rechts + "0" + seite + "0."},
        {"x=\"500\" y=\"0\"", "x=\"nan\" y=\"0\"", rechts + "nan': erwartet eine endliche Zahl."},
        {"x=\"500\" y=\"0\"", "x=\"1e7\" y=\"0\"", rechts + "1e7" + seite + "10000000."},
        {"x=\"0\" y=\"400\"", "x=\"0\" y=\"0.001\"",
         "Bauteil, Knoten/Knoten[@Name='Kopf'], y = '0.001': erwartet eine Seite der Platte von 1 bis 100000 cm, "
         "gelesen 0.001."},
        // 100 000 x 400 cm: the default width is 400 / 8 = 50 cm, 100 000 / 50 = 2000 elements along x
        {"x=\"500\" y=\"0\"", "x=\"100000\" y=\"0\"",
         "Bauteil, Knoten, x, y = '100000, 400': erwartet ein Netz von höchstens 1600 Elementen je Seite, die Platte "
         "100000 × 400 "
         "cm ergibt 2000 × 8."},
        {"<Wert x=\"500\" y=\"400\"/>", "<Wert x=\"600\" y=\"400\"/>",
         "Bauteil, Lasten/Last[@Name='G']/Wert, x, y = '600, 400': erwartet eine Ecke der Last auf der Platte (0 bis "
         "500 und 0 bis 400 cm)."},
        // a force on the edge is carried, one 0.05 cm beyond it would be dropped
        {"<Wert x=\"0\" y=\"0\">0.0005</Wert><Wert x=\"500\" y=\"400\"/>", "<Wert x=\"500\" y=\"0\">10</Wert>", ""},
        {"<Wert x=\"0\" y=\"0\">0.0005</Wert><Wert x=\"500\" y=\"400\"/>", "<Wert x=\"500.05\" y=\"0\">10</Wert>",
         "Bauteil, Lasten/Last[@Name='G']/Wert, x, y = '500.05, 0': erwartet eine Ecke der Last auf der Platte (0 bis "
         "500 und 0 bis 400 cm)."},
        // the plate reads a force at one point or a pressure between two corners, its value in the first Wert
        {"<Wert x=\"500\" y=\"400\"/>", "<Wert x=\"500\" y=\"400\"/><Wert x=\"100\" y=\"100\"/>",
         "Bauteil, Lasten/Last[@Name='G'], Wert = '3 Werte': erwartet einen Wert (Einzelkraft an seiner Stelle) oder "
         "zwei (Flächenlast zwischen zwei Ecken)."},
        {">0.0005</Wert>", "></Wert>",
         "Bauteil, Lasten/Last[@Name='G']/Wert, Wert = '': erwartet eine Zahl, der Wert "
         "fehlt."},
        {"Name=\"Kopf\"", "Name=\"Oben\"",
         "Bauteil, Knoten, Name = '': erwartet die Knoten \"Rechts\" und \"Kopf\", deren x und y die Seiten der "
         "Platte geben."},
    };
    for (const auto& f : faelle) {
        const std::string job = Ersetzt(platte, f.alt, f.neu, false);
        const std::string erwartet = EinFehler(f.fehler);
        EXPECT_EQ(Pruefe(job, ablauf), erwartet) << f.alt << " -> " << f.neu;
    }
}

// Without the program's data folder nothing runs: the fire check would give "nicht berechenbar" for a table it
// cannot find, and the run would still write a result.
TEST(Eingabepruefung, StageRefusesARunWithoutItsDataFolder)
{
    for (const bool mitOrdner : {true, false}) {
        XMLParser ablauf;
        XMLParser eingabe;
        ASSERT_TRUE(ablauf.SetDocument("<mavrost><Statik Typ=\"Stab\"/><Analyse/></mavrost>"));
        ASSERT_TRUE(eingabe.SetDocumentString(kBauteil));
        const std::string fehler = Eingabestufe(ablauf, eingabe, mitOrdner ? "/tmp" : "").fehler;
        EXPECT_EQ(fehler,
                  mitOrdner ? ""
                            : "<Fehler Stufe=\"Eingabe\" Text=\"Der Datenordner des Programms fehlt: erwartet "
                              "share/mavrost neben dem Programmordner bin oder im Build-Ordner.\"/>");
        EXPECT_EQ(ablauf.FindElement("/mavrost/Analyse"), mitOrdner);
    }
}

// A bar closer to a face than c_nom is a warning, the job runs: c_nom is the cover the parameter set states for
// that face, and at least max(ds, 1 cm) + delta c_dev 1 cm for bond (EN 1992-1-1 4.4.1.2 Table 4.2, 4.4.1.3).
// Bar U1 of the 30/50 rectangle at y = -10, z = -21: to the bottom 25 - 21 - ds/2, to the side 15 - 10 - ds/2.
TEST(Eingabepruefung, BarsCloserToAFaceThanTheirCoverAreWarnedOf)
{
    const std::string parameter = "<Parameter><Parameter Name=\"Standard\"><Allgemein><Betondeckung><unten>3</unten>"
                                  "<oben>3</oben><seitlich>3</seitlich></Betondeckung></Allgemein></Parameter>"
                                  "</Parameter></mavrost>";
    const std::string mitParameter = Ersetzt(Ersetzt(kBauteil, "</mavrost>", parameter, false), "Querschnitt=\"R\">",
                                             "Querschnitt=\"R\" Parameter=\"Standard\">", false);
    const std::string warnung = kU1.substr(0, kU1.size() - 2) + "/Koord, y, z = '";
    const std::string verbund = " cm; Verbund nach EN 1992-1-1 4.4.1: max(Ø, 1 cm) + Vorhaltemaß 1 cm = ";
    const std::string kBuegel =
        "Bauteil, Stäbe/Stab[@Name='S1']/Pos[@Name='0']/Bewehrungen/Bewehrung[@Name='B']/Eisen[@Name='B1'], ds = "
        "'0.8': ";
    const struct {
        const char* alt;
        const char* neu;
        std::string warnung;  // the Text of the one warning; empty where there is none
    } faelle[] = {
        // ds 2: bottom 25 - 21 - 1 = 3.0 = stated 3 = bond 2 + 1
        {"", "", ""},
        // bottom 25 - 22 - 1 = 2.0 < 3 stated
        {"<z>-21</z>", "<z>-22</z>",
         warnung +
             "-10, -22': erwartet unten eine Betondeckung von mindestens 3 cm, das "
             "Eisen Ø 2 cm hat 2 cm (Eingabe 3" +
             verbund + "3 cm)."},
        // side 15 - 13 - 1 = 1.0 < 3
        {"<y>-10</y>", "<y>-13</y>",
         warnung +
             "-13, -21': erwartet seitlich eine Betondeckung von mindestens 3 cm, "
             "das Eisen Ø 2 cm hat 1 cm (Eingabe 3" +
             verbund + "3 cm)."},
        // stated 2 at the bottom: bond's 3 governs, and 3 is there
        {"<unten>3</unten>", "<unten>2</unten>", ""},
        // a link Ø 0.8 around U1 (bottom 3.0, side 4.0): to the bottom 3.0 - 0.8 = 2.2 < 3, to the side 3.2
        {"</Bewehrung></Bewehrungen>",
         "</Bewehrung><Bewehrung Name=\"B\"><Eisen Name=\"B1\" Material=\"B550B\"><ds>0.8</ds><Abstand>15</Abstand>"
         "</Eisen></Bewehrung></Bewehrungen>",
         kBuegel +
             "erwartet unten eine Betondeckung von mindestens 3 cm, der Bügel Ø 0.8 cm um die Längseisen hat 2.2 "
             "cm (Eingabe 3" +
             verbund + "2 cm)."},
        // U1 raised to z = -20.2: bottom 3.8, the link 3.0 = stated
        {"<z>-21</z></Koord><ds>2</ds></Eisen>",
         "<z>-20.2</z></Koord><ds>2</ds></Eisen></Bewehrung><Bewehrung Name=\"B\"><Eisen Name=\"B1\" "
         "Material=\"B550B\"><ds>0.8</ds><Abstand>15</Abstand></Eisen>",
         ""},
        // ds 2.8 at y = -9: bottom 25 - 21 - 1.4 = 2.6 < bond 2.8 + 1 = 3.8; side 15 - 9 - 1.4 = 4.6
        {"<Koord><y>-10</y><z>-21</z></Koord><ds>2</ds>", "<Koord><y>-9</y><z>-21</z></Koord><ds>2.8</ds>",
         warnung +
             "-9, -21': erwartet unten eine Betondeckung von mindestens 3.8 cm, das Eisen Ø 2.8 cm hat 2.6 cm "
             "(Eingabe 3" +
             verbund + "3.8 cm)."},
    };
    for (const auto& f : faelle) {
        XMLParser ablauf;
        XMLParser eingabe;
        ASSERT_TRUE(ablauf.SetDocument(kAblauf));
        const std::string job = Ersetzt(mitParameter, f.alt, f.neu, false);
        ASSERT_TRUE(eingabe.SetDocumentString(job));
        const Eingabebefund befund = Eingabepruefung(ablauf, eingabe);
        EXPECT_EQ(befund.fehler, "") << f.neu;
        const std::string erwartet = f.warnung.empty() ? ""
                                                       : "<Warnung Stufe=\"Eingabe\" Text=\"" +
                XMLParser::EncodeText(f.warnung.c_str(), CMarkupSTL::EncodeQuotes) + "\"/>";
        EXPECT_EQ(befund.warnungen, erwartet) << f.alt << " -> " << f.neu;
    }
    // Without a parameter set bond alone asks: ds 2 at 2.5 cm from the bottom is below 3.
    XMLParser ablauf;
    XMLParser eingabe;
    ASSERT_TRUE(ablauf.SetDocument(kAblauf));
    ASSERT_TRUE(eingabe.SetDocumentString(Ersetzt(kBauteil, "<z>-21</z>", "<z>-21.5</z>", false)));
    EXPECT_NE(Eingabepruefung(ablauf, eingabe).warnungen.find("hat 2.5 cm (Eingabe 0 cm"), std::string::npos);
}

// The arrangement the completion lays out: a bar of a steel not defined, a layout on a member not defined, a single
// layout without its count and a row without its spacing are refused, each by its one Fehler.
TEST(Eingabepruefung, TheArrangementNamesWhatItLaysAndHowMany)
{
    const std::string mit = Ersetzt(kBauteil, "</mavrost>", std::string(kAnordnung) + "</mavrost>", false);
    const std::string b1 = "Bauteil, Bewehrungsanordnung/Bewehrung[@Name='B1']/";
    const std::string b3 = "Bauteil, Bewehrungsanordnung/Bewehrung[@Name='B3']/";
    const struct {
        const char* alt;
        const char* neu;
        std::string fehler;
    } faelle[] = {
        {"", "", ""},
        {"<Eisen Name=\"20\" Material=\"B550B\">", "<Eisen Name=\"20\" Material=\"B500B\">",
         b1 + "Eisen[@Name='20'], Material = 'B500B': unter BewMaterialien ist nichts dieses Namens definiert."},
        {"<Stab>S1</Stab><Anzahl>", "<Stab>S2</Stab><Anzahl>",
         b1 + "Verlegung[@Name='V1'], Stab = 'S2': unter Stäbe ist nichts dieses Namens definiert."},
        {"<Anzahl>3</Anzahl>", "", b1 + "Verlegung[@Name='V1'], Anzahl = '': erwartet eine Zahl, der Wert fehlt."},
        {"<Abstand>15</Abstand>", "", b3 + "Verlegung[@Name='V2'], Abstand = '': erwartet eine Zahl, der Wert fehlt."},
        // a row needs no count, a single layout no spacing
        {"<Anzahl>3</Anzahl><Abstand>10</Abstand>", "<Anzahl>3</Anzahl>", ""},
        {"<Länge>612</Länge>", "<Länge>-612</Länge>",
         b1 + "Eisen[@Name='20']/Stab/Biegeform/Länge, Länge = '-612': erwartet eine Zahl ab 0."},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Pruefe(Ersetzt(mit, f.alt, f.neu, false)), EinFehler(f.fehler)) << f.alt << " -> " << f.neu;
}

// The completion writes the arrangement's bars at the positions after the check, so the check holds them to their
// cover where they are laid: the three dia 20 0.5 cm lower have 2.5 cm below against bond's 3 cm, and the links
// around them Ø 8 1.7 cm against 2 cm; laid at 3 cm both pass.
TEST(Eingabepruefung, TheArrangementsBarsAndLinksKeepTheirCover)
{
    const auto warnungen = [](const std::string& bauteil) {
        XMLParser ablauf, eingabe;
        EXPECT_TRUE(ablauf.SetDocument(kAblauf));
        EXPECT_TRUE(eingabe.SetDocumentString(bauteil));
        const Eingabebefund befund = Eingabepruefung(ablauf, eingabe);
        EXPECT_EQ(befund.fehler, "");
        return befund.warnungen;
    };
    const std::string mit = Ersetzt(kBauteil, "</mavrost>", std::string(kAnordnung) + "</mavrost>", false);
    EXPECT_EQ(warnungen(mit), "");
    const std::string tiefer = warnungen(Ersetzt(mit, "<z>-21</z>", "<z>-21.5</z>", true));
    EXPECT_NE(tiefer.find("Bewehrung[@Name=&apos;B1&apos;]/Verlegung[@Name=&apos;V1&apos;], y, z = &apos;-10, "
                          "-21.5&apos;: erwartet unten eine Betondeckung von mindestens 3 cm, das Eisen Ø 2 cm hat "
                          "2.5 cm"),
              std::string::npos)
        << tiefer;
    EXPECT_NE(tiefer.find("Bewehrung[@Name=&apos;B3&apos;]/Verlegung[@Name=&apos;V2&apos;], ds = &apos;0.8&apos;: "
                          "erwartet unten eine Betondeckung von mindestens 2 cm, der Bügel Ø 0.8 cm um die "
                          "Längseisen hat 1.7 cm"),
              std::string::npos)
        << tiefer;
}

// Every row of the table of numbers is what the check holds the document to: a value that does not read, one of
// the wrong kind and a required one left empty are refused, naming the row's field.
TEST(Eingabepruefung, EveryNumberOfTheTableIsCheckedAsItsRowSays)
{
    std::string voll = kBauteil;
    const std::string mitAnordnung = std::string(kAnordnung) + "</mavrost>";
    for (const auto& [alt, neu] : std::initializer_list<std::pair<const char*, const char*>> {
             {"<h>50</h>", "<h>50</h><A>1500</A><I2>312500</I2><I3>112500</I3><It>10</It>"},
             {"<Material Name=\"B550B\"/>", "<Material Name=\"B550B\"><Gamma Typ=\"Gruppe B\">1.15</Gamma></Material>"},
             {"<ds>2</ds></Eisen><Eisen Name=\"U2\"",
              "<ds>2</ds><Abstand>10</Abstand><As>3.14</As><Asv>3.14</Asv></Eisen><Eisen Name=\"U2\""},
             {"<Pos Name=\"0\" x=\"0\">", "<Pos Name=\"0\" x=\"0\" y=\"0\" z=\"0\">"},
             {"<Wert x=\"0\">", "<Wert x=\"0\" y=\"0\">"},
             {"<Faktor>1.35</Faktor>", "<Faktor>1.35</Faktor><FaktorMin>1</FaktorMin>"},
             {"</mavrost>",
              "<Parameter><Parameter Name=\"P\"><Allgemein><zulRissbreite>0.03</zulRissbreite>"
              "<MaxLängsbewehrung>4</MaxLängsbewehrung><Gebrauchstauglichkeit><LangzeitigeEinwirkung>25000"
              "</LangzeitigeEinwirkung><KurzzeitigeEinwirkung>0</KurzzeitigeEinwirkung><RelativeLuftfeuchtigkeit>70"
              "</RelativeLuftfeuchtigkeit></Gebrauchstauglichkeit><Betondeckung><unten>3</unten><oben>3</oben>"
              "<seitlich>3</seitlich></Betondeckung></Allgemein><Druckstrebe><Theta>40</Theta></Druckstrebe>"
              "<Längen><Knick Dir=\"2\">300</Knick></Längen><Zustand Name=\"GZT\"><ZulDurchbiegung "
              "Typ=\"Zuwachs\">1.0</ZulDurchbiegung></Zustand></Parameter></Parameter></mavrost>"},
             {"</mavrost>", mitAnordnung.c_str()}})
        voll = Ersetzt(voll, alt, neu, false);
    ASSERT_EQ(Pruefe(voll), "");
    for (const Eingabefeld& f : Eingabefelder()) {
        std::vector<std::pair<std::string, std::string>> falsch = {{"abc", "erwartet eine endliche Zahl"}};
        if (f.Art == Zahlart::Positiv)
            falsch.push_back({"0", "erwartet eine Zahl größer als 0"});
        if (f.Art == Zahlart::NichtNegativ)
            falsch.push_back({"-1", "erwartet eine Zahl ab 0"});
        if (f.Art == Zahlart::Koordinate)
            falsch.push_back({"1,5", "erwartet eine Koordinate mit Dezimalpunkt"});
        if (f.Pflicht == Pflichtart::Noetig)
            falsch.push_back({"", "erwartet eine Zahl, der Wert fehlt"});
        for (const auto& [wert, erwartet] : falsch) {
            XMLParser d;
            ASSERT_TRUE(d.SetDocumentString(voll));
            ASSERT_TRUE(d.FindElement(("/mavrost/" + std::string(f.Satz)).c_str())) << f.Satz;
            if (f.Ort == Feldort::Kind) {
                ASSERT_TRUE(d.IntoElement() && d.FindElement(f.Feld)) << f.Satz << " " << f.Feld;
            }
            if (f.Ort == Feldort::Attribut)
                d.SetAttributeAt(d.GetCurrentIndex(), f.Feld, wert.c_str());
            else
                d.SetElementDataAt(d.GetCurrentIndex(), wert.c_str());
            const std::string fehler = Pruefe(d.GetDocument());
            EXPECT_NE(fehler.find(", " + std::string(f.Feld) + " = &apos;" + wert + "&apos;: " + erwartet),
                      std::string::npos)
                << f.Satz << " " << f.Feld << " = '" << wert << "': " << fehler;
        }
    }
}

// A parameter set's Allgemein, Gebrauchstauglichkeit and Druckstrebe hold only the elements the checks read: a
// misspelt crack width would switch the crack check off without a word, a misspelt strut angle change the links'
// check, so each is refused at its place.
TEST(Eingabepruefung, AParameterSetHoldsOnlyTheElementsTheChecksRead)
{
    const struct {
        const char* satz;
        std::string fehler;  // the Text of the one Fehler; empty where the job must pass
    } faelle[] = {
        {"<Allgemein><zulRissbreite>0.03</zulRissbreite><MaxLängsbewehrung>4</MaxLängsbewehrung>"
         "<Gebrauchstauglichkeit><LangzeitigeEinwirkung>25000</LangzeitigeEinwirkung><KurzzeitigeEinwirkung>0"
         "</KurzzeitigeEinwirkung><RelativeLuftfeuchtigkeit>70</RelativeLuftfeuchtigkeit></Gebrauchstauglichkeit>"
         "<Betondeckung><unten>3</unten></Betondeckung><Rundschnitt><Erster>8</Erster></Rundschnitt></Allgemein>"
         "<Druckstrebe><Theta>40</Theta></Druckstrebe>",
         ""},
        {"<Allgemein><zulRisbreite>0.03</zulRisbreite></Allgemein>",
         "Bauteil, Parameter/Parameter[@Name='P']/Allgemein/zulRisbreite: erwartet ein Element von Allgemein: "
         "\"Betondeckung\", \"zulRissbreite\", \"MaxLängsbewehrung\", \"Gebrauchstauglichkeit\", \"Rundschnitt\", "
         "\"Liste\", \"EisenTyp\", \"HakenBügelWinkel\"."},
        {"<Allgemein><Gebrauchstauglichkeit><RelativeFeuchte>70</RelativeFeuchte></Gebrauchstauglichkeit></Allgemein>",
         "Bauteil, Parameter/Parameter[@Name='P']/Allgemein/Gebrauchstauglichkeit/RelativeFeuchte: erwartet ein "
         "Element der Gebrauchstauglichkeit: \"LangzeitigeEinwirkung\", \"KurzzeitigeEinwirkung\", "
         "\"RelativeLuftfeuchtigkeit\"."},
        {"<Druckstrebe><Teta>40</Teta></Druckstrebe>",
         "Bauteil, Parameter/Parameter[@Name='P']/Druckstrebe/Teta: erwartet ein Element der Druckstrebe: \"Theta\"."},
    };
    for (const auto& f : faelle) {
        const std::string bauteil =
            Ersetzt(kBauteil, "</mavrost>",
                    std::string("<Parameter><Parameter Name=\"P\">") + f.satz + "</Parameter></Parameter></mavrost>",
                    false);
        EXPECT_EQ(Pruefe(bauteil), EinFehler(f.fehler)) << f.satz;
    }
}

// A deflection limit names a state the document defines and the type of one of its combinations, or "Zuwachs":
// one that names neither is refused, since its check would run without it.
TEST(Eingabepruefung, ADeflectionLimitNamesAStateAndACombinationType)
{
    const struct {
        const char* zustand;
        const char* typ;
        std::string fehler;  // the Text of the one Fehler; empty where the job must pass
    } faelle[] = {
        {"GZT", "Quasi-ständig", ""},
        {"GZT", "Zuwachs", ""},
        {"GZT", "Quasiständig",
         "Bauteil, Parameter/Parameter[@Name='P']/Zustand[@Name='GZT']/ZulDurchbiegung, Typ = 'Quasiständig': unter "
         "Lastfälle/Kombinationen als Typ einer Kombination ist nichts dieses Namens definiert."},
        {"GZG", "Zuwachs",
         "Bauteil, Parameter/Parameter[@Name='P']/Zustand[@Name='GZG'], Name = 'GZG': unter Zustände ist nichts "
         "dieses Namens definiert."},
    };
    for (const auto& f : faelle) {
        std::string bauteil =
            Ersetzt(kBauteil, "<Kombination Name=\"GZT\">", "<Kombination Name=\"GZT\" Typ=\"Quasi-ständig\">", false);
        bauteil = Ersetzt(bauteil, "</mavrost>",
                          std::string("<Parameter><Parameter Name=\"P\"><Zustand Name=\"") + f.zustand +
                              "\"><ZulDurchbiegung Typ=\"" + f.typ +
                              "\">2.0</ZulDurchbiegung></Zustand></Parameter></Parameter></mavrost>",
                          false);
        EXPECT_EQ(Pruefe(bauteil), EinFehler(f.fehler)) << f.zustand << " " << f.typ;
    }
}

// The definitions directly under Nachweise switch partial checks on: their Typ words are those of their check's
// table, in the component document and the run control alike; Nachweise holds no element the run does not read.
TEST(Eingabepruefung, TheDefinitionsOfEveryCheckUseItsWords)
{
    const struct {
        const char* norm;
        const char* kinder;
        bool imAblauf;
        std::string fehler;  // the Text of the one Fehler; empty where the job must pass
    } faelle[] = {
        {"EC2", "<Nachweis Typ=\"Biegung\"/><Nachweis Typ=\"Gebtaug\"/><Nachweis Typ=\"Durchstanzen\"/>", true, ""},
        {"EC2", "<Nachweis Typ=\"Biegung\"/><Nachbearbeitung/>", false, ""},
        {"EC2", "<Nachweis Typ=\"Biegng\"/>", true,
         "Ablauf, Nachweise[@Name='EC2']/Nachweis, Typ = 'Biegng': erwartet eines der Wörter \"Biegung\", "
         "\"Gebtaug\", \"Durchstanzen\"."},
        {"EC2", "<Nachweis Typ=\"Gebtaug \"/>", false,
         "Bauteil, Nachweise[@Name='EC2']/Nachweis, Typ = 'Gebtaug ': erwartet eines der Wörter \"Biegung\", "
         "\"Gebtaug\", \"Durchstanzen\"."},
        {"EC3", "<Nachweis Typ=\"Formänderung\"/>", true, ""},
        {"EC3", "<Nachweis Typ=\"Durchbiegung\"/>", true,
         "Ablauf, Nachweise[@Name='EC3']/Nachweis, Typ = 'Durchbiegung': erwartet eines der Wörter \"Stabilität\", "
         "\"BDK\", \"Formänderung\"."},
        {"EC5", "<Nachweis Typ=\"Stabilität\"/><Nachweis Typ=\"Formänderung\"/><Nachweis Typ=\"Pressung\"/>", false,
         ""},
        {"EC5", "<Nachweis Typ=\"Schwingungen\"/>", false,
         "Bauteil, Nachweise[@Name='EC5']/Nachweis, Typ = 'Schwingungen': erwartet eines der Wörter \"Stabilität\", "
         "\"Formänderung\", \"Schwingung\", \"Pressung\"."},
        {"EC7", "<Nachweis Typ=\"KippS\"/><Nachweis Typ=\"Sohldruck\"/><Nachweis Typ=\"LageS\"/><Nachbearbeitung/>",
         true, ""},
        // the name of a partial check is not the word that switches it on
        {"EC7", "<Nachweis Typ=\"Grundbruch\"/>", true,
         "Ablauf, Nachweise[@Name='EC7']/Nachweis, Typ = 'Grundbruch': erwartet eines der Wörter \"GleitS\", "
         "\"GleitSAn\", \"GrundbruchS\", \"GrundbruchSAn\", \"Sohldruck\", \"KippS\", \"LageS\", "
         "\"GeländebruchS\", \"SetzungSt\", \"SetzungGes\", \"Verschiebung\"."},
        // a check without a table of words is not judged; an element the run does not read is refused
        {"EC9", "<Nachweis Typ=\"Irgendwas\"/>", true, ""},
        {"EC2", "<Nachwies Typ=\"Biegung\"/>", true,
         "Ablauf, Nachweise[@Name='EC2']/Nachwies: erwartet ein Element der Nachweise: \"Zustand\", \"Nachweis\", "
         "\"Nachbearbeitung\"."},
    };
    for (const auto& f : faelle) {
        const std::string nachweise = std::string("<Nachweise Name=\"") + f.norm + "\">" + f.kinder + "</Nachweise>";
        const std::string ablauf =
            std::string("<mavrost><Statik Typ=\"Stab\"/>") + (f.imAblauf ? nachweise : "") + "</mavrost>";
        const std::string bauteil =
            f.imAblauf ? kBauteil : Ersetzt(kBauteil, "</mavrost>", nachweise + "</mavrost>", false);
        const std::string erwartet = EinFehler(f.fehler);
        EXPECT_EQ(Pruefe(bauteil, ablauf.c_str()), erwartet) << f.norm << " " << f.kinder;
    }
}
