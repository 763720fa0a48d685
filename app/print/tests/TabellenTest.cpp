// Every check's tables in print, wherever its document keeps them (members' places, nodes, the foundation):
// each table once, at detail level 3 with its formula.
#include "app/print/tests/Formatiert.h"

#include <libxml/xpath.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// The named tables of a result document, the formula of its first table at level 3 that has one, and how
// many tables at level 3 show that formula.
struct Tabellen {
    int anzahl = 0;
    std::string formel;
    int mitFormel = 0;
};

Tabellen Gezaehlt(const std::string& ergebnis)
{
    Tabellen t;
    const XmlDokument doc = XmlLesen(ergebnis, "ISO-8859-1");
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> k(xmlXPathNewContext(doc.get()),
                                                                       xmlXPathFreeContext);
    xmlXPathObject* n = xmlXPathEvalExpression(BAD_CAST "count(//Erg[@Name])", k.get());
    t.anzahl = static_cast<int>(xmlXPathCastToNumber(n));
    xmlXPathFreeObject(n);
    xmlXPathObject* f =
        xmlXPathEvalExpression(BAD_CAST "normalize-space((//Erg[@Name][Detailstufe >= 3][normalize-space(Formel) != '']"
                                        "/Formel)[1])",
                               k.get());
    XmlText text(xmlXPathCastToString(f));
    t.formel = reinterpret_cast<const char*>(text.get());
    xmlXPathFreeObject(f);
    const std::string zahl =
        "count(//Erg[@Name][Detailstufe >= 3][normalize-space(Formel) = '" + std::string(t.formel) + "'])";
    xmlXPathObject* m = xmlXPathEvalExpression(BAD_CAST zahl.c_str(), k.get());
    t.mitFormel = static_cast<int>(xmlXPathCastToNumber(m));
    xmlXPathFreeObject(m);
    return t;
}

TEST(Tabellen, JederNachweisMitFormelUndWertenWoImmerErSteht)
{
    struct Fall {
        const char* beispiel;
        const char* nachweis;
        const char* bauteil;
        const char* ueberschrift;  // the heading its tables stand under
    };
    const Fall faelle[] = {
        {"ec7-einzelfundament", "EC7", "Einzelfundament", "Gr\xC3\xBCndung"},
        {"ec5-holztraeger", "EC5", "", "Knoten K1"},
        {"ec3-traeger", "EC3", "", "Stab S1"},
        {"ec9-traeger", "EC9", "", "Stab S1"},
    };
    for (const Fall& f : faelle) {
        const std::string ergebnis = Lesen(std::string(MAVROST_BEISPIELE "/") + f.beispiel + ".erwartet.xml");
        const Tabellen soll = Gezaehlt(ergebnis);
        ASSERT_GT(soll.anzahl, 0) << f.beispiel;
        ASSERT_NE(soll.formel, "") << f.beispiel;
        const Fo fo = Formatiert(ergebnis, f.nachweis, f.bauteil);
        // Each table is one block with a rule above it.
        EXPECT_EQ(fo.Alle("//fo:block[@border-top]").size(), static_cast<std::size_t>(soll.anzahl)) << f.beispiel;
        EXPECT_EQ(fo.Alle("//fo:block[@start-indent = '4mm'][normalize-space(.) = '" + soll.formel + "']").size(),
                  static_cast<std::size_t>(soll.mitFormel))
            << f.beispiel << ": " << soll.formel;
        EXPECT_EQ(fo.Alle(std::string("//fo:block[normalize-space(.) = '") + f.ueberschrift + "']").size(), 1u)
            << f.beispiel;
    }
}

}  // namespace
