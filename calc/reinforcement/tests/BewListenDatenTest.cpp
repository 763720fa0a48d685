// The shipped bar, mesh and spacing lists and the default selection parameters, read as the selection reads them.
#include "calc/reinforcement/tests/BewWahlFixture.h"
#include "platform/Daten.h"
#include "xml/MarkupSTL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace {

const char* const kAblaeufe[] = {"Vorlagen\\Ablauf\\Träger Stabstatik EC2 Suche.xml",
                                 "Vorlagen\\Ablauf\\Stütze Schnittkräfte EC2 Suche.xml",
                                 "Vorlagen\\Ablauf\\Platte FE-Statik EC2 Suche.xml"};

// Areas and masses are written to three decimals.
constexpr double kDrei = 5e-4;

CMarkupSTL Laden(const char* name)
{
    CMarkupSTL doc;
    const platform::DatenDatei datei = platform::DatenDateiFinden(name);
    EXPECT_TRUE(datei.fehler.empty()) << datei.fehler;
    EXPECT_TRUE(doc.Load(datei.pfad.c_str())) << name;
    return doc;
}

}  // namespace

TEST(BewListenDaten, BarsAndMeshesFollowTheirGeometry)
{
    for (const char* ablauf : kAblaeufe) {
        CMarkupSTL doc = Laden(ablauf);
        BewAuswahl stäbe;
        ASSERT_TRUE(stäbe.LeseListen(doc, "Bewehrungsstäbe", "StabDlg")) << ablauf;
        ASSERT_EQ(stäbe.Liste.Eintraege.size(), 10u) << ablauf;
        EXPECT_EQ(stäbe.Liste.Eintraege.front().ds, 0.6);
        EXPECT_EQ(stäbe.Liste.Eintraege.back().ds, 3.2);
        for (const WahlListeEintrag& e : stäbe.Liste.Eintraege) {
            // As = pi ds² / 4; steel 7850 kg/m³ gives 0.785 kg/m per cm².
            const double as = std::numbers::pi * e.ds * e.ds / 4;
            EXPECT_NEAR(e.As, as, kDrei) << e.Name;
            EXPECT_NEAR(e.Gewicht, 0.785 * as, kDrei) << e.Name;
            EXPECT_EQ(e.Lagerlaenge, 1400) << e.Name;
            EXPECT_EQ(std::stod(static_cast<const char*>(e.Name)), e.ds * 10) << e.Name;
        }
        EXPECT_FALSE(stäbe.Liste.Abstaende.empty());

        BewAuswahl matten;
        ASSERT_TRUE(matten.LeseListen(doc, "Matten", "MatteDlg")) << ablauf;
        ASSERT_FALSE(matten.Liste.Eintraege.empty());
        for (const WahlListeEintrag& e : matten.Liste.Eintraege) {
            // Square AQ meshes of ÖNORM B 4707: wires of ds at 10 cm both ways, the areas across the sheet's
            // width and along its length (the catalogue's per metre to three decimals, times the sheet's size).
            const double proMeter = std::numbers::pi * e.ds * e.ds / 4 * 100 / 10;
            EXPECT_NEAR(e.As, proMeter * e.Breite / 100, kDrei * e.Breite / 100) << e.Name;
            EXPECT_NEAR(e.Asy, proMeter * e.Lagerlaenge / 100, kDrei * e.Lagerlaenge / 100) << e.Name;
            EXPECT_NEAR(e.As / e.Breite, e.Asy / e.Lagerlaenge, 1e-12) << e.Name;
            EXPECT_EQ(e.ds, e.dsy) << e.Name;
            EXPECT_GT(e.Breite, 0) << e.Name;
        }

        BewAuswahl flaechen;
        ASSERT_TRUE(flaechen.LeseListen(doc, "As erforderlich", "cm2Dlg")) << ablauf;
        ASSERT_EQ(flaechen.Liste.Eintraege.size(), 1u);
        EXPECT_FALSE(flaechen.Liste.Abstaende.empty());

        // The strut angles, in degrees as the parameters hold theta, ascend within cot theta 2.5 to 1.0:
        // 21.8 (atan 0.4 = 21.80 to the list's 0.1 degree) to 45.
        ASSERT_TRUE(doc.FindElement("/mavrost/Wahldaten/Listen"));
        doc.IntoElement();
        ASSERT_TRUE(doc.FindElementWhere("Liste", "Typ", "Druckstrebe")) << ablauf;
        doc.IntoElement();
        int n = 0;
        double vorher = 0;
        while (doc.FindElement("Theta")) {
            const double theta = std::stod(doc.GetElementData());
            EXPECT_GE(theta, 21.8) << ablauf;
            EXPECT_LE(theta, 45) << ablauf;
            EXPECT_GT(theta, vorher) << ablauf;
            vorher = theta;
            ++n;
        }
        EXPECT_GT(n, 1) << ablauf;
    }
}

TEST(BewListenDaten, TheIssueRowOnTheShippedList)
{
    // 5.0 cm²/m, the least area that covers: ds 8 / 10 gives 5.030, then ds 14 / 30 5.130, ds 10 / 15 5.233,
    // ds 12 / 20 5.655.
    CMarkupSTL doc = Laden(kAblaeufe[0]);
    BewAuswahl a;
    a.LadeListe("Bewehrungsstäbe", "StabDlg", doc);
    a.Aserf = 5.0;
    a.mins = 2;
    a.maxs = 30;
    a.maxds = 5;
    Bewehrung b = Reihe(1.0, 0.785, 10, 300);
    ASSERT_TRUE(a.WahlAusListe(b, 0));
    EXPECT_STREQ(b.Eisen->Name, "8");
    EXPECT_EQ(b.Verlegungen[0]->GetAbstand(), 10);
    EXPECT_NEAR(b.GetAsvorh(), 5.030, kDrei);
}

TEST(BewListenDaten, DefaultParametersNameShippedSpacingLists)
{
    std::set<std::string> typen;
    CMarkupSTL ablauf = Laden(kAblaeufe[0]);
    ASSERT_TRUE(ablauf.FindElement("/mavrost/Wahldaten/Listen"));
    ablauf.IntoElement();
    while (ablauf.FindElement("Abstände"))
        typen.insert(ablauf.GetAttribute("Typ"));
    // A diameter-only choice uses no spacing list.
    typen.insert("StabDsDlg");

    CMarkupSTL doc = Laden("Vorlagen\\Bewehrung\\WahlParam.xml");
    ASSERT_TRUE(doc.FindElement("/mavrost/WahlParamVorlagen"));
    doc.IntoElement();
    int n = 0;
    while (doc.FindElement("Vorlage")) {
        const std::string art = doc.GetAttribute("Art");
        doc.IntoElement();
        ASSERT_TRUE(doc.FindElement("WahlParam")) << art;
        const std::string text = doc.GetElemXml();
        doc.OutOfElement();
        CMarkupSTL wp;
        ASSERT_TRUE(wp.SetDocumentString(text)) << art;
        EXPECT_TRUE(typen.count(wp.FindElementData("/WahlParam/ListenTyp"))) << art;
        wp.ResetPosition();
        const double maxds = std::stod(wp.FindElementData("/WahlParam/maxds"));
        wp.ResetPosition();
        EXPECT_LE(std::stod(wp.FindElementData("/WahlParam/minds")), maxds) << art;
        ++n;
    }
    EXPECT_GT(n, 0);
}
