// The user-defined form: what it shows for each kind of shape, the outside dimensions it edits,
// and how the edited form comes back into the item, in place.
#include "calc/reinforcement/managers/bewManUser.h"
#include "calc/reinforcement/managers/BewManAufruf.h"
#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/FormularSeite.h"

#include "calc/reinforcement/BewBiegeformen.h"
#include "calc/reinforcement/BewehrungXML.h"

#include "BewManDokumente.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::string Form(XMLParser& doc)
{
    return Formular(doc, "Platte");
}

// The form's Form area.
std::string Formbereich(const std::string& form)
{
    const std::size_t a = form.find("<Bereich Name='Form'>");
    return a == std::string::npos ? "" : form.substr(a, form.find("</Bereich>", a) + 10 - a);
}

std::string Bearbeiten(XMLParser& doc, const std::vector<std::pair<std::string, std::string>>& felder)
{
    return Bearbeitet(doc, "Platte", felder);
}

// An item of shape typ with these legs (angle, length), ds 1.0.
Bewehrung Formbewehrung(const char* typ, const std::vector<std::pair<double, double>>& schenkel)
{
    std::string x = std::string("<mavrost><Bewehrungsanordnung><Bewehrung Name='F' Typ='User'><Eisen Typ='Stab' "
                                "Name='10'><Stab Typ='Längs'><Definition Name='10'><As>0.785</As><ds>1</ds>"
                                "</Definition><Biegeform Typ='") +
        typ + "'>";
    for (const auto& [w, l] : schenkel)
        x += "<Länge Typ='Gerade' Tragend='ja' Winkel='" + std::to_string(w) + "'>" + std::to_string(l) + "</Länge>";
    x += "</Biegeform></Stab></Eisen><Verlegung Typ='Einzel'><Stab>S1</Stab><Anzahl>2</Anzahl></Verlegung>"
         "</Bewehrung></Bewehrungsanordnung></mavrost>";
    XMLParser doc;
    EXPECT_TRUE(doc.SetDocumentString(x));
    Bewehrungsanordnung a;
    EXPECT_TRUE(BewehrungsanordnungFromXML(doc, a).empty());
    return a.Bewehrungen.at(0);
}

}  // namespace

TEST(bewManUser, EachShapeShowsItsOwnFieldsAndSketch)
{
    XMLParser gerade = Bauteil({Vorlagenbewehrung("DuStaDecke", "B1")}, "B1");
    const std::string g = Form(gerade);
    EXPECT_EQ(g.rfind("<BewMan><Bereich Name='Form-Position' Hilfe='BewManFormen' SVGTeile='#FormGerade'>"
                      "<Bereich Name='Form'><lA Bezeichnung='A' Einheit='cm'>50.000000</lA></Bereich>"
                      "<Bereich Name='EisenWerte'>",
                      0),
              0u)
        << g;
    EXPECT_NE(g.find("</Bereich></Bereich><Bereich Name='Verlegung' Hilfe='BewManVerlegung' SVGTeile='#Grund'>"
                     "<Bereich Name='VerlegungUser'><VerlegeAnzahl Info='Ja' Bezeichnung='Anzahl der Verlegungen'>1"
                     "</VerlegeAnzahl><Stab>S1</Stab><Typ>Reihe</Typ><Ausrichtung>mittig</Ausrichtung>"
                     "<Abstand>25.000000</Abstand><Verdrehung>0.000000</Verdrehung><Neigung>0.000000</Neigung>"
                     "<Richtung>0.000000</Richtung><vonx>0.000000</vonx><vony>0.000000</vony><vonz>0.000000</vonz>"
                     "<bisx>0.000000</bisx><bisy>0.000000</bisy><bisz>0.000000</bisz></Bereich>"
                     "<Bereich Name='Achtung'/></Bereich></BewMan>"),
              std::string::npos)
        << g;

    // A stirrup with a hook angle of 90.9 shows it whole.
    Bewehrung buegel = Vorlagenbewehrung("Schubbügel", "B2");
    buegel.Eisen->Laengs.Biegeform->SetWinkelBuegel(90.9);
    XMLParser b = Bauteil({buegel}, "B2");
    EXPECT_EQ(Formbereich(Form(b)),
              "<Bereich Name='Form'><HakenFix Bezeichnung='Haken' Einheit='cm'>10.400000</HakenFix>"
              "<HakenWinkel Bezeichnung='w' sub='H' Einheit='°'>90</HakenWinkel><Breite Bezeichnung='Breite' "
              "Einheit='cm'>50.800000</Breite><Höhe Bezeichnung='Höhe' Einheit='cm'>50.800000</Höhe></Bereich>");

    // A free shape hands its legs to the free-shape text; a shape no row knows shows an empty area.
    XMLParser frei = Bauteil({Vorlagenbewehrung("StützeLängs", "B3")}, "B3");
    const std::string f = Form(frei);
    EXPECT_NE(f.find("SVGTeile='#FormFrei'><Bereich Name='FormFrei'><Formen><Form DirTyp='Längs' Typ='Frei'>"),
              std::string::npos);
    XMLParser schlaufe = Bauteil({Vorlagenbewehrung("Konsolenschlaufen", "B4")}, "B4");
    EXPECT_EQ(Formbereich(Form(schlaufe)), "<Bereich Name='Form'></Bereich>");
}

TEST(bewManUser, AMeshShowsItsSketchAndBothStraightLengths)
{
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(kMatte));
    const std::string form = Form(doc);
    EXPECT_NE(form.find("SVGTeile='#FormMatte'><Bereich Name='Form'><lA Bezeichnung='A' Einheit='cm'>500.000000</lA>"
                        "<lB Bezeichnung='B' Einheit='cm'>215.000000</lB></Bereich>"),
              std::string::npos)
        << form;
    EXPECT_NE(form.find("<Typ>Fläche</Typ><Verdrehung>"), std::string::npos) << "neither count nor spacing";

    EXPECT_EQ(Bearbeiten(doc, {{"lA", "480"}, {"lB", "230,5"}}), "");
    const Bewehrung m = Item(doc, "M1");
    EXPECT_DOUBLE_EQ(m.Eisen->Laengs.Biegeform->GetLaenge(1), 480);
    EXPECT_DOUBLE_EQ(m.Eisen->GetQuerBiegeform()->GetLaenge(1), 230.5);
}

// Outside dimension of a leg: its length plus, per bend at its ends, min(ds/2, |tan(bend/2)| ds/2).
TEST(bewManUser, TheFormShowsOutsideDimensionsByHand)
{
    // Stirrup of the template, ds 0.8: every bend is 90 or 135 degrees, each adds ds/2 = 0.4:
    // width and height 50 + 2 x 0.4 = 50.8, hook 10 + 0.4 = 10.4 (see the fields above).

    // "41" with ds 1.0 and right-angled bends: legs 10, 20, 100, 20, 10 give 10.5, 21, 101, 21, 10.5.
    XMLParser f41 = Bauteil({Formbewehrung("41", {{180, 10}, {270, 20}, {0, 100}, {90, 20}, {180, 10}})}, "F");
    EXPECT_EQ(Formbereich(Form(f41)),
              "<Bereich Name='Form'><lA Bezeichnung='A' Einheit='cm'>10.500000</lA><lB Bezeichnung='B' "
              "Einheit='cm'>21.000000</lB><lC Bezeichnung='C' Einheit='cm'>101.000000</lC><lD Bezeichnung='D' "
              "Einheit='cm'>21.000000</lD><lE Bezeichnung='E' Einheit='cm'>10.500000</lE></Bereich>");

    // "46" with ds 1.0 and bends of 45 degrees: each adds tan(22.5) x 0.5 = 0.207107 (below ds/2):
    // A = 30.207107, B = 20 + 2 x 0.207107 = 20.414214, C = 40.414214, E = 30.207107;
    // D, the slanted leg's projection across: 20 x sin 45 = 14.142 to one decimal, 14.1.
    XMLParser f46 = Bauteil({Formbewehrung("46", {{0, 30}, {-45, 20}, {0, 40}, {45, 20}, {0, 30}})}, "F");
    EXPECT_EQ(Formbereich(Form(f46)),
              "<Bereich Name='Form'><lA Bezeichnung='A' Einheit='cm'>30.207107</lA><lB Bezeichnung='B' "
              "Einheit='cm'>20.414214</lB><lC Bezeichnung='C' Einheit='cm'>40.414214</lC><lD Bezeichnung='D' "
              "Einheit='cm'>14.100000</lD><lE Bezeichnung='E' Einheit='cm'>30.207107</lE></Bereich>");
}

TEST(bewManUser, EditedDimensionsComeBackAsStoredLengths)
{
    // A stirrup 40 wide over its outside faces stores 40 - 0.8 = 39.2; the hooks stop following ds.
    XMLParser b = Bauteil({Vorlagenbewehrung("Schubbügel", "B2")}, "B2");
    EXPECT_EQ(Bearbeiten(b, {{"Breite", "40"}, {"HakenWinkel", "135"}}), "");
    const Bewehrung s = Item(b, "B2");
    EXPECT_NEAR(s.Eisen->Laengs.Biegeform->GetLaenge(2), 39.2, 1e-9);
    EXPECT_NEAR(s.Eisen->Laengs.Biegeform->GetLaenge(1), 50, 1e-9);

    // A "46" returned with D 0 keeps a slant of projection 1.0.
    XMLParser f46 = Bauteil({Formbewehrung("46", {{0, 30}, {-45, 20}, {0, 40}, {45, 20}, {0, 30}})}, "F");
    EXPECT_EQ(Bearbeiten(f46, {{"lD", "0"}}), "");
    EXPECT_DOUBLE_EQ(Item(f46, "F").Eisen->Laengs.Biegeform->GetGeometrie46()[3], 1.0);
}

TEST(bewManUser, AMissingAreaLeavesItsPartOfTheItem)
{
    XMLParser doc = Bauteil({Vorlagenbewehrung("Schubbügel", "B2")}, "B2");
    const std::string vorher = ItemXml(doc, "B2");
    // Neither bar values nor shape nor layout: the item stays as it was, its stirrup's hooks included.
    const std::string form = "<BewMan><Bereich Name='Form-Position'/><Bereich Name='Verlegung'/></BewMan>";
    std::string fehler;
    ASSERT_TRUE(FormularSeite::Zeigen(doc, form, fehler)) << fehler;
    EXPECT_EQ(BewManDokumentAusForm(doc, "Platte"), "");
    EXPECT_EQ(ItemXml(doc, "B2"), vorher);
}

TEST(bewManUser, TheLayoutShownIsTheOneVerlIndexNamesAndOnlyTheItemChanges)
{
    Bewehrung b = Vorlagenbewehrung("DuStaDecke", "B2");
    for (double x : {10.0, 20.0}) {
        b.AddVerlegung(*b.Verlegungen.at(0).get());
        b.Verlegungen.back()->Strecke.von.x = x;
    }
    XMLParser doc = Bauteil({Vorlagenbewehrung("DuStaDecke", "B1"), b, Vorlagenbewehrung("Schubbügel", "B3")}, "B2",
                            " VerlIndex=\"2\"");
    const std::string b1 = ItemXml(doc, "B1"), b3 = ItemXml(doc, "B3");
    const std::string form = Form(doc);
    EXPECT_NE(form.find("Anzahl der Verlegungen'>3</VerlegeAnzahl>"), std::string::npos);
    EXPECT_NE(form.find("<vonx>10.000000</vonx>"), std::string::npos);

    EXPECT_EQ(Bearbeiten(doc, {{"Abstand", "12,5"}, {"Ausrichtung", "links"}, {"vonx", "11"}}), "");
    const Bewehrung neu = Item(doc, "B2");
    const auto& zweite = dynamic_cast<const BewVerlegungReihe&>(*neu.Verlegungen.at(1).get());
    EXPECT_DOUBLE_EQ(zweite.Abstand, 12.5);
    EXPECT_EQ(zweite.Ausrichtung, BewVerlegungReihe::links);
    EXPECT_DOUBLE_EQ(zweite.Strecke.von.x, 11);
    EXPECT_DOUBLE_EQ(neu.Verlegungen.at(0)->Strecke.von.x, 0);
    EXPECT_DOUBLE_EQ(neu.Verlegungen.at(2)->Strecke.von.x, 20);
    EXPECT_EQ(ItemXml(doc, "B1"), b1);
    EXPECT_EQ(ItemXml(doc, "B3"), b3);
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindElement("/mavrost/Bewehrungsanordnung/Bewehrung[2]"));
    EXPECT_EQ(doc.GetAttribute("Name"), "B2");
    EXPECT_EQ(doc.GetAttribute("Aktiv"), "Ja");
    EXPECT_EQ(doc.GetAttribute("VerlIndex"), "2");
    // The field the page marked as edited last has lost its mark.
    doc.ResetPosition();
    EXPECT_FALSE(doc.FindElement("//*[@Aktiv='Elem']"));

    // A word the layout has no code for leaves the alignment.
    EXPECT_EQ(Bearbeiten(doc, {{"Ausrichtung", "oben"}}), "");
    EXPECT_EQ(dynamic_cast<const BewVerlegungReihe&>(*Item(doc, "B2").Verlegungen.at(1).get()).Ausrichtung,
              BewVerlegungReihe::links);
}

TEST(bewManUser, WithoutALayoutToShowThereIsNoFormAndTheReasonSaysWhy)
{
    Bewehrung ohne = Vorlagenbewehrung("DuStaDecke", "B1");
    ohne.ClearVerlegungen();
    const struct {
        Bewehrung item;
        const char* verlIndex;
        const char* grund;
    } faelle[] = {
        {ohne, "", "Die Bewehrung \"B1\" hat keine Verlegung zum Zeigen (VerlIndex der aktiven Bewehrung, sie hat 0)."},
        {Vorlagenbewehrung("DuStaDecke", "B1"), " VerlIndex=\"2\"",
         "Die Bewehrung \"B1\" hat keine Verlegung Nummer \"2\" (VerlIndex der aktiven Bewehrung, sie hat 1)."},
        {Vorlagenbewehrung("DuStaDecke", "B1"), " VerlIndex=\"0\"",
         "Die Bewehrung \"B1\" hat keine Verlegung Nummer \"0\" (VerlIndex der aktiven Bewehrung, sie hat 1)."},
    };
    for (const auto& f : faelle) {
        XMLParser doc = Bauteil({f.item}, "B1", f.verlIndex);
        const BewManFormular antwort = BewManFormAusDokument(doc, "Platte");
        EXPECT_EQ(std::string(antwort.Form), "");
        EXPECT_EQ(antwort.Grund, f.grund);
    }

    // An item the arrangement lacks is named.
    XMLParser doc = Bauteil({Vorlagenbewehrung("DuStaDecke", "B1")}, "B1");
    bewManUser m;
    try {
        m.DokumentAusForm(doc, "B9", "");
        ADD_FAILURE() << "B9 was applied";
    } catch (const BewManFehler& e) {
        EXPECT_EQ(std::string(e.what()), "Die Bewehrung \"B9\" steht nicht in der Bewehrungsanordnung.");
    }
}

TEST(bewManUser, TextsOfTheItemAreEncodedInTheFormAndComeBackUnchanged)
{
    Bewehrung b = Vorlagenbewehrung("DuStaDecke", "B'1");
    b.Eisen->Liste = "A&B";
    b.Eisen->Name = "<8>";
    b.Verlegungen.at(0)->Achse.Stab = "S'1";
    XMLParser doc = Bauteil({b}, "B'1");
    const std::string form = Form(doc);
    EXPECT_NE(form.find("<EisenListe Bezeichnung='EisenListe'>A&amp;B</EisenListe>"), std::string::npos) << form;
    EXPECT_NE(form.find("<Stab>S&apos;1</Stab>"), std::string::npos) << form;
    EXPECT_EQ(Bearbeiten(doc, {}), "");
    const Bewehrung neu = Item(doc, "B'1");
    EXPECT_EQ(std::string(neu.Eisen->Liste), "A&B");
    EXPECT_EQ(std::string(neu.Eisen->Name), "<8>");
    EXPECT_EQ(std::string(neu.Verlegungen.at(0)->Achse.Stab), "S'1");
}

TEST(bewManUser, EveryTemplateComesBackFromItsUnchangedForm)
{
    for (const char* art : {"StützeLängs", "Schubbügel", "Diagonalbügel", "Haken", "StützeLängsAs_erforderlich",
                            "Konsolenschlaufen", "DuStaDecke", "DuStaRand", "DuStaPilz", "DuStaDeckeStanzDecke"}) {
        XMLParser doc = Bauteil({Vorlagenbewehrung(art, "B1")}, "B1");
        const std::string vorher = ItemXml(doc, "B1");
        EXPECT_EQ(Bearbeiten(doc, {}), "") << art;
        ExpectGleich(ItemXml(doc, "B1"), vorher, art);
    }
}
