// Layouts that follow a change of diameter, layers placed inside each other, link heights.
#include "calc/reinforcement/tests/BewPruefung.h"
#include "calc/reinforcement/tests/BewWahlFixture.h"

#include <gtest/gtest.h>

#include <string>

TEST(BewPlatzierung, OffsetMovesTowardsTheReferencePoint)
{
    const struct {
        const char* form;
        double z, erwartet;
    } faelle[] = {
        {"Gerade", -20, -19.8},
        {"Gerade", 20, 19.8},
        {"Gerade", 0, 0},
        // A round link: half of 0.707 * 0.4.
        {"BügelRund", -20, -20 + 0.1414},
    };
    BewAuswahl a;
    a.Faktor = {0, 0, 1};
    for (const auto& f : faelle) {
        const B3dPoint p = a.GetVersatz({5, 5, f.z}, 1.2, 1.6, f.form);
        ExpectPoint(p, 5, 5, f.erwartet);
    }
    // x: a straight bar always moves by m, away from R only for other shapes.
    a.Faktor = {1, 0, 0};
    ExpectPoint(a.GetVersatz({-10, 0, 0}, 1.2, 1.6, "Gerade"), -9.8, 0, 0);
    ExpectPoint(a.GetVersatz({10, 0, 0}, 1.2, 1.6, "Gerade"), 10.2, 0, 0);
    ExpectPoint(a.GetVersatz({10, 0, 0}, 1.2, 1.6, "Bügel"), 9.8, 0, 0);
}

TEST(BewPlatzierung, LayerInwardsKeepsTheClearSpacing)
{
    const struct {
        double ds;
        double neuZ;
        const char* grenze;
    } faelle[] = {
        // c = max(1.4 * 1.6, 2) = 2.24, o = 0.8 + 2.24 + 0.8 = 3.84; limits shrink by 2 o.
        {1.6, -21.16, "42.32"},
        // c takes the 2 cm floor: o = 0.5 + 2 + 0.5 = 3.
        {1.0, -22.0, "44.00"},
    };
    for (const auto& f : faelle) {
        Bewehrung q = Reihe(f.ds, 1, 15, 300);
        q.Verlegungen[0]->Strecke.von.z = q.Verlegungen[0]->Strecke.bis.z = -25;
        Bewehrung p = q;
        p.WahlParam =
            "<WahlParam><FormGrenzen><Länge Segment='1' Ändern='beiLage'>50</Länge></FormGrenzen></WahlParam>";
        BewAuswahl a;
        a.PositioniereVerlegung(p, q, 0);
        EXPECT_NEAR(p.Verlegungen[0]->Strecke.von.z, f.neuZ, kRechengenauigkeit) << f.ds;
        EXPECT_NEAR(p.Verlegungen[0]->Strecke.bis.z, f.neuZ, kRechengenauigkeit) << f.ds;
        EXPECT_NE(std::string(p.WahlParam).find(std::string(">") + f.grenze + "<"), std::string::npos) << p.WahlParam;
    }
}

TEST(BewPlatzierung, ReferencePointFromTheLayoutOrTheSection)
{
    CMarkupSTL doc;
    ASSERT_TRUE(doc.SetDocumentString(
        "<mavrost><Stäbe Querschnitt='Q1'><Stab Name='S1' Querschnitt='Q2'/><Stab Name='S2'/></Stäbe>"
        "<Querschnitte><Querschnitt Name='Q1'><Zustand><VerschiebungY>1</VerschiebungY><VerschiebungZ>2"
        "</VerschiebungZ></Zustand></Querschnitt><Querschnitt Name='Q2'><Zustand><VerschiebungZ>-7,5"
        "</VerschiebungZ></Zustand></Querschnitt></Querschnitte></mavrost>"));
    const struct {
        const char* stab;
        double refZ;
        B3dPoint erwartet;
    } faelle[] = {
        {"S1", 0, {9, 0, -7.5}},
        {"S2", 0, {9, 1, 2}},
        {"S9", 0, {9, 1, 2}},
        // A reference point of the layout wins over the section.
        {"S1", 4, {0, 0, 4}},
    };
    for (const auto& f : faelle) {
        Bewehrung b = Reihe(1.2, 1.131, 15, 300);
        b.Verlegungen[0]->Achse.Stab = f.stab;
        b.Verlegungen[0]->Strecke.RefPktZ = f.refZ;
        BewAuswahl a;
        a.Referenzpunkt = {9, 9, 9};
        a.GetReferenzpunkt(doc, b);
        ExpectPoint(a.Referenzpunkt, f.erwartet.x, f.erwartet.y, f.erwartet.z);
    }
    CMarkupSTL leer;
    ASSERT_TRUE(leer.SetDocumentString("<mavrost><Querschnitte/></mavrost>"));
    BewAuswahl a;
    a.Referenzpunkt = {9, 9, 9};
    a.GetReferenzpunkt(leer, Reihe(1.2, 1.131, 15, 300));
    ExpectPoint(a.Referenzpunkt, 9, 9, 9);
}

TEST(BewPlatzierung, LinksReachTheOutermostBarsOnTheirMember)
{
    Bewehrungsanordnung anordnung;
    Bewehrung buegel = Stabitem(0.8, 0.503, {0, 1, 0}, "Einzel", {0, 0, 10}, {0, 0, -10});
    buegel.Funktion = 2;
    buegel.Verlegungen[0]->Achse.Stab = "S1";
    const auto laengs = [](int zugDruck, double z, const char* stab, bool konstruktiv) {
        Bewehrung b = Stabitem(1.6, 2.011, {0, 300, 0}, "Einzel", {0, 0, z}, {300, 0, z});
        b.Funktion = 1;
        b.ZugDruck = zugDruck;
        b.Konstruktiv = konstruktiv;
        b.Verlegungen[0]->Achse.Stab = stab;
        return b;
    };
    anordnung.Bewehrungen = {buegel, laengs(1, 15, "S1", false), laengs(2, -12, "S1", false),
                             laengs(2, -30, "S2", false), laengs(1, 40, "S1", true)};
    anordnung.AbgleichVerlegungsbereiche();
    const BewStrecke& s = anordnung.Bewehrungen[0].Verlegungen[0]->Strecke;
    EXPECT_DOUBLE_EQ(s.von.z, 15);
    EXPECT_DOUBLE_EQ(s.bis.z, -12);
}

TEST(BewPlatzierung, ColumnLayersFollowTheFirst)
{
    // Layer 1 grows from ds 1.6 to 2.0 at z -20 (R at 0): it moves to -19.8; layer 2 lies
    // c(2.0) + 1.0 + 0.8 = 2.8 + 1.8 = 4.6 inside at its end point, 0.8 - 1.0 at its start.
    const auto lage = [](int l, double ds, double z) {
        Bewehrung b = Stabitem(ds, 1, {0, 300, 0}, "Einzel", {0, 0, z}, {300, 0, z});
        b.Funktion = 12;
        b.Lage = l;
        b.Name = l == 1 ? "L1" : "L2";
        b.Verlegungen[0]->Strecke.VerschiebungsFaktorZ = 1;
        return b;
    };
    Bewehrungsanordnung anordnung;
    anordnung.Bewehrungen = {lage(1, 1.6, -20), lage(2, 1.6, -16)};
    Bewehrung p = lage(1, 2.0, -20);
    BewAuswahl a;
    a.PositioniereAnordnung(anordnung, p);
    EXPECT_NEAR(p.Verlegungen[0]->Strecke.von.z, -19.8, kRechengenauigkeit);
    const BewStrecke& l2 = anordnung.Bewehrungen[1].Verlegungen[0]->Strecke;
    EXPECT_NEAR(l2.bis.z, -19.8 + 4.6, kRechengenauigkeit);
    EXPECT_NEAR(l2.von.z, -19.8 - 0.2, kRechengenauigkeit);
}

TEST(BewPlatzierung, ExtentsTakenFromTheReferenceItem)
{
    Bewehrung q = Stabitem(1.6, 1, {0, 300, 0}, "Einzel", {1, 2, 3}, {4, 5, 6});
    for (B3dPoint von : {B3dPoint {7, 8, 9}, B3dPoint {10, 11, 12}}) {
        q.AddVerlegung(*q.Verlegungen[0].get());
        q.Verlegungen.back()->Strecke.von = von;
        q.Verlegungen.back()->Strecke.bis = von + B3dPoint {1, 1, 1};
    }
    const struct {
        const char* fall;
        int zugDruck;
        double faktorX;
        B3dPoint von, bis;
    } faelle[] = {
        {"Zug, quer", 1, 0, {0, 2, 0}, {0, 8, 0}},
        {"Zug, längs", 1, 1, {1, 0, 0}, {7, 0, 0}},
        {"Druck, quer", 2, 0, {0, 0, 6}, {0, 0, 13}},
        {"Druck, längs", 2, 1, {0, 5, 0}, {0, 12, 0}},
    };
    for (const auto& f : faelle) {
        Bewehrung p = Stabitem(0.8, 1, {0, 10, 0}, "Einzel", {}, {});
        p.ZugDruck = f.zugDruck;
        p.Verlegungen[0]->Strecke.VerschiebungsFaktorX = f.faktorX;
        BewAuswahl a;
        a.UebernehmeStrecke(p, q);
        ExpectPoint(p.Verlegungen[0]->Strecke.von, f.von.x, f.von.y, f.von.z);
        ExpectPoint(p.Verlegungen[0]->Strecke.bis, f.bis.x, f.bis.y, f.bis.z);
    }
    // Too few layouts on the reference: nothing is taken.
    Bewehrung p = Stabitem(0.8, 1, {0, 10, 0}, "Einzel", {}, {});
    p.ZugDruck = 2;
    q.Verlegungen.resize(2);
    BewAuswahl().UebernehmeStrecke(p, q);
    ExpectPoint(p.Verlegungen[0]->Strecke.bis, 0, 0, 0);
}

TEST(BewPlatzierung, StoredItemOfTheSameName)
{
    const auto item = [](const char* name, double ds, double z) {
        Bewehrung b = Stabitem(ds, 1, {0, 300, 0}, "EinzelBogen", {0, 0, z}, {300, 0, z});
        b.Name = name;
        b.Verlegungen[0]->SetRadius(40);
        return b;
    };
    Bewehrungsanordnung anordnung;
    // The last item of the name counts.
    anordnung.Bewehrungen = {item("B1", 1.2, -10), item("B2", 1.6, -20), item("B1", 1.6, -20)};
    Bewehrung p = item("B1", 2.0, 0);
    BewAuswahl a;
    a.Faktor = {0, 0, 1};
    a.PositioniereAnReferenz(anordnung, p);
    EXPECT_NEAR(p.Verlegungen[0]->Strecke.von.z, -19.8, kRechengenauigkeit);
    a.AnpassenRadius(anordnung, p);
    EXPECT_NEAR(p.Verlegungen[0]->GetRadius(), 40 + 0.8 - 1.0, kRechengenauigkeit);

    Bewehrung fremd = item("B9", 2.0, 5);
    a.PositioniereAnReferenz(anordnung, fremd);
    a.AnpassenRadius(anordnung, fremd);
    EXPECT_EQ(fremd.Verlegungen[0]->Strecke.von.z, 5);
    EXPECT_EQ(fremd.Verlegungen[0]->GetRadius(), 40);
}
