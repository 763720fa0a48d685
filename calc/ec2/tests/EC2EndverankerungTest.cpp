// Anchorage of the longitudinal layers and the end extensions against hand calculations to
// EN 1992-1-1 8.4 and 8.7.
#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/tests/Querschnittsbeispiel.h"
#include "calc/sections/berQuerBalken.h"
#include "calc/sections/berQuerFlansch.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace querschnitt;

namespace {

// A bar of diameter 2 with lengths a before, e after and the fully effective percentages.
Einzelstab Lage(double lb, double a, double e, double pAnfang = 0, double pEnde = 0)
{
    Einzelstab s;
    s.lbd = lb;
    s.LaengeVor = a;
    s.LaengeNach = e;
    s.AsMinBeginnProzent = pAnfang;
    s.AsMinEndeProzent = pEnde;
    return s;
}

// Beam 50 deep, C30/37 (f_ctk,0.05 = 0.2 kN/cm²), one B500 bar of diameter 2 with 6.28 cm² (two
// bars' worth), 20 below mid-depth, cover 3, spacing 10, lengths 200 at both ends.
EC2Bemessung Balken(double x = 0)
{
    EC2Bemessung b;
    b.h = 50;
    b.Beton.Aendern().Material.fctk005 = 0.2;
    b.Beton.Aendern().Material.Gamma = 1.5;
    BewGruppe g = Staebe({{x, -20}}, 6.28);
    g.Material.fk = 50;
    Einzelstab& s = g.Staebe.front();
    s.Betondeckung = 3;
    s.Abstand = 10;
    s.LaengeVor = s.LaengeNach = 200;
    b.Querschnitt.Bewehrung.Aendern().Gruppen.push_back(g);
    return b;
}

const Einzelstab& ErsteLage(const EC2Bemessung& b)
{
    return b.Querschnitt.Bewehrung->Gruppen.front().Staebe.front();
}

}  // namespace

TEST(Verankerung, AnchoredShare)
{
    struct Fall {
        const char* name;
        Einzelstab stab;
        double faktor;
    } faelle[] = {
        {"both ends long enough", Lage(60, 60, 60), 1.0},
        {"short by less than the rounding", Lage(60, 59.996, 60.004), 1.0},
        {"start half anchored", Lage(60, 30, 120, 30, 100), 0.5},
        {"start taken as 70 per cent", Lage(60, 30, 120, 70, 100), 0.7},
        {"both short, the shorter governs", Lage(60, 18, 36), 0.3},
        {"no length required", Lage(0, 0, 0), 1.0},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(VerankerungsFaktor(f.stab), f.faktor, 1e-12) << f.name;
}

TEST(Verankerung, LengthsOfABar)
{
    // Hand calculation to EN 1992-1-1 8.4: f_ctd = 2.0 / 1.5 = 1.333 N/mm², good bond (5 cm above the
    // bottom of a 50 cm member), f_bd = 2.25 x 1.333 = 3.0 N/mm²; l_b,rqd = 20 / 4 x 434.78 / 3.0 =
    // 724.6 mm; c_d = min(3, (10 - 2) / 2) = 3 cm, alpha_2 = 1 - 0.15 (3 - 2) / 2 = 0.925:
    // l_bd = 67.03 cm. At a direct support of a 30 cm web the shear presses the bearing area (Table 8.2):
    // 120 kN on 30 x 30 cm, p = 1.333 MPa, alpha_5 = 1 - 0.04 p = 0.94667, l_bd = 0.925 x 0.94667 x 72.464 =
    // 63.455 cm; 600 kN on 10 x 30 cm, p = 20 MPa, alpha_5 = 0.7 and alpha_2 alpha_5 >= 0.7 (8.5): 50.725 cm.
    // Lap at a joint (8.10), all bars lapped: alpha_6 = 1.5, l_0 = 0.925 x 1.5 x 72.464 = 100.54 cm.
    struct Fall {
        const char* name;
        bool fuge;
        const char* auflager;
        double V, breite;
        double lb;
    } faelle[] = {
        {"anchorage", false, "indirekt", 120, 30, 67.029},
        {"direct support", false, "direkt", 120, 30, 63.455},
        {"masonry support", false, "Mauerwerk", 120, 30, 63.455},
        {"direct support, high pressure", false, "direkt", 600, 10, 50.725},
        {"direct support without width", false, "direkt", 120, 0, 67.029},
        {"construction joint", true, "direkt", 120, 30, 100.543},
    };
    berQuerBalken rechteck;
    rechteck.b = 30;
    rechteck.h = 50;
    for (const Fall& f : faelle) {
        EC2Bemessung b = Balken();
        b.Verankerung(f.fuge, f.auflager, rechteck, f.V, f.breite);
        EXPECT_NEAR(ErsteLage(b).lbd, f.lb, 1e-3) << f.name;
        EXPECT_EQ(ErsteLage(b).As, 6.28) << f.name;
    }

    // Half the length at the start: half the area counts.
    EC2Bemessung kurz = Balken();
    kurz.Querschnitt.Bewehrung.Aendern().Gruppen.front().Staebe.front().LaengeVor = 67.029 / 2;
    kurz.Verankerung(false, "", rechteck, 0, 0);
    EXPECT_NEAR(ErsteLage(kurz).As, 3.14, 1e-4);
}

TEST(Verankerung, FlangeBarsLoseLength)
{
    // A bar 30 beside the web face of a T-beam, theta 30 taken as 38.6: 30 / tan 38.6 = 37.580 less
    // at each end; the web bar keeps its lengths; at theta 50 the flange takes 45 degrees.
    berQuerPlattenbalken t;
    t.b = 30;
    for (auto [theta, weniger] : {std::pair {30.0, 37.5804}, {50.0, 30.0}}) {
        EC2Bemessung b = Balken(45);
        b.QuerschnittTyp = "Plattenbalken";
        b.Querschnitt.theta = theta;
        b.Querschnitt.Bewehrung.Aendern().Gruppen.front().Staebe.push_back(ErsteLage(b));
        b.Querschnitt.Bewehrung.Aendern().Gruppen.front().Staebe.back().x = 10;
        b.Verankerung(false, "", t, 0, 0);
        const auto& s = b.Querschnitt.Bewehrung->Gruppen.front().Staebe;
        EXPECT_NEAR(s[0].LaengeVor, 200 - weniger, 1e-4) << theta;
        EXPECT_NEAR(s[0].LaengeNach, 200 - weniger, 1e-4) << theta;
        EXPECT_EQ(s[1].LaengeVor, 200) << theta;
    }
    // Not below 0; other section kinds keep the lengths.
    EC2Bemessung weit = Balken(300);
    weit.QuerschnittTyp = "Plattenbalken";
    weit.Verankerung(false, "", t, 0, 0);
    EXPECT_EQ(ErsteLage(weit).LaengeVor, 0);
    EXPECT_EQ(ErsteLage(weit).As, 0);
    EC2Bemessung rechteck = Balken(45);
    rechteck.Verankerung(false, "", t, 0, 0);
    EXPECT_EQ(ErsteLage(rechteck).LaengeVor, 200);
}

namespace {

// A designed record: one layer "N1" of l_b 60 with the lengths and stress given, its item.
EC2Bemessung Bemessen(const char* bauteil, double a, double e, double sigma, double lambda)
{
    EC2Bemessung b = Balken();
    b.Bauteil = bauteil;
    Einzelstab& s = b.Querschnitt.Bewehrung.Aendern().Gruppen.front().Staebe.front();
    s.lbd = 60;
    s.LaengeVor = a;
    s.LaengeNach = e;
    s.Spannung = sigma;
    b.Querschnitt.LastfaktorWiderstand = lambda;
    Stabgruppe posten;
    posten.Name = "N1";
    b.Querschnitt.Zusammenfassung.Aendern() = {posten};
    return b;
}

}  // namespace

TEST(Endlaengen, Extensions)
{
    struct Fall {
        const char* name;
        const char* bauteil;
        double a, e, sigma, lambda, pAnfang, vorn, nach, rAnfang, rEnde;
    } faelle[] = {
        // l_b / 3 = 20 beyond a face of 15: 5 more at both ends, ratios 15 / 20.
        {"pad foundation", "Punktfundament", 15, 15, 40, 2, 0, 5, 5, 0.75, 0.75},
        {"strip foundation long enough", "Streifenfundament", 25, 30, 40, 2, 0, 0, 0, 9999, 9999},
        {"failing beam, tension", "Träger", 30, 45, 40, 0.8, 0, 30, 15, 0.5, 0.75},
        {"start fully effective", "Träger", 30, 45, 40, 0.8, 100, 0, 15, 9999, 0.75},
        {"beam that holds", "Träger", 30, 45, 40, 1.0, 0, 0, 0, 9999, 9999},
        {"compression layer", "Träger", 30, 45, -40, 0.8, 0, 0, 0, 9999, 9999},
    };
    for (const Fall& f : faelle) {
        EC2Bemessung b = Bemessen(f.bauteil, f.a, f.e, f.sigma, f.lambda);
        b.Querschnitt.Bewehrung.Aendern().Gruppen.front().Staebe.front().AsMinBeginnProzent = f.pAnfang;
        b.Endlaengen();
        const Stabgruppe& p = b.Querschnitt.Zusammenfassung->front();
        EXPECT_NEAR(p.LaengeVorn, f.vorn, 1e-12) << f.name;
        EXPECT_NEAR(p.LaengeNach, f.nach, 1e-12) << f.name;
        EXPECT_NEAR(b.rAnfang, f.rAnfang, 1e-12) << f.name;
        EXPECT_NEAR(b.rEnde, f.rEnde, 1e-12) << f.name;
        // A copy worked out again finds its lines as they are and keeps sharing them; the lines of one
        // before its lengths stay unchanged by its run.
        EC2Bemessung wieder = b;
        wieder.Endlaengen();
        EXPECT_TRUE(wieder.Querschnitt.Zusammenfassung.Teilt(b.Querschnitt.Zusammenfassung)) << f.name;
        const EC2Bemessung vorher = Bemessen(f.bauteil, f.a, f.e, f.sigma, f.lambda);
        EC2Bemessung neu = vorher;
        neu.Querschnitt.Bewehrung.Aendern().Gruppen.front().Staebe.front().AsMinBeginnProzent = f.pAnfang;
        neu.Endlaengen();
        EXPECT_EQ(vorher.Querschnitt.Zusammenfassung->front().LaengeVorn, 0) << f.name;
        EXPECT_EQ(vorher.Querschnitt.Zusammenfassung->front().LaengeNach, 0) << f.name;
    }
    // Two foundation items: the shorter one (5 of 20 cm) governs, whichever comes last.
    for (const bool kurzZuletzt : {false, true}) {
        EC2Bemessung fundament = Bemessen("Punktfundament", 15, 15, 40, 2);
        Einzelstab kurz = fundament.Querschnitt.Bewehrung->Gruppen.front().Staebe.front();
        kurz.Name = "N2";
        kurz.LaengeVor = kurz.LaengeNach = 5;
        fundament.Querschnitt.Bewehrung.Aendern().Gruppen.front().Staebe.push_back(kurz);
        Stabgruppe zweiter;
        zweiter.Name = "N2";
        auto& posten = fundament.Querschnitt.Zusammenfassung.Aendern();
        posten.insert(kurzZuletzt ? posten.end() : posten.begin(), zweiter);
        fundament.Endlaengen();
        EXPECT_NEAR(fundament.rAnfang, 0.25, 1e-12) << kurzZuletzt;
        EXPECT_NEAR(fundament.rEnde, 0.25, 1e-12) << kurzZuletzt;
    }
    // A compression layer of a section whose steel does not yield counts too.
    EC2Bemessung b = Bemessen("Träger", 30, 45, -40, 0.8);
    b.Querschnitt.StahlFliesstNicht = true;
    b.Endlaengen();
    EXPECT_NEAR(b.Querschnitt.Zusammenfassung->front().LaengeVorn, 30, 1e-12);
}
