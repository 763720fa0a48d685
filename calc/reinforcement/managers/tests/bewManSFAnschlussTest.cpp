// The strip foundation's forms on bewman-streifenfundament.xml: a strip 200 wide (x), 500 long (y) and 50 high
// under a wall of 30 at its middle; each written, edited and applied as the page does it.
#include "calc/reinforcement/managers/bewManSFAnschluss.h"
#include "calc/reinforcement/managers/BewManDokument.h"

#include "BewManDokumente.h"
#include "BewManFundamentDokumente.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

const std::string kStreifen = "<Plattensystem><LängeX>200</LängeX><LängeY>500</LängeY><h>50</h><c1>30</c1>"
                              "<c2>500</c2><c3>0</c3><c4>0</c4></Plattensystem>";

XMLParser Streifen(const std::string& aktiv)
{
    return Beispielbauteil("bewman-streifenfundament.xml", aktiv);
}

// The example's item alone, changed, on the strip (or a foundation of other measures).
XMLParser Allein(const std::string& name, void (*aendern)(Bewehrung&), const std::string& platte = kStreifen)
{
    XMLParser doc = Streifen(name);
    Bewehrung b = Item(doc, name.c_str());
    aendern(b);
    return Bauteil({b}, name, "", platte);
}

bool Enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

std::string Feld(XMLParser& doc, const std::vector<std::tuple<std::string, std::string, int>>& felder)
{
    std::string fehler;
    EXPECT_TRUE(FormularSeite::Zeigen(doc, Formular(doc, "SFAnschluss"), fehler)) << fehler;
    for (const auto& [feld, wert, zeile] : felder)
        EXPECT_TRUE(FormularSeite::FeldSetzen(doc, feld, wert, zeile, fehler)) << fehler;
    return BewManDokumentAusForm(doc, "SFAnschluss");
}

}  // namespace

TEST(bewManSFAnschluss, EachItemKindGetsItsFormPart)
{
    const struct {
        const char* item;
        const char* teil;
    } faelle[] = {
        // Areas: the bottom layer by its height, a free shape and the wall's bars by their distance r to the face.
        {"AsU", "<lc Bezeichnung='r' Einheit='cm'>5.000000</lc>"},
        {"AsF", "<lb Bezeichnung='r' Einheit='cm'>5.000000</lb>"},
        {"AsW", "<lb Bezeichnung='r' Einheit='cm'>5.000000</lb>"},
        {"U1", "Hilfe='Fundamente/BewMan/FundForm'"},
        {"U2", "<Bereich Name='VerlegungY' Hilfe='Fundamente/BewMan/FundVerlegung'>"},
        {"UE", "Hilfe='Fundamente/BewMan/UEisenForm'"},
        {"LE", "Hilfe='Fundamente/BewMan/LEisenForm'"},
        {"W", "Hilfe='Fundamente/BewMan/BügelVerlegung'"},
        {"M", "Hilfe='Fundamente/BewMan/FundPositionMatte'"},
    };
    for (const auto& f : faelle) {
        XMLParser doc = Streifen(f.item);
        const std::string form = Formular(doc, "SFSockel");
        EXPECT_TRUE(Enthaelt(form, f.teil)) << f.item << "\n" << form;
    }
}

TEST(bewManSFAnschluss, AreasOfTheWallsBarsGoToBothFaces)
{
    // c1 30, c3 0: r 7 puts the first layout at 15 - 7, the other at -15 + 7.
    XMLParser doc = Streifen("AsW");
    ASSERT_EQ(Feld(doc, {{"lb", "7", 0}, {"lAsvorh", "3,5", 0}}), "");
    const Bewehrung b = Item(doc, "AsW");
    EXPECT_NEAR(b.Verlegungen.at(0)->Strecke.von.x, 8, 1e-9);
    EXPECT_NEAR(b.Verlegungen.at(1)->Strecke.bis.x, -8, 1e-9);
    EXPECT_NEAR(b.GetAsvorh(), 2 * 3.5, 1e-9) << "one bar of 3.5 cm² in each face";

    // A free shape's area follows the face of its direction; the bottom layer's area only its first layout.
    XMLParser frei = Streifen("AsF");
    ASSERT_EQ(Feld(frei, {{"lb", "2", 0}}), "");
    EXPECT_NEAR(Item(frei, "AsF").Verlegungen.at(0)->Strecke.von.x, 13, 1e-9);
}

TEST(bewManSFAnschluss, TheWallsBarsStandInRowsAboveTheTopAtBothFaces)
{
    const struct {
        const char* wort;
        int code;
    } faelle[] = {{"oben", BewVerlegungReihe::rechts},
                  {"mittig", BewVerlegungReihe::mittig},
                  {"unten", BewVerlegungReihe::links},
                  {"links", BewVerlegungReihe::links}};
    for (const auto& f : faelle) {
        XMLParser doc = Streifen("W");
        ASSERT_EQ(Feld(doc,
                       {{"lVera", "20", 0},
                        {"lVerb", "60", 0},
                        {"lAusrichtungOU", f.wort, 0},
                        {"Betondeckung", "4", 0},
                        {"la", "15", 0}}),
                  "");
        const Bewehrung b = Item(doc, "W");
        ASSERT_EQ(b.Verlegungen.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const auto& r = dynamic_cast<const BewVerlegungReihe&>(*b.Verlegungen[i].get());
            // h/2 + a = 25 + 20 up to 45 + 60; at the faces 15 - 4 - 0.5; from the strip's end at 15 - 250.
            EXPECT_NEAR(r.Strecke.von.z, 45, 1e-9) << f.wort;
            EXPECT_NEAR(r.Strecke.bis.z, 105, 1e-9) << f.wort;
            EXPECT_NEAR(r.Strecke.von.x, i == 0 ? 10.5 : -10.5, 1e-9) << f.wort;
            EXPECT_NEAR(r.Strecke.von.y, -235, 1e-9) << f.wort;
            EXPECT_EQ(r.Ausrichtung, f.code) << f.wort;
        }
        // The bar's length: LY - a - b = 500 - 15 - 10.
        EXPECT_NEAR(b.Eisen->Laengs.Biegeform->GetAussenmass(1, 1.0), 475, 1e-9);
    }
    // Rows the form cannot show (the second face not opposite the first) have no form, with the reason.
    XMLParser schief = Allein("W", [](Bewehrung& b) { b.Verlegungen.at(1)->Strecke.von.x = -5; });
    EXPECT_NE(BewManFormAusDokument(schief, "SFAnschluss").Grund.find("nicht in Reihen gleicher Lage"),
              std::string::npos);
}

TEST(bewManSFAnschluss, UBarsSpanTheWallAtTheirCover)
{
    {
        // By hand, the 30 cm wall at cover 4: the bottom leg 30 - 2·4 = 22, the legs lH + h - lc = 60 + 50 - 5.
        XMLParser doc = Streifen("UE");
        ASSERT_EQ(Feld(doc, {{"lH", "60", 0}, {"Betondeckung", "4", 0}, {"HakenEin", "Aus", 0}}), "");
        const std::vector<double> m = Item(doc, "UE").Eisen->Laengs.Biegeform->GetMasseNadel(1.2);
        EXPECT_NEAR(m.at(0), 105, 1e-9);
        EXPECT_NEAR(m.at(1), 22, 1e-9);
        EXPECT_NEAR(m.at(2), 105, 1e-9);
        EXPECT_NEAR(m.at(3), 0, 1e-9) << "both hooks off";
        EXPECT_NEAR(Item(doc, "UE").Eisen->Laengs.Biegeform->GetAussenmass(4, 1.2), 0, 1e-9);
        EXPECT_NEAR(Item(doc, "UE").Verlegungen.at(0)->Strecke.von.x, 15 - 0.6 - 4, 1e-9);
    }
    {
        // Laid along x (Richtung 90) the bottom leg spans c2: 500 - 8.
        XMLParser doc = Allein("UE", [](Bewehrung& b) { b.Verlegungen.at(0)->Richtung = 90; });
        ASSERT_EQ(Feld(doc, {{"Betondeckung", "4", 0}}), "");
        EXPECT_NEAR(Item(doc, "UE").Eisen->Laengs.Biegeform->GetMasseNadel(1.2).at(1), 492, 1e-9);
    }
    {
        // On an arc the bars keep their place in plan; heights, spacing and legs follow the form.
        XMLParser doc = Allein("UE", [](Bewehrung& b) {
            const Besitz<BewVerlegung> alt = b.Verlegungen.at(0);
            b.ClearVerlegungen();
            BewVerlegungCreate(b, "EinzelBogen");
            BewVerlegung& v = *b.Verlegungen.back().get();
            v.SetAnzahl(6);
            v.Strecke.von = {3, 2, alt->Strecke.von.z};
            v.Strecke.bis = {3, 2, alt->Strecke.von.z};
        });
        ASSERT_EQ(Feld(doc, {{"lc", "10", 0}, {"Betondeckung", "4", 0}}), "");
        const Bewehrung b = Item(doc, "UE");
        EXPECT_NEAR(b.Verlegungen.at(0)->Strecke.von.x, 3, 1e-9);
        EXPECT_NEAR(b.Verlegungen.at(0)->Strecke.von.z, 10 - 25 + 0.6, 1e-9);
        EXPECT_NEAR(b.Eisen->Laengs.Biegeform->GetMasseNadel(1.2).at(1), 22, 1e-9);
    }
}

TEST(bewManSFAnschluss, LBarsStandBesideTheWallFaceAndShowTheirHookAngleTruncated)
{
    {
        // D = lH + h - lc = 60 + 50 - 5 by hand; b 3 at the face x = 15: x = 15 - 0.6 - 3.
        XMLParser doc = Streifen("LE");
        ASSERT_EQ(Feld(doc, {{"lH", "60", 0}, {"lb", "3", 0}}), "");
        const Bewehrung b = Item(doc, "LE");
        EXPECT_NEAR(b.Eisen->Laengs.Biegeform->GetMasseLEisen(1.2).at(0), 105, 1e-9);
        EXPECT_NEAR(b.Verlegungen.at(0)->Strecke.von.x, 11.4, 1e-9);
    }
    {
        // Laid along x the form shows no distance to the face and leaves x.
        XMLParser doc = Allein("LE", [](Bewehrung& b) { b.Verlegungen.at(0)->Richtung = 90; });
        EXPECT_TRUE(Enthaelt(Formular(doc, "SFAnschluss"), ">0.000000</lb>"));
        ASSERT_EQ(Feld(doc, {{"lb", "3", 0}}), "");
        EXPECT_NEAR(Item(doc, "LE").Verlegungen.at(0)->Strecke.von.x, 9.4, 1e-9);
    }
    for (const auto& [winkel, text] : {std::pair {134.9, ">134</HakenWinkel>"}, {-45.5, ">-45</HakenWinkel>"}}) {
        static double w;
        w = winkel;
        XMLParser doc = Allein("LE", [](Bewehrung& b) { b.Eisen->Laengs.Biegeform->SetWinkelLEisen(w); });
        EXPECT_TRUE(Enthaelt(Formular(doc, "SFAnschluss"), text)) << winkel;
    }
}

TEST(bewManSFAnschluss, BottomBarsAlongAndAcrossTheStrip)
{
    {
        // Along x, LX 200: a edited to 10 with b 5 gives C = 185; the bar of shape 41 starts at -100 + 10 + t(lB).
        XMLParser doc = Streifen("U1");
        ASSERT_EQ(Feld(doc, {{"lb", "5", 0}, {"la", "10", 0}}), "");
        const Bewehrung b = Item(doc, "U1");
        EXPECT_NEAR(b.Eisen->Laengs.Biegeform->GetMasse41(1.2).at(2), 185, 1e-9);
        EXPECT_NEAR(b.Verlegungen.at(0)->Strecke.von.x, -89.4, 1e-9);
        EXPECT_NEAR(b.Verlegungen.at(0)->Strecke.bis.y, 240, 1e-9) << "the spread along the strip stays";
    }
    const std::string breit = "<Plattensystem><LängeX>600</LängeX><LängeY>500</LängeY><h>50</h><c1>30</c1>"
                              "</Plattensystem>";
    const struct {
        std::vector<std::tuple<std::string, std::string, int>> felder;
        double von, bis;
        const char* c;
    } faelle[] = {
        // Across, L2 = 600: a 100, b 300 with b edited gives c 200 and the stretch from -300 + 100 to 100.
        {{{"lVera", "100", 0}, {"lVerb", "300", 0}}, -200, 100, ">200.000000</lVerc>"},
        // a = b = 0: the whole width, shown again from its start.
        {{{"lVera", "0", 0}, {"lVerb", "0", 0}}, -300, 300, ">600.000000</lVerb>"},
    };
    for (const auto& f : faelle) {
        XMLParser doc = Allein(
            "U2", [](Bewehrung&) {}, breit);
        ASSERT_EQ(Feld(doc, f.felder), "");
        const Bewehrung b = Item(doc, "U2");
        EXPECT_NEAR(b.Verlegungen.at(0)->Strecke.von.x, f.von, 1e-9);
        EXPECT_NEAR(b.Verlegungen.at(0)->Strecke.bis.x, f.bis, 1e-9);
        EXPECT_NEAR(b.Verlegungen.at(0)->Strecke.von.y, -245, 1e-9) << "across, the bars keep their y";
        EXPECT_NEAR(b.Eisen->Laengs.Biegeform->GetAussenmass(1, 1.0), 490, 1e-9) << "and their length";
        EXPECT_TRUE(Enthaelt(DialogForm(doc), f.c)) << DialogForm(doc);
    }
}

TEST(bewManSFAnschluss, TheActiveItemIsEditedAndABadFieldChangesNothing)
{
    XMLParser doc = Streifen("LE");
    const std::string erstes(Item(doc, "AsU").ToXML());
    ASSERT_EQ(Feld(doc, {{"lc", "8", 0}}), "");
    ExpectGleich(std::string(Item(doc, "AsU").ToXML()), erstes, "the first item stays as it was");
    const Bewehrungsanordnung a = AnordnungLesen(doc);
    EXPECT_EQ(std::string(a.Bewehrungen.back().Name), "LE");

    for (const char* wert : {"nan", "inf", "abc"}) {
        XMLParser d = Streifen("W");
        const std::string vorher = ItemXml(d, "W");
        const std::string grund = Feld(d, {{"lVerb", wert, 0}});
        EXPECT_TRUE(Enthaelt(grund, "Bewehrung \"W\"")) << grund;
        EXPECT_TRUE(Enthaelt(grund, "lVerb")) << grund;
        EXPECT_EQ(ItemXml(d, "W"), vorher) << wert;
    }
}
