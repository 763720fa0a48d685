// Splitting a job text into its run-control and input documents.
#include "calc/pipeline/Auftrag.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const std::string kDekl = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>";
}

TEST(SplitJobXml, TakesBothDocumentsOutOfTheJob)
{
    XMLParser eingabe;
    XMLParser ablauf;
    SplitJobXml("<mavrost><Ablauf><mavrost><Statik Typ='Fem'/></mavrost></Ablauf>"
                "<Eingabe><mavrost><Stäbe/></mavrost></Eingabe></mavrost>",
                eingabe, ablauf);
    EXPECT_EQ(ablauf.GetDocument(), kDekl + "<mavrost><Statik Typ='Fem'/></mavrost>\r\n");
    EXPECT_TRUE(ablauf.FindElement("/mavrost/Statik"));
    EXPECT_TRUE(eingabe.FindElement("/mavrost/Stäbe"));
}

// The job text is parsed into an index once: both parts take their records out of it.
TEST(SplitJobXml, ParsesTheJobTextOnce)
{
    const std::string job = "<mavrost><Ablauf><mavrost><Statik Typ='Stab'/></mavrost></Ablauf>"
                            "<Eingabe><mavrost><Stäbe><Stab Name='S1'><Pos Name='0'/></Stab></Stäbe></mavrost>"
                            "</Eingabe></mavrost>";
    XMLParser eingabe;
    XMLParser ablauf;
    const size_t vorher = CMarkupSTL::ParsedBytes();
    EXPECT_EQ(SplitJobXml(job.c_str(), eingabe, ablauf), "");
    // The job, and the declaration each part starts from.
    EXPECT_EQ(CMarkupSTL::ParsedBytes() - vorher, job.size() + 2 * kDekl.size());
    EXPECT_EQ(eingabe.GetDocument(),
              kDekl + "<mavrost><Stäbe><Stab Name='S1'><Pos Name='0'/></Stab></Stäbe></mavrost>\r\n");
    EXPECT_TRUE(eingabe.FindElement("/mavrost/Stäbe/Stab/Pos"));
    EXPECT_EQ(eingabe.GetAttribute("Name"), "0");
    EXPECT_TRUE(ablauf.FindElementWhere("/mavrost/Statik", "Typ", "Stab"));
}

TEST(SplitJobXml, MissingPartsAndBadTextsLeaveDocumentsEmpty)
{
    const char* faelle[] = {
        "<mavrost><Ablauf><mavrost/></Ablauf></mavrost>",
        "<mavrost><Ablauf><mavrost/></Ablauf><Eingabe><mavrost></Eingabe></mavrost>",
        "kein XML",
        "",
    };
    for (const char* job : faelle) {
        XMLParser eingabe;
        XMLParser ablauf;
        SplitJobXml(job, eingabe, ablauf);
        EXPECT_FALSE(eingabe.FindElement("/mavrost")) << job;
    }
}

// The documents are ISO-8859-1: a job declared UTF-8 is decoded, never
// taken as Latin-1 bytes.
TEST(SplitJobXml, Utf8JobsAreDecodedOrRefused)
{
    const std::string kopf = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><mavrost><Ablauf><mavrost/></Ablauf>";
    XMLParser eingabe;
    XMLParser ablauf;
    EXPECT_EQ(SplitJobXml((kopf +
                           "<Eingabe><mavrost><St\xC3\xA4"
                           "be/></mavrost></Eingabe></mavrost>")
                              .c_str(),
                          eingabe, ablauf),
              "");
    EXPECT_TRUE(eingabe.FindElement("/mavrost/Stäbe"));

    XMLParser euro;
    XMLParser ablauf2;
    const std::string fehler =
        SplitJobXml((kopf + "<Eingabe><mavrost><Preis>5 \xE2\x82\xAC</Preis></mavrost></Eingabe></mavrost>").c_str(),
                    euro, ablauf2);
    EXPECT_NE(fehler.find("character U+20AC at offset 101 is outside ISO-8859-1"), std::string::npos) << fehler;
    EXPECT_FALSE(euro.FindElement("/mavrost"));
}
