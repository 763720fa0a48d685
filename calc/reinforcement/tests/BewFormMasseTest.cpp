// Shape builders, dialog shapes, the free-shape form and the outside dimensions per shape kind.
#include "calc/reinforcement/BewBiegeformen.h"
#include "calc/reinforcement/tests/BewPruefung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

std::unique_ptr<BewBiegeform> Form(const char* name = "Frei")
{
    return BewBiegeformCreate(name);
}

double Winkel(const BewBiegeform& f, int i)
{
    return f.GetRichtung(i, false);
}

// A document whose dialog shape holds the children.
CMarkupSTL Dialog(const std::string& kinder)
{
    CMarkupSTL doc;
    EXPECT_TRUE(doc.SetDocumentString("<mavrost><Bewehrung><Formen><Form>" + kinder +
                                      "</Form></Formen></Bewehrung></mavrost>"));
    return doc;
}

void ExpectWerte(const std::vector<double>& ist, const std::vector<double>& soll, const std::string& fall)
{
    ASSERT_EQ(ist.size(), soll.size()) << fall;
    for (std::size_t i = 0; i < soll.size(); ++i)
        EXPECT_NEAR(ist[i], soll[i], kRechengenauigkeit) << fall << " [" << i << "]";
}

}  // namespace

TEST(BewFormMasse, StraightBarBuilderKeepsTheMainLegFlag)
{
    auto f = Form("Gerade");
    f->ErzeugeStab(100, 0, 0, 0, 0, 0);
    f->Laengen[1]->Tragend = false;
    f->ErzeugeStab(250, 30, 0, 90, 0, -90);
    ASSERT_EQ(f->AnzahlLaengen(), 3);
    ExpectWerte({f->GetLaenge(0), f->GetLaenge(1), f->GetLaenge(2)}, {0, 250, 0}, "Stab");
    EXPECT_FALSE(f->IstTragend(1));
    EXPECT_FALSE(f->IstTragend(0) || f->IstTragend(2));
    EXPECT_EQ(f->Laengen[2]->Lagewinkel, 30);
    EXPECT_EQ(Winkel(*f, 0), 90);
    f->ErzeugeStab(0, 0, 10, 0, 10, 0);
    EXPECT_EQ(f->AnzahlLaengen(), 0);
    // From one leg the flag of that leg.
    f->Laengen.emplace_back(new BewGerade);
    f->Laengen[0]->Tragend = false;
    f->ErzeugeStab(50, 0, 0, 0, 0, 0);
    EXPECT_FALSE(f->IstTragend(1));
}

TEST(BewFormMasse, BuildersGiveTheirLegs)
{
    const double asin04 = std::asin(0.4) * 180 / std::numbers::pi;
    const struct {
        const char* fall;
        std::function<void(BewBiegeform&)> erzeuge;
        std::vector<double> winkel, laengen;
    } faelle[] = {
        {"Bügel",
         [](BewBiegeform& f) { f.ErzeugeBuegel(40, 30, 10, 135); },
         {225, 0, 90, 180, 270, 45},
         {10, 30, 40, 30, 40, 10}},
        {"Nadel",
         [](BewBiegeform& f) { f.ErzeugeNadel(20, 30, 25, 8, 135); },
         {-45, 180, 90, 0, -135},
         {8, 20, 30, 25, 8}},
        // c > a: the leg stands vertical with the length c.
        {"15", [](BewBiegeform& f) { f.Erzeuge15(30, 100, 40); }, {-90, 0}, {40, 100}},
        {"26", [](BewBiegeform& f) { f.Erzeuge26(100, 50, 100, 20); }, {0, asin04, 0}, {100, 50, 100}},
        {"25",
         [](BewBiegeform& f) { f.Erzeuge25(50, 100, 30, 30, 15); },
         {std::acos(0.6) * 180 / std::numbers::pi - 90, 0, 30},
         {50, 100, 30}},
        {"46",
         [](BewBiegeform& f) { f.Erzeuge46(40, 50, 60, 20, 70); },
         {0, std::acos(0.4) * 180 / std::numbers::pi - 90, 0, asin04, 0},
         {40, 50, 60, 50, 70}},
        // No slant and no projection: a horizontal leg, never an undefined angle.
        {"15 leer", [](BewBiegeform& f) { f.Erzeuge15(0, 100, 0); }, {0, 0}, {0, 100}},
    };
    for (const auto& f : faelle) {
        auto form = Form();
        form->Laengen.emplace_back(new BewGerade);
        f.erzeuge(*form);
        ASSERT_EQ(form->AnzahlLaengen(), static_cast<int>(f.winkel.size())) << f.fall;
        for (int i = 0; i < form->AnzahlLaengen(); ++i) {
            EXPECT_NEAR(Winkel(*form, i), f.winkel[i], kRechengenauigkeit) << f.fall << i;
            EXPECT_NEAR(form->GetLaenge(i), f.laengen[i], kRechengenauigkeit) << f.fall << i;
        }
    }
    auto b = Form();
    b->ErzeugeNadel(20, 30, 25, 8, 135);
    EXPECT_FALSE(b->IstTragend(2));
    EXPECT_TRUE(b->IstTragend(1) && b->IstTragend(3));
}

TEST(BewFormMasse, CharacteristicValuesComeBack)
{
    auto f = Form();
    f->Erzeuge26(100, 50, 100, 20);
    ExpectWerte(f->GetGeometrie26(), {100, 50, 100, 20.0}, "26");
    f->Erzeuge15(50, 100, 40);
    ExpectWerte(f->GetGeometrie15(), {50, 100, 40}, "15");
    f->Erzeuge25(50, 100, 30, 33.33, 15);
    ExpectWerte(f->GetGeometrie25(), {50, 100, 30, 33.3, 15}, "25");
    f->Erzeuge46(40, 50, 60, 20, 70);
    ExpectWerte(f->GetGeometrie46(), {40, 50, 60, 20, 70}, "46");
}

TEST(BewFormMasse, CorbelLoopTurnsOutOfThePlane)
{
    auto f = Form("Konsolenschlaufe");
    f->ErzeugeKonsolenschlaufe(60, 40, 8);
    ASSERT_EQ(f->AnzahlLaengen(), 7);
    ExpectWerte({f->GetLaenge(0), f->GetLaenge(2), f->GetLaenge(4), f->GetLaenge(6)}, {56, 32, 32, 56}, "Längen");
    const auto* halb = dynamic_cast<const BewBogen*>(f->GetLaengeObj(3));
    ASSERT_TRUE(halb);
    EXPECT_EQ(halb->Lagewinkel, 90);
    EXPECT_EQ(halb->DeltaWinkel, 180);
    EXPECT_EQ(halb->Radius, 4);
}

TEST(BewFormMasse, DialogShapes)
{
    auto f = Form();
    f->FormAusStaeben(Dialog("<Stab Name='V1'>20</Stab><Stab Name='V3' Winkel='30'>12,5</Stab>"
                             "<Stab Name='H2' Winkel='10'>50</Stab><Stab Name='Haken' Winkel='5'>8</Stab>"));
    ExpectWerte({Winkel(*f, 0), Winkel(*f, 1), Winkel(*f, 2), Winkel(*f, 3)}, {90, 240, 10, 15}, "Stäbe Winkel");
    // A decimal comma in the dialog data is read as one.
    ExpectWerte({f->GetLaenge(0), f->GetLaenge(1), f->GetLaenge(2), f->GetLaenge(3)}, {20, 12.5, 50, 8}, "Stäbe");
    // Expected in order: a V1 after H1 is not found.
    f->FormAusStaeben(Dialog("<Stab Name='H1'>5</Stab><Stab Name='V1'>20</Stab>"));
    EXPECT_EQ(f->AnzahlLaengen(), 1);

    f->FormAusLaengenAE(Dialog("<Stab Name='LängeA' Winkel='90'>10</Stab><Stab Name='LängeC' Winkel='45'>30</Stab>"
                               "<Einfügepunkt>1</Einfügepunkt>"));
    ExpectWerte({Winkel(*f, 0), Winkel(*f, 1), f->GetLaenge(1)}, {90, 0, 30}, "AE");
    EXPECT_EQ(f->Einfuegepunkt, 1);

    f->FormAusLaengen(Dialog("<Länge Winkel='90' Lagewinkel='15' Tragend='ja'>10</Länge><Länge>20</Länge>"
                             "<Einfügepunkt>2</Einfügepunkt>"));
    ASSERT_EQ(f->AnzahlLaengen(), 2);
    EXPECT_TRUE(f->IstTragend(0));
    EXPECT_FALSE(f->IstTragend(1));
    EXPECT_EQ(f->Laengen[0]->Lagewinkel, 15);
    EXPECT_EQ(f->Einfuegepunkt, 2);

    CMarkupSTL ohne;
    ASSERT_TRUE(ohne.SetDocument("<mavrost><Bewehrung/></mavrost>"));
    f->FormAusLaengen(ohne);
    EXPECT_EQ(f->AnzahlLaengen(), 0);
}

TEST(BewFormMasse, FreeShapeFormGivesTheLengthsBack)
{
    auto f = Form();
    f->ErzeugeBuegel(40, 30, 10, 135);
    f->Einfuegepunkt = 2;
    const double ds = 1.2;
    const std::string form(f->FormenToXML(ds));
    EXPECT_EQ(form.rfind("<Formen><Form DirTyp='Längs' Typ='Frei'><Einfügepunkt>2</Einfügepunkt><Länge Typ='Gerade' "
                         "Tragend='nein' Lagewinkel='0.000000' Winkel='225.000000' Def=''>",
                         0),
              0u)
        << form;
    CMarkupSTL doc;
    ASSERT_TRUE(doc.SetDocumentString("<mavrost>" + form + "</mavrost>"));
    auto g = Form();
    g->FormenFromXML(doc, ds);
    ASSERT_EQ(g->AnzahlLaengen(), 6);
    EXPECT_EQ(g->Einfuegepunkt, 2);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(g->GetLaenge(i), f->GetLaenge(i), 1e-5) << i;
        // The hooks stay hooks.
        EXPECT_EQ(g->IstTragend(i), i != 0 && i != 5) << i;
    }
}

TEST(BewFormMasse, DimensionsSetAreReadBack)
{
    const double ds = 1.2;
    const struct {
        const char* fall;
        int legs;
        std::function<void(BewBiegeform&)> setze;
        std::function<std::vector<double>(const BewBiegeform&)> lies;
        std::vector<double> werte;
    } faelle[] = {
        {"Standbügel",
         9,
         [=](BewBiegeform& f) { f.SetMasseStandbuegel(40, 30, 20, 5, 10, 135, ds); },
         [=](const BewBiegeform& f) { return f.GetMasseStandbuegel(ds); },
         {40, 30, 20, 5, 10, 135}},
        {"Bügel",
         6,
         [=](BewBiegeform& f) { f.SetMasseBuegel(40, 30, 10, 135, ds); },
         [=](const BewBiegeform& f) { return f.GetMasseBuegel(ds); },
         {40, 30, 10, 135}},
        {"Nadel",
         5,
         [=](BewBiegeform& f) { f.SetMasseNadel(20, 30, 25, 8, 135, ds); },
         [=](const BewBiegeform& f) { return f.GetMasseNadel(ds); },
         {20, 30, 25, 8, 135}},
        {"LEisen",
         5,
         [=](BewBiegeform& f) { f.SetMasseLEisen(20, 30, 25, 15, 8, 135, ds); },
         [=](const BewBiegeform& f) { return f.GetMasseLEisen(ds); },
         {20, 30, 25, 15, 8, 135}},
        {"Ringbügel",
         5,
         [=](BewBiegeform& f) { f.SetMasseRingbuegel(40, 30, 10, ds); },
         [=](const BewBiegeform& f) { return f.GetMasseRingbuegel(ds); },
         {40, 30, 10}},
        {"11",
         2,
         [=](BewBiegeform& f) { f.SetMasse11(40, 30, ds); },
         [=](const BewBiegeform& f) { return f.GetMasse11(ds); },
         {40, 30}},
        {"3",
         3,
         [=](BewBiegeform& f) { f.SetMasse3(40, 30, 20, ds); },
         [=](const BewBiegeform& f) { return f.GetMasse3(ds); },
         {40, 30, 20}},
        {"31",
         4,
         [=](BewBiegeform& f) { f.SetMasse31(40, 30, 20, 10, ds); },
         [=](const BewBiegeform& f) { return f.GetMasse31(ds); },
         {40, 30, 20, 10}},
        {"41",
         5,
         [=](BewBiegeform& f) { f.SetMasse41(40, 30, 20, 10, 5, ds); },
         [=](const BewBiegeform& f) { return f.GetMasse41(ds); },
         {40, 30, 20, 10, 5}},
        {"46",
         5,
         [=](BewBiegeform& f) { f.SetMasse46(40, 30, 20, 10, ds); },
         [=](const BewBiegeform& f) { return f.GetMasse46(ds); },
         {40, 30, 20, 10}},
        {"Gerade",
         3,
         [=](BewBiegeform& f) { f.SetMasseGerade(300, ds); },
         [=](const BewBiegeform& f) {
             return std::vector<double> {f.GetMasseGerade(ds), f.GetLaenge(0)};
         },
         {300, 0}},
        {"3Winkel",
         3,
         [=](BewBiegeform& f) { f.SetMasse3Winkel(300, ds, 20, 90, 25, -90); },
         [=](const BewBiegeform& f) { return f.GetMasse3Winkel(ds); },
         {300, ds, 20, 90, 25, -90}},
    };
    for (const auto& f : faelle) {
        auto form = Form();
        // Zig-zag legs: every pair of neighbours meets at a bend.
        for (int i = 0; i < f.legs; ++i) {
            auto* g = new BewGerade;
            g->Winkel = 60 * i;
            g->Laenge = 1;
            form->Laengen.emplace_back(g);
        }
        f.setze(*form);
        ExpectWerte(f.lies(*form), f.werte, f.fall);
    }
}

TEST(BewFormMasse, DimensionEdgeCases)
{
    const double ds = 1.2;
    // A stirrup without hooks: leg 5 took a only on the way.
    auto b = Form();
    b->ErzeugeBuegel(40, 30, 10, 135);
    b->SetMasseBuegel(40, 30, 0, 135, ds);
    EXPECT_EQ(b->GetLaenge(0), 0);
    EXPECT_EQ(b->GetLaenge(5), 0);

    // A crank without horizontal offset keeps its direction and gets no length.
    const auto kroepfung = [] {
        auto k = Form();
        for (double w : {0.0, 30.0, 0.0, 10.0}) {
            auto* g = new BewGerade;
            g->Winkel = w;
            g->Laenge = 20;
            k->Laengen.emplace_back(g);
        }
        return k;
    };
    auto k = kroepfung();
    k->SetMasseGekroepft(50, 99, 60, 99, 10, 0, 40, 0, ds);
    EXPECT_EQ(k->GetLaenge(1), 0);
    EXPECT_EQ(Winkel(*k, 1), 30);
    std::array<double, 8> m;
    m.fill(-1);
    k->GetMasseGekroepft(ds, m);
    EXPECT_EQ(m[4], -1);
    EXPECT_EQ(m[5], -1);
    // With an offset: a 3-4-5 crank.
    k = kroepfung();
    k->SetMasseGekroepft(50, 0, 60, 0, 30, 40, 40, 0, ds);
    k->GetMasseGekroepft(ds, m);
    EXPECT_NEAR(m[3], std::atan(0.75) * 180 / std::numbers::pi, kRechengenauigkeit);
    EXPECT_NEAR(m[4], 30, kRechengenauigkeit);
    EXPECT_NEAR(m[5], 40, kRechengenauigkeit);
    // A hook that had no length gets its outside dimension with the bend it now has.
    k->SetMasseGekroepft(50, 0, 60, 0, 30, 40, 0, 135, ds);
    k->SetMasseGekroepft(50, 0, 60, 0, 30, 40, 10, 135, ds);
    EXPECT_NEAR(k->GetAussenmass(3, ds), 10, kRechengenauigkeit);
    EXPECT_NEAR(k->GetAussenmass(2, ds), 60, kRechengenauigkeit);

    // The frog is set in stored lengths from its outside dimensions.
    auto fr = Form("99Frosch");
    for (int i = 0; i < 5; ++i)
        fr->Laengen.emplace_back(new BewGerade);
    fr->SetMasse99Frosch(20, 30, 40, 1.0);
    ExpectWerte({fr->GetLaenge(0), fr->GetLaenge(1), fr->GetLaenge(2), fr->GetLaenge(3), fr->GetLaenge(4)},
                {19.5, 29, 39, 29, 19.5}, "Frosch");
}

TEST(BewFormMasse, StoredLengthsGiveTheBuildersArguments)
{
    auto f = Form();
    f->ErzeugeBuegel(40, 30, 10, 135);
    ExpectWerte(f->GetMasse4(), {40, 30, 10, 135}, "Bügel");
    f->ErzeugeNadel(20, 30, 25, 8, 135);
    ExpectWerte(f->GetLaengen4(), {20, 30, 25, 8, 135}, "Nadel");
    // The loop's straight legs plus the arcs of diameter D give back height, width and D.
    f->ErzeugeKonsolenschlaufe(60, 40, 8);
    ExpectWerte(f->GetMasseSchlaufe(), {60, 40, 8}, "Schlaufe");
    auto h = Form();
    auto* g = new BewGerade;
    g->Winkel = 180;
    g->Laenge = 12;
    h->Laengen.emplace_back(g);
    auto* b = new BewBogen;
    b->Radius = 2.4;
    h->Laengen.emplace_back(b);
    ExpectWerte(h->GetMasseHaken(), {2.4, 12, 135}, "Haken");
}
