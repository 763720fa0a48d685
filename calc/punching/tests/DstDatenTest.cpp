// The national punching data with its rows and bars: defaults and copies.
#include "calc/punching/DstDaten.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextDefault {
    const char* feld;
    Ttext DstDaten::*text;
    const char* wert;
};

const TextDefault textDefaults[] = {
    {"BewehrungsTyp", &DstDaten::BewehrungsTyp, "Standard Rundstahl"},
    {"Stuetzenkopfverstaerkung", &DstDaten::Stuetzenkopfverstaerkung, "Nein"},
    {"Saeulenkopf", &DstDaten::Saeulenkopf, "Nein"},
    {"SetSaeulenkopf", &DstDaten::SetSaeulenkopf, "Nein"},
    {"BerSaeulenkopf", &DstDaten::BerSaeulenkopf, "Nein"},
    {"RundschnittTypU1", &DstDaten::RundschnittTypU1, "Voll"},
    {"RundschnittTypUout", &DstDaten::RundschnittTypUout, "Voll"},
    {"nur1Reihe", &DstDaten::nur1Reihe, "Nein"},
    {"Lage", &DstDaten::Lage, "inneren"},
    {"Mindestmomente", &DstDaten::Mindestmomente, "Aus"},
    {"Endnachweis", &DstDaten::Endnachweis, "Nein"},
    {"SchreibeDstDaten", &DstDaten::SchreibeDstDaten, "Nein"},
    {"Art", &DstDaten::Art, ""},
    {"Lastart", &DstDaten::Lastart, ""},
    {"Innerhalb15d", &DstDaten::Innerhalb15d, ""},
};

struct ZahlDefault {
    const char* feld;
    double DstDaten::*zahl;
    double wert;
};

const ZahlDefault zahlDefaults[] = {
    {"Betondeckung", &DstDaten::Betondeckung, 3.0},
    {"FaktorC", &DstDaten::FaktorC, 1.0},
    {"dsmin0", &DstDaten::dsmin0, 1.4},
    {"alpha", &DstDaten::alpha, 0},
    {"gamma_c", &DstDaten::gamma_c, 0},
    {"k1", &DstDaten::k1, 0},
};

}  // namespace

TEST(DstDaten, NewRecordHasTheDefaultsOfTheNationalMethod)
{
    const DstDaten d;
    for (const TextDefault& t : textDefaults)
        EXPECT_EQ(std::string(d.*t.text), t.wert) << t.feld;
    for (const ZahlDefault& z : zahlDefaults)
        EXPECT_EQ(d.*z.zahl, z.wert) << z.feld;
    EXPECT_FALSE(d.Querkraftnachweis);
    for (int s : d.Detailstufen)
        EXPECT_EQ(s, 0);
}

TEST(DstDaten, InitVectorLeavesExactlyOneDefaultRecord)
{
    std::vector<DstDaten> records(3);
    records[0].Betondeckung = 5;
    records[0].Reihen.resize(2);
    InitDstDatenVector(records);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Betondeckung, 3.0);
    EXPECT_TRUE(records[0].Reihen.empty());
}
