// The foundation search: which dimension set a pass gets and how the analysis moves on.
#include "calc/ec7/BerWahlEC7.h"
#include "calc/ec7/Vorsprungwahl.h"
#include "calc/sections/SectionXml.h"
#include "xml/ArbeitsXML.h"
#include "xml/TextCoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* kPass = "<mavrost><Plattensystem><LängeX>200</LängeX><LängeY>300</LängeY></Plattensystem>"
                    "<Querschnitte><Querschnitt Name='Q1'><Zustand><b>300</b></Zustand></Querschnitt></Querschnitte>"
                    "<Körper><Volumen Name='V1'><Punkt x='-100'/><Punkt x='100'/></Volumen></Körper>"
                    "<Knoten><Knoten Name='K1' x='0'/><Knoten Name='K2' x='200'/></Knoten>"
                    "<Lasten><Last Name='G'><Abstand Wahl='c3'>5</Abstand><Abstand Dir='z'>80</Abstand></Last>"
                    "<Last Name='Q'><Abstand Wahl='c4'>7</Abstand></Last></Lasten></mavrost>";

// The data of the first element at the path, "fehlt" without one.
std::string Daten(XMLParser& doc, const char* pfad)
{
    doc.ResetPosition();
    return doc.FindElement(pfad) ? doc.GetElementData() : "fehlt";
}

struct Lauf {
    ArbeitsXML arbeit, pass, basis;
    std::string fehler, info;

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
        Ttext text;
        fehler = static_cast<const char*>(BerWahlEC7().Wahl(arbeit, pass, basis, text));
        info = static_cast<const char*>(text);
    }
    std::string Wert(const char* pfad) { return Daten(pass, pfad); }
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

// A wall's base: toe 60, stem 30 (c1), heel 120; the stem's top node K2 at x 0.
const char* kWand = "<mavrost><Plattensystem Art='Stützmauer'><c1>30</c1><c3>-30</c3><LängeX>210</LängeX>"
                    "<LängeY>100</LängeY><Fundament><Längen><Länge Art='Vorsprung' Fixiert='Aus'>60</Länge>"
                    "<Länge Art='Rücksprung' Fixiert='Aus'>120</Länge></Längen></Fundament><Wand><h>300</h>"
                    "<Kante Seite='Luft'><Neigung>5</Neigung></Kante><Kante Seite='Erd'><Neigung>0</Neigung></Kante>"
                    "</Wand></Plattensystem><Knoten><Knoten Name='K1' x='0' z='0'/><Knoten Name='K2' x='0' z='300'/>"
                    "</Knoten><Lasten><Last Name='V'><Abstand Wahl='c3'>-30</Abstand></Last></Lasten></mavrost>";

// The run control's checks of a wall search.
const char* kGleiten = "<Nachweise><Nachweis Typ='GleitS'/><Nachweis Typ='KippS'/></Nachweise>";

TEST(Wandlaengen, OneOfToeAndHeelFollowsFromTheLengthOfTheSet)
{
    const auto wahl = [](double gleitS, const char* fixV, const char* fixR) {
        Wandwahl w;
        w.V = 60;
        w.R = 120;
        w.FixiertV = fixV;
        w.FixiertR = fixR;
        w.GleitS = gleitS;
        w.mitGleitS = true;
        return w;
    };
    Wandwahl kippen = wahl(0.5, "Aus", "Aus");
    kippen.mitKippS = true;
    kippen.Res_ex = 4;
    Wandwahl kippenZurFerse = kippen;
    kippenZurFerse.Res_ex = -4;
    Wandwahl bisher = wahl(0.5, "Aus", "Aus");
    bisher.bisherV = 80;
    bisher.bisherR = 100;
    Wandwahl ohneGleiten = wahl(0, "Aus", "Aus");
    ohneGleiten.mitGleitS = false;
    Wandwahl anGleiten = ohneGleiten;
    anGleiten.mitGleitSAn = true;
    anGleiten.GleitSAn = 0.8;
    Wandwahl anOhne = anGleiten;
    anOhne.GleitSAn = kKeinGleiten;
    Wandwahl anGleitet = wahl(0.3, "Aus", "Aus");
    anGleitet.GleitSAn = 1.4;
    // LX = V + c1 + R by hand.
    const struct {
        const char* fall;
        Wandwahl w;
        double LX, c1, V, R;
    } faelle[] = {
        {"no sliding table yet, c1 0: half each", wahl(kKeinGleiten, "Aus", "Aus"), 300, 0, 150, 150},
        {"no sliding table yet: halves of LX - c1", wahl(kKeinGleiten, "Aus", "Aus"), 300, 30, 135, 135},
        {"GleitS not written yet: no symmetric start, the toe follows", wahl(0, "Aus", "Aus"), 300, 30, 150, 120},
        {"sliding fails: the heel follows", wahl(1.2, "Aus", "Aus"), 300, 30, 60, 210},
        {"sliding without friction fails: the heel follows", anGleitet, 300, 30, 60, 210},
        {"the toe fixed", wahl(0.5, "Ein", "Aus"), 300, 30, 60, 210},
        {"the heel fixed, though sliding fails", wahl(1.5, "Aus", "Ein"), 300, 30, 150, 120},
        {"the toe fixed wins over a fixed heel", wahl(1.5, "Ein", "Ein"), 300, 30, 60, 210},
        {"eccentric towards the toe with overturning checked", kippen, 300, 30, 60, 210},
        {"eccentric the other way", kippenZurFerse, 300, 30, 150, 120},
        {"what the search chose before", bisher, 300, 30, 170, 100},
        {"no sliding check at all", ohneGleiten, 300, 30, 135, 135},
        {"only the undrained sliding check, written", anGleiten, 300, 30, 150, 120},
        {"only the undrained sliding check, no table", anOhne, 300, 30, 135, 135},
        {"Fixiert not given: no symmetric start", wahl(kKeinGleiten, "", ""), 300, 30, 150, 120},
        {"a fixed toe longer than the set: the heel 0, the toe the rest", wahl(0.5, "Ein", "Aus"), 80, 30, 50, 0},
        {"a fixed heel longer than the set: the toe 0, the heel the rest", wahl(0.5, "Aus", "Ein"), 100, 30, 0, 70},
        {"a stem wider than the set", wahl(0.5, "Aus", "Ein"), 20, 30, 0, 0},
    };
    for (const auto& f : faelle) {
        const Wandlaengen l = WandlaengenWahl(f.w, f.LX, f.c1);
        EXPECT_DOUBLE_EQ(l.V, f.V) << f.fall;
        EXPECT_DOUBLE_EQ(l.R, f.R) << f.fall;
    }
}

TEST(Wandlaengen, TheStemAxisFromTheCentreOfTheBase)
{
    // c3 = c1/2 + V - LX/2, plus tan(nL - nE)·h/2 when neither face leans towards the earth.
    EXPECT_DOUBLE_EQ(WandachsAbstand(210, 30, 60, 300, 0, 0), -30);
    EXPECT_NEAR(WandachsAbstand(210, 30, 60, 300, 5, 0), -30 + 0.08748866352592401 * 150, 1e-12);
    EXPECT_DOUBLE_EQ(WandachsAbstand(210, 30, 60, 300, -2, 0), -30);
    EXPECT_DOUBLE_EQ(WandachsAbstand(300, 30, 135, 300, 0, 0), 0);
}

TEST(BerWahlEC7, AWallGetsToeHeelAndStemPositionFromTheSet)
{
    Lauf l(Satz(300, 100, 99, 0), std::string(kGleiten) + "<Analyse Index='1' GleitS='-1'/>", kWand);
    EXPECT_EQ(l.fehler, "");
    EXPECT_EQ(l.info, "Vorsprung: 135.00 - Rücksprung: 135.00");
    EXPECT_EQ(l.Wert("/mavrost/Plattensystem/LängeX"), "300.000000");
    EXPECT_EQ(l.Wert("/mavrost/Plattensystem/Fundament/Längen/Länge"), "135.000000");
    EXPECT_EQ(l.Wert("/mavrost/Plattensystem/Fundament/Längen/Länge[2]"), "135.000000");
    // c3' = 15 + 135 - 150 + tan 5°·150, not the set's 99.
    EXPECT_EQ(l.Wert("/mavrost/Plattensystem/c3"), sections::Fixed(0.08748866352592401 * 150));
    EXPECT_EQ(l.Wert("/mavrost/Lasten/Last/Abstand"), sections::Fixed(0.08748866352592401 * 150));
    l.arbeit.ResetPosition();
    ASSERT_TRUE(l.arbeit.FindElement("/mavrost/Analyse"));
    EXPECT_EQ(l.arbeit.GetAttribute("Vorsprung"), "135.000000");
    EXPECT_EQ(l.arbeit.GetAttribute("Rücksprung"), "135.000000");
    // The stem stays upright: its top node keeps x 0.
    l.pass.ResetPosition();
    ASSERT_TRUE(l.pass.FindElementWhere("/mavrost/Knoten/Knoten", "Name", "K2"));
    EXPECT_EQ(l.pass.GetAttribute("x"), "0");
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

TEST(BerAnalyseEC7, AWallPassLeavesItsSlidingAndEccentricityForTheNextChoice)
{
    const struct {
        const char* fall;
        const char* tabellen;
        const char *GleitS, *GleitSAn, *Res_ex;
    } faelle[] = {
        {"sliding and overturning",
         "<Erg Name='T104'><AusFund><Res_Fx>27.00</Res_Fx></AusFund><Ausnutzung>1.120</Ausnutzung></Erg>"
         "<Erg Name='T106'><AusFund><Res_ex>-12.50</Res_ex></AusFund><Ausnutzung>0.4</Ausnutzung></Erg>"
         "<Erg Name='T107'><AusFund><Res_ex>8.00</Res_ex></AusFund></Erg>"
         "<Erg Name='T104'><Ausnutzung>0.900</Ausnutzung></Erg>",
         "1.120000", "-1.000000", "-12.500000"},
        {"no eccentricity: the horizontal force",
         "<Erg Name='T104'><AusFund><Res_Fx>-27.00</Res_Fx></AusFund><Ausnutzung>0.5</Ausnutzung></Erg>"
         "<Erg Name='T105'><Ausnutzung>0.7</Ausnutzung></Erg>",
         "0.500000", "0.700000", "-27.000000"},
        {"no tables", "", "-1.000000", "-1.000000", "0.000000"},
    };
    for (const auto& f : faelle) {
        XMLParser arbeit, pass;
        ASSERT_TRUE(arbeit.SetDocumentString("<mavrost><Analyse Index='2'/></mavrost>"));
        ASSERT_TRUE(pass.SetDocumentString(
            std::string(kWand).replace(std::string(kWand).rfind("</mavrost>"), 10,
                                       std::string("<Grundbau>") + f.tabellen + "</Grundbau></mavrost>")));
        BerAnalyseEC7().Analyse(arbeit, pass);
        arbeit.ResetPosition();
        ASSERT_TRUE(arbeit.FindElement("/mavrost/Analyse"));
        EXPECT_EQ(arbeit.GetAttribute("Index"), "3") << f.fall;
        EXPECT_EQ(arbeit.GetAttribute("GleitS"), f.GleitS) << f.fall;
        EXPECT_EQ(arbeit.GetAttribute("GleitSAn"), f.GleitSAn) << f.fall;
        EXPECT_EQ(arbeit.GetAttribute("Res_ex"), f.Res_ex) << f.fall;
    }
}

// The next pass of the wall, after one where sliding failed: the toe stays, the heel takes the rest.
TEST(BerWahlEC7, AfterFailedSlidingTheHeelGrows)
{
    Lauf l(Satz(300, 100) + Satz(330, 100),
           std::string(kGleiten) +
               "<Analyse Index='2' GleitS='1.2' GleitSAn='-1' Res_ex='0' Vorsprung='80' Rücksprung='190'/>",
           kWand);
    EXPECT_EQ(l.info, "Vorsprung: 80.00 - Rücksprung: 220.00");
    EXPECT_EQ(l.Wert("/mavrost/Plattensystem/LängeX"), "330.000000");
}

// The wall search's run control: widths 100 to 500 cm ascending, sliding and overturning checked, so that after a
// pass whose sliding failed the 12th width 210 keeps the toe and gives the heel the rest: 210 - 60 - 30 = 120.
TEST(BerWahlEC7, TheWallRunControlDrivesTheWidthAndTheHeel)
{
    ArbeitsXML arbeit, pass, basis;
    ASSERT_TRUE(arbeit.Load(MAVROST_DATA_DIR "/Vorlagen/Ablauf/St\xc3\xbctzmauer EC7 Suche.xml"));
    std::vector<double> breiten;
    arbeit.ResetPosition();
    ASSERT_TRUE(arbeit.FindIntoElement("/mavrost/Wahldaten/Listen"));
    while (arbeit.FindElement("Abmessung"))
        breiten.push_back(TextToDouble(arbeit.GetAttribute("LängeX")));
    ASSERT_EQ(breiten.size(), 41u);
    for (size_t i = 0; i < breiten.size(); ++i)
        EXPECT_EQ(breiten[i], 100 + 10.0 * static_cast<double>(i));
    arbeit.ResetPosition();
    ASSERT_TRUE(arbeit.FindElement("/mavrost/Analyse"));
    EXPECT_EQ(arbeit.GetAttribute("Index"), "1");
    const int analyse = arbeit.GetCurrentIndex();
    arbeit.SetAttributeAt(analyse, "Index", "12");
    arbeit.SetAttributeAt(analyse, "GleitS", "1.3");
    arbeit.SetAttributeAt(analyse, "Vorsprung", "60");
    arbeit.SetAttributeAt(analyse, "Rücksprung", "110");
    ASSERT_TRUE(pass.SetDocument(kWand));
    ASSERT_TRUE(basis.SetDocument("<mavrost/>"));
    arbeit.ResetPosition();
    arbeit.FindIntoElement("/mavrost/Wahldaten");
    Ttext info;
    EXPECT_STREQ(BerWahlEC7().Wahl(arbeit, pass, basis, info), "");
    EXPECT_STREQ(info, "Vorsprung: 60.00 - Rücksprung: 120.00");
}

// The wall search pass by pass over the run control's list, each pass's sliding standing in as 200 / (R + 30): the
// heel of the base text (120) stays while no sliding result is known, but 100 cm leave it only 70 beside the stem;
// after that sliding fails, so the toe stays and the heel takes the width: R = LX − 30 until 200 / LX ≤ 1 at LX 200.
TEST(BerWahlEC7, AWallSearchWalksToTheFirstWidthWhoseSlidingPasses)
{
    ArbeitsXML arbeit;
    ASSERT_TRUE(arbeit.Load(MAVROST_DATA_DIR "/Vorlagen/Ablauf/St\xc3\xbctzmauer EC7 Suche.xml"));
    std::vector<std::string> infos;
    double gleiten = 2;
    std::string breite;
    for (int durchgang = 0; durchgang < 41 && gleiten > 1; ++durchgang) {
        ArbeitsXML pass, basis;
        ASSERT_TRUE(pass.SetDocument(kWand));
        ASSERT_TRUE(basis.SetDocument("<mavrost/>"));
        arbeit.ResetPosition();
        arbeit.FindIntoElement("/mavrost/Wahldaten");
        Ttext info;
        ASSERT_STREQ(BerWahlEC7().Wahl(arbeit, pass, basis, info), "");
        infos.push_back(static_cast<const char*>(info));
        pass.ResetPosition();
        ASSERT_TRUE(pass.FindElement("/mavrost/Plattensystem/Fundament/Längen/Länge[2]"));
        gleiten = 200 / (TextToDouble(pass.GetElementData()) + 30);
        breite = Daten(pass, "/mavrost/Plattensystem/LängeX");
        pass.ResetPosition();
        ASSERT_TRUE(pass.FindIntoElement("/mavrost"));
        pass.AddSubDocument(
            ("<Grundbau><Erg Name='T104'><Ausnutzung>" + sections::Fixed(gleiten) + "</Ausnutzung></Erg></Grundbau>")
                .c_str());
        BerAnalyseEC7().Analyse(arbeit, pass);
    }
    EXPECT_EQ(infos.front(), "Vorsprung: 0.00 - Rücksprung: 70.00");
    EXPECT_EQ(infos[1], "Vorsprung: 0.00 - Rücksprung: 80.00");
    EXPECT_EQ(infos.back(), "Vorsprung: 0.00 - Rücksprung: 170.00");
    EXPECT_EQ(infos.size(), 11u);
    EXPECT_EQ(breite, "200.000000");
    EXPECT_DOUBLE_EQ(gleiten, 1);
}
