// Choosing the fire-table rows of a member: exposure key, slab key, widths and the flange rows.
#include "calc/ec2/tests/Ergebnistabellen.h"
#include "calc/sections/berQuer.h"

#include <gtest/gtest.h>

namespace {

// A section whose dimensions the test sets.
class Testquerschnitt : public berQuer {
public:
    Ttext Art = "Rechteck";
    double Schmal = 20;
    double Breit = 50;
    double Flaeche = 1000;
    double Gurt = 12;
    Ttext TypeName() const override { return Art; }
    double Width(bool smaller) const override { return smaller ? Schmal : Breit; }
    double GrossArea() const override { return Flaeche; }
    double FlangeThickness() const override { return Gurt; }
};

// One duration per key, told apart by its first row's width.
BrandTabelle Tabelle()
{
    BrandTabelle t;
    // The position in this list fixes the width that marks a key: "1" gives 100, ">1" 200,
    // "Einachsig" 300, "Zweiachsig 1.5" 400 and "Zweiachsig 2" 500. Add new keys at the end, or
    // the widths expected below shift.
    const char* seiten[] = {"1", ">1", "Einachsig", "Zweiachsig 1.5", "Zweiachsig 2"};
    double b = 100;
    for (const char* s : seiten) {
        BrandBeanspruchung e;
        e.Seite = s;
        BrandDauer d;
        // The table knows 90 minutes only. Tests that ask for 30 or 60 still expect these rows, so
        // a request has to resolve to a longer duration when its own is absent; 240 finds nothing.
        d.Zeit = 90;
        d.LastNiveaus = {{{{b, 20, 0}}, 0.7}};
        e.Dauern = {d};
        t.Beanspruchungen.push_back(e);
        b += 100;
    }
    return t;
}

// The rows chosen for q into b, from a section and a table of their own.
void Vorbereiten(EC2Bemessung& b, const Testquerschnitt& q, double lx = 0, double ly = 0, bool allseitig = false)
{
    // Section and table are copied into new shared objects on each call, so a test may change q
    // afterwards and prepare the same record again.
    b.BrandVorbereiten(std::make_shared<Testquerschnitt>(q), std::make_shared<BrandTabelle>(Tabelle()), lx, ly,
                       allseitig);
}

// Returns 0 when no rows were chosen. No key of the table has that width, so a missed key cannot
// pass for a hit.
double ErsteBreite(const BrandDauer& d)
{
    return d.LastNiveaus.empty() ? 0 : d.LastNiveaus.front().Werte.front().bmin;
}

TEST(Brandvorbereitung, KeyOfTheExposureAndOfTheSlabSpans)
{
    // One exposed column side selects "1" (100), two select ">1" (200). With support on all sides
    // the span ratio decides: 6/5 = 1.2 stays within 1.5 (400), 9/5 = 1.8 within 2 (500), and 9/4
    // = 2.25 exceeds both and falls back to "Einachsig" (300), as does a slab not supported on all
    // sides.
    const struct {
        const char* bauteil;
        bool oben, unten, links, rechts;
        double lx, ly;
        bool allseitig;
        double breite;
    } faelle[] = {
        {"Stütze", true, false, false, false, 0, 0, false, 100},
        {"Stütze", false, false, false, true, 0, 0, false, 100},
        {"Stütze", true, false, false, true, 0, 0, false, 200},
        {"Platte", true, true, true, true, 0, 0, false, 300},
        {"Torvaxe", false, true, false, false, 5, 6, true, 400},
        {"Torvaxe", false, true, false, false, 5, 9, true, 500},
        {"Torvaxe", false, true, false, false, 4, 9, true, 300},
        {"Torvaxe", false, true, false, false, 5, 6, false, 300},
    };
    for (const auto& f : faelle) {
        Testquerschnitt q;
        q.Brandschutz = 60;
        q.Oben = f.oben;
        q.Unten = f.unten;
        q.Links = f.links;
        q.Rechts = f.rechts;
        EC2Bemessung b;
        b.Bauteil = f.bauteil;
        Vorbereiten(b, q, f.lx, f.ly, f.allseitig);
        EXPECT_EQ(ErsteBreite(b.Brandauswahl->Brand), f.breite) << f.bauteil << " " << f.lx << "/" << f.ly;
        // Beflammt holds the bottom at index 1 and the right side at index 3.
        EXPECT_EQ(b.Brandauswahl->Brand.Beflammt[3], f.rechts);
    }
}

TEST(Brandvorbereitung, CircleTakesTheFirstSideForAllAndBeamsGetTheirFlange)
{
    Testquerschnitt q;
    q.Art = "Kreis";
    q.Brandschutz = 30;
    q.Oben = true;
    EC2Bemessung b;
    b.Bauteil = "Stütze";
    Vorbereiten(b, q);
    // Only Oben is set, yet all four entries must be true, because a circle has no separate sides.
    EXPECT_EQ(b.Brandauswahl->Brand.Beflammt, (std::array<bool, 4> {true, true, true, true}));
    EXPECT_EQ(b.Brandauswahl->Brand.b, 20);
    EXPECT_TRUE(b.Brandauswahl->BrandGurt.LastNiveaus.empty());

    // The same record is prepared a second time, so the new choice has to replace the width and
    // the missing flange rows of the column.
    q.Art = "Plattenbalken";
    q.Oben = false;
    q.Unten = true;
    b.Bauteil = "Träger";
    Vorbereiten(b, q);
    // A beam whose top is not exposed takes its full width.
    EXPECT_EQ(b.Brandauswahl->Brand.b, 50);
    EXPECT_EQ(b.Brandauswahl->Brand.Ac, 1000);
    // The flange is looked up as a one-way slab, hence 300 from "Einachsig", and its b is the
    // flange thickness of 12, not a width.
    EXPECT_EQ(ErsteBreite(b.Brandauswahl->BrandGurt), 300);
    EXPECT_EQ(b.Brandauswahl->BrandGurt.b, 12);
    EXPECT_EQ(b.Brandauswahl->BrandGurt.Beflammt, (std::array<bool, 4> {false, true, false, false}));
}

TEST(Brandvorbereitung, TheSmallerDimensionGovernsExceptForABeamWithItsTopUnexposed)
{
    const struct {
        const char* bauteil;
        bool oben;
        double breite;
    } faelle[] = {
        // The wall strip of 100 cm against its thickness of 20 cm (EN 1992-1-2 Table 5.4 takes the thickness).
        {"Wand", false, 20},   {"Stütze", false, 20},       {"Träger", true, 20},
        {"Träger", false, 50}, {"Schnittkraft", false, 50},
    };
    for (const auto& f : faelle) {
        Testquerschnitt q;
        q.Brandschutz = 90;
        q.Oben = f.oben;
        // Both side faces are exposed in each case, so only the member kind and the top can change
        // the result.
        q.Links = q.Rechts = true;
        EC2Bemessung b;
        b.Bauteil = f.bauteil;
        Vorbereiten(b, q);
        EXPECT_EQ(b.Brandauswahl->Brand.b, f.breite) << f.bauteil << " oben " << f.oben;
    }
}

TEST(Brandvorbereitung, DurationBeyondTheTableIsReportedByTheFireTable)
{
    Testquerschnitt q;
    q.Brandschutz = 240;
    q.Unten = true;
    EC2Bemessung b = ergebnis::Balken();
    b.Bauteil = "Stütze";
    b.Schalter[EC2Bemessung::T17_1] = 3;
    Vorbereiten(b, q);
    // No rows alone would not explain the failure; the message naming the 240 minutes has to reach
    // the written table as well.
    EXPECT_TRUE(b.Brandauswahl->Brand.LastNiveaus.empty());
    const std::string t(b.BrandToXML("Max"));
    EXPECT_EQ(ergebnis::Element(t, "Ausnutzung"), "9999") << t;
    EXPECT_NE(t.find("240 Minuten"), std::string::npos);

    q.Brandschutz = 0;
    // A required duration of 0 means no fire check: the output is empty, not a failing 9999.
    EC2Bemessung ohne;
    Vorbereiten(ohne, q);
    EXPECT_EQ(std::string(ohne.BrandToXML("Max")), "");
}

}  // namespace

// The copies of a record share the rows chosen for the same section, table, member kind and spans; another kind
// chooses its own.
TEST(Brandvorbereitung, CopiesShareTheRowsOfTheSameSectionAndTable)
{
    Testquerschnitt t;
    t.Brandschutz = 60;
    t.Unten = true;
    const auto q = std::make_shared<Testquerschnitt>(t);
    const auto tabelle = std::make_shared<BrandTabelle>(Tabelle());
    EC2Bemessung erste;
    erste.Bauteil = "Träger";
    // The copies are made before any rows are chosen, so the sharing asserted below must come from
    // BrandVorbereiten itself and not from copying a prepared record.
    EC2Bemessung zweite = erste;
    EC2Bemessung stuetze = erste;
    stuetze.Bauteil = "Stütze";
    for (EC2Bemessung* b : {&erste, &zweite, &stuetze})
        b->BrandVorbereiten(q, tabelle, 500, 0, false);
    EXPECT_TRUE(zweite.Brandauswahl.Teilt(erste.Brandauswahl));
    EXPECT_FALSE(stuetze.Brandauswahl.Teilt(erste.Brandauswahl));
    EXPECT_EQ(zweite.Brandauswahl->BrandGurt.b, 12);
    EXPECT_TRUE(stuetze.Brandauswahl->BrandGurt.LastNiveaus.empty());
}
