// The section answers: a series' profiles in cm with the torsion constants of hollow sections, and the
// cross-laminated build-ups with their layers, on small catalogues and on the shipped one.
#include "app/catalogues/QuerschnittAntworten.h"
#include "Antworttext.h"
#include "KatalogEintraege.h"

#include <gtest/gtest.h>

namespace {

std::string Stahl(const std::string& profile)
{
    return "<mavrost><Verwaltung Typ='Querschnitt'><Gruppe><Bereich Norm='Querschnitte'><Querschnitte>"
           "<Querschnitt Art='Stahl'>" +
        profile + "</Querschnitt></Querschnitte></Bereich></Gruppe></Verwaltung></mavrost>";
}

std::string Profil(const std::string& typ, const std::string& reihe, const std::string& mats,
                   const std::string& weiteres = "")
{
    return "<Profile Typ='" + typ + "'><Profil Bezeichnung='" + reihe + "' Kaltverformt='Nein'" + weiteres + ">" +
        mats + "</Profil></Profile>";
}

TEST(QuerschnittAntworten, HollowSectionsWithTheirTorsionConstants)
{
    XMLParser doc = Fixture(
        Stahl(Profil("Rechteck hohl", "RHS",
                     "<Mat Quelle='q' Geprüft='nein'><Name>200x100x8</Name><h>200</h><b>100</b>"
                     "<s>8</s><r>12</r><A>44.75</A></Mat>") +
              Profil("Quadrat hohl", "SHS", "<Mat><Name>100x5</Name><h>300</h><b>100</b><s>5</s><r>7.5</r></Mat>") +
              Profil("Rund hohl", "CHS", "<Mat><Name>100x5</Name><d>100</d><s>5</s></Mat>")));
    // RHS: H 20, B 10, T 0.8, R 1.2 cm: Rc = (0.4 + 0.01 + 1.2)/2 = 0.805, Ah = 9.2 x 19.2 - 0.805² (4 - pi)
    // = 176.084, p = 2 (9.2 + 19.2) - 2 x 0.805 (4 - pi) = 55.418, K = 2 Ah T / p = 5.0838: It 1790.35, Wt 281.73.
    EXPECT_EQ(Inhalt(MatGetProfilBezeichnung(doc, "Stahl", "Rechteck hohl", "RHS", "200x100x8")),
              "<mavrost><Querschnitt Bezeichnung=\"200x100x8\" Typ=\"Rechteck hohl\" Reihe=\"RHS\"><h>20.000000</h>"
              "<b>10.000000</b><r>1.200000</r><s>0.800000</s><A>44.75</A><It>1790.35</It><Wt>281.73</Wt>"
              "<Kaltverformt>Nein</Kaltverformt></Querschnitt></mavrost>");
    // A square takes its width for both sides, whatever its h: B = H = 10, T 0.5, R 0.75.
    XMLParser shs = Fixture(MatGetProfilBezeichnung(doc, "Stahl", "Quadrat hohl", "SHS", ""));
    ASSERT_TRUE(shs.FindElement("/mavrost/Querschnitt/It"));
    EXPECT_EQ(shs.GetElementData(), "436.57");
    // CHS 100 x 5: ro 5, ri 4.5, Wt = pi/(2 ro) (ro^4 - ri^4) = 67.52, It = ro Wt = 337.62.
    XMLParser chs = Fixture(MatGetProfilBezeichnung(doc, "Stahl", "Rund hohl", "CHS", "100x5"));
    ASSERT_TRUE(chs.FindElement("/mavrost/Querschnitt/It"));
    EXPECT_EQ(chs.GetElementData(), "337.62");
    ASSERT_TRUE(chs.FindElement("/mavrost/Querschnitt/Wt"));
    EXPECT_EQ(chs.GetElementData(), "67.52");
}

// The text of one value of the answer's first Querschnitt, "" without it.
std::string Wert(const std::string& antwort, const char* wert)
{
    XMLParser d = Fixture(antwort);
    return d.FindElement((std::string("/mavrost/Querschnitt/") + wert).c_str()) ? d.GetElementData() : "";
}

TEST(QuerschnittAntworten, AHollowSectionWithoutACellHasNoTorsionConstants)
{
    struct Fall {
        const char *typ, *mat;
    };
    // No wall (K 0), no sides nor wall, no diameter (ro 0): the closed forms would give nan or inf.
    const Fall faelle[] = {
        {"Rechteck hohl", "<h>200</h><b>100</b><r>12</r>"},
        {"Quadrat hohl", "<r>12</r>"},
        {"Rund hohl", "<s>5</s>"},
        {"Rund hohl", ""},
    };
    for (const Fall& f : faelle) {
        XMLParser doc = Fixture(Stahl(Profil(f.typ, "R", std::string("<Mat><Name>P</Name>") + f.mat + "</Mat>")));
        const std::string antwort = MatGetProfilBezeichnung(doc, "Stahl", f.typ, "R", "P");
        EXPECT_EQ(Wert(antwort, "Kaltverformt"), "Nein") << f.typ << f.mat;
        EXPECT_EQ(Wert(antwort, "It"), "") << f.typ << f.mat;
        EXPECT_EQ(Wert(antwort, "Wt"), "") << f.typ << f.mat;
        EXPECT_EQ(antwort.find("nan"), std::string::npos) << antwort;
        EXPECT_EQ(antwort.find("inf"), std::string::npos) << antwort;
    }
}

TEST(QuerschnittAntworten, TheShippedHollowSectionsAgainstTheirStandard)
{
    XMLParser& katalog = Geliefert().Querschnitt();
    const auto wert = [&](const char* typ, const char* reihe, const char* name, const char* was) {
        return std::stod(Wert(MatGetProfilBezeichnung(katalog, "Stahl", typ, reihe, name), was));
    };
    const auto it = [&](const char* typ, const char* reihe, const char* name) { return wert(typ, reihe, name, "It"); };
    // CHS 114.3 x 6.3: EN 10210-2 tabulates I 312.7 cm4 and It = 2 I = 625.4; pi/2 (5.715^4 - 5.085^4) = 625.43.
    EXPECT_NEAR(it("Rund hohl", "CHS warmgefertigt", "114.3x6.3"), 625.4, 0.05);
    // Its Ct = 2 Wel = 2 x 54.72 = 109.44 cm3.
    EXPECT_NEAR(wert("Rund hohl", "CHS warmgefertigt", "114.3x6.3", "Wt"), 109.44, 0.005);
    // EN 10210-2's own rule: Rc = (ro + ri)/2 from the outer 1.5 t and inner t radii, It = t^3 p/3 + 2 K Ah:
    // SHS 100x100x5 439.41, RHS 200x100x6.3 1474.98 cm4. The answer averages the outer radius with the inner
    // one taken as r - t + 0.01 (Rc 0.505 in place of 0.625 cm, 0.635 in place of 0.788) and leaves out
    // t^3 p/3: 436.57 and 1466.49, 0.65 % and 0.58 % less stiff.
    EXPECT_NEAR(it("Quadrat hohl", "SHS warmgefertigt", "100x100x5"), 436.57, 0.005);
    EXPECT_NEAR(it("Quadrat hohl", "SHS warmgefertigt", "100x100x5") / 439.41, 0.9935, 0.0005);
    EXPECT_NEAR(it("Rechteck hohl", "RHS warmgefertigt", "200x100x6.3"), 1466.49, 0.005);
    EXPECT_NEAR(it("Rechteck hohl", "RHS warmgefertigt", "200x100x6.3") / 1474.98, 0.9942, 0.0005);
    // Wt is Bredt's 2 Ah t, the wall's mean shear stress T / (2 Ah t): SHS 100x100x5 90.03 cm3, where the
    // standard's Ct = It / (t + K/t) for the stress at the outer face is 439.41 / (0.5 + 4.870) = 81.83.
    EXPECT_NEAR(wert("Quadrat hohl", "SHS warmgefertigt", "100x100x5", "Wt"), 90.03, 0.005);
}

TEST(QuerschnittAntworten, TheRulesOfTheProfileKinds)
{
    struct Fall {
        const char *typ, *art, *mat, *werte;
    };
    const Fall faelle[] = {
        // An equal angle is as high as wide: h after h1, before b; a zero radius is written as 0.00001.
        {"L-Form gleich.", "Stahl", "<h1>30</h1><b>60</b><s>6</s><r1>0</r1><alpha>45</alpha>",
         "<h1>3.000000</h1><h>6.000000</h>"
         "<b>6.000000</b><r1>0.000010</r1><s>0.600000</s><alf>45</alf><Kaltverformt>Nein</Kaltverformt>"},
        {"Flachstahl", "Stahl", "<b>100</b><s>10</s><It>3.123</It>",
         "<h>1.000000</h><b>10.000000</b><s>1.000000</s><It>3.123</It><Kaltverformt>Nein</Kaltverformt>"},
        // A rolled T section without tw and r takes both from tf; a welded one does not.
        {"T-Form", "Stahl", "<h>100</h><b>100</b><tf>11</tf>",
         "<h>10.000000</h><b>10.000000</b><tf>1.100000</tf><tw>1.100000</tw><r>1.100000</r><Kaltverformt>Nein</"
         "Kaltverformt>"},
        // With its own r and tw it keeps them, and writes no extra r of 0.00001 before its own.
        {"T-Form", "Stahl", "<h>100</h><b>100</b><tw>7</tw><tf>11</tf><r>5</r>",
         "<h>10.000000</h><b>10.000000</b><tw>0.700000</tw><tf>1.100000</tf><r>0.500000</r><Kaltverformt>Nein</"
         "Kaltverformt>"},
        {"T-Form", "Geschweißt", "<h>100</h><b>100</b><tf>11</tf>",
         "<h>10.000000</h><b>10.000000</b><tf>1.100000</tf><Kaltverformt>Nein</Kaltverformt>"},
        // A comma is a decimal point, in scaled values too; G in the answer's units.
        {"I-Form", "Stahl", "<h>12,5</h><c2>12,5</c2><G>6.00</G><W2>20.03</W2>",
         "<h>1.250000</h><G>0.000600</G><Kaltverformt>Nein</Kaltverformt><W2>20.03</W2><c2>1.250000</c2>"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.typ) + " " + f.art);
        XMLParser doc = Fixture(
            "<mavrost><Verwaltung Typ='Querschnitt'><Gruppe><Bereich Norm='Querschnitte'><Querschnitte>"
            "<Querschnitt Art='" +
            std::string(f.art) + "'>" + Profil(f.typ, "R", std::string("<Mat><Name>P</Name>") + f.mat + "</Mat>") +
            "</Querschnitt></Querschnitte></Bereich></Gruppe></Verwaltung></mavrost>");
        const std::string werte = f.werte;
        EXPECT_EQ(Inhalt(MatGetProfilBezeichnung(doc, f.art, f.typ, "R", "P")),
                  "<mavrost><Querschnitt Bezeichnung=\"P\" Typ=\"" + std::string(f.typ) + "\" Reihe=\"R\">" + werte +
                      "</Querschnitt></mavrost>");
    }
}

TEST(QuerschnittAntworten, AllProfilesOfTheSeriesTheUsersMarkAndTheOutline)
{
    const std::string mats = "<Mat><Name>A</Name><Weff3>1</Weff3><Form><Polygon><P x='0'/></Polygon></Form></Mat>"
                             "<Mat><Name>B</Name><Form>kein Element</Form></Mat>";
    XMLParser doc = Fixture(Stahl(Profil("I-Form", "R", "<Mat><Name>U</Name></Mat>", " User='Ja'") +
                                  Profil("I-Form", "R", mats) + Profil("I-Form", "R", "<Mat/>", " InitNew='Remove'")));
    // The user's series marks itself and the later ones; an outline that does not parse inserts nothing.
    EXPECT_EQ(Inhalt(MatGetProfilBezeichnung(doc, "Stahl", "I-Form", "R", "")),
              "<mavrost><Querschnitt Bezeichnung=\"U\" Typ=\"I-Form\" Reihe=\"R\"><Kaltverformt>Nein</Kaltverformt>"
              "<User>Ja</User></Querschnitt>"
              "<Querschnitt Bezeichnung=\"A\" Typ=\"I-Form\" Reihe=\"R\"><Kaltverformt>Nein</Kaltverformt>"
              "<User>Ja</User><Weff3>1</Weff3><Polygon><P x='0'/></Polygon></Querschnitt>"
              "<Querschnitt Bezeichnung=\"B\" Typ=\"I-Form\" Reihe=\"R\"><Kaltverformt>Nein</Kaltverformt>"
              "<User>Ja</User></Querschnitt></mavrost>");
    EXPECT_EQ(Inhalt(MatGetProfilBezeichnung(doc, "Geschweißt", "I-Form", "R", "")), "<mavrost/>");
}

TEST(QuerschnittAntworten, TheShippedIpe200InCentimetresAndTheCatalogueCursorKept)
{
    XMLParser& katalog = Geliefert().Querschnitt();
    katalog.ResetPosition();
    ASSERT_TRUE(katalog.FindElement("/mavrost/Verwaltung"));
    const int32_t vorher = katalog.GetCurrentIndex();
    // EN 10365: IPE 200 h 200, b 100, tw 5.6, tf 8.5, r 12 mm; A 28.48 cm².
    XMLParser antwort = Fixture(MatGetProfilBezeichnung(katalog, "Stahl", "I-Form", "IPE", "IPE 200"));
    EXPECT_EQ(katalog.GetCurrentIndex(), vorher);
    for (const auto& [wert, text] : {std::pair {"h", "20.000000"}, std::pair {"tw", "0.560000"},
                                     std::pair {"r", "1.200000"}, std::pair {"A", "28.48"}}) {
        antwort.ResetPosition();
        ASSERT_TRUE(antwort.FindElement((std::string("/mavrost/Querschnitt/") + wert).c_str())) << wert;
        EXPECT_EQ(antwort.GetElementData(), text) << wert;
    }
}

std::string Brettsperrholz(const std::string& bereiche)
{
    return "<mavrost><Verwaltung Typ='Querschnitt'><Gruppe>" + bereiche + "</Gruppe></Verwaltung></mavrost>";
}

TEST(QuerschnittAntworten, CrossLaminatedBuildUpsAndTheirLayers)
{
    const std::string schicht = "<Schicht><Höhe>%h</Höhe><Orientierung>%o</Orientierung></Schicht>";
    const auto lage = [&](const char* h, const char* o) {
        std::string s = schicht;
        s.replace(s.find("%h"), 2, h);
        s.replace(s.find("%o"), 2, o);
        return s;
    };
    XMLParser doc = Fixture(Brettsperrholz(
        "<Bereich Norm='Brettsperrholz'><Listen>"
        "<Liste Bezeichnung='C24' InitNew='Remove'><Schichten Bezeichnung='alt'>" +
        lage("10", "0") +
        "</Schichten></Liste>"
        "<Liste Bezeichnung='C24'><Schichten Bezeichnung='dick'>" +
        lage("30", "0") + lage("20,5", "90") + lage("30", "0") +
        "</Schichten><Schichten Bezeichnung='leer'/></Liste>"
        "<Liste Bezeichnung='C24'><Schichten Bezeichnung='dick'>" +
        lage("40", "90") +
        "</Schichten></Liste>"
        "</Listen></Bereich><Bereich Norm='EC5'><Listen><Liste Bezeichnung='C24'><Schichten Bezeichnung='ec5'/></Liste>"
        "</Listen></Bereich>"));
    // A thickness with a decimal comma counts whole: 30 + 20.5 + 30 = 80.5; a whole sum is written whole.
    EXPECT_EQ(Inhalt(MatGetBPS_Schichten(doc, "C24")),
              "<mavrost><Schichten Orientierung1=\"0\" gesHöhe=\"80.5\" schichtAnzahl=\"3\">dick"
              "<Schicht><Höhe>30</Höhe><Orientierung>0</Orientierung></Schicht>"
              "<Schicht><Höhe>20,5</Höhe><Orientierung>90</Orientierung></Schicht>"
              "<Schicht><Höhe>30</Höhe><Orientierung>0</Orientierung></Schicht></Schichten>"
              "<Schichten Orientierung1=\"\" gesHöhe=\"0\" schichtAnzahl=\"0\">leer</Schichten>"
              "<Schichten Orientierung1=\"90\" gesHöhe=\"40\" schichtAnzahl=\"1\">dick"
              "<Schicht><Höhe>40</Höhe><Orientierung>90</Orientierung></Schicht></Schichten></mavrost>");
    // Only the first list of the kind counts for one build-up.
    EXPECT_EQ(Inhalt(MatGetBPS_Schicht(doc, "C24", "dick")),
              "<mavrost><Schicht><Höhe>30</Höhe><Orientierung>0</Orientierung></Schicht>"
              "<Schicht><Höhe>20,5</Höhe><Orientierung>90</Orientierung></Schicht>"
              "<Schicht><Höhe>30</Höhe><Orientierung>0</Orientierung></Schicht></mavrost>");
    EXPECT_EQ(Inhalt(MatGetBPS_Schicht(doc, "C24", "alt")), "<mavrost/>");
}

TEST(QuerschnittAntworten, TheShippedBuildUpsAddUpToTheirNames)
{
    // "160 mm 5s (40/20/40/20/40)": 160 mm in five layers.
    XMLParser antwort = Fixture(MatGetBPS_Schichten(Geliefert().Querschnitt(), "C24"));
    ASSERT_TRUE(antwort.FindElement("/mavrost"));
    antwort.IntoElement();
    int aufbauten = 0;
    while (antwort.FindElement("Schichten")) {
        ++aufbauten;
        const std::string inhalt = antwort.GetContent();
        const std::string name = inhalt.substr(0, inhalt.find('<'));
        SCOPED_TRACE(name);
        EXPECT_EQ(name.substr(0, name.find(" mm")), antwort.GetAttribute("gesHöhe"));
        EXPECT_EQ(name.substr(name.find(" mm ") + 4, 1), antwort.GetAttribute("schichtAnzahl"));
    }
    EXPECT_EQ(aufbauten, 12);
}

}  // namespace
