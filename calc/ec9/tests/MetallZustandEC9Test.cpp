// The aluminium materials: the record file against the catalogue and EN 1999-1-1 Table 3.2b, and
// the reader's defaults and refusals.
#include "calc/ec9/MetallZustandEC9.h"

#include "calc/ec9/tests/AluminiumFixture.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

std::map<std::string, std::string> Nummern(XMLParser& k, const char* liste, const char* eintrag)
{
    std::map<std::string, std::string> n;
    k.ResetPosition();
    EXPECT_TRUE(k.FindElement((std::string("/mavrost/Verwaltung/Gruppe/Bereich[@Norm='EC9']/") + liste).c_str()));
    k.IntoElement();
    while (k.FindElement(eintrag)) {
        k.IntoElement();
        const std::string name = k.FindFirstElementData("Name");
        n[k.FindFirstElementData("Nr")] = name;
        k.OutOfElement();
    }
    return n;
}

TEST(MaterialienEC9, StimmenMitDemKatalogUeberein)
{
    XMLParser katalog, datei;
    ASSERT_TRUE(katalog.Load(MAVROST_DATA_DIR "/DatenBank/mavrBasisMaterialDaten.xml")) << katalog.GetError();
    ASSERT_TRUE(datei.Load(MAVROST_DATA_DIR "/DatenBank/Materialien EC9.xml")) << datei.GetError();
    const auto legierungen = Nummern(katalog, "Legierungen", "Legierung");
    const auto formen = Nummern(katalog, "Formen", "Form");
    const auto zustaende = Nummern(katalog, "Zustände", "Zustand");
    // The catalogue's rows by alloy, temper, forms and thickness range.
    std::map<std::string, std::map<std::string, std::string>> zeilen;
    katalog.ResetPosition();
    ASSERT_TRUE(katalog.FindElement("/mavrost/Verwaltung/Gruppe/Bereich[@Norm='EC9']/Sektion"));
    katalog.IntoElement();
    while (katalog.FindElement("Mat")) {
        std::map<std::string, std::string> w;
        katalog.IntoElement();
        while (katalog.FindElement())
            w[katalog.GetTagName()] = katalog.GetElementData();
        katalog.OutOfElement();
        std::string f;
        for (size_t von = 0; von <= w["Form"].size();) {
            const size_t bis = std::min(w["Form"].find(',', von), w["Form"].size());
            f += (f.empty() ? "" : "/") + formen.at(w["Form"].substr(von, bis - von));
            von = bis + 1;
        }
        zeilen[legierungen.at(w["Name"]) + " " + zustaende.at(w["Zustand"]) + " " + f + " " + w["tmin"] + "-" +
               w["tmax"]] = w;
    }
    ASSERT_EQ(zeilen.size(), 23u);
    int gemeinsam = 0;
    std::set<std::string> ungeprueft;
    ASSERT_TRUE(datei.FindElement("/mavrost/Materialien"));
    datei.IntoElement();
    while (datei.FindElement("Material")) {
        const std::string name = datei.GetAttribute("Name");
        SCOPED_TRACE(name);
        EXPECT_EQ(datei.GetAttribute("Norm"), "1999-1-1");
        if (datei.GetAttribute("Geprüft") == "nein")
            ungeprueft.insert(datei.GetAttribute("Legierung"));
        datei.IntoElement();
        int zustandszahl = 0;
        while (datei.FindElement("Zustand")) {
            ++zustandszahl;
            datei.IntoElement();
            const auto zahl = [&datei](const char* n) { return TextToDouble(datei.FindFirstElementData(n)); };
            EXPECT_EQ(zahl("E_Modul"), 7000);
            EXPECT_EQ(zahl("v"), 0.3);
            EXPECT_EQ(zahl("alpha"), 23e-6);
            EXPECT_NEAR(zahl("pohaz"), zahl("fohaz") / zahl("fo"), 0.005 + 1e-9);
            EXPECT_NEAR(zahl("puhaz"), zahl("fuhaz") / zahl("fu"), 0.005 + 1e-9);
            const auto it = zeilen.find(name);
            if (it != zeilen.end()) {
                ++gemeinsam;
                for (const char* kn : {"fo", "fu", "fohaz", "fuhaz"})
                    EXPECT_NEAR(10 * zahl(kn), TextToDouble(it->second.at(kn)), 1e-9) << kn;
                for (const char* w : {"A", "pohaz", "puhaz", "np"})
                    EXPECT_EQ(zahl(w), TextToDouble(it->second.at(w))) << w;
                EXPECT_EQ(datei.FindFirstElementData("BC"), it->second.at("BC"));
            }
            datei.OutOfElement();
        }
        EXPECT_EQ(zustandszahl, 3);
        datei.OutOfElement();
    }
    EXPECT_EQ(gemeinsam, 3 * 23);
    EXPECT_EQ(ungeprueft, (std::set<std::string> {"EN AW-5083", "EN AW-6082", "EN AW-7020"}));
}

TEST(MaterialienEC9, HandzeileDerTabelle32b)
{
    // EN 1999-1-1 Table 3.2b: EN AW-6060 T6, EP/ET/ER/B, t <= 15 mm: fo 140, fu 170, HAZ 60 / 100,
    // ρ 0.43 / 0.59, class A, np 24.
    XMLParser datei, doc;
    ASSERT_TRUE(datei.Load(MAVROST_DATA_DIR "/DatenBank/Materialien EC9.xml"));
    ASSERT_TRUE(datei.FindElement("/mavrost/Materialien"));
    ASSERT_TRUE(doc.SetDocumentString(
        "<mavrost><Lastfälle><Kombinationen><Zustand Name='GZT'><Kombination Name='K' Typ='Gruppe B'/></Zustand>"
        "</Kombinationen></Lastfälle>" +
        datei.GetElemXml() + "</mavrost>"));
    const MetallZustandEC9 w = LeseMaterialEC9(doc, "EN AW-6060 T6 EP/ET/ER/B 0-15", "GZT", "K");
    EXPECT_EQ(w.Fehler, "");
    EXPECT_EQ(w.fo, 14);
    EXPECT_EQ(w.fu, 17);
    EXPECT_EQ(w.fohaz, 6);
    EXPECT_EQ(w.fuhaz, 10);
    EXPECT_EQ(w.pohaz, 0.43);
    EXPECT_EQ(w.puhaz, 0.59);
    EXPECT_EQ(w.BC, "A");
    EXPECT_EQ(w.np, 24);
    EXPECT_EQ(w.Gamma_M1, 1.1);
    EXPECT_EQ(w.Gamma_M2, 1.25);
    EXPECT_EQ(LeseMaterialEC9(doc, "EN AW-6060 T6 EP/ET/ER/B 0-15", "Brand", "K").Gamma_Mfi, 1.0);
}

// The fire tables of the alloys EN 1999-1-2 Table 1 lists: k_o,θ at 20 … 350 °C (400 °C interpolated to 550 °C),
// E_al,θ 70000 … 28000 N/mm² (3.2.2); the alloys it does not list carry none.
TEST(MaterialienEC9, BrandfalltabellenNachEN1999_1_2)
{
    const double theta[] = {20, 100, 150, 200, 250, 300, 350, 400, 550};
    const double eal[] = {70000, 67900, 65100, 60200, 54600, 47600, 37800, 28000, 0};
    struct Legierung {
        const char* anfang;
        int saetze;
        double k[9];
    };
    const Legierung legierungen[] = {
        {"EN AW-6082 T6 ", 2, {1, .97, .88, .75, .53, .30, .14, .105, 0}},
        {"EN AW-6063 T6 ", 2, {1, .91, .84, .71, .38, .19, .09, .0675, 0}},
        {"EN AW-6061 T6 ", 1, {1, .95, .91, .79, .55, .31, .10, .075, 0}},
        {"EN AW-5083 O/H111 ", 1, {1, 1, .98, .90, .75, .40, .22, .165, 0}},
        {"EN AW-6060 ", 0, {}},
        {"EN AW-7020 ", 0, {}},
    };
    XMLParser datei;
    ASSERT_TRUE(datei.Load(MAVROST_DATA_DIR "/DatenBank/Materialien EC9.xml"));
    for (const Legierung& l : legierungen) {
        int saetze = 0;
        datei.ResetPosition();
        ASSERT_TRUE(datei.FindElement("/mavrost/Materialien"));
        datei.IntoElement();
        while (datei.FindElement("Material")) {
            if (datei.GetAttribute("Name").rfind(l.anfang, 0) != 0)
                continue;
            datei.IntoElement();
            if (datei.FindElement("TabBrandfall") && datei.IntoElement() && datei.FindElement("Tabelle")) {
                ++saetze;
                datei.IntoElement();
                int i = 0;
                for (; datei.FindElement("Eintrag"); ++i) {
                    ASSERT_LT(i, 9) << l.anfang;
                    EXPECT_EQ(TextToDouble(datei.GetAttribute("Theta_a")), theta[i]) << l.anfang;
                    const auto kind = [&datei](const char* name) {
                        datei.ResetChildPosition();
                        return datei.FindChildElement(name) ? TextToDouble(datei.GetChildElementData()) : -1;
                    };
                    EXPECT_NEAR(kind("ky_Theta"), l.k[i], 1e-12) << l.anfang << " " << theta[i];
                    EXPECT_EQ(kind("Eal_Theta"), eal[i]) << l.anfang << " " << theta[i];
                }
                EXPECT_EQ(i, 9) << l.anfang;
                datei.OutOfElement();
                datei.OutOfElement();
            }
            datei.OutOfElement();
        }
        EXPECT_EQ(saetze, l.saetze) << l.anfang;
    }
}

TEST(MetallZustandEC9, JederEintragBeginntBeiDenVorgaben)
{
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(AluJob("")));
    const MaterialdatenEC9 t = LeseMaterialienEC9(doc);
    // "Selten" has its own γM2; "Gruppe B" has none and takes 1.1, 1.1, 1.25, not the other's.
    const MetallZustandEC9& s = t.at("Z1|6082|S");
    EXPECT_EQ(s.Gamma_M2, 1.0);
    for (const char* k : {"Z1|6082|GZT", "Z1|6082|Anders"}) {
        const MetallZustandEC9& g = t.at(k);
        EXPECT_EQ(g.Gamma_M1, 1.1) << k;
        EXPECT_EQ(g.Gamma_M1Stabilitaet, 1.1) << k;
        EXPECT_EQ(g.Gamma_M2, 1.25) << k;
        EXPECT_EQ(g.Gamma_Mfi, 1.0) << k;
        EXPECT_NEAR(g.v, 0.3, 1e-12) << k;
        EXPECT_EQ(g.Fehler, "") << k;
    }
    // Nothing of 6082's values leaks into the sparse state.
    EXPECT_EQ(t.at("ZX|6082|GZT").fohaz, 0);
}

TEST(MetallZustandEC9, FehlendeOderFalscheWerteWerdenAbgelehnt)
{
    struct Fall {
        const char* werte;
        const char* fehler;
    };
    const Fall faelle[] = {
        {"<E_Modul>7000</E_Modul><fo>25</fo>", "hat keine Knickklasse BC"},
        {"<E_Modul>7000</E_Modul><fo>25</fo><BC>C</BC>", "hat die Knickklasse 'C'"},
        {"<E_Modul>7000</E_Modul><BC>A</BC>", "keine positive 0,2-%-Dehngrenze"},
        {"<fo>25</fo><BC>B</BC>", "keinen positiven E-Modul"},
    };
    for (const Fall& f : faelle) {
        XMLParser doc;
        ASSERT_TRUE(doc.SetDocumentString(
            AluJob("", "", std::string("<Material Name='M'><Zustand Name='Z1'>") + f.werte + "</Zustand></Material>")));
        const std::string fehler = LeseMaterialienEC9(doc).at("Z1|M|GZT").Fehler;
        EXPECT_NE(fehler.find("Das Material 'M' im Zustand 'Z1'"), std::string::npos) << fehler;
        EXPECT_NE(fehler.find(f.fehler), std::string::npos) << fehler;
    }
}

}  // namespace
