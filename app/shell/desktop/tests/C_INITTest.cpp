// The application-wide state: the caption of the active project and section, fields cut to their bytes, the
// calculation messages held once, and the names of kinds and materials.
#include "app/shell/desktop/C_INIT.h"
#include "app/shell/desktop/Statusdialoge.h"

#include <gtest/gtest.h>

namespace {

TEST(C_INIT, CaptionOfTheActiveProjectAndSection)
{
    struct Fall {
        int32_t nr;
        const char* projekt;
        const char* abschnitt;
        const char* titel;
    };
    const Fall faelle[] = {
        {1, "Haus", "EG", ""},    {0, "Haus", "", ""}, {7, "Haus", "", "P: Haus "}, {7, "Haus", "EG", "P: Haus A: EG "},
        {7, "", "EG", " A: EG "}, {7, "", "", " "},
    };
    for (const Fall& f : faelle) {
        C_INIT init;
        init.SetzeProjekt(f.nr, f.projekt, "", "", "");
        init.SetzeAbschnitt(2, f.abschnitt, "");
        EXPECT_EQ(init.GetActivePathText(), f.titel) << f.nr << " " << f.projekt << " " << f.abschnitt;
    }
}

TEST(C_INIT, TextsAreCutToTheirFieldsInBytes)
{
    C_INIT init;
    EXPECT_EQ(init.activeProNr, 1);
    EXPECT_EQ(init.activeAbsNr, 1);
    // "ä" is one byte in ISO-8859-1.
    const std::string lang(60, '\xE4');
    init.SetzeProjekt(5, lang, std::string(120, 'L'), lang, std::string(200, 'O'));
    EXPECT_EQ(init.activeProKurz, std::string(49, '\xE4'));
    EXPECT_EQ(init.activeProLang.size(), 99u);
    EXPECT_EQ(init.activeBauherr.size(), 49u);
    EXPECT_EQ(init.activeOrt.size(), 127u);
    init.SetzeAbschnitt(3, "EG", std::string(100, 'A'));
    EXPECT_EQ(init.activeAbsLang.size(), 99u);
}

TEST(C_INIT, KindsAndMaterialsByNumber)
{
    C_INIT init;
    for (int typ : {30, 40, 50, 51, 53})
        EXPECT_EQ(init.bauteilTypen.at(typ), "Träger") << typ;
    EXPECT_EQ(init.bauteilTypen.at(10), "Säule");
    EXPECT_EQ(init.bauteilTypen.at(130), "Stützmauer ohne Erddruckermittlung");
    EXPECT_EQ(init.bauteilTypen.count(11), 0u);
    EXPECT_EQ(init.bauteilTypen.size(), 17u);
    EXPECT_EQ(init.bauteilMaterialien.at(2), "Stahl");
    EXPECT_EQ(init.bauteilMaterialien.count(3), 0u);
}

TEST(C_INIT, CalculationMessagesAreHeldOnceAndGoToAnOpenStatusWindow)
{
    C_INIT init;
    EXPECT_EQ(init.AddCalcInfo("Stab S1 zu kurz"), 1);
    EXPECT_EQ(init.AddCalcInfo("Stab S1 zu kurz"), 1);
    EXPECT_EQ(init.AddCalcInfo("Stab S2 zu kurz"), 1);
    EXPECT_EQ(init.calcInfo, (std::vector<std::string> {"Stab S1 zu kurz", "Stab S2 zu kurz"}));
    EXPECT_EQ(init.AddCalcInfo(""), 1);
    EXPECT_TRUE(init.calcInfo.empty());

    std::string gezeigt;
    init.meldungsbox = [&](const std::string& text, int typ) {
        gezeigt = text + "/" + std::to_string(typ);
        return 6;
    };
    EXPECT_EQ(init.AddCalcInfo("Frage", true, 4), 6);
    EXPECT_EQ(gezeigt, "Frage/4");
    EXPECT_TRUE(init.calcInfo.empty());

    // Status texts reach only an open window.
    EXPECT_EQ(init.AddStatusText("Lese Bauteil"), 0);
    init.Status().CreateDia(nullptr);
    init.AddStatusText("Rechne S1");
    EXPECT_EQ(init.Status().StatusText(), "Rechne S1");
    init.AddCalcInfo("Fehler in S3");
    EXPECT_TRUE(init.calcInfo.empty());
    ASSERT_EQ(init.Status().Liste().count(), 1);
    EXPECT_EQ(init.Status().Liste().item(0)->text(), "Fehler in S3");
    init.Status().DestroyDia();
    init.FensterEntfernen();
}

}  // namespace
