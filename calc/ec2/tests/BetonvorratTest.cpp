// The parts the copies of a design record share: a copy that changes its part or its bars changes no other.
#include "calc/ec2/Betonvorrat.h"
#include "calc/ec2/tests/Querschnittsbeispiel.h"
#include "calc/sections/berQuerBalken.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::shared_ptr<const berQuer> Balken(double b, double h)
{
    auto balken = std::make_shared<berQuerBalken>();
    balken->outline = querschnitt::Rechteck(-b / 2, -h / 2, b / 2, h / 2);
    return balken;
}

Gemeinsam<EC2Material> Beton(double fk)
{
    EC2Material m;
    m.fk = fk;
    return m;
}

double Flaeche(const BetonTeil& t)
{
    return t.Umriss.Area();
}

double Mitte(const BetonTeil& t)
{
    return t.Umriss.Centroid().x;
}

}  // namespace

TEST(Betonvorrat, CopiesShareOnePartAndAChangedOneStaysTheChangersOwn)
{
    Betonvorrat vorrat;
    const auto balken = Balken(30, 60);
    const auto c25 = Beton(2.5);
    Gemeinsam<BetonTeil> a = vorrat.Teil({}, balken, c25);
    const Gemeinsam<BetonTeil> b = vorrat.Teil({}, balken, c25);
    EXPECT_TRUE(a.Teilt(b));
    EXPECT_EQ(Flaeche(*b), 1800);
    EXPECT_EQ(b->Material.fk, 2.5);

    Gemeinsam<BetonTeile> teileA = vorrat.Angehaengt({}, a);
    const Gemeinsam<BetonTeile> teileB = vorrat.Angehaengt({}, b);
    EXPECT_TRUE(teileA.Teilt(teileB));

    // The design turns its own copy of the parts and of the part; the other record and the next one asking keep
    // the section's outline.
    B2dMatrix verschoben;
    verschoben.SetTranslation(100, 0);
    teileA.Aendern().Teile[0].Umriss.Transform(verschoben);
    a.Aendern().Umriss.Transform(verschoben);
    EXPECT_EQ(Mitte(*a), 100);
    EXPECT_EQ(Mitte(teileA->Teile[0]), 100);
    for (const Gemeinsam<BetonTeil>& teil : {b, vorrat.Teil({}, balken, c25)}) {
        EXPECT_EQ(Mitte(*teil), 0);
        EXPECT_TRUE(teil.Teilt(b));
    }
    for (const Gemeinsam<BetonTeile>& teile : {teileB, vorrat.Angehaengt({}, b)}) {
        ASSERT_EQ(teile->Teile.size(), 1u);
        EXPECT_EQ(Mitte(teile->Teile[0]), 0);
        EXPECT_TRUE(teile.Teilt(teileB));
    }
}

TEST(Betonvorrat, EachInputGivesItsOwnPart)
{
    Betonvorrat vorrat;
    const auto balken = Balken(30, 60);
    const auto c25 = Beton(2.5);
    const Gemeinsam<BetonTeil> teil = vorrat.Teil({}, balken, c25);
    // A part set before keeps what the section and material do not set.
    BetonTeil gesetzt;
    gesetzt.EpsDruckGrenze = -0.003;
    const Gemeinsam<BetonTeil> vorher(gesetzt);
    struct Fall {
        const char* was;
        Gemeinsam<BetonTeil> teil;
        double flaeche;
        double fk;
        double epsDruckGrenze;
    };
    const Fall faelle[] = {
        {"another section", vorrat.Teil({}, Balken(20, 40), c25), 800, 2.5, 0},
        {"an equal section read again", vorrat.Teil({}, Balken(30, 60), c25), 1800, 2.5, 0},
        {"another material", vorrat.Teil({}, balken, Beton(3.0)), 1800, 3.0, 0},
        {"a part set before", vorrat.Teil(vorher, balken, c25), 1800, 2.5, -0.003},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_FALSE(f.teil.Teilt(teil));
        EXPECT_EQ(Flaeche(*f.teil), f.flaeche);
        EXPECT_EQ(f.teil->Material.fk, f.fk);
        EXPECT_EQ(f.teil->EpsDruckGrenze, f.epsDruckGrenze);
    }

    // Appended to parts that hold one already, the part is the second.
    const Gemeinsam<BetonTeile> eins = vorrat.Angehaengt({}, teil);
    const Gemeinsam<BetonTeile> zwei = vorrat.Angehaengt(eins, faelle[0].teil);
    ASSERT_EQ(zwei->Teile.size(), 2u);
    EXPECT_EQ(Flaeche(zwei->Teile[1]), 800);
    EXPECT_EQ(eins->Teile.size(), 1u);
}

namespace {

Gemeinsam<BewGruppen> EinStab(double asv)
{
    BewGruppen b;
    b.Gruppen.emplace_back().Staebe.emplace_back().Asv = asv;
    return b;
}

// Stands for the anchorage: the area scaled by the transverse pressure.
void Anteilig(BewGruppen& b, const Verankerungsangaben& a)
{
    for (BewGruppe& g : b.Gruppen)
        for (Einzelstab& s : g.Staebe)
            s.As = s.Asv * (1 + a.Querdruck);
}

}  // namespace

TEST(Betonvorrat, PlacesAnchoringTheSameBarsAlikeShareOneCopyAndTheBarsStayAsRead)
{
    Betonvorrat vorrat;
    const Gemeinsam<BewGruppen> gelesen = EinStab(2.0);
    Verankerungsangaben a;
    a.Querdruck = 0.5;
    Gemeinsam<BewGruppen> erste = vorrat.Verankert(gelesen, a, Anteilig);
    const Gemeinsam<BewGruppen> zweite = vorrat.Verankert(gelesen, a, Anteilig);
    EXPECT_TRUE(erste.Teilt(zweite));
    EXPECT_EQ(zweite->Gruppen[0].Staebe[0].As, 3.0);
    EXPECT_EQ(gelesen->Gruppen[0].Staebe[0].As, 0.0);

    // A design that changes its bars changes its own copy only.
    erste.Aendern().Gruppen[0].Staebe[0].As = 7.0;
    EXPECT_EQ(zweite->Gruppen[0].Staebe[0].As, 3.0);
    EXPECT_TRUE(vorrat.Verankert(gelesen, a, Anteilig).Teilt(zweite));

    Verankerungsangaben ohneDruck = a;
    ohneDruck.Querdruck = 0.0;
    Verankerungsangaben minusNull = a;
    minusNull.Querdruck = -0.0;
    Verankerungsangaben gurt = a;
    gurt.Gurt = true;
    struct Fall {
        const char* was;
        Gemeinsam<BewGruppen> vorher;
        Verankerungsangaben angaben;
    };
    const Fall faelle[] = {
        {"other bars equal to the read ones", EinStab(2.0), a},
        {"another transverse pressure", gelesen, ohneDruck},
        {"a zero of the other sign", gelesen, minusNull},
        {"a flange", gelesen, gurt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_FALSE(vorrat.Verankert(f.vorher, f.angaben, Anteilig).Teilt(zweite));
    }
    EXPECT_FALSE(vorrat.Verankert(gelesen, ohneDruck, Anteilig).Teilt(vorrat.Verankert(gelesen, minusNull, Anteilig)));
}
