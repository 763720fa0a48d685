// Plate solutions against plate and beam theory: square and oblong plates, one-way slabs, symmetry, supports, shared
// factorisation.
#include "calc/statics/plate/PlattenLoesung.h"
#include "calc/statics/plate/PlattenFehler.h"
#include "calc/statics/plate/PlattenSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double Seite = 500;  // cm
constexpr double E = 3000;  // kN/cm2
constexpr double Dicke = 20;  // cm
constexpr double Druck = 0.001;  // kN/cm2
// Plate stiffness with the solution's Poisson's ratio 0.
constexpr double Steifigkeit = E * Dicke * Dicke * Dicke / 12;
// The accuracy asked of the mesh the program picks by default.
constexpr double Standardnetz = 0.02;
// What a 40 x 40 mesh reaches: its discretisation error is below 0.2 %.
constexpr double Feinnetz = 0.005;
// Values that differ by rounding only.
constexpr double Rundung = 1e-9;

PlattenNetz Rechteck(double lx, double ly, double netzweite, int fuss, int rechts, int kopf, int links)
{
    PlattenNetz netz;
    netz.Set(lx, ly, netzweite, fuss, rechts, kopf, links);
    return netz;
}

PlattenNetz Quadrat(int rand, int teilung = 10)
{
    return Rechteck(Seite, Seite, Seite / teilung, rand, rand, rand, rand);
}

PlattenLast Gleichlast(const PlattenNetz& netz, double druck = Druck, const char* name = "G")
{
    PlattenLast last(netz);
    last.Name = name;
    last.Verteilen({druck, 0, 0, netz.Lx, netz.Ly});
    return last;
}

int Knoten(const PlattenNetz& netz, int c, int r)
{
    return (r - 1) * (netz.ElementeX() + 1) + c;
}

int Mitte(const PlattenNetz& netz)
{
    return Knoten(netz, netz.ElementeX() / 2 + 1, netz.ElementeY() / 2 + 1);
}

double W(const PlattenLoesung& l, int knoten, double a)
{
    return -l.FemErgebnisListe("Durchbiegung")[knoten] / (Druck * std::pow(a, 4) / Steifigkeit);
}

double M(const PlattenLoesung& l, const char* liste, int knoten, double a)
{
    return l.FemErgebnisListe(liste)[knoten] / (100 * Druck * a * a);
}

struct Quadratfall {
    const char* fall;
    int rand;
    int teilung;
    double band;
    double w;  // centre deflection / (q a^4 / D)
    double mMitte;  // centre moment / (q a^2)
    double mRand;  // moment at the middle of an edge / (q a^2); 0 on a hinged edge; NaN: not checked
};

void Pruefe(const Quadratfall& f)
{
    SCOPED_TRACE(std::string(f.fall) + " " + std::to_string(f.teilung));
    const PlattenNetz netz = Quadrat(f.rand, f.teilung);
    const PlattenLoesung l(netz, Gleichlast(netz), E, Dicke);
    const int mitte = Mitte(netz);
    EXPECT_NEAR(W(l, mitte, Seite) / f.w, 1, f.band);
    EXPECT_NEAR(M(l, "MomentX", mitte, Seite) / f.mMitte, 1, f.band);
    EXPECT_NEAR(M(l, "MomentY", mitte, Seite) / f.mMitte, 1, f.band);
    const double rand = M(l, "MomentX", Knoten(netz, 1, f.teilung / 2 + 1), Seite);
    if (std::isnan(f.mRand))
        return;
    if (f.mRand != 0)
        EXPECT_NEAR(rand / f.mRand, 1, f.band);
    else
        EXPECT_NEAR(rand, 0, f.band * f.mMitte);
}

}  // namespace

// Timoshenko/Woinowsky-Krieger, Theory of Plates and Shells, tables 8 and 35, taken to nu = 0: deflections and
// clamped-edge moments do not depend on nu, a square plate's centre moment is (1 + nu) times its value at nu = 0.
TEST(PlattenLoesung, SquarePlatesMatchTheTablesOfPlateTheoryOnTheDefaultMesh)
{
    const Quadratfall faelle[] = {
        // The hinged edge's moment vanishes only as the mesh is refined (2 % of the span moment here).
        {"hinged", Gelenkig, 10, Standardnetz, 0.00406, 0.0479 / 1.3, std::nan("")},
        {"clamped", Eingespannt, 10, Standardnetz, 0.00126, 0.0231 / 1.3, -0.0513},
    };
    for (const Quadratfall& f : faelle)
        Pruefe(f);
}

// Navier's double series (hinged) and Taylor & Govindjee, Commun. Numer. Meth. Engng 20 (2004), clamped square
// plate: w = 0.00126532, centre moment 0.0229051 / 1.3 at nu = 0, edge moment -0.0513338.
TEST(PlattenLoesung, SquarePlatesConvergeToTheSeriesSolutions)
{
    const Quadratfall faelle[] = {
        {"hinged", Gelenkig, 40, Feinnetz, 0.00406235, 0.0368357, 0},
        {"clamped", Eingespannt, 40, Feinnetz, 0.00126532, 0.0229051 / 1.3, -0.0513338},
    };
    for (const Quadratfall& f : faelle)
        Pruefe(f);
}

// Timoshenko/Woinowsky-Krieger table 8, b/a = 2: w = 0.01013, Mx = 0.1017, My = 0.0464 at nu = 0.3, that is
// Mx = (0.1017 - 0.3 * 0.0464) / 0.91 = 0.0965 and My = (0.0464 - 0.3 * 0.1017) / 0.91 = 0.0175 at nu = 0.
TEST(PlattenLoesung, OblongHingedPlateCarriesMostOfItsLoadAcrossTheShortSpan)
{
    const PlattenNetz netz = Rechteck(Seite, 2 * Seite, Seite / 10, Gelenkig, Gelenkig, Gelenkig, Gelenkig);
    const PlattenLoesung l(netz, Gleichlast(netz), E, Dicke);
    const int mitte = Mitte(netz);
    EXPECT_NEAR(W(l, mitte, Seite) / 0.01013, 1, Standardnetz);
    EXPECT_NEAR(M(l, "MomentX", mitte, Seite) / 0.0965, 1, Standardnetz);
    EXPECT_NEAR(M(l, "MomentY", mitte, Seite) / 0.0175, 1, Standardnetz);
}

// Beam theory with nu = 0 (a strip of the slab is a beam of stiffness D): simply supported span
// w = 5 q L^4 / (384 D), M = q L^2 / 8; cantilever w = q L^4 / (8 D), M = -q L^2 / 2 at the support.
TEST(PlattenLoesung, OneWaySlabsAreBeams)
{
    struct Fall {
        const char* fall;
        PlattenNetz netz;
        int feldknoten;  // column of the node whose deflection is checked
        int momentknoten;  // column of the node whose moment is checked
        double w;
        double m;
    };
    const double L = Seite;
    const Fall faelle[] = {
        {"two hinged edges", Rechteck(L, 200, 50, Frei, Gelenkig, Frei, Gelenkig), 6, 6, 5.0 / 384, 1.0 / 8},
        {"clamped and free", Rechteck(L, 200, 50, Frei, Frei, Frei, Eingespannt), 11, 1, 1.0 / 8, -1.0 / 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        const PlattenLoesung l(f.netz, Gleichlast(f.netz), E, Dicke);
        for (int r = 1; r <= f.netz.ElementeY() + 1; ++r) {
            SCOPED_TRACE(r);
            EXPECT_NEAR(W(l, Knoten(f.netz, f.feldknoten, r), L) / f.w, 1, Standardnetz);
            EXPECT_NEAR(M(l, "MomentX", Knoten(f.netz, f.momentknoten, r), L) / f.m, 1, Standardnetz);
            EXPECT_NEAR(M(l, "MomentY", Knoten(f.netz, f.momentknoten, r), L), 0, Standardnetz * std::fabs(f.m));
        }
    }
}

TEST(PlattenLoesung, HingedSquareIsSymmetricAboutBothCentreLinesAndLiftsOffAtItsCorners)
{
    const PlattenNetz netz = Quadrat(Gelenkig);
    const PlattenLoesung l(netz, Gleichlast(netz), E, Dicke);
    const int n = netz.ElementeX() + 1;
    const auto& w = l.FemErgebnisListe("Durchbiegung");
    const auto& mx = l.FemErgebnisListe("MomentX");
    const auto& my = l.FemErgebnisListe("MomentY");
    const auto& mxy = l.FemErgebnisListe("MomentXY");
    const double skala = std::fabs(w[Mitte(netz)]);
    const double mskala = std::fabs(mx[Mitte(netz)]);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            SCOPED_TRACE(std::to_string(c) + "/" + std::to_string(r));
            const int k = Knoten(netz, c, r);
            const int spiegelX = Knoten(netz, n + 1 - c, r);
            const int spiegelY = Knoten(netz, c, n + 1 - r);
            const int gedreht = Knoten(netz, r, c);
            EXPECT_NEAR(w[k], w[spiegelX], Rundung * skala);
            EXPECT_NEAR(w[k], w[spiegelY], Rundung * skala);
            EXPECT_NEAR(mx[k], mx[spiegelX], Rundung * mskala);
            EXPECT_NEAR(mx[k], mx[spiegelY], Rundung * mskala);
            EXPECT_NEAR(mx[k], my[gedreht], Rundung * mskala);
            EXPECT_NEAR(mxy[k], -mxy[spiegelX], Rundung * mskala);
            const bool rand = r == 1 || r == n || c == 1 || c == n;
            if (rand)
                EXPECT_EQ(w[k], 0);
            else
                EXPECT_LT(w[k], 0);
            EXPECT_GE(std::fabs(w[Mitte(netz)]), std::fabs(w[k]));
        }
    for (int ecke : {Knoten(netz, 1, 1), Knoten(netz, n, 1), Knoten(netz, n, n), Knoten(netz, 1, n)})
        EXPECT_GT(l.FemErgebnisListe("Abhebekraft")[ecke], 0);
}

TEST(PlattenLoesung, LoadsSharingOneFactorisationGiveTheResultsOfSeparateSolutions)
{
    const PlattenNetz netz = Rechteck(600, 400, 50, Eingespannt, Gelenkig, Frei, Gelenkig);
    PlattenLast punkt(netz);
    punkt.Name = "P";
    punkt.Verteilen({5, 210, 120, 0, 0});
    const PlattenLast gleich = Gleichlast(netz, 0.002, "G");
    const PlattenSystem system(netz, E, Dicke);
    for (const PlattenLast* last : {static_cast<const PlattenLast*>(&punkt), &gleich}) {
        const PlattenLoesung geteilt(system, *last, E, Dicke);
        const PlattenLoesung eigen(netz, *last, E, Dicke);
        EXPECT_EQ(std::string(geteilt.Name), std::string(last->Name));
        for (const FemErgebnisArt& art : FemErgebnisArten) {
            SCOPED_TRACE(art.Name);
            const auto& a = geteilt.FemErgebnisListe(art.Name);
            const auto& b = eigen.FemErgebnisListe(art.Name);
            ASSERT_EQ(a.size(), static_cast<std::size_t>(netz.AnzahlKnoten()) + 1);
            for (std::size_t k = 1; k < a.size(); ++k)
                EXPECT_EQ(a[k], b[k]);
        }
    }
}

TEST(PlattenLoesung, PlatesThatCanMoveOrHaveNoStiffnessAreRefused)
{
    struct Fall {
        const char* fall;
        PlattenNetz netz;
        double e;
        double dicke;
        const char* text;
    };
    const Fall faelle[] = {
        {"all edges free", Rechteck(500, 400, 50, Frei, Frei, Frei, Frei), E, Dicke, "nicht ausreichend gelagert"},
        {"one hinged edge", Rechteck(500, 400, 50, Gelenkig, Frei, Frei, Frei), E, Dicke, "nicht ausreichend gelagert"},
        {"no modulus", Quadrat(Gelenkig), 0, Dicke, "keine Steifigkeit"},
        {"no thickness", Quadrat(Gelenkig), E, 0, "keine Steifigkeit"},
        {"modulus not a number", Quadrat(Gelenkig), std::nan(""), Dicke, "keine Steifigkeit"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        try {
            PlattenSystem system(f.netz, f.e, f.dicke);
            ADD_FAILURE() << "solved";
        } catch (const PlattenFehler& fehler) {
            EXPECT_NE(std::string(fehler.what()).find(f.text), std::string::npos) << fehler.what();
        }
    }
}

TEST(PlattenLoesung, SupportsHoldTheirFreedomsAndTheBandCoversEveryCoupling)
{
    // 2 x 2 elements: 9 nodes, 27 equations, element span 4, 15 stored diagonals.
    const PlattenSystem system(Rechteck(100, 100, 50, Gelenkig, Eingespannt, Frei, Frei), E, Dicke);
    EXPECT_EQ(system.Gleichungen(), 27);
    EXPECT_EQ(system.Bandbreite(), 15);
    // Bottom row hinged, right column clamped: nodes 1, 2, 3, 6, 9; corner 3 clamped by the right edge.
    const std::vector<int> gehalten = {1, 2, 4, 5, 7, 8, 9, 16, 17, 18, 25, 26, 27};
    EXPECT_EQ(system.GehalteneGleichungen(), gehalten);
    PlattenLast last(system.Netz());
    last.Verteilen({0.001, 0, 0, 100, 100});
    const std::vector<double> u = system.Verschiebungen(last);
    for (int g : gehalten)
        EXPECT_EQ(u[g], 0) << g;
    EXPECT_GT(u[3 * 7 - 2], 0);  // the free corner moves with the pressure
}
