// The wall's forms on the 20 cm wall of bewman-wand.xml: main bars by their distances and face, a main-bar edit
// carried over to its distribution bars, the side swap, meshes by their overlap, the edge bars inside the
// distribution bars; each written, edited and applied as the page does it.
#include "calc/reinforcement/managers/bewManWand.h"

#include "BewManDokumente.h"
#include "BewManWandDokumente.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Form(XMLParser& doc)
{
    return Formular(doc, "Wand");
}

std::string Bearbeiten(XMLParser& doc, const std::vector<std::pair<std::string, std::string>>& felder)
{
    return Bearbeitet(doc, "Wand", felder);
}

bool Enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

const BewStrecke& Linie(XMLParser& doc, const char* name)
{
    static Bewehrung b;
    b = Item(doc, name);
    return b.Verlegungen.at(0)->Strecke;
}

double Laenge(XMLParser& doc, const char* name)
{
    return Item(doc, name).Eisen->Laengs.Biegeform->GetLaenge(1);
}

std::string Fehler(XMLParser& doc)
{
    doc.ResetPosition();
    return doc.FindElement("/mavrost/Dialog/Fehler") ? doc.GetAttribute("Text") : "";
}

}  // namespace

TEST(bewManWand, AMainBarShowsItsFaceAndItsDistancesAndIsPlacedByThem)
{
    // Hand rows, b 100, h 20, ds 1.2, y from -44.4 to 44.4 at z 6.9: dv = -44.4 + 50 - 0.6 = 5, dh 5,
    // dl = 10 - 6.9 - 0.6 = 2.5; its distribution bar B2 lies inside (z 5.8 < 6.9): "links".
    XMLParser doc = Wand("B1");
    const std::string form = Form(doc);
    for (const char* teil :
         {"SVGTeile='#WandGrundrissLinks,#GekröpftLinks,#BewLilinks'",
          "<BewLiRe Bezeichnung='Bew liegt'>links</BewLiRe>", "<ldu Bezeichnung='dv' Einheit='cm'>5.000000</ldu>",
          "<ldo Bezeichnung='dh' Einheit='cm'>5.000000</ldo>", "<ldl Bezeichnung='dl' Einheit='cm'>2.500000</ldl>",
          "<KB Bezeichnung='KB' Einheit='cm'>3.000000</KB>", "<KL Bezeichnung='KL' Einheit='cm'>4.000000</KL>",
          "<lAbstand Bezeichnung='s' Einheit='cm'>15.000000</lAbstand>"})
        EXPECT_TRUE(Enthaelt(form, teil)) << teil << "\n" << form;
    EXPECT_FALSE(Enthaelt(form, "<ldr"));

    // dl 3.5: z = 10 - 3.5 - 0.6 = 5.9; dv 8: y from -50 + 8 + 0.6 = -41.4.
    ASSERT_EQ(Bearbeiten(doc, {{"ldl", "3.5"}, {"ldu", "8"}}), "");
    const BewStrecke& l = Linie(doc, "B1");
    EXPECT_NEAR(l.von.z, 5.9, 1e-9);
    EXPECT_NEAR(l.bis.z, 5.9, 1e-9);
    EXPECT_NEAR(l.von.y, -41.4, 1e-9);
    EXPECT_NEAR(l.bis.y, 44.4, 1e-9);
}

TEST(bewManWand, WithoutADistributionBarTheFaceFollowsZugDruck)
{
    const struct {
        const char* zugDruck;
        const char* seite;
        const char* teile;
    } faelle[] = {
        {"1", "links", "#WandGrundrissLinks,#GekröpftLinks,#BewLilinks'"},
        {"2", "rechts", "#WandGrundrissRechts,#GekröpftRechts,#BewRerechts'"},
    };
    for (const auto& f : faelle) {
        XMLParser doc = Wand("B1");
        // Nothing refers to B1 any more.
        Setzen(doc, "B2", "Bezug", "Q1");
        Setzen(doc, "B1", "ZugDruck", f.zugDruck);
        const std::string form = Form(doc);
        EXPECT_TRUE(Enthaelt(form, std::string("<BewLiRe Bezeichnung='Bew liegt'>") + f.seite + "</BewLiRe>")) << form;
        EXPECT_TRUE(Enthaelt(form, f.teile)) << form;
    }
}

TEST(bewManWand, AMainBarEditCarriesOverToItsDistributionBars)
{
    // dv 8: B2 becomes 100 - (5 + 8) = 87 long from y -50 + 8 = -42 (against B1's first bar, -41.4 - 0.6), and keeps
    // that when it is rebuilt from its form after B1.
    {
        XMLParser doc = Wand("B1");
        ASSERT_EQ(Bearbeiten(doc, {{"ldu", "8"}}), "");
        EXPECT_NEAR(Laenge(doc, "B2"), 87, 1e-9);
        EXPECT_NEAR(Linie(doc, "B2").von.y, -42, 1e-9);
        EXPECT_NEAR(Linie(doc, "B2").von.z, 5.8, 1e-9);
    }
    // dx 10 with B2's dp 1.0: x from 10 + 0.5 to min(wall height, 150 + 4 + 140) - 0.5; without node K2 the
    // bars' length bounds it.
    const struct {
        const char* hoehe;  // z of K2; nullptr: no node K2
        double bis;
    } faelle[] = {{"300", 293.5}, {"250", 249.5}, {nullptr, 293.5}};
    for (const auto& f : faelle) {
        XMLParser doc = Wand("B1");
        doc.ResetPosition();
        ASSERT_TRUE(doc.FindElement("/mavrost/Knoten") && doc.IntoElement() &&
                    doc.FindElementWhere("Knoten", "Name", "K2"));
        if (f.hoehe)
            AttributSetzen(doc, doc.GetCurrentIndex(), "z", f.hoehe);
        else
            AttributSetzen(doc, doc.GetCurrentIndex(), "Name", "K9");
        doc.ResetPosition();
        ASSERT_EQ(Bearbeiten(doc, {{"dx", "10"}}), "");
        EXPECT_NEAR(Linie(doc, "B1").von.x, 10, 1e-9);
        EXPECT_NEAR(Linie(doc, "B2").von.x, 10.5, 1e-9) << (f.hoehe ? f.hoehe : "ohne K2");
        EXPECT_NEAR(Linie(doc, "B2").bis.x, f.bis, 1e-9) << (f.hoehe ? f.hoehe : "ohne K2");
    }
}

TEST(bewManWand, TheOtherSideSwapsTheBarAndItsPartnerAndTheirReferences)
{
    // Hand rows: B1 ds 1.2 at 6.9 over B2 ds 1.0 at 5.8. Put right: B1 takes B2's inner face, 5.8 - 0.5 + 0.6 = 5.9,
    // B2 B1's outer face, 6.9 + 0.6 - 0.5 = 7.0; B2 now refers to the section and B1 to B2.
    XMLParser doc = Wand("B1");
    ASSERT_EQ(Bearbeiten(doc, {{"BewLiRe", "rechts"}}), "");
    EXPECT_NEAR(Linie(doc, "B1").von.z, 5.9, 1e-9);
    EXPECT_NEAR(Linie(doc, "B1").bis.z, 5.9, 1e-9);
    EXPECT_NEAR(Linie(doc, "B2").von.z, 7.0, 1e-9);
    EXPECT_NEAR(Linie(doc, "B2").bis.z, 7.0, 1e-9);
    EXPECT_EQ(std::string(Item(doc, "B1").Bezug), "B2");
    EXPECT_EQ(std::string(Item(doc, "B2").Bezug), "Q1");
    EXPECT_TRUE(Enthaelt(Form(doc), "<BewLiRe Bezeichnung='Bew liegt'>rechts</BewLiRe>"));

    // The side it has already: nothing moves.
    Bewehrung b1 = Item(doc, "B1"), b2 = Item(doc, "B2");
    double z = 0;
    EXPECT_FALSE(bewManWand::TauscheSeiten(b1, b2, "rechts", z));
    EXPECT_NEAR(b1.Verlegungen[0]->Strecke.von.z, 5.9, 1e-9);
    // Back to the left by hand: B1 5.9 -> 7.0 + 0.5 - 0.6 = 6.9, B2 -> 5.9 - 0.6 + 0.5 = 5.8.
    EXPECT_TRUE(bewManWand::TauscheSeiten(b1, b2, "links", z));
    EXPECT_NEAR(z, 6.9, 1e-9);
    EXPECT_NEAR(b2.Verlegungen[0]->Strecke.bis.z, 5.8, 1e-9);
    EXPECT_EQ(std::string(b1.Bezug), "Q1");
    EXPECT_EQ(std::string(b2.Bezug), "B1");
}

TEST(bewManWand, TheWallsRebuildOfThePartnerAndTheBaseRebuildOfDependentsWorkTogether)
{
    // The partner update replaces the partner's earlier form, so that the base rebuild keeps what it took.
    XMLParser doc = Wand("B1");
    bewManWand m;
    BewManFormenMerken(m, doc);
    Bewehrung b2 = Item(doc, "B2");
    bewManWand::Hauptstab h;
    h.dx = 20;
    h.A = 150;
    h.KL = 4;
    h.B = 140;
    h.Hoehe = std::numeric_limits<double>::infinity();
    m.MerkeAltBewMan(doc, b2, true, "lA", h);
    EXPECT_NEAR(Linie(doc, "B2").von.x, 20.5, 1e-9);
    m.MerkeAltBewMan(doc, "B1");
    EXPECT_NEAR(Linie(doc, "B2").von.x, 20.5, 1e-9);
    EXPECT_NEAR(Linie(doc, "B2").bis.x, 293.5, 1e-9);
    EXPECT_EQ(m.AltGemerkt, 1);
}

TEST(bewManWand, AMeshShowsItsOverlapAndTakesItBack)
{
    // Q257 sheets 215 wide every 200: overlap 15, shown without a unit; 25 gives every 190.
    XMLParser doc = Wand("B3");
    const std::string form = Form(doc);
    EXPECT_TRUE(Enthaelt(form, "<lAbstand Bezeichnung='s'>15.000000</lAbstand>")) << form;
    EXPECT_TRUE(Enthaelt(form, "#WandGrundrissRechts,#GekröpftRechts,#BewRelinksMatte'")) << form;
    EXPECT_FALSE(Enthaelt(form, "<BewLiRe"));
    ASSERT_EQ(Bearbeiten(doc, {{"lAbstand", "25"}}), "");
    EXPECT_NEAR(Item(doc, "B3").Verlegungen[0]->GetAbstand(), 190, 1e-9);
    // Against its distribution bar by the link rule: z = -7 + 0.5 + 0.35 = -6.15.
    EXPECT_NEAR(Linie(doc, "B3").von.z, -6.15, 1e-9);
}

TEST(bewManWand, AnOverlapAsWideAsTheSheetOrAPartnerThatIsMissingIsRefusedWithTheArrangementUnchanged)
{
    const struct {
        const char* item;
        const char* feld;
        const char* wert;
        const char* grund;
    } faelle[] = {
        {"B3", "lAbstand", "215", "Bewehrung \"B3\": Der Abstand lAbstand muss größer als 0 sein"},
        {"B3", "Bezug", "B9",
         "Bewehrung \"B3\": Die Bewehrung \"B3\" nennt im Feld Bezug \"B9\", aber keine Bewehrung mit Stab und "
         "Verlegung heißt so."},
        {"B2", "Bezug", "B9", "Bewehrung \"B2\": Die Bewehrung \"B2\" nennt im Feld Bezug \"B9\""},
    };
    for (const auto& f : faelle) {
        XMLParser doc = Wand(f.item);
        const std::string vorher = std::string(AnordnungLesen(doc).ToXML());
        const std::string grund = Bearbeiten(doc, {{f.feld, f.wert}});
        EXPECT_EQ(grund.rfind(f.grund, 0), 0u) << grund;
        EXPECT_EQ(Fehler(doc), grund);
        EXPECT_EQ(std::string(AnordnungLesen(doc).ToXML()), vorher) << f.item << " " << f.feld;
    }
}

TEST(bewManWand, AHookSwitchedOnWithoutALengthGets10)
{
    XMLParser doc = Wand("B1");
    ASSERT_EQ(Bearbeiten(doc, {{"HakenEin", "Aus"}}), "");
    std::array<double, 8> m {};
    Item(doc, "B1").Eisen->Laengs.Biegeform->GetMasseGekroepft(1.2, m);
    EXPECT_NEAR(m[6], 0, 1e-9);
    ASSERT_EQ(Bearbeiten(doc, {{"HakenEin", "Ein"}}), "");
    Item(doc, "B1").Eisen->Laengs.Biegeform->GetMasseGekroepft(1.2, m);
    EXPECT_NEAR(m[6], 10, kFormgenauigkeit);
    EXPECT_NEAR(m[7], 135, 1e-9);
}

TEST(bewManWand, EdgeBarsLieInsideTheDistributionBarsOfBothFacesOrByTheirDistances)
{
    // Both faces: from the left face to B2's inner face 10 - 5.8 + 0.5 = 4.7, from the right to B4's -7 + 10 + 0.5
    // = 3.5: the middle leg 20 - 4.7 - 3.5 = 11.8 at z = 10 - 4.7 - 0.5 = 4.8; A and C 35 both.
    {
        XMLParser doc = Wand("B6");
        const std::string form = Form(doc);
        EXPECT_TRUE(Enthaelt(form, "SVGTeile='#WandEinfassung'")) << form;
        EXPECT_FALSE(Enthaelt(form, "<ldl"));
        ASSERT_EQ(Bearbeiten(doc, {{"lA", "35"}}), "");
        const std::vector<double> m = Item(doc, "B6").Eisen->Laengs.Biegeform->GetMasse3(1.0);
        EXPECT_NEAR(m[0], 35, 1e-9);
        EXPECT_NEAR(m[1], 11.8, 1e-9);
        EXPECT_NEAR(m[2], 35, 1e-9);
        EXPECT_NEAR(Linie(doc, "B6").von.z, 4.8, 1e-9);
    }
    // No distribution bars on the right: the distances to the faces, dl 3 and dr 4: z = 10 - 3 - 0.5 = 6.5, the
    // middle leg 20 - 3 - 4 = 13.
    XMLParser doc = Wand("B6");
    Setzen(doc, "B4", "ZugDruck", "1");
    const std::string form = Form(doc);
    EXPECT_TRUE(Enthaelt(form, "SVGTeile='#WandEinfassung,#WandEinQuerschnitt'")) << form;
    EXPECT_TRUE(Enthaelt(form, "<ldl Bezeichnung='dl' Einheit='cm'>4.700000</ldl>")) << form;
    EXPECT_TRUE(Enthaelt(form, "<ldr Bezeichnung='dr' Einheit='cm'>3.500000</ldr>")) << form;
    ASSERT_EQ(Bearbeiten(doc, {{"ldl", "3"}, {"ldr", "4"}}), "");
    EXPECT_NEAR(Item(doc, "B6").Eisen->Laengs.Biegeform->GetMasse3(1.0)[1], 13, 1e-9);
    EXPECT_NEAR(Linie(doc, "B6").von.z, 6.5, 1e-9);
}

TEST(bewManWand, ADistributionBarOnTheSectionIsPlacedByItsDistanceToTheFace)
{
    // B4 on the right face: dr = 10 - 7 - 0.5 = 2.5; dr 3 puts it at 3 - 10 + 0.5 = -6.5, and the mesh B3 measured
    // from it follows: -6.5 + 0.5 + 0.35 = -5.65.
    XMLParser doc = Wand("B4");
    const std::string form = Form(doc);
    EXPECT_TRUE(Enthaelt(form, "<ldr Bezeichnung='dr' Einheit='cm'>2.500000</ldr>")) << form;
    EXPECT_TRUE(Enthaelt(form, "SVGTeile='#WandVerteilerRechts,#WandVerBewRerechts'")) << form;
    ASSERT_EQ(Bearbeiten(doc, {{"ldr", "3"}, {"lA", "80"}}), "");
    EXPECT_NEAR(Linie(doc, "B4").von.z, -6.5, 1e-9);
    EXPECT_NEAR(Laenge(doc, "B4"), 80, 1e-9);
    EXPECT_NEAR(Linie(doc, "B3").von.z, -5.65, 1e-9);
}
