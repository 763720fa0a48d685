// The volume step: the working document replaced by the component's body model, or left alone.
#include "calc/completion/Ergaenzungen.h"
#include "calc/completion/tests/ErgaenzungsDokument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ErgaenzungVolumen, OnlyTypVolumenReplacesTheDocument)
{
    for (const char* typ : {"Volumen", "volumen", ""}) {
        ErgaenzungsDokument doc(std::string("<Stäbe/><Ergänzung><Volumen Typ='") + typ + "'/></Ergänzung>");
        const std::string vorher = doc.Text();
        ASSERT_TRUE(doc.ablauf.FindElement("/mavrost/Ergänzung/Volumen"));
        EXPECT_EQ(std::string(ErgaenzungVolumen(doc.ablauf, doc.pass)), "") << typ;
        if (std::string(typ) == "Volumen") {
            EXPECT_EQ(doc.Anzahl("/mavrost/Körper"), 1);
            EXPECT_EQ(doc.Anzahl("/mavrost/Stäbe"), 0);
        } else {
            EXPECT_EQ(doc.Text(), vorher) << typ;
        }
    }
}

}  // namespace
