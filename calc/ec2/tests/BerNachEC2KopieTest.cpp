// Copies of the EC2 check and the socket check, with their material blocks.
#include "calc/ec2/BerNachEC2Koecher.h"
#include "calc/ec2/tests/Bewehrungsbeispiel.h"
#include "calc/sections/berQuerBalken.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace {

// Checks what a copied check owns itself and what it shares with its source. The tests fill a
// source, call Clone, compare the values and then change the clone to see that the source stays as
// it was. Three kinds of members appear: sections and fire tables stay shared, records with
// Aendern are shared until one side writes, and the others are separate from the start. Further
// tests pin the state of a new check and the assignment of a material. Balken returns a new
// section that the caller must hand to an owner, here through reset.
berQuerBalken* Balken(double b, double h)
{
    auto* balken = new berQuerBalken;
    balken->b = b;
    balken->h = h;
    return balken;
}

}  // namespace

TEST(BerNachEC2, CloneOwnsItsPerimetersCrackObjectsAndPunchingRowsAndSharesItsSection)
{
    auto quelle = std::make_unique<BerNachEC2>();
    quelle->StabName = "S1";
    quelle->Bezeichnung = "Feld 1";
    quelle->FreierText = "frei";
    // The raw pointer is kept for comparing addresses later; the map entry owns the object once it
    // is reset below.
    auto* rund = new B1992::Rundschnitt;
    rund->Abstand = 2.51;
    // Nothing creates the punching record beforehand: access through the arrow supplies one where
    // none exists yet.
    quelle->DurchstanzEN->Rundschnitte[Ttext("out_kd")].reset(rund);
    auto* gurt = new B1992::RissBewGurt;
    gurt->Werte[13] = 0.3;
    // Aendern gives write access to a record that copies may share. Two different crack classes go
    // in, so that a copy which lost the derived type would show.
    quelle->Bemessung.Aendern().RissBew[Ttext("Gurt")].reset(gurt);
    quelle->Bemessung.Aendern().RissBew[Ttext("Steg")].reset(new B1992::RissBewSteg);
    quelle->Stab.Querschnitt.reset(Balken(30, 60));
    quelle->Stab.Ort.Aendern().Durchstanzdaten.resize(2);
    quelle->DstZeilen.resize(3);
    quelle->DstZeilen[2].Art = "Punktfundament";
    quelle->DstZeilen[2].Detailstufen[11] = 2;  // T41

    // Clone returns a raw pointer that the caller owns, hence the unique_ptr around it.
    std::unique_ptr<BerNachweis> klon(quelle->Clone());
    auto& k = dynamic_cast<BerNachEC2&>(*klon);
    EXPECT_EQ(std::string(k.StabName), "S1");
    EXPECT_EQ(std::string(k.Bezeichnung), "Feld 1");
    EXPECT_EQ(std::string(k.FreierText), "frei");
    ASSERT_TRUE(k.Stab.Querschnitt);
    EXPECT_EQ(k.Stab.Querschnitt.get(), quelle->Stab.Querschnitt.get());  // read once, never changed
    EXPECT_EQ(typeid(*k.Stab.Querschnitt.get()), typeid(berQuerBalken));
    // 30 * 60 = 1800 cm², computed through the shared section.
    EXPECT_EQ(k.Stab.Querschnitt->GrossArea(), 1800);
    // The design record is shared until the clone changes it; then the crack objects are the clone's own.
    EXPECT_TRUE(k.Bemessung.Teilt(quelle->Bemessung));
    // The first write access separates the two records, and the crack objects behind the map's
    // pointers must be duplicated with it. Copying just the pointers would let two records delete
    // the same objects.
    EC2Bemessung& eigene = k.Bemessung.Aendern();
    EXPECT_FALSE(k.Bemessung.Teilt(quelle->Bemessung));
    EXPECT_NE(eigene.RissBew.at(Ttext("Gurt")).get(), gurt);
    EXPECT_EQ(typeid(*eigene.RissBew.at(Ttext("Gurt")).get()), typeid(B1992::RissBewGurt));
    EXPECT_EQ(typeid(*eigene.RissBew.at(Ttext("Steg")).get()), typeid(B1992::RissBewSteg));
    EXPECT_EQ(eigene.RissBew.at(Ttext("Gurt"))->Werte[13], 0.3);
    // Writes through the clone's object; the source's 0.3 must survive it.
    eigene.RissBew.at(Ttext("Gurt"))->Werte[13] = 0.5;
    EXPECT_EQ(gurt->Werte[13], 0.3);
    EXPECT_EQ(k.Stab.Ort->Durchstanzdaten.size(), 2u);
    ASSERT_EQ(k.DstZeilen.size(), 3u);
    EXPECT_EQ(std::string(k.DstZeilen[2].Art), "Punktfundament");
    EXPECT_EQ(k.DstZeilen[2].Detailstufen[11], 2);

    // The perimeters get no such delay: the clone's object differs from the source's without any
    // call of Aendern.
    auto& kRund = k.DurchstanzEN->Rundschnitte.at(Ttext("out_kd"));
    EXPECT_NE(kRund.get(), rund);
    EXPECT_EQ(kRund->Abstand, 2.51);
    kRund->Abstand = 9;
    // Replacing the section gives up the clone's share in it and must not delete the beam that the
    // source still uses.
    k.Stab.Querschnitt.reset(Balken(20, 20));
    klon.reset();  // deleting the clone leaves the source's perimeter and section intact
    EXPECT_EQ(quelle->DurchstanzEN->Rundschnitte.at(Ttext("out_kd")).get(), rund);
    EXPECT_EQ(rund->Abstand, 2.51);
    EXPECT_EQ(quelle->Stab.Querschnitt->GrossArea(), 1800);
}

TEST(BerNachEC2Koecher, SocketRecordStartsEmptyWithItsTableNames)
{
    BerNachEC2Koecher k;
    // The table names are set when the record is built, T50 for compression and T51 for tension,
    // each followed by the row index.
    EXPECT_EQ(std::string(k.Koecher.Zug[0].Tabelle), "T51_0");
    EXPECT_EQ(std::string(k.Koecher.Zug[0].BewName), "");
    EXPECT_EQ(std::string(k.Koecher.Druck[1].Tabelle), "T50_1");
    EXPECT_EQ(std::string(k.Koecher.Seite), "");
    EXPECT_EQ(k.Koecher.T52, 0);
    EXPECT_EQ(k.Koecher.zr, 0);
}

TEST(BerNachEC2Koecher, CloneKeepsItsSocketRecordAndSharesItsSection)
{
    BerNachEC2Koecher quelle;
    quelle.PosName = "vorne";
    // A plain beam serves as the section here, as nothing is calculated and the test just compares
    // the pointer.
    quelle.Stab.Querschnitt.reset(Balken(120, 80));
    quelle.Koecher.Zug[1].As_erf = 6.2;
    quelle.Koecher.Zug[1].BewName = "B1.1";
    quelle.Koecher.Seite = "vorne";
    quelle.Koecher.Rau = 1;
    quelle.Koecher.zr = 85.5;

    std::unique_ptr<BerNachweis> klon(quelle.Clone());
    // The exact type is asserted before the static_cast below, which does no check of its own. A
    // Clone inherited unchanged from the base class would produce a BerNachEC2 and stop here.
    ASSERT_EQ(typeid(*klon), typeid(BerNachEC2Koecher));
    EXPECT_EQ(std::string(klon->Name()), "EC2_Köcher");
    auto& k = static_cast<BerNachEC2Koecher&>(*klon);
    EXPECT_EQ(std::string(k.PosName), "vorne");
    EXPECT_EQ(k.Koecher.Zug[1].As_erf, 6.2);
    EXPECT_EQ(std::string(k.Koecher.Zug[1].BewName), "B1.1");
    // The test never set this name, so it shows that the clone's rows carry their table names too.
    EXPECT_EQ(std::string(k.Koecher.Zug[1].Tabelle), "T51_1");
    EXPECT_EQ(std::string(k.Koecher.Seite), "vorne");
    EXPECT_EQ(k.Koecher.Rau, 1);
    EXPECT_EQ(k.Koecher.zr, 85.5);
    ASSERT_TRUE(k.Stab.Querschnitt);
    EXPECT_EQ(k.Stab.Querschnitt.get(), quelle.Stab.Querschnitt.get());

    // The socket record is held by value, so a change in the clone does not reach the source.
    k.Koecher.Zug[1].BewName = "B9";
    EXPECT_EQ(std::string(quelle.Koecher.Zug[1].BewName), "B1.1");
}

TEST(BerNachEC2, NewCheckHasNoTablesSwitchedOnAndOneDefaultPunchingRow)
{
    BerNachEC2 nw;
    EXPECT_FALSE(nw.Wahlmodus);
    EXPECT_EQ(nw.DstZeilen.size(), 1u);
    // Whether the two records exist is asked before the first access through the arrow, because
    // that access supplies an empty record.
    EXPECT_FALSE(nw.DurchstanzEN);
    EXPECT_FALSE(nw.Mauer);
    EXPECT_TRUE(nw.DurchstanzEN->Rundschnitte.empty());
    EXPECT_EQ(nw.Mauer->T60 + nw.Mauer->T61 + nw.Mauer->T62 + nw.Mauer->T63, 0);
    // Both pointers need the same type for the braced list to compile, which is why the second one
    // is cast.
    for (const EC2Bemessung* b : {&*nw.Bemessung, static_cast<const EC2Bemessung*>(&*nw.Bemessung2)}) {
        for (int s : b->Schalter)
            EXPECT_EQ(s, 0);
        EXPECT_TRUE(b->RissBew.empty());
        EXPECT_FALSE(b->Schnittkraefte);
    }
}

TEST(BerNachEC2, CloneCarriesItsDesignAndMemberRecordsAndTheMemberInput)
{
    BerNachEC2 quelle;
    quelle.Wahlmodus = true;
    quelle.Bemessung.Aendern().Schalter[EC2Bemessung::T1] = 3;
    quelle.Bemessung.Aendern().QuerschnittTyp = "Plattenbalken";
    quelle.Bemessung.Aendern().rEnde = 0.7;
    // The second design record is written directly through the arrow, while the first one needs
    // Aendern, being shared between copies.
    quelle.Bemessung2->Schalter[EC2Bemessung::T44] = 1;
    quelle.Bemessung2->RissBew[Ttext("Steg")].reset(new B1992::RissBewSteg);
    quelle.Mauer->u63 = 0.8;
    quelle.Mauer->T63 = 2;
    quelle.Stab.Beton.Aendern().Bezeichnung = "C25/30";
    quelle.Stab.Beton.Aendern().Gamma = 1.5;
    Arbeitslinie parabel;
    parabel.Potenz = 2;
    parabel.EpsGrenz = -0.0035;
    Arbeitslinie gerade;
    gerade.Art = 2;
    gerade.Potenz = 1;
    // Two curves that differ in kind and exponent, so that a lost or swapped entry would be
    // noticed in the clone.
    quelle.Stab.Beton.Aendern().Arbeitslinien = {parabel, gerade};
    quelle.Stab.Reihen.Aendern().Gesamt.Theta = 40;
    quelle.Stab.Reihen.Aendern().GurtRechts.Name = "B2";
    quelle.Stab.Bewehrung.Aendern().Gruppen.push_back(beispiel::Gruppe("B550Grundkombination"));
    // The test keeps its own shared_ptr to the table, so the clone's pointer can be compared with
    // it afterwards.
    auto brand = std::make_shared<BrandTabelle>();
    brand->Beanspruchungen.resize(2);
    quelle.Stab.Ort.Aendern().Brandtabelle = brand;
    quelle.Verankerung->AsFeld = 4.5;
    quelle.Gurt->Links.Bewehrung = "Q1";
    quelle.Konsolendaten->Lagenflaechen[Ttext("K1")] = 6.28;

    std::unique_ptr<BerNachweis> klon(quelle.Clone());
    auto& k = dynamic_cast<BerNachEC2&>(*klon);
    EXPECT_TRUE(k.Wahlmodus);
    EXPECT_EQ(k.Bemessung->Schalter[EC2Bemessung::T1], 3);
    EXPECT_EQ(std::string(k.Bemessung->QuerschnittTyp), "Plattenbalken");
    EXPECT_EQ(k.Bemessung->rEnde, 0.7);
    EXPECT_EQ(k.Bemessung2->Schalter[EC2Bemessung::T44], 1);
    // These crack objects are the clone's own at once, unlike those of the first design record,
    // which stay shared until a write.
    EXPECT_NE(k.Bemessung2->RissBew.at(Ttext("Steg")).get(), quelle.Bemessung2->RissBew.at(Ttext("Steg")).get());
    EXPECT_EQ(k.Mauer->u63, 0.8);
    EXPECT_EQ(k.Mauer->T63, 2);
    EXPECT_EQ(std::string(k.Stab.Beton->Bezeichnung), "C25/30");
    EXPECT_EQ(k.Stab.Beton->Gamma, 1.5);
    ASSERT_EQ(k.Stab.Beton->Arbeitslinien.size(), 2u);
    EXPECT_EQ(k.Stab.Beton->Arbeitslinien[0].EpsGrenz, -0.0035);
    EXPECT_EQ(k.Stab.Beton->Arbeitslinien[1].Art, 2);
    EXPECT_EQ(k.Stab.Reihen->Gesamt.Theta, 40);
    EXPECT_EQ(std::string(k.Stab.Reihen->GurtRechts.Name), "B2");
    EXPECT_EQ(k.Stab.Ort->Brandtabelle, brand);  // read once, shared
    EXPECT_EQ(k.Verankerung->AsFeld, 4.5);
    EXPECT_EQ(std::string(k.Gurt->Links.Bewehrung), "Q1");
    EXPECT_EQ(k.Konsolendaten->Lagenflaechen.at(Ttext("K1")), 6.28);

    // Asserted rather than expected, since the next step indexes into the groups.
    ASSERT_EQ(k.Stab.Bewehrung->Gruppen.size(), 1u);
    BewGruppe& gruppe = k.Stab.Bewehrung.Aendern().Gruppen[0];
    EXPECT_EQ(std::string(gruppe.Material.Name), "B550Grundkombination");
    // One change to a value and one to the number of bars: the source must still show 3.14 and two
    // bars, so the copy has to reach down to the single bar.
    gruppe.Staebe[0].Asv = 9;
    gruppe.Staebe.pop_back();
    EXPECT_EQ(quelle.Stab.Bewehrung->Gruppen[0].Staebe.size(), 2u);
    EXPECT_EQ(quelle.Stab.Bewehrung->Gruppen[0].Staebe[0].Asv, 3.14);

    // Reading Reihen through the arrow above has not separated the records; only the write in the
    // next step does, and the source keeps its 40.
    EXPECT_TRUE(k.Stab.Reihen.Teilt(quelle.Stab.Reihen));
    k.Stab.Reihen.Aendern().Gesamt.Theta = 30;
    EXPECT_EQ(quelle.Stab.Reihen->Gesamt.Theta, 40);
}

TEST(EC2Material, AssignmentKeepsTheTargetsOwnNameACopyTakesIt)
{
    EC2Material quelle;
    quelle.Name = "B550Gruppe B";
    quelle.Bezeichnung = "B550";
    quelle.fctk005 = 1.8;
    quelle.eta_E = 0.8;
    quelle.Arbeitslinien.resize(3);
    quelle.ArbeitslinieIndex = 2;
    EC2Material ziel;
    ziel.Name = "M1Grundkombination";
    // Assigned in a separate step on purpose: written as an initialisation, the same line would
    // call the copy constructor, which takes the name as well.
    ziel = quelle;
    EXPECT_EQ(std::string(ziel.Name), "M1Grundkombination");
    EXPECT_EQ(std::string(ziel.Bezeichnung), "B550");
    EXPECT_EQ(ziel.fctk005, 1.8);
    EXPECT_EQ(ziel.eta_E, 0.8);
    EXPECT_EQ(ziel.Arbeitslinien.size(), 3u);
    EXPECT_EQ(ziel.ArbeitslinieIndex, 2);
    EXPECT_EQ(std::string(EC2Material(quelle).Name), "B550Gruppe B");
}
