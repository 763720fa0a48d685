// The punching entries' load split, the notes and requirements of the slab-shear tables and the older
// method's link count and shares.
#include "calc/ec2/Durchstanzanteil.h"
#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/EC2Tabellenform.h"
#include "calc/ec2/tests/Ergebnistabellen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double rundung = 1e-12;

// The slab-shear strip of a punching entry as the shear tables read it, every table at the level: T2 at
// 1 / 0.8 = 1.25 without links; with asw2 2.5 cm²/m also T4 at 1 / 0.5 = 2, its own request 5.00 cm²/m.
EC2Bemessung Streifen(int stufe, double asw2)
{
    EC2Bemessung b;
    b.QuerschnittTyp = "Platte";
    b.Bauteil = "Durchstanznachweis";
    for (int& s : b.Schalter)
        s = stufe;
    BemQuerschnitt& q = b.Querschnitt;
    q.V2Strich = 150;
    q.FaktorVRdc = 0.8;
    q.KeineSchubbemessung = !Vorhanden(asw2);
    if (Vorhanden(asw2)) {
        q.asw2 = asw2;
        q.FaktorBuegel = 0.5;
        b.LambdaSv = 0.5;
    }
    return b;
}

bool Enthaelt(const std::string& t, const std::string& s)
{
    return t.find(s) != std::string::npos;
}

}  // namespace

TEST(Durchstanzanteil, LoadSplit)
{
    struct Fall {
        const char* name;
        const char* typ;
        double reduktion, abstand, flaeche, v;
    };
    const Fall faelle[] = {
        // b a / A of the basic perimeter.
        {"rectangle", "Rechteck", 60, 40, 12000, 0.2},
        {"round without reduction takes the ratio", "Rund", 0, 40, 12000, 0},
        {"round with reduction: all slab shear", "Rund", 30, 40, 12000, 1},
        {"no reduction: all punching", "Rechteck", 0, 40, 12000, 0},
        {"no area: all punching", "Rechteck", 60, 40, 0, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(Schubanteil(f.typ, f.reduktion, f.abstand, f.flaeche), f.v, rundung) << f.name;
}

TEST(Durchstanzanteil, SlabShearTablesOfTheLoadSplitCarryNoteAndRequests)
{
    const std::string hinweis = "<Text>Die Aufteilung der Belastung in Schub- und Stanzanzeil erfolgt im "
                                "Verh\xE4ltnis der Lasteinflussfl\xE4"
                                "chen im kritischen Rundschnitt.</Text></Info>";
    const std::string dst = "<AusBewehrungen><Add Typ='Dst' d='25.00' uBew='120.00' s='18.00'></Add>"
                            "</AusBewehrungen></Erg>";
    const std::string stanz = "<AusBewehrungen><Bewehrung Typ='DstStanz' Wahl='ja'><Faktor>2.00</Faktor>"
                              "</Bewehrung></AusBewehrungen></Erg>";
    const std::string eigene = "<AusBewehrungen><Bewehrung Name='' Typ='Schub'";
    struct Fall {
        const char* name;
        int stufe;
        double asw2, faktorVRdc;
        const char* vorsatz;
        bool t2Hinweis, t2Dst, t4Hinweis, t4Stanz, t4Eigene;
    };
    // d 25, floor(0.75 d) = 18.
    const Fall faelle[] = {
        {"no links, T2 fails: note and punching links", 3, 0, 0.8, "", true, true, false, false, false},
        {"no links, T2 holds: note only", 3, 0, 1.1, "", true, false, false, false, false},
        {"level 2: no information, still the request", 2, 0, 0.8, "", false, true, false, false, false},
        {"level 1 asks for nothing", 1, 0, 0.8, "", false, false, false, false, false},
        {"links: T4 asks for the punching factor in place of its own", 3, 2.5, 0.8, "", false, false, true, true,
         false},
        {"links at level 2: the factor without the note", 2, 2.5, 0.8, "", false, false, false, true, false},
        {"the older method's slab part is no share of a split", 3, 2.5, 0.8, "Platte: ", false, false, false, false,
         true},
    };
    for (const Fall& f : faelle) {
        EC2Bemessung b = Streifen(f.stufe, f.asw2);
        b.Querschnitt.FaktorVRdc = f.faktorVRdc;
        b.Textvorsatz = f.vorsatz;
        const std::string t(b.QuerschnittToXML("Max", {.Aufteilung = true, .d = 25, .uBew = 120}));
        const std::string t2 = ergebnis::Tabelle(t, *f.vorsatz ? "T42" : "T2");
        const std::string t4 = ergebnis::Tabelle(t, *f.vorsatz ? "T44" : "T4");
        ASSERT_FALSE(t2.empty()) << f.name << t;
        ASSERT_EQ(t4.empty(), !Vorhanden(f.asw2)) << f.name << t;
        EXPECT_EQ(Enthaelt(t2, hinweis), f.t2Hinweis) << f.name << t2;
        EXPECT_EQ(Enthaelt(t2, dst), f.t2Dst) << f.name << t2;
        EXPECT_EQ(Enthaelt(t4, hinweis), f.t4Hinweis) << f.name << t4;
        EXPECT_EQ(Enthaelt(t4, stanz), f.t4Stanz) << f.name << t4;
        EXPECT_EQ(Enthaelt(t4, eigene), f.t4Eigene) << f.name << t4;
    }

    // Without the split the same strip asks for its own links.
    EC2Bemessung b = Streifen(3, 2.5);
    const std::string t4 = ergebnis::Tabelle(std::string(b.QuerschnittToXML("Max")), "T4");
    EXPECT_TRUE(Enthaelt(t4, eigene + " Wahl='ja'><Aserf>5.00</Aserf>")) << t4;
    EXPECT_FALSE(Enthaelt(t4, "DstStanz")) << t4;
    EXPECT_FALSE(Enthaelt(t4, hinweis)) << t4;
}

TEST(Durchstanzanteil, OlderMethodLinkCount)
{
    struct Fall {
        const char* name;
        double aswErf, s, ds, c1, c2;
        bool rechteck;
        double winkel;
        bool gesetzt;
        int anzahl;
        double ergebnis;
    };
    // A = 2 pi 0.4² = 1.005 cm²; 10 cm²/m at s = 20: n = ceil(2 / 1.005) = 2; c1 4, c2 12:
    // r = floor(12 / (6 / 4)) = 8, n' = max(4, 2) = 4.
    const Fall faelle[] = {
        {"rectangle, Winkel 0", 10, 20, 0.8, 4, 12, true, 0, true, 4, 8},
        {"rectangle, Winkel 45", 10, 20, 0.8, 4, 12, true, 45, true, 4, 4},
        {"round, Winkel 0", 10, 20, 0.8, 4, 12, false, 0, true, 12, 12},
        {"round, Winkel 45", 10, 20, 0.8, 4, 12, false, 45, true, 12, 4},
        // n = ceil(40 * 20 / 100 / 1.005) = 8 > c2 - r: n' = 8, c2 - n' = 0 becomes 1.
        {"result 0 becomes 1", 40, 20, 0.8, 4, 8, true, 0, true, 8, 1},
        {"no second count: no result", 10, 20, 0.8, 4, 0, true, 0, false, 0, 0},
        {"no first count", 10, 20, 0.8, 0, 6, true, 0, true, 6, 1},
        // n = ceil(20 * 20 / 100 / 1.005) = 4; r = 35 * 3 / 7 = 15 exactly, n' = 20, c2 - n' = 15.
        {"whole share of the counts", 20, 20, 0.8, 3, 35, true, 0, true, 20, 15},
    };
    for (const Fall& f : faelle) {
        const DstBuegelzahl z = DstBuegelAnzahl(f.aswErf, f.s, f.ds, f.c1, f.c2, f.rechteck, f.winkel);
        EXPECT_EQ(z.Gesetzt, f.gesetzt) << f.name;
        EXPECT_EQ(z.Anzahl, f.anzahl) << f.name;
        EXPECT_EQ(z.Ergebnis, f.ergebnis) << f.name;
    }
}

TEST(Durchstanzanteil, OlderMethodDividesEveryRequestAsShownByTheShare)
{
    // T4 of the strip: A_sw 2.5 cm²/m at lambda 0.5 asks for 5.00 cm²/m in its lines and its request, over
    // the share 0.25 for 20.00. The share divides the area as shown: at lambda 0.4993 the request 5.00701
    // shows 5.01, and 5.01 / 0.3 = 16.70 where the unrounded 5.00701 / 0.3 would show 16.69.
    struct Fall {
        double faktorBuegel, anteil;
        const char *aserf, *ungeteilt;
    };
    const Fall faelle[] = {{0.5, 0.25, "20.00", "5.00"}, {0.4993, 0.3, "16.70", "5.01"}, {0.5, 0, "5.00", "5.00"}};
    for (const Fall& f : faelle) {
        EC2Bemessung b = Streifen(2, 2.5);
        b.Querschnitt.FaktorBuegel = f.faktorBuegel;
        b.LambdaSv = f.faktorBuegel;
        const Tabellentext t = b.QuerschnittToXML("Max", {.Linkanteil = f.anteil});
        const std::string t4 = ergebnis::Tabelle(std::string(t), "T4");
        EXPECT_EQ(ergebnis::Anzahl(t4, std::string("<Aserf>") + f.aserf + "</Aserf>"), 2) << f.anteil << t4;
        // The division touches no utilisation: T4 shows 1 / lambda.
        ASSERT_EQ(t.Ausnutzungen.size(), 2u);
        EXPECT_NEAR(t.Ausnutzungen[1].Wert, 1 / f.faktorBuegel, 0.005);
        // The share holds for that writing only.
        EXPECT_EQ(ergebnis::Element(std::string(b.SchubAserfXML()), "Aserf"), f.ungeteilt);
    }
}
