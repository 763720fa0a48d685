// The frame statics end to end: documents in, load-case results out, against
// closed forms for the simply supported beam, the two-span beam and the portal frame.
#include "RahmenDokument.h"

#include "kernel/seh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

// Results come rounded to six decimals in kN and dm: 1e-5 in cm and kNcm.
constexpr double Gerundet = 1e-5;
constexpr double Relativ = 1e-6;

void Nahe(double ist, double soll)
{
    EXPECT_NEAR(ist, soll, std::max(Gerundet, Relativ * std::fabs(soll))) << "soll " << soll;
}

// Pinned at A (x, y, z and torsion held), roller at B; L = 600 cm, q = 0.2 kN/cm down.
RahmenDokument Einfeldtraeger(const std::string& mitte, bool umgekehrt = false)
{
    RahmenDokument d;
    d.Knoten("A", 0, 0, "111", "100");
    d.Knoten("B", 600, 0, "011", "000");
    d.Stab("S1", umgekehrt ? "B" : "A", umgekehrt ? "A" : "B", {"0", mitte, "600"});
    d.Linienlast("G", "S1", "z", 0, 0.2, 600, 0.2);
    return d;
}

TEST(Einfeldtraeger, MomentQuerkraftAuflagerUndDurchbiegung)
{
    const double q = 2, l = 60, ei = 3e5 * 31.25;  // kN/dm, dm, kNdm2
    struct Fall {
        const char* mitte;
        double durchbiegung;  // dm
    };
    // The deck gives the area as shear area: q L^2 / (8 G A) more at midspan,
    // with G = E / 2.6, and the end rotations stay q L^3 / 24 EI.
    const double schub = q * l * l / (8 * 3e5 / 2.6 * 15);
    // An interior station is a node: 5 q L^4 / 384 EI. A sub point takes the cubic
    // from the end rotations: w = q L^4 / 96 EI.
    for (const Fall f : {Fall {"300", 5 * q * std::pow(l, 4) / (384 * ei) + schub},
                         Fall {"300:Sub", q * std::pow(l, 4) / (96 * ei)}}) {
        RahmenLauf lauf;
        Rechne(lauf, Einfeldtraeger(f.mitte));
        const LFErgebnisse& e = lauf.ergebnisse;
        ASSERT_EQ(e.Staebe.size(), 1u) << f.mitte;
        Nahe(Stabwert(e, "S1", "300", "M", "2", "links"), 10 * q * l * l / 8);
        Nahe(Stabwert(e, "S1", "300", "M", "2", "rechts"), 10 * q * l * l / 8);
        Nahe(Stabwert(e, "S1", "0", "F", "3", "rechts"), q * l / 2);
        Nahe(Stabwert(e, "S1", "600", "F", "3", "links"), -q * l / 2);
        Nahe(Stabwert(e, "S1", "300", "u", "z", "links"), -10 * f.durchbiegung);
        Nahe(Knotenwert(e, "A", "F", "z"), q * l / 2);
        Nahe(Knotenwert(e, "B", "F", "z"), q * l / 2);
        EXPECT_EQ(e.Staebe[0].Positionen.size(), 3u);
        EXPECT_EQ(e.Staebe[0].Positionen[0].Groessen[0].Seiten.size(), 1u);
    }
}

TEST(Einfeldtraeger, VonDerAnderenSeiteDefiniert)
{
    RahmenLauf lauf;
    Rechne(lauf, Einfeldtraeger("300", true));
    // A member along -x: angle 180, its local z points down.
    EXPECT_DOUBLE_EQ(lauf.ergebnisse.Staebe[0].Winkel, 180);
    Nahe(Stabwert(lauf.ergebnisse, "S1", "300", "M", "2", "links"), -9000);
    Nahe(Knotenwert(lauf.ergebnisse, "A", "F", "z"), 60);
}

TEST(Durchlauftraeger, StuetzmomentZweierGleicherFelder)
{
    RahmenDokument d;
    d.Knoten("A", 0, 0, "111", "100");
    d.Knoten("B", 500, 0, "011", "000");
    d.Knoten("C", 1000, 0, "011", "000");
    d.Stab("S1", "A", "B", {"0", "250", "500"});
    d.Stab("S2", "B", "C", {"0", "250", "500"});
    d.Linienlast("G", "S1", "z", 0, 0.3, 500, 0.3);
    d.Linienlast("G", "S2", "z", 0, 0.3, 500, 0.3);
    RahmenLauf lauf;
    Rechne(lauf, d);
    const LFErgebnisse& e = lauf.ergebnisse;
    const double q = 3, l = 50;
    // The deck gives the area as shear area. The symmetric half is a propped cantilever:
    // R_A = q L (1/8 + a/2) / (1/3 + a) with a = EI / (G A L^2) (3/8 q L for a = 0),
    // M_B = R_A L - q L^2 / 2.
    const double a = 3e5 * 31.25 / (3e5 / 2.6 * 15 * l * l);
    const double ra = q * l * (1.0 / 8 + a / 2) / (1.0 / 3 + a);
    const double mb = ra * l - q * l * l / 2;
    // Each member's load is a load item of its own; together they are the load case "G".
    auto summe = [&](auto wert) { return wert(0) + wert(1); };
    Nahe(summe([&](int i) { return Stabwert(e, "S1", "500", "M", "2", "links", i); }), 10 * mb);
    Nahe(summe([&](int i) { return Stabwert(e, "S2", "0", "M", "2", "rechts", i); }), 10 * mb);
    Nahe(summe([&](int i) { return Knotenwert(e, "A", "F", "z", i); }), ra);
    Nahe(summe([&](int i) { return Knotenwert(e, "B", "F", "z", i); }), 2 * (q * l - ra));
    Nahe(summe([&](int i) { return Knotenwert(e, "C", "F", "z", i); }), ra);
    for (const KnotenErgebnis& k : e.Knoten)
        for (const Groesse& g : k.Groessen)
            EXPECT_EQ(g.Werte.size(), 2u);
}

TEST(Rahmen, EingespannterRahmenUnterHorizontallast)
{
    RahmenDokument d;
    d.querschnitte = "<Querschnitt Name='R' Typ='Rechteck'><Zustand Name='Kalt'><h>50</h><A>1e8</A><It>200000</It>"
                     "<I2>312500</I2><I3>112500</I3><alf>0</alf></Zustand></Querschnitt>";
    d.Knoten("A", 0, 0, "111", "111");
    d.Knoten("B", 0, 300, "000", "000");
    d.Knoten("C", 500, 300, "000", "000");
    d.Knoten("D", 500, 0, "111", "111");
    d.Stab("S1", "A", "B", {"0", "300"});
    d.Stab("S2", "B", "C", {"0", "500"});
    d.Stab("S3", "D", "C", {"0", "300"});
    d.Punktlast("H", "S1", "F", "x", 300, 20);
    RahmenLauf lauf;
    Rechne(lauf, d);
    const LFErgebnisse& e = lauf.ergebnisse;
    // Slope-deflection, k = (Ib/L)/(Ic/h) = 0.6: base moment H h/2 (1+3k)/(1+6k),
    // sway H h^3 (2+3k) / (12 EI (1+6k)); kN, dm.
    const double k = 0.6, h = 30, hl = 20, ei = 3e5 * 31.25;
    Nahe(std::fabs(Knotenwert(e, "A", "M", "y")), 10 * hl * h / 2 * (1 + 3 * k) / (1 + 6 * k));
    Nahe(std::fabs(Knotenwert(e, "D", "M", "y")), 10 * hl * h / 2 * (1 + 3 * k) / (1 + 6 * k));
    Nahe(Knotenwert(e, "A", "F", "x"), -hl / 2);
    Nahe(Stabwert(e, "S2", "0", "u", "x", "rechts"), 10 * hl * std::pow(h, 3) * (2 + 3 * k) / (12 * ei * (1 + 6 * k)));
    EXPECT_DOUBLE_EQ(e.Staebe[0].Winkel, 90);
    EXPECT_DOUBLE_EQ(e.Staebe[1].Winkel, 0);
}

TEST(Punktlast, AmGelagertenEndeGehtSieInsAuflager)
{
    RahmenDokument d = Einfeldtraeger("300");
    d.lasten.clear();
    d.Punktlast("P", "S1", "F", "z", 1, 10);
    RahmenLauf lauf;
    Rechne(lauf, d);
    // No deck load: the support takes it, the member stays free of forces.
    Nahe(Knotenwert(lauf.ergebnisse, "A", "F", "z"), 10);
    EXPECT_TRUE(lauf.ergebnisse.Staebe[0].Positionen[1].Groessen.empty());
}

TEST(Fehler, SolverfehlerWirdGemeldetUndDerOrdnerEntfernt)
{
    char muster[] = "/tmp/rahmen-test-XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    RahmenDokument d = Einfeldtraeger("300");
    d.knoten.clear();
    d.Knoten("A", 0, 0, "011", "100");  // nothing holds x: a mechanism
    d.Knoten("B", 600, 0, "011", "000");
    RahmenLauf lauf;
    lauf.statik.Arbeitsordner = (std::string(muster) + "/").c_str();
    Rechne(lauf, d);
    EXPECT_NE(std::string(lauf.statik.SolverFehler).find("verschieblich"), std::string::npos);
    EXPECT_TRUE(lauf.ergebnisse.Staebe.empty());
    EXPECT_TRUE(std::filesystem::is_empty(muster));
    std::filesystem::remove_all(muster);
}

TEST(Fehler, ZustandOhneMaterialzustand)
{
    RahmenDokument d = Einfeldtraeger("300");
    d.zustaende += "<Zustand Name='Heiss'/>";
    RahmenLauf lauf;
    Rechne(lauf, d);
    EXPECT_NE(std::string(lauf.statik.SolverFehler).find("Zu wenige Zustände bei C25"), std::string::npos);
    EXPECT_TRUE(lauf.ergebnisse.Knoten.empty());
}

TEST(Rahmen, OhneLastenJederKnotenOhneGroessen)
{
    RahmenDokument d = Einfeldtraeger("300");
    d.lasten.clear();
    RahmenLauf lauf;
    Rechne(lauf, d);
    EXPECT_EQ(std::string(lauf.statik.SolverFehler), "");
    ASSERT_EQ(lauf.ergebnisse.Knoten.size(), 2u);
    for (const KnotenErgebnis& k : lauf.ergebnisse.Knoten)
        EXPECT_TRUE(k.Groessen.empty());
    ASSERT_EQ(lauf.ergebnisse.Staebe.size(), 1u);
    for (const PosErgebnis& p : lauf.ergebnisse.Staebe[0].Positionen)
        EXPECT_TRUE(p.Groessen.empty());
}

TEST(Fehler, TexteDerDreiCodes)
{
    struct Fall {
        int code;
        const char* solver;
        const char* text;
    };
    const Fall faelle[] = {
        {1, "",
         "<Fehler Text=\"Zu große Zahlen im Schnittkraftergebnis der Rahmenberechnung! Wenn möglich Lasten "
         "aufteilen!\"/>"},
        {2, "",
         "<Fehler Text=\"Zu große Zahlen im Verformungsergebnis der Rahmenberechnung! Querschnitt vergrößern!\"/>"},
        {3, "Knoten <1> & \"2\"",
         "<Fehler Text=\"Fehler in der Rahmenberechnung! Fehlermeldung: Knoten &lt;1&gt; &amp; &quot;2&quot;\"/>"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(RahmenFehlerText(f.code, f.solver), f.text);
}

TEST(Fehler, EingabenOhneGeometrie)
{
    struct Fall {
        const char* was;
        RahmenDokument dok;
        bool code3;
    };
    RahmenDokument ohneKnoten = Einfeldtraeger("300");
    ohneKnoten.knoten.clear();
    RahmenDokument fehlenderKnoten = Einfeldtraeger("300");
    fehlenderKnoten.staebe.clear();
    fehlenderKnoten.Stab("S1", "A", "X", {"0", "600"});
    RahmenDokument fehlenderQuerschnitt = Einfeldtraeger("300");
    fehlenderQuerschnitt.staebe.replace(fehlenderQuerschnitt.staebe.find("<Pos Name='300' x='300'"), 23,
                                        "<Pos Name='300' x='300' Querschnitt='Q9'");
    RahmenDokument ausDerEbene = Einfeldtraeger("300");
    ausDerEbene.knoten.replace(ausDerEbene.knoten.find("x='600' y='0'"), 13, "x='600' y='5'");
    const Fall faelle[] = {{"keine Knoten", ohneKnoten, true},
                           {"fehlender Knoten", fehlenderKnoten, true},
                           {"fehlender Querschnitt", fehlenderQuerschnitt, true},
                           {"Stab nicht in x-z", ausDerEbene, false}};
    for (const Fall& f : faelle) {
        RahmenLauf lauf;
        try {
            Rechne(lauf, f.dok);
            ADD_FAILURE() << f.was << ": angenommen";
        } catch (const SEH_TYPE& e) {
            EXPECT_TRUE(f.code3) << f.was;
            EXPECT_EQ(e.code, 3) << f.was;
        } catch (const std::runtime_error& e) {
            EXPECT_FALSE(f.code3) << f.was;
            EXPECT_NE(std::string(e.what()).find("x-z-Ebene"), std::string::npos) << f.was;
        }
    }
}

}  // namespace
