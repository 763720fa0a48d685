// The EN punching result tables T57_1 to T57_9 and the drawing of the perimeters.
#include "calc/punching/DstEC2.h"
#include "calc/punching/tests/DstBeispiel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void AlleStufen(DstEC2& d, int stufe)
{
    for (int& s : d.Detailstufen)
        s = stufe;
    for (int& s : d.DetailstufenErgebnis)
        s = stufe;
    for (auto& [key, r] : d.Rundschnitte)
        r->Detailstufe = stufe;
}

// The text of one table, empty when it is not written.
std::string Tabelle(const std::string& text, const char* name)
{
    const std::size_t a = text.find(std::string("<Erg Name='") + name + "'");
    if (a == std::string::npos)
        return "";
    return text.substr(a, text.find("</Erg>", a) + 6 - a);
}

::testing::AssertionResult Enthaelt(const std::string& text, const char* teil)
{
    if (text.find(teil) != std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "in: " << text;
}

// The interior column of the hand calculation, at level 3.
std::string Ergebnis(dstbeispiel::Stuetze a, bool aktiv = true)
{
    DstEC2 d;
    dstbeispiel::Rechne(d, a);
    d.Aktiv = aktiv;
    AlleStufen(d, 3);
    return std::string(d.ErgXML("Ergebnis"));
}

}  // namespace

TEST(DstEC2Ausgabe, WithoutLinksTheResistanceTableAndItsRequest)
{
    const std::string t = Ergebnis(dstbeispiel::Innenstuetze());
    const std::string t5 = Tabelle(t, "T57_5");
    // v_Ed / v_Rd,c = 0.08387 / 0.06923
    EXPECT_TRUE(Enthaelt(t5,
                         "<Erg Name='T57_5' Typ='Ergebnis'><Detailstufe>3</Detailstufe><Ausnutzung "
                         "Auswertung='1.211574'>1.2116</Ausnutzung>"));
    EXPECT_TRUE(Enthaelt(t5, "<SVGGrafik><SVGPath Name='Stanz' Class='RundschnittK'>M "));
    // uBew = a_out - 1.5 d = 54 - 30, s = floor(0.75 d)
    EXPECT_TRUE(
        Enthaelt(t5, "<AusBewehrungen><Add Typ='Dst' d='20.00' uBew='24.00' s='15.00'></Add></AusBewehrungen>"));
    EXPECT_TRUE(Enthaelt(t5, "<Formel>0.084 / 0.069</Formel>"));
    EXPECT_TRUE(Enthaelt(t5,
                         "u<T>1</T> = 411.33 cm; d = 20.00 cm; C<T>Rd,c</T> = 0.12 ; k = 2.00 ; "
                         "<SZ>rho</SZ><T>l</T> = 0.0080 ; "));
    EXPECT_TRUE(Enthaelt(t5, "v<T>Rd,c</T> = 0.069 kN/cm²; V<T>Ed</T> = 600.00 kN; <SZ>beta</SZ> = 1.15 ; "));
    for (const char* fehlt : {"T57_7", "T57_8", "T57_3", "T57_4"})
        EXPECT_EQ(Tabelle(t, fehlt), "") << fehlt;
    // The face is checked without links too: 0.2156 / 0.4224 on u0 = 160 (EN 1992-1-1 6.4.5(3))
    EXPECT_TRUE(Enthaelt(Tabelle(t, "T57_6"),
                         "<Ausnutzung Auswertung='0.510476'>0.5105</Ausnutzung><Formel>0.216 / 0.422</Formel>"));
    // Top bars 16 cm²/m against 9.58 required
    const std::string t1 = Tabelle(t, "T57_1");
    EXPECT_TRUE(
        Enthaelt(t1,
                 "<Ausnutzung Auswertung='0.598958'>0.5990</Ausnutzung><AusBewehrungen></AusBewehrungen><Formel>9.58 / "
                 "16.00</Formel>"));
    EXPECT_TRUE(Enthaelt(t1, "e/b<T>eff</T> = 0.125 ; b<T>eff</T> = 180.00 cm; "));
    EXPECT_TRUE(
        Enthaelt(Tabelle(t, "T57_9"),
                 "<Ausnutzung Virtuell='2' Auswertung='0.010000'>0.0100</Ausnutzung><Formel>eingehalten</Formel>"));
    // The drawing shows the basic perimeter only: no links
    EXPECT_TRUE(
        Enthaelt(t, "<SVGGrafik Abstand='54.00'><SVGPath Name='Stanz 1' Class='RundschnittK' Abstand='40.00'>"));
    EXPECT_TRUE(Enthaelt(t, "<SVGPath Name='Schub 1' Class='RundschnittQ' Abstand='40.00'></SVGPath></SVGGrafik>"));
    EXPECT_FALSE(Enthaelt(t, "Stanz out"));
    EXPECT_FALSE(Enthaelt(t, "-0.00"));
}

TEST(DstEC2Ausgabe, WithLinksTheDetailingMaximumAndLinkTables)
{
    dstbeispiel::Stuetze a = dstbeispiel::Innenstuetze();
    for (const double r : {8.0, 23.0, 38.0})
        dstbeispiel::Buegelreihe(a.Bewehrung.Gruppen[0], 40, 40, r, 0.785, 1.0);
    const std::string t = Ergebnis(a);
    EXPECT_EQ(Tabelle(t, "T57_5"), "");
    // every limit kept: the largest ratio is 1.0 (s_r, d_s and the laying width on their limits)
    EXPECT_TRUE(Enthaelt(Tabelle(t, "T57_8"),
                         "<Ausnutzung Virtuell='2' Auswertung='0.010000'>0.0100</Ausnutzung><AusBewehrungen>"
                         "</AusBewehrungen><Formel>eingehalten</Formel>"));
    // 0.2156 / 0.4224 at the column face, u0 = 160
    const std::string t6 = Tabelle(t, "T57_6");
    EXPECT_TRUE(Enthaelt(t6, "<Ausnutzung Auswertung='0.510476'>0.5105</Ausnutzung><Formel>0.216 / 0.422</Formel>"));
    EXPECT_TRUE(Enthaelt(t6, "u<T>0</T> = 160.00 cm; d = 20.00 cm; v = 0.53 ; f<T>cd</T> = 2.00 kN/cm²; "));
    const std::string t7 = Tabelle(t, "T57_7");
    EXPECT_TRUE(
        Enthaelt(t7,
                 "<Ausnutzung Auswertung='0.884184'>0.8842</Ausnutzung><AusBewehrungen></AusBewehrungen><Formel>0.084 "
                 "/ 0.095</Formel>"));
    EXPECT_TRUE(Enthaelt(t7,
                         "s<T>r</T> = 15.00 cm; A<T>sw</T> = 5.89 cm²; f<T>ywd,ef</T> = 30.00 kN/cm²; "
                         "<SZ>alpha</SZ> = 90.00 °; Bewehrungsreihe= 1 ; A<T>sw,vorh</T>(+60%) = 9.42 cm²; "
                         "k<T>max</T> = 1.65 ; "));
    EXPECT_TRUE(Enthaelt(t7, "Abstand u<T>out</T> = 54.00 cm; kd = 30.00 ; "));
    // link rows in the drawing, with their points
    EXPECT_TRUE(Enthaelt(t, "<SVGPath Name='Stanz out-kd' Class='RundschnittE1' Abstand='24.00'>"));
    EXPECT_TRUE(Enthaelt(t, "<SVGPath Name='Stanz Abstand=8.00' Class='Rundschnitt' Abstand='8.00'>"));
    EXPECT_TRUE(Enthaelt(
        t,
        "<SVGPkt  Name='Bewehrung Abstand=8.00' Class='BewEisen' Abstand='8.00'><Punkt x='-10.00' y='28.00'></Punkt>"));
    EXPECT_TRUE(Enthaelt(t, "<SVGPkt  Name='Bewehrung Abstand=38.00' Class='KernGesamt' Abstand='38.00'></SVGPkt>"));
}

TEST(DstEC2Ausgabe, AnEmptyRowFailsWithLinksAndInTheDetailing)
{
    // 750 kN, links Ø 12 on the rows at 8, 38 and 53, the row at 23 left empty: it carries nothing beyond
    // 0.75 v_Rd,c (0.10484 / 0.05192 = 2.0193), and the rows with links stand 30 apart where 0.75 d = 15
    // is allowed (EN 1992-1-1 9.4.3(1)).
    dstbeispiel::Stuetze a = dstbeispiel::Innenstuetze();
    a.Vertikalkraft = 750;
    for (const double r : {8.0, 38.0, 53.0})
        dstbeispiel::Buegelreihe(a.Bewehrung.Gruppen[0], 40, 40, r, 1.13097, 1.0);
    const std::string t = Ergebnis(a);
    const std::string t7 = Tabelle(t, "T57_7");
    EXPECT_TRUE(
        Enthaelt(t7,
                 "<Ausnutzung Auswertung='2.019289'>2.0193</Ausnutzung><AusBewehrungen><Bewehrung Typ='DstStanz' "
                 "Wahl='ja'><Faktor>2.02</Faktor></Bewehrung></AusBewehrungen>"));
    EXPECT_TRUE(Enthaelt(t7, "A<T>sw</T> = 0.00 cm²; "));
    EXPECT_TRUE(Enthaelt(t7, "Bewehrungsreihe= 2 ; "));
    const std::string t8 = Tabelle(t, "T57_8");
    EXPECT_TRUE(Enthaelt(t8, "<Ausnutzung Virtuell='2' Auswertung='2.000000'>2.0000</Ausnutzung>"));
    EXPECT_TRUE(Enthaelt(t8, "<Formel>radialer Abstand nicht eingehalten</Formel>"));
    EXPECT_TRUE(Enthaelt(t8, "s<T>r,max</T> = 15.00 cm; s<T>r,vorh</T> = 30.00 cm; "));
}

TEST(DstEC2Ausgabe, InactivePunchingWritesTheSlabTablesOnly)
{
    const std::string t = Ergebnis(dstbeispiel::Innenstuetze(), false);
    EXPECT_NE(Tabelle(t, "T57_9"), "");
    EXPECT_NE(Tabelle(t, "T57_1"), "");
    EXPECT_EQ(Tabelle(t, "T57_5"), "");
    EXPECT_TRUE(Enthaelt(t, "Stanz 1"));

    DstEC2 d;
    dstbeispiel::Rechne(d, dstbeispiel::Innenstuetze());
    EXPECT_STREQ(d.ErgXML("Ergebnis"), "");  // every level 0: no table, no drawing
}

TEST(DstEC2Ausgabe, SlabReinforcementCases)
{
    struct Fall {
        const char* name;
        double asv;
        double breite;
        const char* teil;
    } const faelle[] = {
        {"no bars", 0, 200,
         "<Ausnutzung Virtuell='2' Auswertung='1.010000'>1.0100</Ausnutzung><AusBewehrungen><Add Funktion='24' "
         "Typ='DstDecke' "
         "z='10.00'></Add></AusBewehrungen><Formel>Deckenbewehrung fehlt</Formel><Info>Lage = oben; Richtung = x; "
         "</Info><HilfeInfo></HilfeInfo>"},
        // laid over [-40, 40] where [-90, 90] is required: from floor(-90 - d_s) to ceil(d_s + 90)
        {"range too small", 16, 40,
         "<Ausnutzung Virtuell='2' Auswertung='1.010000'>1.0100</Ausnutzung><AusBewehrungen><Bewehrung Name='Pos x' "
         "Typ='DstDecke' "
         "Wahl='ja'><Aserf>9.58</Aserf><LängeVorn>0.00</LängeVorn><LängeNach>0.00</LängeNach><VerlBeginn "
         "y='-92.00'/><VerlEnde y='92.00'/></Bewehrung></AusBewehrungen><Formel>Verlegebereich zu klein</Formel>"},
        // 5 cm²/m against 9.58: 1.917
        {"too little", 5, 200,
         "<Ausnutzung Auswertung='1.916667'>1.9167</Ausnutzung><AusBewehrungen><Bewehrung Name='Pos x' Typ='DstDecke' "
         "Wahl='ja'><Aserf>9.58</Aserf><LängeVorn>0.00</LängeVorn><LängeNach>0.00</LängeNach><VerlBeginn "
         "y='0.00'/><VerlEnde y='0.00'/></Bewehrung></AusBewehrungen><Formel>9.58 / 5.00</Formel>"},
    };
    for (const Fall& f : faelle) {
        dstbeispiel::Stuetze a = dstbeispiel::Innenstuetze();
        a.Bewehrung.Gruppen[0].Staebe[0] = dstbeispiel::Deckenstab(false, true, f.asv, 2.0, f.breite);
        const std::string t1 = Tabelle(Ergebnis(a), "T57_1");
        EXPECT_TRUE(Enthaelt(t1, f.teil)) << f.name << "\n" << t1;
    }
}

TEST(DstEC2Ausgabe, EdgeBarsAndDetailingTexts)
{
    EdgeBarRecord r;
    r.Detailstufe = 3;
    r.UXErf = r.UYErf = true;
    EXPECT_STREQ(
        r.ErgXML("E"),
        "<Erg Name='T57_9' Typ='E'><Detailstufe>3</Detailstufe><Ausnutzung Virtuell='2' "
        "Auswertung='1.010000'>1.0100</Ausnutzung>"
        "<Formel>U-Bügel in X-Richtung erforderlich, U-Bügel in Y-Richtung erforderlich</Formel>"
        "<Info>X-Richtung = U-Bügel<T>erf</T> ; Y-Richtung = U-Bügel<T>erf</T> ; </Info><HilfeInfo></HilfeInfo></Erg>");
    r.UXVorh = true;
    EXPECT_TRUE(Enthaelt(std::string(r.ErgXML("E")), "<Formel>U-Bügel in Y-Richtung erforderlich</Formel>"));

    LinkDetailingRecord b;
    b.Detailstufe = 2;
    b.d = 20;
    b.fck = 3;
    b.fyk = 50;
    b.alpha = 90;
    b.sr = b.st = 15;
    b.h = 25;
    b.ds = 1.0;
    b.AswVorh = 0.785;
    b.VerlegebreiteErf = b.VerlegebreiteVorh = 38;
    b.ErsteReihe = 5;  // below 0.3 d = 6: named, but the utilisation takes only 5 / 10
    b.Limits();
    EXPECT_TRUE(
        Enthaelt(std::string(b.ErgXML("E")),
                 "<Ausnutzung Virtuell='2' Auswertung='0.010000'>0.0100</Ausnutzung><AusBewehrungen></AusBewehrungen>"
                 "<Formel>Abstand 1. Bewehrungsreihe nicht eingehalten</Formel>"));
    b.sr = 20;  // A_sw,min = 0.08 sqrt(30) 20 x 15 / (1.5 x 500) = 0.1753 over 0.1; 20 / 15; laid to 30 of 38
    b.AswVorh = 0.1;
    b.VerlegebreiteVorh = 30;
    b.Limits();
    EXPECT_TRUE(Enthaelt(
        std::string(b.ErgXML("E")),
        "<Ausnutzung Virtuell='2' Auswertung='1.752712'>1.7527</Ausnutzung><AusBewehrungen><Add Typ='Dst' d='20.00' "
        "uBew='38.00' s='19.00'></Add></AusBewehrungen><Formel>Mindestdurchmesser, Abstand 1. "
        "Bewehrungsreihe, radialer Abstand, Verlegebreich der Stanzbewehrung nicht eingehalten</Formel>"));
    // No link found at all: not computable rather than a division by 0
    b.AswVorh = 0;
    EXPECT_TRUE(Enthaelt(std::string(b.ErgXML("E")),
                         "<Ausnutzung Virtuell='2' Auswertung='9999.000000'>9999.0000</Ausnutzung>"));
}

TEST(DstEC2Ausgabe, LinkTableOfAnOuterRowAndAboveTheCap)
{
    DstEC2 d;
    dstbeispiel::Rechne(d, dstbeispiel::Innenstuetze());
    B1992::Rundschnitt& P = d.Perimeter("1");
    P.Detailstufe = 3;
    P.WirksameBuegel.Reihe = 3;
    P.vRdcs = 0.05;
    P.UnterKappe = false;
    const std::string t = std::string(P.ErgXML("E", d));
    EXPECT_TRUE(Enthaelt(
        t,
        "<Ausnutzung Auswertung='1.677496'>1.6775</Ausnutzung><AusBewehrungen><Bewehrung Typ='DstDecke' Wahl='ja'>"
        "<Faktor>1.10</Faktor></Bewehrung><RemPlus Funktion='30'/></AusBewehrungen>"));
    EXPECT_FALSE(Enthaelt(t, "(+60%)"));
    P.UnterKappe = true;
    EXPECT_TRUE(Enthaelt(std::string(P.LinkRequest(1.6775)),
                         "<Bewehrung Typ='DstStanz' Wahl='ja'><Faktor>1.68</Faktor></Bewehrung>"));
    EXPECT_STREQ(P.LinkRequest(0.9), "");
}

TEST(DstEC2Ausgabe, NoLoadAndNoResistance)
{
    DstEC2 d;
    dstbeispiel::Rechne(d, dstbeispiel::Innenstuetze());
    d.MaxWiderstand.Detailstufe = 1;
    d.Perimeter("0").vEd = 0;
    EXPECT_TRUE(
        Enthaelt(std::string(d.MaxWiderstand.ErgXML("E", d.Perimeter("0"), 0, 1.15)), "<Ausnutzung>1001</Ausnutzung>"));
    // A resistance of 0 (no concrete strength) is not a check passed.
    d.Widerstand.Detailstufe = 1;
    d.Widerstand.vRdc = 0;
    EXPECT_TRUE(Enthaelt(std::string(d.Widerstand.ErgXML("E", d.Perimeter("1"), 600, 1.15)),
                         "<Ausnutzung Auswertung='9999.000000'>9999.0000</Ausnutzung>"));
}

TEST(DstEC2Ausgabe, DegenerateInputWritesNumbersOnly)
{
    struct Fall {
        const char* name;
        void (*aendern)(dstbeispiel::Stuetze&);
    } const faelle[] = {
        {"no bars", [](dstbeispiel::Stuetze& a) { a.Bewehrung.Gruppen[0].Staebe.clear(); }},
        {"no concrete", [](dstbeispiel::Stuetze& a) { a.Beton = {}; }},
        {"no steel", [](dstbeispiel::Stuetze& a) { a.Bewehrung.Gruppen[0].Material = {}; }},
        {"no column", [](dstbeispiel::Stuetze& a) { dstbeispiel::Abschnitt(a).bx = dstbeispiel::Abschnitt(a).by = 0; }},
        {"no load", [](dstbeispiel::Stuetze& a) { a.Vertikalkraft = 0; }},
        {"round, no size",
         [](dstbeispiel::Stuetze& a) {
             dstbeispiel::Abschnitt(a).Stuetzenform = "Rund";
             dstbeispiel::Abschnitt(a).bx = 0;
         }},
        {"edge at the face",
         [](dstbeispiel::Stuetze& a) { dstbeispiel::Abschnitt(a).rxRand = dstbeispiel::Abschnitt(a).ryRand = true; }},
    };
    for (const Fall& f : faelle) {
        dstbeispiel::Stuetze a = dstbeispiel::Innenstuetze();
        dstbeispiel::Buegelreihe(a.Bewehrung.Gruppen[0], 40, 40, 8, 0.785, 1.0);
        f.aendern(a);
        const std::string t = Ergebnis(a);
        EXPECT_TRUE(Enthaelt(t, "<Erg Name='T57_9'")) << f.name;
        for (const char* falsch : {"nan", "inf", "NAN", "INF"})
            EXPECT_FALSE(Enthaelt(t, falsch)) << f.name << ": " << falsch;
    }
}
