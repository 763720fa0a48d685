// The answers ignore the bookkeeping of the shipped catalogues: every answer over every shipped entry is the same
// text whether the entries carry Quelle and Geprüft or not, and no answer repeats them; none parses anything.
#include "KatalogEintraege.h"
#include "app/catalogues/BewehrungsAntworten.h"
#include "app/catalogues/HolzAntworten.h"
#include "app/catalogues/MaterialAntworten.h"
#include "app/catalogues/OrteAntworten.h"
#include "app/catalogues/QuerschnittAntworten.h"
#include "app/catalogues/StahlAntworten.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Drops every ` name="…"` attribute of that name (std::regex trips GCC 12's uninitialised warnings under -O1).
std::string OhneAttribut(std::string text, const std::string& name)
{
    const std::string anfang = " " + name + "=\"";
    for (size_t pos = text.find(anfang); pos != std::string::npos; pos = text.find(anfang, pos)) {
        const size_t ende = text.find('"', pos + anfang.size());
        text.erase(pos, ende == std::string::npos ? std::string::npos : ende + 1 - pos);
    }
    return text;
}

XMLParser OhneBuchfuehrung(const XMLParser& katalog)
{
    XMLParser ohne;
    EXPECT_TRUE(ohne.SetDocumentString(OhneAttribut(OhneAttribut(katalog.GetDocument(), "Quelle"), "Geprüft")));
    EXPECT_EQ(ohne.GetDocument().find("Quelle="), std::string::npos);
    return ohne;
}

// The names of the entries below the levels, as the catalogue tests collect them.
std::vector<std::string> Namen(XMLParser& katalog, const std::vector<std::string>& stufen)
{
    std::vector<std::string> namen;
    for (const KatalogEintrag& e : EintraegeUnter(KatalogEintraege(katalog), stufen))
        namen.push_back(e.Name());
    return namen;
}

using Antworten = std::function<std::vector<std::string>(XMLParser&)>;

void GleichOhneBuchfuehrung(XMLParser& katalog, const Antworten& antworten)
{
    XMLParser ohne = OhneBuchfuehrung(katalog);
    // Answers build their documents without parsing and never parse a catalogue again.
    const size_t vorher = CMarkupSTL::ParsedBytes();
    const std::vector<std::string> mit = antworten(katalog);
    EXPECT_EQ(CMarkupSTL::ParsedBytes(), vorher);
    const std::vector<std::string> ohneAntworten = antworten(ohne);
    ASSERT_EQ(mit.size(), ohneAntworten.size());
    for (size_t i = 0; i < mit.size(); ++i) {
        EXPECT_EQ(mit[i], ohneAntworten[i]);
        EXPECT_EQ(mit[i].find("Quelle"), std::string::npos) << mit[i];
        EXPECT_EQ(mit[i].find("Geprüft"), std::string::npos) << mit[i];
    }
}

TEST(AntwortenOhneQuelle, Materials)
{
    XMLParser& material = Geliefert().Material();
    const std::vector<std::string> beton = Namen(material, {"Bereich EC2", "Sektion Beton"});
    const std::vector<std::string> stahl = Namen(material, {"Sektion Stahl"});
    const std::vector<std::string> nichtrostend = Namen(material, {"Sektion StahlNR"});
    ASSERT_EQ(beton.size(), 14u);
    GleichOhneBuchfuehrung(material, [&](XMLParser& k) {
        return std::vector<std::string> {MatGetBoden(k),
                                         MatGetBetonkennwerteEC2(k, beton),
                                         MatGetAluGuete(k, "Strangpressprofil"),
                                         MatGetAlu(k, "EN AW-6082", "EP,ET,ER/B", "T6", "", ""),
                                         MatGetAlu(k, "EN AW-6063", "EP,ET,ER/B", "T6", "", ""),
                                         MatGetStahlbetonguetenEC2(k),
                                         MatGetStahlguetenEC2(k),
                                         MatGetStahlkennwerteEC2(k, {"B550A", "B550B"}),
                                         MatGetStahlguete(k),
                                         MatGetStahl(k, stahl),
                                         MatGetStahlNR(k, nichtrostend),
                                         MatGetHolztypen(k),
                                         MatGetHolzarten(k, "Brettschichtholz"),
                                         MatGetHolzkennwerte(k, {"Vollholz", "Brettschichtholz", "Brettschichtholz"},
                                                             {"Nadelholz", "homogen", "kombiniert"}, {})};
    });
}

TEST(AntwortenOhneQuelle, SectionsAndBuildUps)
{
    XMLParser& querschnitt = Geliefert().Querschnitt();
    // Every series by its profile type.
    std::vector<std::pair<std::string, std::string>> reihen;
    querschnitt.ResetPosition();
    ASSERT_TRUE(querschnitt.FindElement("/mavrost/Verwaltung/Gruppe/Bereich/Querschnitte/Querschnitt"));
    querschnitt.IntoElement();
    while (querschnitt.FindElement("Profile")) {
        const std::string typ = querschnitt.GetAttribute("Typ");
        querschnitt.IntoElement();
        while (querschnitt.FindElement("Profil"))
            reihen.emplace_back(typ, querschnitt.GetAttribute("Bezeichnung"));
        querschnitt.OutOfElement();
    }
    ASSERT_EQ(reihen.size(), 14u);
    GleichOhneBuchfuehrung(querschnitt, [&](XMLParser& k) {
        std::vector<std::string> antworten {MatGetBPS_Schichten(k, "C24"),
                                            MatGetBPS_Schicht(k, "C24", "160 mm 5s (40/20/40/20/40)")};
        antworten.push_back(MatGetProfilTyp(k, "Stahl", "", "EC3"));
        for (const auto& [typ, reihe] : reihen) {
            antworten.push_back(MatGetProfilReihe(k, "Stahl", typ, "EC3"));
            antworten.push_back(MatGetProfilBezeichnung(k, "Stahl", typ, reihe, ""));
        }
        return antworten;
    });
}

TEST(AntwortenOhneQuelle, ReinforcementAndPlaces)
{
    const std::vector<std::string> listen = {"Bewehrungsstäbe", "Matten", "As erforderlich"};
    // Without its stylesheet "StabListenEC2" leaves the catalogue unsorted and so parses nothing.
    GleichOhneBuchfuehrung(Geliefert().Bewehrung(), [&](XMLParser& k) {
        return std::vector<std::string> {MatGetStabMatte(k, {"StabDlg", "MatteDlg", "cm2Dlg"}, listen),
                                         MatGetStablistenkennwerteEC2(k, listen), MatGetStabListenEC2(k, "")};
    });
    GleichOhneBuchfuehrung(Geliefert().Orte(), [&](XMLParser& k) {
        return std::vector<std::string> {MatGetBundesland(k), MatGetBezirke(k), MatGetOrt(k, "", "", "", ""),
                                         MatGetOrt(k, "Salzburg", "Hallein", "Hallein", "Ein"),
                                         MatGetOrt(k, "Wien", "Wien", "Wien", "Ein")};
    });
}

}  // namespace
