// Loading the four catalogue documents: a broken file empties its own catalogue only and is named once, with its
// line, in the run log; files saved in UTF-8 or UTF-16 are read as ISO-8859-1; the program's catalogues load once.
#include "app/catalogues/Katalogdokumente.h"
#include "platform/Logdatei.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const kDateien[] = {"DatenBank/mavrBasisMaterialDaten.xml", "DatenBank/mavrBasisQuerschnittDaten.xml",
                                "DatenBank/mavrBasisBewehrungsDaten.xml", "Access/SchneeWind/ORTE_GRUNDDATEN.XML"};
const char* const kProgrammPfade[] = {"DatenBank\\mavrBasisMaterialDaten.xml",
                                      "DatenBank\\mavrBasisQuerschnittDaten.xml",
                                      "DatenBank\\mavrBasisBewehrungsDaten.xml",
                                      "Access\\SchneeWind\\ORTE_GRUNDDATEN.XML"};
// A string, not a pointer: g++ 12 at -O3 takes a temporary string + literal for an overflow (-Warray-bounds).
const std::string kDeklaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";

std::string Gut(int i)
{
    static const char* const typ[] = {"Material", "Querschnitt", "Bewehrung"};
    if (i < 3)
        return kDeklaration + "<mavrost><Verwaltung Typ=\"" + typ[i] + "\"><Gruppe/></Verwaltung></mavrost>\n";
    return kDeklaration + "<mavrost><Bundesländer><Bundesland Name=\"Kärnten\" Nr=\"2\"/></Bundesländer></mavrost>\n";
}

XMLParser& Dokument(Katalogdokumente& k, int i)
{
    switch (i) {
    case 0:
        return k.Material();
    case 1:
        return k.Querschnitt();
    case 2:
        return k.Bewehrung();
    default:
        return k.Orte();
    }
}

class KatalogOrdner : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner_ = fs::temp_directory_path() /
            ("katalog-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner_);
        for (int i = 0; i < 4; ++i)
            Schreiben(kDateien[i], Gut(i));
    }
    void TearDown() override { fs::remove_all(ordner_); }

    void Schreiben(const std::string& datei, const std::string& text)
    {
        fs::create_directories((ordner_ / datei).parent_path());
        std::ofstream(ordner_ / datei, std::ios::binary) << text;
    }

    fs::path ordner_;
};

TEST_F(KatalogOrdner, FourGoodFilesLoadWithoutFault)
{
    Katalogdokumente k(ordner_);
    EXPECT_TRUE(k.Stoerungen().empty());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Dokument(k, i).GetDocument().empty()) << kDateien[i];
    EXPECT_TRUE(k.Orte().FindElement("/mavrost/Bundesländer/Bundesland"));
    EXPECT_EQ(k.Orte().GetAttribute("Name"), "Kärnten");
}

struct Kaputt {
    const char* fall;
    int datei;
    std::string inhalt;  // "" with loeschen: the file is missing
    bool loeschen;
    size_t zeile;
    const char* grund;
};

TEST_F(KatalogOrdner, ABrokenFileEmptiesOnlyItsCatalogueAndIsNamedOnceWithItsLine)
{
    const std::string d = kDeklaration;
    const Kaputt faelle[] = {
        {"missing", 0, "", true, 0, "fehlt"},
        {"end tag does not match", 1,
         d + "<mavrost>\n<Verwaltung Typ=\"Querschnitt\">\n<Gruppe>\n</Verwaltung>\n</mavrost>\n", false, 5, "XML"},
        {"unclosed root", 2, d + "<mavrost>\n<Verwaltung Typ=\"Bewehrung\"/>\n", false, 2, "nicht geschlossen"},
        {"branch of another catalogue", 0, Gut(1), false, 0, "Zweig"},
        {"no branch at all", 3, d + "<mavrost/>\n", false, 0, "Zweig"},
        {"empty file", 1, "", false, 1, "XML"},
        {"binary bytes", 2, std::string("\x01\x02\x00\x7f", 4), false, 1, "XML"},
        {"UTF-8 with a character outside ISO-8859-1", 3,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<mavrost>\n<Bundesl\xC3\xA4nder "
         "Name=\"\xE2\x82\xAC\"/>\n</mavrost>\n",
         false, 3, "U+20AC"},
        {"UTF-8 bytes in a file declared ISO-8859-1", 3,
         d + "<mavrost><Bundesl\xC3\xA4nder>\n</Bundesl\xC3\xA4nder></mavrost>\n", false, 2, "UTF-8"},
    };
    for (const Kaputt& f : faelle) {
        SCOPED_TRACE(f.fall);
        for (int i = 0; i < 4; ++i)
            Schreiben(kDateien[i], Gut(i));
        if (f.loeschen)
            fs::remove(ordner_ / kDateien[f.datei]);
        else
            Schreiben(kDateien[f.datei], f.inhalt);
        Katalogdokumente k(ordner_);
        ASSERT_EQ(k.Stoerungen().size(), 1u);
        const Katalogdokumente::Stoerung& s = k.Stoerungen()[0];
        EXPECT_EQ(s.datei, kProgrammPfade[f.datei]);
        EXPECT_EQ(s.zeile, f.zeile) << s.grund;
        EXPECT_NE(s.grund.find(f.grund), std::string::npos) << s.grund;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Dokument(k, i).GetDocument().empty(), i == f.datei) << kDateien[i];
        EXPECT_FALSE(Dokument(k, f.datei).FindElement("/mavrost"));
    }
}

TEST_F(KatalogOrdner, AFolderInPlaceOfTheFileIsUnreadable)
{
    fs::remove(ordner_ / kDateien[2]);
    fs::create_directories(ordner_ / kDateien[2]);
    Katalogdokumente k(ordner_);
    ASSERT_EQ(k.Stoerungen().size(), 1u);
    EXPECT_NE(k.Stoerungen()[0].grund.find("nicht lesbar"), std::string::npos) << k.Stoerungen()[0].grund;
    EXPECT_TRUE(k.Bewehrung().GetDocument().empty());
}

TEST_F(KatalogOrdner, FilesSavedAsUtf8OrUtf16AreReadAsIso88591)
{
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<mavrost><Bundesl\xC3\xA4nder>"
                             "<Bundesland Name=\"K\xC3\xA4rnten\" Nr=\"2\"/></Bundesl\xC3\xA4nder></mavrost>\n";
    std::string utf16 = "\xFF\xFE";
    for (size_t i = 0; i < utf8.size(); ++i) {
        // The text is ASCII but for the two-byte a-umlaut, which is U+00E4 in UTF-16.
        if (utf8.compare(i, 2, "\xC3\xA4") == 0) {
            utf16 += std::string("\xE4\x00", 2);
            ++i;
        } else {
            utf16 += utf8[i];
            utf16 += '\0';
        }
    }
    for (const std::string& text : {"\xEF\xBB\xBF" + utf8, utf8, utf16}) {
        Schreiben(kDateien[3], text);
        Katalogdokumente k(ordner_);
        EXPECT_TRUE(k.Stoerungen().empty()) << k.Stoerungen().front().grund;
        EXPECT_EQ(k.Orte().GetDocument().rfind(kDeklaration, 0), 0u) << k.Orte().GetDocument();
        ASSERT_TRUE(k.Orte().FindElement("/mavrost/Bundesländer/Bundesland"));
        EXPECT_EQ(k.Orte().GetAttribute("Name"), "Kärnten");
    }
}

TEST_F(KatalogOrdner, FolderAndFileNamesAreFoundWithoutRegardToCase)
{
    fs::remove_all(ordner_ / "DatenBank");
    Schreiben("datenbank/MAVRBASISMATERIALDATEN.XML", Gut(0));
    Schreiben("datenbank/mavrbasisquerschnittdaten.xml", Gut(1));
    Schreiben("datenbank/MavrBasisBewehrungsDaten.Xml", Gut(2));
    Katalogdokumente k(ordner_);
    EXPECT_TRUE(k.Stoerungen().empty());
    EXPECT_TRUE(k.Material().FindElement("/mavrost/Verwaltung[@Typ='Material']"));
}

TEST_F(KatalogOrdner, NoDataFolderLeavesAllFourEmpty)
{
    Katalogdokumente k {fs::path()};
    ASSERT_EQ(k.Stoerungen().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(k.Stoerungen()[i].datei, kProgrammPfade[i]);
        EXPECT_TRUE(Dokument(k, i).GetDocument().empty());
    }
}

TEST_F(KatalogOrdner, EachFaultIsOneRunLogRecordWithFileAndLine)
{
    fs::remove(ordner_ / kDateien[0]);
    Schreiben(kDateien[1], kDeklaration + "<mavrost>\n<a>\n</b>\n</mavrost>\n");
    Katalogdokumente k(ordner_);
    std::string gesammelt;
    platform::RunLogSammeln(&gesammelt);
    k.Protokollieren();
    platform::RunLogSammeln(nullptr);
    EXPECT_EQ(gesammelt.find("<Katalog Datei=\"DatenBank\\mavrBasisMaterialDaten.xml\" Zeile=\"0\">"), 0u) << gesammelt;
    EXPECT_NE(gesammelt.find("<Katalog Datei=\"DatenBank\\mavrBasisQuerschnittDaten.xml\" Zeile=\"4\">"),
              std::string::npos)
        << gesammelt;
    size_t saetze = 0;
    for (size_t p = gesammelt.find("<Katalog "); p != std::string::npos; p = gesammelt.find("<Katalog ", p + 1))
        ++saetze;
    EXPECT_EQ(saetze, 2u);
}

TEST(Katalogdokumente, ALogRecordEscapesWhatItQuotes)
{
    EXPECT_EQ(Katalogdokumente::LogSatz({"Access\\SchneeWind\\ORTE_GRUNDDATEN.XML", 7, "<b> & \"c\""}),
              "<Katalog Datei=\"Access\\SchneeWind\\ORTE_GRUNDDATEN.XML\" Zeile=\"7\">&lt;b&gt; &amp; &quot;c&quot;"
              "</Katalog>");
}

TEST(Katalogdokumente, TheProgramsCataloguesLoadOnceAndWhole)
{
    Katalogdokumente& erste = Katalogdokumente::Get();
    EXPECT_TRUE(erste.Stoerungen().empty());
    const size_t geparst = CMarkupSTL::ParsedBytes();
    Katalogdokumente& zweite = Katalogdokumente::Get();
    EXPECT_EQ(&erste, &zweite);
    EXPECT_EQ(CMarkupSTL::ParsedBytes(), geparst);
    EXPECT_TRUE(erste.Material().FindElement("/mavrost/Verwaltung[@Typ='Material']"));
    EXPECT_TRUE(erste.Orte().FindElement("/mavrost/Bundesländer"));
}

}  // namespace
