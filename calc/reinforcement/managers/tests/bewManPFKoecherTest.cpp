// The pocket foundation's forms on bewman-koecherfundament.xml: a 250 x 250 x 60 plate with a pocket of
// 50 x 50 and walls of 25, 80 high (its top T = h/2 + 80 = 110 above the mid-plane); ring stirrups of ds 1
// at cover 5, standing stirrups 5 from the faces and the underside. Each written, edited and applied as the
// page does it.
#include "calc/reinforcement/managers/bewManPFKoecher.h"
#include "calc/reinforcement/managers/BewManDokument.h"

#include "BewManDokumente.h"
#include "BewManFundamentDokumente.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// The example's component with the item of that name active.
XMLParser Koecher(const std::string& aktiv)
{
    return Beispielbauteil("bewman-koecherfundament.xml", aktiv);
}

bool Enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

std::string Feld(XMLParser& doc, const std::vector<std::tuple<std::string, std::string, int>>& felder)
{
    std::string fehler;
    EXPECT_TRUE(FormularSeite::Zeigen(doc, Formular(doc, "PFKöcher"), fehler)) << fehler;
    for (const auto& [feld, wert, zeile] : felder)
        EXPECT_TRUE(FormularSeite::FeldSetzen(doc, feld, wert, zeile, fehler)) << fehler;
    return BewManDokumentAusForm(doc, "PFKöcher");
}

// The document with one text replaced.
XMLParser Ersetzt(XMLParser& doc, const std::string& alt, const std::string& neu)
{
    std::string text = doc.GetDocument();
    const std::size_t i = text.find(alt);
    EXPECT_NE(i, std::string::npos) << alt;
    if (i != std::string::npos)
        text.replace(i, alt.size(), neu);
    XMLParser d;
    EXPECT_TRUE(d.SetDocumentString(text));
    return d;
}

}  // namespace

TEST(bewManPFKoecher, NewManagerStartsFromTheBaseStateAndTheMiddleAlignment)
{
    const bewManPFKoecher m;
    const struct {
        const char* feld;
        const Ttext& wert;
        const char* erwartet;
    } texte[] = {
        {"Ausrichtung", m.Ausrichtung, "mittig"}, {"FormText", m.FormText, ""},
        {"KoecherTyp", m.KoecherTyp, ""},         {"HakenEin", m.HakenEin, ""},
        {"AktivElement", m.AktivElement, ""},     {"FormPfad", m.FormPfad, "/mavrost/BewMan"},
    };
    for (const auto& t : texte)
        EXPECT_EQ(std::string(t.wert), t.erwartet) << t.feld;

    EXPECT_EQ(m.AktivIndex, -1);
    EXPECT_EQ(m.AltGemerkt, 0);
    EXPECT_TRUE(m.AserfListe.empty());
    EXPECT_TRUE(m.AltBewMan.GetDocument().empty());

    // A new manager has read no geometry and no dialog: the cover too starts at 0.
    const double bewManPFKoecher::*reale[] = {
        &bewManPFKoecher::c1,
        &bewManPFKoecher::c2,
        &bewManPFKoecher::c3,
        &bewManPFKoecher::c4,
        &bewManPFKoecher::h,
        &bewManPFKoecher::Mass1,
        &bewManPFKoecher::Mass2,
        &bewManPFKoecher::Haken,
        &bewManPFKoecher::HakenWinkel,
        &bewManPFKoecher::WandbreiteLinks,
        &bewManPFKoecher::WandbreiteRechts,
        &bewManPFKoecher::WandbreiteVorne,
        &bewManPFKoecher::WandbreiteHinten,
        &bewManPFKoecher::LochX,
        &bewManPFKoecher::LochY,
        &bewManPFKoecher::Koecherhoehe,
        &bewManPFKoecher::Einbindetiefe,
        &bewManPFKoecher::la,
        &bewManPFKoecher::lb,
        &bewManPFKoecher::lc,
        &bewManPFKoecher::ld,
        &bewManPFKoecher::ds,
        &bewManPFKoecher::Betondeckung,
    };
    for (std::size_t i = 0; i < std::size(reale); ++i)
        EXPECT_EQ(m.*reale[i], 0.0) << "Feld " << i;
}

TEST(bewManPFKoecher, MissingZonesAreEmptyRowsInTheirPlace)
{
    const struct {
        const char* item;
        const char* zeilen;
    } faelle[] = {
        {"BüV", "B1:unten=Ein B2:mitte=Ein B3:oben=Ein "},     {"BüL", "B1:unten=Ein B2:mitte=Aus B3:oben=Ein "},
        {"BüR", "B1:unten=Aus B2:mitte=Ein B3:oben=Aus "},     {"StBüX", "B1:vorne=Ein B2:mitte=Ein B3:hinten=Ein "},
        {"StBüY", "B1:links=Ein B2:mitte=Ein B3:rechts=Ein "},
    };
    for (const auto& f : faelle) {
        XMLParser doc = Koecher(f.item);
        EXPECT_EQ(Zeilen(Formular(doc, "PFKöcher")), f.zeilen) << f.item;
    }
    // The empty middle row: spacing 25, centred, up or down; the empty outer rows count bars, like the filled ones.
    XMLParser l = Koecher("BüL");
    EXPECT_TRUE(
        Enthaelt(Formular(l, "PFKöcher"),
                 "<Bereich><head>B2:mitte</head><lAbstand Bezeichnung='s' Einheit='cm'>25.000000</lAbstand>"
                 "<lAusrichtungOU Bezeichnung='Ausr.'>mittig</lAusrichtungOU><VerlEin Ort='Head'>Aus</VerlEin>"));
    XMLParser r = Koecher("BüR");
    EXPECT_TRUE(Enthaelt(Formular(r, "PFKöcher"),
                         "<head>B1:unten</head><lAnzahl Bezeichnung='Anzahl' Einheit='Stk'>0.000000</lAnzahl>"));
}

TEST(bewManPFKoecher, ARingStirrupShowsItsCoverAndZonesFromThePocketTop)
{
    XMLParser doc = Koecher("BüV");
    const std::string form = Formular(doc, "PFKöcher");
    // Cover from the front wall: von.y - ds/2 - (c4 - LochY/2 - Wv) = -44.5 - 0.5 + 50; zone "unten" from 35 to 45:
    // c = T - bis.z = 110 - 45, b = 10, a = von.z - h/2 = 35 - 30; its 2 bars of 0.785398 cm².
    for (const char* teil :
         {">5.000000</Betondeckung>", "<Erf>1.200000</Erf><Erf>2.500000</Erf><Erf>1.400000</Erf>", ">65.000000</lVera>",
          ">10.000000</lVerb>", ">5.000000</lVerc>", ">3.141592</lAsvorh>", ">15.000000</lAbstand>"})
        EXPECT_TRUE(Enthaelt(form, teil)) << teil << "\n" << form;

    // A block (no walls above the plate): the zones hang from the plate's top, T = h/2 = 30.
    XMLParser block = Ersetzt(doc, "<Typ>Köcher</Typ>", "<Typ>Block</Typ>");
    EXPECT_TRUE(Enthaelt(Formular(block, "PFKöcher"), ">-15.000000</lVera>"));
}

TEST(bewManPFKoecher, ARingStirrupFollowsItsCoverAndTheEditedRowAddsUpToTheWallHeight)
{
    XMLParser doc = Koecher("BüV");
    // Row B2 from 10 below the top, 40 high: a = 80 - 10 - 40 = 30 (the walls' height is the total).
    ASSERT_EQ(Feld(doc, {{"Betondeckung", "4", 0}, {"lVera", "10", 2}, {"lVerb", "40", 2}}), "");
    const Bewehrung b = Item(doc, "BüV");
    EXPECT_TRUE(Enthaelt(DialogForm(doc), ">30.000000</lVerc>")) << DialogForm(doc);
    // By hand, cover 4 at the front wall: 25 - 2·4 = 17 across it, 25 + 50 + 25 - 2·4 = 92 along it; the stirrup's
    // corner at x = LochX/2 + Wr - k - ds/2 = 45.5, y = -LochY/2 - Wv + k + ds/2 = -45.5.
    const std::vector<double> m = b.Eisen->Laengs.Biegeform->GetMasseRingbuegel(1.0);
    EXPECT_NEAR(m.at(0), 17, 1e-9);
    EXPECT_NEAR(m.at(1), 92, 1e-9);
    ASSERT_EQ(b.Verlegungen.size(), 3u);
    const char* namen[] = {"unten", "mitte", "oben"};
    // z from T - a - b to T - a: unten 35 ... 45 and oben 95 ... 105 as they were, mitte 110 - 50 ... 110 - 10.
    const double z[3][2] = {{35, 45}, {60, 100}, {95, 105}};
    for (std::size_t i = 0; i < 3; ++i) {
        const BewVerlegung& v = *b.Verlegungen[i].get();
        EXPECT_EQ(std::string(v.Name), namen[i]);
        EXPECT_EQ(std::string(v.Achse.Stab), "Anschluss");
        EXPECT_NEAR(v.Strecke.von.x, 45.5, 1e-9) << i;
        EXPECT_NEAR(v.Strecke.bis.y, -45.5, 1e-9) << i;
        EXPECT_NEAR(v.Strecke.von.z, z[i][0], 1e-9) << i;
        EXPECT_NEAR(v.Strecke.bis.z, z[i][1], 1e-9) << i;
    }
    EXPECT_NEAR(b.Verlegungen[1]->GetAbstand(), 15, 1e-9);
    EXPECT_NEAR(b.Verlegungen[2]->Aserf, 1.4, 1e-9);

    // Walls 100 high: lVerb 40 with lVera 10 leaves lVerc 50.
    XMLParser hoch0 = Koecher("BüV");
    XMLParser hoch = Ersetzt(hoch0, "<Köcherhöhe>80</Köcherhöhe>", "<Köcherhöhe>100</Köcherhöhe>");
    ASSERT_EQ(Feld(hoch, {{"lVera", "10", 2}, {"lVerb", "40", 2}}), "");
    EXPECT_TRUE(Enthaelt(DialogForm(hoch), ">50.000000</lVerc>")) << DialogForm(hoch);

    // The middle zone switched on at BüL: a row of the spacing shown, aligned up; a = b = 0 spans the whole height.
    XMLParser l = Koecher("BüL");
    ASSERT_EQ(Feld(l, {{"VerlEin", "Ein", 2}, {"lAusrichtungOU", "oben", 1}, {"lVera", "0", 2}, {"lVerb", "0", 2}}),
              "");
    const Bewehrung bl = Item(l, "BüL");
    ASSERT_EQ(bl.Verlegungen.size(), 3u);
    const auto& mitte = dynamic_cast<const BewVerlegungReihe&>(*bl.Verlegungen[1].get());
    EXPECT_NEAR(mitte.Abstand, 25, 1e-9);
    EXPECT_EQ(mitte.Ausrichtung, BewVerlegungReihe::rechts) << "code 1: up";
    EXPECT_NEAR(mitte.Strecke.von.z, 30, 1e-9);
    EXPECT_NEAR(mitte.Strecke.bis.z, 110, 1e-9);
    EXPECT_NEAR(mitte.Strecke.von.x, -30.5, 1e-9) << "the left wall's stirrup stays at its place";
}

TEST(bewManPFKoecher, StirrupsGivenByTheirAreaTakeTheAreaEntered)
{
    XMLParser doc = Koecher("AsK");
    EXPECT_TRUE(Enthaelt(Formular(doc, "PFKöcher"), ">3.500000</lAserf>"));
    ASSERT_EQ(Feld(doc, {{"lAsvorh", "4,25", 0}}), "");
    const Bewehrung b = Item(doc, "AsK");
    EXPECT_NEAR(b.GetAsvorh(), 4.25, 1e-9);
    EXPECT_EQ(std::string(b.Eisen->Name), "4.25");
    EXPECT_NEAR(b.Verlegungen.at(0)->Strecke.von.z, 40, 1e-9) << "the layout stays";
}

TEST(bewManPFKoecher, TheFormsKeptOfAllItemsAreEachItemsOwn)
{
    // One manager writes every item's form in turn: BüR (the middle zone alone) after BüV shows no required areas
    // of BüV's outer zones.
    XMLParser doc = Koecher("BüV");
    bewManPFKoecher alle;
    BewManFormenMerken(alle, doc);
    for (const char* name : {"BüV", "BüL", "BüR", "StBüX", "U"}) {
        bewManPFKoecher allein;
        const std::string soll(allein.FormAusDokument(doc, name));
        alle.AltBewMan.ResetPosition();
        ASSERT_TRUE(alle.AltBewMan.FindElement("/altBewMan") && alle.AltBewMan.IntoElement() &&
                    alle.AltBewMan.FindElementWhere("Bew", "Name", name))
            << name;
        ASSERT_TRUE(alle.AltBewMan.FindChildElement("BewMan")) << name;
        EXPECT_EQ(alle.AltBewMan.GetChildElemXml(), soll) << name;
    }
}

TEST(bewManPFKoecher, ARingStirrupOfAnotherNameKeepsItsSizeAndPlace)
{
    XMLParser doc = Koecher("BüV");
    XMLParser anders = Ersetzt(doc, "Name=\"BüV\"", "Name=\"Bü9\"");
    std::string fehler;
    ASSERT_TRUE(FormularSeite::BewehrungWaehlen(anders, "Bü9", fehler)) << fehler;
    const std::vector<double> vorher = Item(anders, "Bü9").Eisen->Laengs.Biegeform->GetMasseRingbuegel(1.0);
    ASSERT_EQ(Feld(anders, {{"Betondeckung", "2", 0}, {"lVera", "20", 1}}), "");
    const Bewehrung b = Item(anders, "Bü9");
    EXPECT_EQ(b.Eisen->Laengs.Biegeform->GetMasseRingbuegel(1.0), vorher);
    EXPECT_NEAR(b.Verlegungen.at(0)->Strecke.von.x, 44.5, 1e-9);
    EXPECT_NEAR(b.Verlegungen.at(0)->Strecke.von.y, -44.5, 1e-9);
    // Row B1 with c 20 from the top: b = 80 - 20 - 5, from 110 - 75 to 110 - 20.
    EXPECT_NEAR(b.Verlegungen.at(0)->Strecke.von.z, 35, 1e-9);
    EXPECT_NEAR(b.Verlegungen.at(0)->Strecke.bis.z, 90, 1e-9);
}

TEST(bewManPFKoecher, AStandingStirrupIsBuiltFromItsDistancesToTheWallFaces)
{
    XMLParser doc = Koecher("StBüX");
    const std::string form = Formular(doc, "PFKöcher");
    // a = von.x - ds/2 - (c3 - LochX/2 - Wl) = -44.5 - 0.5 + 50; zone "vorne" a = von.y + O = -45 + 50, b 20,
    // c = 100 - 5 - 20.
    for (const char* teil : {">135</HakenWinkel>", ">Ein</HakenEin>", ">5.000000</la>", ">5.000000</lb>",
                             ">5.000000</lc>", ">5.000000</ld>", ">75.000000</lVerc>", ">10.000000</lAbstand>"})
        EXPECT_TRUE(Enthaelt(form, teil)) << teil << "\n" << form;

    ASSERT_EQ(Feld(doc, {{"HakenEin", "Aus", 0}, {"la", "6", 0}, {"ld", "10", 0}, {"lVera", "10", 1}}), "");
    const Bewehrung b = Item(doc, "StBüX");
    // By hand: over the left wall 25 - 2·6 = 13, over the right 25 - 2·5 = 15, along the bottom 100 - 11 = 89,
    // the legs 80 + 60 - (10 + 5) = 125 high, no hooks; x = -50 + 6 + 0.5.
    const std::vector<double> m = b.Eisen->Laengs.Biegeform->GetMasseStandbuegel(1.0);
    const double soll[] = {13, 15, 89, 125, 0};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(m.at(i), soll[i], 1e-9) << i;
    EXPECT_NEAR(m.at(5), 135, 1e-9);
    ASSERT_EQ(b.Verlegungen.size(), 3u);
    const BewVerlegung& vorne = *b.Verlegungen[0].get();
    EXPECT_NEAR(vorne.Strecke.von.x, -43.5, 1e-9);
    EXPECT_NEAR(vorne.Strecke.von.z, 5 + 0.5 - 30, 1e-9);
    // a 10 edited: b = 100 - 10 - 75 = 15, y from a - O = -40 to -25.
    EXPECT_NEAR(vorne.Strecke.von.y, -40, 1e-9);
    EXPECT_NEAR(vorne.Strecke.bis.y, -25, 1e-9);
    EXPECT_EQ(vorne.GetAsFaktor(), 2);
}

TEST(bewManPFKoecher, BadZonesAndAMissingPocketAreAFehlerThatChangesNothing)
{
    {
        // a 65, b 40 in B1 leave -25 for c.
        XMLParser doc = Koecher("BüV");
        const std::string vorher = ItemXml(doc, "BüV");
        EXPECT_EQ(Feld(doc, {{"lVerb", "40", 1}}),
                  "Bewehrung \"BüV\": In der Zeile B1:unten ergeben a, b, c (65.000000, 40.000000, -25.000000 cm) mit "
                  "der Summe 80.000000 cm eine negative Länge.");
        EXPECT_EQ(ItemXml(doc, "BüV"), vorher);
    }
    {
        // A block has no height above the plate to share out.
        XMLParser koecher = Koecher("BüV");
        XMLParser doc = Ersetzt(koecher, "<Typ>Köcher</Typ>", "<Typ>Block</Typ>");
        const std::string vorher = ItemXml(doc, "BüV");
        EXPECT_EQ(Feld(doc, {{"lVerb", "5", 1}}),
                  "Bewehrung \"BüV\": Die Zonen der Bewehrung \"BüV\" haben keine Länge, auf die sich die Zeile "
                  "B1:unten aufteilen ließe (Summe 0.000000 cm).");
        EXPECT_EQ(ItemXml(doc, "BüV"), vorher);
    }
    {
        XMLParser koecher = Koecher("StBüY");
        XMLParser doc = Ersetzt(koecher, "Typ=\"Köcher\"", "Typ=\"Rechteck\"");
        const BewManFormular f = BewManFormAusDokument(doc, "PFKöcher");
        EXPECT_EQ(std::string(f.Form), "");
        EXPECT_EQ(f.Grund,
                  "Das Bauteil hat keinen Köcher (/mavrost/Querschnitte/Querschnitt[@Typ='Köcher']/Zustand), "
                  "an dessen Wänden die Köcherbügel liegen.");
    }
}

// The shared foundation base is never created on its own, and managers are not copied.
static_assert(std::is_abstract_v<bewManFund>);
static_assert(!std::is_copy_constructible_v<bewManPFKoecher>);
