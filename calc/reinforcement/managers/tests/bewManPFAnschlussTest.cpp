// The point foundation's forms: the choice of a form part per item kind, the L-shaped starter bars
// placed beside the column, the items given by their area; each written, edited and applied as
// the page does it, on a 200 x 200 x 50 pad under a 40 x 40 column at its centre.
#include "calc/reinforcement/managers/bewManPFAnschluss.h"
#include "calc/reinforcement/BewBiegeformen.h"
#include "calc/reinforcement/managers/BewManAufruf.h"
#include "calc/reinforcement/managers/BewManDokument.h"
#include "calc/reinforcement/managers/FormularSeite.h"

#include "BewManDokumente.h"
#include "BewManFundamentDokumente.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// An L-bar of ds 1.2 (legs D 100 up, C 30 along the bottom, hook E 10 at angle w) in single layouts of
// 3 bars along y at the face x = +20 of the column, 5 cm above the underside.
Bewehrung LEisen(const char* name, int layouts = 1, double w = 135, double C = 30)
{
    Bewehrung b = Vorlagenbewehrung("StützeLängs", name, "Fix");
    b.Funktion = 13;
    b.Eisen->Laengs.Biegeform = Vorlagenbewehrung("Haken", "H").Eisen->Laengs.Biegeform;
    Durchmesser(b, 1.2);
    b.Eisen->Laengs.Biegeform->SetMasseLEisen(100, C, 0, 0, 10, w, 1.2);
    b.ClearVerlegungen();
    for (int i = 0; i < layouts; ++i) {
        BewVerlegungCreate(b, "Einzel");
        BewVerlegung& v = *b.Verlegungen.back().get();
        v.SetAnzahl(3);
        const double x = i == 1 ? -14.4 : 14.4;
        v.Strecke.von = {x, 15, -19.4};
        v.Strecke.bis = {x, -15, -19.4};
    }
    return b;
}

// An item given by its area only, of that function, in n single layouts of one bar.
Bewehrung Flaeche(const char* name, int funktion, int n = 1)
{
    Bewehrung b = Vorlagenbewehrung("StützeLängsAs_erforderlich", name, "Fix");
    b.Funktion = funktion;
    b.ClearVerlegungen();
    for (int i = 0; i < n; ++i) {
        BewVerlegungCreate(b, "Einzel");
        BewVerlegung& v = *b.Verlegungen.back().get();
        v.SetAnzahl(1);
        v.Aserf = 4.5;
        v.Strecke.von = {0, 0, -20};
        v.Strecke.bis = {0, 0, -20};
    }
    return b;
}

// Stirrups of ds 1 in a row of spacing 15 from 5 above the underside up to 5 below the top, the column's axis
// at (0, 0): a rectangular one 30 x 30 (cover 5 at a 40 x 40 column) with hooks of 10 at angle w, or a round one
// of axis radius 14.5 (cover 5 at a round column of diameter 40), each where its form places it.
Bewehrung Buegel(bool rund, double w = 135)
{
    Bewehrung b = Vorlagenbewehrung("Schubbügel", "S", "Fix");
    Durchmesser(b, 1);
    if (rund) {
        std::unique_ptr<BewBiegeform> f = BewBiegeformCreate("BügelRund");
        for (const char* typ : {"Gerade", "Bogen", "Gerade"})
            f->Laengen.emplace_back(BewLaengeCreate(typ).release());
        f->SetLaenge(0, 9.5);
        f->SetLaenge(2, 9.5);
        auto& bogen = dynamic_cast<BewBogen&>(*f->Laengen[1].get());
        bogen.Radius = 14.5;
        bogen.DeltaWinkel = 405;
        b.Eisen->Laengs.Biegeform.reset(f.release());
    } else
        b.Eisen->Laengs.Biegeform->SetMasseBuegel(30, 30, 10, w, 1);
    BewVerlegung& v = *b.Verlegungen.at(0).get();
    v.SetAbstand(15);
    // The round one starts at 45° on its circle: 14.5 cos 45° = 10.25.
    const double xy = rund ? 10.25 : 14.5;
    v.Strecke.von = {xy, xy, -20};
    v.Strecke.bis = {xy, xy, 20};
    return b;
}

std::string Feld(XMLParser& doc, const std::vector<std::tuple<std::string, std::string, int>>& felder)
{
    std::string fehler;
    EXPECT_TRUE(FormularSeite::Zeigen(doc, Formular(doc, "PFAnschluss"), fehler)) << fehler;
    for (const auto& [feld, wert, zeile] : felder)
        EXPECT_TRUE(FormularSeite::FeldSetzen(doc, feld, wert, zeile, fehler)) << fehler;
    return BewManDokumentAusForm(doc, "PFAnschluss");
}

XMLParser Fundament(const std::vector<Bewehrung>& items, const std::string& aktiv, const std::string& platte = kPlatte)
{
    return Bauteil(items, aktiv, "", platte);
}

std::string Bearbeiten(XMLParser& doc, const std::vector<std::pair<std::string, std::string>>& felder)
{
    return Bearbeitet(doc, "PFAnschluss", felder);
}

bool Enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

}  // namespace

TEST(bewManPFAnschluss, EachItemKindGetsItsFormPart)
{
    auto mit = [](Bewehrung b, int funktion) {
        b.Funktion = funktion;
        return b;
    };
    // One bar at the corner (+e, +e) of the column, where the bent starter bars' form places it.
    auto ecke = [](Bewehrung b) {
        b.Verlegungen[0]->SetAnzahl(1);
        b.Verlegungen[0]->Strecke.von = b.Verlegungen[0]->Strecke.bis = {14.4, 14.4, -19.4};
        return b;
    };
    const struct {
        Bewehrung item;
        const char* teil;  // a text only that part writes
        const char* grund;  // "" : a form
    } faelle[] = {
        {Flaeche("B", 1), "<lc Bezeichnung='r'", ""},
        {Flaeche("B", 3), "<lAsvorh Bezeichnung='As'>", ""},
        {Flaeche("B", 12), "<lb Bezeichnung='r'", ""},
        {Flaeche("B", 14), "<lb Bezeichnung='r'", ""},
        {Flaeche("B", 15), "<lAsvorh Bezeichnung='As' sub='vorh'>", ""},
        {Flaeche("B", 13), "",
         "Für Bewehrungen der Funktion 13 mit \"As erforderlich\" hat das Bewehrungsformular der "
         "Einzelfundamente kein Formular."},
        {LEisen("B"), "Hilfe='Fundamente/BewMan/LEisenForm'", ""},
        {mit(LEisen("B"), 15), "<head>As vorhanden</head>", ""},
        {ecke(mit(LEisen("B"), 14)), "<lH Bezeichnung='h'", ""},
        {mit(LEisen("B"), 2), "",
         "Für Bewehrungen der Funktion 2 hat das Bewehrungsformular der Einzelfundamente kein "
         "Formular."},
    };
    for (const auto& f : faelle) {
        XMLParser doc = Fundament({f.item}, "B");
        const BewManFormular form = BewManFormAusDokument(doc, "PFAnschluss");
        const std::string wo = std::to_string(f.item.Funktion) + " " + f.teil;
        EXPECT_EQ(form.Grund, f.grund) << wo;
        EXPECT_TRUE(Enthaelt(std::string(form.Form), f.teil)) << wo << std::string(form.Form);
        if (*f.grund)
            continue;
        // Unchanged, the form gives the item back.
        const std::string vorher(Item(doc, "B").ToXML());
        EXPECT_EQ(Bearbeiten(doc, {}), "") << wo;
        ExpectGleich(std::string(Item(doc, "B").ToXML()), vorher, wo);
    }
}

TEST(bewManPFAnschluss, TheLBarShowsItsLegsAndPlaceAndIsBuiltFromThem)
{
    XMLParser doc = Fundament({LEisen("L")}, "L");
    const std::string form = Formular(doc, "PFAnschluss");
    // Hand: c = von.z + h/2 - ds/2 = -19.4 + 25 - 0.6 = 5; b = c1/2 - von.x - ds/2 = 20 - 14.4 - 0.6 = 5;
    // H = D - (h - c) = 100 - 45 = 55.
    for (const char* teil : {">5.000000</lc>", ">5.000000</lb>", ">55.000000</lH>", ">Ein</HakenEin>",
                             ">135</HakenWinkel>", ">3.000000</lAnzahl>"})
        EXPECT_TRUE(Enthaelt(form, teil)) << teil << "\n" << form;

    // The bars 2 cm nearer the face, the horizontal leg 10 cm up, 65 cm above the top.
    ASSERT_EQ(Bearbeiten(doc, {{"lb", "3"}, {"lc", "10"}, {"lH", "65"}, {"lAnzahl", "4"}}), "");
    const Bewehrung b = Item(doc, "L");
    const BewStrecke& s = b.Verlegungen.at(0)->Strecke;
    EXPECT_NEAR(s.von.x, 20 - 0.6 - 3, 1e-9);
    EXPECT_NEAR(s.von.y, 15, 1e-9) << "the end distances along the face stay";
    EXPECT_NEAR(s.bis.y, -15, 1e-9);
    EXPECT_NEAR(s.von.z, 10 + 0.6 - 25, 1e-9);
    EXPECT_NEAR(s.bis.z, s.von.z, 1e-9);
    EXPECT_EQ(b.Verlegungen.at(0)->GetAnzahl(), 4);
    // D = lH + h - lc = 65 + 50 - 10.
    const std::vector<double> m = b.Eisen->Laengs.Biegeform->GetMasseLEisen(1.2);
    EXPECT_NEAR(m[0], 105, 1e-9);
    EXPECT_NEAR(m[1], 30, 1e-9);
    EXPECT_NEAR(m[4], 10, 1e-9);
    // The page shows the values the item now gives.
    EXPECT_TRUE(Enthaelt(DialogForm(doc), ">105.000000</lD>")) << DialogForm(doc);
    EXPECT_TRUE(Enthaelt(DialogForm(doc), ">65.000000</lH>"));
}

TEST(bewManPFAnschluss, TheHookIsSwitchedKeepsItsLengthAndItsSide)
{
    {
        XMLParser doc = Fundament({LEisen("L")}, "L");
        ASSERT_EQ(Bearbeiten(doc, {{"HakenEin", "Aus"}}), "");
        EXPECT_NEAR(Item(doc, "L").Eisen->Laengs.Biegeform->GetMasseLEisen(1.2)[4], 0, 1e-9);
        EXPECT_TRUE(Enthaelt(Formular(doc, "PFAnschluss"), ">Aus</HakenEin>"));
    }
    {
        // lE is shown only: the hook keeps its outside dimension.
        XMLParser doc = Fundament({LEisen("L")}, "L");
        ASSERT_EQ(Bearbeiten(doc, {{"HakenEin", "Ein"}, {"lE", "25"}}), "");
        EXPECT_NEAR(Item(doc, "L").Eisen->Laengs.Biegeform->GetMasseLEisen(1.2)[4], 10, 1e-9);
    }
    {
        // A hook bent backwards shows its angle without the sign and keeps its side.
        XMLParser doc = Fundament({LEisen("L", 1, -45)}, "L");
        EXPECT_TRUE(Enthaelt(Formular(doc, "PFAnschluss"), ">45</HakenWinkel>"));
        ASSERT_EQ(Bearbeiten(doc, {{"HakenWinkel", "60"}}), "");
        EXPECT_NEAR(Item(doc, "L").Eisen->Laengs.Biegeform->GetMasseLEisen(1.2)[5], -60, 1e-9);
    }
    {
        // Without a bottom leg the heights take no half diameter: lc = von.z + h/2.
        XMLParser doc = Fundament({LEisen("L", 1, 135, 0)}, "L");
        EXPECT_TRUE(Enthaelt(Formular(doc, "PFAnschluss"), ">5.600000</lc>"));
    }
}

TEST(bewManPFAnschluss, LayoutsStandAtBothFacesAndAnArcChangesOnlyItsRadius)
{
    XMLParser doc = Fundament({LEisen("L", 3)}, "L");
    ASSERT_EQ(Bearbeiten(doc, {{"lb", "4"}}), "");
    const Bewehrung b = Item(doc, "L");
    // e1 = c1/2 - (ds/2 + b) = 20 - 4.6.
    for (const auto& [i, x] : std::vector<std::pair<std::size_t, double>> {{0, 15.4}, {1, -15.4}, {2, 15.4}}) {
        EXPECT_NEAR(b.Verlegungen.at(i)->Strecke.von.x, x, 1e-9) << i;
        EXPECT_NEAR(b.Verlegungen.at(i)->Strecke.bis.x, x, 1e-9) << i;
    }

    // Around a round column of diameter 40: radius = c1/2 - b - ds/2.
    Bewehrung rund = LEisen("R");
    rund.ClearVerlegungen();
    BewVerlegungCreate(rund, "EinzelBogen");
    BewVerlegung& v = *rund.Verlegungen[0].get();
    v.SetRadius(14.4);
    v.SetAnzahl(8);
    v.Strecke.von = {3, 4, -19.4};
    v.Strecke.bis = {3, 4, -18.4};
    XMLParser bogen = Fundament({rund}, "R");
    // Shown as it is read: b = c1/2 - radius - ds/2 (not from the arc's centre point).
    EXPECT_TRUE(Enthaelt(Formular(bogen, "PFAnschluss"), ">5.000000</lb>"));
    ASSERT_EQ(Bearbeiten(bogen, {{"lb", "2"}, {"lc", "8"}}), "");
    const Bewehrung r = Item(bogen, "R");
    const BewVerlegung& w = *r.Verlegungen.at(0).get();
    EXPECT_NEAR(w.GetRadius(), 20 - 2 - 0.6, 1e-9);
    EXPECT_EQ(w.GetAnzahl(), 8);
    EXPECT_NEAR(w.Strecke.von.x, 3, 1e-9);
    EXPECT_NEAR(w.Strecke.von.y, 4, 1e-9);
    EXPECT_NEAR(w.Strecke.von.z, 8 + 0.6 - 25, 1e-9);
    EXPECT_NEAR(w.Strecke.bis.z, w.Strecke.von.z + 1, 1e-9);
}

TEST(bewManPFAnschluss, StarterBarsByAreaGoToTheCornersAroundTheColumn)
{
    Bewehrung b = Flaeche("A", 12, 5);
    // A layout of two bars keeps its start's y and its end's x.
    b.Verlegungen[4]->SetAnzahl(2);
    b.Verlegungen[4]->Strecke.von = {0, 7, -20};
    b.Verlegungen[4]->Strecke.bis = {8, 0, -20};
    XMLParser doc = Fundament({b}, "A");
    ASSERT_EQ(Bearbeiten(doc, {{"lb", "5"}}), "");
    const Bewehrung a = Item(doc, "A");
    // dX = dY = c1/2 - r = 15.
    const double ecken[4][2] = {{15, 15}, {-15, 15}, {15, -15}, {-15, -15}};
    for (std::size_t i = 0; i < 4; ++i) {
        const BewStrecke& s = a.Verlegungen.at(i)->Strecke;
        EXPECT_NEAR(s.von.x, ecken[i][0], 1e-9) << i;
        EXPECT_NEAR(s.von.y, ecken[i][1], 1e-9) << i;
        EXPECT_NEAR(s.bis.x, ecken[i][0], 1e-9) << i;
        EXPECT_NEAR(s.bis.y, ecken[i][1], 1e-9) << i;
        EXPECT_NEAR(s.von.z, -20, 1e-9) << i;
    }
    const BewStrecke& f = a.Verlegungen.at(4)->Strecke;
    EXPECT_NEAR(f.von.x, 15, 1e-9);
    EXPECT_NEAR(f.von.y, 7, 1e-9);
    EXPECT_NEAR(f.bis.x, 8, 1e-9);
    EXPECT_NEAR(f.bis.y, 15, 1e-9);
}

TEST(bewManPFAnschluss, AreaItemsTakeTheAreaEnteredAndBottomLayersTheirHeight)
{
    XMLParser doc = Fundament({Flaeche("F", 1, 2)}, "F");
    ASSERT_EQ(Bearbeiten(doc, {{"lAsvorh", "7.5"}, {"lc", "6"}}), "");
    const Bewehrung f = Item(doc, "F");
    EXPECT_NEAR(f.GetAsvorhAnzeige(0), 7.5, 1e-9);
    for (const Besitz<BewVerlegung>& v : f.Verlegungen) {
        EXPECT_NEAR(v->Strecke.von.z, 6 - 25, 1e-9);
        EXPECT_NEAR(v->Strecke.bis.z, 6 - 25, 1e-9);
    }
    EXPECT_TRUE(Enthaelt(DialogForm(doc), ">7.500000</lAsvorh>")) << DialogForm(doc);

    XMLParser buegel = Fundament({Flaeche("S", 3)}, "S");
    ASSERT_EQ(Bearbeiten(buegel, {{"lAsvorh", "3.25"}}), "");
    EXPECT_NEAR(Item(buegel, "S").GetAsvorh(), 3.25, 1e-9);
}

TEST(bewManPFAnschluss, TheActiveItemIsEditedAndGoesLastMarkedActive)
{
    XMLParser doc = Fundament({LEisen("L1"), LEisen("L2")}, "L2");
    const std::string erstes(Item(doc, "L1").ToXML());
    ASSERT_EQ(Bearbeiten(doc, {{"lc", "10"}}), "");
    ExpectGleich(std::string(Item(doc, "L1").ToXML()), erstes, "the other item stays as it was");
    EXPECT_NEAR(Item(doc, "L2").Verlegungen.at(0)->Strecke.von.z, 10 + 0.6 - 25, 1e-9);
    const Bewehrungsanordnung a = AnordnungLesen(doc);
    ASSERT_EQ(a.Bewehrungen.size(), 2u);
    EXPECT_EQ(std::string(a.Bewehrungen[1].Name), "L2");
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindElementWhere("/mavrost/Bewehrungsanordnung/Bewehrung", "Aktiv", "Ja"));
    EXPECT_EQ(doc.GetAttribute("Name"), "L2");
}

TEST(bewManPFSockel, ChoosesByItsOwnTableWhateverTheBarList)
{
    auto mit = [](Bewehrung b, int funktion, const char* liste = nullptr, const char* form = nullptr) {
        b.Funktion = funktion;
        if (liste)
            b.Eisen->Liste = liste;
        if (form)
            b.Eisen->Laengs.Biegeform = Vorlagenbewehrung("DuStaRand", "N").Eisen->Laengs.Biegeform;
        return b;
    };
    const struct {
        Bewehrung item;
        const char* sockel;  // a text of the plinth's form, else its reason
        const char* punkt;  // the same of the point foundation's
    } faelle[] = {
        {mit(LEisen("B"), 13, "As erforderlich"), "Hilfe='Fundamente/BewMan/LEisenForm'",
         "Für Bewehrungen der Funktion 13 mit \"As erforderlich\" hat das Bewehrungsformular der Einzelfundamente "
         "kein Formular."},
        // The point foundation's L-bar form would bend a U-bar into an L-bar: it has none for it.
        {mit(LEisen("B"), 14, nullptr, "Nadel"), "Hilfe='Fundamente/BewMan/UEisenPosition'",
         "Die Bewehrung \"B\" ist ein U-Bügel (Nadel); das Formular der abgebogenen Anschlussstäbe zeigt ihn nicht."},
        {mit(LEisen("B"), 12), "<lH Bezeichnung='h'", "<lH Bezeichnung='h'"},
        {Flaeche("B", 15), "<lAsvorh Bezeichnung='As' sub='vorh'>", "<lAsvorh Bezeichnung='As' sub='vorh'>"},
        {Flaeche("B", 12), "Die Bewehrung \"B\" hat keine Biegeform aus fünf Schenkeln.", "<lb Bezeichnung='r'"},
        {mit(LEisen("B"), 2),
         "Für Bewehrungen der Funktion 2 hat das Bewehrungsformular der Sockelfundamente kein "
         "Formular.",
         "Für Bewehrungen der Funktion 2 hat das Bewehrungsformular der Einzelfundamente kein Formular."},
    };
    for (const auto& f : faelle)
        for (const auto& [bauteil, soll] : {std::pair {"PFSockel", f.sockel}, std::pair {"PFAnschluss", f.punkt}}) {
            XMLParser doc = Fundament({f.item}, "B");
            const BewManFormular form = BewManFormAusDokument(doc, bauteil);
            EXPECT_TRUE(Enthaelt(std::string(form.Form) + form.Grund, soll))
                << bauteil << " " << f.item.Funktion << ": " << std::string(form.Form) << form.Grund;
        }
}

TEST(bewManPFSockel, AnAreaEnteredComesBackShownAndTheItemByItsName)
{
    XMLParser doc = Fundament({LEisen("L"), Flaeche("F", 15)}, "F");
    ASSERT_EQ(Bearbeitet(doc, "PFSockel", {{"lAsvorh", "9"}}), "");
    // The area is not read back: the bar chosen stays, and the page now shows its area.
    EXPECT_NEAR(Item(doc, "F").GetAsvorh(), 1, 1e-9);
    EXPECT_TRUE(Enthaelt(DialogForm(doc), "<head>As vorhanden</head>")) << DialogForm(doc);
    const Bewehrungsanordnung a = AnordnungLesen(doc);
    ASSERT_EQ(a.Bewehrungen.size(), 2u);
    EXPECT_EQ(std::string(a.Bewehrungen[1].Name), "F");
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindElementWhere("/mavrost/Bewehrungsanordnung/Bewehrung", "Aktiv", "Ja"));
    EXPECT_EQ(doc.GetAttribute("Name"), "F");
}

TEST(bewManPFAnschluss, ARoundStirrupStandsOnItsCircleAtFortyFiveDegrees)
{
    XMLParser doc = Fundament({Buegel(true)}, "S");
    const std::string form = Formular(doc, "PFAnschluss");
    // c = c1/2 - r1 - ds/2 = 20 - 14.5 - 0.5; a = von.z - h/2, b = bis.z + von.z - h.
    for (const char* teil :
         {"Fundamente/BewMan/BügelPositionRund", ">5.000000</Betondeckung>", ">10.000000</Haken>",
          ">15.000000</lAbstand>", ">mittig</lAusrichtungOU>", ">-45.000000</Seitenabstand>", ">-50.000000</lVera>"})
        EXPECT_TRUE(Enthaelt(form, teil)) << teil << "\n" << form;
    EXPECT_FALSE(Enthaelt(form, "HakenWinkel"));

    ASSERT_EQ(Bearbeiten(doc, {{"Betondeckung", "4"}, {"lAbstand", "12"}, {"Seitenabstand", "-40"}}), "");
    const Bewehrung b = Item(doc, "S");
    const BewVerlegung& v = *b.Verlegungen.at(0).get();
    // (R - ds/2) cos 45° = (20 - 4 - 0.5) · 0.70711 = 10.960, to the hundredth.
    EXPECT_NEAR(v.Strecke.von.x, 10.96, 1e-9);
    EXPECT_NEAR(v.Strecke.von.y, 10.96, 1e-9);
    EXPECT_NEAR(v.Strecke.bis.x, 10.96, 1e-9);
    EXPECT_NEAR(b.Eisen->Laengs.Biegeform->GetMasseHaken()[0], 15.5, 1e-9);
    EXPECT_NEAR(b.Eisen->Laengs.Biegeform->GetAussenmass(0, 1), 10, 1e-9) << "the hook keeps its length";
    EXPECT_NEAR(v.GetAbstand(), 12, 1e-9);
    // von.z = h/2 + a; bis.z = h/2 + b - a.
    EXPECT_NEAR(v.Strecke.von.z, 25 - 40, 1e-9);
    EXPECT_NEAR(v.Strecke.bis.z, 25 - 50 + 40, 1e-9);

    // The column centre shifts the point before it is rounded, halves up.
    for (const auto& [t, x] : std::vector<std::pair<double, double>> {{12.346, 12.35}, {12.344, 12.34}}) {
        const double c3 = t - 15.5 * std::cos(M_PI / 4);
        Bewehrung r = Buegel(true);
        r.Verlegungen[0]->Strecke.von.x = r.Verlegungen[0]->Strecke.bis.x = std::floor((10.253 + c3) * 100 + 0.5) / 100;
        XMLParser verschoben = Fundament({r}, "S",
                                         "<Plattensystem><h>50</h><c1>40</c1><c2>40</c2><c3>" + std::to_string(c3) +
                                             "</c3></Plattensystem>");
        ASSERT_EQ(Bearbeiten(verschoben, {{"Betondeckung", "4"}}), "");
        EXPECT_NEAR(Item(verschoben, "S").Verlegungen.at(0)->Strecke.von.x, x, 1e-9) << t;
    }

    // A row standing elsewhere would be moved by the unchanged form: it has none.
    Bewehrung woanders = Buegel(true);
    woanders.Verlegungen[0]->Strecke.bis.x = 0;
    XMLParser liegend = Fundament({woanders}, "S");
    EXPECT_EQ(BewManFormAusDokument(liegend, "PFAnschluss").Grund,
              "Die Bügel der Bewehrung \"S\" stehen nicht übereinander am Punkt ihrer Betondeckung um die Stütze.");

    // Without the foundation's measures: c = -r1 - ds/2.
    XMLParser ohne = Fundament({Buegel(true)}, "S", "");
    EXPECT_TRUE(Enthaelt(Formular(ohne, "PFAnschluss"), ">-15.000000</Betondeckung>"));
}

TEST(bewManPFAnschluss, ARectangularStirrupKeepsItsHookAngleAndAlignment)
{
    XMLParser doc = Fundament({Buegel(false, 89.9)}, "S");
    EXPECT_TRUE(Enthaelt(Formular(doc, "PFAnschluss"), ">89</HakenWinkel>"));
    // c = c2/2 + c4 - (ds/2 + von.y) = 20 - 15.
    EXPECT_TRUE(Enthaelt(Formular(doc, "PFAnschluss"), ">5.000000</Betondeckung>"));
    ASSERT_EQ(Bearbeiten(doc, {{"Betondeckung", "4"}, {"HakenWinkel", "135"}, {"lAbstand", "0"}}), "");
    const Bewehrung b = Item(doc, "S");
    const std::vector<double> m = b.Eisen->Laengs.Biegeform->GetMasseBuegel(1);
    EXPECT_NEAR(m[0], 32, 1e-9);
    EXPECT_NEAR(m[1], 32, 1e-9);
    EXPECT_NEAR(m[3], 135, 1e-9);
    EXPECT_NEAR(b.Verlegungen.at(0)->Strecke.von.x, 15.5, 1e-9);
    EXPECT_NEAR(b.Verlegungen.at(0)->Strecke.von.y, 15.5, 1e-9);
    EXPECT_NEAR(b.Verlegungen.at(0)->GetAbstand(), 15, 1e-9) << "a spacing of 0 keeps the row's";

    const struct {
        int ausrichtung;
        const char* wort;
        int zurueck;
    } faelle[] = {{0, "mittig", 0}, {1, "oben", 1}, {2, "unten", 2}, {3, "unten", 2}};
    for (const auto& f : faelle) {
        Bewehrung s = Buegel(false);
        dynamic_cast<BewVerlegungReihe&>(*s.Verlegungen[0].get()).Ausrichtung = f.ausrichtung;
        XMLParser d = Fundament({s}, "S");
        EXPECT_TRUE(Enthaelt(Formular(d, "PFAnschluss"), std::string(">") + f.wort + "</lAusrichtungOU>"));
        ASSERT_EQ(Bearbeiten(d, {}), "");
        EXPECT_EQ(dynamic_cast<const BewVerlegungReihe&>(*Item(d, "S").Verlegungen.at(0).get()).Ausrichtung, f.zurueck)
            << f.ausrichtung;
    }
}

TEST(bewManPFAnschluss, BentStarterBarsGoToTheCornersAndTakeTheirHeight)
{
    Bewehrung b = LEisen("L", 4);
    b.Funktion = 12;
    for (Besitz<BewVerlegung>& v : b.Verlegungen)
        v->SetAnzahl(1);
    XMLParser doc = Fundament({b}, "L");
    // lH = D - h/2 + von.z - k = 100 - 25 - 19.4 - 0.6; b = c1/2 - von.x - ds/2.
    const std::string form = Formular(doc, "PFAnschluss");
    for (const char* teil : {">55.000000</lH>", ">5.000000</lb>", ">5.000000</lc>", ">135</HakenWinkel>"})
        EXPECT_TRUE(Enthaelt(form, teil)) << teil << "\n" << form;
    EXPECT_FALSE(Enthaelt(form, "lAnzahl")) << "a count only for bars on a circle";

    ASSERT_EQ(Bearbeiten(doc, {{"lb", "4"}, {"lc", "10"}, {"lH", "60"}}), "");
    const Bewehrung l = Item(doc, "L");
    // dX = dY = c1/2 - (ds/2 + b) = 15.4.
    const double ecken[4][2] = {{15.4, 15.4}, {-15.4, 15.4}, {15.4, -15.4}, {-15.4, -15.4}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(l.Verlegungen.at(i)->Strecke.von.x, ecken[i][0], 1e-9) << i;
        EXPECT_NEAR(l.Verlegungen.at(i)->Strecke.bis.y, ecken[i][1], 1e-9) << i;
        EXPECT_NEAR(l.Verlegungen.at(i)->Strecke.von.z, 0.6 + 10 - 25, 1e-9) << i;
    }
    // D = lH + h - lc = 60 + 50 - 10.
    EXPECT_NEAR(l.Eisen->Laengs.Biegeform->GetMasseLEisen(1.2)[0], 100, 1e-9);
    EXPECT_TRUE(Enthaelt(DialogForm(doc), ">60.000000</lH>"));
}

TEST(bewManPFAnschluss, AUBarSpansTheColumnAtItsCover)
{
    Bewehrung u = Vorlagenbewehrung("StützeLängs", "U", "Fix");
    u.Funktion = 12;
    u.Eisen->Laengs.Biegeform = Vorlagenbewehrung("DuStaRand", "N").Eisen->Laengs.Biegeform;
    Durchmesser(u, 1.2);
    u.Eisen->Laengs.Biegeform->SetMasseNadel(80, 30, 80, 10, 90, 1.2);
    u.Verlegungen.at(0)->SetAnzahl(1);
    u.Verlegungen[0]->Strecke.von = u.Verlegungen[0]->Strecke.bis = {14.4, 14.4, -19.4};
    XMLParser doc = Fundament({u}, "U");
    const std::string form = Formular(doc, "PFAnschluss");
    // b = c1/2 - von.x - ds/2 = 5; c = von.z + h/2 - ds/2 = 5; lH = leg 3 - h/2 + von.z - k = 80 - 25 - 19.4 - 0.6.
    for (const char* teil :
         {">5.000000</Betondeckung>", ">5.000000</lc>", ">35.000000</lH>", ">90</HakenWinkel>", ">Ein</HakenEin>"})
        EXPECT_TRUE(Enthaelt(form, teil)) << teil << "\n" << form;
    ASSERT_EQ(Bearbeiten(doc, {}), "");
    XMLParser vorher = Fundament({u}, "U");
    ExpectGleich(std::string(Item(doc, "U").ToXML()), std::string(Item(vorher, "U").ToXML()), "unchanged");

    ASSERT_EQ(Bearbeiten(doc, {{"Betondeckung", "4"}, {"lH", "40"}}), "");
    const Bewehrung n = Item(doc, "U");
    // Across the column c1 - 2b = 32; the legs lH + h - lc = 40 + 50 - 5.
    const std::vector<double> m = n.Eisen->Laengs.Biegeform->GetMasseNadel(1.2);
    EXPECT_NEAR(m[0], 85, 1e-9);
    EXPECT_NEAR(m[1], 32, 1e-9);
    EXPECT_NEAR(m[2], 85, 1e-9);
    EXPECT_NEAR(n.Verlegungen.at(0)->Strecke.von.x, 20 - 0.6 - 4, 1e-9);
    EXPECT_NEAR(n.Verlegungen.at(0)->Strecke.bis.y, 20 - 0.6 - 4, 1e-9);
}

TEST(bewManFund, BottomBarsShowThreeStripsEachSwitchedOnOrOff)
{
    XMLParser doc = Fundament({Sohle({{"RandE", 50, 95}, {"RandA", -95, -50}})}, "U");
    const std::string form = Formular(doc, "PFAnschluss");
    EXPECT_EQ(Zeilen(form), "B1:links=Ein B2:mitte=Aus B3:rechts=Ein ");
    // a = L1/2 + P - kB = 100 - 89.4 - 0.6, b = L1 - a - C, c = h/2 + z - kC; strip B1 a 5, b 45, c 150;
    // its area 100/s · π ds²/4 with the bar's area as the document stores it, 1.130973: 100/15 · 1.130973.
    for (const char* teil : {">10.000000</la>", ">10.000000</lb>", ">5.000000</lc>", ">5.000000</lVera>",
                             ">45.000000</lVerb>", ">150.000000</lVerc>", ">7.539820</lAsvorh>",
                             "<Aserf><Erf>3.100000</Erf><Erf>0.000000</Erf><Erf>3.300000</Erf></Aserf>",
                             "<head>B2:mitte</head><VerlEin Ort='Head'>Aus</VerlEin><lAbstand Bezeichnung='s' "
                             "Einheit='cm'>25.000000</lAbstand><lVera Bezeichnung='a' Einheit='cm'>0.000000</lVera>"})
        EXPECT_TRUE(Enthaelt(form, teil)) << teil << "\n" << form;

    XMLParser rechts = Fundament({Sohle({{"RandE", 50, 95}})}, "U");
    EXPECT_EQ(Zeilen(Formular(rechts, "PFAnschluss")), "B1: links=Aus B2:mitte=Aus B3:rechts=Ein ");

    XMLParser keine = Fundament({Sohle({{"Feld", 50, 95}})}, "U");
    EXPECT_EQ(BewManFormAusDokument(keine, "PFAnschluss").Grund,
              "Die Bewehrung \"U\" hat keine Verlegung RandA, Mitte oder RandE für die Streifen der Sohlbewehrung.");

    // Unchanged, the form gives the strips back in their order, the middle one still off.
    ASSERT_EQ(Feld(doc, {}), "");
    const Bewehrung u = Item(doc, "U");
    ASSERT_EQ(u.Verlegungen.size(), 2u);
    EXPECT_EQ(std::string(u.Verlegungen[0]->Name), "RandA");
    EXPECT_NEAR(u.Verlegungen[0]->Strecke.von.y, -95, 1e-9);
    EXPECT_NEAR(u.Verlegungen[1]->Strecke.bis.y, 95, 1e-9);
    EXPECT_NEAR(u.Verlegungen[1]->Aserf, 3.3, 1e-9);
}

TEST(bewManFund, AStripSwitchedOnIsMadeAndAnEditedRowAddsUpToTheWidth)
{
    {
        XMLParser doc = Fundament({Sohle({{"RandA", -95, -50}, {"RandE", 50, 95}})}, "U");
        ASSERT_EQ(Feld(doc, {{"VerlEin", "Ein", 2}, {"lAbstand", "20", 2}, {"lVera", "60", 2}, {"lVerb", "80", 2}}),
                  "");
        const Bewehrung u = Item(doc, "U");
        ASSERT_EQ(u.Verlegungen.size(), 3u);
        const BewVerlegung& mitte = *u.Verlegungen[1].get();
        EXPECT_EQ(std::string(mitte.Name), "Mitte");
        EXPECT_NEAR(mitte.GetAbstand(), 20, 1e-9);
        EXPECT_NEAR(mitte.Strecke.von.y, -40, 1e-9);
        EXPECT_NEAR(mitte.Strecke.bis.y, 40, 1e-9);
        EXPECT_NEAR(mitte.Strecke.von.x, -89.4, 1e-9);
        EXPECT_NEAR(mitte.Aserf, 0, 1e-9) << "the dialog's required area of the middle strip";
        EXPECT_TRUE(Enthaelt(DialogForm(doc), ">60.000000</lVerc>")) << "c = L2 - a - b";
    }
    {
        // a 5, c 10 and a edited last: b = 200 - 5 - 10.
        XMLParser doc = Fundament({Sohle({{"RandA", -95, -50}})}, "U");
        ASSERT_EQ(Feld(doc, {{"lVerc", "10", 1}, {"lVera", "5", 1}}), "");
        EXPECT_NEAR(Item(doc, "U").Verlegungen.at(0)->Strecke.bis.y, 5 + 185 - 100, 1e-9);
    }
    {
        // a = b = 0: the strip is the whole width, c = 200.
        XMLParser doc = Fundament({Sohle({{"RandA", -95, -50}})}, "U");
        ASSERT_EQ(Feld(doc, {{"lVera", "0", 1}, {"lVerb", "0", 1}}), "");
        const Bewehrung u = Item(doc, "U");
        const BewStrecke& s = u.Verlegungen.at(0)->Strecke;
        EXPECT_NEAR(s.von.y, -100, 1e-9);
        EXPECT_NEAR(s.bis.y, 100, 1e-9);
    }
    {
        // The bar's start edited: C = L1 - a - b, and the strips start 20 from the edge.
        XMLParser doc = Fundament({Sohle({{"RandA", -95, -50}})}, "U");
        ASSERT_EQ(Feld(doc, {{"la", "20", 0}}), "");
        const Bewehrung u = Item(doc, "U");
        EXPECT_NEAR(u.Eisen->Laengs.Biegeform->GetMasse41(1.2)[2], 170, 1e-9);
        EXPECT_NEAR(u.Verlegungen.at(0)->Strecke.von.x, 0.6 + 20 - 100, 1e-9);
    }
}

TEST(bewManFund, AMeshIsPlacedByItsPositionEdgeDistanceAndOverlap)
{
    // A mesh Q of ds 0.8, 200 long and 240 across, in two sheets RandA and RandE 5 from the edges.
    Bewehrung m = Vorlagenbewehrung("DuStaDecke", "M", "Fix");
    m.Funktion = 1;
    auto gerade = [](double l) {
        std::unique_ptr<BewBiegeform> f = BewBiegeformCreate("Gerade");
        f->Laengen.emplace_back(BewLaengeCreate("Gerade").release());
        f->SetLaenge(0, l);
        return f.release();
    };
    BewMatte matte;
    matte.Laengs = m.Eisen->Laengs;
    matte.Quer = m.Eisen->Laengs;
    matte.Laengs.Biegeform.reset(gerade(200));
    matte.Quer.Biegeform.reset(gerade(240));
    m.Eisen.reset(matte.Clone());
    Durchmesser(m, 0.8);
    const Besitz<BewVerlegung> t = m.Verlegungen.at(0);
    m.ClearVerlegungen();
    for (const char* name : {"RandA", "RandE"}) {
        t->Name = name;
        t->Richtung = 0;
        t->SetAbstand(220);
        t->Strecke.von = {-95, -95, -19.6};
        t->Strecke.bis = {-95, 95, -19.6};
        m.AddVerlegung(*t.get());
    }
    XMLParser doc = Fundament({m}, "M");
    const std::string form = Formular(doc, "PFAnschluss");
    ASSERT_TRUE(Enthaelt(form, ">200.000000</lC>")) << form;
    EXPECT_NE(form.find("<head>Verlegung</head>", form.find("<head>Verlegung</head>") + 1), std::string::npos)
        << "two layouts, two areas";
    // a = L1/2 + P = 5, c = h/2 + z - ds/2 = 5, e = L2/2 - bis.y = 5, ü = 240 - 220.
    for (const char* teil :
         {">5.000000</la>", ">-5.000000</lb>", ">5.000000</lc>", ">5.000000</Seitenabstand>", ">20.000000</lAbstand>"})
        EXPECT_TRUE(Enthaelt(form, teil)) << teil << "\n" << form;

    // b edited: C = L1 - a - b = 200 - 10 - 15.
    ASSERT_EQ(Bearbeiten(doc, {{"la", "10"}, {"lb", "15"}}), "");
    const Bewehrung n = Item(doc, "M");
    ASSERT_EQ(n.Verlegungen.size(), 1u);
    EXPECT_NEAR(n.Eisen->Laengs.Biegeform->GetAussenmass(0, 0.8), 175, 1e-9);
    EXPECT_NEAR(n.Verlegungen[0]->Strecke.von.x, -90, 1e-9);
    EXPECT_NEAR(n.Verlegungen[0]->Strecke.von.y, -95, 1e-9);
    EXPECT_NEAR(n.Verlegungen[0]->Strecke.bis.y, 95, 1e-9);
    EXPECT_NEAR(n.Verlegungen[0]->GetAbstand(), 220, 1e-9);
}

// The shown form of the document with one text of it replaced in both copies, as a page might send it back.
XMLParser Geaendert(XMLParser& doc, const std::string& alt, const std::string& neu)
{
    std::string fehler;
    EXPECT_TRUE(FormularSeite::Zeigen(doc, Formular(doc, "PFAnschluss"), fehler)) << fehler;
    std::string text = doc.GetDocument();
    int ersetzt = 0;
    for (std::size_t i = text.find(alt); i != std::string::npos; i = text.find(alt, i + neu.size()), ++ersetzt)
        text.replace(i, alt.size(), neu);
    EXPECT_EQ(ersetzt, 2) << alt;
    XMLParser geaendert;
    EXPECT_TRUE(geaendert.SetDocumentString(text));
    return geaendert;
}

TEST(bewManFund, ARowWithoutItsSwitchIsOffAndAFourthRowIsRefused)
{
    // B2 sent back without its switch: B3's switch stays with B3's values.
    XMLParser doc = Fundament({Sohle({{"RandA", -95, -50}, {"RandE", 50, 95}})}, "U");
    XMLParser ohne = Geaendert(doc, "<head>B2:mitte</head><VerlEin Ort='Head'>Aus</VerlEin>", "<head>B2:mitte</head>");
    ASSERT_EQ(BewManDokumentAusForm(ohne, "PFAnschluss"), "");
    const Bewehrung u = Item(ohne, "U");
    ASSERT_EQ(u.Verlegungen.size(), 2u);
    EXPECT_EQ(std::string(u.Verlegungen[1]->Name), "RandE");
    EXPECT_NEAR(u.Verlegungen[1]->Strecke.von.y, 50, 1e-9);
    EXPECT_NEAR(u.Verlegungen[1]->Strecke.bis.y, 95, 1e-9);

    XMLParser vier = Fundament({Sohle({{"RandA", -95, -50}})}, "U");
    const std::string vorher = ItemXml(vier, "U");
    XMLParser zeile4 = Geaendert(vier, "</Bereich></Bereich></BewMan>",
                                 "</Bereich><Bereich><head>B4</head><VerlEin Ort='Head'>Ein</VerlEin><lAbstand>10"
                                 "</lAbstand><lVera>0</lVera><lVerb>10</lVerb><lVerc>190</lVerc></Bereich></Bereich>"
                                 "</BewMan>");
    EXPECT_EQ(BewManDokumentAusForm(zeile4, "PFAnschluss"),
              "Bewehrung \"U\": Die Sohlbewehrung hat nur die Streifen B1, B2 und B3; die Zeile 4 ist eingeschaltet.");
    EXPECT_EQ(ItemXml(zeile4, "U"), vorher);
}

TEST(bewManFund, StripsBeyondTheDialogsRequiredAreasHaveNone)
{
    // The page sent back one required area for three strips: B1 takes it, B3 gets 0.
    XMLParser doc = Fundament({Sohle({{"RandA", -95, -50}, {"RandE", 50, 95}})}, "U");
    XMLParser eins = Geaendert(doc, "<Aserf><Erf>3.100000</Erf><Erf>0.000000</Erf><Erf>3.300000</Erf></Aserf>",
                               "<Aserf><Erf>2.5</Erf></Aserf>");
    ASSERT_EQ(BewManDokumentAusForm(eins, "PFAnschluss"), "");
    const Bewehrung u = Item(eins, "U");
    ASSERT_EQ(u.Verlegungen.size(), 2u);
    EXPECT_NEAR(u.Verlegungen[0]->Aserf, 2.5, 1e-9);
    EXPECT_NEAR(u.Verlegungen[1]->Aserf, 0, 1e-9);
    EXPECT_TRUE(Enthaelt(DialogForm(eins), "<Aserf><Erf>2.5</Erf></Aserf>")) << "the dialog's areas stay";
}

TEST(bewManPFAnschluss, ItemsMeasuredFromBentStarterBarsAreRebuiltFromTheirOwnForms)
{
    // Bent starter bars L (measured from the column section) and an area F entered for them.
    Bewehrung l = LEisen("L", 4);
    l.Funktion = 14;
    l.Bezug = "Q1";
    for (Besitz<BewVerlegung>& v : l.Verlegungen)
        v->SetAnzahl(1);
    Bewehrung f = Flaeche("F", 15);
    BewMan::LeseAsWert(f, 6.5);
    f.Bezug = "L";
    XMLParser doc = Fundament({f, l}, "L");
    const std::string flaeche(Item(doc, "F").ToXML());
    ASSERT_EQ(Bearbeiten(doc, {{"lH", "60"}}), "");
    // F went through its own form again and comes back as it was (read without its form, its area would be 0);
    // L is edited, last and the only one active.
    ExpectGleich(std::string(Item(doc, "F").ToXML()), flaeche, "the area measured from the bars");
    EXPECT_NEAR(Item(doc, "L").Eisen->Laengs.Biegeform->GetMasseLEisen(1.2)[0], 60 + 50 - 5, 1e-9);
    std::string aktiv;
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindElement("/mavrost/Bewehrungsanordnung") && doc.IntoElement());
    while (doc.FindElement("Bewehrung"))
        aktiv += doc.GetAttribute("Name") + "=" + doc.GetAttribute("Aktiv") + " ";
    EXPECT_EQ(aktiv, "F= L=Ja ");
}

TEST(bewManFund, AStripWiderThanTheFoundationIsAFehlerNamingTheRow)
{
    XMLParser doc = Fundament({Sohle({{"RandA", -95, -50}, {"RandE", 50, 95}})}, "U");
    const std::string vorher = ItemXml(doc, "U");
    const std::string grund = Feld(doc, {{"lVera", "150", 1}, {"lVerb", "100", 1}, {"lAbstand", "10", 3}});
    EXPECT_EQ(grund,
              "Bewehrung \"U\": Im Streifen B1:links sind a + b (lVera + lVerb = 250.000000 cm) breiter als "
              "das Fundament (200.000000 cm).");
    EXPECT_EQ(ItemXml(doc, "U"), vorher);
}

TEST(bewManPFAnschluss, WithoutTheFoundationsMeasuresAllAreZero)
{
    XMLParser doc = Fundament({LEisen("L")}, "L", "");
    // c = von.z + h/2 - ds/2 with h = 0; b = 0 - 14.4 - 0.6.
    const std::string form = Formular(doc, "PFAnschluss");
    EXPECT_TRUE(Enthaelt(form, ">-20.000000</lc>")) << form;
    EXPECT_TRUE(Enthaelt(form, ">-15.000000</lb>")) << form;
}

TEST(bewManPFAnschluss, ABadFieldIsAFehlerNamingFieldAndItemAndChangesNothing)
{
    for (const char* wert : {"nan", "inf", "abc"}) {
        XMLParser doc = Fundament({LEisen("L")}, "L");
        const std::string vorher = ItemXml(doc, "L");
        std::string fehler;
        ASSERT_TRUE(FormularSeite::Zeigen(doc, Formular(doc, "PFAnschluss"), fehler)) << fehler;
        ASSERT_TRUE(FormularSeite::FeldSetzen(doc, "lb", wert, 0, fehler)) << fehler;
        const std::string grund = BewManDokumentAusForm(doc, "PFAnschluss");
        EXPECT_TRUE(Enthaelt(grund, "Bewehrung \"L\"")) << grund;
        EXPECT_TRUE(Enthaelt(grund, "lb")) << grund;
        EXPECT_EQ(ItemXml(doc, "L"), vorher) << wert;
        EXPECT_TRUE(Enthaelt(doc.GetDocument(), std::string(">") + wert + "</lb>")) << "the dialog form stays";
    }
}
