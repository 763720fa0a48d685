// The national punching result tables: which tables a record writes, their utilisations,
// formulas and the once-per-record legends, and which record governs.
#include "calc/punching/DstDaten.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int Anzahl(const std::string& text, const std::string& teil)
{
    int n = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1))
        ++n;
    return n;
}

DstDaten Datensatz(int stufe)
{
    DstDaten r;
    r.Art = "Platte";
    r.Endnachweis = "Ja";
    r.aFaktor = 2;
    for (int& s : r.Detailstufen)
        s = stufe;
    return r;
}

TEST(DstAusgabeAlt, MinimumReinforcementTables)
{
    // T30: no provided bars but a minimum area: not computed (1000) and the minimum required.
    DstDaten r = Datensatz(3);
    r.asxu_min = 4.5;
    r.aus_asyu = 0.5;
    r.asyu = 10;
    r.asyu_min = 5;
    const std::string t(DstDaten::ErgTabellen(r, "Max"));
    EXPECT_NE(t.find("<Erg Name='T30' Typ='Max'><Detailstufe>3</Detailstufe><Ausnutzung>1000</Ausnutzung>"
                     "<AusBewehrungen><Bewehrung Name='B1.1.1.1' Typ='Platte x-Richtung unten'><Aserf>4.50</Aserf>"
                     "<As>0.00</As></Bewehrung></AusBewehrungen><Formel>4.50 / 0.00 =</Formel>"),
              std::string::npos)
        << t;
    // T31 with provided bars asks for utilisation times provided; its legends were written by T30.
    EXPECT_NE(t.find("<Erg Name='T31' Typ='Max'><Detailstufe>3</Detailstufe><Ausnutzung>0.50</Ausnutzung>"
                     "<AusBewehrungen><Bewehrung Name='B3.1.1.1' Typ='Platte y-Richtung unten'><Aserf>5.00</Aserf>"),
              std::string::npos);
    EXPECT_EQ(Anzahl(t, "<HilfeFormel>"), 1);
    EXPECT_EQ(Anzahl(t, "<HilfeInfo>"), 1);
    EXPECT_NE(t.find("a<T>sy,min</T> = 5.00 cm<H>2</H>/m; a<T>sy,vor</T> = 10.00 cm<H>2</H>/m; "), std::string::npos);
    EXPECT_EQ(t.find("T32"), std::string::npos);

    // Point foundations and records that are not the final answer write none of them.
    r.Art = "Punktfundament";
    EXPECT_EQ(std::string(DstDaten::ErgTabellen(r, "Max")).find("T30"), std::string::npos);
}

TEST(DstAusgabeAlt, ResistanceTables)
{
    struct Fall {
        const char* name;
        double aus_vRdc, aus_vRdcs, aus_vRdmax;
        double Asw;  // links present
        const char* t35;  // expected start of T35 after its head, or empty
        bool formel35;
        bool t34;
    };
    const Fall faelle[] = {
        {"passes", 0.8, 0, 0.5, 0, "<Ausnutzung>0.80</Ausnutzung>", true, false},
        {"just over: 1.00, not virtual, no formula", 1.005, 1.1, 0.5, 4.0, "<Ausnutzung>1.00</Ausnutzung>", false,
         true},
        // T36 takes the check over: T35 is shown, not counted.
        {"links carry the rest", 1.2, 0.9, 0.5, 4.0, "<Ausnutzung Virtuell='1'>0</Ausnutzung>", false, true},
        {"links designed, none present", 1.2, 0, 0.5, 4.0, "<Ausnutzung Virtuell='1'>0</Ausnutzung>", true, false},
        // No links and T36 holds the mark 1000: the real ratio v_Ed / v_Rd,c fails, uncapped.
        {"no links", 1.2, 1000, 0.5, 0, "<Ausnutzung>1.20</Ausnutzung>", true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DstDaten r = Datensatz(2);
        r.aus_vRdc = f.aus_vRdc;
        r.aus_vRdcs = f.aus_vRdcs;
        r.aus_vRdmax = f.aus_vRdmax;
        r.Asw = f.Asw;
        r.vEd = 0.07;
        r.vRdc = 0.0746;
        const std::string t(DstDaten::ErgTabellen(r, "Max"));
        const std::string kopf = "<Erg Name='T35' Typ='Max' d='2.00_im_Kopf_Nein'><Detailstufe>2</Detailstufe>";
        EXPECT_NE(t.find(kopf + f.t35), std::string::npos) << t;
        EXPECT_EQ(t.find("<Formel>2.00d: 0.070 / 0.075 =</Formel>") != std::string::npos, f.formel35) << t;
        EXPECT_EQ(t.find("<Erg Name='T34'") != std::string::npos, f.t34);
    }

    // The slab outside a head writes the utilisation after the equals sign.
    DstDaten r = Datensatz(2);
    r.aus_vRdc = 1.2;
    r.SetSaeulenkopf = "Ja";
    r.vEd = 0.07;
    r.vRdc = 0.0746;
    EXPECT_NE(std::string(DstDaten::ErgTabellen(r, "Max")).find("<Formel>Platte: 2.00d: 0.070 / 0.075 = 1.20</Formel>"),
              std::string::npos);

    // Round, elongated: the shear check stands in, then the second variant.
    r = Datensatz(2);
    r.Stuetzenform = "Rund";
    r.Lastart = "keinekonzLast";
    r.aus_vRdc = 0.5;
    const std::string t(DstDaten::ErgTabellen(r, "Max"));
    EXPECT_EQ(Anzahl(t, "<Erg Name='T35'"), 2);
    EXPECT_NE(t.find("<Ausnutzung Virtuell='1'>0</Ausnutzung><Formel>Durchstanznachweis nicht erforderlich, siehe "
                     "Querkraftnachweis!</Formel>"),
              std::string::npos);
}

TEST(DstAusgabeAlt, MaximumResistanceTipAndItems)
{
    DstDaten r = Datensatz(3);
    r.aus_vRdc = 1.5;
    r.aus_vRdcs = 1.1;
    r.aus_vRdmax = 1.2;
    r.rho_l = 0.01;
    r.rho_lmax = 0.02;
    r.Art = "Fundamentplatte";
    r.VEd0 = 100;
    r.beta = 1.1;
    const std::string t(DstDaten::ErgTabellen(r, "Max"));
    EXPECT_NE(t.find("<Erg Name='T34' Typ='Max' d='2.00_im_Kopf_Nein'><Detailstufe>3</Detailstufe>"
                     "<Ausnutzung>1.20</Ausnutzung>"),
              std::string::npos);
    EXPECT_NE(t.find("<Tipp>Zugbewehrung der Platte erhöhen oder Betongüte erhöhen!</Tipp>"), std::string::npos);
    EXPECT_NE(t.find("V<T>Ed,0,max</T> = 110.00 kN; "), std::string::npos);
    EXPECT_NE(t.find("<SZ>rho</SZ><T>l</T> = 0.0100; "), std::string::npos);
    r.rho_lmax = 0.01;
    EXPECT_NE(std::string(DstDaten::ErgTabellen(r, "Max")).find("<Tipp>Betongüte erhöhen!</Tipp>"), std::string::npos);
}

TEST(DstAusgabeAlt, GoverningRecordAndSharedSlabBars)
{
    std::vector<DstDaten> v(4, Datensatz(0));
    // Equal utilisation: the first stays; fewer rows do not win; same rows with more area do.
    v[0].aus_vRdcs = 1.2;
    v[0].Reihen.resize(3);
    v[0].Aswerf_Reihe = 2;
    v[1].aus_vRdcs = 1.2;
    v[1].Reihen.resize(4);
    v[2].aus_vRdcs = 1.5;
    v[2].Reihen.resize(2);
    v[3].aus_vRdcs = 1.3;
    v[3].Reihen.resize(3);
    v[3].Aswerf_Reihe = 3;
    v[1].asxo = 12;
    v[2].asyu = 8;
    EXPECT_EQ(std::string(DstDaten::ErgXML(v, "Max")), "");
    const char* erwartet[] = {"Nein", "Nein", "Nein", "Ja"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::string(v[i].SchreibeDstDaten), erwartet[i]);
        EXPECT_DOUBLE_EQ(v[i].asxo, 12);
        EXPECT_DOUBLE_EQ(v[i].asyu, 8);
    }

    // A single record is selected even without links.
    std::vector<DstDaten> eins(1, Datensatz(0));
    DstDaten::ErgXML(eins, "Max");
    EXPECT_EQ(std::string(eins[0].SchreibeDstDaten), "Ja");
}

}  // namespace
