// The data files shipped with the program: each one reads with the document engine, names its source, and holds the
// values of the standard it transcribes.
#include "platform/Daten.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

XMLParser Geladen(const std::string& name)
{
    XMLParser doc;
    const platform::DatenDatei datei = platform::DatenDateiFinden(name);
    EXPECT_TRUE(datei.fehler.empty()) << datei.fehler;
    if (datei.fehler.empty()) {
        EXPECT_TRUE(doc.Load(datei.pfad.c_str())) << name << ": " << doc.GetError();
    }
    return doc;
}

double Zahl(const std::string& text)
{
    return TextToDouble(text);
}

// The EC2 fire table as the reader walks it: kind, exposure, duration, load level, rows.
struct Zeile {
    double bmin, amin;
    int Anz;
    bool operator==(const Zeile&) const = default;
};
using Niveaus = std::map<double, std::vector<Zeile>>;
using Dauern = std::map<int, Niveaus>;
using Tabelle = std::map<std::string, Dauern>;

Tabelle LeseBrandTabelle(XMLParser& doc, const std::string& typ, std::vector<std::string>& reihenfolge)
{
    Tabelle t;
    doc.ResetPosition();
    if (!doc.FindElementWhere("/mavrost/Tabelle", "Typ", typ))
        return t;
    doc.IntoElement();
    while (doc.FindElement("BrandBeanspruchung")) {
        const std::string seite = doc.GetAttribute("Seite");
        Dauern& dauern = t[seite];
        int letzteZeit = 0;
        doc.IntoElement();
        while (doc.FindElement("BrandWerte")) {
            const int zeit = static_cast<int>(Zahl(doc.GetAttribute("Zeit")));
            if (zeit <= letzteZeit)
                reihenfolge.push_back(typ + " " + seite + ": duration " + std::to_string(zeit) + " out of order");
            letzteZeit = zeit;
            doc.IntoElement();
            while (doc.FindElement("MindestMass")) {
                std::vector<Zeile>& zeilen = dauern[zeit][Zahl(doc.GetAttribute("My"))];
                doc.IntoElement();
                while (doc.FindElement("Wert")) {
                    const Zeile z {Zahl(doc.GetAttribute("bmin")), Zahl(doc.GetAttribute("amin")),
                                   TextToInt(doc.GetAttribute("Anz"))};
                    if (!zeilen.empty() && z.bmin < zeilen.back().bmin)
                        reihenfolge.push_back(typ + " " + seite + " R" + std::to_string(zeit) + ": bmin falls");
                    zeilen.push_back(z);
                }
                doc.OutOfElement();
            }
            doc.OutOfElement();
        }
        doc.OutOfElement();
    }
    return t;
}

}  // namespace

TEST(DatenDateien, EveryFileReadsAndNamesTheStandardItTranscribes)
{
    const fs::path& ordner = platform::DatenOrdner();
    ASSERT_FALSE(ordner.empty());
    int dateien = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(ordner)) {
        if (e.path().extension() != ".xml")
            continue;
        ++dateien;
        XMLParser doc;
        ASSERT_TRUE(doc.Load(e.path().c_str())) << e.path() << ": " << doc.GetError();
        EXPECT_TRUE(doc.FindElement("/mavrost")) << e.path();
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        EXPECT_EQ(s.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 0), 0u) << e.path();
        const size_t kommentar = s.find("<!--");
        ASSERT_NE(kommentar, std::string::npos) << e.path();
        EXPECT_LT(kommentar, s.find("<mavrost")) << e.path();
        const std::string quelle = s.substr(kommentar, s.find("-->") - kommentar);
        EXPECT_TRUE(quelle.find("EN 199") != std::string::npos) << e.path() << " names no standard";
    }
    EXPECT_GE(dateien, 3);
}

TEST(DatenDateien, Ec2FireTableHoldsTheTabulatedDataOfTheStandard)
{
    XMLParser doc = Geladen("DatenBank\\Tabelle Brandfall EC2.xml");
    std::vector<std::string> fehler;
    const Tabelle stuetze = LeseBrandTabelle(doc, "Stütze", fehler);
    const Tabelle wand = LeseBrandTabelle(doc, "Wand", fehler);
    const Tabelle balken = LeseBrandTabelle(doc, "Balken", fehler);
    const Tabelle platte = LeseBrandTabelle(doc, "Platte", fehler);
    EXPECT_TRUE(fehler.empty()) << fehler.front();

    struct Anker {
        const Tabelle& tabelle;
        const char* seite;
        int zeit;
        double my;
        std::vector<Zeile> zeilen;
    } anker[] = {
        // EN 1992-1-2 Table 5.2a, columns, method A; 8 is the table's "minimum 8 bars" (R90 mu_fi 0.7 at 450/40,
        // R120 mu_fi 0.5 and 0.7, all of R180 and R240)
        {stuetze, ">1", 30, 0.7, {{200, 32, 0}, {300, 27, 0}}},
        {stuetze, ">1", 60, 0.2, {{200, 25, 0}}},
        {stuetze, ">1", 60, 0.5, {{200, 36, 0}, {300, 31, 0}}},
        {stuetze, ">1", 60, 0.7, {{250, 46, 0}, {350, 40, 0}}},
        {stuetze, ">1", 90, 0.7, {{350, 53, 0}, {450, 40, 8}}},
        {stuetze, ">1", 120, 0.2, {{250, 40, 0}, {350, 35, 0}}},
        {stuetze, ">1", 120, 0.5, {{350, 45, 8}, {450, 40, 8}}},
        {stuetze, ">1", 120, 0.7, {{350, 57, 8}, {450, 51, 8}}},
        {stuetze, ">1", 180, 0.2, {{350, 45, 8}}},
        {stuetze, ">1", 180, 0.7, {{450, 70, 8}}},
        {stuetze, ">1", 240, 0.5, {{450, 75, 8}}},
        {stuetze, "1", 60, 0.7, {{155, 25, 0}}},
        {stuetze, "1", 240, 0.7, {{295, 70, 0}}},
        // EN 1992-1-2 Table 5.4, load-bearing walls, one side / two sides exposed
        {wand, "1", 90, 0.35, {{120, 20, 0}}},
        {wand, ">1", 90, 0.7, {{170, 25, 0}}},
        {wand, ">1", 240, 0.7, {{350, 60, 0}}},
        // EN 1992-1-2 Table 5.5, simply supported beams
        {balken, ">1", 60, 0.7, {{120, 40, 0}, {160, 35, 0}, {200, 30, 0}, {300, 25, 0}}},
        {balken, ">1", 240, 0.7, {{280, 90, 0}, {350, 80, 0}, {500, 75, 0}, {700, 70, 0}}},
        // EN 1992-1-2 Table 5.8, simply supported slabs: hs and a
        {platte, "Einachsig", 60, 0.7, {{80, 20, 0}}},
        {platte, "Zweiachsig 1.5", 60, 0.7, {{80, 10, 0}}},
        {platte, "Zweiachsig 2", 60, 0.7, {{80, 15, 0}}},
        {platte, "Einachsig", 180, 0.7, {{150, 55, 0}}},
        {platte, "Zweiachsig 2", 240, 0.7, {{175, 50, 0}}},
    };
    for (const Anker& a : anker) {
        const auto s = a.tabelle.find(a.seite);
        ASSERT_NE(s, a.tabelle.end()) << a.seite;
        const auto d = s->second.find(a.zeit);
        ASSERT_NE(d, s->second.end()) << a.seite << " R" << a.zeit;
        const auto m = d->second.find(a.my);
        ASSERT_NE(m, d->second.end()) << a.seite << " R" << a.zeit << " " << a.my;
        EXPECT_EQ(m->second, a.zeilen) << a.seite << " R" << a.zeit << " " << a.my;
    }

    // Every kind covers R30 to R240 for each exposure; columns on more than one
    // side have no R240 row at mu_fi 0.7, which the standard leaves open.
    for (const Tabelle* t : {&stuetze, &wand, &balken, &platte}) {
        ASSERT_FALSE(t->empty());
        for (const auto& [seite, dauern] : *t) {
            std::vector<int> zeiten;
            for (const auto& [zeit, niveaus] : dauern)
                zeiten.push_back(zeit);
            EXPECT_EQ(zeiten, (std::vector<int> {30, 60, 90, 120, 180, 240})) << seite;
        }
    }
    EXPECT_EQ(stuetze.at(">1").at(240).count(0.7), 0u);
    EXPECT_EQ(platte.size(), 3u);
    EXPECT_EQ(balken.size(), 1u);
}

namespace {

struct Eintrag {
    std::map<std::string, double> k;  // the factors present, by element name
};

std::map<int, Eintrag> LeseStahlTabelle(XMLParser& doc, const std::string& typ)
{
    std::map<int, Eintrag> t;
    doc.ResetPosition();
    if (!doc.FindElementWhere("/mavrost/Tabelle", "Typ", typ))
        return t;
    doc.IntoElement();
    int letzte = -1;
    while (doc.FindElement("Eintrag")) {
        const int theta = static_cast<int>(Zahl(doc.GetAttribute("Theta_a")));
        EXPECT_GT(theta, letzte) << typ;
        letzte = theta;
        Eintrag& e = t[theta];
        doc.IntoElement();
        while (doc.FindElement("*"))
            e.k[doc.GetTagName()] = Zahl(doc.GetElementData());
        doc.OutOfElement();
    }
    return t;
}

}  // namespace

TEST(DatenDateien, Ec3FireTableHoldsTheReductionFactorsOfTheStandard)
{
    XMLParser doc = Geladen("DatenBank\\Tabelle Brandfall EC3.xml");
    const std::vector<int> temperaturen {20, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
    struct Anker {
        const char* typ;
        int theta;
        const char* k;
        double wert;
    } anker[] = {
        // EN 1993-1-2 Table 3.1, carbon steel
        {"Stahl", 200, "kp_Theta", 0.807},
        {"Stahl", 500, "ky_Theta", 0.78},
        {"Stahl", 500, "kp_Theta", 0.36},
        {"Stahl", 500, "kE_Theta", 0.60},
        {"Stahl", 600, "ky_Theta", 0.47},
        {"Stahl", 600, "kp_Theta", 0.18},
        {"Stahl", 600, "kE_Theta", 0.31},
        {"Stahl", 900, "kE_Theta", 0.0675},
        {"Stahl", 1200, "ky_Theta", 0},
        // EN 1993-1-2 Annex E, Table E.1, k_p0.2,theta for class 4
        {"Stahl", 500, "kp_Theta_4", 0.53},
        {"Stahl", 700, "kp_Theta_4", 0.13},
        // EN 1993-1-2 Annex C, Tables C.1 and C.2, stainless steels
        {"1.4301", 600, "k0p_Theta", 0.49},
        {"1.4301", 600, "ku_Theta", 0.58},
        {"1.4301", 600, "kE_Theta", 0.76},
        {"1.4301", 20, "k2_Theta", 0.26},
        {"1.4401", 500, "k0p_Theta", 0.63},
        {"1.4571", 700, "ku_Theta", 0.57},
        {"1.4003", 600, "k0p_Theta", 0.45},
        {"1.4462", 400, "k2_Theta", 0.28},
        {"1.4462", 1200, "k2_Theta", 0.47},
    };
    std::map<std::string, std::map<int, Eintrag>> tabellen;
    for (const char* typ : {"Stahl", "1.4301", "1.4401", "1.4571", "1.4003", "1.4462"}) {
        std::map<int, Eintrag>& t = tabellen[typ] = LeseStahlTabelle(doc, typ);
        std::vector<int> zeiten;
        for (const auto& [theta, e] : t) {
            zeiten.push_back(theta);
            // A non-zero k2 switches to the stainless formula: carbon steel has none,
            // stainless steel none of the carbon-steel factors.
            const bool rostfrei = std::string(typ) != "Stahl";
            EXPECT_EQ(e.k.count("k2_Theta"), rostfrei ? 1u : 0u) << typ << " " << theta;
            EXPECT_EQ(e.k.count("ky_Theta") + e.k.count("kp_Theta") + e.k.count("kp_Theta_4"), rostfrei ? 0u : 3u);
            EXPECT_EQ(e.k.count("kE_Theta"), 1u) << typ << " " << theta;
        }
        EXPECT_EQ(zeiten, temperaturen) << typ;
    }
    for (const Anker& a : anker) {
        const Eintrag& e = tabellen.at(a.typ).at(a.theta);
        ASSERT_EQ(e.k.count(a.k), 1u) << a.typ << " " << a.theta << " " << a.k;
        EXPECT_DOUBLE_EQ(e.k.at(a.k), a.wert) << a.typ << " " << a.theta << " " << a.k;
    }
}

TEST(DatenDateien, Ec2MaterialsHoldTheValuesOfTheStandardInKilonewtonsAndCentimetres)
{
    XMLParser doc = Geladen("DatenBank\\Materialien EC2.xml");
    struct Beton {
        const char* name;
        double fck, fctm, fctk005, Ecm;
    } betone[] = {
        // EN 1992-1-1 Table 3.1 (MPa and GPa), here in kN/cm²
        {"C12/15", 1.2, 0.16, 0.11, 2700}, {"C16/20", 1.6, 0.19, 0.13, 2900}, {"C20/25", 2.0, 0.22, 0.15, 3000},
        {"C25/30", 2.5, 0.26, 0.18, 3100}, {"C30/37", 3.0, 0.29, 0.20, 3300}, {"C35/45", 3.5, 0.32, 0.22, 3400},
        {"C40/50", 4.0, 0.35, 0.25, 3500}, {"C45/55", 4.5, 0.38, 0.27, 3600}, {"C50/60", 5.0, 0.41, 0.29, 3700},
    };
    struct Gamma {
        const char* typ;
        double beton, stahl;
    } gammas[] = {
        // EN 1992-1-1 Table 2.1N, kept by the Austrian annex; 1.0 in fire and service
        {"Gruppe B", 1.5, 1.15},        {"Außergewöhnlich", 1.2, 1.0}, {"Brand", 1.0, 1.0},
        {"Charakteristisch", 1.0, 1.0}, {"Häufig", 1.0, 1.0},          {"Quasi-ständig", 1.0, 1.0},
    };
    const auto pruefeGammaUndEta = [&](const std::string& liste, const std::string& name, bool beton) {
        for (const Gamma& g : gammas) {
            doc.ResetPosition();
            const std::string pfad =
                "/mavrost/" + liste + "/Material[@Name='" + name + "']/Gamma[@Typ='" + g.typ + "']";
            ASSERT_TRUE(doc.FindElement(pfad.c_str())) << pfad;
            EXPECT_DOUBLE_EQ(Zahl(doc.GetElementData()), beton ? g.beton : g.stahl) << pfad;
        }
        doc.ResetPosition();
        ASSERT_TRUE(doc.FindElementWhere(("/mavrost/" + liste + "/Material").c_str(), "Name", name)) << name;
        for (const char* eta : {"eta_1", "eta_2", "eta_E", "Alpha"})
            EXPECT_EQ(doc.GetAttribute(eta), "1.0") << name << " " << eta;
        EXPECT_EQ(doc.GetAttribute("Typ") == "Beton", beton) << name;
    };
    for (const Beton& b : betone) {
        pruefeGammaUndEta("Materialien", b.name, true);
        EXPECT_EQ(doc.GetAttribute("Bezeichnung"), b.name);
        EXPECT_DOUBLE_EQ(Zahl(doc.GetAttribute("fctm")), b.fctm) << b.name;
        EXPECT_DOUBLE_EQ(Zahl(doc.GetAttribute("fctk005")), b.fctk005) << b.name;
        EXPECT_DOUBLE_EQ(Zahl(doc.GetAttribute("Em")), b.Ecm) << b.name;
        ASSERT_TRUE(doc.FindChildElement("Tragsicherheit")) << b.name;
        doc.IntoElement();
        ASSERT_TRUE(doc.FindChildElement("Druck"));
        // Parabola-rectangle of EN 1992-1-1 3.1.7 up to C50/60: n 2, eps_c2 2.0, eps_cu2 3.5 per mille
        EXPECT_DOUBLE_EQ(Zahl(doc.GetChildAttribute("fk")), b.fck) << b.name;
        EXPECT_EQ(doc.GetChildAttribute("Potenz"), "2");
        EXPECT_EQ(doc.GetChildAttribute("EpsFliess"), "2.0");
        EXPECT_EQ(doc.GetChildAttribute("EpsGrenz"), "3.5");
        EXPECT_TRUE(doc.FindChildElement("Zug"));
    }
    struct Stahl {
        const char* name;
        double epsUd;  // per mille
    } staehle[] = {
        // EN 1992-1-1 3.2.7(2) and Annex C: eps_ud = 0.9 eps_uk, eps_uk 2.5 % (A) and 5.0 % (B)
        {"B550A", 22.5},
        {"B550B", 45.0},
    };
    for (const Stahl& s : staehle) {
        pruefeGammaUndEta("BewMaterialien", s.name, false);
        EXPECT_DOUBLE_EQ(Zahl(doc.GetAttribute("Em")), 20000) << s.name;
        ASSERT_TRUE(doc.FindChildElement("Tragsicherheit")) << s.name;
        doc.IntoElement();
        for (const char* zweig : {"Druck", "Zug"}) {
            ASSERT_TRUE(doc.FindChildElement(zweig)) << s.name;
            EXPECT_DOUBLE_EQ(Zahl(doc.GetChildAttribute("fk")), 55) << s.name;
            EXPECT_DOUBLE_EQ(Zahl(doc.GetChildAttribute("EpsFliess")), 2.75) << s.name;  // 55 / 20000
            EXPECT_DOUBLE_EQ(Zahl(doc.GetChildAttribute("EpsGrenz")), s.epsUd) << s.name;
        }
    }
}

TEST(DatenDateien, Ec3MaterialsHoldTheThicknessStepsAndTheAustrianPartialFactors)
{
    XMLParser doc = Geladen("DatenBank\\Materialien EC3.xml");
    const auto wert = [&](const std::string& material, const std::string& zustand, const std::string& element) {
        doc.ResetPosition();
        const std::string pfad =
            "/mavrost/Materialien/Material[@Name='" + material + "']/Zustand[@Name='" + zustand + "']/" + element;
        EXPECT_TRUE(doc.FindElement(pfad.c_str())) << pfad;
        return Zahl(doc.GetElementData());
    };
    struct Sorte {
        const char* name;
        double fy, fu;  // kN/cm²
        const char* norm;
        double gamma, nl;
    } sorten[] = {
        // EN 1993-1-1 Table 3.1, 40 mm < t <= 80 mm; gamma_M0 = gamma_M1 = 1.00 by ÖNORM B 1993-1-1
        {"S235 40-80", 21.5, 36, "1993-1-1", 1.0, 0},
        {"S355 40-80", 33.5, 47, "1993-1-1", 1.0, 0},
        {"S450 40-80", 41.0, 55, "1993-1-1", 1.0, 0},
        // Table 3.1, EN 10025-3, t <= 40 mm
        {"S460N", 46, 54, "1993-1-1", 1.0, 0},
        // EN 1993-1-4 Table 2.1 (cold-rolled strip), 5.1(2), Annex C Table C.1
        {"1.4301", 23, 54, "1993-1-4", 1.1, 6},
        {"1.4401", 24, 53, "1993-1-4", 1.1, 7},
        {"1.4462", 48, 66, "1993-1-4", 1.1, 5},
    };
    for (const Sorte& s : sorten) {
        SCOPED_TRACE(s.name);
        doc.ResetPosition();
        ASSERT_TRUE(doc.FindElementWhere("/mavrost/Materialien/Material", "Name", s.name));
        EXPECT_EQ(doc.GetAttribute("Norm"), s.norm);
        for (const char* zustand : {"GZT", "GZG", "Brand"}) {
            EXPECT_EQ(wert(s.name, zustand, "fy"), s.fy) << zustand;
            EXPECT_EQ(wert(s.name, zustand, "fu"), s.fu) << zustand;
            if (s.nl > 0) {
                EXPECT_EQ(wert(s.name, zustand, "nl"), s.nl) << zustand;
            }
        }
        for (const char* typ : {"Gruppe B", "Außergewöhnlich"})
            for (const char* gamma : {"Gamma_M0", "Gamma_M1"})
                EXPECT_EQ(wert(s.name, "GZT", std::string(gamma) + "[@Typ='" + typ + "']"), s.gamma) << gamma << typ;
        // EN 1993-1-2 2.3: gamma_M,fi 1.0
        EXPECT_EQ(wert(s.name, "Brand", "Gamma_Mfi"), 1.0);
    }
}

namespace {

// Every result table the EC2 check writes: bending, detailing rules, shear, torsion,
// slab shear, end anchorage, crack control, deflection, fire, corbel, gravity wall.
const std::vector<std::string> ec2Ergebnisse {"T1",     "T1_01", "T1_02", "T1_03", "T1_04",  "T1_05",  "T1_06",
                                              "T1_07",  "T1_08", "T1_09", "T2",    "T3",     "T4",     "T4_01",
                                              "T5",     "T6",    "T7",    "T8",    "T9",     "T10",    "T11",
                                              "T12",    "T42",   "T43",   "T44",   "T70_02", "T70_03", "T70_04",
                                              "T70_05", "T14",   "T18",   "T18_0", "T18_1",  "T18_2",  "T18_3",
                                              "T18_4",  "T18_5", "T18_6", "T18_7", "T15",    "T16",    "T17",
                                              "T17_1",  "T17_2", "T17_3", "T17_4", "T17_5",  "T56_1",  "T56_2",
                                              "T56_3",  "T56_4", "T56_5", "T56_6", "T60",    "T61",    "T62",
                                              "T63"};

// The attribute of every element at an absolute path whose parent is unique.
std::vector<std::string> Namen(XMLParser& doc, const std::string& pfad, const char* attribut = "Name")
{
    std::vector<std::string> namen;
    const size_t schnitt = pfad.rfind('/');
    doc.ResetPosition();
    if (!doc.FindElement(pfad.substr(0, schnitt).c_str()))
        return namen;
    doc.IntoElement();
    while (doc.FindElement(pfad.substr(schnitt + 1).c_str()))
        namen.push_back(doc.GetAttribute(attribut));
    return namen;
}

double Faktor(XMLParser& doc, const std::string& zustand, const std::string& kombination, const std::string& lf,
              const std::string& last, const char* welcher = "Faktor")
{
    doc.ResetPosition();
    const std::string pfad = "/mavrost/Lastfälle/Kombinationen/Zustand[@Name='" + zustand + "']/Kombination[@Name='" +
        kombination + "']/LF[@Name='" + lf + "']/Last[@Name='" + last + "']";
    if (!doc.FindElement(pfad.c_str()))
        return -1;
    doc.IntoElement();
    return doc.FindElement(welcher) ? Zahl(doc.GetElementData()) : -1;
}

}  // namespace

TEST(DatenDateien, ComponentTemplatesCarryChecksDetailLevelsStatesAndCombinations)
{
    struct Vorlage {
        const char* datei;
        const char* regel;  // member kind of the construction rule
        bool brand;  // with a fire state and its check
        bool knoten;  // with nodes to check
        bool grundbau;  // with a foundation checked to EC7
    } vorlagen[] = {
        {"Träger", "Träger", true, true, false}, {"Zweifeldträger", "Träger", true, true, false},
        {"Stütze", "Stütze", true, true, false}, {"Platte", "Torvaxe", true, true, false},
        {"Wand", "Wand", true, true, false},     {"Punktfundament", "Punktfundament", false, false, true},
    };
    XMLParser materialien = Geladen("DatenBank\\Materialien EC2.xml");
    ASSERT_TRUE(materialien.FindElementWhere("/mavrost/Materialien/Material", "Name", "C30/37"));
    // The element's markup without the white space that follows it.
    const auto markup = [](const XMLParser& d) {
        std::string s = d.GetElemXml();
        return s.erase(s.find_last_not_of(" \n") + 1);
    };
    const std::string c3037 = markup(materialien);

    for (const Vorlage& v : vorlagen) {
        SCOPED_TRACE(v.datei);
        XMLParser doc = Geladen(std::string("Vorlagen\\Bauteile\\") + v.datei + ".xml");

        // Every result table named once, each in a group of level 1.
        std::vector<std::string> tabellen = Namen(doc, "/mavrost/TeilNachweise/TeilNachweis");
        EXPECT_EQ(tabellen, ec2Ergebnisse);
        const std::vector<std::string> stufe1 =
            Namen(doc, "/mavrost/TeilNachweise/Detailstufen/Detailstufe[@Wert='1']/Gruppe");
        const std::vector<std::string> stufe3 =
            Namen(doc, "/mavrost/TeilNachweise/Detailstufen/Detailstufe[@Wert='3']/Gruppe");
        EXPECT_FALSE(stufe3.empty());
        std::vector<std::string> inGruppen, grundbau;
        for (const std::string& g : stufe1) {
            doc.ResetPosition();
            ASSERT_TRUE(doc.FindElementWhere("/mavrost/TeilNachweise/Gruppen/Gruppe", "Name", g)) << g;
            doc.IntoElement();
            if (g == "Grundbau") {
                // One result per foundation table, so each table's governing case is shown.
                while (doc.FindElement("Teilergebnis")) {
                    grundbau.push_back(doc.GetAttribute("Name"));
                    doc.IntoElement();
                    std::vector<std::string> kriterien;
                    while (doc.FindElement("Kriterium"))
                        kriterien.push_back(doc.GetAttribute("Name"));
                    EXPECT_EQ(kriterien, (std::vector<std::string> {"Zustand", grundbau.back()}));
                    doc.OutOfElement();
                }
                continue;
            }
            ASSERT_TRUE(doc.FindElement("Teilergebnis")) << g;
            EXPECT_FALSE(doc.GetAttribute("Bezeichnung").empty()) << g;
            doc.IntoElement();
            std::vector<std::string> kriterien;
            while (doc.FindElement("Kriterium"))
                kriterien.push_back(doc.GetAttribute("Name"));
            ASSERT_GE(kriterien.size(), 4u) << g;
            EXPECT_EQ(std::vector<std::string>(kriterien.begin(), kriterien.begin() + 3),
                      (std::vector<std::string> {"Stab", "Pos", "Zustand"}));
            inGruppen.insert(inGruppen.end(), kriterien.begin() + 3, kriterien.end());
        }
        EXPECT_EQ(inGruppen, ec2Ergebnisse);
        const std::vector<std::string> ec7Tabellen {"T101", "T102", "T103", "T104", "T105", "T106", "T107",
                                                    "T108", "T109", "T110", "T111", "T112", "T113", "T114"};
        EXPECT_EQ(grundbau, v.grundbau ? ec7Tabellen : std::vector<std::string> {});
        for (const std::string& g : stufe3)
            EXPECT_NE(std::find(stufe1.begin(), stufe1.end(), g), stufe1.end()) << g;
        doc.ResetPosition();
        ASSERT_TRUE(doc.FindElementWhere("/mavrost/TeilNachweise/TeilNachweis", "Name", "T17_4"));
        EXPECT_EQ(doc.GetAttribute("Analyse"), "Nein");  // geometry a reinforcement search cannot change

        // Check definitions and the places that take them.
        doc.ResetPosition();
        ASSERT_TRUE(
            doc.FindElement("/mavrost/Nachweise[@Name='EC2']/Zustand[@Name='GZT']/Nachweis[@Typ='BiegeSchub']"));
        EXPECT_EQ(doc.GetAttribute("Kombination"), "GZT");
        doc.ResetPosition();
        EXPECT_EQ(doc.FindElement("/mavrost/Nachweise[@Name='EC2']/Zustand[@Name='Brand']/Nachweis[@Typ='Geometrie']"),
                  v.brand);
        EXPECT_EQ(Namen(doc, "/mavrost/Stäbe", "Nachweise"), std::vector<std::string> {"EC2"});
        EXPECT_EQ(Namen(doc, "/mavrost/Knoten", "Nachweise"),
                  v.knoten ? std::vector<std::string> {"EC2"} : std::vector<std::string> {});
        EXPECT_EQ(Namen(doc, "/mavrost/Grundbau", "Nachweise"),
                  v.grundbau ? std::vector<std::string> {"EC7"} : std::vector<std::string> {});
        doc.ResetPosition();
        EXPECT_EQ(doc.FindElement(
                      "/mavrost/Nachweise[@Name='EC7']/Zustand[@Name='GZT']/Nachweis[@Typ='TragsicherheitEC7']"),
                  v.grundbau);
        EXPECT_EQ(Namen(doc, "/mavrost/Konstruktionsregeln/Konstruktionsregel", "Typ"),
                  std::vector<std::string> {v.regel});
        doc.ResetPosition();
        ASSERT_TRUE(doc.FindElement("/mavrost/Stäbe"));
        EXPECT_EQ(doc.GetAttribute("Konstruktionsregel"), "KR1");

        // States: a fire state is one of Typ "Brand", and its section state asks for a fire duration.
        doc.ResetPosition();
        EXPECT_EQ(doc.FindElementWhere("/mavrost/Zustände/Zustand", "Typ", "Brand"), v.brand);
        doc.ResetPosition();
        EXPECT_EQ(doc.FindElement("/mavrost/Querschnitte/Querschnitt/Zustand[@Name='Brand']/Brandschutz"), v.brand);

        // Materials are the records of the material file, unchanged.
        doc.ResetPosition();
        ASSERT_TRUE(doc.FindElementWhere("/mavrost/Materialien/Material", "Name", "C30/37"));
        EXPECT_EQ(markup(doc), c3037);

        // EN 1990 A1 with ÖNORM B 1990-1: gamma_G 1.35 / 1.0, gamma_Q 1.5; psi0, psi1, psi2 of
        // imposed load (category A) 0.7 / 0.5 / 0.3, snow below 1000 m 0.5 / 0.2 / 0, wind 0.6 / 0.2 / 0.
        struct Fall {
            const char* zustand;
            const char* kombination;
            const char* lf;
            const char* last;
            double faktor;
        } faelle[] = {
            {"GZT", "GZT", "GZT-Q", "G", 1.35},
            {"GZT", "GZT", "GZT-Q", "Q", 1.5},
            {"GZT", "GZT", "GZT-Q", "S", 0.75},
            {"GZT", "GZT", "GZT-Q", "W", 0.9},
            {"GZT", "GZT", "GZT-S", "Q", 1.05},
            {"GZT", "GZT", "GZT-W", "W", 1.5},
            {"GZG", "Charakteristisch", "Charakteristisch-S", "S", 1.0},
            {"GZG", "Charakteristisch", "Charakteristisch-S", "Q", 0.7},
            {"GZG", "Häufig", "Häufig-Q", "Q", 0.5},
            {"GZG", "Häufig", "Häufig-Q", "S", 0.0},
            {"GZG", "Häufig", "Häufig-W", "W", 0.2},
            {"GZG", "Quasi-ständig", "Quasi-ständig-Q", "Q", 0.3},
            {"GZG", "Quasi-ständig", "Quasi-ständig-Q", "G", 1.0},
        };
        for (const Fall& f : faelle)
            EXPECT_DOUBLE_EQ(Faktor(doc, f.zustand, f.kombination, f.lf, f.last), f.faktor)
                << f.kombination << " " << f.lf << " " << f.last;
        EXPECT_DOUBLE_EQ(Faktor(doc, "GZT", "GZT", "GZT-Q", "G", "FaktorMin"), 1.0);
        EXPECT_DOUBLE_EQ(Faktor(doc, "GZT", "GZT", "GZT-Q", "Q", "FaktorMin"), 0.0);
        doc.ResetPosition();
        ASSERT_TRUE(doc.FindElement("/mavrost/Lastfälle/Kombinationen/Zustand[@Name='GZT']/Kombination"));
        EXPECT_EQ(doc.GetAttribute("Typ"), "Gruppe B");
        if (v.brand) {
            EXPECT_DOUBLE_EQ(Faktor(doc, "Brand", "Brand", "Brand-Q", "Q"), 0.3);
            doc.ResetPosition();
            ASSERT_TRUE(doc.FindElement("/mavrost/Lastfälle/Kombinationen/Zustand[@Name='Brand']/Kombination"));
            EXPECT_EQ(doc.GetAttribute("Typ"), "Außergewöhnlich");
        }
    }
}

// The aluminium template: the states of the three kinds, one entry kind per check with the combination it names,
// its alloy's states and fire table as Materialien EC9.xml holds them, the section's switches, the parameter set, and
// every result table T1 to T36 in one group at level 3.
TEST(DatenDateien, AluminiumTemplateCarriesItsStatesAlloyParametersAndTables)
{
    XMLParser doc = Geladen("Vorlagen\\Bauteile\\Aluminiumstab.xml");
    EXPECT_EQ(Namen(doc, "/mavrost/Zustände/Zustand"), (std::vector<std::string> {"GZT", "GZG", "Brand"}));
    EXPECT_EQ(Namen(doc, "/mavrost/Zustände/Zustand", "Typ"), (std::vector<std::string> {"Normal", "Normal", "Brand"}));
    std::vector<std::string> typen;
    for (const char* zustand : {"GZT", "GZG", "Brand"}) {
        doc.ResetPosition();
        ASSERT_TRUE(doc.FindElementWhere("/mavrost/Nachweise/Zustand", "Name", zustand)) << zustand;
        doc.IntoElement();
        while (doc.FindElement("Nachweis")) {
            EXPECT_EQ(doc.GetAttribute("Bezeichnung"), doc.GetAttribute("Kombination"));
            const std::string kombination = doc.GetAttribute("Kombination");
            doc.SavePosition("Alu");
            EXPECT_TRUE(doc.FindElement(("/mavrost/Lastfälle/Kombinationen/Zustand[@Name='" + std::string(zustand) +
                                         "']/Kombination[@Name='" + kombination + "']")
                                            .c_str()))
                << kombination;
            doc.RestorePosition("Alu");
            typen.push_back(doc.GetAttribute("Typ"));
        }
    }
    EXPECT_EQ(typen,
              (std::vector<std::string> {"Tragsicherheit", "Auflager", "Gebrauchstauglichkeit", "Tragsicherheit"}));

    XMLParser materialien = Geladen("DatenBank\\Materialien EC9.xml");
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindElement("/mavrost/Materialien/Material"));
    const std::string name = doc.GetAttribute("Name");
    ASSERT_TRUE(materialien.FindElementWhere("/mavrost/Materialien/Material", "Name", name)) << name;
    // The record's states and fire table as the data file holds them.
    const auto inhalt = [](XMLParser& d) {
        std::string s;
        d.IntoElement();
        while (d.FindElement())
            s += d.GetElemXml();
        d.OutOfElement();
        return s;
    };
    const std::string satz = inhalt(doc);
    EXPECT_NE(satz.find("<TabBrandfall>"), std::string::npos);
    EXPECT_EQ(satz, inhalt(materialien));
    EXPECT_TRUE(doc.FindElement("/mavrost/Materialien/Material/TabBrandfall/Tabelle/Eintrag"));

    for (const char* element : {"Kaltverformt", "Geschweißt", "Anzahl"}) {
        doc.ResetPosition();
        EXPECT_TRUE(doc.FindElement(("/mavrost/Querschnitte/Querschnitt/" + std::string(element)).c_str())) << element;
    }
    for (const char* pfad :
         {"Nachweisverfahren", "Dischingerfaktor[@Hauptebene='3,1']", "kcy", "Längen/Knick[@Dir='2']",
          "Längen/Knick[@Dir='3']", "Längen/Kipp[@Dir='2']", "Längen/Kipp[@Dir='3']", "Zustand[@Name='GZT']/BDK",
          "Zustand[@Name='GZG']/ZulDurchbiegung[@Typ='Quasi-ständig']", "Zustand[@Name='GZG']/LängeDurchbiegung"}) {
        doc.ResetPosition();
        EXPECT_TRUE(doc.FindElement(("/mavrost/Parameter/Parameter/" + std::string(pfad)).c_str())) << pfad;
    }
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindElement("/mavrost/Parameter/Parameter/kcy"));
    EXPECT_EQ(Zahl(doc.GetElementData()), 1.0);

    std::vector<std::string> tabellen;
    for (const std::string& gruppe : Namen(doc, "/mavrost/TeilNachweise/Detailstufen/Detailstufe[@Wert='3']/Gruppe")) {
        doc.ResetPosition();
        ASSERT_TRUE(doc.FindElementWhere("/mavrost/TeilNachweise/Gruppen/Gruppe", "Name", gruppe)) << gruppe;
        doc.IntoElement();
        ASSERT_TRUE(doc.FindElement("Teilergebnis"));
        doc.IntoElement();
        while (doc.FindElement("Kriterium"))
            if (doc.GetAttribute("Name").front() == 'T')
                tabellen.push_back(doc.GetAttribute("Name"));
    }
    std::sort(tabellen.begin(), tabellen.end());
    std::vector<std::string> alle;
    for (int i = 1; i <= 36; ++i) {
        std::string name = "T";
        alle.push_back(name.append(std::to_string(i)));
    }
    std::sort(alle.begin(), alle.end());
    EXPECT_EQ(tabellen, alle);
}

TEST(DatenDateien, RunControlTemplatesSwitchTheStagesOfTheirComponent)
{
    struct Ablauf {
        const char* datei;
        const char* statik;
        const char* norm;
        bool mitSuche = true;
    } ablaeufe[] = {
        {"Träger Stabstatik EC2", "Stab", "EC2"},
        {"Platte FE-Statik EC2", "Fem", "EC2"},
        {"Stütze Schnittkräfte EC2", "Schnittkraft", "EC2"},
        {"Punktfundament EC7", "Grundbau", "EC7"},
        {"Schnittkräfte EC3", "Schnittkraft", "EC3"},
        {"Träger Stabstatik EC3", "Stab", "EC3"},
        {"Schnittkräfte EC9", "Schnittkraft", "EC9", false},
    };
    // Every result name of the plate statics; the design moments before the principal moments of the same Typ and
    // Dir, since the checks take the first value of a Typ and Dir.
    const std::vector<std::string> extremwerte {"MomentX",     "MomentY",      "MomentXY",    "QuerkraftX",
                                                "QuerkraftY",  "Durchbiegung", "VerdrehungX", "VerdrehungY",
                                                "Abhebekraft", "Momentxiu",    "Momentetau",  "Momentxio",
                                                "Momentetao",  "Moment1",      "Moment2",     "Phi"};
    for (const Ablauf& a : ablaeufe) {
        for (const bool suche : {false, true}) {
            if (suche && !a.mitSuche)
                continue;
            const std::string datei = std::string(a.datei) + (suche ? " Suche" : "");
            SCOPED_TRACE(datei);
            XMLParser doc = Geladen("Vorlagen\\Ablauf\\" + datei + ".xml");
            EXPECT_EQ(Namen(doc, "/mavrost/Statik", "Typ").front(), a.statik);
            EXPECT_EQ(Namen(doc, "/mavrost/Nachweise"), std::vector<std::string> {a.norm});
            doc.ResetPosition();
            EXPECT_TRUE(doc.FindElement("/mavrost/Nachweise/Nachbearbeitung"));
            doc.ResetPosition();
            EXPECT_EQ(doc.FindElement("/mavrost/Nachweise/Nachweis[@Typ='Biegung']"), std::string(a.norm) == "EC2");
            // A foundation run switches every partial check of its tables; a search without them would stop at once.
            const std::vector<std::string> ec7Teilnachweise {"KippS",         "Sohldruck", "LageS",
                                                             "GleitS",        "GleitSAn",  "GrundbruchS",
                                                             "GrundbruchSAn", "SetzungSt", "SetzungGes"};
            if (std::string(a.norm) == "EC7") {
                EXPECT_EQ(Namen(doc, "/mavrost/Nachweise/Nachweis", "Typ"), ec7Teilnachweise);
            }
            // The aluminium run switches its member checks beyond the cross-section.
            if (std::string(a.norm) == "EC9") {
                EXPECT_EQ(Namen(doc, "/mavrost/Nachweise/Nachweis", "Typ"),
                          (std::vector<std::string> {"Stabilität", "BDK", "Formänderung", "Pressung"}));
            }
            EXPECT_EQ(Namen(doc, "/mavrost/Wahldaten", "NachweisNorm"),
                      suche ? std::vector<std::string> {a.norm} : std::vector<std::string> {});
            doc.ResetPosition();
            EXPECT_EQ(doc.FindElement("/mavrost/Analyse"), suche);
            if (suche) {
                EXPECT_EQ(doc.GetAttribute("PrüfeAbbruch"), "Ja");
                doc.ResetPosition();
                EXPECT_TRUE(doc.FindElement("/mavrost/Analyse/Bewehrungen/Teilnachweise/Teilnachweis"));
            }
            std::vector<std::string> werte;
            doc.ResetPosition();
            if (doc.FindElement("/mavrost/Statik[@Typ='Auswertung']")) {
                EXPECT_EQ(doc.GetAttribute("Name"), "Extremwerte");
                doc.IntoElement();
                ASSERT_TRUE(doc.FindElement("Sk"));
                doc.IntoElement();
                while (doc.FindElement("Wert"))
                    werte.push_back(doc.GetElementData());
            }
            EXPECT_EQ(werte, std::string(a.statik) == "Fem" ? extremwerte : std::vector<std::string> {});
        }
    }
}
