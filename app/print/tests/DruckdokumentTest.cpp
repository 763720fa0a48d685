// The print document: head and foot areas, their heights, page marks, margins, printing on both sides and
// the texts that must arrive as they were written.
#include "app/print/Druckdokument.h"
#include "app/print/Knoten.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Gelesen {
    XmlDokument doc;
    xmlNode* wurzel;
};

Gelesen Druck(const std::string& eingabe, const Druckvorgaben& vorgaben)
{
    std::string fehler;
    const std::string text = ErzeugeDruckdokument(eingabe, vorgaben, fehler);
    XmlDokument doc = XmlLesen(text, "ISO-8859-1");
    EXPECT_TRUE(doc) << text;
    xmlNode* wurzel = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    return {std::move(doc), wurzel};
}

xmlNode* Rand(const Gelesen& g)
{
    return Kind(Kind(g.wurzel, "Allgemein"), "Randeinstellung");
}

Druckvorgaben MitTexten(std::initializer_list<std::pair<int, const char*>> texte)
{
    Druckvorgaben v;
    for (const auto& [index, text] : texte)
        v.kopfFuss.liste.SetText(index, text);
    return v;
}

constexpr const char* kErgebnis = "<mavrost><Bauteil Name=\"Träger\" Typ=\"Träger\"/></mavrost>";

TEST(Kopfhoehe, AusZeilenUndBildern)
{
    struct Fall {
        const char* name;
        Druckvorgaben vorgaben;
        const char* kopf;
        const char* fuss;
    };
    Druckvorgaben mitBild = MitTexten({{0, "a\r\nb"}, {1, "a\r\nb\r\nc"}});
    mitBild.kopfFuss.liste.SetImage(0, MAVROST_AUSGABE "/A4_seite.xsl");  // any file that is not empty
    mitBild.kopfFuss.seite.bildHoehe = 20;
    // A folder of this process: each document removes the images the one before copied.
    const std::filesystem::path ordner =
        std::filesystem::path(::testing::TempDir()) / ("kopfhoehe-" + std::to_string(getpid()));
    std::filesystem::create_directories(ordner);
    mitBild.arbeitsordner = ordner.string();
    const Fall faelle[] = {
        // 3 x 4.5 + 1; the foot holds only the fixed line of foot left: 1 x 4.5 + 1.
        {"zwei und drei Zeilen", MitTexten({{0, "a\r\nb"}, {1, "a\r\nb\r\nc"}}), "14.500000", "5.500000"},
        // 2 x 4.5 + 20 + 2 beats 3 x 4.5 + 1.
        {"Bild im zweizeiligen Bereich", mitBild, "31.000000", "5.500000"},
        {"nichts", Druckvorgaben {}, "0.000000", "5.500000"},
        // Only the first block counts; two foot lines beat the fixed one.
        {"Blöcke", MitTexten({{2, "a%blkb\nc\nd"}, {5, "x\ny"}}), "5.500000", "10.000000"},
    };
    for (const Fall& f : faelle) {
        const Gelesen g = Druck(kErgebnis, f.vorgaben);
        EXPECT_EQ(Attribut(Rand(g), "KopfHöheGesammt"), f.kopf) << f.name;
        EXPECT_EQ(Attribut(Rand(g), "FussHöheGesammt"), f.fuss) << f.name;
    }
    const Gelesen g = Druck(kErgebnis, mitBild);
    const std::string bild = Attribut(Rand(g), "BildLinks");
    EXPECT_EQ(bild.substr(0, 4), "fop_");
    EXPECT_EQ(Attribut(Rand(g), "BildMitte"), "");
    // The next document's copy replaces it.
    const std::string zweites = Attribut(Rand(Druck(kErgebnis, mitBild)), "BildLinks");
    std::vector<std::string> dateien;
    for (const auto& e : std::filesystem::directory_iterator(ordner))
        dateien.push_back(e.path().filename().string());
    EXPECT_EQ(dateien, std::vector<std::string> {zweites});
    EXPECT_NE(zweites, bild);
    std::filesystem::remove_all(ordner);
}

TEST(Kopfzeilen, JedeZeileEinBrMitAllenZeichen)
{
    EXPECT_EQ(ToTextLines("x\r\ny"), "<text><br>x </br><br>y</br></text>");
    // A lone LF or CR ends a line as CR LF does, and no character of the next line is lost.
    EXPECT_EQ(ToTextLines("ab\ncd\ref"), "<text><br>ab </br><br>cd </br><br>ef</br></text>");
    EXPECT_EQ(ToTextLines(""), "<text><br></br></text>");
    EXPECT_EQ(CountAreaLines(ToTextLines("")), 0);
    EXPECT_EQ(CountAreaLines(ToTextLines("a\nb")), 2);
    EXPECT_EQ(InsertPageNumber(ToTextLines("Seite: %sei"), 3),
              "<text><br><text Seite='false'>Seite: </text><text Seite='true'>3</text><text "
              "Seite='false'></text></br></text>");
    // The rest of the line follows the mark; each line with a mark gets its own.
    EXPECT_EQ(
        InsertPageNumber(ToTextLines("%sei von 9\nS. %sei"), 1),
        "<text><br><text Seite='false'></text><text Seite='true'>1</text><text Seite='false'></text> von 9 </br><br>"
        "<text Seite='false'>S. </text><text Seite='true'>1</text><text Seite='false'></text></br></text>");
}

TEST(Kopfbereiche, BloeckeSeitenzahlUndStartseite)
{
    const Gelesen g = Druck("<mavrost><Einstellungen StartSeite=\"3\"/></mavrost>",
                            MitTexten({{0, "links%blkSeite %sei"}, {4, "Fuß"}}));
    std::vector<std::pair<std::string, std::string>> bereiche;
    xmlNode* kopf = Kind(g.wurzel, "KopfFussdaten");
    for (xmlNode* b = kopf ? kopf->children : nullptr; b; b = b->next)
        if (b->type == XML_ELEMENT_NODE)
            bereiche.emplace_back(Attribut(b, "Ort"), Attribut(b, "offsetX"));
    const std::vector<std::pair<std::string, std::string>> soll = {{"obenlinks", "0"},  {"obenlinks", "20"},
                                                                   {"obenmitte", "0"},  {"obenrechts", "0"},
                                                                   {"untenmitte", "0"}, {"untenrechts", "0"},
                                                                   {"Startseite", "0"}};
    EXPECT_EQ(bereiche, soll);
    // Each block carries its own page mark and is printed once.
    const XmlText erster(xmlNodeGetContent(Kind(kopf, "Bereich")));
    EXPECT_EQ(Latin1(erster.get()), "links");
    xmlNode* zweiter = Kind(kopf, "Bereich")->next;
    const XmlText inhalt(xmlNodeGetContent(zweiter));
    EXPECT_EQ(Latin1(inhalt.get()), "Seite 3");
    EXPECT_EQ(Attribut(Kind(Kind(Kind(zweiter, "text"), "br"), "text")->next, "Seite"), "true");
    xmlNode* start = kopf->last;
    const XmlText startseite(xmlNodeGetContent(start));
    EXPECT_EQ(Latin1(startseite.get()), "3");
}

TEST(Seiteneinstellung, RaenderUndDuplex)
{
    Druckvorgaben v;
    v.kopfFuss.seite = {9, 0.5, 15, 2000, 1000, 1000, 1500};
    struct Fall {
        const char* einstellungen;
        const char* duplex;  // nullptr: not written
        const char* randHilfe;
    };
    const Fall faelle[] = {{"<Einstellungen Art=\"Doppelseitig\"><Randeinstellung RandHilfe=\"40\"/></Einstellungen>",
                            "Ja", "40"},
                           {"<Einstellungen Art=\"Einseitig\"/>", "Nein", "36"},
                           {"<Einstellungen Art=\"doppelseitig\"/>", "Nein", "36"},
                           {"", nullptr, "36"}};
    for (const Fall& f : faelle) {
        const Gelesen g = Druck(std::string("<mavrost>") + f.einstellungen + "</mavrost>", v);
        xmlNode* allgemein = Kind(g.wurzel, "Allgemein");
        EXPECT_EQ(xmlHasProp(allgemein, BAD_CAST "Duplex") != nullptr, f.duplex != nullptr) << f.einstellungen;
        if (f.duplex) {
            EXPECT_EQ(Attribut(allgemein, "Duplex"), f.duplex);
        }
        xmlNode* rand = Rand(g);
        EXPECT_EQ(Attribut(rand, "RandLinks"), "20");
        EXPECT_EQ(Attribut(rand, "RandOben"), "10");
        EXPECT_EQ(Attribut(rand, "RandRechts"), "10");
        EXPECT_EQ(Attribut(rand, "RandUnten"), "15");
        EXPECT_EQ(Attribut(rand, "RandHilfe"), f.randHilfe);
        EXPECT_EQ(Attribut(rand, "RahmenGesamt"), "solid");
        EXPECT_EQ(Attribut(rand, "RahmenKopfFuss"), "solid");
        EXPECT_EQ(Attribut(rand, "RahmenStärke"), "0.500000");
        // The settings are read, not printed.
        EXPECT_EQ(Kind(Kind(Kind(Kind(g.wurzel, "Projekt"), "Abschnitt"), "Bauteil"), "mavrost")->children, nullptr);
    }
}

TEST(Druckdokument, NamenKommenAlsTextAn)
{
    Druckvorgaben v = MitTexten({{0, "%pro\n%btl"}});
    v.angaben.projekt = "A&B<C>\"'";
    v.angaben.abschnitt = "Ab\tschnitt";
    v.version = "mavrost 1";
    const Gelesen g = Druck("<mavrost><Bauteil Name=\"B&amp;1\"/><svg><text class=\"planFoot\">alt</text>"
                            "<image href=\"bild.png\"/></svg></mavrost>",
                            v);
    xmlNode* projekt = Kind(g.wurzel, "Projekt");
    EXPECT_EQ(Attribut(projekt, "Name"), "A&B<C>\"'");
    EXPECT_EQ(Attribut(Kind(projekt, "Abschnitt"), "Name"), "Ab\tschnitt");
    EXPECT_EQ(Attribut(Kind(Kind(projekt, "Abschnitt"), "Bauteil"), "Name"), "B&1");
    const XmlText kopf(xmlNodeGetContent(Kind(Kind(g.wurzel, "KopfFussdaten"), "Bereich")));
    EXPECT_EQ(Latin1(kopf.get()), "A&B<C>\"' B&1");
    xmlNode* svg = Kind(Kind(Kind(Kind(Kind(projekt, "Abschnitt"), "Bauteil"), "mavrost"), "svg"), "text");
    const XmlText fuss(xmlNodeGetContent(svg));
    EXPECT_EQ(Latin1(fuss.get()), "mavrost 1 A&B<C>\"' Ab\tschnitt");
    xmlNode* image = svg->next;
    EXPECT_EQ(xmlHasProp(image, BAD_CAST "href")->ns != nullptr, true);
    const XmlText href(xmlGetNsProp(image, BAD_CAST "href", BAD_CAST "http://www.w3.org/1999/xlink"));
    EXPECT_STREQ(reinterpret_cast<const char*>(href.get()), "bild.png");
}

TEST(Druckdokument, OhneErgebnisDerSeitenrahmen)
{
    std::string fehler;
    const std::string text = ErzeugeDruckdokument("kein <xml", Druckvorgaben {}, fehler);
    EXPECT_EQ(fehler, "das Ergebnis ist kein XML-Dokument");
    const XmlDokument doc = XmlLesen(text, "ISO-8859-1");
    ASSERT_TRUE(doc);
    EXPECT_TRUE(Kind(xmlDocGetRootElement(doc.get()), "KopfFussdaten"));
    EXPECT_FALSE(Kind(xmlDocGetRootElement(doc.get()), "Projekt"));
}

TEST(KopfFuss, VorgabenLesenUndFehler)
{
    KopfFuss k;
    std::string fehler;
    ASSERT_TRUE(KopfFussLesen("<KopfFuss Rahmen=\"8\" RahmenStaerke=\"0.3\"><Rand Links=\"2500\"/>"
                              "<Bereich Index=\"2\">%dat&#10;Seite %sei</Bereich></KopfFuss>",
                              k, fehler))
        << fehler;
    EXPECT_EQ(k.seite.rahmen, 8);
    EXPECT_DOUBLE_EQ(k.seite.rahmenStaerke, 0.3);
    EXPECT_EQ(k.seite.randLinks, 2500);
    EXPECT_EQ(k.seite.randOben, 1000);
    EXPECT_EQ(k.liste.Text(2), "%dat\nSeite %sei");
    const char* falsch[][2] = {{"<Kopf/>", "kein Dokument mit dem Element KopfFuss"},
                               {"<KopfFuss><Bereich Index=\"3x\"/></KopfFuss>",
                                "KopfFuss/Bereich: Index '3x' ist nicht 0 bis 5"},
                               {"<KopfFuss><Rand Oben=\"1,5\"/></KopfFuss>",
                                "KopfFuss/Rand: Oben ist kein Rand in 1/100 mm"},
                               {"<KopfFuss><Bereiche/></KopfFuss>", "KopfFuss: unbekanntes Element Bereiche"}};
    for (const auto& [text, soll] : falsch) {
        EXPECT_FALSE(KopfFussLesen(text, k, fehler)) << text;
        EXPECT_EQ(fehler, soll);
    }
    EXPECT_EQ(k.seite.randLinks, 2500) << "a refused file changes nothing";
    EXPECT_THROW(k.liste.GetText(6, {}), std::invalid_argument);
    EXPECT_EQ(k.liste.GetText(2, {"%dat", "01.02.2026", "%sei", "nicht"}), "01.02.2026\nSeite nicht");
}

}  // namespace
