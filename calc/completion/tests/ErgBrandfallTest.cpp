// Fire temperatures of section states and reduced material values of fire states.
#include "calc/completion/ErgBrandfall.h"
#include "calc/completion/tests/ErgDokument.h"
#include "platform/Daten.h"

namespace {

const char* kTabelle = "DatenBank\\Tabelle Brandfall EC3.xml";

// A 2 × 2 cm bar heated on four faces: Am/V = 8 cm × 100 / 4 cm² = 200 1/m.
std::string Bauteil(const std::string& material, const std::string& brandschutz = "30", const std::string& extra = "")
{
    const std::string flaechen = "<Oben>Ein</Oben><Unten>Ein</Unten><Links>Ein</Links><Rechts>Ein</Rechts>";
    return "<Materialien>" + material + "<Material Name='Zweites'><Zustand Name='Z2'/></Material></Materialien>" +
        "<Zustände><Zustand Name='Z1' Typ='Kalt'/><Zustand Name='Z2' Typ='Brand'/></Zustände>"
        "<Querschnitte><Querschnitt Name='Q1' Typ='Rechteck'>"
        "<Zustand Name='Z1'><b>2</b><h>2</h><A>4</A>" +
        flaechen + "</Zustand><Zustand Name='Z2'><b>2</b><h>2</h><A>4</A>" + flaechen + "<Brandschutz>" + brandschutz +
        "</Brandschutz></Zustand><Zustand Name='Z9'><b>2</b><h>2</h><A>4</A>" + flaechen +
        "<Brandschutz>30</Brandschutz></Zustand>" + extra +
        "</Querschnitt><Querschnitt Name='Q2' Typ='Unbekannt'>"
        "<Zustand Name='Z2'/></Querschnitt></Querschnitte>";
}

std::string Wert(ArbeitsXML& doc, const std::string& pfad)
{
    return erg::DatenBei(doc, pfad);
}

const std::string kZ2 = "/mavrost/Querschnitte/Querschnitt/Zustand[@Name='Z2']/";
const std::string kM2 = "/mavrost/Materialien/Material/Zustand[@Name='Z2']/";

TEST(Brandfall, BaustahlMitEigenerTabelleStahl)
{
    ArbeitsXML arbeit =
        Arbeit(Bauteil("<Material Name='S235' Norm='1993-1-1'><Zustand Name='Z1'><E_Modul>21000</E_Modul>"
                       "<fy>23,5</fy><fu>36</fu></Zustand><Zustand Name='Z2'><E_Modul>1</E_Modul>"
                       "<ky_Theta>0.5</ky_Theta></Zustand></Material>"));
    EXPECT_EQ(ErgaenzeBrandfall(arbeit), "");
    EXPECT_EQ(Wert(arbeit, kZ2 + "UA"), "200.000000");
    const double T = TextToDouble(Wert(arbeit, kZ2 + "Temperatur"));
    EXPECT_GE(T, 828.8);
    EXPECT_LE(T, 829.4);
    EXPECT_EQ(Wert(arbeit, kZ2 + "ksh"), "1.000000");
    EXPECT_EQ(Wert(arbeit, "/mavrost/Querschnitte/Querschnitt/Zustand[@Name='Z1']/ksh"), "1.000000");
    EXPECT_FALSE(erg::Vorhanden(arbeit, "/mavrost/Querschnitte/Querschnitt/Zustand[@Name='Z1']/Temperatur"));
    // A state not listed under Zustände is no fire state, whatever came before it.
    EXPECT_FALSE(erg::Vorhanden(arbeit, "/mavrost/Querschnitte/Querschnitt/Zustand[@Name='Z9']/Temperatur"));
    // EN 1993-1-2 Table 3.1 between 800 °C and 900 °C, by hand.
    const double s = (T - 800) / 100;
    EXPECT_NEAR(erg::ZahlBei(arbeit, kM2 + "E_Modul"), 21000 * (0.09 + s * (0.0675 - 0.09)), 1e-5);
    EXPECT_EQ(AlleBei(arbeit, (kM2 + "E_Modul").c_str(), "E_Modul").size(), 1u);
    EXPECT_EQ(Wert(arbeit, kM2 + "ky_Theta"), "0.5");
    EXPECT_NEAR(erg::ZahlBei(arbeit, kM2 + "kp_Theta"), 0.05 + s * (0.0375 - 0.05), 1e-6);
    EXPECT_NEAR(erg::ZahlBei(arbeit, kM2 + "kp_Theta_4"), 0.07 + s * (0.05 - 0.07), 1e-6);
    EXPECT_NEAR(erg::ZahlBei(arbeit, kM2 + "kE_Theta"), 0.09 + s * (0.0675 - 0.09), 1e-6);
    EXPECT_FALSE(erg::Vorhanden(arbeit, "/mavrost/Materialien/Material[@Name='Zweites']/Zustand/E_Modul"));
    EXPECT_FALSE(erg::Vorhanden(arbeit, "/mavrost/Materialien/Material/Zustand[@Name='Z1']/kE_Theta"));
}

TEST(Brandfall, ProfilfaktorUntergrenzeUndKalterStahl)
{
    // One face of a 50 × 50 section: Am/V = 50 × 100 / 2500 = 2, raised to 10.
    ArbeitsXML arbeit = Arbeit("<Materialien><Material Name='S355' Norm='1993-1-1'><Zustand Name='Z2'/></Material>"
                               "</Materialien><Zustände><Zustand Name='Z2' Typ='Brand'/></Zustände><Querschnitte>"
                               "<Querschnitt Name='Q1' Typ='Rechteck'><Zustand Name='Z2'><b>50</b><h>50</h><A>2500</A>"
                               "<Oben>Aus</Oben><Unten>Ein</Unten><Links>Aus</Links><Rechts>Aus</"
                               "Rechts><Brandschutz>30</Brandschutz></Zustand></Querschnitt></Querschnitte>");
    EXPECT_EQ(ErgaenzeBrandfall(arbeit), "");
    EXPECT_EQ(Wert(arbeit, kZ2 + "UA"), "10.000000");
    EXPECT_GT(erg::ZahlBei(arbeit, kZ2 + "Temperatur"), 20);
    ArbeitsXML kalt = Arbeit("<Materialien><Material Name='S355' Norm='1993-1-1'><Zustand Name='Z2'/></Material>"
                             "</Materialien><Zustände><Zustand Name='Z2' Typ='Brand'/></Zustände><Querschnitte>"
                             "<Querschnitt Name='Q1' Typ='Rechteck'><Zustand Name='Z2'><b>50</b><h>50</h><A>2500</A>"
                             "<Brandschutz>30</Brandschutz></Zustand></Querschnitt></Querschnitte>");
    EXPECT_EQ(ErgaenzeBrandfall(kalt), "");
    EXPECT_EQ(Wert(kalt, kZ2 + "UA"), "0.000000");
    EXPECT_EQ(Wert(kalt, kZ2 + "Temperatur"), "20.000000");
    EXPECT_FALSE(erg::Vorhanden(kalt, (kZ2 + "ksh").c_str()));
    // Steel at 20 °C keeps its full values ("Stahl" serves S355).
    EXPECT_EQ(Wert(kalt, kM2 + "kE_Theta"), "1.000000");
}

TEST(Brandfall, EdelstahlNachStahlnummerMitZweiProzentGrenze)
{
    ArbeitsXML arbeit = Arbeit("<Materialien><Material Name='1.4301 X5CrNi18-10' Norm='1993-1-4'><Zustand Name='Z1'>"
                               "<E_Modul>20000</E_Modul><fy>23</fy><fu>54</fu></Zustand><Zustand Name='Z2'/></Material>"
                               "</Materialien><Zustände><Zustand Name='Z2' Typ='Brand'/></Zustände><Querschnitte>"
                               "<Querschnitt Name='Q1' Typ='Rechteck'><Zustand Name='Z2'><b>2</b><h>2</h><A>4</A>"
                               "<Brandschutz>0</Brandschutz></Zustand></Querschnitt></Querschnitte>");
    EXPECT_EQ(ErgaenzeBrandfall(arbeit), "");
    // At 20 °C (no exposed face): EN 1993-1-2 (C.1) with k0.2p = ku = 1, k2% = 0.26.
    EXPECT_NEAR(erg::ZahlBei(arbeit, kM2 + "ky_Theta"), (23 + 0.26 * (54 - 23)) / 23.0, 1e-6);
    EXPECT_EQ(Wert(arbeit, kM2 + "E_Modul"), "20000.000000");
}

TEST(Brandfall, Aluminium)
{
    ArbeitsXML arbeit =
        Arbeit("<Materialien><Material Name='EN AW-6082' Norm='1999-1-1'><Zustand Name='Z2'>"
               "<E_Modul>7000</E_Modul></Zustand><TabBrandfall><Tabelle>"
               "<Eintrag Theta_a='20'><ky_Theta>1</ky_Theta><Eal_Theta>70000</Eal_Theta></Eintrag>"
               "<Eintrag Theta_a='1000'><ky_Theta>0</ky_Theta><Eal_Theta>0</Eal_Theta></Eintrag>"
               "</Tabelle></TabBrandfall></Material></Materialien><Zustände><Zustand Name='Z2' Typ='Brand'/>"
               "</Zustände><Querschnitte><Querschnitt Name='Q1' Typ='Rechteck'><Zustand Name='Z2'><b>2</b>"
               "<h>2</h><A>4</A><Oben>Aus</Oben><Unten>Ein</Unten><Links>Aus</Links><Rechts>Aus</"
               "Rechts><Brandschutz>1</Brandschutz></Zustand></Querschnitt>"
               "</Querschnitte>");
    EXPECT_EQ(ErgaenzeBrandfall(arbeit), "");
    const double T = erg::ZahlBei(arbeit, kZ2 + "Temperatur");
    ASSERT_GT(T, 20);
    ASSERT_LT(T, 550);
    const double anteil = (T - 20) / 980;
    EXPECT_NEAR(erg::ZahlBei(arbeit, kM2 + "E_Modul"), 7000 * (1 - anteil), 1e-5);
    EXPECT_NEAR(erg::ZahlBei(arbeit, kM2 + "ky_Theta"), 1 - anteil, 1e-6);
    EXPECT_EQ(Wert(arbeit, kM2 + "E_Modul_stabil"), "7000.000000");
}

struct FehlerFall {
    const char* name;
    std::string dokument;
    bool dateiFehlt;
    const char* text;
};

class BrandfallFehler : public testing::TestWithParam<FehlerFall> { };

TEST_P(BrandfallFehler, MeldetUndSchreibtKeineWerte)
{
    const FehlerFall& f = GetParam();
    ArbeitsXML arbeit = Arbeit(f.dokument);
    const platform::DatenDatei datei =
        f.dateiFehlt ? platform::DatenDateiIn("/nicht/da", kTabelle) : platform::DatenDateiFinden(kTabelle);
    const std::string text(ErgaenzeBrandfallTabelle(arbeit, datei));
    EXPECT_NE(text.find("<Fehler"), std::string::npos);
    EXPECT_NE(text.find(f.text), std::string::npos) << text;
    EXPECT_FALSE(erg::Vorhanden(arbeit, (kM2 + "kE_Theta").c_str()));
    EXPECT_FALSE(erg::Vorhanden(arbeit, (kM2 + "E_Modul_stabil").c_str()));
}

const std::string kBaustahl = "<Material Name='S235' Norm='1993-1-1'><Zustand "
                              "Name='Z1'><E_Modul>21000</E_Modul></Zustand><Zustand Name='Z2'/></Material>";

INSTANTIATE_TEST_SUITE_P(
    Faelle, BrandfallFehler,
    testing::Values(FehlerFall {"TabellendateiFehlt", Bauteil(kBaustahl), true, "Tabelle Brandfall EC3.xml"},
                    FehlerFall {"AluminiumOhneTabelle",
                                Bauteil("<Material Name='AW' Norm='1999-1-1'><Zustand Name='Z2'/></Material>"), false,
                                "keine Brandfalltabelle"},
                    FehlerFall {"UeberDerBranddauer", Bauteil(kBaustahl, "400"), false, "400 min"},
                    FehlerFall {"EdelstahlOhneStreckgrenze",
                                Bauteil("<Material Name='1.4401' Norm='1993-1-4'><Zustand Name='Z2'/></Material>", "0"),
                                false, "fy"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
