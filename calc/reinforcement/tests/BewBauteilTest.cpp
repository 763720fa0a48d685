// The component generators (corbel, punching zone), the corbel-loop layers and the further layer
// of an item that the strongest bar cannot satisfy.
#include "calc/reinforcement/BewBauteil.h"
#include "calc/reinforcement/BewAuswahl.h"
#include "calc/reinforcement/tests/BewWahlFixture.h"
#include "xml/MarkupSTL.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double kGenau = 1e-9;

void ExpectPunkt(B3dPoint p, B3dPoint soll, const char* fall)
{
    EXPECT_NEAR(p.x, soll.x, 1e-4) << fall;
    EXPECT_NEAR(p.y, soll.y, 1e-4) << fall;
    EXPECT_NEAR(p.z, soll.z, 1e-4) << fall;
}

// A corbel on a column 40 wide: length aw 30, width bw, height hc 50, underside slope w; covers 3.
CMarkupSTL Konsole(double bw, double w)
{
    CMarkupSTL doc;
    doc.SetDocument(("<mavrost><Parameter><Parameter><Allgemein><Betondeckung><oben>3</oben><unten>3</unten>"
                     "<seitlich>3</seitlich></Betondeckung></Allgemein></Parameter></Parameter><Querschnitte>"
                     "<Querschnitt><Zustand><Stütze><Breite>40</Breite></Stütze><Konsole><aw>30</aw><bw>" +
                     std::to_string(bw) + "</bw><hc>50</hc><w>" + std::to_string(w) +
                     "</w></Konsole></Zustand></Querschnitt></Querschnitte></mavrost>")
                        .c_str());
    return doc;
}

// A closed stirrup ds 1.0 of Funktion 3 with count bars from von to bis.
Bewehrung Buegel(bool rand, int anzahl, B3dPoint von, B3dPoint bis)
{
    Bewehrung b = Stabitem(1.0, 0.785, {}, "Einzel", von, bis);
    b.Funktion = 3;
    b.Rand = rand;
    b.Eisen->Laengs.ResetBiegeform();
    b.Eisen->Laengs.BewBiegeformCreate("Bügel");
    b.Eisen->Laengs.Biegeform->ErzeugeBuegel(40, 30, 10, 135);
    b.Verlegungen[0]->SetAnzahl(anzahl);
    return b;
}

}  // namespace

TEST(BewKonsole, TheEdgeStirrupSpansTheCorbelAndASingleBarStandsAtItsStart)
{
    // H = hc - 2 c - ds = 43, A = bw - 2 c - ds = 33; y = c - bw/2 + ds/2, z = hc/2 - c - ds/2.
    for (int anzahl : {1, 4}) {
        std::vector<Bewehrung> items = {Buegel(true, anzahl, {-10, 0, 0}, {10, 0, 0})};
        items[0].Verlegungen[0]->Strecke.Variablen["a"] = {40, 30};
        CMarkupSTL doc = Konsole(40, 0);
        BewKonsole k;
        EXPECT_STREQ(k.Erzeugen(doc, items), "");
        const BewBiegeform& f = *items[0].Eisen->Laengs.Biegeform.get();
        EXPECT_DOUBLE_EQ(f.GetLaenge(1), 43);
        EXPECT_DOUBLE_EQ(f.GetLaenge(3), 43);
        EXPECT_DOUBLE_EQ(f.GetLaenge(2), 33);
        const BewVerlegungsStrecke& s = items[0].Verlegungen[0]->Strecke;
        // Without a slope no leg varies.
        EXPECT_TRUE(s.Variablen.empty());
        ExpectPunkt(s.von, {-10, -16.5, 21.5}, "von");
        ExpectPunkt(s.bis, {anzahl < 2 ? -10.0 : 10.0, -16.5, 21.5}, "bis");
    }
}

TEST(BewKonsole, HorizontalStirrupsRunDownToTheLastLayoutAndBelowASlopedUnderside)
{
    // z from 20 (first layout) to -10 (end of the third). x = y = c - 20 + ds/2 = -16.5.
    // Flat: z_low = -hc/2 + c + ds/2 = -21.5 lies below -10, so e = 0: three bars 15 apart.
    // 30 degrees: c' = 3.5 / cos 30 = 4.0415, z_low = 26.5 tan 30 - 25 + c' = -5.659; s = (20 + 5.659) / 3,
    // e = ceil((-5.659 + 10) / s) = 1: four bars 10 apart, the lowest in a layout "unten" of its own.
    const struct {
        double w;
        std::size_t verlegungen;
        double bisZ;
    } faelle[] = {{0, 1, -10}, {30, 2, 0}};
    for (const auto& f : faelle) {
        Bewehrung m = Buegel(false, 3, {0, 0, 20}, {0, 0, 10});
        m.AddVerlegung(*m.Verlegungen[0].get());
        m.AddVerlegung(*m.Verlegungen[0].get());
        m.Verlegungen[2]->Strecke.bis.z = -10;
        std::vector<Bewehrung> items = {m};
        CMarkupSTL doc = Konsole(40, f.w);
        BewKonsole k;
        EXPECT_STREQ(k.Erzeugen(doc, items), "") << f.w;
        const Bewehrung& b = items[0];
        ASSERT_EQ(b.Verlegungen.size(), f.verlegungen) << f.w;
        ExpectPunkt(b.Verlegungen[0]->Strecke.von, {-16.5, -16.5, 20}, "von");
        EXPECT_NEAR(b.Verlegungen[0]->Strecke.bis.z, f.bisZ, 1e-9) << f.w;
        // H_M = bw - 2 c - ds = 33, A_M = aw + B - 2 c - ds = 63.
        EXPECT_DOUBLE_EQ(b.Eisen->Laengs.Biegeform->GetLaenge(1), 33) << f.w;
        EXPECT_DOUBLE_EQ(b.Eisen->Laengs.Biegeform->GetLaenge(2), 63) << f.w;
        if (f.verlegungen == 2) {
            const BewVerlegung& u = *b.Verlegungen[1].get();
            EXPECT_STREQ(u.Name, "unten");
            EXPECT_EQ(u.GetAnzahl(), 1);
            EXPECT_NEAR(u.Strecke.von.z, -10, 1e-9);
            EXPECT_NEAR(u.Strecke.RefPktZ, -25, kGenau);
            EXPECT_EQ(b.Verlegungen[0]->Strecke.Variablen.at("a"), std::make_pair(63.0, 63.0));
        }
    }
}

TEST(BewKonsole, AHorizontalStirrupOfOneBarOrNoneStandsAtItsStart)
{
    // N - 1 = 0 (one bar) and n = 0 leave no spacing to divide by: the line shrinks to its start, no NaN.
    for (int anzahl : {0, 1}) {
        std::vector<Bewehrung> items = {Buegel(false, anzahl, {0, 0, 20}, {0, 0, 10})};
        CMarkupSTL doc = Konsole(40, 30);
        BewKonsole k;
        EXPECT_STREQ(k.Erzeugen(doc, items), "");
        ASSERT_EQ(items[0].Verlegungen.size(), 1u) << anzahl;
        const BewStrecke& s = items[0].Verlegungen[0]->Strecke;
        ExpectPunkt(s.von, {-16.5, -16.5, 20}, "von");
        ExpectPunkt(s.bis, {-16.5, -16.5, 20}, "bis");
    }
}

TEST(BewKonsole, AnUndersideOfNinetyDegreesOrMoreIsReported)
{
    for (double w : {90.0, -120.0}) {
        std::vector<Bewehrung> items = {Buegel(false, 3, {0, 0, 20}, {0, 0, 10})};
        const B3dPoint vorher = items[0].Verlegungen[0]->Strecke.bis;
        CMarkupSTL doc = Konsole(40, w);
        BewKonsole k;
        EXPECT_NE(std::string(k.Erzeugen(doc, items)).find("<Fehler Text="), std::string::npos) << w;
        ExpectPunkt(items[0].Verlegungen[0]->Strecke.bis, vorher, "unchanged");
    }
}

TEST(BewKonsole, LoopsFitTheCorbelAndReportWhenTheyReachTooLow)
{
    // Two bars per loop, ds 1.0, no stirrups: b_L = (bw - 6 - 1) / 2; y_L = bw/2 - 3.5, z_L = 21.5 - y_L.
    // bw 40: z_L = 5 above hc/6 - b_L/2 = 0.08. bw 100: z_L = -25 below 8.33 - 23.25 = -14.9: reported.
    const struct {
        double bw;
        double z;
        bool fehler;
    } faelle[] = {{40, 5, false}, {100, -25, true}};
    for (const auto& f : faelle) {
        Bewehrung l = Stabitem(1.0, 0.785, {}, "Einzel", {}, {});
        l.Funktion = 1;
        l.Eisen->Laengs.ResetBiegeform();
        l.Eisen->Laengs.BewBiegeformCreate("Konsolenschlaufe");
        l.Eisen->Laengs.Biegeform->ErzeugeKonsolenschlaufe(30, 20, 10);
        l.Verlegungen[0]->SetAnzahl(2);
        std::vector<Bewehrung> items = {l};
        CMarkupSTL doc = Konsole(f.bw, 0);
        BewKonsole k;
        const std::string text(k.Erzeugen(doc, items));
        EXPECT_EQ(text.find("untere Grenze für Schlaufenverlegung erreicht!") != std::string::npos, f.fehler) << f.bw;
        const double bL = (f.bw - 7) / 2;
        const BewStrecke& s = items[0].Verlegungen[0]->Strecke;
        ExpectPunkt(s.von, {-16.5, f.bw / 2 - 3.5, f.z}, "von");
        ExpectPunkt(s.bis, {-16.5, f.bw / 2 - 3.5 - bL, f.z}, "bis");
    }
}

TEST(BewKonsole, LoopLayersStackBelowTheFirst)
{
    Bewehrungsanordnung a;
    for (int lage : {1, 2, 3}) {
        Bewehrung b = Stabitem(1.0, 0.785, {}, "Einzel", {5, 1, lage == 1 ? 50.0 : 0.0}, {9, 2, 0});
        b.Funktion = 1;
        b.Lage = lage;
        a.Bewehrungen.push_back(b);
    }
    BewKonsole::SetzeSchlaufenLagen(a, 10);
    for (int i = 0; i < 3; ++i) {
        const BewStrecke& s = a.Bewehrungen[i].Verlegungen[0]->Strecke;
        ExpectPunkt(s.von, {5, 1, 50.0 - 10 * i}, "von");
        ExpectPunkt(s.bis, {5, 2, 50.0 - 10 * i}, "bis");
    }
}

TEST(BewDurchstanzen, PinsAndSlabBarsTakeTheSlabHeightAndTheSectionStaysSquare)
{
    // Slab 30 thick, covers 3; the edge item (ds 1.2) keeps its own height, the pin (ds 1.0) lies inside it:
    // top z = 15 - 3 - 1.2 - 0.5 = 10.3, pin web 30 - 6 - 2.4 - 1.0 = 20.6. The section KQ1 reaches 10 past the
    // slab bar's end: -25 + 100 + 10 = 85.
    CMarkupSTL doc;
    doc.SetDocument("<mavrost><Parameter><Parameter><Allgemein><Betondeckung><oben>3</oben><unten>3</unten>"
                    "<seitlich>3</seitlich></Betondeckung></Allgemein></Parameter></Parameter><Querschnitte>"
                    "<Querschnitt><Zustand><Durchstanzen><bx>30</bx><by>30</by><h>30</h><rx Rand='Aus'>20</rx>"
                    "</Durchstanzen></Zustand></Querschnitt></Querschnitte><Körper><Querschnitte>"
                    "<Querschnitt Name='KQ1'><Zustand><Punkte><Punkt x='-50' y='-50'/><Punkt x='50.7' y='-50'/>"
                    "<Punkt x='50' y='50'/></Punkte></Zustand></Querschnitt></Querschnitte></Körper></mavrost>");
    Bewehrung stab = Stabitem(1.2, 1.131, {100}, "Reihe", {-25, -25, 4}, {-25, 25, 4});
    stab.Funktion = 24;
    stab.Rand = true;
    Bewehrung nadel = Stabitem(1.0, 0.785, {}, "Einzel", {7, 8, 9}, {7, 18, 9});
    nadel.Funktion = 26;
    nadel.Eisen->Laengs.ResetBiegeform();
    nadel.Eisen->Laengs.BewBiegeformCreate("Nadel");
    nadel.Eisen->Laengs.Biegeform->ErzeugeNadel(10, 5, 10, 6, 135);
    std::vector<Bewehrung> items = {stab, nadel};
    BewDurchstanzen d;
    EXPECT_STREQ(d.Erzeugen(doc, items), "");
    ExpectPunkt(items[0].Verlegungen[0]->Strecke.von, {-25, -25, 11.4}, "slab bar");
    // Without an edge flag only the heights change.
    ExpectPunkt(items[1].Verlegungen[0]->Strecke.von, {7, 8, 10.3}, "pin from");
    ExpectPunkt(items[1].Verlegungen[0]->Strecke.bis, {7, 18, 10.3}, "pin to");
    EXPECT_NEAR(items[1].Eisen->Laengs.Biegeform->GetLaenge(2), 20.6, kGenau);
    EXPECT_NEAR(items[1].Eisen->Laengs.Biegeform->GetLaenge(1), 10, kGenau);
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindElement("/mavrost/Körper/Querschnitte/Querschnitt/Zustand/Punkte"));
    doc.IntoElement();
    std::string punkte;
    while (doc.FindElement("Punkt"))
        punkte += doc.GetAttribute("x") + "," + doc.GetAttribute("y") + " ";
    EXPECT_EQ(punkte, "-85,-85 85,-85 85,85 ");
}

TEST(BewDurchstanzen, AtAFreeEdgeThePinsMoveToIt)
{
    // rx 20 with Rand "Ein": x = c - (bx/2 + rx) + ds/2 = 3 - 35 + 0.5 = -31.5 for pins across x.
    CMarkupSTL doc;
    doc.SetDocument("<mavrost><Querschnitte><Querschnitt><Zustand><Durchstanzen><bx>30</bx><h>30</h>"
                    "<rx Rand='Ein'>20</rx></Durchstanzen></Zustand></Querschnitt></Querschnitte><Parameter>"
                    "<Parameter><Allgemein><Betondeckung><seitlich>3</seitlich></Betondeckung></Allgemein>"
                    "</Parameter></Parameter></mavrost>");
    Bewehrung nadel = Stabitem(1.0, 0.785, {}, "Einzel", {7, 8, -9}, {9, 18, -9});
    nadel.Funktion = 24;
    nadel.Eisen->Laengs.ResetBiegeform();
    nadel.Eisen->Laengs.BewBiegeformCreate("Nadel");
    nadel.Eisen->Laengs.Biegeform->ErzeugeNadel(10, 5, 10, 6, 135);
    std::vector<Bewehrung> items = {nadel};
    BewDurchstanzen d;
    d.Erzeugen(doc, items);
    ExpectPunkt(items[0].Verlegungen[0]->Strecke.von, {-31.5, 8, -14.5}, "von");
    ExpectPunkt(items[0].Verlegungen[0]->Strecke.bis, {-31.5, 18, -14.5}, "bis");
}

TEST(BewAuswahl, AFurtherLayerNarrowsTheDiameterLimitsAroundTheStrongestBar)
{
    // k = 0.4 below ds 2, else 0.6: maxds above ds + k becomes ds + k, minds below ds + k becomes ds - k.
    const struct {
        double ds;
        const char* minds;
        const char* maxdsNeu;
        const char* mindsNeu;
    } faelle[] = {
        {1.6, "1.6", "2.00", "1.20"},
        {1.6, "2.5", "2.00", "2.5"},
        {2.0, "1.6", "2.60", "1.40"},
    };
    for (const auto& f : faelle) {
        BewAuswahl a;
        a.Liste.AbstaendeTyp = "StabDlg";
        a.Liste.Eintraege = {Stabeintrag("10", 1.0, 0.785), Stabeintrag("x", f.ds, 2.011)};
        a.Liste.Abstaende = {10, 15};
        a.maxds = 5;
        a.mins = 2;
        a.maxs = 30;
        Bewehrung p = Reihe(1.0, 0.785, 15, 300);
        p.WahlParam = (std::string("<WahlParam><maxs>15</maxs><maxds>3</maxds><minds>") + f.minds +
                       "</minds><Rüttelgasse Beachten='nein'>5</Rüttelgasse></WahlParam>")
                          .c_str();
        Bewehrungsanordnung neue;
        bool out = false;
        EXPECT_TRUE(a.NeueLage(out, neue, p, 0));
        ASSERT_TRUE(out) << f.ds;
        EXPECT_DOUBLE_EQ(p.Eisen->GetDs(0), f.ds);
        EXPECT_DOUBLE_EQ(p.Verlegungen[0]->GetAbstand(), 10);
        EXPECT_STREQ(p.Typ, "NFix");
        ASSERT_EQ(neue.Bewehrungen.size(), 1u);
        const Bewehrung& n = neue.Bewehrungen[0];
        EXPECT_EQ(n.Lage, 2);
        EXPECT_DOUBLE_EQ(n.Verlegungen[0]->GetAbstand(), 15);
        const std::string w(n.WahlParam);
        EXPECT_NE(w.find(std::string("<maxds>") + f.maxdsNeu + "</maxds>"), std::string::npos) << w;
        EXPECT_NE(w.find(std::string("<minds>") + f.mindsNeu + "</minds>"), std::string::npos) << w;
        EXPECT_EQ(w.find("Beachten='nein'"), std::string::npos) << w;
    }
}

TEST(BewAuswahl, WithoutACandidateNoFurtherLayerIsMade)
{
    BewAuswahl a;
    a.Liste.Eintraege = {Stabeintrag("10", 1.0, 0.785)};
    a.Liste.Abstaende = {10};
    a.maxds = 0.8;
    Bewehrung p = Reihe(1.0, 0.785, 15, 300);
    Bewehrungsanordnung neue;
    bool out = true;
    EXPECT_TRUE(a.NeueLage(out, neue, p, 0));
    EXPECT_FALSE(out);
    EXPECT_TRUE(neue.Bewehrungen.empty());
    EXPECT_STREQ(p.Typ, "");
}

TEST(BewAuswahl, ColumnItemsRestartAtTheFirstBarAndGetOneFurtherLayerEach)
{
    // Three column items of ds 2.0 go back to the first bar (ds 1.2); each still allowed one further layer gives
    // a copy of two bars; the third copy of the call may get none of its own.
    Bewehrungsanordnung a;
    for (const char* erlaubt : {"", "", "", "<LagenErlaubt>nein</LagenErlaubt>"}) {
        Bewehrung s = Stabitem(2.0, 3.142, {0, 300, 0}, "Einzel", {0, -10, -10}, {0, 10, -10});
        s.Funktion = 12;
        s.Verlegungen[0]->SetAnzahl(4);
        s.WahlParam = (std::string("<WahlParam><Mindestanzahl>4</Mindestanzahl>") + erlaubt +
                       "<Rüttelgasse Beachten='ja'>4</Rüttelgasse></WahlParam>")
                          .c_str();
        a.Bewehrungen.push_back(s);
    }
    BewAuswahl w;
    w.Liste.Eintraege = {Stabeintrag("12", 1.2, 1.131), Stabeintrag("20", 2.0, 3.142)};
    std::vector<Bewehrung> neue;
    bool out = false;
    EXPECT_TRUE(w.NeueLagenStuetze(out, neue, a));
    EXPECT_TRUE(out);
    ASSERT_EQ(neue.size(), 3u);
    for (const Bewehrung& b : a.Bewehrungen) {
        EXPECT_DOUBLE_EQ(b.Eisen->GetDs(0), 1.2);
        EXPECT_NE(std::string(b.WahlParam).find("<LagenErlaubt>nein</LagenErlaubt>"), std::string::npos) << b.WahlParam;
    }
    for (std::size_t i = 0; i < neue.size(); ++i) {
        const std::string wp(neue[i].WahlParam);
        EXPECT_EQ(neue[i].GetAnzahlGesamt(), 2) << i;
        EXPECT_NE(wp.find("<Mindestanzahl>2</Mindestanzahl>"), std::string::npos) << wp;
        // The vibrator gap after the element set last no longer counts; the third copy's LagenErlaubt comes
        // after it.
        if (i < 2) {
            EXPECT_EQ(wp.find("Beachten='ja'"), std::string::npos) << wp;
        }
        EXPECT_EQ(wp.find("LagenErlaubt") != std::string::npos, i == 2) << wp;
    }
    // A second call finds every item used up.
    neue.clear();
    EXPECT_TRUE(w.NeueLagenStuetze(out, neue, a));
    EXPECT_FALSE(out);
    EXPECT_TRUE(neue.empty());
}
