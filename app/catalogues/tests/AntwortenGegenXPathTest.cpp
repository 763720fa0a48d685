// The answers over the shipped catalogues against libxml2's XPath on the same files, an engine independent of
// the answer code: one soil per EC7 entry, every scaled value the catalogue's text times 0.1 to six decimals, and
// each cross-laminated build-up's total the sum of its layers.
#include "KatalogEintraege.h"
#include "app/catalogues/MaterialAntworten.h"
#include "app/catalogues/QuerschnittAntworten.h"
#include "app/catalogues/StahlAntworten.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

class XPath {
public:
    explicit XPath(const std::string& text)
        : doc_(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "ISO-8859-1", XML_PARSE_NONET)),
          ctx_(doc_ ? xmlXPathNewContext(doc_) : nullptr)
    {
        EXPECT_NE(doc_, nullptr);
    }
    static XPath Datei(const char* name)
    {
        std::string text;
        if (FILE* f = std::fopen((std::string(MAVROST_DATA_DIR) + "/" + name).c_str(), "rb")) {
            char puffer[65536];
            for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, f)) > 0;)
                text.append(puffer, n);
            std::fclose(f);
        }
        return XPath(text);
    }
    XPath(XPath&& o) noexcept : doc_(o.doc_), ctx_(o.ctx_) { o.doc_ = nullptr, o.ctx_ = nullptr; }
    ~XPath()
    {
        xmlXPathFreeContext(ctx_);
        xmlFreeDoc(doc_);
    }
    // The string value of an expression (in Latin-1 as the documents are).
    std::string Text(const std::string& ausdruck) const
    {
        xmlXPathObjectPtr o = xmlXPathEvalExpression(Latin1NachUtf8(ausdruck), ctx_);
        xmlChar* s = o ? xmlXPathCastToString(o) : nullptr;
        std::string text = s ? Utf8NachLatin1(reinterpret_cast<const char*>(s)) : std::string();
        xmlFree(s);
        xmlXPathFreeObject(o);
        return text;
    }
    double Zahl(const std::string& ausdruck) const { return std::strtod(Text(ausdruck).c_str(), nullptr); }

private:
    static const xmlChar* Latin1NachUtf8(const std::string& text)
    {
        static thread_local std::string utf8;
        utf8.clear();
        for (unsigned char c : text)
            if (c < 0x80) {
                utf8 += static_cast<char>(c);
            } else {
                utf8 += static_cast<char>(0xC0 | (c >> 6));
                utf8 += static_cast<char>(0x80 | (c & 0x3F));
            }
        return reinterpret_cast<const xmlChar*>(utf8.c_str());
    }
    static std::string Utf8NachLatin1(const char* utf8)
    {
        std::string text;
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p; ++p) {
            if (*p < 0x80) {
                text += static_cast<char>(*p);
            } else {
                text += static_cast<char>(((p[0] & 0x03) << 6) | (p[1] & 0x3F));
                ++p;
            }
        }
        return text;
    }
    xmlDocPtr doc_;
    xmlXPathContextPtr ctx_;
};

// What "%f" writes for the catalogue text times 0.1.
std::string Zehntel(const std::string& text)
{
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%f", std::strtod(text.c_str(), nullptr) * 0.1);
    return puffer;
}

const char* const kMaterial = "/mavrost/Verwaltung[@Typ='Material']/Gruppe/Bereich";

}  // namespace

TEST(AntwortenGegenXPath, OneSoilPerEc7Entry)
{
    const XPath katalog = XPath::Datei("DatenBank/mavrBasisMaterialDaten.xml");
    const XPath antwort(MatGetBoden(Geliefert().Material()));
    const double boeden = katalog.Zahl(std::string("count(") + kMaterial + "[@Norm='EC7']/Sektion/Mat)");
    EXPECT_GT(boeden, 0);
    EXPECT_EQ(antwort.Zahl("count(/mavrost/Boden)"), boeden);
    EXPECT_EQ(antwort.Zahl("count(/mavrost/Boden/*)"), 9 * boeden);
    EXPECT_EQ(antwort.Text("/mavrost/Boden[last()]/Name"),
              katalog.Text(std::string("(") + kMaterial + "[@Norm='EC7']/Sektion/Mat)[last()]/Name"));
}

TEST(AntwortenGegenXPath, ScaledConcreteAndSteelValues)
{
    const XPath katalog = XPath::Datei("DatenBank/mavrBasisMaterialDaten.xml");
    const std::string beton = std::string(kMaterial) + "[@Norm='EC2']/Sektion[@Typ='Beton']/Mat";
    const int betone = static_cast<int>(katalog.Zahl("count(" + beton + ")"));
    EXPECT_GE(betone, 14);
    for (int i = 1; i <= betone; ++i) {
        const std::string mat = "(" + beton + ")[" + std::to_string(i) + "]";
        const std::string name = katalog.Text(mat + "/Name");
        SCOPED_TRACE(name);
        const XPath antwort(MatGetBetonkennwerteEC2(Geliefert().Material(), {name}));
        for (const char* wert : {"fctm", "fctk005", "Em"})
            EXPECT_EQ(antwort.Text(std::string("/mavrost/Materialien/Material/@") + wert),
                      Zehntel(katalog.Text(mat + "/" + wert)))
                << wert;
        const std::string linie = katalog.Text(mat + "/Arbeitslinie[1]/Name");
        EXPECT_EQ(antwort.Text("/mavrost/Materialien/Material/" + linie + "/Druck/@fk"),
                  Zehntel(katalog.Text(mat + "/Arbeitslinie[1]/fk_D")));
    }
    const std::string stahl = std::string(kMaterial) + "[@Norm='EC3']/Sektion[@Typ='Stahl']/Mat";
    const int staehle = static_cast<int>(katalog.Zahl("count(" + stahl + ")"));
    EXPECT_GT(staehle, 0);
    // A grade of several thickness steps answers once per step, in catalogue order.
    std::map<std::string, int> schritte;
    for (int i = 1; i <= staehle; ++i) {
        const std::string mat = "(" + stahl + ")[" + std::to_string(i) + "]";
        const std::string name = katalog.Text(mat + "/Name");
        const XPath antwort(MatGetStahl(Geliefert().Material(), {name}));
        const std::string material = "/mavrost/Materialien/Material[" + std::to_string(++schritte[name]) + "]/";
        for (const char* wert : {"fy", "fu", "E_Modul"})
            EXPECT_EQ(antwort.Text(material + wert), Zehntel(katalog.Text(mat + "/" + wert)))
                << katalog.Text(mat + "/Name") << " " << wert;
    }
}

TEST(AntwortenGegenXPath, BuildUpTotalsAreTheSumOfTheirLayers)
{
    const XPath katalog = XPath::Datei("DatenBank/mavrBasisQuerschnittDaten.xml");
    const std::string listen = "/mavrost/Verwaltung[@Typ='Querschnitt']/Gruppe/Bereich[@Norm='Brettsperrholz']/"
                               "Listen/Liste[not(@InitNew='Remove')]";
    const std::string art = katalog.Text(listen + "[1]/@Bezeichnung");
    const XPath antwort(MatGetBPS_Schichten(Geliefert().Querschnitt(), art));
    const int n = static_cast<int>(katalog.Zahl("count(" + listen + "[@Bezeichnung='" + art + "']/Schichten)"));
    EXPECT_GE(n, 12);
    EXPECT_EQ(antwort.Zahl("count(/mavrost/Schichten)"), n);
    for (int i = 1; i <= n; ++i) {
        const std::string s = "(" + listen + "[@Bezeichnung='" + art + "']/Schichten)[" + std::to_string(i) + "]";
        const std::string a = "/mavrost/Schichten[" + std::to_string(i) + "]";
        EXPECT_EQ(antwort.Zahl(a + "/@gesHöhe"), katalog.Zahl("sum(" + s + "/Schicht/Höhe)")) << i;
        EXPECT_EQ(antwort.Zahl(a + "/@schichtAnzahl"), katalog.Zahl("count(" + s + "/Schicht)")) << i;
    }
}
