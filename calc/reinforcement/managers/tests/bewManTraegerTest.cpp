// The beam's forms: bars placed by distances to the section's faces or to a linked item, stirrups by
// their covers, required-area items by their edge distance; each written, edited and applied as
// the page does it.
#include "calc/reinforcement/managers/bewManTraeger.h"
#include "calc/reinforcement/managers/BewManAufruf.h"
#include "calc/reinforcement/managers/FormularSeite.h"

#include "BewManDokumente.h"
#include "BewManTraegerDokumente.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::string Regeln(const char* item, const char* ref, const char* wert, const char* regel)
{
    return std::string("<Regeln Name='") + item + "'><Regel Ref='" + ref + "' Wert='" + wert + "'><op Wert='" + wert +
        "'>" + regel + "</op></Regel></Regeln>";
}

std::string Form(XMLParser& doc)
{
    return Formular(doc, "Träger");
}

std::string Bearbeiten(XMLParser& doc, const std::vector<std::pair<std::string, std::string>>& felder)
{
    return Bearbeitet(doc, "Träger", felder);
}

const BewStrecke& Strecke(XMLParser& doc, const char* name, int i = 0)
{
    static Bewehrung b;
    b = Item(doc, name);
    return b.Verlegungen.at(static_cast<std::size_t>(i))->Strecke;
}

bool Enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

}  // namespace

TEST(bewManTraeger, ABottomBarShowsItsCoverToTheFaceAndIsPlacedByIt)
{
    // Hand row: h 50, bar axis at z -20, ds 2: cover 25 - 20 - 1 = 4; the sides 15 - 10 - 1 = 4.
    XMLParser doc = Bauteil({Stab("B1", "unten", "Q1", 2, -10, 10, -20)}, "B1", "", kQuerschnitte);
    const std::string form = Form(doc);
    EXPECT_TRUE(Enthaelt(form, "SVGTeile='#Buegel,#FormBemGerade,#SchemaBewGeradeUnten,#BemBewQUnten,#BewUnten'"))
        << form;
    EXPECT_TRUE(Enthaelt(form, "<ldu Bezeichnung='d' Einheit='cm'>4.000000</ldu>")) << form;
    EXPECT_TRUE(Enthaelt(form, "<ldl Bezeichnung='dl' Einheit='cm'>4.000000</ldl>")) << form;
    EXPECT_TRUE(Enthaelt(form, "<ldr Bezeichnung='dr' Einheit='cm'>4.000000</ldr>")) << form;
    EXPECT_TRUE(Enthaelt(form, "<lAnzahl Bezeichnung='Anzahl' Einheit='Stk'>3</lAnzahl>")) << form;
    // 3 bars of 2 cm: 3 pi 2^2 / 4 = 9.424778 cm2.
    EXPECT_TRUE(Enthaelt(form, "<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>9.42477")) << form;

    const struct {
        const char* feld;
        const char* wert;
        double y, y2, z;
    } faelle[] = {
        {"ldu", "4", -10, 10, -20},
        {"ldu", "6", -10, 10, -18},
        {"ldl", "3", -11, 10, -20},
        {"ldr", "7", -10, 7, -20},
    };
    for (const auto& f : faelle) {
        XMLParser d = doc;
        ASSERT_EQ(Bearbeiten(d, {{f.feld, f.wert}}), "") << f.feld;
        const BewStrecke& s = Strecke(d, "B1");
        EXPECT_NEAR(s.von.y, f.y, 1e-9) << f.feld << " " << f.wert;
        EXPECT_NEAR(s.bis.y, f.y2, 1e-9) << f.feld << " " << f.wert;
        EXPECT_NEAR(s.von.z, f.z, 1e-9) << f.feld << " " << f.wert;
        EXPECT_NEAR(s.bis.z, f.z, 1e-9) << f.feld << " " << f.wert;
        d.ResetPosition();
        EXPECT_TRUE(d.FindElementWhere("/mavrost/Bewehrungsanordnung/Bewehrung", "Aktiv", "Ja"));
        EXPECT_EQ(d.GetAttribute("Name"), "B1");
    }
}

TEST(bewManTraeger, ATopBarLinkedByNormKeepsTheClearSpacingOfTheLargerBar)
{
    // Norm: max(1.4 max(1.6, 2.5), 2) = 3.5 below the lower face of the 2.5 bar at z 20:
    // z = 20 - 1.25 - 3.5 - 0.8 = 14.45, whichever of the two bars is the thicker.
    const struct {
        double ds, dsL, z;
    } faelle[] = {{1.6, 2.5, 20 - 1.25 - 3.5 - 0.8}, {2.5, 1.6, 20 - 0.8 - 3.5 - 1.25}};
    for (const auto& f : faelle) {
        XMLParser doc = Bauteil({Stab("L", "oben", "Q1", f.dsL, -10, 10, 20), Stab("T", "oben", "L", f.ds, -8, 8, 0)},
                                "T", "", kQuerschnitte + "<BewLink>" + Regeln("T", "L", "ldo", "Norm") + "</BewLink>");
        const std::string form = Form(doc);
        EXPECT_TRUE(Enthaelt(form, "<ldo Bezeichnung='d' Einheit='cm'>3.500000</ldo>")) << form;
        EXPECT_TRUE(Enthaelt(form, ",#BewBezugBewOben'")) << form;
        // Whatever distance the user enters, the rule places it.
        ASSERT_EQ(Bearbeiten(doc, {{"ldo", "9"}}), "");
        EXPECT_NEAR(Strecke(doc, "T").von.z, f.z, 1e-9) << f.ds;
    }
}

TEST(bewManTraeger, LeftFacesInLineByGleichAndDistancesToAStirrupsInnerFaces)
{
    // Stirrup ds 1 with its left leg at y -12, its bottom at z -22, outside 24 x 44: inner faces at y -11.5 and
    // 10.5, z -21.5 and 20.5.
    const std::string link = "<BewLink><Regeln Name='B1'><Regel Ref='S' Wert='ldl'><op Wert='ldl'>gleich</op>"
                             "</Regel><Regel Ref='S' Wert='ldr'><op Wert='ldr'>Abstand</op></Regel>"
                             "<Regel Ref='S' Wert='ldu'><op Wert='ldu'>Abstand</op></Regel></Regeln></BewLink>";
    XMLParser doc =
        Bauteil({Buegel("Q1", -12, -22), Stab("B1", "unten", "S", 2, -10, 9, -20)}, "B1", "", kQuerschnitte + link);
    const std::string form = Form(doc);
    // Bottom: -20 - 1 - (-22 + 0.5) = 0.5; right: 10.5 - (9 + 1) = 0.5.
    EXPECT_TRUE(Enthaelt(form, "<ldu Bezeichnung='d' Einheit='cm'>0.500000</ldu>")) << form;
    EXPECT_TRUE(Enthaelt(form, "<ldr Bezeichnung='dr' Einheit='cm'>0.500000</ldr>")) << form;
    EXPECT_TRUE(Enthaelt(form, ",#BemBewUnten,#BewUnten'")) << form;
    ASSERT_EQ(Bearbeiten(doc, {{"ldl", "7"}}), "");
    const BewStrecke& s = Strecke(doc, "B1");
    // "gleich": the bar's left face (y - 1) on the stirrup's left face (-12.5), whatever ldl says.
    EXPECT_NEAR(s.von.y, -11.5, 1e-9);
    EXPECT_NEAR(s.bis.y, 9, 1e-9);
    EXPECT_NEAR(s.von.z, -20, 1e-9);
}

TEST(bewManTraeger, ABentUpBarTakesItsSideAndTurnsItsLayoutToIt)
{
    Bewehrung b = Vorlagenbewehrung("DuStaPilz", "A1", "Wahl", "Q1");
    b.Funktion = 4;
    b.Darstellung = "oben";
    XMLParser doc = Bauteil({b}, "A1", "", kQuerschnitte);
    const std::string form = Form(doc);
    EXPECT_TRUE(Enthaelt(form, "SVGTeile='#Buegel,#FormBem41Oben,#SchemaBew41Oben,#BemBewQOben,#BewOben'")) << form;
    const std::vector<double> m = b.Eisen->Laengs.Biegeform->GetMasse41(b.Eisen->GetDs(0));
    ASSERT_EQ(Bearbeiten(doc, {{"Ref", "unten"}, {"lC", "77"}}), "");
    const Bewehrung a = Item(doc, "A1");
    EXPECT_EQ(std::string(a.Darstellung), "unten");
    EXPECT_DOUBLE_EQ(a.Verlegungen[0]->Verdrehung, -90);
    const std::vector<double> n = a.Eisen->Laengs.Biegeform->GetMasse41(a.Eisen->GetDs(0));
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(n[i], i == 2 ? 77 : m[i], 1e-9) << i;
}

TEST(bewManTraeger, APairOfLBarsGivenThreeBarsBecomesOneStraightRow)
{
    // Two L-bars of ds 2, one each side, at y -10 and 10.
    Bewehrung l = Stab("L", "unten", "Q1", 2, -10, -10, -20, 1);
    l.Bezeichnung = "2 Ø 20, L links";
    l.Eisen->Laengs.Biegeform->ErzeugeStab(300, 0, 20, 90, 20, -90);
    Bewehrung rechts = Stab("R", "unten", "Q1", 2, 10, 10, -20, 1);
    l.AddVerlegung(*rechts.Verlegungen[0].get());
    ASSERT_TRUE(l.Eisen->Laengs.Biegeform->HatSchenkel(true, true));
    for (const int anzahl : {2, 3}) {
        XMLParser doc = Bauteil({l}, "L", "", kQuerschnitte);
        const std::string form = Form(doc);
        EXPECT_TRUE(Enthaelt(form, ",#FormWinkelhaken,#SchemaBewGeradeUnten,")) << form;
        ASSERT_EQ(Bearbeiten(doc, {{"lAnzahl", std::to_string(anzahl)}, {"ldu", "5"}}), "");
        const Bewehrung b = Item(doc, "L");
        if (anzahl == 2) {
            // Still the pair, both lowered to the new cover: z = -25 + 5 + 1.
            ASSERT_EQ(b.Verlegungen.size(), 2u);
            EXPECT_NEAR(b.Verlegungen[1]->Strecke.von.z, -19, 1e-9);
            EXPECT_NEAR(b.Verlegungen[1]->Strecke.von.y, 10, 1e-9);
            EXPECT_TRUE(b.Eisen->Laengs.Biegeform->HatSchenkel(true, true));
            continue;
        }
        ASSERT_EQ(b.Verlegungen.size(), 1u);
        EXPECT_EQ(b.Verlegungen[0]->GetAnzahl(), 3);
        EXPECT_NEAR(b.Verlegungen[0]->Strecke.bis.y, 10, 1e-9);
        EXPECT_NEAR(b.Verlegungen[0]->Strecke.von.z, -19, 1e-9);
        EXPECT_FALSE(b.Eisen->Laengs.Biegeform->HatSchenkel(true, true));
        EXPECT_EQ(std::string(b.Bezeichnung), "2 Ø 20");
    }
}

TEST(bewManTraeger, TheStirrupFormKeepsItsCoversAndItsHookDirection)
{
    for (const char* querschnitt : {"Q1", "Q2"})
        for (const double haken : {135.0, -135.0}) {
            XMLParser doc = Bauteil({Buegel(querschnitt, -7.5, -24.5, haken)}, "S", "", kQuerschnitte);
            const std::string form = Form(doc);
            if (std::string(querschnitt) == "Q1") {
                // b 30, h 50: dl = -7.5 - 0.5 + 15 = 7; du = -24.5 - 0.5 + 25 = 0; dr = 15 + 7.5 - 24 + 0.5 = -1;
                // do = 25 + 24.5 - 44 + 0.5 = 6.
                for (const char* feld : {"<ldl Bezeichnung='dl' Einheit='cm'>7.000000</ldl>",
                                         "<ldu Bezeichnung='du' Einheit='cm'>0.000000</ldu>",
                                         "<ldr Bezeichnung='dr' Einheit='cm'>-1.000000</ldr>",
                                         "<ldo Bezeichnung='do' Einheit='cm'>6.000000</ldo>"})
                    EXPECT_TRUE(Enthaelt(form, feld)) << feld << "\n" << form;
            }
            ASSERT_EQ(Bearbeiten(doc, {{"von", "0"}}), "") << querschnitt << haken;
            const Bewehrung b = Item(doc, "S");
            const std::vector<double> m = b.Eisen->Laengs.Biegeform->GetMasseBuegel(1);
            EXPECT_NEAR(m[0], 24, 1e-9) << querschnitt;
            EXPECT_NEAR(m[1], 44, 1e-9) << querschnitt;
            EXPECT_NEAR(m[3], haken, 1e-9) << querschnitt;
            EXPECT_NEAR(b.Verlegungen[0]->Strecke.von.y, -7.5, 1e-9) << querschnitt;
            EXPECT_NEAR(b.Verlegungen[0]->Strecke.von.z, -24.5, 1e-9) << querschnitt;
            EXPECT_NEAR(b.Verlegungen[0]->Strecke.bis.x, 400, 1e-9) << querschnitt;
        }
}

TEST(bewManTraeger, BarsLinkedToAStirrupFollowItWhenItMoves)
{
    const std::string link =
        "<BewLink>" + Regeln("B1", "S", "ldu", "Abstand") + Regeln("B1", "S", "ldl", "Abstand") + "</BewLink>";
    XMLParser doc =
        Bauteil({Buegel("Q1", -12, -22), Stab("B1", "unten", "S", 2, -10, 10, -20)}, "S", "", kQuerschnitte + link);
    // The stirrup 2 cm higher (du 2.5 -> 4.5) and 1 cm to the right (dl 2.5 -> 3.5).
    ASSERT_EQ(Bearbeiten(doc, {{"ldu", "4.5"}}), "");
    std::string fehler;
    ASSERT_TRUE(FormularSeite::Zeigen(doc, Form(doc), fehler)) << fehler;
    ASSERT_TRUE(FormularSeite::FeldSetzen(doc, "ldl", "3.5", 0, fehler)) << fehler;
    ASSERT_EQ(BewManDokumentAusForm(doc, "Träger"), "");
    EXPECT_NEAR(Strecke(doc, "S").von.z, -20, 1e-9);
    const BewStrecke& s = Strecke(doc, "B1");
    EXPECT_NEAR(s.von.z, -18, 1e-9);
    EXPECT_NEAR(s.von.y, -9, 1e-9);
    doc.ResetPosition();
    EXPECT_TRUE(doc.FindElementWhere("/mavrost/Bewehrungsanordnung/Bewehrung", "Aktiv", "Ja"));
    EXPECT_EQ(doc.GetAttribute("Name"), "S");
}

TEST(bewManTraeger, WebSideBarsStandInRowsOnBothFacesOfTheWeb)
{
    // b 30, h 50: dl = -10.4 - 0.6 + 15 = 4; du = -20 - 0.6 + 25 = 4.4; do = 25 - 20 - 0.6 = 4.4.
    XMLParser doc = Bauteil({Steg("Q1", -20, 20)}, "W", "", kQuerschnitte);
    const std::string form = Form(doc);
    EXPECT_TRUE(Enthaelt(form, "SVGTeile='#Buegel,#FormBemGerade,#StegBewdl'")) << form;
    // A row of ds 1.2 at s 15: 100 / 15 * pi 1.2^2 / 4 = 7.5398 cm2/m (the document keeps the bar's area to 6 places).
    for (const char* feld :
         {"<ldl Bezeichnung='dl' Einheit='cm'>4.000000</ldl>", "<ldu Bezeichnung='du' Einheit='cm'>4.400000</ldu>",
          "<ldo Bezeichnung='do' Einheit='cm'>4.400000</ldo>",
          "<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>7.5398"})
        EXPECT_TRUE(Enthaelt(form, feld)) << feld << "\n" << form;
    // A row 40 high is longer than ds + s = 16.2 and is centred over its length; one 10 high is not.
    const struct {
        const char* ldo;
        double zo;
        int ausrichtung;
    } faelle[] = {{"4.4", 20, 3}, {"34.4", -10, 0}};
    for (const auto& f : faelle) {
        XMLParser d = doc;
        ASSERT_EQ(Bearbeiten(d, {{"ldo", f.ldo}}), "") << f.ldo;
        const Bewehrung w = Item(d, "W");
        for (std::size_t i = 0; i < 2; ++i) {
            const BewVerlegung& v = *w.Verlegungen[i].get();
            EXPECT_NEAR(v.Strecke.von.y, i == 0 ? -10.4 : 10.4, 1e-9) << i;
            EXPECT_NEAR(v.Strecke.bis.y, v.Strecke.von.y, 1e-9) << i;
            EXPECT_NEAR(v.Strecke.von.z, -20, 1e-9) << i;
            EXPECT_NEAR(v.Strecke.bis.z, f.zo, 1e-9) << i;
            EXPECT_EQ(dynamic_cast<const BewVerlegungReihe&>(v).Ausrichtung, f.ausrichtung) << f.ldo;
        }
    }
    // Linked to a top bar of ds 2 at z 20: the rows end 20 - 1 - (15 + 0.6) = 3.4 below its lower face, and
    // stay there when the form comes back unchanged.
    XMLParser gelinkt = Bauteil({Stab("L", "oben", "Q1", 2, -10, 10, 20), Steg("L", -20, 15)}, "W", "",
                                kQuerschnitte + "<BewLink>" + Regeln("W", "L", "ldo", "Abstand") + "</BewLink>");
    EXPECT_TRUE(Enthaelt(Form(gelinkt), "<ldo Bezeichnung='do' Einheit='cm'>3.400000</ldo>"));
    ASSERT_EQ(Bearbeiten(gelinkt, {}), "");
    EXPECT_NEAR(Strecke(gelinkt, "W", 1).bis.z, 15, 1e-9);

    // Without a section the distances are those from the axes.
    XMLParser ohne = Bauteil({Steg("Q9", -20, 20)}, "W", "", kQuerschnitte);
    EXPECT_TRUE(Enthaelt(Form(ohne), "SVGTeile='#Buegel,#FormBemGerade,#StegBew'"));
}

const std::string kPlattenbalken = "<Querschnitte><Querschnitt Name='PB' Typ='Plattenbalken'><Zustand><b>30</b>"
                                   "<h>60</h><hf1>15</hf1><hf2>15</hf2><b1>40</b1><b2>40</b2></Zustand>"
                                   "</Querschnitt></Querschnitte>";

TEST(bewManTraeger, FlangeSideBarsStandAtBothFlangeEdges)
{
    // The T-beam below, ds 1.2, covers 3: y = -15 - 40 + 3 + 0.6 = -51.4 and 51.4, from z 30 - 15 + 3 + 0.6 = 18.6
    // to 30 - 3 - 0.6 = 26.4, both rows at x = c.
    Bewehrung seite = Steg("PB", 0, 0);
    seite.Funktion = 21;
    seite.Darstellung = "";
    XMLParser doc = Bauteil({seite}, "W", "", kPlattenbalken);
    EXPECT_TRUE(Enthaelt(Form(doc), "SVGTeile='#beide'"));
    ASSERT_EQ(Bearbeiten(doc, {{"ldo", "3"}, {"ldu", "3"}, {"ldl", "3"}, {"ldr", "3"}, {"von", "20"}}), "");
    const Bewehrung w = Item(doc, "W");
    for (std::size_t i = 0; i < 2; ++i) {
        const BewStrecke& s = w.Verlegungen[i]->Strecke;
        EXPECT_NEAR(s.von.y, i == 0 ? -51.4 : 51.4, 1e-9) << i;
        EXPECT_NEAR(s.von.z, 18.6, 1e-9) << i;
        EXPECT_NEAR(s.bis.z, 26.4, 1e-9) << i;
        EXPECT_NEAR(s.von.x, 20, 1e-9) << i;
    }
    const std::string wieder = Form(doc);
    for (const char* feld :
         {"<ldo Bezeichnung='do' Einheit='cm'>3.000000</ldo>", "<ldu Bezeichnung='du' Einheit='cm'>3.000000</ldu>",
          "<ldl Bezeichnung='dl' Einheit='cm'>3.000000</ldl>", "<ldr Bezeichnung='dr' Einheit='cm'>3.000000</ldr>"})
        EXPECT_TRUE(Enthaelt(wieder, feld)) << feld << "\n" << wieder;
}

TEST(bewManTraeger, AFlangeLinkGoesRoundTheFlangeByItsCovers)
{
    // T-beam h 60, flange 15, web 30, overhangs 40 and 40; links ds 1 round both flanges with covers 3:
    // W = 40 + 30 + 40 - 3 - 3 = 104, H = 15 - 3 - 3 = 9, y = -15 - 40 + 3 + 0.5 = -51.5, z = 30 - 15 + 3 + 0.5 = 18.5.
    Bewehrung link = Buegel("PB", 0, 0, -135);
    link.Funktion = 20;
    link.Darstellung = "";
    XMLParser doc = Bauteil({link}, "S", "", kPlattenbalken);
    EXPECT_TRUE(Enthaelt(Form(doc), "SVGTeile='#beide'"));
    ASSERT_EQ(Bearbeiten(doc, {{"ldo", "3"}, {"ldu", "3"}, {"ldl", "3"}, {"ldr", "3"}}), "");
    // The page sets one field at a time; each setting keeps the others as they came.
    for (const char* feld : {"ldo", "ldu", "ldl", "ldr"})
        ASSERT_EQ(Bearbeiten(doc, {{feld, "3"}}), "") << feld;
    const Bewehrung b = Item(doc, "S");
    const std::vector<double> m = b.Eisen->Laengs.Biegeform->GetMasseBuegel(1);
    EXPECT_NEAR(m[0], 104, 1e-9);
    EXPECT_NEAR(m[1], 9, 1e-9);
    EXPECT_NEAR(m[3], -135, 1e-9) << "the hook keeps its direction";
    EXPECT_NEAR(b.Verlegungen[0]->Strecke.von.y, -51.5, 1e-9);
    EXPECT_NEAR(b.Verlegungen[0]->Strecke.von.z, 18.5, 1e-9);
    const std::string wieder = Form(doc);
    for (const char* feld :
         {"<ldo Bezeichnung='do' Einheit='cm'>3.000000</ldo>", "<ldu Bezeichnung='du' Einheit='cm'>3.000000</ldu>",
          "<ldl Bezeichnung='dl' Einheit='cm'>3.000000</ldl>", "<ldr Bezeichnung='dr' Einheit='cm'>3.000000</ldr>"})
        EXPECT_TRUE(Enthaelt(wieder, feld)) << feld << "\n" << wieder;
}

TEST(bewManTraeger, AFreePinFollowsItsWidthsAndItsDesignationTheShorterOne)
{
    Bewehrung nadel = Vorlagenbewehrung("DuStaRand", "F1", "Wahl", "Q1");
    nadel.Funktion = 22;
    const double ds = nadel.Eisen->GetDs(0);
    nadel.Eisen->Laengs.Biegeform->SetMasseNadel(30, 40, 25, 8, 135, ds);
    const struct {
        const char* bezeichnung;
        const char* feld;
        const char* wert;
        const char* danach;
    } faelle[] = {
        {"Ü1 = 25cm", "Breite2", "20", "Ü1 = 20cm"},
        {"Ü1 = 25cm", "Breite1", "12", "Ü1 = 12cm"},
        {"Ü1 = 25cm", "Höhe", "30", "Ü1 = 25cm"},
        {"Nadel Ü1", "Breite2", "20", "Nadel Ü1"},
    };
    for (const auto& f : faelle) {
        Bewehrung b = nadel;
        b.Bezeichnung = f.bezeichnung;
        XMLParser doc = Bauteil({b}, "F1", "", kQuerschnitte);
        EXPECT_TRUE(Enthaelt(Form(doc), "SVGTeile='#FormNadel'"));
        ASSERT_EQ(Bearbeiten(doc, {{f.feld, f.wert}}), "") << f.feld;
        const Bewehrung n = Item(doc, "F1");
        EXPECT_EQ(std::string(n.Bezeichnung), f.danach) << f.feld;
        const std::vector<double> m = n.Eisen->Laengs.Biegeform->GetMasseNadel(ds);
        EXPECT_NEAR(m[f.feld == std::string("Breite1")    ? 0
                          : f.feld == std::string("Höhe") ? 1
                                                          : 2],
                    std::stod(f.wert), 1e-9)
            << f.feld;
    }
    // A free shape that is not a pin has no form.
    Bewehrung buegel = Buegel("Q1", 0, 0);
    buegel.Funktion = 22;
    XMLParser doc = Bauteil({buegel}, "S", "", kQuerschnitte);
    EXPECT_TRUE(Enthaelt(BewManFormAusDokument(doc, "Träger").Grund, "keine Nadel"));
}

TEST(bewManTraeger, ARequiredAreaItemIsPlacedByItsEdgeDistance)
{
    // h 50: a row at z -20 below and at z 20 above lies 5 cm from its face; a stirrup has no edge distance.
    const struct {
        const char* vorlage;
        const char* seite;
        double z;
        bool lc;
    } faelle[] = {
        {"StützeLängsAs_erforderlich", "unten", -20, true},
        {"StützeLängsAs_erforderlich", "oben", 20, true},
        {"SchubbügelAs_erforderlich", "", 7, false},
    };
    for (const auto& f : faelle) {
        Bewehrung b = Vorlagenbewehrung(f.vorlage, "A", "Wahl");
        b.Darstellung = f.seite;
        b.AddVerlegung(*b.Verlegungen[0].get());
        for (Besitz<BewVerlegung>& v : b.Verlegungen) {
            v->Achse.Stab = "S1";
            v->Strecke.von.z = v->Strecke.bis.z = f.z;
        }
        XMLParser doc = Bauteil({b}, "A", "", kQuerschnitte);
        const std::string form = Form(doc);
        EXPECT_EQ(Enthaelt(form, "<lc Bezeichnung='Randabstand' Einheit='cm'>5.000000</lc>"), f.lc) << form;
        XMLParser unveraendert = doc;
        ASSERT_EQ(Bearbeiten(unveraendert, {}), "");
        for (int i : {0, 1})
            EXPECT_NEAR(Strecke(unveraendert, "A", i).bis.z, f.z, 1e-9) << f.seite;
        if (!f.lc)
            continue;
        ASSERT_EQ(Bearbeiten(doc, {{"lc", "8"}, {"lAsvorhanden", "6.5"}}), "");
        for (int i : {0, 1}) {
            EXPECT_NEAR(Strecke(doc, "A", i).von.z, f.z * 17 / 20, 1e-9) << f.seite;
            EXPECT_NEAR(Strecke(doc, "A", i).bis.z, f.z * 17 / 20, 1e-9) << f.seite;
        }
        EXPECT_NEAR(Item(doc, "A").Eisen->GetAs(0), 6.5, 1e-9);
    }
}

TEST(bewManTraeger, ABadFieldIsAFehlerNamingFieldAndItemAndChangesNothing)
{
    const struct {
        bool buegel;
        const char* feld;
        const char* wert;
        const char* grund;
    } faelle[] = {
        {true, "lAbstand", "0", "lAbstand"}, {true, "lAbstand", "-15", "lAbstand"}, {false, "ldu", "inf", "ldu"},
        {false, "ldl", "nan", "ldl"},        {true, "von", "1e999", "von"},
    };
    for (const auto& f : faelle) {
        Bewehrung stab = Stab("B1", "unten", "Q1", 2, -10, 10, -20);
        XMLParser doc = Bauteil({Buegel("Q1", -12, -22), stab}, f.buegel ? "S" : "B1", "", kQuerschnitte);
        const char* name = f.buegel ? "S" : "B1";
        const std::string vorher = ItemXml(doc, name);
        const std::string grund = Bearbeiten(doc, {{f.feld, f.wert}});
        EXPECT_TRUE(Enthaelt(grund, f.grund)) << grund;
        EXPECT_TRUE(Enthaelt(grund, std::string("\"") + name + "\"")) << grund;
        EXPECT_EQ(ItemXml(doc, name), vorher) << f.feld;
    }
}

TEST(bewManTraeger, ItemsWithoutABeamFormAreRefusedWithTheReason)
{
    Bewehrung ohneBezug = Stab("B1", "unten", "", 2, -10, 10, -20);
    XMLParser doc = Bauteil({ohneBezug, Vorlagenbewehrung("DuStaDecke", "D", "Wahl")}, "B1", "", kQuerschnitte);
    EXPECT_TRUE(Enthaelt(BewManFormAusDokument(doc, "Träger").Grund, "Bezug")) << "a bar placed from nothing";
    std::string fehler;
    ASSERT_TRUE(FormularSeite::BewehrungWaehlen(doc, "D", fehler));
    EXPECT_TRUE(Enthaelt(BewManFormAusDokument(doc, "Träger").Grund, "Funktion 23"));
}
