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
