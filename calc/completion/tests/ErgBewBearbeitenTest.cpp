// The arrangement edits: copying an item as a further layer, deleting one, removing the selection parameters.
#include "calc/completion/ErgBewBearbeiten.h"
#include "calc/completion/Ergaenzungen.h"
#include "calc/completion/tests/BewDokument.h"
#include "calc/completion/tests/ErgDokument.h"
#include "calc/completion/tests/ErgaenzungsDokument.h"

#include <gtest/gtest.h>

#include <string>

using namespace bewtest;

namespace {

Lage Unten(double aserf, int anzahl = 2)
{
    return {{0, -10, -20}, {0, 10, -20}, anzahl, "S1", aserf};
}

Bewehrungsanordnung Gelesen(ArbeitsXML& pass)
{
    Bewehrungsanordnung a;
    EXPECT_TRUE(BewehrungsanordnungFromXML(pass, a).empty());
    return a;
}

std::vector<double> Aserf(const Bewehrung& b)
{
    std::vector<double> a;
    for (const Besitz<BewVerlegung>& v : b.Verlegungen)
        a.push_back(v->Aserf);
    return a;
}

const std::string kStab = "<Stäbe><Stab Name='S1'/></Stäbe>";

}  // namespace

TEST(copyBew, TheCopyIsTheNextLayerUnderTheFirstFreeNameWithoutDemand)
{
    ErgaenzungsDokument doc(kStab + "<Bewehrungsanordnung>" +
                            Item("B1", "Funktion='1' Lage='1'", {Unten(2), Unten(3)}) +
                            Item("B2", "Funktion='2' Lage='1'", {Unten(1)}) +
                            "</Bewehrungsanordnung><Ergänzung Typ='kopiereBew'><Name>B1</Name></Ergänzung>");
    EXPECT_STREQ(RunErgaenzungen(doc.ablauf, doc.pass, ErgaenzungsLauf {}), "");
    const Bewehrungsanordnung a = Gelesen(doc.pass);
    ASSERT_EQ(a.Bewehrungen.size(), 3u);
    const Bewehrung& b3 = a.Bewehrungen[2];
    EXPECT_STREQ(b3.Name, "B3");
    EXPECT_EQ(b3.Lage, 2);
    EXPECT_STREQ(b3.Bezug, "B1");
    EXPECT_EQ(Aserf(b3), (std::vector<double> {0, 0}));
    // The source keeps its demand; the copy lies further inside the section.
    EXPECT_EQ(Aserf(a.Bewehrungen[0]), (std::vector<double> {2, 3}));
    EXPECT_GT(b3.Verlegungen[0]->Strecke.von.z, -20);
}

TEST(copyBew, ALinkMeshCopyHasTwoBarsPerLayout)
{
    ArbeitsXML pass =
        Arbeit(kStab + "<Bewehrungsanordnung>" + Item("M", "Funktion='12' Lage='1'", {Unten(0, 5), Unten(0, 7)}) +
               "</Bewehrungsanordnung>");
    copyBew(pass, AblaufBei("<Ergänzung><Name>M</Name></Ergänzung>"));
    const Bewehrungsanordnung a = Gelesen(pass);
    ASSERT_EQ(a.Bewehrungen.size(), 2u);
    for (const Besitz<BewVerlegung>& v : a.Bewehrungen[1].Verlegungen)
        EXPECT_EQ(v->GetAnzahl(), 2);
    EXPECT_EQ(a.Bewehrungen[0].Verlegungen[0]->GetAnzahl(), 5);
}

TEST(ArrangementEdits, ARequestWithoutNameChangesNothing)
{
    const std::string inhalt =
        kStab + "<Bewehrungsanordnung>" + Item("B1", "Funktion='1'", {Unten(2)}) + "</Bewehrungsanordnung>";
    for (auto* schritt : {copyBew, delBew}) {
        ArbeitsXML pass = Arbeit(inhalt);
        const std::string vorher = pass.GetDocument();
        schritt(pass, AblaufBei("<Ergänzung Typ='x'><Nam>B1</Nam></Ergänzung>"));
        EXPECT_EQ(pass.GetDocument(), vorher);
    }
}

TEST(delBew, TheDeletedDemandGoesToTheReferencedOrTheLowerLayer)
{
    const struct {
        const char* fall;
        std::string items;
        const char* weg;
        std::vector<std::string> bleiben;
        std::vector<double> aserf;  // of the first remaining item
    } faelle[] = {
        {"Bezug",
         Item("B1", "Funktion='1' Lage='1'", {Unten(2), Unten(2)}) + Item("B2", "Funktion='1' Lage='1'", {Unten(1)}) +
             Item("B3", "Funktion='1' Lage='2' Bezug='B1'", {Unten(3)}),
         "B3",
         {"B1", "B2"},
         {3.5, 3.5}},
        {"tiefere Lage",
         Item("B1", "Funktion='1' Lage='1'", {Unten(2)}) + Item("B2", "Funktion='2' Lage='1'", {Unten(1)}) +
             Item("B4", "Funktion='1' Lage='2'", {Unten(3)}),
         "B4",
         {"B1", "B2"},
         {5}},
        {"ohne Partner",
         Item("B1", "Funktion='1' Lage='1'", {Unten(2)}) + Item("B2", "Funktion='2' Lage='1'", {Unten(3)}),
         "B2",
         {"B1"},
         {2}},
        {"ohne Verlegung",
         Item("B1", "Funktion='1' Lage='1'", {Unten(2)}) + Item("B2", "Funktion='1' Lage='2'", {}),
         "B2",
         {"B1", "B2"},
         {2}},
    };
    for (const auto& f : faelle) {
        ArbeitsXML pass = Arbeit(kStab + "<Bewehrungsanordnung>" + f.items + "</Bewehrungsanordnung>");
        delBew(pass, AblaufBei(std::string("<Ergänzung><Name>") + f.weg + "</Name></Ergänzung>"));
        const Bewehrungsanordnung a = Gelesen(pass);
        std::vector<std::string> namen;
        for (const Bewehrung& b : a.Bewehrungen)
            namen.push_back(static_cast<const char*>(b.Name));
        EXPECT_EQ(namen, f.bleiben) << f.fall;
        ASSERT_FALSE(a.Bewehrungen.empty());
        EXPECT_EQ(Aserf(a.Bewehrungen[0]), f.aserf) << f.fall;
    }
}

TEST(delBew, DeletingTheOnlyItemLeavesAnEmptyArrangement)
{
    ArbeitsXML pass =
        Arbeit(kStab + "<Bewehrungsanordnung>" + Item("B1", "Funktion='1'", {Unten(2)}) + "</Bewehrungsanordnung>");
    delBew(pass, AblaufBei("<Ergänzung><Name>B1</Name></Ergänzung>"));
    EXPECT_EQ(AlleBei(pass, "/mavrost/Bewehrungsanordnung", "Bewehrungsanordnung"),
              std::vector<std::string> {"<Bewehrungsanordnung></Bewehrungsanordnung>"});
}

TEST(WahlParamLoeschen, RemovesTheFirstSelectionParametersOfEveryItem)
{
    ArbeitsXML pass = Arbeit("<Bewehrungsanordnung><Bewehrung Name='A'><WahlParam>1</WahlParam><WahlParam>2</WahlParam>"
                             "</Bewehrung><Bewehrung Name='B'><WahlParam/></Bewehrung><Bewehrung Name='C'/>"
                             "</Bewehrungsanordnung>");
    EXPECT_FALSE(WahlParamLoeschen(pass));
    EXPECT_EQ(AlleBei(pass, "/mavrost/Bewehrungsanordnung", "Bewehrungsanordnung"),
              std::vector<std::string> {"<Bewehrungsanordnung><Bewehrung Name='A'><WahlParam>2</WahlParam></Bewehrung>"
                                        "<Bewehrung Name='B'></Bewehrung><Bewehrung Name='C'/></Bewehrungsanordnung>"});
    ArbeitsXML ohne = Arbeit("<Stäbe/>");
    const std::string vorher = ohne.GetDocument();
    EXPECT_FALSE(WahlParamLoeschen(ohne));
    EXPECT_EQ(ohne.GetDocument(), vorher);
}
