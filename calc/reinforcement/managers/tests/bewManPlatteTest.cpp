// The slab's forms: a layer laid below or above its partner layer, and the bar form for the slab's
// straight bars; each written, edited and applied as the page does it.
#include "calc/reinforcement/managers/bewManPlatte.h"

#include "BewManDokumente.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A row of straight bars of ds, length, spacing 15, from y to y2 at height z.
Bewehrung Lage(const char* name, int funktion, const char* bezug, double ds, double laenge, double y, double y2,
               double z)
{
    Bewehrung b = Vorlagenbewehrung("DuStaDecke", name, "Wahl", bezug);
    b.Funktion = funktion;
    WahlListeEintrag e;
    e.Name.fmtcpy("%g", ds * 10);
    e.ds = ds;
    e.As = 3.14159265 * ds * ds / 4;
    b.SetEisenDefinition(e);
    b.Eisen->Laengs.Biegeform->ErzeugeStab(laenge, 0, 0, 0, 0, 0);
    BewVerlegung& v = *b.Verlegungen[0].get();
    v.Achse.Stab = "P1";
    v.SetAbstand(15);
    v.Strecke.von = {0, y, z};
    v.Strecke.bis = {0, y2, z};
    return b;
}

std::string Form(XMLParser& doc)
{
    return Formular(doc, "Platte");
}

std::string Bearbeiten(XMLParser& doc, const std::vector<std::pair<std::string, std::string>>& felder)
{
    return Bearbeitet(doc, "Platte", felder);
}

bool Enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

}  // namespace

TEST(bewManPlatte, ALayerLiesBelowOrAboveItsPartnerAndSpansItsWidth)
{
    // Partner: ds 1.0 bars 300 long at z 10, laid from y -100 to 100; the layer ds 1.2 across it.
    // Below: z = 10 - 0.5 - 0.6 = 8.9, above 10 + 0.5 + 0.6 = 11.1; length 200 + 1.0 = 201,
    // laid along the partner's bars from x 0.6 to 300 - 0.6.
    const struct {
        const char* liegt;
        double z;
    } faelle[] = {{"unterhalb", 8.9}, {"oberhalb", 11.1}};
    for (const auto& f : faelle) {
        XMLParser doc =
            Bauteil({Lage("P", 5, "", 1.0, 300, -100, 100, 10), Lage("L", 6, "P", 1.2, 80, -50, 50, 3)}, "L");
        const std::string form = Form(doc);
        EXPECT_TRUE(Enthaelt(form, "<Bewliegt Bezeichnung='Bew liegt'>unterhalb</Bewliegt>")) << form;
        EXPECT_TRUE(Enthaelt(form, "<lAbstand Bezeichnung='Abstand' Einheit='cm'>15.000000</lAbstand>")) << form;
        ASSERT_EQ(Bearbeiten(doc, {{"Bewliegt", f.liegt}, {"lAbstand", "20"}}), "") << f.liegt;
        const Bewehrung l = Item(doc, "L");
        const BewStrecke& s = l.Verlegungen[0]->Strecke;
        EXPECT_NEAR(s.von.z, f.z, 1e-9) << f.liegt;
        EXPECT_NEAR(s.bis.z, f.z, 1e-9) << f.liegt;
        EXPECT_NEAR(s.von.x, 0.6, 1e-9) << f.liegt;
        EXPECT_NEAR(s.bis.x, 299.4, 1e-9) << f.liegt;
        EXPECT_NEAR(s.von.y, -100.5, 1e-9) << f.liegt;
        EXPECT_NEAR(l.Eisen->Laengs.Biegeform->GetLaenge(1), 201, 1e-9) << f.liegt;
        EXPECT_DOUBLE_EQ(l.Verlegungen[0]->GetAbstand(), 20);
        EXPECT_EQ(std::string(l.Verlegungen[0]->Achse.Stab), "P1");
        // Shown again, the layer reads back where it lies.
        EXPECT_TRUE(Enthaelt(Form(doc), std::string(">") + f.liegt + "</Bewliegt>")) << f.liegt;
    }
}

TEST(bewManPlatte, ALayerOnNoPartnerOrWithoutSpacingIsRefusedUnchanged)
{
    const struct {
        const char* feld;
        const char* wert;
        const char* grund;
    } faelle[] = {{"Bezug", "X9", "\"X9\""}, {"lAbstand", "0", "lAbstand"}, {"lAbstand", "nan", "lAbstand"}};
    for (const auto& f : faelle) {
        XMLParser doc =
            Bauteil({Lage("P", 5, "", 1.0, 300, -100, 100, 10), Lage("L", 6, "P", 1.2, 80, -50, 50, 3)}, "L");
        const std::string vorher = ItemXml(doc, "L");
        const std::string grund = Bearbeiten(doc, {{f.feld, f.wert}});
        EXPECT_TRUE(Enthaelt(grund, f.grund)) << grund;
        EXPECT_TRUE(Enthaelt(grund, "\"L\"")) << grund;
        EXPECT_EQ(ItemXml(doc, "L"), vorher) << f.feld;
    }
}

TEST(bewManPlatte, AStraightSlabBarIsPlacedByItsCoverAsOnTheBeam)
{
    // Slab 20 thick: a bottom bar of ds 1.2 at z -7.4 has cover 10 - 7.4 - 0.6 = 2.
    const std::string querschnitt =
        "<Querschnitte><Querschnitt Name='Q1'><Zustand><b>100</b><h>20</h></Zustand></Querschnitt></Querschnitte>";
    Bewehrung b = Lage("B1", 1, "Q1", 1.2, 300, -40, 40, -7.4);
    b.Darstellung = "unten";
    XMLParser doc = Bauteil({b}, "B1", "", querschnitt);
    const std::string form = Form(doc);
    EXPECT_TRUE(Enthaelt(form, "<ldu Bezeichnung='d' Einheit='cm'>2.000000</ldu>")) << form;
    ASSERT_EQ(Bearbeiten(doc, {{"ldu", "3"}}), "");
    EXPECT_NEAR(Item(doc, "B1").Verlegungen[0]->Strecke.von.z, -6.4, 1e-9);
}
