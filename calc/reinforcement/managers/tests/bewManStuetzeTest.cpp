// The column's forms: cranked bars by their dimensions and hook, corner bars placed by their distance d to
// the section's faces or to a linked stirrup, bars of Funktion 13 by their count; each written, edited and
// applied as the page does it.
#include "calc/reinforcement/managers/bewManStuetze.h"

#include "calc/reinforcement/managers/BewManDokument.h"

#include "BewManDokumente.h"
#include "BewManTraegerDokumente.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kStuetze = "<Querschnitte><Querschnitt Name='Q1' Typ='Rechteck'><Zustand><b>30</b><h>30</h>"
                             "</Zustand></Querschnitt></Querschnitte><Stäbe><Stab Name='S1' Querschnitt='Q1'/></Stäbe>";

std::string Regel(const char* item, const char* ref, const char* regel)
{
    return std::string("<BewLink><Regeln Name='") + item + "'><Regel Ref='" + ref + "' Wert='ld'><op Wert='ld'>" +
        regel + "</op></Regel></Regeln></BewLink>";
}

// Cranked bars of the template (legs 100, 20 at 20°, 50, hook 10 at 135°), ds 2, one bar at each corner the
// turns name, all at (y, z) until the form places them.
Bewehrung Eckstaebe(const char* bezug, const char* darstellung, double y, double z,
                    std::vector<double> drehungen = {45, -45, 135, -135})
{
    Bewehrung b = Vorlagenbewehrung("StützeLängs", "E", "Wahl", bezug);
    b.Darstellung = darstellung;
    Durchmesser(b, 2);
    const Besitz<BewVerlegung> erste = b.Verlegungen[0];
    b.ClearVerlegungen();
    for (const double d : drehungen) {
        b.AddVerlegung(*erste.get());
        b.Verlegungen.back()->Verdrehung = d;
        b.Verlegungen.back()->Strecke.von = b.Verlegungen.back()->Strecke.bis = {0, y, z};
    }
    return b;
}

std::string Form(XMLParser& doc)
{
    return Formular(doc, "Stütze");
}

std::string Bearbeiten(XMLParser& doc, const std::vector<std::pair<std::string, std::string>>& felder)
{
    return Bearbeitet(doc, "Stütze", felder);
}

// A, angle of the crank, B, hook length and angle, as the shape holds them.
std::array<double, 8> Masse(const Bewehrung& b)
{
    std::array<double, 8> m {};
    b.Eisen->Laengs.Biegeform->GetMasseGekroepft(b.Eisen->GetDs(0), m);
    return m;
}

bool Enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

void ExpectEcken(const Bewehrung& b, double py, double pz, const std::string& wo)
{
    // Turns 45, -45, 135, -135: (+py, +pz), (+py, -pz), (-py, +pz), (-py, -pz).
    const double soll[][2] = {{py, pz}, {py, -pz}, {-py, pz}, {-py, -pz}};
    ASSERT_EQ(b.Verlegungen.size(), 4u) << wo;
    for (std::size_t i = 0; i < 4; ++i)
        for (const B3dPoint& p : {b.Verlegungen[i]->Strecke.von, b.Verlegungen[i]->Strecke.bis}) {
            EXPECT_NEAR(p.x, 0, 1e-9) << wo << " " << i;
            EXPECT_NEAR(p.y, soll[i][0], 1e-9) << wo << " " << i;
            EXPECT_NEAR(p.z, soll[i][1], 1e-9) << wo << " " << i;
        }
}

}  // namespace

TEST(bewManStuetze, TheCrankedBarShowsItsOutsideDimensionsAndTheCrankByItsSineAndCosine)
{
    // Hand row, the template's legs at its ds 0.8: each 20° bend adds
    // tan(10°)·0.4 = 0.070531, the 135° bend 0.4. A = 100.070531, leg 1 outside 20.141062:
    // KB = 20.141062·sin 20° = 6.888649, KL = 20.141062·cos 20° = 18.926407; B = 50 + 0.070531 + 0.4; z_H 10.4.
    Bewehrung b = Vorlagenbewehrung("StützeLängs", "E", "Wahl", "Q1");
    b.Funktion = 13;
    XMLParser doc = Bauteil({b}, "E", "", kStuetze);
    const std::string form = Form(doc);
    for (const char* teil :
         {"<lA Bezeichnung='A' Einheit='cm'>100.070531</lA>", "<KB Bezeichnung='KB' Einheit='cm'>6.888649</KB>",
          "<KL Bezeichnung='KL' Einheit='cm'>18.926407</KL>", "<lB Bezeichnung='B' Einheit='cm'>50.470531</lB>",
          "<Haken Info='Ja' Bezeichnung='z' sub='H' Einheit='cm'>10.400000</Haken>",
          "<HakenEin Bezeichnung='z' sub='H'>Ein</HakenEin>",
          "<HakenWinkel Bezeichnung='w' sub='H' Einheit='°'>135</HakenWinkel>",
          "<lAnzahl Bezeichnung='Anzahl' Einheit='Stk'>1.000000</lAnzahl>", "<Bereich Name='Entwickler'>"})
        EXPECT_TRUE(Enthaelt(form, teil)) << teil << "\n" << form;

    // A crank of 3 across and 4 along is 5 long at atan(3/4) = 36.869898°; two bars.
    ASSERT_EQ(Bearbeiten(doc, {{"KB", "3"}, {"KL", "4"}, {"lAnzahl", "2"}}), "");
    const Bewehrung e = Item(doc, "E");
    const BewBiegeform& f = *e.Eisen->Laengs.Biegeform.get();
    EXPECT_NEAR(f.GetAussenmass(1, 0.8), 5, kFormgenauigkeit);
    EXPECT_NEAR(Masse(e)[3], 36.869898, 1e-6);
    EXPECT_NEAR(f.GetAussenmass(0, 0.8), 100.070531, 1e-6);
    EXPECT_EQ(e.Verlegungen[0]->GetAnzahl(), 2);
    // Funktion 13 keeps how the bar is shown.
    EXPECT_EQ(std::string(e.Darstellung), "unten");
}

TEST(bewManStuetze, AThickerBarOfFunktion13KeepsItsOuterFace)
{
    // Two bars ds 1.6 at y -10.9 and 10.9 (outer faces at -11.7 and 11.7) become ds 2: each moves by half the
    // change towards the section's centre, to -10.7 and 10.7.
    Bewehrung b = Vorlagenbewehrung("StützeLängs", "K", "Wahl", "Q1");
    b.Funktion = 13;
    Durchmesser(b, 1.6);
    b.Verlegungen[0]->SetAnzahl(2);
    b.Verlegungen[0]->Strecke.von = {0, -10.9, 0};
    b.Verlegungen[0]->Strecke.bis = {0, 10.9, 0};
    XMLParser doc = Bauteil({b}, "K", "", kStuetze);
    ASSERT_EQ(Bearbeiten(doc, {{"ds", "2"}}), "");
    const Bewehrung k = Item(doc, "K");
    EXPECT_NEAR(k.Eisen->GetDs(0), 2, 1e-9);
    EXPECT_NEAR(k.Verlegungen[0]->Strecke.von.y, -10.7, 1e-9);
    EXPECT_NEAR(k.Verlegungen[0]->Strecke.bis.y, 10.7, 1e-9);
    EXPECT_NEAR(k.Verlegungen[0]->Strecke.von.z, 0, 1e-9);
    EXPECT_EQ(k.Verlegungen[0]->GetAnzahl(), 2);
}

TEST(bewManStuetze, TheHookFollowsItsSwitchAndKeepsItsDirection)
{
    const struct {
        double winkel;
        const char* ein;
        const char* laenge;
        double zH, wH;
    } faelle[] = {
        {135, "Ein", "0", 10.0, 135},  // switched on without a length: 10 cm
        {135, "Aus", "12", 0, 135},  // switched off: none, whatever the length says
        {-135, "Ein", "10.4", 10.4, -135},  // shown as 135, read back with its own sign
        {-135.7, "Ein", "10.4", 10.4, -135},  // shown cut to whole degrees
    };
    for (const auto& f : faelle) {
        Bewehrung b = Eckstaebe("Q1", "unten", -10, -10);
        b.Eisen->Laengs.Biegeform->SetMasseGekroepft(100, 0, 50, 0, 3, 4, 10, f.winkel, 2);
        XMLParser doc = Bauteil({b}, "E", "", kStuetze);
        EXPECT_TRUE(Enthaelt(Form(doc), "<HakenWinkel Bezeichnung='w' sub='H' Einheit='°'>135</HakenWinkel>"))
            << f.winkel;
        // Another field edited: the hook keeps its side.
        ASSERT_EQ(Bearbeiten(doc, {{"HakenEin", f.ein}, {"Haken", f.laenge}, {"lA", "120"}}), "");
        const std::array<double, 8> m = Masse(Item(doc, "E"));
        EXPECT_NEAR(m[6], f.zH, kFormgenauigkeit) << f.winkel << " " << f.ein;
        EXPECT_NEAR(m[7], f.wH, 1e-9) << f.winkel << " " << f.ein;
        EXPECT_NEAR(m[0], 120, kFormgenauigkeit) << f.winkel;
    }
}

TEST(bewManStuetze, CornerBarsGoToTheCornersTheirTurnsName)
{
    // Hand rows on the 30/30 section, ds 2:
    // from the faces, d 4: py = pz = -15 + 4 + 1 = -10;
    // linked to a stirrup ds 0.8 starting at (-12.1, -12.1) by "Norm": d = max(1.4·max(0.8, 2), 2) = 2.8 shown,
    // pz = -12.1 + 0.4 + 2.8 + 1 = -7.9 whatever the form says, py by the form's d (3.5: -7.2);
    // linked by another rule, d 0.5: -12.1 + 0.4 + 0.5 + 1 = -10.2.
    const struct {
        const char* bezug;
        const char* regel;
        const char* d;
        const char* gezeigt;
        double py, pz;
    } faelle[] = {
        {"Q1", "", "4", "<ld Bezeichnung='d' Einheit='cm'>4.000000</ld>", -10, -10},
        {"S", "Norm", "2.8", "<ld Bezeichnung='d' Einheit='cm'>2.800000</ld>", -7.9, -7.9},
        {"S", "Norm", "3.5", "<ld Bezeichnung='d' Einheit='cm'>2.800000</ld>", -7.2, -7.9},
        {"S", "Abstand", "0.5", "<ld Bezeichnung='d' Einheit='cm'>0.000000</ld>", -10.2, -10.2},
    };
    for (const auto& f : faelle) {
        Bewehrung s = Buegel("Q1", -12.1, -12.1);
        Durchmesser(s, 0.8);
        // Before the edit every bar stands at the first corner, touching the stirrup (d 0) or 4 from the faces.
        const double vor = std::string(f.bezug) == "Q1" ? -10 : -10.7;
        XMLParser doc = Bauteil({s, Eckstaebe(f.bezug, "unten", vor, vor)}, "E", "",
                                kStuetze + (*f.regel ? Regel("E", "S", f.regel) : ""));
        EXPECT_TRUE(Enthaelt(Form(doc), f.gezeigt)) << f.bezug << " " << f.regel << "\n" << Form(doc);
        ASSERT_EQ(Bearbeiten(doc, {{"ld", f.d}}), "");
        ExpectEcken(Item(doc, "E"), f.py, f.pz, std::string(f.bezug) + " " + f.regel + " " + f.d);
    }
}

TEST(bewManStuetze, BarsShownFromAboveComeBackWhereTheyWereUnderAnUnchangedForm)
{
    // Shown from above the distance is measured from the upper face: d = 15 - 10 - 1 = 4, and read back the same
    // way (from the lower face, as for bars shown from below, the corners would move to -10).
    XMLParser doc = Bauteil({Eckstaebe("Q1", "oben", 10, 10)}, "E", "", kStuetze);
    EXPECT_TRUE(Enthaelt(Form(doc), "<ld Bezeichnung='d' Einheit='cm'>4.000000</ld>"));
    ASSERT_EQ(Bearbeiten(doc, {}), "");
    ExpectEcken(Item(doc, "E"), 10, 10, "oben");
    ASSERT_EQ(Bearbeiten(doc, {{"ld", "5"}}), "");
    ExpectEcken(Item(doc, "E"), 9, 9, "oben, d 5");
}

TEST(bewManStuetze, OfTwoItemsOfOneNameTheLaterIsEdited)
{
    XMLParser doc = Bauteil({Eckstaebe("Q1", "unten", -10, -10), Eckstaebe("Q1", "unten", -9, -9)}, "E", "", kStuetze);
    EXPECT_TRUE(Enthaelt(Form(doc), "<ld Bezeichnung='d' Einheit='cm'>5.000000</ld>"));
    ASSERT_EQ(Bearbeiten(doc, {{"ld", "6"}}), "");
    ExpectEcken(Item(doc, "E"), -8, -8, "later");
    const Bewehrungsanordnung a = AnordnungLesen(doc);
    ASSERT_EQ(a.Bewehrungen.size(), 2u);
    for (const Besitz<BewVerlegung>& v : a.Bewehrungen[0].Verlegungen) {
        EXPECT_NEAR(v->Strecke.von.y, -10, 1e-9);
        EXPECT_NEAR(v->Strecke.von.z, -10, 1e-9);
    }
}

TEST(bewManStuetze, AnItemGivenByItsRequiredAreaHasNoFormAndTheArrangementIsWrittenAnew)
{
    Bewehrung a = Vorlagenbewehrung("StützeLängsAs_erforderlich", "A", "Wahl", "Q1");
    XMLParser doc = Bauteil({a}, "A", "", kStuetze);
    const BewManFormular f = BewManFormAusDokument(doc, "Stütze");
    EXPECT_EQ(std::string(f.Form), "");
    EXPECT_EQ(f.Grund, "");
    // A stale area written by hand is written anew from the item.
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindElement("/mavrost/Bewehrungsanordnung/Bewehrung"));
    AttributSetzen(doc, doc.GetCurrentIndex(), "Asvorh", "99");
    doc.ResetPosition();
    bewManStuetze m;
    m.DokumentAusForm(doc, "A", "");
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindElement("/mavrost/Bewehrungsanordnung/Bewehrung"));
    EXPECT_NE(doc.GetAttribute("Asvorh"), "99");
    EXPECT_EQ(doc.GetAttribute("Aktiv"), "Ja");
}

TEST(bewManStuetze, AnItemOfAnotherKindOrShapeIsRefusedWithTheReason)
{
    Bewehrung l = Stab("L", "unten", "Q1", 2, -10, 10, -10);
    l.Funktion = 12;
    Bewehrung w = Vorlagenbewehrung("DuStaDecke", "W", "Wahl", "Q1");
    w.Funktion = 2;
    for (const Bewehrung& b : {l, w}) {
        XMLParser doc = Bauteil({b}, std::string(b.Name), "", kStuetze);
        const BewManFormular f = BewManFormAusDokument(doc, "Stütze");
        EXPECT_EQ(std::string(f.Form), "") << std::string(b.Name);
        EXPECT_NE(f.Grund, "") << std::string(b.Name);
    }
}
