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
    quelle->Risse[Ttext("Gurt")].reset(gurt);
    quelle->Risse[Ttext("Steg")].reset(new B1992::RissBewSteg);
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
    EXPECT_NE(k.Risse.at(Ttext("Gurt")).get(), gurt);
    EXPECT_EQ(typeid(*k.Risse.at(Ttext("Gurt")).get()), typeid(B1992::RissBewGurt));
    EXPECT_EQ(typeid(*k.Risse.at(Ttext("Steg")).get()), typeid(B1992::RissBewSteg));
    EXPECT_EQ(k.Risse.at(Ttext("Gurt"))->Werte[13], 0.3);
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
