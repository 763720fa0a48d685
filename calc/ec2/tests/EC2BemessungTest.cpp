// The EC2 design record with its reinforcement groups and bars.
#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/tests/Bewehrungsbeispiel.h"
#include "geometry/B2dLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace {

using beispiel::Gruppe;

// Builds a region bounded by four straight edges, with its first corner at the origin. The corners
// run counter-clockwise, and the index (i + 1) % 4 leads the last edge back to corner 0, which
// closes the contour. The area is b times h, so Rechteck(30, 60) gives the 1800 that the copy test
// checks.
B2dRegion Rechteck(double b, double h)
{
    const B2dPoint p[4] = {{0, 0}, {b, 0}, {b, h}, {0, h}};
    B2dContour kontur;
    for (int i = 0; i < 4; ++i)
        kontur.Add(std::make_unique<B2dLine>(p[i], p[(i + 1) % 4]));
    B2dRegion region;
    region.AddContour(kontur);
    return region;
}

}  // namespace

// Pins the starting values of a new record, so a changed default shows up here by name. The record
// is const, so everything is read without Aendern().
TEST(EC2Bemessung, NewRecordIsEmptyWithTheDefaultsOfItsSectionDesign)
{
    const EC2Bemessung b;
    for (int w : b.Schalter)
        EXPECT_EQ(w, 0);
    for (const Ttext* t : {&b.QuerschnittName, &b.QuerschnittTyp, &b.Bauteil})
        EXPECT_EQ(std::string(*t), "");
    EXPECT_FALSE(b.Schnittkraefte);
    // Both selections are checked by the same loop, so a default set for only one of them fails.
    for (const BrandDauer* d : {&b.Brandauswahl->Brand, &b.Brandauswahl->BrandGurt}) {
        EXPECT_TRUE(d->LastNiveaus.empty());
        EXPECT_EQ(d->Zeit, 0);
        EXPECT_EQ(d->Beflammt, (std::array<bool, 4> {}));
    }
    EXPECT_TRUE(b.RissBew.empty());

    EXPECT_EQ(b.Beton->Umriss.Count(), 0);
    EXPECT_TRUE(b.Beton->Material.Arbeitslinien.empty());
    EXPECT_EQ(b.Beton->Material.ArbeitslinieIndex, 0);

    const BemQuerschnitt& q = b.Querschnitt;
    EXPECT_EQ(q.Aufgabe, 0);
    EXPECT_EQ(std::string(q.EinAus), "Ein");
    EXPECT_TRUE(q.KeineSchubbemessung);
    EXPECT_EQ(q.AnzahlSchubbewehrung, 1);
    EXPECT_EQ(q.Langzeit, 1);
    // The name serves only the failure message; without it a mismatch in the loop below would not
    // tell which value is off.
    const struct {
        const char* name;
        double wert;
        double erwartet;
    } werte[] = {
        {"gamma_c", b.Beton->Material.Gamma, 1.0},
        {"eta_1", b.Beton->Material.eta_1, 1.0},
        {"eta_2", b.Beton->Material.eta_2, 1.0},
        {"eta_E", b.Beton->Material.eta_E, 1.0},
        {"alpha", b.Beton->Material.Alpha, 0},
        {"rmx", q.rmx, 1.0},
        {"rmy", q.rmy, 1.0},
        {"l01", q.l01, 300.0},
        {"l02", q.l02, 300.0},
        {"Buegelwinkel", q.alpha, 90.0},
        {"Druckstrebenwinkel", q.theta, 45.0},
        {"LambdaE", q.LambdaE, 1.0},
        {"Verformung", q.Verformungsverhaeltnis, 1.0},
        {"Fliessen", q.FaktorFliessen, 1.0},
        {"OhneFliessen", q.FaktorOhneFliessen, 1.0},
        {"Torsion", q.Torsionswerte->FaktorTorsion, 1.0},
        {"Luftfeuchte", q.Luftfeuchte, 64.5},
        {"t0", q.t0, 21.0},
        {"t", q.t, 25000.0},
        {"Kennwert", q.Kennwert, 4.0},
        {"Transformation", q.Arbeit->Transformation.m[1][1], 1.0},
    };
    // Exact comparison is possible because every expected number, 64.5 included, has an exact
    // binary form.
    for (const auto& w : werte)
        EXPECT_EQ(w.wert, w.erwartet) << w.name;

    // The constructor argument lands in Aufgabe, while the record's own section design starts with
    // 0.
    EXPECT_EQ(BemQuerschnitt(4).Aufgabe, 4);
}

// Fills a source, assigns it over a target already in use, then changes the target and reads the
// source again. Any part the two still shared would show the change in the source.
TEST(EC2Bemessung, CopyOwnsItsSectionDesignAndFireSelection)
{
    EC2Bemessung quelle;
    quelle.Schalter[EC2Bemessung::T18_7] = 3;
    quelle.Beton.Aendern().Umriss = Rechteck(30, 60);
    quelle.Beton.Aendern().Material.Name = "C25/30Grundkombination";
    // The section design gets its own copy of the concrete part, so the source holds the 30 by 60
    // outline twice, and both places are checked separately below.
    quelle.Querschnitt.Beton.Aendern().Teile.push_back(*quelle.Beton);
    quelle.Querschnitt.Bewehrung.Aendern().Gruppen.push_back(Gruppe("B550Grundkombination"));
    // The second of the three numbers is amin, the 25 that must survive the change to 40 in the
    // copy.
    quelle.Brandauswahl.Aendern().Brand.LastNiveaus.push_back({{{200, 25, 4}}, 0.5});
    quelle.Brandauswahl.Aendern().Brand.Beflammt[1] = true;

    EC2Bemessung kopie;
    // The target starts with three parts, so the size of 1 after the assignment proves that old
    // contents are replaced and not kept or appended to.
    kopie.Querschnitt.Beton.Aendern().Teile.resize(3);
    kopie = quelle;
    EXPECT_EQ(kopie.Schalter[EC2Bemessung::T18_7], 3);
    ASSERT_EQ(kopie.Querschnitt.Beton->Teile.size(), 1u);
    EXPECT_EQ(std::string(kopie.Querschnitt.Beton->Teile[0].Material.Name), "C25/30Grundkombination");
    EXPECT_EQ(std::string(kopie.Beton->Material.Name), "C25/30Grundkombination");
    EXPECT_TRUE(kopie.Brandauswahl->Brand.Beflammt[1]);

    // From here only the copy is written to, one change for each nested holder: outline, section
    // concrete, bars and fire values. The source must keep 30 * 60 = 1800 in both outlines.
    kopie.Beton.Aendern().Umriss.Clear();
    kopie.Querschnitt.Beton.Aendern().Teile[0].Umriss = Rechteck(10, 10);
    kopie.Querschnitt.Bewehrung.Aendern().Gruppen[0].Staebe[0].As = 0;
    kopie.Brandauswahl.Aendern().Brand.LastNiveaus[0].Werte[0].amin = 40;
    EXPECT_DOUBLE_EQ(quelle.Beton->Umriss.Area(), 1800);
    EXPECT_DOUBLE_EQ(quelle.Querschnitt.Beton->Teile[0].Umriss.Area(), 1800);
    EXPECT_EQ(quelle.Querschnitt.Bewehrung->Gruppen[0].Staebe[0].As, 3.14);
    EXPECT_EQ(quelle.Brandauswahl->Brand.LastNiveaus[0].Werte[0].amin, 25);
}

// The crack map of a copy holds new rule objects of the source's classes.
TEST(EC2Bemessung, CopyClonesTheCrackRulesKeepingTheirClassesAndZones)
{
    EC2Bemessung quelle;
    // The raw pointer stays usable after reset() hands ownership to the map, as long as the source
    // keeps this entry. It is needed later to compare object identity.
    auto* gurt = new B1992::RissBewGurt;
    gurt->Bereich = 4;
    gurt->Werte[B1992::RissBew::Act] = 120;
    quelle.RissBew[Ttext("T18_5")].reset(gurt);
    // This rule stays as constructed, so the Bereich of 2 and the ds of 1.0 expected below are the
    // class's own defaults.
    quelle.RissBew[Ttext("T18_0")].reset(new B1992::RissBewSteg);

    EC2Bemessung kopie(quelle);
    EC2Bemessung zugewiesen;
    // T18_1 does not occur in the source. The assignment must drop it, which the size of 2
    // confirms.
    zugewiesen.RissBew[Ttext("T18_1")].reset(new B1992::RissBewSteg);
    zugewiesen = quelle;
    // Copy construction and assignment are separate paths, so both results pass the same checks.
    for (const EC2Bemessung* b : {&kopie, &zugewiesen}) {
        ASSERT_EQ(b->RissBew.size(), 2u);
        const B1992::RissBew* g = b->RissBew.at(Ttext("T18_5")).get();
        const B1992::RissBew* s = b->RissBew.at(Ttext("T18_0")).get();
        EXPECT_NE(g, gurt);
        // typeid on the dereferenced base pointer names the class of the actual object. A copy
        // made through the base class alone would lose the derived type and fail here.
        EXPECT_EQ(typeid(*g), typeid(B1992::RissBewGurt));
        EXPECT_EQ(typeid(*s), typeid(B1992::RissBewSteg));
        EXPECT_EQ(g->Bereich, 4);
        EXPECT_EQ(g->Werte[B1992::RissBew::Act], 120);
        EXPECT_EQ(s->Bereich, 2);
        EXPECT_EQ(s->Werte[B1992::RissBew::ds], 1.0);
    }

    // Writing to the copy's rule and then destroying all of its rules must not touch the source:
    // the entry there is still the same object and still holds 120.
    kopie.RissBew.at(Ttext("T18_5"))->Werte[B1992::RissBew::Act] = 0;
    kopie.RissBew.clear();
    EXPECT_EQ(quelle.RissBew.at(Ttext("T18_5")).get(), gurt);
    EXPECT_EQ(gurt->Werte[B1992::RissBew::Act], 120);
}

// Checks that copying reaches down through groups, bars and material curves, by changing the copy
// at each depth.
TEST(BewGruppen, CopyOwnsItsBarsMaterialAndBox)
{
    BewGruppen quelle;
    quelle.Gruppen.push_back(Gruppe("B550Grundkombination"));
    quelle.Grenzen = {25, 25, -25, -25};

    BewGruppen kopie(quelle);
    EXPECT_EQ(kopie.Grenzen.yMin, -25);
    ASSERT_EQ(kopie.Gruppen.size(), 1u);
    ASSERT_EQ(kopie.Gruppen[0].Staebe.size(), 2u);
    // The second bar is changed, not the first, so the copy has to be independent beyond the first
    // element. The source must keep the 1.13, N2 and 55 it got from Gruppe.
    kopie.Gruppen[0].Staebe[1].Asv = 0;
    kopie.Gruppen[0].Staebe[1].Name = "N9";
    kopie.Gruppen[0].Material.Arbeitslinien[0].fkZug = 0;
    EXPECT_EQ(quelle.Gruppen[0].Staebe[1].Asv, 1.13);
    EXPECT_EQ(std::string(quelle.Gruppen[0].Staebe[1].Name), "N2");
    EXPECT_EQ(quelle.Gruppen[0].Material.Arbeitslinien[0].fkZug, 55);
    EXPECT_EQ(quelle.Gruppen[0].Staebe[1].Aktiv, 1);
}

// A group copied or assigned carries its steel's name; a material block taken
// over from the input leaves the group its own.
TEST(BewGruppe, MaterialNameGoesWithACopyButNotWithAnInputBlock)
{
    const BewGruppe quelle = Gruppe("B550Grundkombination");
    BewGruppe kopie(quelle);
    // Starts with another steel, so the assignment has to replace an existing name rather than
    // fill an empty one.
    BewGruppe zugewiesen = Gruppe("B500Außergewöhnlich");
    zugewiesen = quelle;
    for (const BewGruppe* g : {&kopie, &zugewiesen}) {
        EXPECT_EQ(std::string(g->Material.Name), "B550Grundkombination");
        EXPECT_EQ(std::string(g->Material.Bezeichnung), "B550");
    }

    EC2Material eingabe;
    eingabe.Name = "S235Grundkombination";
    eingabe.Bezeichnung = "S235";
    eingabe.Gamma = 1.15;
    // Assigning to Material alone takes over Bezeichnung, Gamma and the curves but leaves Name.
    // Code that needs the name to follow must assign the whole group, as above.
    zugewiesen.Material = eingabe;
    EXPECT_EQ(std::string(zugewiesen.Material.Name), "B550Grundkombination");
    EXPECT_EQ(std::string(zugewiesen.Material.Bezeichnung), "S235");
    EXPECT_EQ(zugewiesen.Material.Gamma, 1.15);
    // The input block has no curves, so those the group had before must be gone: the list is
    // replaced, not merged.
    EXPECT_TRUE(zugewiesen.Material.Arbeitslinien.empty());
}
