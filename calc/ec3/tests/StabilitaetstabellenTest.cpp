// The stability tables of the steel check (T20 … T23, T17, the markers T16 and T20) and the parameters it refuses,
// run through the check class on an HEB 200 column.
#include "calc/ec3/BerNachEC3.h"

#include "calc/ec3/tests/SteelFixture.h"
#include "xml/TextCoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// HEB 200 in S235 (EN 10365; γM0 = γM1 = 1.0) with both stability groups, and the parameter set P whose content
// is parameter (lengths, k_c, main plane) and whose state values are bdk (C_m).
std::string Heb200Job(const std::string& parameter, const std::string& bdk = "<Cmy>1</Cmy><Cmz>1</Cmz><CmLT>1</CmLT>",
                      const std::string& querschnitt = "HEB")
{
    return "<mavrost><Zustände><Zustand Name='Z1' Typ='Normal'/></Zustände>"
           "<Materialien><Material Name='S235' Norm='1993-1-1'><Zustand Name='Z1'><E_Modul>21000</E_Modul>"
           "<fy>23.5</fy><fu>36</fu><v>0.3</v></Zustand></Material></Materialien>"
           "<Nachweise Name='EC3'><Nachweis Typ='Stabilität'/><Nachweis Typ='BDK'/>"
           "<Zustand Name='Z1'><Nachweis Name='N1' Typ='Tragsicherheit' Kombination='GZT' Bezeichnung='GZT' "
           "MinMax='Min'/></Zustand></Nachweise>"
           "<Lastfälle><Kombinationen><Zustand Name='Z1'><Kombination Name='GZT' Typ='Grund'/></Zustand>"
           "</Kombinationen></Lastfälle>"
           "<Parameter><Parameter Name='P'>" +
        parameter + "<Zustand Name='Z1'><BDK>" + bdk +
        "</BDK></Zustand></Parameter></Parameter>"
        "<Querschnitte>"
        "<Querschnitt Name='HEB' Typ='I-Form'><Zustand Name='Z1'><h>20</h><b>20</b><tw>0.9</tw><tf>1.5</tf>"
        "<r>1.8</r><A>78.1</A><I2>5696</I2><I3>2003</I3><i2>8.54</i2><i3>5.064</i3><It>59.28</It><Iw>171100</Iw>"
        "</Zustand></Querschnitt>"
        "<Querschnitt Name='T' Typ='T-Form'><Zustand Name='Z1'><h>10</h><b>10</b><tw>1.1</tw><tf>1.1</tf>"
        "<r>1.1</r><A>20.9</A><I2>180</I2><I3>90</I3><i2>2.93</i2><i3>2.08</i3></Zustand></Querschnitt>"
        "</Querschnitte><Stäbe><Stab Name='S1' Querschnitt='" +
        querschnitt +
        "' Material='S235' Parameter='P'><Zustand Name='Z1'><Nachweis><Nachweis Name='N1'/></Nachweis></Zustand>"
        "</Stab></Stäbe></mavrost>";
}

const std::string kLaengen =
    "<Längen><Knick Dir='2'>400</Knick><Knick Dir='3'>400</Knick><Kipp Dir='2'>400</Kipp><Kipp Dir='3'>400</Kipp>"
    "</Längen>";

std::size_t Anzahl(const std::string& text, const std::string& teil)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(teil); at != std::string::npos; at = text.find(teil, at + 1))
        ++n;
    return n;
}

// N_Ed = −495 kN and M_Ed = 30 kNm as in examples/ec3-stuetze.xml: (6.61) 0.5406 and (6.62) 0.6444 by hand; the
// help of the formula and the columns' help are written once, by T20; V_Ed writes T17 (6.22) 18.89 / 60.
TEST(Stabilitaetstabellen, StuetzeMitBiegung)
{
    std::string fehler;
    auto n = Rechnen(Heb200Job(kLaengen), {.N = -495, .V3 = 7.5, .M2 = -3000}, fehler);
    EXPECT_EQ(fehler, "");
    const std::string text(n->ToXML());
    EXPECT_NEAR(Ausnutzung(text, "T20"), 0.54, 1e-9);
    EXPECT_NEAR(Ausnutzung(text, "T19"), 0.64, 1e-9);
    EXPECT_NEAR(n->Stab.Interaktion[0].u, 0.5406, 1e-4);
    EXPECT_NEAR(n->Stab.Interaktion[1].u, 0.6444, 1e-4);
    EXPECT_EQ(Anzahl(text, "<HilfeFormel><Text>Biegedrillknicken, Formel (6.61, 6.62)</Text></HilfeFormel>"), 1u);
    EXPECT_EQ(Anzahl(text, "<HilfeInfo><Spalten><Sp1>N<T>b</T>"), 1u);
    EXPECT_LT(text.find("<HilfeInfo><Spalten><Sp1>N<T>b</T>"), text.find("<Erg Name='T19'"));
    EXPECT_NE(text.find("<Formel>0.305 + 0.236 + 0.000 =</Formel>"), std::string::npos);
    // Main plane "3,1": T20 prints M_2 plain, T19 the amplified one.
    EXPECT_NE(text.find("M<T>2,Ed</T> = -30.00 kNm; M<T>b,Rd</T> = 138.81 kNm; M<T>cr</T> = 426.31 kNm; "),
              std::string::npos);
    EXPECT_NE(text.find("M<T>2,2,Ed</T> = -32.16 kNm; Faktor <SZ>alpha</SZ> = 1.07; "), std::string::npos);
    EXPECT_NE(text.find("<Spalten><Sp1>Faktor <SZ>alpha</SZ></Sp1><Sp2>Dischinger-Faktor</Sp2></Spalten>"),
              std::string::npos);
    EXPECT_NEAR(Ausnutzung(text, "T17"), 0.31, 1e-9);
    EXPECT_NE(text.find("<Formel>18.889 / 60.000 =</Formel>"), std::string::npos);
    EXPECT_NE(text.find("Stegs gegen Schubbeulen ist nicht notwendig"), std::string::npos);
    EXPECT_GT(Ausnutzung(text, "T7"), 0) << "the cross-section is checked with them";
}

// Main plane "2,1": T20 amplifies its own axis and writes the factor line without a blank before the sign.
TEST(Stabilitaetstabellen, HauptebeneZweiEins)
{
    std::string fehler;
    auto n = Rechnen(Heb200Job(kLaengen + "<Dischingerfaktor Hauptebene='2,1'/>"), {.N = -495, .M2 = -3000}, fehler);
    const std::string text(n->ToXML());
    const std::size_t t20 = text.find("<Erg Name='T20'");
    EXPECT_NE(text.find("M<T>2,2,Ed</T> = -32.16 kNm; Faktor <SZ>alpha</SZ>= 1.07; ", t20), std::string::npos);
    EXPECT_LT(text.find("Faktor <SZ>alpha</SZ>= "), text.find("<Erg Name='T19'"));
}

// At 1.01 N_cr,z the member is unstable: no factor, the tables fail with the reason.
TEST(Stabilitaetstabellen, InstabilerStab)
{
    std::string fehler;
    auto n = Rechnen(Heb200Job(kLaengen), {.N = -1.01 * 2594.6573, .M2 = -1000}, fehler);
    const std::string text(n->ToXML());
    EXPECT_EQ(fehler, "");
    EXPECT_GT(Ausnutzung(text, "T20"), 1);
    EXPECT_GT(Ausnutzung(text, "T19"), 1.01);
    EXPECT_NE(text.find("Der Stab ist unter dieser Längskraft instabil"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
}

// What the program does not check gets its marker: torsion on a T (T20 and T16), a missing restraint spacing
// of a beam in lateral-torsional buckling (T20).
TEST(Stabilitaetstabellen, Markierungen)
{
    std::string fehler;
    auto t = Rechnen(Heb200Job(kLaengen, "<Cmy>1</Cmy><Cmz>1</Cmz><CmLT>1</CmLT>", "T"), {.V3 = 5, .M2 = 100, .T = 50},
                     fehler);
    std::string text(t->ToXML());
    EXPECT_EQ(Ausnutzung(text, "T20"), 1000);
    EXPECT_EQ(Ausnutzung(text, "T16"), 1000);
    EXPECT_EQ(Anzahl(text, "<Formel>Querschnitt Torsionsbelastung</Formel>"), 3u) << "T20, T16 and T12";
    auto ohneKipp = Rechnen(Heb200Job("<Längen><Knick Dir='2'>400</Knick><Knick Dir='3'>400</Knick></Längen>"),
                            {.M2 = 3000}, fehler);
    text = std::string(ohneKipp->ToXML());
    EXPECT_EQ(Ausnutzung(text, "T20"), 1000);
    EXPECT_NE(text.find("<Formel>lef = 0 cm</Formel><Info>Der Kipphaltungsabstand wurde nicht eingegeben!</Info>"),
              std::string::npos);
}

// Parameters the interaction cannot take: a Fehler naming member and parameter set; the cross-section stays
// checked. A missing k_c is 1.0 (C_1 = 1).
TEST(Stabilitaetstabellen, FalscheParameter)
{
    struct Fall {
        std::string parameter, bdk, meldung;
    };
    const std::string cm = "<Cmy>1</Cmy><Cmz>1</Cmz><CmLT>1</CmLT>";
    const Fall faelle[] = {
        {"<Längen><Knick Dir='2'>-400</Knick><Knick Dir='3'>400</Knick></Längen>", cm,
         "Die Knicklänge in Richtung 2 ist negativ (-400 cm)."},
        {kLaengen, "<Cmy>0</Cmy><Cmz>1</Cmz><CmLT>1</CmLT>", "Der Momentenbeiwert C_my = 0 ist nicht größer als 0"},
        {kLaengen, "<Cmy>1</Cmy><Cmz>1</Cmz><CmLT>0.25</CmLT>",
         "Der Momentenbeiwert C_mLT = 0.25 ist nicht größer als 0.25"},
        {kLaengen + "<Dischingerfaktor Hauptebene='1,2'/>", cm, "Die Hauptebene '1,2' ist weder"},
        {kLaengen + "<kcy>0</kcy>", cm, "Der Beiwert k_c = 0 ist nicht größer als 0"},
    };
    for (const Fall& f : faelle) {
        std::string fehler;
        auto n = Rechnen(Heb200Job(f.parameter, f.bdk), {.N = -495, .M2 = -3000}, fehler);
        EXPECT_NE(fehler.find(Kodiert("Stab 'S1', Zustand 'Z1': Parametersatz 'P': " + f.meldung)), std::string::npos)
            << fehler;
        const std::string text(n->ToXML());
        EXPECT_EQ(text.find("'T20'"), std::string::npos) << f.meldung;
        EXPECT_GT(Ausnutzung(text, "T7"), 0) << f.meldung;
    }
    std::string fehler;
    auto ohne = Rechnen(Heb200Job(kLaengen), {.N = -495, .M2 = -3000}, fehler);
    EXPECT_EQ(ohne->Stab.kc, 1.0);
}

}  // namespace

namespace {

// A core whose web ratio h_w / t_w is r, under V_3.
MetallStab Steg(double fy, double r, const char* norm = "1993-1-1")
{
    MetallStab s;
    s.Querschnittsart = 1, s.Querschnittsgruppe = 1, s.Norm = norm, s.fy = fy, s.epsilon = std::sqrt(23.5 / fy);
    s.V3 = 10, s.LKnick2 = s.LKnick3 = 100, s.tw = 1, s.hw = r;
    s.Tabellen[16] = 3;
    return s;
}

// (6.22) with η = 1.2 up to f_y = 460 N/mm² exactly (EN 1993-1-5 5.1(2)), 1.0 above; at the limit the verdict says
// the check is needed, at 1.00. Stainless EN 1993-1-4 5.6(2): 56.2 ε / η.
TEST(Stabilitaetstabellen, SchubbeulenAnDerGrenze)
{
    MetallStab s = Steg(46, 0);
    s.Stabilitaet();
    EXPECT_NEAR(s.zulHwTw, 72 * std::sqrt(23.5 / 46) / 1.2, 1e-12);
    s.hw = s.zulHwTw;
    const std::string text(s.StabilitaetToXML("G"));
    EXPECT_NE(text.find("Schubbeulen ist notwendig;"), std::string::npos);
    EXPECT_NEAR(Ausnutzung(text, "T17"), 1.0, 1e-12);
    MetallStab hoch = Steg(46.01, 0);
    hoch.Stabilitaet();
    EXPECT_NEAR(hoch.zulHwTw, 72 * std::sqrt(23.5 / 46.01), 1e-12);
    MetallStab edel = Steg(23, 0, "1993-1-4");
    edel.Stabilitaet();
    EXPECT_NEAR(edel.zulHwTw, 56.2 * std::sqrt(23.5 / 23) / 1.2, 1e-12);
}

// A special shape under V_2 alone is checked on the plate c_2 / t_2 that carries it, also when c_3 / t_3 is larger.
TEST(Stabilitaetstabellen, SonderformNachDerTragendenPlatte)
{
    MetallStab s = Steg(23.5, 0);
    s.Querschnittsart = 26, s.Querschnittsgruppe = 11, s.V3 = 0, s.V2 = 5;
    s.c2 = 10, s.c2t2 = 20, s.c3 = 15, s.c3t3 = 30;
    s.Stabilitaet();
    const std::string text(s.StabilitaetToXML("G"));
    EXPECT_NE(text.find("<Formel>20.000 / 60.000 =</Formel>"), std::string::npos) << text;
    EXPECT_NEAR(Ausnutzung(text, "T17"), 0.33, 1e-12);
}

}  // namespace
