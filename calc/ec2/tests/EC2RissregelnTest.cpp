// Crack-control rules: the minimum reinforcement of webs and flanges, the rules a section gets and
// their result tables.
#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/EC2Material.h"
#include "calc/ec2/EC2Toleranz.h"
#include "calc/ec2/tests/Ergebnistabellen.h"
#include "calc/ec2/tests/Querschnittsbeispiel.h"
#include "calc/sections/berQuerBalken.h"
#include "calc/sections/berQuerFlansch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using B1992::RissBew;

// Half a unit in the second decimal, the precision to which the hand values such as 25.53 kN/cm²
// and 2.72 cm² are given.
constexpr double genau = 0.005;

// Builds a rule from its inputs alone, in kN and cm: f_ck 3.0 is 30 MPa, w_k 0.03 is 0.3 mm, E_s
// 20000 is 200000 MPa. Nothing is computed yet. The caller has to run Berechne before reading
// results, and has to set A_s,vorh or F_cr itself where a test needs them.
template <class Regel> Regel Zone(double fck, double wk, double ds, double Act, double h)
{
    Regel r;
    r.Werte[RissBew::fck] = fck;
    r.Werte[RissBew::wk] = wk;
    r.Werte[RissBew::ds] = ds;
    r.Werte[RissBew::Act] = Act;
    r.Werte[RissBew::h] = h;
    r.Werte[RissBew::Es] = 20000;
    return r;
}

// Copies into a std::string so that the comparisons below look at the characters and not at
// pointers, and a failure prints both texts.
std::string Text(const Ttext& t)
{
    return static_cast<const char*>(t);
}

}  // namespace

// Hand calculation to EN 1992-1-1 7.3.2 (7.1), (7.2) with f_ct,eff = f_ctm of Table 3.1: for C30/37
// f_ctm = 0.3 x 30^(2/3) = 2.8965 MPa; sigma_s = sqrt(f_ct,eff 6 w_k E_s / d_s).
TEST(RissBewSteg, MinimumReinforcementOfAWebFollowsTheMeanStress)
{
    struct Fall {
        const char* was;
        double fck, h, sigmac;
        double kc, sigmas, AsErf;
    };
    const Fall faelle[] = {
        // f_ck 3.0, w_k 0.03, d_s 1.6, A_ct 600: sigma_s 25.53, k_c 0.40, A_s,erf 2.72.
        {"pure bending", 3.0, 60, 0, 0.40, 25.53, 2.72},
        // Tension: k_1 = 2h*/(3h) = 0.667, k_c = 0.4 (1 + 1 / (0.667 x 2.8965)) = 0.607.
        {"axial tension", 3.0, 60, -0.1, 0.6071, 25.53, 4.13},
        {"tension capped at 1.0", 3.0, 60, -1.0, 1.0, 25.53, 6.81},
        // Compression: k_1 = 1.5, k_c = 0.4 (1 - 2 / (1.5 x 2.8965)) = 0.2159.
        {"axial compression", 3.0, 60, 0.2, 0.2159, 25.53, 1.47},
        // h > 1 m: h* = 100, k_c = 0.4 (1 - 2 / (1.5 x 1.5 x 2.8965)) = 0.2772; k stays 1.0.
        {"deep web", 3.0, 150, 0.2, 0.2772, 25.53, 1.89},
        // C50/60: f_ctm = 0.3 x 50^(2/3) = 4.0716 MPa, sigma_s = sqrt(0.40716 x 2250) = 30.27.
        {"C50 still the power law", 5.0, 60, 0, 0.40, 30.27, 3.23},
        // C55/67: f_ctm = 2.12 ln(1 + 6.3) = 4.2143 MPa, sigma_s = sqrt(0.42143 x 2250) = 30.79.
        {"C55 logarithmic", 5.5, 60, 0, 0.40, 30.79, 3.28},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // w_k, d_s and A_ct are the same in each row, so sigma_s changes with f_ck alone, while h
        // and the mean stress act through k_c.
        auto r = Zone<B1992::RissBewSteg>(f.fck, 0.03, 1.6, 600, f.h);
        // The mean stress is negative in tension, in kN/cm²: -0.1 is 1 MPa of tension and raises
        // k_c above 0.4, +0.2 is 2 MPa of compression and lowers it.
        r.Berechne(f.sigmac);
        EXPECT_NEAR(r.Beiwert(), f.kc, 0.0005);
        EXPECT_NEAR(r.sigmaS(), f.sigmas, genau);
        // A_s,erf = k_c k f_ct,eff A_ct / sigma_s. For the axial tension row this is 0.6071 x 1.0
        // x 0.28965 x 600 / 25.53 = 4.13 cm².
        EXPECT_NEAR(r.Werte[RissBew::AsErf], f.AsErf, genau);
        EXPECT_EQ(r.k(), 1.0);
        EXPECT_EQ(r.Werte[RissBew::sigmac], f.sigmac);
    }
}

// EN 1992-1-1 (7.3): k_c = 0.9 F_cr / (A_ct f_ct,eff) >= 0.5; A_ct f_ct,eff = 600 x 0.28965 = 173.79 kN.
TEST(RissBewGurt, FlangeFactorFromTheCrackingForceWithItsLowerBound)
{
    // The three forces sit on both sides of the bound: 0.9 x 50 / 173.79 = 0.259 is lifted to 0.5,
    // 120 gives 0.6215 as calculated, and 200 gives 1.0357, which shows that the flange factor is
    // not capped at 1.0 as the web factor is.
    struct Fall {
        double Fcr, kc;
    };
    for (const Fall& f : {Fall {50, 0.5}, Fall {120, 0.6215}, Fall {200, 1.0357}}) {
        SCOPED_TRACE(f.Fcr);
        auto r = Zone<B1992::RissBewGurt>(3.0, 0.03, 1.6, 600, 20);
        r.Werte[RissBew::Fcr] = f.Fcr;
        // A strong tension is passed on purpose. In a web it would drive k_c to its cap of 1.0, so
        // the expected factors hold only if the flange ignores the argument.
        r.Berechne(-5.0);
        EXPECT_NEAR(r.Beiwert(), f.kc, 0.0005);
        EXPECT_NEAR(r.Werte[RissBew::AsErf], f.kc * 0.28965 * 600 / 25.53, 0.01);
        // The flange takes no mean stress.
        EXPECT_EQ(r.Werte[RissBew::sigmac], 0);
    }
}

// With A_ct = 0 the flange formula would divide by zero. The exact comparison with 0 also catches
// a NaN, which is equal to nothing.
TEST(RissBew, ZoneWithoutConcreteInTensionNeedsNothing)
{
    auto steg = Zone<B1992::RissBewSteg>(3.0, 0.03, 1.6, 0, 60);
    steg.Berechne(0);
    EXPECT_EQ(steg.Werte[RissBew::AsErf], 0);
    auto gurt = Zone<B1992::RissBewGurt>(3.0, 0.03, 1.6, 0, 20);
    gurt.Berechne(0);
    EXPECT_EQ(gurt.Werte[RissBew::AsErf], 0);
}

// The second argument of ErgXML is the level of detail: 0 gives the utilisation alone, 2 adds the
// formula and its help text, 3 adds the list of values. As long as no provided area is set, the
// utilisation reads 9999.
TEST(RissBew, ResultTableShowsUtilisationFormulaAndTheRulesOwnValues)
{
    auto steg = Zone<B1992::RissBewSteg>(3.0, 0.03, 1.6, 600, 60);
    steg.Berechne(0);
    EXPECT_EQ(Text(steg.ErgXML("T18_0", 0)),
              "<Erg Name='T18_0'><Detailstufe>0</Detailstufe><Ausnutzung>9999</Ausnutzung></Erg>");
    // Twice the required 2.72, so the utilisation becomes 0.50. Berechne is not run again: the
    // table takes the provided area at the time it is written.
    steg.Werte[RissBew::AsVorh] = 5.44;
    EXPECT_EQ(Text(steg.ErgXML("T18_0", 2)),
              "<Erg Name='T18_0'><Detailstufe>2</Detailstufe><Ausnutzung>0.50</Ausnutzung><Formel>2.72 / 5.44 "
              "=</Formel><HilfeFormel><Text>Mindestbewehrung für die Begrenzung der Rissbreite Abschnitt "
              "7.3.2</Text></HilfeFormel></Erg>");
    // At level 3 only the beginning and the end of the value list are compared, so the entries
    // between them can change without failing this test.
    const std::string info = Text(steg.ErgXML("T18_0", 3));
    EXPECT_NE(info.find("<Info>A<T>s,erf</T> = 2.72 cm<H>2</H>; A<T>s,vorh</T> = 5.44 cm<H>2</H>; h = 60.00 cm; "),
              std::string::npos);
    EXPECT_NE(info.find("f<T>ct,eff</T> = 0.29 kN/cm<H>2</H>; k<T>c</T> = 0.40 ; k = 1.00 ; "
                        "<SZ>sigma</SZ><T>s</T> = 25.53 kN/cm<H>2</H>; <SZ>sigma</SZ><T>c</T> = 0.00 "
                        "kN/cm<H>2</H>; </Info><HilfeInfo></HilfeInfo></Erg>"),
              std::string::npos);

    // The flange lists F_cr where the web lists sigma_c, and leaves out f_ck. Its k_c of 0.62 is
    // 0.9 x 120 / 173.79 = 0.6215 rounded.
    auto gurt = Zone<B1992::RissBewGurt>(3.0, 0.03, 1.6, 600, 20);
    gurt.Werte[RissBew::Fcr] = 120;
    gurt.Berechne(0);
    const std::string g = Text(gurt.ErgXML("T18_4", 3));
    EXPECT_EQ(g.find("f<T>ck</T>"), std::string::npos);
    EXPECT_EQ(g.find("<SZ>sigma</SZ><T>c</T>"), std::string::npos);
    EXPECT_NE(g.find("k<T>c</T> = 0.62 ; k = 1.00 ; F<T>cr</T> = 120.00 kN; <SZ>sigma</SZ><T>s</T> = 25.53"),
              std::string::npos);
}

namespace {

// One member type with the rule names it should get. The names stand in the order in which the
// rule container is traversed, because the whole lists are compared.
struct Bauteilfall {
    const char* was;
    const char* bauteil;
    const char* querschnitt;
    bool gurtNW;
    std::vector<std::string> regeln;
};

// The caller owns the returned section, and the callers here hold it in a unique_ptr. Any name
// other than "Plattenbalken" gives the plain rectangle.
berQuer* Querschnitt(const char* typ)
{
    berQuer* q = nullptr;
    if (std::string(typ) == "Plattenbalken") {
        auto* p = new berQuerPlattenbalken;
        p->b = 30;
        p->h = 60;
        p->b1 = 50;
        p->b2 = 70;
        p->hf1 = 15;
        p->hf2 = 20;
        q = p;
    } else {
        auto* p = new berQuerBalken;
        p->b = 30;
        p->h = 60;
        q = p;
    }
    // Both shapes get the same centroid and extents, set by hand. The expected reference points
    // are measured from these extents and not from the widths alone, so changing them shifts the
    // expected values of the zone test.
    q->Schwerpunkt = {0, 0};
    q->Min = {-80, -30};
    q->Max = {100, 30};
    return q;
}

// One group of five bars, each with its own area and diameter, so that the sum and the diameter
// found in a rule tell which bars it took.
BewGruppen Bewehrung()
{
    BewGruppen b;
    BewGruppe g;
    g.Material.Em = 20000;
    auto stab = [](double x, double y, double As, double ds) {
        Einzelstab s;
        s.x = x;
        s.y = y;
        s.Asv = As;
        s.ds = ds;
        return s;
    };
    // The two lower bars belong to T18_0. Of the upper ones, the bar at x = 0 goes to T18_1, the
    // one at -40 to the flange rule T18_4 and the one at +40 to T18_5.
    g.Staebe = {stab(-10, -25, 3.14, 2.0), stab(10, -25, 2.01, 1.6), stab(0, 25, 1.13, 1.2), stab(-40, 25, 0.79, 1.0),
                stab(40, 25, 0.50, 0.8)};
    b.Gruppen.push_back(g);
    return b;
}

}  // namespace

// The bars are the same in each case, so the differences come from the member type, the section
// type and the flange switch: a column gets no rule in spite of its bars, and a T-beam without the
// switch gets the same rules as a plain beam.
TEST(EC2Bemessung, RissBewAnlegenMakesOneRulePerTensionZoneOfTheMember)
{
    const Bauteilfall faelle[] = {
        {"beam", "Träger", "Balken", true, {"T18_0", "T18_1"}},
        {"column", "Stütze", "Balken", true, {}},
        {"wall", "Wand", "Balken", true, {"T18_6", "T18_7"}},
        {"T-beam with flanges", "Träger", "Plattenbalken", true, {"T18_0", "T18_1", "T18_4", "T18_5"}},
        {"T-beam without flanges", "Träger", "Plattenbalken", false, {"T18_0", "T18_1"}},
    };
    EC2Material beton;
    beton.fk = 3.0;
    const double wk = 0.03;
    for (const Bauteilfall& f : faelle) {
        SCOPED_TRACE(f.was);
        EC2Bemessung b;
        b.Bauteil = f.bauteil;
        std::unique_ptr<berQuer> q(Querschnitt(f.querschnitt));
        b.RissBewAnlegen(&wk, *q, beton, Bewehrung(), f.gurtNW);
        std::vector<std::string> namen;
        for (const auto& [name, regel] : b.RissBew)
            namen.push_back(Text(name));
        EXPECT_EQ(namen, f.regeln);
    }
}

TEST(EC2Bemessung, RissBewAnlegenTakesBarsWidthsAndReferencePointsOfEachZone)
{
    EC2Material beton;
    beton.fk = 3.0;
    const double wk = 0.03;
    EC2Bemessung b;
    b.Bauteil = "Träger";
    std::unique_ptr<berQuer> q(Querschnitt("Plattenbalken"));
    b.RissBewAnlegen(&wk, *q, beton, Bewehrung(), true);
    struct Erwartet {
        const char* name;
        int bereich;
        double b, h, As, ds, x, y;
    };
    // A_s is the sum over the zone and d_s its largest diameter: T18_0 has 3.14 + 2.01 = 5.15 and
    // 2.0, not 1.6. For a flange, b is its width and h its thickness, and the reference point is
    // its middle: x = -80 + 50 / 2 = -55, y = 30 - 15 / 2 = 22.5.
    const Erwartet erwartet[] = {
        {"T18_0", 2, 30, 60, 5.15, 2.0, 0, -30 + 30},
        {"T18_1", 2, 30, 60, 1.13, 1.2, 0, -30 + 30},
        {"T18_4", 0, 50, 15, 0.79, 1.0, -80 + 25, 30 - 7.5},
        {"T18_5", 4, 70, 20, 0.50, 0.8, 100 - 35, 30 - 10},
    };
    for (const Erwartet& e : erwartet) {
        SCOPED_TRACE(e.name);
        const RissBew& r = *b.RissBew.at(Ttext(e.name)).get();
        EXPECT_EQ(r.Bereich, e.bereich);
        EXPECT_EQ(r.Werte[RissBew::b], e.b);
        EXPECT_EQ(r.Werte[RissBew::h], e.h);
        // A small tolerance is needed here because the area is a floating-point sum over the bars.
        EXPECT_NEAR(r.Werte[RissBew::AsVorh], e.As, 1e-9);
        EXPECT_EQ(r.Werte[RissBew::ds], e.ds);
        EXPECT_EQ(r.Werte[RissBew::xRef], e.x);
        EXPECT_EQ(r.Werte[RissBew::yRef], e.y);
        EXPECT_EQ(r.Werte[RissBew::wk], 0.03);
        EXPECT_EQ(r.Werte[RissBew::fck], 3.0);
        EXPECT_EQ(r.Werte[RissBew::Es], 20000);
    }
    // The values above are read through the base class and look alike for both kinds of rule, so
    // the casts are what checks that flanges get the flange rule and webs the web rule.
    EXPECT_NE(dynamic_cast<const B1992::RissBewGurt*>(b.RissBew.at(Ttext("T18_4")).get()), nullptr);
    EXPECT_NE(dynamic_cast<const B1992::RissBewSteg*>(b.RissBew.at(Ttext("T18_0")).get()), nullptr);
}

namespace {

// Material, w_k and section are locals that end with this call, so the tests using it look at what
// b holds afterwards. The material keeps its default strength, since these tests ask whether rules
// exist and not what they contain.
void Anlegen(EC2Bemessung& b, const char* querschnitt, const BewGruppen& bewehrung)
{
    EC2Material beton;
    const double wk = 0.03;
    std::unique_ptr<berQuer> q(Querschnitt(querschnitt));
    b.RissBewAnlegen(&wk, *q, beton, bewehrung, true);
}

}  // namespace

// The member type stays at its default, with which the next test does get rules once there are
// bars.
TEST(EC2Bemessung, RissBewAnlegenWithoutReinforcementMakesNoRule)
{
    EC2Bemessung b;
    Anlegen(b, "Balken", BewGruppen());
    EXPECT_TRUE(b.RissBew.empty());
}

TEST(EC2Bemessung, FailedServiceStateLeavesNoRule)
{
    EC2Bemessung b;
    Anlegen(b, "Plattenbalken", Bewehrung());
    // Without this check the empty container after the failed run would prove nothing.
    ASSERT_FALSE(b.RissBew.empty());
    // Neither crack width nor deflection asked for: the analysis does not run.
    EXPECT_FALSE(b.RissBewBerechnen());
    EXPECT_TRUE(b.RissBew.empty());
    EXPECT_EQ(Text(b.RissBewToXML()), "");
}

TEST(EC2Bemessung, RissBewToXMLWritesRulesWithConcreteInTensionUnderTheirOwnSwitch)
{
    EC2Bemessung b;
    // The rules are put in directly, without a section or an analysis, so that A_ct can be chosen:
    // T18_0 has none and is left out of the output. None has been calculated or given bars, hence
    // the 9999.
    b.RissBew[Ttext("T18_1")].reset(new B1992::RissBewSteg(Zone<B1992::RissBewSteg>(3.0, 0.03, 1.6, 600, 60)));
    b.RissBew[Ttext("T18_0")].reset(new B1992::RissBewSteg(Zone<B1992::RissBewSteg>(3.0, 0.03, 1.6, 0, 60)));
    b.RissBew[Ttext("T18_5")].reset(new B1992::RissBewGurt(Zone<B1992::RissBewGurt>(3.0, 0.03, 1.6, 300, 20)));
    // The switch value is the level of detail passed on to the rule's table, so the two rules
    // written here show levels 1 and 0.
    b.Schalter[EC2Bemessung::T18_1] = 1;
    b.Schalter[EC2Bemessung::T18_5] = 0;
    EXPECT_EQ(Text(b.RissBewToXML()),
              "<Erg Name='T18_1'><Detailstufe>1</Detailstufe><Ausnutzung>9999</Ausnutzung></Erg>"
              "<Erg Name='T18_5'><Detailstufe>0</Detailstufe><Ausnutzung>9999</Ausnutzung></Erg>");
    b.RissBewEntfernen("T18_1");
    // There is no T18_3, and removing it changes nothing. Two of the three rules remain, including
    // T18_0, which was held but not written.
    b.RissBewEntfernen("T18_3");
    EXPECT_EQ(b.RissBew.size(), 2u);
    b.RissBewLeeren();
    EXPECT_TRUE(b.RissBew.empty());
}

// Hand calculation to EN 1992-1-1 7.3.2 (7.1): the uncracked rectangle cracks with its lower half in
// tension, A_ct = 30 x 25 = 750 cm², sigma_c = 0 at the centroid, k_c = 0.4 (7.2); f_ct,eff = f_ctm(C30)
// 0.28965, sigma_s = sqrt(0.28965 x 6 x 0.03 x 20000 / 2.0) = 22.834, A_s,min = 0.4 x 0.28965 x 750 /
// 22.834 = 3.806 cm².
TEST(EC2Bemessung, RissBewBerechnenGivesTheMinimumReinforcementOfTheZoneInTension)
{
    EC2Bemessung b = ergebnis::Gebrauchsbalken();
    berQuerBalken balken;
    balken.b = 30;
    balken.h = 50;
    balken.Min = {-15, -25};
    balken.Max = {15, 25};
    const double wk = 0.03;
    // The bars come from the designed section itself, while the rectangle supplies only the zone
    // geometry and has to match the 30 x 50 of the hand calculation.
    b.RissBewAnlegen(&wk, balken, b.Beton->Material, *b.Querschnitt.Bewehrung, true);
    // The run fills A_ct and sigma_c of the rule and computes its result. If it fails, the rules
    // are dropped, so the test has to stop before looking one up.
    ASSERT_TRUE(b.RissBewBerechnen());
    ASSERT_EQ(b.RissBew.size(), 1u);
    const RissBew& r = *b.RissBew.at(Ttext("T18_0")).get();
    EXPECT_NEAR(r.Werte[RissBew::Act], 750, 0.5);
    EXPECT_NEAR(r.Werte[RissBew::sigmac], 0, 0.001);
    EXPECT_NEAR(r.Beiwert(), 0.4, 0.001);
    EXPECT_NEAR(r.Werte[RissBew::AsVorh], 9.42, 1e-9);
    EXPECT_NEAR(r.Werte[RissBew::AsErf], 3.806, 0.005);
    // The short-term and the long-term run leave their curvature ratios.
    EXPECT_GT(b.rInst, 1.0);
    // The long-term ratio may equal the short-term one but not fall below it.
    EXPECT_GE(b.rTot, b.rInst);

    // The crack width of this beam under M = 100 kNm by hand to EN 1992-1-1 7.3.4, the crack spacing
    // by the Austrian annex in place of (7.11) (ÖNORM B 1992-1-1 7.3.4(3): s_r,max = sigma_s phi /
    // (3.6 f_ct,eff) <= phi / (3.6 rho)): cracked x = 11.791, sigma_s = 25.848 kN/cm²; h_c,ef = min(2.5 x 5,
    // (50 - 11.791) / 3) = 12.5 (7.3.2(3), cracked neutral axis), A_c,eff = 375 cm², rho = 9.42 / 375 =
    // 0.02512; s_r,max = min(2.0 / (3.6 x 0.02512), 25.848 x 2.0 / 1.044) = 22.116 cm; long-term k_t = 0.4
    // (7.9): (25.848 - 0.4 x 0.29 / 0.02512 (1 + 6.667 x 0.02512)) / 20000 = 1.02284e-3, w_k = 0.022621 cm.
    EXPECT_NEAR(b.Querschnitt.AcEff, 375.0, 1e-3);
    // The service search stops within EC2Tol::gebrauchFaktor of the load; w follows sigma_s 1.3-fold.
    EXPECT_NEAR(b.Querschnitt.wk, 0.022621, 1.3 * 0.022621 * EC2Tol::gebrauchFaktor);
    // The rule's table shows the 3.806 required against the 9.42 provided.
    const std::string t(r.ErgXML("T18_0", 2));
    EXPECT_NE(t.find("<Ausnutzung>0.40</Ausnutzung><Formel>3.81 / 9.42 =</Formel>"), std::string::npos) << t;
}
