// The member results put into the document's index in one pass.
#include "calc/checkbase/Ergebniseinfuegung.h"

#include "xml/MarkupSTL.h"
#include "xml/tests/MarkupTestAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kA = "<Nachweis Name=\"A\" NW_ID='       0'/>";
const std::string kB = "<Nachweis Name=\"B\" NW_ID='       1'/>";
const std::string kC = "<Nachweis Name=\"C\" NW_ID='       2'/>";
const std::string kQuelle = "<mavrost><Z>" + kA + kB + "</Z><Z>" + kC + "</Z></mavrost>";

// The entry's element in the document.
int32_t Element(CMarkupSTL& doc, const char* name)
{
    doc.ResetPosition();
    EXPECT_TRUE(doc.FindElementWhere("//Nachweis", "Name", name)) << name;
    return doc.GetCurrentIndex();
}

struct Ausgabe {
    const std::string* eintrag;
    const char* ergebnis;
};

std::vector<std::string> Einsetzen(CMarkupSTL& doc, std::initializer_list<Ausgabe> liste)
{
    std::vector<Ergebnisausgabe> ausgabe;
    for (const Ausgabe& a : liste)
        ausgabe.push_back({*a.eintrag, a.ergebnis, Element(doc, a.eintrag->substr(16, 1).c_str())});
    return ErgebnisseEinsetzen(doc, ausgabe);
}

}  // namespace

TEST(Ergebniseinfuegung, ResultsGoInReverseWithTheirLineEnds)
{
    struct Fall {
        const char* name;
        std::initializer_list<Ausgabe> ausgabe;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {"three results then another entry",
         {{&kA, "<r1><Erg Name='T1'><x/>0.5</Erg></r1><s/>"}, {&kA, "<r2/>"}, {&kA, "<r3>t</r3>"}, {&kC, "<c/>"}},
         "<mavrost><Z><Nachweis Name=\"A\">\r\n<r3>t</r3>\r\n<r2/>\r\n<r1><Erg Name='T1'><x/>0.5</Erg></r1><s/>\r\n"
         "</Nachweis>\r\n" +
             kB + "</Z><Z><Nachweis Name=\"C\">\r\n\r\n<c/>\r\n</Nachweis>\r\n</Z></mavrost>"},
        {"the last entry gets one more line end",
         {{&kB, "<r1/>"}, {&kB, "<r2/>"}, {&kB, "<r3/>"}},
         "<mavrost><Z>" + kA + "<Nachweis Name=\"B\">\r\n\r\n<r3/>\r\n<r2/>\r\n<r1/>\r\n</Nachweis>\r\n</Z><Z>" + kC +
             "</Z></mavrost>"},
        {"empty results close the entry without NW_ID",
         {{&kA, ""}, {&kA, ""}, {&kB, "<b/>"}},
         "<mavrost><Z><Nachweis Name=\"A\"/>\r\n<Nachweis Name=\"B\">\r\n\r\n<b/>\r\n</Nachweis>\r\n</Z><Z>" + kC +
             "</Z></mavrost>"},
        {"nothing to put in", {}, kQuelle},
    };
    for (const Fall& f : faelle) {
        CMarkupSTL doc;
        ASSERT_TRUE(doc.SetDocumentString(kQuelle));
        EXPECT_TRUE(Einsetzen(doc, f.ausgabe).empty()) << f.name;
        EXPECT_EQ(doc.GetDocument(), f.erwartet) << f.name;
        // The records the results brought are those a parse of the new text makes.
        EXPECT_EQ(MarkupTestAccess::CompareWithFreshParse(doc), "") << f.name;
    }
}

TEST(Ergebniseinfuegung, WhatCannotGoInIsNamedAndTheDocumentStaysSound)
{
    CMarkupSTL doc;
    ASSERT_TRUE(doc.SetDocumentString(kQuelle));
    std::vector<Ergebnisausgabe> ausgabe = {{kA, "<Erg Name='T1'/><offen>", Element(doc, "A")},
                                            {kB, "<b/>", Element(doc, "B")},
                                            {kC, "<c/>", Element(doc, "C")}};
    // C is no longer the entry it was read as.
    ausgabe[2].Eintrag = "<Nachweis Name=\"C\" NW_ID='       9'/>";
    const std::vector<std::string> fehlt = ErgebnisseEinsetzen(doc, ausgabe);
    EXPECT_EQ(fehlt,
              (std::vector<std::string> {
                  "Der Nachweiseintrag " + std::string(ausgabe[2].Eintrag) +
                      " wurde nicht gefunden; sein Ergebnis fehlt.",
                  "Das Ergebnis des Nachweiseintrags <Nachweis Name=\"A\"> ist kein wohlgeformtes XML; es fehlt.",
              }));
    // A is closed empty, B gets its result, C stays where and as it was.
    EXPECT_EQ(doc.GetDocument(),
              "<mavrost><Z><Nachweis Name=\"A\"/>\r\n<Nachweis Name=\"B\">\r\n<b/>\r\n</Nachweis>\r\n</Z><Z>" + kC +
                  "</Z></mavrost>");
    EXPECT_EQ(MarkupTestAccess::CompareWithFreshParse(doc), "");
}
