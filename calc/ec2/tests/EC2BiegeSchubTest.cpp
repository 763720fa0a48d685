// The bending and shear entry: the record the section tables print, filled from the section design,
// and the Fehler of required steel beyond the maximum or, for plain members, the minimum areas.
#include "calc/checkbase/StufenRahmen.h"
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/tests/Ergebnistabellen.h"
#include "calc/ec2/tests/Querschnittsbeispiel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

BerNachEC2 Traeger(double VEd, double aswZ)
{
    BerNachEC2 n;
    n.Bemessung.Aendern().Beton = ergebnis::TraegerBeton();
    n.Bemessung.Aendern().QuerschnittTyp = "Rechteck";
    n.Stab = ergebnis::Traegerstelle(VEd, aswZ);
    n.NachweisArt = "BiegeSchub";
    return n;
}

std::string AlleTabellen(EC2Bemessung& b)
{
    for (int& s : b.Schalter)
        s = 3;
    return std::string(b.QuerschnittToXML("Gesamt"));
}

}  // namespace

// Hand calculation, EN 1992-1-1 3.1.7 parabola-rectangle (alpha_R = 17/21, k_a = 99/238):
// F_s = 9.4248 * 47.826 = 450.75 kN, x = 450.75 / (17/21 * 30 * 2.0) = 9.280 cm, z = 55 - k_a x = 51.140 cm,
// M_Rd = 230.51 kNm, lambda = 230.51 / 324 = 0.71146 (9.4248 / lambda = 13.247 cm² would under-ask).
// Designed for M_Ed = 324 kNm: F_s (55 - k_a F_s / (17/21 * 30 * 2.0)) = 32400 gives F_s = 656.12 kN,
// x = 13.508 cm, z = 49.381 cm (eps_s 10.75 per mille, yielding), A_s1 = 32400 / (49.381 * 47.826) = 13.719 cm².
TEST(BiegeSchubRechnen, BendingResultsOfTheBeamAgainstHandCalculation)
{
    BerNachEC2 n = Traeger(0, 0);
    n.Calc();
    const EC2Bemessung& b = *n.Bemessung;
    EXPECT_NEAR(b.LambdaM, 0.71146, 2e-4);
    EXPECT_EQ(b.LambdaFtd, b.LambdaM);
    EXPECT_DOUBLE_EQ(b.M2Ed, -324);
    EXPECT_NEAR(b.M2Rd, -230.51, 0.05);
    EXPECT_EQ(b.M3Ed, 0);
    EXPECT_NEAR(b.NRd, 0, 1e-6);
    // Tension bars: the three groups in tension hold them; nothing in compression.
    EXPECT_NEAR(b.AsErf[0] + b.AsErf[1] + b.AsErf[2], 13.719, 0.0015);
    EXPECT_NEAR(b.AsVorh[0] + b.AsVorh[1] + b.AsVorh[2], 9.4248, 1e-9);
    EXPECT_EQ(b.AsErf[3] + b.AsErf[4], 0);

    EC2Bemessung kopie = b;
    const std::string t = AlleTabellen(kopie);
    const std::string t1 = ergebnis::Tabelle(t, "T1");
    EXPECT_NE(t1.find("<Ausnutzung Auswertung='1.406"), std::string::npos) << t1;
    EXPECT_EQ(ergebnis::Element(t1, "Formel"), "(324.00) / (230.51)");
    EXPECT_NE(t1.find("A<T>s1</T> = 13.72 cm<H>2</H>; "), std::string::npos) << t1;
    EXPECT_NE(t1.find("x = 9.3 cm; z = 51.1 cm; "), std::string::npos) << t1;
    EXPECT_NE(t1.find("<AserfUnten>13.72</AserfUnten>"), std::string::npos) << t1;
    // The request asks the design area, its factor over the bars rounded up: 13.719 / 9.4248 = 1.4556 -> 1.46.
    EXPECT_NE(t1.find("<Aserf>13.76</Aserf><As>9.42</As>"), std::string::npos) << t1;
    // The detailing tables follow the bending table.
    EXPECT_NE(ergebnis::Tabelle(t, "T1_01"), "");
    EXPECT_NE(ergebnis::Tabelle(t, "T1_03"), "");
}

// Hand calculation with z = 51.140 cm of the bending design:
// V_Rd,c (6.2a): k = 1 + sqrt(200 / 550) = 1.603, rho_l = 942.48 / (300 * 550) = 0.005712,
//   0.12 * 1.603 * (100 * 0.005712 * 30)^(1/3) = 0.4959 MPa * 300 * 550 = 81.83 kN (v_min gives 64.20);
// V_Rd,max (6.9): z b nu f_cd / (cot 40 + tan 40), nu = 0.6 (1 - 30 / 250) = 0.528: 797.75 kN;
// V_Rd,s (6.8): 0.0670 * 51.140 * 47.826 * cot 40 = 195.29 kN; a_sw,req = 216 / (z f_ywd cot 40) = 7.41 cm²/m;
// minimum links (9.5N): 0.15 * 0.2896 / 47.826 * 30 * 100 = 2.73 cm²/m.
TEST(BiegeSchubRechnen, ShearTablesOfTheBeamAgainstHandCalculation)
{
    BerNachEC2 n = Traeger(216, 6.70);
    n.Calc();
    const EC2Bemessung& b = *n.Bemessung;
    const BemQuerschnitt& q = b.Querschnitt;
    EXPECT_NEAR(q.VRdcErgebnis, 81.83, 0.05);
    EXPECT_NEAR(q.VRdmax, 797.75, 0.5);
    EXPECT_NEAR(q.VRds2, 195.29, 0.1);
    // The beam's shear is the design's second direction, the tables' direction 3.
    EXPECT_EQ(b.Asv2, 0);
    EXPECT_NEAR(b.Asv3, 7.41, 0.005);
    EXPECT_NEAR(b.Asw3, 6.70 * 15 / 100, 1e-9);
    EXPECT_NEAR(b.AslV, 9.4248, 1e-6);
    EXPECT_EQ(b.LambdaSv, q.FaktorBuegel);
    EXPECT_EQ(b.bV3, 30);

    EC2Bemessung kopie = b;
    const std::string t = AlleTabellen(kopie);
    const std::string t2 = ergebnis::Tabelle(t, "T2"), t3 = ergebnis::Tabelle(t, "T3"), t4 = ergebnis::Tabelle(t, "T4");
    EXPECT_EQ(ergebnis::Element(t2, "Formel"), "216.00 / 81.83 =");
    // The links carry the shear: T2 shows no utilisation of its own.
    EXPECT_EQ(ergebnis::Element(t2, "Ausnutzung"), "0.00");
    // 797.747 sits on a rounding edge of the printed two decimals: the strain plane is found to its tolerance.
    const std::string strebe = ergebnis::Element(t3, "Formel");
    EXPECT_EQ(strebe.substr(0, 9), "216.00 / ") << strebe;
    EXPECT_NEAR(std::stod(strebe.substr(9)), 797.75, 0.011) << strebe;
    EXPECT_EQ(ergebnis::Element(t3, "Ausnutzung"), "0.27");
    EXPECT_EQ(ergebnis::Element(t4, "Formel"), "216.00 / 195.29 =");
    EXPECT_EQ(ergebnis::Element(t4, "Ausnutzung"), "1.11");
    EXPECT_EQ(ergebnis::Element(t4, "AsMin"), "2.73");
    EXPECT_NE(t4.find("A<T>sv</T> = 7.41 cm<H>2</H>/m; "), std::string::npos) << t4;
    EXPECT_NE(t4.find("<Bewehrung Name='B1' Typ='Schub' Wahl='ja'><Aserf>7.41</Aserf><As>6.70</As>"), std::string::npos)
        << t4;
    // The minimum links against the provided ones: 2.73 / 6.70.
    EXPECT_EQ(ergebnis::Element(ergebnis::Tabelle(t, "T4_01"), "Ausnutzung"), "0.41");
}

// A calculated instance is kept to the end of the stage: its working copies go after its calculation, and every
// table then reads as before.
TEST(BiegeSchubRechnen, TheWorkingCopiesGoWithoutChangingATable)
{
    BerNachEC2 n = Traeger(216, 6.70);
    n.Calc();
    EC2Bemessung vorher = *n.Bemessung;
    const std::string tabellen = AlleTabellen(vorher);
    ASSERT_FALSE(n.Bemessung->Querschnitt.Arbeit->BetonArbeit->Teile.empty());
    ASSERT_TRUE(n.Bemessung->Querschnitt.Puffer);
    n.ArbeitFreigeben();
    const BemQuerschnitt& q = n.Bemessung.Aendern().Querschnitt;
    for (const bool leer : {q.Arbeit->BetonVorgedreht->Teile.empty(), q.Arbeit->BewehrungVorgedreht.Gruppen.empty(),
                            q.Arbeit->BetonArbeit->Teile.empty(), q.Arbeit->BewehrungArbeit.Gruppen.empty(), !q.Puffer})
        EXPECT_TRUE(leer);
    EC2Bemessung nachher = *n.Bemessung;
    EXPECT_EQ(AlleTabellen(nachher), tabellen);
}

// A place without a link row has no link angle. Its links count as vertical: the minimum links keep
// their area and are requested, and a torsion design without links stays finite.
TEST(BiegeSchubRechnen, APlaceWithoutLinksTakesVerticalLinks)
{
    BerNachEC2 mitte = Traeger(0, 0);
    mitte.Calc();
    EXPECT_EQ(mitte.Bemessung->Querschnitt.alpha, 90);
    EC2Bemessung b = *mitte.Bemessung;
    const std::string t4 = ergebnis::Tabelle(AlleTabellen(b), "T4_01");
    EXPECT_EQ(ergebnis::Element(t4, "AsMin"), "2.73");
    EXPECT_EQ(ergebnis::Element(t4, "Ausnutzung"), "9999");
    EXPECT_NE(t4.find("Wahl='ja'><Aserf>2.73</Aserf>"), std::string::npos) << t4;

    BerNachEC2 torsion = Traeger(216, 0);
    torsion.Stab.TEd = 1000;
    torsion.Calc();
    EC2Bemessung c = *torsion.Bemessung;
    const std::string t = AlleTabellen(c);
    EXPECT_NE(ergebnis::Tabelle(t, "T3"), "") << t;
    for (const char* falsch : {"nan", "inf"})
        EXPECT_EQ(t.find(falsch), std::string::npos) << falsch << " in " << t;
}

TEST(BewehrungsgrenzenPruefen, RequiredSteelAgainstTheMaximumAndThePlainMinimum)
{
    const std::string maximal = "<Fehler Text=\"Maximalbewehrung wird überschritten!\"/>";
    const std::string gering = "<Fehler Text=\"Bemessung für gering bewehrten Beton nicht möglich!\"/>";
    struct Fall {
        const char* was;
        int modus;
        const char* bauteil;
        double Ac;
        double d;
        // Required areas of the six groups; the first holds the fixed tension bars.
        std::array<double, 6> AsErf;
        bool gruppe;
        std::string fehler;
    };
    const Fall faelle[] = {
        // rho_max 4 % of 1000 cm² allows 40 cm².
        {"at the maximum", 0, "Träger", 1000, 0, {0, 0, 30, 10, 0, 0}, true, ""},
        {"beyond the maximum", 0, "Träger", 1000, 0, {0, 0, 30, 10.01, 0, 0}, true, maximal},
        {"fixed tension bars not counted", 0, "Träger", 1000, 0, {50, 0, 0, 0, 0, 0}, true, ""},
        // A plain wall: 0.002 * 2000 = 4 cm², the beam rule gives nothing without a depth.
        {"wall within its minimum", 2, "Wand", 2000, 0, {0, 0, 3.99, 0, 0, 0}, true, ""},
        {"wall beyond its minimum", 2, "Wand", 2000, 0, {0, 0, 4.01, 0, 0, 0}, true, gering},
        // A column without axial force: only the beam rule, max(0.26 * 0.2565 / 55, 0.0013) * 30 * 45 = 1.755.
        {"column within the beam rule", 1, "Stütze", 1500, 45, {0, 0, 1.70, 0, 0, 0}, true, ""},
        {"column beyond the beam rule", 1, "Stütze", 1500, 45, {0, 0, 1.80, 0, 0, 0}, true, gering},
        {"plain member without bars", 1, "Stütze", 1500, 45, {0, 0, 99, 0, 0, 0}, false, ""},
    };
    for (const Fall& f : faelle) {
        EC2Bemessung b;
        b.Bauteil = f.bauteil;
        b.rhoMax = 4;
        b.AsErf = f.AsErf;
        BemQuerschnitt& q = b.Querschnitt;
        q.Unbewehrt = f.modus;
        q.Ac = f.Ac;
        q.d = f.d;
        q.Breite1 = 30;
        q.Beton.Aendern().Teile.push_back(querschnitt::Beton(querschnitt::Rechteck(-15, -25, 15, 25)));
        if (f.gruppe)
            q.Bewehrung.Aendern().Gruppen.push_back(querschnitt::Staebe({{0, -20}}, 3.14));
        const Ttext text = StufeAusfuehren([](int) { return std::string(); }, [&] { b.BewehrungsgrenzenPruefen(); });
        EXPECT_EQ(std::string(text), f.fehler) << f.was;
    }
}

// A design that could not run shows its bending table as not computable instead of leaving it out.
TEST(BiegeSchubRechnen, ADesignWithoutConcreteShowsTheBendingTableNotComputable)
{
    BerNachEC2 n = Traeger(0, 0);
    n.Bemessung.Aendern().Beton = BetonTeil();
    StufeAusfuehren([](int) { return std::string(); }, [&] { n.Calc(); });
    EXPECT_NEAR(1.0 / n.Bemessung->LambdaFtd, 9999, 1e-6);
    const std::string t = AlleTabellen(n.Bemessung.Aendern());
    const std::string t1 = ergebnis::Tabelle(t, "T1");
    EXPECT_NE(t1.find(">9999.0000</Ausnutzung>"), std::string::npos) << t1;
    for (const char* falsch : {"nan", "inf"})
        EXPECT_EQ(t.find(falsch), std::string::npos) << falsch << " in " << t;
}

// A member without a strut angle takes 45 degrees, the angle of the least links (cot theta = 1):
// V_Rd,s = 0.0670 * 51.140 * 47.826 = 163.87 kN, V_Rd,max = z b nu f_cd / 2 = 810.05 kN.
TEST(BiegeSchubRechnen, WithoutStrutAngleTheStrutLiesAt45Degrees)
{
    BerNachEC2 n = Traeger(216, 6.70);
    n.Stab.Reihen.Aendern().Gesamt.Theta = 0;
    n.Calc();
    EXPECT_EQ(n.Bemessung->Querschnitt.theta, 45);
    const std::string t = AlleTabellen(n.Bemessung.Aendern());
    EXPECT_EQ(ergebnis::Element(ergebnis::Tabelle(t, "T4"), "Formel"), "216.00 / 163.87 =");
    EXPECT_EQ(ergebnis::Element(ergebnis::Tabelle(t, "T4"), "Ausnutzung"), "1.32");
    EXPECT_EQ(ergebnis::Element(ergebnis::Tabelle(t, "T3"), "Formel"), "216.00 / 810.05 =");
    for (const char* falsch : {"nan", "inf"})
        EXPECT_EQ(t.find(falsch), std::string::npos) << falsch << " in " << t;
}

// Slab strip h 25, d 20 of C25/30 (f_cd 1.417, nu 0.54), b 100, with links of 20 cm²/m against V' = 200 kN
// (theta 45, z = 0.9 d = 18): V_Rd,s = 0.20 * 18 * 47.826 = 172.17 kN, a_sw,req = 200 / (18 * 47.826) * 100
// = 23.23 cm²/m. The older method with a strip of b_s = 50 cm first spreads the links over the metre
// (40 cm²/m, V_Rd,s = 344.35 kN) and then takes the requirement per strip: half of it, 11.62 cm².
TEST(DstStreifenRechnen, TheStripsLinkRequirementReachesItsShearTable)
{
    struct Fall {
        bool alt;
        double Asv;
        const char* tabelle;
        const char* zeile;
    };
    for (const Fall& f : {Fall {false, 23.23, "T4", "A<T>sv</T> = 23.23 cm<H>2</H>/m; "},
                          Fall {true, 11.62, "T44", "A<T>sv</T> = 11.62 cm<H>2</H>; "}}) {
        EC2Bemessung b;
        b.Beton = querschnitt::Beton(querschnitt::Rechteck(-50, -12.5, 50, 12.5));
        b.Querschnitt.Bewehrung.Aendern().Gruppen.push_back(querschnitt::Staebe({{0, -5}}, 10));
        b.Querschnitt.V2 = b.Querschnitt.V2Strich = 200;
        b.Querschnitt.asw2 = 20;
        b.Querschnitt.Buegelname = "B1";
        const bool traegt =
            f.alt ? b.DstStreifenRechnenAlt({"Platte: ", 25, 20, 1, 50, 10}) : b.DstStreifenRechnen(25, 20, 100, 10);
        EXPECT_FALSE(traegt) << f.alt;
        if (f.alt)
            b.Textvorsatz = "Platte: ";
        EXPECT_NEAR(b.Asv3, f.Asv, 0.005) << f.alt;
        EXPECT_NEAR(b.Querschnitt.VRds2, f.alt ? 344.35 : 172.17, 0.01) << f.alt;
        const std::string t = ergebnis::Tabelle(AlleTabellen(b), f.tabelle);
        EXPECT_NE(t.find(f.zeile), std::string::npos) << t;
    }
}
