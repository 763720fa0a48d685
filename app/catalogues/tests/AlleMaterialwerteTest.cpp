// "GetAlleMatWerte" with the shipped catalogues and stylesheets: the named entries of each branch in the order
// material, cross-section, reinforcement, places; an empty selection; a missing stylesheet.
#include "app/catalogues/AlleMaterialwerte.h"
#include "Antworttext.h"
#include "KatalogEintraege.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const std::filesystem::path kGui = std::filesystem::path(MAVROST_SOURCE_DIR) / "gui";

XMLParser Auswahl(const std::string& gruppen)
{
    return Fixture("<mavrost>" + gruppen + "</mavrost>");
}

// The texts between each opening and the closing that follows it.
void Texte(const std::string& text, const std::string& auf, char zu, std::string& zweig)
{
    for (size_t bei = text.find(auf); bei != std::string::npos; bei = text.find(auf, bei + 1)) {
        const size_t anfang = bei + auf.size();
        zweig.append(" ").append(text, anfang, text.find(zu, anfang) - anfang);
    }
}

// Each top branch of the answer: its name and Typ, and the names of the entries in it.
std::vector<std::string> Zweige(const std::string& antwort)
{
    XMLParser d = Fixture(antwort);
    std::vector<std::string> zweige;
    d.FindElement("/mavrost");
    d.IntoElement();
    while (d.FindElement()) {
        std::string zweig = d.GetTagName();
        zweig.append(" ").append(d.GetAttribute("Typ")).append(":");
        const std::string text = d.GetElemXml();
        Texte(text, "<Name>", '<', zweig);
        Texte(text, "<Liste Bezeichnung=\"", '"', zweig);
        Texte(text, "<Ort Name=\"", '"', zweig);
        zweige.push_back(zweig);
    }
    return zweige;
}

}  // namespace

TEST(AlleMaterialwerte, TheNamedEntriesOfEachBranchInOrder)
{
    Katalogdokumente& k = Geliefert();
    const std::string vorher = k.Material().GetDocument();
    // The selection names the places before the materials: the answer keeps its own order.
    const std::string antwort =
        MatGetAlle(k,
                   Auswahl("<Gruppe><Ort Name='Hallein'/><Liste Bezeichnung='Matten'/></Gruppe>"
                           "<Gruppe><Bereich><Mat><Name>IPE 200</Name></Mat><Mat><Name>C25/30</Name></Mat></Bereich>"
                           "<Mat><Name>fehlt</Name></Mat></Gruppe>"),
                   kGui);
    // The names of the entries and of their stress-strain lines; the mesh list with its meshes.
    EXPECT_EQ(Zweige(antwort),
              (std::vector<std::string> {"Verwaltung Material: C25/30 Tragsicherheit",
                                         "Verwaltung Querschnitt: IPE 200",
                                         "Verwaltung Bewehrung: AQ50 AQ55 AQ60 AQ65 AQ70 AQ76 AQ80 AQ90 AQ100 Matten",
                                         "Bundesländer : Hallein"}))
        << antwort;
    EXPECT_EQ(k.Material().GetDocument(), vorher);
    // A named entry comes whole, with its bookkeeping: answers that read it later drop that.
    EXPECT_NE(antwort.find("<Name>IPE 200</Name><h>200</h><b>100</b>"), std::string::npos);
    EXPECT_NE(antwort.find("<Bezirk Name=\"Hallein\" Nr=\"502\""), std::string::npos);
}

TEST(AlleMaterialwerte, AnEmptySelectionAndMissingStylesheets)
{
    Katalogdokumente& k = Geliefert();
    EXPECT_EQ(Zweige(MatGetAlle(k, XMLParser(), kGui)),
              (std::vector<std::string> {"Verwaltung Material:", "Verwaltung Querschnitt:", "Verwaltung Bewehrung:",
                                         "Bundesländer :"}));
    char vorlage[] = "/tmp/mavrost-gui-XXXXXX";
    const std::filesystem::path gui = mkdtemp(vorlage);
    std::filesystem::create_directories(gui / "Ausgabe");
    // Without the picking stylesheet: only the root.
    std::filesystem::copy(kGui / "Ausgabe" / "MatEingabeAluUmw.xsl", gui / "Ausgabe");
    EXPECT_EQ(Inhalt(MatGetAlle(k, Auswahl("<Gruppe><Mat><Name>C25/30</Name></Mat></Gruppe>"), gui)), "<mavrost/>");
    // Without the preparing one the catalogue is picked from as it is.
    std::filesystem::remove(gui / "Ausgabe" / "MatEingabeAluUmw.xsl");
    std::filesystem::copy(kGui / "Ausgabe" / "GetMatfromVerw.xsl", gui / "Ausgabe");
    EXPECT_EQ(Zweige(MatGetAlle(k, Auswahl("<Gruppe><Mat><Name>C25/30</Name></Mat></Gruppe>"), gui)).front(),
              "Verwaltung Material: C25/30 Tragsicherheit");
    std::filesystem::remove_all(gui);
}
