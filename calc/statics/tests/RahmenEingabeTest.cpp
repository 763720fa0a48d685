// The frame input: units, support widths, load positions and the shear reduction.
#include "RahmenDokument.h"

#include "calc/statics/RahmenEingabe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Genau = 1e-12;

RahmenModell Lies(const RahmenDokument& d, const std::string& ablauf = "<Statik Typ='Stab'/>")
{
    XMLParser steuerung, dokument;
    steuerung.SetDocument(("<mavrost>" + ablauf + "</mavrost>").c_str());
    dokument.SetDocument(d.Text().c_str());
    RahmenModell m;
    LeseRahmen(steuerung, dokument, m);
    return m;
}

TEST(Eingabe, EinheitenUndLagerung)
{
    RahmenDokument d;
    d.Knoten("A", 0, 0, "001", "000");
    d.Knoten("B", 400, 0, "000", "000");
    d.Stab("S1", "A", "B", {"0", "400"});
    const RahmenModell m = Lies(d);
    EXPECT_TRUE(m.Knoten[0].Gelagert);  // z alone is enough
    EXPECT_FALSE(m.Knoten[1].Gelagert);
    EXPECT_DOUBLE_EQ(m.Knoten[1].x, 40);
    const Querschnittszustand& q = m.Querschnitte[0].Zustaende[0];
    EXPECT_DOUBLE_EQ(q.h, 5);
    EXPECT_DOUBLE_EQ(q.A, 15);
    EXPECT_DOUBLE_EQ(q.I2, 31.25);
    EXPECT_DOUBLE_EQ(m.Materialien[0].Zustaende[0].E, 3e5);
    EXPECT_EQ(m.Staebe[0].Stationen[1].Querschnittsfolge.size(), 1u);
}

TEST(Eingabe, AuflagerbreitenGeneigterStaebe)
{
    struct Fall {
        double grad, breite;  // member angle, support width in cm
        double soll;  // start node's bRechts in dm
    };
    const Fall faelle[] = {
        {60, 10, 2.0},  // divided by cos 60 = 0.5
        {70, 10, 1.0},  // cos 70 below 0.4226: unchanged
        {90, 10, 1.0},  // vertical: unchanged
        {0, 0.5, 0.2},  // small widths are raised to 0.2
        {0, 0, 0},  // no width stays none
    };
    for (const Fall& f : faelle) {
        RahmenDokument d;
        const std::string b = "<b Seite='Rechts'>" + std::to_string(f.breite) + "</b>";
        const double r = f.grad * std::numbers::pi / 180;
        d.Knoten("A", 0, 0, "111", "111", b);
        d.Knoten("B", 400 * std::cos(r), 400 * std::sin(r), "000", "000");
        d.Stab("S1", "A", "B", {"0", "400"});
        EXPECT_NEAR(Lies(d).Knoten[0].bRechts, f.soll, Genau) << f.grad << " " << f.breite;
    }
}

TEST(Eingabe, PunktlastenAmStabende)
{
    struct Fall {
        double x;  // cm
        int lage;
    };
    for (const Fall f : {Fall {1.5, 0}, Fall {2.5, 1}, Fall {399, 2}}) {
        RahmenDokument d;
        d.Knoten("A", 0, 0, "011", "000");
        d.Knoten("B", 400, 0, "111", "000");
        d.Stab("S1", "A", "B", {"0", "400"});
        d.Punktlast("P", "S1", "F", "z", f.x, 10);
        const RahmenModell m = Lies(d);
        const Punktlast& p = m.Staebe[0].Punktlasten.at(0);
        EXPECT_EQ(p.Lage, f.lage) << f.x;
        const std::array<bool, 3> soll = f.lage == 0 ? std::array<bool, 3> {false, true, true}
            : f.lage == 2                            ? std::array<bool, 3> {true, true, true}
                                                     : std::array<bool, 3> {};
        EXPECT_EQ(p.Auflager, soll) << f.x;
        EXPECT_DOUBLE_EQ(p.Komponenten[2], -10);  // forces along z point down
    }
}

TEST(Eingabe, MomentEntlangZ)
{
    RahmenDokument d;
    d.Knoten("A", 0, 0, "111", "111");
    d.Knoten("B", 400, 0, "000", "000");
    d.Stab("S1", "A", "B", {"0", "400"});
    d.Punktlast("M", "S1", "M", "z", 200, 100);
    EXPECT_DOUBLE_EQ(Lies(d).Staebe[0].Punktlasten.at(0).Komponenten[2], 10);
}

// h = 50 cm: zone 2h = 10 dm at both restrained ends.
TEST(Eingabe, Querkraftreduktion)
{
    struct Fall {
        double laenge;  // cm
        std::vector<Lastteil> soll;
        const char* ablauf;
    };
    const double q = -2;  // kN/dm along -z
    const Fall faelle[] = {
        {400,
         {{0, 10, {0, 0, 0}, {0, 0, q}}, {30, 40, {0, 0, q}, {0, 0, 0}}, {10, 30, {0, 0, q}, {0, 0, q}}},
         "<Statik Typ='Stab'/>"},
        // L = 15 dm: z = 7.5, m = 0.75, the end parts meet.
        {150, {{0, 7.5, {0, 0, 0}, {0, 0, 0.75 * q}}, {7.5, 15, {0, 0, 0.75 * q}, {0, 0, 0}}}, "<Statik Typ='Stab'/>"},
        {400, {{0, 40, {0, 0, q}, {0, 0, q}}}, "<Statik Typ='Stab' Querkraftsreduktion='Einzellasten'/>"},
    };
    for (const Fall& f : faelle) {
        RahmenDokument d;
        d.lastfaelle = "<Lastfälle><Kombinationen><Zustand><Kombination Querkraftreduktion='Ein'/></Zustand>"
                       "</Kombinationen></Lastfälle>";
        d.Knoten("A", 0, 0, "111", "100");
        d.Knoten("B", f.laenge, 0, "011", "000");
        d.Stab("S1", "A", "B", {"0", std::to_string(f.laenge)});
        d.Linienlast("G", "S1", "z", 0, 0.2, f.laenge, 0.2);
        const RahmenModell m = Lies(d, f.ablauf);
        ASSERT_TRUE(m.Querkraftreduktion);
        const std::vector<Lastteil>& teile = m.Staebe[0].Linienlasten.at(0).Teile;
        ASSERT_EQ(teile.size(), f.soll.size()) << f.laenge;
        for (std::size_t i = 0; i < teile.size(); ++i) {
            EXPECT_NEAR(teile[i].x1, f.soll[i].x1, Genau);
            EXPECT_NEAR(teile[i].x2, f.soll[i].x2, Genau);
            EXPECT_NEAR(teile[i].Anfang[2], f.soll[i].Anfang[2], Genau) << i;
            EXPECT_NEAR(teile[i].Ende[2], f.soll[i].Ende[2], Genau) << i;
        }
    }
}

}  // namespace
