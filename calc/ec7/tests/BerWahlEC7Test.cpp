// The foundation search: which dimension set a pass gets and how the analysis moves on.
#include "calc/ec7/BerWahlEC7.h"
#include "xml/ArbeitsXML.h"
#include "xml/TextCoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* kPass = "<mavrost><Plattensystem><LängeX>200</LängeX><LängeY>300</LängeY></Plattensystem>"
                    "<Querschnitte><Querschnitt Name='Q1'><Zustand><b>300</b></Zustand></Querschnitt></Querschnitte>"
                    "<Körper><Volumen Name='V1'><Punkt x='-100'/><Punkt x='100'/></Volumen></Körper>"
                    "<Knoten><Knoten Name='K1' x='0'/><Knoten Name='K2' x='200'/></Knoten>"
                    "<Lasten><Last Name='G'><Abstand Wahl='c3'>5</Abstand><Abstand Dir='z'>80</Abstand></Last>"
                    "<Last Name='Q'><Abstand Wahl='c4'>7</Abstand></Last></Lasten></mavrost>";

struct Lauf {
    ArbeitsXML arbeit, pass, basis;
    std::string fehler;

    Lauf(const std::string& liste, const std::string& analyse, const std::string& passText = kPass)
    {
        EXPECT_TRUE(arbeit.SetDocument(("<mavrost><Wahldaten NachweisNorm='EC7'><Listen>" + liste +
                                        "</Listen></Wahldaten>" + analyse + "</mavrost>")
                                           .c_str()));
        EXPECT_TRUE(pass.SetDocument(passText.c_str()));
        EXPECT_TRUE(basis.SetDocument(
            "<mavrost><Nachweise><Zustand Name='GZT'><Nachweis Name='Sohldruck'/><Nachweis Name='Gleiten'/></Zustand>"
            "<Zustand Name='GZG'><Nachweis Name='Kippen'/></Zustand></Nachweise></mavrost>"));
        arbeit.ResetPosition();
        arbeit.FindIntoElement("/mavrost/Wahldaten");
        Ttext info;
        fehler = static_cast<const char*>(BerWahlEC7().Wahl(arbeit, pass, basis, info));
    }
    std::string Wert(const char* pfad)
    {
        pass.ResetPosition();
        return pass.FindElement(pfad) ? pass.GetElementData() : "fehlt";
    }
    std::string Index()
    {
        arbeit.ResetPosition();
        arbeit.FindElement("/mavrost/Analyse");
        return arbeit.GetAttribute("Index");
    }
};

std::string Satz(int lx, int ly, int c3 = 0, int c4 = 0)
{
    return "<Abmessung LängeX='" + std::to_string(lx) + "' LängeY='" + std::to_string(ly) + "' c3='" +
        std::to_string(c3) + "' c4='" + std::to_string(c4) + "'/>";
}

}  // namespace

TEST(BerWahlEC7, AppliesTheSetNumberIndexToEveryPlaceOfThePad)
{
    Lauf l(Satz(100, 100) + Satz(160, 150, 12, -4) + Satz(170, 170), "<Analyse Index='2'/>");
    EXPECT_EQ(l.fehler, "");
    EXPECT_EQ(l.Wert("/mavrost/Plattensystem/LängeX"), "160.000000");
    EXPECT_EQ(l.Wert("/mavrost/Plattensystem/LängeY"), "150.000000");
    EXPECT_EQ(l.Wert("/mavrost/Plattensystem/c3"), "12.000000");
    EXPECT_EQ(l.Wert("/mavrost/Plattensystem/c4"), "-4.000000");
    EXPECT_EQ(l.Wert("/mavrost/Querschnitte/Querschnitt/Zustand/b"), "150.000000");
    EXPECT_EQ(l.Wert("/mavrost/Lasten/Last/Abstand"), "12.000000");
    EXPECT_EQ(l.Wert("/mavrost/Lasten/Last[2]/Abstand"), "-4.000000");
    EXPECT_EQ(l.Wert("/mavrost/Lasten/Last/Abstand[2]"), "80");
    l.pass.ResetPosition();
    ASSERT_TRUE(l.pass.FindElement("/mavrost/Körper/Volumen/Punkt[2]"));
    EXPECT_EQ(l.pass.GetAttribute("x"), "80.000000");
    l.pass.ResetPosition();
    ASSERT_TRUE(l.pass.FindElement("/mavrost/Knoten/Knoten[2]"));
    EXPECT_EQ(l.pass.GetAttribute("x"), "160.000000");
    EXPECT_EQ(l.Index(), "2");
}

TEST(BerWahlEC7, AnExhaustedListReappliesTheLastSet)
{
    Lauf l(Satz(100, 100) + Satz(170, 180), "<Analyse Index='3'/>");
    EXPECT_EQ(l.fehler, "<Fehler Text=\"Maximalwerte wurden erreicht. Keine gültigen Abmessungen gefunden!\"/>");
    EXPECT_EQ(l.Wert("/mavrost/Plattensystem/LängeX"), "170.000000");
    EXPECT_EQ(l.Wert("/mavrost/Plattensystem/LängeY"), "180.000000");
}

TEST(BerWahlEC7, ASetWithoutLengthIsPassedOverAndNamed)
{
    for (const char* laenge : {"0", "-50", "abc", ""}) {
        Lauf l(Satz(100, 100) + "<Abmessung LängeX='" + laenge + "' LängeY='120' c3='0' c4='0'/>" + Satz(140, 140),
               "<Analyse Index='2'/>");
        EXPECT_EQ(l.fehler, "") << laenge;
        EXPECT_EQ(l.Wert("/mavrost/Plattensystem/LängeX"), "140.000000") << laenge;
        EXPECT_EQ(l.Index(), "3") << laenge;
        l.pass.ResetPosition();
        ASSERT_TRUE(l.pass.FindElement("/mavrost/Fehler")) << laenge;
        EXPECT_NE(l.pass.GetAttribute("Text").find(std::string("Die Abmessung Nr. 2 der Auswahlliste (LängeX '") +
                                                   laenge),
                  std::string::npos)
            << laenge;
    }
}

TEST(BerWahlEC7, MaxNachweiseKeepsOneCheckOfTheBase)
{
    const struct {
        const char* analyse;
        int bleiben;
    } faelle[] = {{"<Analyse Index='1' MaxNachweise='Gleiten'/>", 1},
                  {"<Analyse Index='1' MaxNachweise='Del'/>", 3},
                  {"<Analyse Index='1'/>", 3}};
    for (const auto& f : faelle) {
        Lauf l(Satz(100, 100), f.analyse);
        int n = 0;
        l.basis.ResetPosition();
        while (l.basis.FindElement("//Nachweis"))
            ++n;
        EXPECT_EQ(n, f.bleiben) << f.analyse;
    }
}

TEST(BerWahlEC7, WithoutAnalysisNothingChanges)
{
    Lauf l(Satz(100, 100), "");
    EXPECT_EQ(l.fehler, "");
    EXPECT_EQ(l.Wert("/mavrost/Plattensystem/LängeX"), "200");
}

// The wall's toe and heel are not searched as a pad's plan: refused, the wall unchanged.
TEST(BerWahlEC7, ARetainingWallIsRefusedNotSearchedAsAPad)
{
    std::string wand = kPass;
    wand.replace(wand.find("<Plattensystem>"), 15, "<Plattensystem Art='Stützmauer'>");
    Lauf l(Satz(100, 100), "<Analyse Index='1'/>", wand);
    EXPECT_EQ(l.fehler, "<Fehler Text=\"Die Suche der Abmessungen einer Stützmauer ist nicht verfügbar.\"/>");
    EXPECT_EQ(l.Wert("/mavrost/Plattensystem/LängeX"), "200");
    EXPECT_EQ(l.Index(), "1");
}

TEST(BerAnalyseEC7, EachPassMovesOneSetOn)
{
    XMLParser arbeit, pass;
    ASSERT_TRUE(arbeit.SetDocumentString("<mavrost><Analyse Index='7'/></mavrost>"));
    ASSERT_TRUE(pass.SetDocumentString("<mavrost/>"));
    BerAnalyseEC7().Analyse(arbeit, pass);
    arbeit.ResetPosition();
    ASSERT_TRUE(arbeit.FindElement("/mavrost/Analyse"));
    EXPECT_EQ(arbeit.GetAttribute("Index"), "8");
}
