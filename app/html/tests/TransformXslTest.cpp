// The XSL transformation: an explicit success flag, error pages for texts that do not parse, no DTD, entity,
// file write or network access, and stylesheets of files compiled once and again when they change.
#include "app/html/TransformXsl.h"
#include "platform/Dateien.h"
#include "platform/Prozesse.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

const std::string kKopf = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

std::string Stil(const std::string& vorlagen, const char* version = "1.0")
{
    return kKopf + "<xsl:stylesheet version=\"" + version +
        "\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:output method=\"xml\"/>" + vorlagen +
        "</xsl:stylesheet>";
}

const std::string kKopie = Stil("<xsl:template match=\"@*|node()\"><xsl:copy><xsl:apply-templates "
                                "select=\"@*|node()\"/></xsl:copy></xsl:template>");

struct Ordner {
    Ordner()
    {
        char vorlage[] = "/tmp/mavrost-xsl-XXXXXX";
        pfad = mkdtemp(vorlage);
    }
    ~Ordner() { std::filesystem::remove_all(pfad); }
    std::filesystem::path pfad;
};

void Schreiben(const std::filesystem::path& datei, const std::string& text)
{
    std::ofstream(datei, std::ios::binary) << text;
}

}  // namespace

TEST(TransformXsl, ARunThroughIsADocumentInIso88591)
{
    const Transformation t = TransformXsl(kKopf + "<mavrost><Stäbe a=\"ä\">Größe</Stäbe></mavrost>", kKopie);
    ASSERT_TRUE(t.Erfolg) << t.Text;
    EXPECT_EQ(t.Text, kKopf + "\n<mavrost><Stäbe a=\"ä\">Größe</Stäbe></mavrost>\n");
    // A document without declaration is read as ISO-8859-1 all the same.
    EXPECT_EQ(TransformXsl("<a>ß</a>", kKopie).Text, kKopf + "\n<a>ß</a>\n");
}

TEST(TransformXsl, FailuresAreFlaggedWithTheirPage)
{
    const struct {
        std::string xml, xsl, enthaelt;
    } faelle[] = {
        {"<a><b></a>", kKopie, "Zeile: 1"},
        {"<a/>", "<xsl:stylesheet", "URL: Stylesheet"},
        {"<a/>", "", "Fehler :"},
        {"<a/>", "<kein-stylesheet/>", ""},
        {"<a/>", Stil("<xsl:template match=\"/\"><xsl:message terminate=\"yes\">halt</xsl:message></xsl:template>"),
         "halt"},
        {"<a/>", Stil("<xsl:template match=\"/\"><xsl:value-of select=\"unbekannt()\"/></xsl:template>"), ""},
    };
    for (const auto& f : faelle) {
        const Transformation t = TransformXsl(f.xml, f.xsl);
        EXPECT_FALSE(t.Erfolg) << f.xsl;
        EXPECT_NE(t.Text.find(f.enthaelt), std::string::npos) << t.Text;
        EXPECT_FALSE(t.Text.empty());
    }
    EXPECT_EQ(TransformXsl("<a><b></a>", kKopie).Text,
              "<html><head><title>Fehler</title></head><body><ul><li>Fehler :Premature end of data in tag a line 1</li>"
              "<li>URL: Dokument</li><li>Zeile: 1</li><li>Spalte: 11</li></ul></body></html>");
    const std::string laufzeit =
        TransformXsl("<a/>",
                     kKopf +
                         "\n<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/"
                         "Transform\">\n<xsl:template match=\"/\">\n<xsl:value-of "
                         "select=\"unbekannt()\"/></xsl:template></xsl:stylesheet>")
            .Text;
    EXPECT_NE(laufzeit.find("unbekannt"), std::string::npos) << laufzeit;
    EXPECT_NE(laufzeit.find("<li>URL: Stylesheet</li><li>Zeile: 4</li>"), std::string::npos) << laufzeit;
}

TEST(TransformXsl, NoDtdNoEntityNoWriteNoNetwork)
{
    Ordner o;
    Schreiben(o.pfad / "geheim.txt", "GEHEIM");
    Schreiben(o.pfad / "a.dtd", "<!ATTLIST a vorgabe CDATA \"AUS-DTD\">");
    const std::string mitEntitaet =
        "<!DOCTYPE a [<!ENTITY x SYSTEM \"file://" + (o.pfad / "geheim.txt").string() + "\">]><a>&x;</a>";
    const Transformation e = TransformXsl(mitEntitaet, kKopie);
    EXPECT_EQ(e.Text.find("GEHEIM"), std::string::npos) << e.Text;
    const Transformation d =
        TransformXsl("<!DOCTYPE a SYSTEM \"file://" + (o.pfad / "a.dtd").string() + "\"><a/>", kKopie);
    EXPECT_TRUE(d.Erfolg) << d.Text;
    EXPECT_EQ(d.Text.find("AUS-DTD"), std::string::npos) << d.Text;
    // Nor through a document the stylesheet reads.
    Schreiben(o.pfad / "mit.xml", mitEntitaet);
    EXPECT_EQ(TransformXsl("<a/>",
                           Stil("<xsl:template match=\"/\"><r><xsl:value-of select=\"document('" +
                                (o.pfad / "mit.xml").string() + "')\"/></r></xsl:template>"))
                  .Text.find("GEHEIM"),
              std::string::npos);

    const std::filesystem::path ziel = o.pfad / "geschrieben.xml";
    const Transformation w = TransformXsl("<a/>",
                                          Stil("<xsl:template match=\"/\"><xsl:document href=\"" + ziel.string() +
                                                   "\"><x/></xsl:document><r/></xsl:template>",
                                               "1.1"));
    EXPECT_FALSE(w.Erfolg) << w.Text;
    EXPECT_FALSE(std::filesystem::exists(ziel));
    const Transformation n =
        TransformXsl("<a/>",
                     Stil("<xsl:template match=\"/\"><r><xsl:copy-of select=\"document('http://127.0.0.1:9/x.xml')\"/>"
                          "</r></xsl:template>"));
    EXPECT_FALSE(n.Erfolg) << n.Text;
}

TEST(TransformXsl, AFilesStylesheetIsCompiledAgainWhenItChanges)
{
    Ordner o;
    const std::filesystem::path datei = o.pfad / "s.xsl";
    EXPECT_FALSE(TransformXslDatei("<a/>", datei).Erfolg);
    Schreiben(datei, Stil("<xsl:template match=\"/\"><eins/></xsl:template>"));
    EXPECT_EQ(TransformXslDatei("<a/>", datei).Text, kKopf + "\n<eins/>\n");
    EXPECT_EQ(TransformXslDatei("<b/>", datei).Text, kKopf + "\n<eins/>\n");
    Schreiben(datei, Stil("<xsl:template match=\"/\"><zweite/></xsl:template>"));
    EXPECT_EQ(TransformXslDatei("<a/>", datei).Text, kKopf + "\n<zweite/>\n");
    Schreiben(datei, "<kaputt");
    EXPECT_FALSE(TransformXslDatei("<a/>", datei).Erfolg);
}

// Output methods, encodings, indentation and the shipped stylesheets give the bytes xsltproc writes. (Where a
// stylesheet names no encoding, xsltproc writes UTF-8 and the program ISO-8859-1, so each here names one.)
TEST(TransformXsl, SameBytesAsXsltproc)
{
    Ordner o;
    const std::string eingabe = kKopf +
        "<mavrost Name=\"Wand &amp; Stütze\"><Stäbe n=\"2\">Größe &lt;3</Stäbe>"
        "<Stäbe n=\"1\">ä</Stäbe><leer/></mavrost>";
    const std::string sortiert = "<xsl:template match=\"/mavrost\"><r><xsl:for-each select=\"Stäbe\"><xsl:sort "
                                 "select=\"@n\"/><s><xsl:value-of select=\".\"/></s></xsl:for-each></r></xsl:template>";
    const std::pair<std::string, std::string> stile[] = {
        {"kopie",
         Stil("<xsl:output encoding=\"ISO-8859-1\"/><xsl:template match=\"@*|node()\"><xsl:copy>"
              "<xsl:apply-templates select=\"@*|node()\"/></xsl:copy></xsl:template>")},
        {"utf8", Stil("<xsl:output encoding=\"UTF-8\" indent=\"yes\"/>" + sortiert)},
        {"html",
         Stil("<xsl:output method=\"html\" encoding=\"ISO-8859-1\"/><xsl:template "
              "match=\"/\"><html><body><p><xsl:value-of "
              "select=\"mavrost/@Name\"/></p><br/></body></html></xsl:template>")},
        {"text",
         Stil("<xsl:output method=\"text\" encoding=\"ISO-8859-1\"/><xsl:template match=\"/\"><xsl:value-of "
              "select=\"//Stäbe[1]\"/>"
              "|<xsl:value-of select=\"count(//*)\"/></xsl:template>")},
    };
    Schreiben(o.pfad / "eingabe.xml", eingabe);
    for (const auto& [name, xsl] : stile) {
        Schreiben(o.pfad / (name + ".xsl"), xsl);
        const Transformation t = TransformXsl(eingabe, xsl);
        ASSERT_TRUE(t.Erfolg) << name << t.Text;
        EXPECT_EQ(t.Text,
                  platform::RunCapture("xsltproc",
                                       {(o.pfad / (name + ".xsl")).string(), (o.pfad / "eingabe.xml").string()}))
            << name;
    }
    const std::filesystem::path sortBew = std::filesystem::path(MAVROST_GUI) / "VerwBasis" / "SortBew.xsl";
    const std::string bew = platform::ReadTextFile(sortBew);
    ASSERT_FALSE(bew.empty());
    const std::string katalog = kKopf +
        "<Bew><Listen><Liste Bezeichnung=\"Stäbe\"><Mat><ds>1,2</ds></Mat><Mat><ds>0,8"
        "</ds></Mat></Liste><Liste Bezeichnung=\"Matten\"/></Listen></Bew>";
    Schreiben(o.pfad / "katalog.xml", katalog);
    const Transformation t = TransformXsl(katalog, bew);
    ASSERT_TRUE(t.Erfolg) << t.Text;
    EXPECT_NE(t.Text.find("Matten"), std::string::npos);
    EXPECT_EQ(t.Text, platform::RunCapture("xsltproc", {sortBew.string(), (o.pfad / "katalog.xml").string()}));
}
