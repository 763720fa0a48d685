// The FOP work folder: the block stylesheet's includes resolved for one component, FOP's configuration
// pointed at the work folder and the fonts.
#include "app/print/FopOrdner.h"
#include "app/print/Knoten.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

void Schreiben(const fs::path& datei, const std::string& text)
{
    std::ofstream(datei, std::ios::binary) << text;
}

std::string Ordner(const char* name)
{
    // Per process: test binaries of other builds may run at the same time.
    const fs::path o = fs::path(::testing::TempDir()) / (name + std::string("-") + std::to_string(getpid()));
    fs::remove_all(o);
    fs::create_directories(o);
    return o.string() + "/";
}

std::vector<std::string> Includes(const fs::path& datei)
{
    std::vector<std::string> hrefs;
    XmlDokument doc(xmlReadFile(datei.c_str(), nullptr, XML_PARSE_NONET));
    for (xmlNode* e = doc ? xmlDocGetRootElement(doc.get())->children : nullptr; e; e = e->next)
        if (e->type == XML_ELEMENT_NODE)
            hrefs.push_back(Attribut(e, "href"));
    return hrefs;
}

TEST(BloeckeXsl, PlatzhalterUmlauteUndFehlendeDateien)
{
    const std::string vorlage = Ordner("bloecke-vorlage");
    const std::string arbeit = Ordner("bloecke-arbeit");
    Schreiben(vorlage + "Bloecke.xsl",
              "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
              "<xsl:include href=\"$$NACHWEIS$$.xsl\"/><xsl:include href=\"Statik_$$STATIK$$.xsl\"/>"
              "<xsl:include href=\"Bauteil_$$BAUTEIL$$.xsl\"/><xsl:include href=\"$$NACHWEIS$$_$$BAUTEIL$$.xsl\"/>"
              "<xsl:include href=\"Immer.xsl\"/><xsl:include href=\"../Immer.xsl\"/></xsl:stylesheet>");
    for (const char* datei : {"EC2.xsl", "Bauteil_Traeger.xsl", "Immer.xsl", "EC2_Traeger.xsl"})
        Schreiben(arbeit + datei, "<x/>");
    struct Fall {
        const char *statik, *nachweis, *bauteil;
        std::vector<std::string> soll;
    };
    const Fall faelle[] = {
        {"Rahmen", "EC2", "Träger", {"EC2.xsl", "Bauteil_Traeger.xsl", "EC2_Traeger.xsl", "Immer.xsl"}},
        // An empty check name removes every include that names it, whatever else it names.
        {"", "", "Träger", {"Bauteil_Traeger.xsl", "Immer.xsl"}},
        // A name whose file is not there is removed.
        {"", "EC3", "Stütze", {"Immer.xsl"}},
    };
    for (const Fall& f : faelle) {
        ASSERT_EQ(BuildBloeckeXsl(vorlage, arbeit, f.statik, f.nachweis, f.bauteil), "");
        EXPECT_EQ(Includes(arbeit + "Bloecke.xsl"), f.soll) << f.nachweis << " " << f.bauteil;
    }
    fs::remove_all(vorlage);
    fs::remove_all(arbeit);
}

TEST(FopOrdner, KonfigurationZeigtAufArbeitsordnerUndSchriften)
{
    const std::string vorlage = Ordner("fop-vorlage");
    const std::string schriften = Ordner("fop-schriften");
    const std::string arbeit = Ordner("fop-arbeit");
    Schreiben(vorlage + "cfg.xml",
              "<fop version=\"1.0\"><base>.</base><renderers><renderer><fonts><font embed-url=\"Eigen.ttf\"/>"
              "<font embed-url=\"System.ttf\"/></fonts></renderer></renderers></fop>");
    Schreiben(vorlage + "Eigen.ttf", "x");
    Schreiben(vorlage + "A4_seite.xsl", "<x/>");
    Schreiben(schriften + "System.ttf", "x");
    ASSERT_EQ(PrepareFopFolder(vorlage, arbeit, schriften), "");
    EXPECT_TRUE(fs::exists(arbeit + "A4_seite.xsl"));
    XmlDokument doc(xmlReadFile((arbeit + "cfg.xml").c_str(), nullptr, XML_PARSE_NONET));
    xmlNode* fop = xmlDocGetRootElement(doc.get());
    const XmlText base(xmlNodeGetContent(Kind(fop, "base")));
    EXPECT_EQ(Latin1(base.get()), "file://" + arbeit);
    xmlNode* font = Kind(Kind(Kind(Kind(fop, "renderers"), "renderer"), "fonts"), "font");
    EXPECT_EQ(Attribut(font, "embed-url"), "file://" + arbeit + "Eigen.ttf");
    EXPECT_EQ(Attribut(font->next, "embed-url"), "file://" + schriften + "System.ttf");

    fs::remove(schriften + "System.ttf");
    EXPECT_EQ(PrepareFopFolder(vorlage, arbeit, schriften),
              "Schrift System.ttf fehlt in " + schriften + " (Debian-Paket fonts-dejavu-core)");
    EXPECT_NE(PrepareFopFolder(vorlage / fs::path("fehlt"), arbeit, schriften), "");
    for (const std::string& o : {vorlage, schriften, arbeit})
        fs::remove_all(o);
}

}  // namespace
