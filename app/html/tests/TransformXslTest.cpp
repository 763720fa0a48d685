// The XSL transformation: an explicit success flag, error pages for texts that do not parse, no DTD, entity,
// file write or network access, and stylesheets of files compiled once and again when they change.
#include "app/html/TransformXsl.h"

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
    EXPECT_EQ(TransformXsl("<a><b></a>", kKopie).Text.rfind("<html><body><p>Fehler :", 0), 0u);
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
