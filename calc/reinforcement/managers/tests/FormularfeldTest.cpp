// The value fields of a returned form: numbers as the documents write them, a non-number refused by name.
#include "calc/reinforcement/managers/Formularfeld.h"
#include "calc/reinforcement/managers/BewManFehler.h"

#include "xml/MarkupSTL.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

TEST(Formularfeld, NumbersReadAsTheDocumentsWriteThemAndNonNumbersAreRefused)
{
    // Under a German locale too: the conversion must not take the process locale's decimal mark.
    std::setlocale(LC_ALL, "de_AT.UTF-8");
    const struct {
        const char* text;
        double zahl;  // NaN: refused
    } faelle[] = {
        {" 7", 7},    {"+5", 5}, {"3,5", 3.5},    {"3.5", 3.5}, {"-0,25", -0.25}, {"1e2", 100},
        {"abc", NAN}, {"", NAN}, {"3,5 cm", NAN}, {"inf", NAN}, {"nan", NAN},     {"1e999", NAN},
    };
    for (const auto& f : faelle) {
        CMarkupSTL doc;
        ASSERT_TRUE(doc.SetDocumentString(std::string("<Bereich><lB>1</lB><lA>") + f.text + "</lA></Bereich>"));
        doc.FindElement();
        doc.IntoElement();
        if (std::isnan(f.zahl)) {
            try {
                FeldZahl(doc, "lA");
                ADD_FAILURE() << f.text << " was read";
            } catch (const BewManFehler& e) {
                EXPECT_EQ(e.what(), std::string("Das Formularfeld lA enthält keine Zahl: \"") + f.text + "\".");
            }
        } else
            EXPECT_DOUBLE_EQ(FeldZahl(doc, "lA"), f.zahl) << f.text;
        // Fields are found whatever their order; a missing one reads as 0.
        EXPECT_DOUBLE_EQ(FeldZahl(doc, "lB"), 1);
        EXPECT_DOUBLE_EQ(FeldZahl(doc, "lC"), 0);
        EXPECT_EQ(std::string(FeldWort(doc, "lC")), "");
    }
    std::setlocale(LC_ALL, "C");
}
