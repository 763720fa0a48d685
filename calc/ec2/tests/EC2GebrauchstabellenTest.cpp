// The serviceability tables of a design record: the analysis results, limits and flags of the record
// reach the crack-width and deflection tables, the crack-control tables follow, the check writes them.
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/tests/Ergebnistabellen.h"
#include "calc/sections/berQuerBalken.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The service beam with a span of 6 m, the elastic deflection 0.5 cm in xz, the limits l/250 and l/500
// and the permitted crack width 0.3 mm; every table at detail 3.
EC2Bemessung Balken()
{
    EC2Bemessung b = ergebnis::Gebrauchsbalken();
    b.zulRissbreite = 0.03;
    b.Spannweite = 600;
    EC2Verformung& v = b.Verformung;
    v.zulDurchbiegung = 2.4;
    v.zulDurchbiegungZuwachs = 1.2;
    v.uneg = "Ein";
    v.uzGefunden = true;
    v.dxz = 0.5;
    b.Querschnitt.DurchbiegungA = 0.5;
    for (int& s : b.Schalter)
        s = 3;
    return b;
}

std::string Text(const Ttext& t)
{
    return static_cast<const char*>(t);
}

std::string Format(const char* format, double a, double b = 0)
{
    Ttext t;
    t.fmtcat(format, a, b);
    return Text(t);
}

}  // namespace

TEST(GebrauchstauglichkeitToXML, LongTermTablesShowTheRecordsResultsAndLimits)
{
    EC2Bemessung b = Balken();
    berQuerBalken balken;
    balken.b = 30;
    balken.h = 50;
    balken.Min = {-15, -25};
    balken.Max = {15, 25};
    b.RissBewAnlegen(&b.zulRissbreite, balken, b.Beton->Material, *b.Querschnitt.Bewehrung, true);
    ASSERT_TRUE(b.RissBewBerechnen());
    ASSERT_GT(b.rTot, b.rInst);
    const std::string t = Text(b.GebrauchstauglichkeitToXML("GZG", "Max"));

    EXPECT_EQ(ergebnis::Element(ergebnis::Tabelle(t, "T14"), "Formel"), Format("%.3f / 0.030 =", b.Querschnitt.wk));
    const double wTot = b.rTot * 0.5, wZuw = (b.rTot - b.rInst) * 0.5;
    const std::string t15 = ergebnis::Tabelle(t, "T15");
    EXPECT_EQ(ergebnis::Element(t15, "Formel"), Format("(l / %.0f; %.2fcm) / (l / 250; 2.40cm) =", 600 / wTot, wTot));
    EXPECT_NE(t15.find("<d Dir='xz'><Max>" + Format("%.5f", wTot) + "</Max></d>"), std::string::npos) << t15;
    EXPECT_NE(t15.find(Format("t= %.0f Tage; ", b.Querschnitt.t)), std::string::npos) << t15;
    EXPECT_EQ(ergebnis::Element(ergebnis::Tabelle(t, "T16"), "Formel"),
              Format("(l / %.0f; %.2fcm) / (l / 500; 1.20cm) =", 600 / wZuw, wZuw));
    // The crack-control rule of the zone in tension follows the deflection tables.
    EXPECT_LT(t.find("<Erg Name='T16'"), t.find("<Erg Name='T18_0'>")) << t;
}

TEST(GebrauchstauglichkeitToXML, ATableWhoseFlagIsOffIsSwitchedOff)
{
    struct Fall {
        bool riss;
        bool durchbiegung;
    };
    for (const Fall f : {Fall {true, false}, Fall {false, true}}) {
        EC2Bemessung b = Balken();
        b.Querschnitt.RissbreiteBerechnen = f.riss;
        b.Querschnitt.DurchbiegungBerechnen = f.durchbiegung;
        const std::string t = Text(b.GebrauchstauglichkeitToXML("GZG", ""));
        EXPECT_EQ(ergebnis::Tabelle(t, "T14") != "", f.riss) << t;
        EXPECT_EQ(b.Schalter[EC2Bemessung::T14], f.riss ? 3 : 0);
        for (EC2Bemessung::Tabelle tabelle : {EC2Bemessung::T15, EC2Bemessung::T16})
            EXPECT_EQ(b.Schalter[tabelle], f.durchbiegung ? 3 : 0);
        EXPECT_EQ(ergebnis::Tabelle(t, "T15") != "", f.durchbiegung) << t;
        EXPECT_EQ(ergebnis::Tabelle(t, "T16") != "", f.durchbiegung) << t;
    }
}

// The short-term check shows the elastic deflection scaled by the curvature ratio of its own cracked
// analysis, against the nominal limit 1.0 as a virtual utilisation.
TEST(GebtaugKurzzeitRechnen, ShortTermDeflectionTakesTheCrackedCurvatureRatio)
{
    EC2Bemessung b = Balken();
    ASSERT_TRUE(b.GebtaugKurzzeitRechnen());
    EXPECT_GT(b.rTot, 1.0);
    EXPECT_EQ(b.rTot, b.Querschnitt.Verformungsverhaeltnis);
    const std::string t = Text(b.GebrauchstauglichkeitToXML("GZG", ""));
    EXPECT_EQ(ergebnis::Tabelle(t, "T14"), "");
    EXPECT_EQ(ergebnis::Tabelle(t, "T16"), "");
    const std::string t15 = ergebnis::Tabelle(t, "T15");
    EXPECT_EQ(ergebnis::Element(t15, "Formel"), Format("%.2fcm", b.rTot * 0.5));
    EXPECT_EQ(ergebnis::Element(t15, "KrümmFaktor"), Format("%.3f", b.rTot));
    EXPECT_NE(t15.find("<Ausnutzung Virtuell='1' Auswertung='" + Format("%.6f", b.rTot * 0.5) + "'>" +
                       Format("%.4f", b.rTot * 0.5)),
              std::string::npos)
        << t15;
}

TEST(BerNachEC2, ServiceabilityGroupWritesWithTheResultTypeAndTheExtremeValueKey)
{
    BerNachEC2 n;
    n.Bemessung = Balken();
    n.ErgName = "Gesamt";
    n.MinMax = "Max";
    EXPECT_EQ(Text(n.ToXML()), "");
    n.DurchgefuehrteNachweise["Gebrauchstauglichkeit"] = true;
    const std::string t = Text(n.ToXML());
    const std::string t15 = ergebnis::Tabelle(t, "T15");
    EXPECT_NE(t15.find("<Erg Name='T15' Typ='Gesamt'>"), std::string::npos) << t;
    EXPECT_NE(t15.find("<d Dir='xz'><Max>"), std::string::npos) << t15;
}
