// Which designations a component may have, and what of one is left for a PDF's file name.
#include "app/html/Bezeichnungspruefung.h"

#include <gtest/gtest.h>

TEST(Bezeichnung, VerboteneZeichenUndPdfName)
{
    struct Fall {
        const char* text;
        bool erlaubt;
        const char* pdfName;
    };
    for (const Fall& f :
         {Fall {"", true, ""}, Fall {"Wand 1 (EG)", true, "Wand 1 (EG)"}, Fall {"a:b?.pdf", false, "ab.pdf"},
          Fall {"Pos. 7", true, "Pos. 7"},
          // An apostrophe, "%" or a final full stop alone: the name stays as it is.
          Fall {"Bau'teil", false, "Bau'teil"}, Fall {"50%", false, "50%"}, Fall {"Ende.", false, "Ende."},
          Fall {"a/b\\c\"d*e<f>g|h", false, "abcdefgh"}, Fall {"T\xE4ger 'x':", false, "T\xE4ger 'x'"}}) {
        EXPECT_EQ(CheckText(f.text), f.erlaubt) << f.text;
        EXPECT_EQ(CheckPDFName(f.text), f.pdfName) << f.text;
    }
}
