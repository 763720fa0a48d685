#include "calc/ec2/BerNachEC2Koecher.h"
#include "calc/sections/berQuerBalken.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

TEST(BerNachEC2, CloneOwnsItsPerimetersCrackObjectsAndSection)
{
    auto quelle = std::make_unique<BerNachEC2>();
    quelle->StabName = "S1";
    auto* rund = new B1992::Rundschnitt;
    rund->Umfang = 2.51;
    quelle->Durchstanzen.Rundschnitte[Ttext("out_kd")].reset(rund);
    quelle->Durchstanzen.Werte[Ttext("vEd")] = 0.42;
    auto* gurt = new B1992::RissBewGurt;
    gurt->Werte[13] = 0.3;
    quelle->Bemessung.RissBew[Ttext("Gurt")].reset(gurt);
    quelle->Bemessung.RissBew[Ttext("Steg")].reset(new B1992::RissBewSteg);
    auto* balken = new berQuerBalken;  // 30/60 cm
    balken->b = 30;
    balken->h = 60;
    quelle->Stab.Querschnitt.reset(balken);

    std::unique_ptr<BerNachweis> klon(quelle->Clone());
    auto& k = dynamic_cast<BerNachEC2&>(*klon);
    EXPECT_EQ(std::string(k.StabName), "S1");
    EXPECT_EQ(std::string(k.Stab.Schalter), "Ein");
    ASSERT_TRUE(k.Stab.Querschnitt);
    EXPECT_NE(k.Stab.Querschnitt.get(), quelle->Stab.Querschnitt.get());
    EXPECT_EQ(k.Stab.Querschnitt->GrossArea(), 1800);
    EXPECT_NE(k.Bemessung.RissBew.at(Ttext("Gurt")).get(), gurt);
    EXPECT_EQ(typeid(*k.Bemessung.RissBew.at(Ttext("Gurt")).get()), typeid(B1992::RissBewGurt));
    EXPECT_EQ(typeid(*k.Bemessung.RissBew.at(Ttext("Steg")).get()), typeid(B1992::RissBewSteg));
    EXPECT_EQ(k.Bemessung.RissBew.at(Ttext("Gurt"))->Werte[13], 0.3);
    EXPECT_EQ(k.Durchstanzen.Werte.at(Ttext("vEd")), 0.42);

    klon.reset();  // deleting the clone leaves the source's perimeter intact
    EXPECT_EQ(quelle->Durchstanzen.Rundschnitte.at(Ttext("out_kd"))->Umfang, 2.51);
    EXPECT_EQ(quelle->Durchstanzen.Rundschnitte.at(Ttext("out_kd")).get(), rund);
}

TEST(BerNachEC2Koecher, SocketRecordStartsEmptyWithItsTableNames)
{
    BerNachEC2Koecher k;
    EXPECT_EQ(std::string(k.Koecher.Gruppen[0].Texte[2]), "T51_0");
    EXPECT_EQ(std::string(k.Koecher.Gruppen[0].Texte[0]), "");
    EXPECT_EQ(std::string(k.Koecher.Texte5[0]), "T50_1");
    EXPECT_EQ(std::string(k.Koecher.Texte5[1]), "");
    EXPECT_EQ(k.Koecher.Ganzzahlen[6], 0);
    EXPECT_EQ(k.Koecher.Letzter, 0);
}

TEST(BerNachEC2, NewCheckHasNeutralMaterialFactorsAndNoTablesSwitchedOn)
{
    BerNachEC2 nw;
    const EC2Material& m = nw.Stab.Material;
    EXPECT_EQ(m.Gamma, 1.0);
    EXPECT_EQ(m.eta_1 * m.eta_2 * m.eta_E, 1.0);
    EXPECT_EQ(m.Alpha + m.fk + m.Em + m.fctm + m.fcm + m.fctk005, 0);
    EXPECT_TRUE(m.Arbeitslinien.empty());
    for (const EC2Bemessung* b : {&nw.Bemessung, &nw.Bemessung2}) {
        for (int s : b->Schalter)
            EXPECT_EQ(s, 0);
        EXPECT_TRUE(b->RissBew.empty());
        EXPECT_FALSE(b->Schnittkraefte);
    }
}

TEST(BerNachEC2, CloneCarriesBothDesignRecordsAndTheMaterialBlock)
{
    BerNachEC2 quelle;
    quelle.Bemessung.Schalter[EC2Bemessung::T1] = 3;
    quelle.Bemessung.QuerschnittTyp = "Plattenbalken";
    quelle.Bemessung.rEnde = 0.7;
    quelle.Bemessung2.Schalter[EC2Bemessung::T44] = 1;
    quelle.Bemessung2.RissBew[Ttext("Steg")].reset(new B1992::RissBewSteg);
    quelle.Stab.Material.Name = "C25/30Grundkombination";
    quelle.Stab.Material.Bezeichnung = "C25/30";
    quelle.Stab.Material.Gamma = 1.5;
    quelle.Stab.Material.Arbeitslinien = {0.002, 0.0035};

    std::unique_ptr<BerNachweis> klon(quelle.Clone());
    auto& k = dynamic_cast<BerNachEC2&>(*klon);
    EXPECT_EQ(k.Bemessung.Schalter[EC2Bemessung::T1], 3);
    EXPECT_EQ(std::string(k.Bemessung.QuerschnittTyp), "Plattenbalken");
    EXPECT_EQ(k.Bemessung.rEnde, 0.7);
    EXPECT_EQ(k.Bemessung2.Schalter[EC2Bemessung::T44], 1);
    EXPECT_NE(k.Bemessung2.RissBew.at(Ttext("Steg")).get(), quelle.Bemessung2.RissBew.at(Ttext("Steg")).get());
    EXPECT_EQ(std::string(k.Stab.Material.Bezeichnung), "C25/30");
    EXPECT_EQ(k.Stab.Material.Gamma, 1.5);
    EXPECT_EQ(k.Stab.Material.Arbeitslinien, quelle.Stab.Material.Arbeitslinien);
}

TEST(EC2Material, AssignmentKeepsTheTargetsOwnName)
{
    EC2Material quelle;
    quelle.Name = "B550Gruppe B";
    quelle.Bezeichnung = "B550";
    quelle.fctk005 = 1.8;
    quelle.eta_E = 0.8;
    EC2Material ziel;
    ziel.Name = "M1Grundkombination";
    ziel = quelle;
    EXPECT_EQ(std::string(ziel.Name), "M1Grundkombination");
    EXPECT_EQ(std::string(ziel.Bezeichnung), "B550");
    EXPECT_EQ(ziel.fctk005, 1.8);
    EXPECT_EQ(ziel.eta_E, 0.8);
    EXPECT_EQ(std::string(EC2Material(quelle).Name), "");
}
