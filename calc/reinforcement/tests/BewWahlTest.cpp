// Choosing bars, spacings, counts and area values from a loaded list.
#include "calc/reinforcement/tests/BewPruefung.h"
#include "calc/reinforcement/tests/BewWahlFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Hand calculation: As = 100 / s * As(bar).
constexpr double kFlaeche = 1e-3;

BewAuswahl Auswahl(const char* typ, std::initializer_list<double> abstaende)
{
    BewAuswahl a;
    a.Liste.AbstaendeTyp = typ;
    a.Liste.Eintraege = {Stabeintrag("10", 1.0, 0.785), Stabeintrag("12", 1.2, 1.131)};
    a.Liste.Abstaende = abstaende;
    a.Aserf = 5.0;
    a.mins = 2;
    a.maxs = 30;
    a.maxds = 5;
    return a;
}

}  // namespace

TEST(BewWahl, SpacingChoiceTakesTheLeastAreaThenFewerBars)
{
    // Aserf 5.0 on a row of 300; As = 100 / s * As(bar): ds 1.0 at 10/15/20 gives 7.850/5.233/3.925,
    // ds 1.2 gives 11.310/7.540/5.655, ds 1.4 (1.570 cm², a made-up bar of twice ds 1.0's area) 15.70/10.467/7.850.
    const struct {
        const char* fall;
        double raster, mindestanzahl;
        bool ohneDs12;
        bool gewaehlt;
        double ds, s, asvorh;
    } faelle[] = {
        // The least area, though ds 1.2 / 20 has fewer bars per metre (5 against 6.67).
        {"kleinste Fläche", 0, 0, false, true, 1.0, 15, 5.233},
        // A grid of 20 leaves 10 and 20: 5.655 against 7.850.
        {"Raster 20", 20, 0, false, true, 1.2, 20, 5.655},
        // A list of ds 1.0 and 1.4 on a grid of 20: at equal area 7.850, 5 bars per metre of ds 1.4 beat 10 of ds 1.0.
        {"gleiche Fläche", 20, 0, true, true, 1.4, 20, 7.850},
        // At least 7 bars per metre: only spacing 10 counts.
        {"mindestens 7 je m", 0, 7, false, true, 1.0, 10, 7.850},
        // At least 12 bars per metre: no spacing of the list reaches it, not even the first that covers.
        {"mindestens 12 je m", 0, 12, false, false, 1.6, 25, 8.044},
    };
    for (const auto& f : faelle) {
        BewAuswahl a = Auswahl("StabDlg", {10, 15, 20, 30});
        a.Raster = f.raster;
        a.Mindestanzahl = f.mindestanzahl;
        if (f.ohneDs12)
            a.Liste.Eintraege = {Stabeintrag("10", 1.0, 0.785), Stabeintrag("14", 1.4, 1.570)};
        Bewehrung b = Reihe(1.6, 2.011, 25, 300);
        ASSERT_EQ(a.WahlAusListe(b, 0), f.gewaehlt) << f.fall;
        EXPECT_DOUBLE_EQ(b.Eisen->GetDs(0), f.ds) << f.fall;
        EXPECT_DOUBLE_EQ(b.Verlegungen[0]->GetAbstand(), f.s) << f.fall;
        EXPECT_NEAR(b.GetAsvorh(), f.asvorh, kFlaeche) << f.fall;
        EXPECT_NEAR(a.Ueberschuss, f.asvorh - 5.0, kFlaeche) << f.fall;
        EXPECT_DOUBLE_EQ(a.minds, f.gewaehlt ? f.ds : 0) << f.fall;
    }
}

TEST(BewWahl, SpacingBelowTheCodeIsTriedOnlyWithoutTheNorm)
{
    // Only a spacing of 3: below the code's 2 cm + ds = 3.2 for ds 1.2.
    for (int modus : {0, BewModus::OhneNorm}) {
        BewAuswahl a = Auswahl("StabDlg", {3});
        a.Liste.Eintraege = {Stabeintrag("12", 1.2, 1.131)};
        a.Modus = modus;
        Bewehrung b = Reihe(1.2, 1.131, 10, 300);
        EXPECT_EQ(a.WahlAusListe(b, 0), modus != 0) << modus;
    }
}

TEST(BewWahl, AreaValuesPerMetreNameTheBar)
{
    // 5.0 leaves no surplus and is not taken; 6.0 is.
    BewAuswahl a = Auswahl("cm2Dlg", {5.0, 6.0});
    a.Liste.Eintraege = {Stabeintrag("As", 1.0, 0)};
    Bewehrung b = Reihe(1.0, 0.785, 10, 300);
    ASSERT_TRUE(a.WahlAusListe(b, 0));
    EXPECT_STREQ(b.Eisen->Name, "6.00");
    EXPECT_DOUBLE_EQ(b.GetAsvorh(), 6.0);
    EXPECT_DOUBLE_EQ(b.Verlegungen[0]->GetAbstand(), 100);
}

TEST(BewWahl, NothingToChooseLeavesTheItem)
{
    const struct {
        const char* fall;
        BewAuswahl auswahl;
    } faelle[] = {
        {"leere Liste",
         [] {
             auto a = Auswahl("StabDlg", {10, 15});
             a.Liste.Eintraege.clear();
             return a;
         }()},
        {"keine Abstände", Auswahl("StabDlg", {})},
        {"außerhalb ds",
         [] {
             auto a = Auswahl("StabDlg", {10});
             a.maxds = 0.8;
             return a;
         }()},
        {"zu wenig",
         [] {
             auto a = Auswahl("StabDlg", {10});
             a.Aserf = 50;
             return a;
         }()},
    };
    for (auto f : faelle) {
        Bewehrung b = Reihe(1.6, 2.011, 25, 300);
        EXPECT_FALSE(f.auswahl.WahlAusListe(b, 0)) << f.fall;
        EXPECT_DOUBLE_EQ(b.Eisen->GetDs(0), 1.6) << f.fall;
        EXPECT_DOUBLE_EQ(b.Verlegungen[0]->GetAbstand(), 25) << f.fall;
        EXPECT_NEAR(f.auswahl.Ueberschuss, 4 * 2.011 - f.auswahl.Aserf, kFlaeche) << f.fall;
    }
    BewAuswahl a = Auswahl("StabDlg", {10});
    Bewehrung b = Reihe(1.6, 2.011, 25, 300);
    EXPECT_FALSE(a.WahlAusListe(b, 3)) << "kein Layout 3";
}

TEST(BewWahl, DiameterOnlyKeepsTheSpacing)
{
    // At spacing 15: ds 1.0 gives 5.233 (surplus 0.233), the smallest that covers 5.0.
    BewAuswahl a = Auswahl("StabDsDlg", {});
    Bewehrung b = Reihe(1.6, 2.011, 15, 300);
    ASSERT_TRUE(a.WahlAusListe(b, 0));
    EXPECT_DOUBLE_EQ(b.Eisen->GetDs(0), 1.0);
    EXPECT_DOUBLE_EQ(b.Verlegungen[0]->GetAbstand(), 15);
}

TEST(BewWahl, MovingTheBarKeepsTheCover)
{
    // A bottom row at z -20 with the section centre above: ds 1.6 -> 1.2 moves it 0.2 down.
    BewAuswahl a = Auswahl("StabDsDlg", {});
    Bewehrung b = Reihe(1.6, 2.011, 15, 300);
    b.Verlegungen[0]->Strecke.von.z = b.Verlegungen[0]->Strecke.bis.z = -20;
    b.Verlegungen[0]->Strecke.VerschiebungsFaktorZ = 1;
    a.Liste.Eintraege = {Stabeintrag("12", 1.2, 1.131)};
    ASSERT_TRUE(a.WahlAusListe(b, 0));
    EXPECT_DOUBLE_EQ(b.Verlegungen[0]->Strecke.von.z, -20.2);
}

TEST(BewWahl, CountChoiceStartsAtLengthOverMaxsAndEnds)
{
    // Line 100, maxs 30: counts start at 3. 3 bars of 1.131 = 3.393, 5 bars = 5.655 covers 5.0.
    BewAuswahl a = Auswahl("StabDlg", {});
    a.Liste.Eintraege = {Stabeintrag("12", 1.2, 1.131)};
    Bewehrung b = Stabitem(1.2, 1.131, {0, 100, 0}, "Einzel", {}, {100, 0, 0});
    b.Verlegungen[0]->SetAnzahl(2);
    ASSERT_TRUE(a.WahlAnzahl(b));
    EXPECT_EQ(b.GetAnzahl(0), 5);
    EXPECT_NEAR(a.Ueberschuss, 0.655, kFlaeche);

    // No lower spacing bound and no line: the count loop must still end.
    const struct {
        const char* fall;
        double mins, laenge;
        bool gewaehlt;
    } faelle[] = {
        {"mins 0", 0, 100, true},
        {"mins negativ", -5, 100, true},
        {"Linie 0, mins 0", 0, 0, false},
        {"Linie 0", 2, 0, false},
    };
    for (const auto& f : faelle) {
        BewAuswahl w = a;
        w.mins = f.mins;
        w.Aserf = 5000;
        Bewehrung c = Stabitem(1.2, 1.131, {0, 100, 0}, "Einzel", {}, {f.laenge, 0, 0});
        EXPECT_FALSE(w.WahlAnzahl(c)) << f.fall;
        w.Aserf = 5;
        EXPECT_EQ(w.WahlAnzahl(c), f.gewaehlt) << f.fall;
        // No more bars than fit side by side: 100 / 1.2 + 1.
        EXPECT_LE(c.GetAnzahl(0), 84) << f.fall;
    }
}

TEST(BewWahl, CountChoiceOnALineShorterThanTwiceMaxs)
{
    // maxs 30: on a line below 60 the counts start at one bar, which has no spacing to hold against mins;
    // the next counts must still be tried. Bars ds 1.2 of 1.131 cm².
    const struct {
        double laenge, aserf;
        int anzahl;
    } faelle[] = {
        {50, 1.0, 1},  // 1.131
        {50, 2.0, 2},  // 2.262, spacing 50
        {59.8, 3.0, 3},  // 3.393, spacing 29.9
        {30, 4.0, 4},  // 4.524, spacing 10
    };
    for (const auto& f : faelle) {
        BewAuswahl a = Auswahl("StabDlg", {});
        a.Liste.Eintraege = {Stabeintrag("12", 1.2, 1.131)};
        a.Aserf = f.aserf;
        Bewehrung b = Stabitem(1.2, 1.131, {0, 100, 0}, "Einzel", {}, {f.laenge, 0, 0});
        ASSERT_TRUE(a.WahlAnzahl(b)) << f.laenge << " " << f.aserf;
        EXPECT_EQ(b.GetAnzahl(0), f.anzahl) << f.laenge << " " << f.aserf;
        EXPECT_NEAR(a.Ueberschuss, f.anzahl * 1.131 - f.aserf, kFlaeche) << f.laenge << " " << f.aserf;
    }
}

TEST(BewWahl, DiameterStepAndStrongestCandidate)
{
    BewAuswahl a = Auswahl("StabDlg", {10, 15});
    Bewehrung b = Reihe(1.0, 0.785, 15, 300);
    // The first entry larger than the current bar.
    ASSERT_TRUE(a.WahlDurchmesser(b));
    EXPECT_DOUBLE_EQ(b.Eisen->GetDs(0), 1.2);
    EXPECT_FALSE(a.WahlDurchmesser(b));

    // The largest area: ds 1.2 at 10 (11.31); of two equal areas the later wins.
    BewAuswahl m = Auswahl("StabDlg", {10, 15});
    m.Liste.Eintraege = {Stabeintrag("A", 1.2, 1.131), Stabeintrag("B", 1.2, 1.131), Stabeintrag("8", 0.8, 0.503)};
    Bewehrung c = Reihe(0.8, 0.503, 15, 300);
    ASSERT_TRUE(m.WahlMaximal(c, 0));
    EXPECT_STREQ(c.Eisen->Name, "B");
    EXPECT_NEAR(c.GetAsvorh(), 11.31, kFlaeche);
}

TEST(BewWahl, ChoicesListedPerCountOrSpacing)
{
    const struct {
        const char* fall;
        double laenge;
        int eintraege;
    } faelle[] = {
        // ds 1.2: mins rises to 2 + 1.2 = 3.2; a line of 12 takes 4 bars at that spacing, one of 36 twelve.
        {"Einzel 4", 12, 3},
        {"Einzel 10", 36, 5},
    };
    for (const auto& f : faelle) {
        BewAuswahl a = Auswahl("StabDlg", {});
        a.Liste.Eintraege = {Stabeintrag("12", 1.2, 1.131)};
        a.maxs = 100;
        Bewehrung b = Stabitem(1.2, 1.131, {0, f.laenge, 0}, "Einzel", {}, {f.laenge, 0, 0});
        const std::string t(a.ListeautoToXML(b, 0));
        std::size_t n = 0;
        for (std::size_t p = t.find("<StabListeauto>"); p != std::string::npos; p = t.find("<StabListeauto>", p + 1))
            ++n;
        EXPECT_EQ(n, f.eintraege) << f.fall << t;
        EXPECT_EQ(t.rfind("<Listeauto>", 0), 0u) << f.fall;
    }
    BewAuswahl a = Auswahl("StabDlg", {10, 15, 40});
    Bewehrung b = Reihe(1.2, 1.131, 10, 300);
    EXPECT_EQ(std::string(a.ListeautoToXML(b, 0)).find("<Abstand>40.00</Abstand>"), std::string::npos);
    EXPECT_NE(std::string(a.ListeautoToXML(b, 0)).find("<Abstand>15.00</Abstand><Name>12</Name><Asvorh>   7.54"),
              std::string::npos);
    a.Liste.Abstaende.clear();
    EXPECT_STREQ(a.ListeautoToXML(b, 0), "<Listeauto></Listeauto>");
}

namespace {

// Bars on a full circle of radius 50 (ds 1.6), with spacing 25.
Bewehrung Kreis()
{
    Bewehrung b = Stabitem(1.6, 2.011, {0, 100, 0}, "EinzelBogen", {}, {0, 0, 1});
    b.Funktion = 14;
    auto& bogen = static_cast<BewVerlegungEinzelBogen&>(*b.Verlegungen[0].get());
    bogen.WinkelDelta = 360;
    bogen.Radius = 50;
    bogen.SetAbstand(25);
    return b;
}

}  // namespace

TEST(BewWahl, BarsOnArcsKeepTheirOuterFace)
{
    const struct {
        const char* fall;
        double mindestanzahl;
        int anzahl;
        double ueberschuss;
    } faelle[] = {
        // ds 1.0 on radius 50.3 (arc 316.0): spacing 20 gives 16 bars, 12.57 cm² (score 18.57);
        // ds 1.2 on 50.2 at 20 gives 16 bars, 18.10 cm² (score 24.10).
        {"Abstand 20", 0, 16, 16 * 0.785 - 10},
        // At least 20 bars: spacing 10, 32 bars.
        {"mindestens 20", 20, 32, 32 * 0.785 - 10},
    };
    for (const auto& f : faelle) {
        BewAuswahl a = Auswahl("StabDlg", {10, 20});
        a.Aserf = 10;
        a.Mindestanzahl = f.mindestanzahl;
        Bewehrung b = Kreis();
        ASSERT_TRUE(a.WahlRund(b)) << f.fall;
        EXPECT_DOUBLE_EQ(b.Eisen->GetDs(0), 1.0) << f.fall;
        EXPECT_NEAR(b.Verlegungen[0]->GetRadius(), 50.3, kRechengenauigkeit) << f.fall;
        EXPECT_EQ(b.GetAnzahl(0), f.anzahl) << f.fall;
        EXPECT_NEAR(a.Ueberschuss, f.ueberschuss, kFlaeche) << f.fall;
    }
    // Area values: an eighth of the value per bar; the last entry in range takes the first value that covers.
    BewAuswahl a = Auswahl("cm2Dlg", {40, 80});
    a.Aserf = 10;
    Bewehrung b = Kreis();
    ASSERT_TRUE(a.WahlRund(b));
    EXPECT_STREQ(b.Eisen->Name, "5.00");
    EXPECT_DOUBLE_EQ(b.Eisen->GetDs(0), 1.2);
}

TEST(BewWahl, ColumnBarsGrowToTheNextDiameterThatCovers)
{
    const struct {
        double aserf;
        bool gewaehlt;
        double ds;
    } faelle[] = {
        // Four bars: ds 2.0 gives 12.57, ds 2.5 19.63; a smaller bar is never taken.
        {5, true, 2.0},
        {15, true, 2.5},
        {50, false, 1.6},
    };
    for (const auto& f : faelle) {
        BewAuswahl a = Auswahl("StabDlg", {});
        a.Liste.Eintraege = {Stabeintrag("12", 1.2, 1.131), Stabeintrag("16", 1.6, 2.011),
                             Stabeintrag("20", 2.0, 3.142), Stabeintrag("25", 2.5, 4.909)};
        a.Aserf = f.aserf;
        Bewehrung l1 = Stabitem(1.6, 2.011, {0, 300, 0}, "Einzel", {0, 0, -20}, {300, 0, -20});
        l1.Funktion = 12;
        l1.Verlegungen[0]->SetAnzahl(4);
        l1.Verlegungen[0]->Strecke.VerschiebungsFaktorZ = 1;
        Bewehrungsanordnung anordnung;
        anordnung.Bewehrungen = {l1};
        EXPECT_EQ(a.WahlStuetzeLaengs(anordnung, 0), f.gewaehlt) << f.aserf;
        const Bewehrung& b = anordnung.Bewehrungen[0];
        EXPECT_DOUBLE_EQ(b.Eisen->GetDs(0), f.ds) << f.aserf;
        // The bars keep their cover: half the growth inwards.
        EXPECT_NEAR(b.Verlegungen[0]->Strecke.von.z, -20 + (f.ds - 1.6) / 2, kRechengenauigkeit) << f.aserf;
    }
    BewAuswahl a = Auswahl("StabDlg", {});
    Bewehrungsanordnung leer;
    EXPECT_FALSE(a.WahlStuetzeLaengs(leer, 0));
}

TEST(BewWahl, AreaShownInTheListOfChoices)
{
    const auto item = [](const char* liste, const char* verlegung, int layouts, const char* infoForm) {
        Bewehrung b = Stabitem(1.2, 2, {0, 100, 0}, verlegung, {}, {100, 0, 0});
        b.Eisen->Liste = liste;
        b.InfoForm = infoForm;
        b.Verlegungen[0]->SetAnzahl(3);
        b.Verlegungen[0]->SetAbstand(20);
        for (int k = 1; k < layouts; ++k)
            b.AddVerlegung(*b.Verlegungen[0].get());
        return b;
    };
    const struct {
        const char* fall;
        Bewehrung b;
        double as;
    } faelle[] = {
        // Einzel at 20 on 100: 6 bars of 2 cm²; a row at 20 is 5 bars per metre, 10 cm²/m.
        {"As erforderlich auf Bogen", item("As erforderlich", "EinzelBogen", 2, ""), 1 * 2},
        {"As erforderlich, zwei Reihen", item("As erforderlich", "Reihe", 2, "GesStk"), 2 * 10},
        {"Stück gesamt", item("Bewehrungsstäbe", "Einzel", 2, "GesStk"), 12 * 2},
        {"je Meter", item("Bewehrungsstäbe", "Reihe", 2, "Cm2ProM"), 10},
        {"Stück der ersten", item("Bewehrungsstäbe", "Einzel", 2, ""), 6 * 2},
        {"eine Verlegung", item("Bewehrungsstäbe", "Reihe", 1, "GesStk"), 10},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(f.b.GetAsvorhListe(), f.as, kFlaeche) << f.fall;
}

// A mesh's definition holds its sheet's area across the sheet's width (AQ50 of ÖNORM B 4707: 1.963 cm²/m on sheets
// 240 cm wide, 4.7112 cm²): one laying gives its area per metre over the width it covers, its own width at most. By
// hand: a row of sheets at 15 cm covers 15 cm each, 100/15 · 1.963 · 0.15 = 1.963 cm²/m (read as a bar, 100/15 · 1.963
// = 13.087); sheets at 300 leave gaps, 100/300 · 1.963 · 2.40 = 1.5704; two layings across a line of 21.4 cm give 2
// · 1.963 · 0.214 = 0.84016 cm² (read as a bar, 3.926); a surface 1.963.
TEST(BewWahl, AMeshGivesItsAreaPerMetreOverTheWidthItCovers)
{
    const WahlListeEintrag aq50 {"AQ50", 4.7112, 0.5, 3.083, 600, 11.778, 0.5, 240};
    const auto matte = [&](const char* verlegung, double wert, double laenge) {
        Bewehrung b;
        b.SetEisenDefinition(aq50);
        BewVerlegungCreate(b, verlegung);
        b.Verlegungen.back()->Strecke.bis = {0, laenge, 0};
        if (std::string(verlegung) == "Einzel")
            b.Verlegungen.back()->SetAnzahl(wert);
        else
            b.Verlegungen.back()->SetAbstand(wert);
        return b;
    };
    const struct {
        const char* verlegung;
        double wert, laenge, as;
    } faelle[] = {
        {"Reihe", 15, 300, 1.963},
        {"Reihe", 300, 600, 1.5704},
        {"Einzel", 2, 21.4, 0.84016},
        {"Fläche", 20, 300, 1.963},
    };
    for (const auto& f : faelle) {
        const Bewehrung b = matte(f.verlegung, f.wert, f.laenge);
        ASSERT_STREQ(b.Eisen->TypeName(), "Matte");
        EXPECT_NEAR(b.GetAsvorh(), f.as, 1e-5) << f.verlegung << " " << f.wert;
        EXPECT_NEAR(b.GetAsvorhVerlegung(0), f.as, 1e-5) << f.verlegung << " " << f.wert;
    }
    // The search over the mesh spacings for 2.5 cm²/m: AQ50 and AQ55 (2.376) do not cover it at any spacing, AQ60
    // (2.827) does at each, and the widest spacing has the fewest layings.
    BewAuswahl a = Auswahl("MatteDlg", {15, 20, 25, 30});
    a.Liste.Eintraege = {aq50,
                         {"AQ55", 5.7024, 0.55, 3.730, 600, 14.256, 0.55, 240},
                         {"AQ60", 6.7848, 0.6, 4.439, 600, 16.962, 0.6, 240}};
    a.Aserf = 2.5;
    Bewehrung b = matte("Reihe", 20, 300);
    ASSERT_TRUE(a.WahlAusListe(b, 0));
    EXPECT_STREQ(b.Eisen->GetName(), "AQ60");
    EXPECT_DOUBLE_EQ(b.Verlegungen[0]->GetAbstand(), 30);
    EXPECT_NEAR(b.GetAsvorh(), 2.827, 1e-5);
}

// The area of a mesh as the catalogue answer "Eisen", the templates' lists and the item's definition hold it: across
// one sheet (As · Breite / 100 along, Asy · Laenge / 100 across), counted per metre once, an overlap not twice. By
// hand: Q257, 2.57 cm²/m on sheets 600 x 215 laid every 200 (15 overlap), 5.5255 cm² give 2.57 cm²/m (5.5255 / 2.00
// = 2.763 would count the overlap twice), its cross bars 15.42 cm² along 600 cm give 2.57; AQ60 of ÖNORM B 4707,
// 6.785 cm² over a 240 cm sheet laid every 240, 2.827 cm²/m, its cross bars 16.962 / 6.00 = 2.827.
TEST(BewWahl, AMeshDefinitionHoldsTheAreaAcrossItsSheet)
{
    const struct {
        WahlListeEintrag matte;
        double abstand, laengs, quer;
    } faelle[] = {
        {{"Q257", 5.5255, 0.7, 4.1, 600, 15.42, 0.7, 215}, 200, 2.57, 2.57},
        {{"AQ60", 6.785, 0.6, 4.439, 600, 16.962, 0.6, 240}, 240, 2.827, 2.827},
    };
    for (const auto& f : faelle) {
        Bewehrung b;
        b.SetEisenDefinition(f.matte);
        BewVerlegungCreate(b, "Reihe");
        b.Verlegungen.back()->Strecke.bis = {0, 600, 0};
        b.Verlegungen.back()->SetAbstand(f.abstand);
        ASSERT_STREQ(b.Eisen->TypeName(), "Matte");
        EXPECT_NEAR(b.GetAsvorh(), f.laengs, 5e-4) << f.matte.Name;
        EXPECT_NEAR(b.GetAsvorhVerlegung(0), f.laengs, 5e-4) << f.matte.Name;
        EXPECT_NEAR(b.GetAsQuer(), f.quer, 5e-4) << f.matte.Name;
    }
}
