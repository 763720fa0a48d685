// The punching entries' load split, the notes and requirements of the slab-shear tables and the older
// method's link count and shares.
#include "calc/ec2/Durchstanzanteil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double rundung = 1e-12;

const char* const kTabellen = "<Erg Name='T1'><Info>a</Info></Erg><Erg Name='T2'><Info>b</Info></Erg>"
                              "<Erg Name='T4'><Info>c</Info><AusBewehrungen><Alt/></AusBewehrungen></Erg>";

// Tables a test gives as markup: no utilisation among them.
Tabellentext Tabellen(const char* markup)
{
    Tabellentext t;
    static_cast<Ttext&>(t) = markup;
    return t;
}

// Without the line breaks (CR LF) the document engine puts before inserted elements.
std::string Ergaenzt(const DstTabellenwerte& w)
{
    std::string t(DstTabellenErgaenzen(Tabellen(kTabellen), w));
    std::erase(t, '\n');
    std::erase(t, '\r');
    return t;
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

TEST(Durchstanzanteil, SlabShearTablesGetNoteAndRequirements)
{
    const char* hinweis = "<Text>Die Aufteilung der Belastung in Schub- und Stanzanzeil erfolgt im Verh\xE4ltnis der "
                          "Lasteinflussfl\xE4"
                          "chen im kritischen Rundschnitt.</Text>";
    DstTabellenwerte w;
    w.T2 = 3;
    w.rezT2 = 1 / 0.9;
    w.d = 25;
    w.uBew = 120;
    std::string t = Ergaenzt(w);
    EXPECT_TRUE(Enthaelt(t, std::string("<Erg Name='T2'><Info>b") + hinweis + "</Info></Erg>"))
        << "utilisation 0.9: the note, no requirement. " << t;
    EXPECT_FALSE(Enthaelt(t, "<AusBewehrungen><Alt/>")) << "T4's old requirement is removed";

    w.rezT2 = 1 / 1.25;
    t = Ergaenzt(w);
    EXPECT_TRUE(
        Enthaelt(t, "<AusBewehrungen><Add Typ='Dst' d='25.00' uBew='120.00' s='18.00'></Add></AusBewehrungen></Erg>"))
        << t;
    w.asw2 = 2.5;
    t = Ergaenzt(w);
    EXPECT_FALSE(Enthaelt(t, "Typ='Dst'")) << "links in the slab part: no T2 requirement";
    EXPECT_FALSE(Enthaelt(t, hinweis));

    w.T4 = 2;
    w.rezT4 = 1 / 1.5;
    t = Ergaenzt(w);
    EXPECT_TRUE(Enthaelt(t, std::string("<Info>c") + hinweis + "</Info>")) << t;
    EXPECT_TRUE(Enthaelt(
        t, "<AusBewehrungen><Bewehrung Typ='DstStanz' Wahl='ja'><Faktor>1.50</Faktor></Bewehrung></AusBewehrungen>"))
        << t;
    w.T4 = 1;
    EXPECT_FALSE(Enthaelt(Ergaenzt(w), "DstStanz")) << "detail 1 asks for nothing";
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

TEST(Durchstanzanteil, OlderOutputDividesEveryAserfByTheShare)
{
    Tabellentext tabellen;
    Ergebnistabelle e(tabellen, {.Name = "T2", .Stufe = 1});
    tabellen.fmtcat("<Aserf>5,00</Aserf><X><Aserf>2.5</Aserf></X>");
    e.Ausnutzung(0.8);
    e.Schliessen();
    const Tabellentext t = AserfGeteilt(tabellen, 0.25);
    EXPECT_EQ(std::string(t),
              "<Erg Name='T2'><Detailstufe>1</Detailstufe><Aserf>20.00</Aserf><X><Aserf>10.00</Aserf></X>"
              "<Ausnutzung>0.80</Ausnutzung></Erg>");
    // The rows go with the text as written: the division touches no utilisation.
    ASSERT_EQ(t.Ausnutzungen.size(), 1u);
    EXPECT_EQ(t.Ausnutzungen[0].Wert, 0.8);
    EXPECT_EQ(std::string(AserfGeteilt(Tabellen("<Aserf>5</Aserf>"), 0)), "<Aserf>5</Aserf>")
        << "a share of 0 divides nothing";
}
