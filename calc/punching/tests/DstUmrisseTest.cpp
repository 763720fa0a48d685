// The national punching record before a calculation, and the outlines of openings and slab edges.
#include "calc/punching/DstDaten.h"
#include "calc/punching/tests/DstZeile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dstzeile::Stuetze;

int Anzahl(const std::string& t, const char* teil)
{
    int n = 0;
    for (std::size_t i = t.find(teil); i != std::string::npos; i = t.find(teil, i + 1))
        ++n;
    return n;
}

}  // namespace

TEST(DstVorbereiten, WithoutHead)
{
    std::vector<DstDaten> r {Stuetze("Innenstütze", "Rechteck", 40, 40)};
    DstDaten aussen;
    int fall = 0;
    DstDaten::Vorbereiten(r, aussen, fall);
    EXPECT_EQ(fall, 1);
    EXPECT_EQ(r[0].alpha, 90);
    EXPECT_EQ(r[0].def, 20);
    EXPECT_EQ(r[0].d1, 5);
    EXPECT_DOUBLE_EQ(r[0].fcd, 20);
    EXPECT_DOUBLE_EQ(r[0].fyd, 550 / 1.15);
    EXPECT_DOUBLE_EQ(r[0].fywd, r[0].fyd);
    EXPECT_STREQ(r[0].BerSaeulenkopf, "Nein");
    EXPECT_STREQ(r[0].SetSaeulenkopf, "Nein");
    EXPECT_EQ(r[0].c1_0, 40);

    r[0].alpha = 45;
    DstDaten::Vorbereiten(r, aussen, fall);
    EXPECT_EQ(r[0].alpha, 45);

    // A record without materials keeps zero strengths.
    std::vector<DstDaten> leer(1);
    DstDaten::Vorbereiten(leer, aussen, fall);
    EXPECT_EQ(leer[0].fcd, 0);
    EXPECT_EQ(leer[0].fyd, 0);
}

TEST(DstVorbereiten, ColumnHeads)
{
    struct Fall {
        double lH, hH, dH;
        int fall;
        const char* berechnet;
    } const faelle[] = {
        {20, 10, 30, 1, "Nein"},  // lH = 2 hH: a short head, the column grows by it
        {60, 20, 30, 2, "Ja"},  // lH = 2 dH
        {80, 20, 30, 3, "Ja"},
    };
    for (const Fall& f : faelle) {
        DstDaten d = Stuetze("Innenstütze", "Rechteck", 40, 40);
        d.Saeulenkopf = "Ja";
        d.lH = f.lH;
        d.hH = f.hH;
        d.dHx = d.dHy = f.dH;
        d.Abstand_sr = 15;
        d.Abstand_sr_sk = 20;
        d.Asw = 4;
        d.Asw2 = 2;
        std::vector<DstDaten> r {d};
        DstDaten aussen;
        int fall = 0;
        DstDaten::Vorbereiten(r, aussen, fall);
        EXPECT_EQ(fall, f.fall) << f.lH;
        EXPECT_STREQ(r[0].BerSaeulenkopf, f.berechnet) << f.lH;
        if (f.fall == 1) {
            EXPECT_STREQ(r[0].Saeulenkopf, "Nein");
            EXPECT_EQ(r[0].c1, 80);
            EXPECT_EQ(r[0].def, 20);
            continue;
        }
        EXPECT_EQ(r[0].def, f.dH) << f.lH;
        EXPECT_EQ(r[0].h, 25 + f.hH) << f.lH;
        EXPECT_EQ(r[0].Abstand_sr, 20) << f.lH;
        EXPECT_EQ(aussen.def, 20) << f.lH;
        EXPECT_EQ(aussen.h, 25) << f.lH;
        EXPECT_EQ(aussen.Asw, 2) << f.lH;
        EXPECT_EQ(aussen.Abstand_sr, 15) << f.lH;
    }
}

TEST(DstVorbereiten, HeadEnlargesTheColumnToAnEdgeNearerThanItsLength)
{
    struct Fall {
        const char* typ;
        const char* form;
        double c3, c4;
        double c1, c2;
    } const faelle[] = {
        {"Innenstütze", "Rechteck", 50, 50, 60, 50},
        {"Randstütze in X", "Rechteck", 50, 5, 60, 10 + 30 + 5},
        {"Randstütze in X", "Rechteck", 50, 50, 60, 50},
        {"Randstütze in Y", "Rechteck", 5, 50, 10 + 40 + 5, 50},
        {"Eckstütze", "Rechteck", 5, 5, 55, 45},
        {"Innenstütze", "Rund", 50, 50, 60, 60},
        {"Randstütze in X", "Rund", 50, 5, 60, 10 + 40 + 5},
        {"Randstütze in Y", "Rund", 5, 50, 10 + 40 + 5, 60},
        {"Randstütze in Y", "Rund", 50, 50, 60, 60},
        {"Eckstütze", "Rund", 5, 50, 55, 60},
    };
    for (const Fall& f : faelle) {
        DstDaten d = Stuetze(f.typ, f.form, 40, 30);
        d.lH = 10;
        d.c3 = f.c3;
        d.c4 = f.c4;
        d.VergroessereStuetze();
        EXPECT_EQ(d.c1, f.c1) << f.typ << " " << f.form;
        EXPECT_EQ(d.c2, f.c2) << f.typ << " " << f.form;
    }
}

TEST(DstUmrisse, OpeningSector)
{
    DstDaten d = Stuetze("Innenstütze", "Rechteck", 40, 30);
    EXPECT_STREQ(d.DurchbruchPunktliste(), "");
    EXPECT_EQ(d.r_out, 100);

    d.r_out = 50;
    d.Winkel = 25;
    const std::string t(d.DurchbruchPunktliste());
    // R = 40/2 + 50 + 20 = 90; three steps of 25/3 degrees, each as a chord of two points
    EXPECT_EQ(t.rfind("<Rundschnitt><Punktliste><Rand Aggregat='Fest' Typ='Deckendurchbruch'><Punkt x='0.00' "
                      "y='0.00'></Punkt><Punkt x='90.00' y='0.00'></Punkt>",
                      0),
              0u);
    EXPECT_EQ(Anzahl(t, "<Punkt "), 8);
    EXPECT_NE(t.find("<Punkt x='81.57' y='38.04'></Punkt></Rand></Punktliste></Rundschnitt>"), std::string::npos);

    d.Winkel = -5;
    EXPECT_EQ(Anzahl(std::string(d.DurchbruchPunktliste()), "<Punkt "), 2);
}

TEST(DstUmrisse, SlabEdges)
{
    DstDaten x = Stuetze("Randstütze in X", "Rechteck", 40, 40);
    x.c3 = 20;
    x.c4 = 10;
    EXPECT_STREQ(x.RandPunktliste(),
                 "<Rundschnitt><Punktliste><Rand Aggregat='Fest' Typ='Deckenrand'><Punkt "
                 "x='-40.00' y='-30.00'></Punkt><Punkt x='40.00' y='-30.00'></Punkt></Rand>"
                 "</Punktliste></Rundschnitt>");

    DstDaten e = Stuetze("Eckstütze", "Rechteck", 40, 30);
    e.c3 = 10;
    e.c4 = 10;
    e.LaengeX = 200;
    e.LaengeY = 150;
    const std::string t(e.RandPunktliste());
    EXPECT_EQ(Anzahl(t, "<Punktliste>"), 2);
    // from the corner (-30, -25) along x to 200 - 30 and along y to 150 - 25
    EXPECT_NE(t.find("<Punkt x='-30.00' y='-25.00'></Punkt><Punkt x='170.00' y='-25.00'></Punkt>"), std::string::npos);
    EXPECT_NE(t.find("<Punkt x='-30.00' y='-25.00'></Punkt><Punkt x='-30.00' y='125.00'></Punkt>"), std::string::npos);

    EXPECT_STREQ(Stuetze("Innenstütze", "Rechteck", 40, 40).RandPunktliste(), "");
}
