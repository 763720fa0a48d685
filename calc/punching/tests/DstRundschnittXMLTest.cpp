// The perimeter outlines of the national punching tables: shape, attributes by kind, the shift of
// foundations and the shear lines of elongated columns.
#include "calc/punching/DstDaten.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

DstDaten Stuetze(const char* form)
{
    DstDaten r;
    r.Art = "Platte";
    r.Stuetzenform = r.Stuetzenkopfform = form;
    r.c1 = r.c2 = 40;
    r.c3 = r.c4 = r.c5 = r.c6 = 500;
    r.Lastart = "konzLast";
    return r;
}

struct Umriss {
    XMLParser doc;
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    int raender = 0;
};

void Lies(Umriss& u, const std::string& text)
{
    ASSERT_TRUE(u.doc.SetDocumentString(text)) << text;
    u.doc.ResetPosition();
    ASSERT_TRUE(u.doc.FindElement("/Rundschnitt"));
    u.doc.IntoElement();
    while (u.doc.FindElement("Rand")) {
        ++u.raender;
        u.doc.IntoElement();
        while (u.doc.FindElement("Punkt")) {
            const double x = TextToDouble(u.doc.GetAttribute("x")), y = TextToDouble(u.doc.GetAttribute("y"));
            u.xmin = std::min(u.xmin, x);
            u.xmax = std::max(u.xmax, x);
            u.ymin = std::min(u.ymin, y);
            u.ymax = std::max(u.ymax, y);
        }
        u.doc.OutOfElement();
    }
}

TEST(DstRundschnittXML, FullPerimeterAroundARectangle)
{
    // 40 x 40 at t = 30: corners (+-50, +-50) rounded with radius 30.
    const std::string t(Stuetze("Rechteck").RundschnittXML(30, "Kritisch", "Nachweis", "Voll", ""));
    EXPECT_NE(t.find("Typ=\"RundschnittK\""), std::string::npos) << t;
    EXPECT_NE(t.find("Text=\"kritischer Umfang\""), std::string::npos);
    EXPECT_NE(t.find("Abstand=\"30.000000\""), std::string::npos);
    Umriss u;
    Lies(u, t);
    EXPECT_EQ(u.raender, 1);
    EXPECT_NEAR(u.xmax, 50, 1e-6);
    EXPECT_NEAR(u.xmin, -50, 1e-6);
    EXPECT_NEAR(u.ymax, 50, 1e-6);
}

TEST(DstRundschnittXML, FoundationsAreShiftedToTheirCentre)
{
    // c3 = 50, c5 = 30: every point moves by (50 - 30) / 2 = 10 in x.
    DstDaten r = Stuetze("Rechteck");
    r.Art = "Punktfundament";
    r.c3 = 50;
    r.c5 = 30;
    r.c4 = r.c6 = 40;
    Umriss u;
    Lies(u, std::string(r.RundschnittXML(30, "Ende", "Nachweis", "Voll", "")));
    EXPECT_NEAR(u.xmax, 60, 1e-6);
    EXPECT_NEAR(u.xmin, -40, 1e-6);
}

TEST(DstRundschnittXML, AttributesByKindAndShearLines)
{
    // A round column with "keinekonzLast": a shear outline, the label unused, no shear lines.
    DstDaten rund = Stuetze("Rund");
    rund.Lastart = "keinekonzLast";
    const std::string t(rund.RundschnittXML(20, "Aus", "Aus", "Voll", "1.Reihe"));
    EXPECT_NE(t.find("Typ=\"Schub\""), std::string::npos) << t;
    EXPECT_NE(t.find("Text=\"Querkraftnachweis\""), std::string::npos);
    EXPECT_EQ(t.find("SchubN"), std::string::npos);
    Umriss u;
    Lies(u, t);
    EXPECT_NEAR(u.xmax, 40, 1e-6);  // a circle of radius R + t

    // An elongated rectangle 30 x 90 at a corner ("RandXY"): only the upper x line and the right
    // y line; W = c1 - b1 = 0 here, so only the y line: V = c2 - a1 = 30.
    DstDaten lang = Stuetze("Rechteck");
    lang.c1 = 30;
    lang.c2 = 90;
    lang.a1 = 60;
    lang.b1 = 30;
    lang.Lastart = "keinekonzLast";
    const std::string s(lang.RundschnittXML(40, "Kritisch", "Nachweis", "RandXY", ""));
    std::size_t linien = 0;
    for (std::size_t p = s.find("Typ='SchubN'"); p != std::string::npos; p = s.find("Typ='SchubN'", p + 1))
        ++linien;
    EXPECT_EQ(linien, 1u);
    EXPECT_NE(s.find("<Punkt x='55.00' y='-15.00'></Punkt><Punkt x='55.00' y='15.00'></Punkt>"), std::string::npos)
        << s;

    // A code outside the tables: no outline.
    EXPECT_EQ(std::string(Stuetze("Rechteck").RundschnittXML(20, "Kritisch", "Nachweis", "Schief", "")).find("<Rand"),
              std::string::npos);
}

TEST(DstRundschnittXML, TablesEmbedEachPerimeterOnce)
{
    // T35 (first variant) takes the shear and the outer perimeter; the second T35 takes none.
    DstDaten r = Stuetze("Rund");
    r.Lastart = "keinekonzLast";
    r.aus_vRdc = 0.5;
    r.a = 40;
    r.r_out = 30;
    r.aFaktor = 2;
    for (int& s : r.Detailstufen)
        s = 2;
    const std::string t(DstDaten::ErgTabellen(r, "Max"));
    std::size_t umrisse = 0;
    for (std::size_t p = t.find("<Rundschnitt>"); p != std::string::npos; p = t.find("<Rundschnitt>", p + 1))
        ++umrisse;
    EXPECT_EQ(umrisse, 2u);
    EXPECT_NE(t.find("RundschnittQ"), std::string::npos);
    EXPECT_NE(t.find("RundschnittE"), std::string::npos);
    EXPECT_EQ(t.find("RundschnittK"), std::string::npos);
}

}  // namespace
