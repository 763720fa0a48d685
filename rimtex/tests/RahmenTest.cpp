// The frame solver against closed forms: simply supported, cantilever,
// continuous beam and portal frame, the sign and axis convention, the cache.
#include "rimtex/Rahmen.h"
#include "TestDeck.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Closed forms are met to this share of the value.
constexpr double Relativ = 1e-6;

void Nahe(double ist, double soll)
{
    EXPECT_NEAR(ist, soll, Relativ * std::fabs(soll)) << "soll " << soll;
}

enum Block { Elemente, Schnitt, LokalU, Achsen, Reaktionen, Verformungen };

// 30/50 rectangle, E 30 000 N/mm2, in kN and dm.
TestRahmen Rechteck()
{
    TestRahmen r;
    r.querschnitt = {15, 20, 31.25, 11.25, 0, 0};
    return r;
}

constexpr std::array<int, 6> Festlager {1, 1, 1, 1, 0, 0};
constexpr std::array<int, 6> Loslager {0, 1, 1, 0, 0, 0};

// L = 60 dm, midspan node 3 numbered after the ends, q = 2 kN/dm downwards.
TestRahmen Einfeldtraeger(bool umgekehrt, double winkel)
{
    TestRahmen r = Rechteck();
    r.knoten = {{0, 0, 0}, {60, 0, 0}, {30, 0, 0}};
    r.lager = {{1, Festlager}, {2, Loslager}};
    if (umgekehrt)
        r.elemente = {{2, 3, winkel}, {3, 1, winkel}};
    else
        r.elemente = {{1, 3, winkel}, {3, 2, winkel}};
    return r;
}

Ausgabe Gleichlast(const TestRahmen& r, double q)
{
    TestLasten l;
    for (std::size_t e = 1; e <= r.elemente.size(); ++e)
        l.Strecke(static_cast<int>(e), 3, -q, -q);
    return RufeCalcBeam(l.Deck(r.Basis()));
}

TEST(Einfeldtraeger, DurchbiegungAuflagerUndMomentNachGeschlossenerForm)
{
    const TestRahmen r = Einfeldtraeger(false, 0);
    const Ausgabe a = Gleichlast(r, 2);
    ASSERT_EQ(a.fehler, "");
    ASSERT_EQ(a.bloecke.size(), 6u);
    const double q = 2, l = 60, ei = 3e5 * 31.25;
    // w = 5 q L^4 / (384 EI), support rotation q L^3 / (24 EI)
    Nahe(a.bloecke[Verformungen][2].werte[2], -5 * q * std::pow(l, 4) / (384 * ei));
    Nahe(a.bloecke[Verformungen][0].werte[4], q * std::pow(l, 3) / (24 * ei));
    Nahe(a.bloecke[Verformungen][1].werte[4], -q * std::pow(l, 3) / (24 * ei));
    for (const Zeile& z : a.bloecke[Reaktionen])
        Nahe(z.werte[2], q * l / 2);
    // Section forces: sagging moment q L^2 / 8 positive, shear q L / 2 at the left end.
    const Zeile& e1 = a.bloecke[Schnitt][0];
    const Zeile& e2 = a.bloecke[Schnitt][1];
    Nahe(e1.werte[2], q * l / 2);
    Nahe(e1.werte[10], q * l * l / 8);
    Nahe(e2.werte[4], q * l * l / 8);
    Nahe(e2.werte[8], -q * l / 2);
}

TEST(Einfeldtraeger, SchubflaechenFuegenDenSchubanteilHinzu)
{
    TestRahmen r = Einfeldtraeger(false, 0);
    r.querschnitt[4] = r.querschnitt[5] = 15.0 * 5 / 6;
    const Ausgabe a = Gleichlast(r, 2);
    ASSERT_EQ(a.fehler, "");
    const double q = 2, l = 60, ei = 3e5 * 31.25, gas = r.G * 12.5;
    // Timoshenko: 5 q L^4 / (384 EI) + q L^2 / (8 G As)
    Nahe(a.bloecke[Verformungen][2].werte[2], -(5 * q * std::pow(l, 4) / (384 * ei) + q * l * l / (8 * gas)));
    Nahe(a.bloecke[Schnitt][0].werte[10], q * l * l / 8);
}

// The same beam defined from its other end: at angle 0 local z stays up (the
// program's frame), at 180 degrees it points down.
TEST(Einfeldtraeger, VonDerAnderenSeiteDefiniert)
{
    struct Fall {
        double winkel;
        double e3z;  // local z of the first element
        double momentVz;  // sign of the midspan moment
    };
    for (const Fall f : {Fall {0, 1, 1}, Fall {180, -1, -1}}) {
        const Ausgabe a = Gleichlast(Einfeldtraeger(true, f.winkel), 2);
        ASSERT_EQ(a.fehler, "");
        EXPECT_NEAR(a.bloecke[Achsen][0].werte[0], -1, Relativ);
        EXPECT_NEAR(a.bloecke[Achsen][0].werte[8], f.e3z, Relativ);
        Nahe(a.bloecke[Schnitt][0].werte[10], f.momentVz * 900);
        Nahe(a.bloecke[Verformungen][2].werte[2], -0.036);
        for (const Zeile& z : a.bloecke[Reaktionen])
            Nahe(z.werte[2], 60);
    }
}

TEST(Kragarm, Spitzenlasten)
{
    TestRahmen r = Rechteck();
    r.knoten = {{0, 0, 0}, {40, 0, 0}};
    r.lager = {{1, Eingespannt}};
    r.elemente = {{1, 2}};
    const double l = 40, e = r.E, g = r.G;
    struct Fall {
        int freiheit;
        double last, soll;
    };
    const Fall faelle[] = {
        {1, 10, 10 * l / (e * 15)},  // P L / EA
        {2, 10, 10 * std::pow(l, 3) / (3 * e * 11.25)},  // P L^3 / 3 EI3
        {3, -10, -10 * std::pow(l, 3) / (3 * e * 31.25)},  // P L^3 / 3 EI2
        {4, 5, 5 * l / (g * 20)},  // T L / G It
    };
    for (const Fall& f : faelle) {
        TestLasten lasten;
        lasten.Knoten(2, f.freiheit, f.last);
        const Ausgabe a = RufeCalcBeam(lasten.Deck(r.Basis()));
        ASSERT_EQ(a.fehler, "");
        Nahe(a.bloecke[Verformungen][1].werte[f.freiheit - 1], f.soll);
        Nahe(a.bloecke[Reaktionen][0].werte[f.freiheit - 1], -f.last);
    }
    // Downward tip load: clamping moment -P L about y, hogging section moment.
    TestLasten lasten;
    lasten.Knoten(2, 3, -10);
    const Ausgabe a = RufeCalcBeam(lasten.Deck(r.Basis()));
    Nahe(a.bloecke[Reaktionen][0].werte[4], -400);
    Nahe(a.bloecke[Schnitt][0].werte[2], 10);
    Nahe(a.bloecke[Schnitt][0].werte[4], -400);
    Nahe(a.bloecke[Verformungen][1].werte[4], 10 * l * l / (2 * e * 31.25));
}

TEST(Durchlauftraeger, ZweiGleicheFelder)
{
    TestRahmen r = Rechteck();
    r.knoten = {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}};
    r.lager = {{1, Festlager}, {2, Loslager}, {3, Loslager}};
    r.elemente = {{1, 2}, {2, 3}};
    const double q = 3, l = 50;
    const Ausgabe a = Gleichlast(r, q);
    ASSERT_EQ(a.fehler, "");
    // Support moment -q L^2 / 8, reactions 3/8, 10/8, 3/8 q L.
    Nahe(a.bloecke[Schnitt][0].werte[10], -q * l * l / 8);
    Nahe(a.bloecke[Schnitt][1].werte[4], -q * l * l / 8);
    Nahe(a.bloecke[Reaktionen][0].werte[2], 3 * q * l / 8);
    Nahe(a.bloecke[Reaktionen][1].werte[2], 10 * q * l / 8);
    Nahe(a.bloecke[Reaktionen][2].werte[2], 3 * q * l / 8);
}

// A portal 30 high and 50 wide, clamped at both feet, under 20 sideways at its left head; its right column drawn
// from its foot (node 4) or from its head (node 3).
Ausgabe Rahmenecke(bool rechteStuetzeVomKopf)
{
    TestRahmen r = Rechteck();
    r.querschnitt[0] = 1e6;  // axially rigid, as the slope-deflection method assumes
    r.knoten = {{0, 0, 0}, {0, 0, 30}, {50, 0, 30}, {50, 0, 0}};
    r.lager = {{1, Eingespannt}, {4, Eingespannt}};
    r.elemente = {{1, 2}, {2, 3}, rechteStuetzeVomKopf ? TestRahmen::Element {3, 4} : TestRahmen::Element {4, 3}};
    TestLasten lasten;
    lasten.Knoten(2, 1, 20);
    return RufeCalcBeam(lasten.Deck(r.Basis()));
}

TEST(Rahmenecke, EingespannterRahmenUnterHorizontallast)
{
    const double h = 30, l = 50, hl = 20, ei = Rechteck().E * 31.25;
    const Ausgabe a = Rahmenecke(false);
    ASSERT_EQ(a.fehler, "");
    // Slope-deflection, k = (Ib/L)/(Ic/h): base H h/2 (1+3k)/(1+6k), top H h/2 3k/(1+6k),
    // sway H h^3 (2+3k) / (12 EI (1+6k)).
    const double k = h / l;
    const double fuss = hl * h / 2 * (1 + 3 * k) / (1 + 6 * k);
    const double kopf = hl * h / 2 * 3 * k / (1 + 6 * k);
    const double sway = hl * std::pow(h, 3) * (2 + 3 * k) / (12 * ei * (1 + 6 * k));
    Nahe(a.bloecke[Verformungen][1].werte[0], sway);
    Nahe(a.bloecke[Verformungen][2].werte[0], sway);
    for (const Zeile& z : a.bloecke[Reaktionen]) {
        Nahe(z.werte[0], -hl / 2);
        Nahe(std::fabs(z.werte[4]), fuss);
    }
    Nahe(std::fabs(a.bloecke[Schnitt][0].werte[10]), kopf);
    Nahe(std::fabs(a.bloecke[Schnitt][1].werte[4]), kopf);
    // A vertical column: local y is global Y, local z is -X.
    const std::vector<double> achsen {0, 0, 1, 0, 1, 0, -1, 0, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(a.bloecke[Achsen][0].werte[i], achsen[i], Relativ);
}

// A column drawn from its head keeps local z along -X and turns local y to -Y: the same system, and at each end the
// section forces of the column drawn from its foot, with the shear Vz and the moment Mz, which follow the run of the
// axis, reversed.
TEST(Rahmenecke, StuetzeVomKopfGezeichnet)
{
    const Ausgabe fuss = Rahmenecke(false), kopf = Rahmenecke(true);
    ASSERT_EQ(fuss.fehler, "");
    ASSERT_EQ(kopf.fehler, "");
    const std::vector<double> achsen {0, 0, -1, 0, -1, 0, -1, 0, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(kopf.bloecke[Achsen][2].werte[i], achsen[i], Relativ);
    for (const Block b : {Reaktionen, Verformungen})
        for (std::size_t z = 0; z < fuss.bloecke[b].size(); ++z)
            for (std::size_t i = 0; i < fuss.bloecke[b][z].werte.size(); ++i)
                EXPECT_NEAR(kopf.bloecke[b][z].werte[i], fuss.bloecke[b][z].werte[i], 1e-9) << b << " " << z;
    const std::vector<double>& vomFuss = fuss.bloecke[Schnitt][2].werte;
    const std::vector<double>& vomKopf = kopf.bloecke[Schnitt][2].werte;
    const int vorzeichen[6] = {1, 1, -1, 1, 1, -1};  // N, Vy, Vz, Mx, My, Mz
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(vomKopf[k], vorzeichen[k] * vomFuss[6 + k], 1e-9) << k;
        EXPECT_NEAR(vomKopf[6 + k], vorzeichen[k] * vomFuss[k], 1e-9) << k;
    }
    EXPECT_GT(std::fabs(vomFuss[4]), 1);
}

TEST(Ausgabe, SechsBloeckeMitIhrenZeilen)
{
    const TestRahmen r = Einfeldtraeger(false, 0);
    const Ausgabe a = Gleichlast(r, 2);
    ASSERT_EQ(a.bloecke.size(), 6u);
    const std::size_t soll[6] = {2, 2, 2, 2, 2, 3};
    const std::size_t werte[6] = {3, 12, 12, 9, 6, 6};
    for (int b = 0; b < 6; ++b) {
        ASSERT_EQ(a.bloecke[b].size(), soll[b]) << "Block " << b + 1;
        for (const Zeile& z : a.bloecke[b])
            EXPECT_EQ(z.werte.size(), werte[b]) << "Block " << b + 1;
    }
    // Every number in the program's own syntax: no locale, no NaN.
    EXPECT_EQ(a.text.find(','), std::string::npos);
    EXPECT_EQ(a.text.find("nan"), std::string::npos);
}

TEST(Vorrat, GleicheErgebnisseWieNeuberechnung)
{
    const TestRahmen r1 = Einfeldtraeger(false, 0);
    TestRahmen r2 = r1;
    r2.querschnitt[2] = 40;
    TestLasten a, b;
    a.Strecke(1, 3, -2, -1);
    b.Knoten(3, 3, -7);
    b.Knoten(3, 2, 1.5);
    for (const std::string& deck :
         {a.Deck(r1.Basis()), b.Deck(r1.Basis()), b.Deck(r2.Basis()), a.Deck(r1.Basis()), a.Deck(r1.Basis())}) {
        const Ausgabe aus = RufeCalcBeam(deck);
        ASSERT_EQ(aus.fehler, "");
        EXPECT_EQ(aus.text, rimtex::Berechne(deck));
    }
}

}  // namespace
