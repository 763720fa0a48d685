// The short jobs hold what the engineer decides and the completions of their run control write the rest: the short
// beam at each place of its long form, and the short two-span beam, column, wall, search and punching column in their
// long forms' summaries; every material of the catalogues (concrete, reinforcing steel, steel, aluminium, timber),
// every soil below the pad, every bar and mesh of the reinforcement catalogue, every steel section as the catalogue
// answers it and every cross-laminated build-up, copied into a job as it stands, runs.
#include "app/catalogues/BewehrungsAntworten.h"
#include "app/catalogues/Katalogdokumente.h"
#include "app/catalogues/QuerschnittAntworten.h"
#include "app/shell/Einzelrechnung.h"
#include "app/shell/Ergebnisstand.h"
#include "app/shell/Ergebnisuebersicht.h"
#include "app/shell/KonsolenBrowser.h"
#include "app/shell/tests/EigenerZustand.h"
#include "calc/statics/tests/Huellwert.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct KurzerAuftrag : EigenerZustand {
    KurzerAuftrag() : EigenerZustand("mavrost-kurzer-auftrag-test") { }
};

double Kindzahl(XMLParser& d, const char* name)
{
    d.ResetChildPosition();
    return d.FindChildElement(name) ? TextToDouble(d.GetChildElementData()) : std::nan("");
}

// A child value as the checks read it: 0 when it is missing.
double KindzahlOderNull(XMLParser& d, const char* name)
{
    const double w = Kindzahl(d, name);
    return std::isnan(w) ? 0 : w;
}

// A position as the checks read it: its support marks, each longitudinal bar (y, z, ds, area, length before and
// after the place, cover, the shares counted at its start and end without anchorage, in order) and the links' area
// over both legs (cm²/m).
struct Stelle {
    std::string auflagerPos;
    std::vector<std::array<double, 9>> eisen;
    double buegel = 0;
};

// The positions of member S1 by x, from the component document under /mavrost.
std::map<double, Stelle> Stellen(XMLParser& d)
{
    std::map<double, Stelle> stellen;
    d.ResetPosition();
    EXPECT_TRUE(d.FindElement("/mavrost/Stäbe/Stab") && d.IntoElement());
    while (d.FindElement("Pos")) {
        Stelle& s = stellen[std::round(TextToDouble(d.GetAttribute("x")) * 100) / 100];
        s.auflagerPos = d.GetAttribute("AuflagerPos");
        d.IntoElement();
        d.FindElement("Bewehrungen");
        d.IntoElement();
        while (d.FindElement("Bewehrung")) {
            d.IntoElement();
            while (d.FindElement("Eisen")) {
                const std::string dir = d.GetAttribute("Dir");
                if (dir == "x") {
                    std::array<double, 9> e {0,
                                             0,
                                             Kindzahl(d, "ds"),
                                             Kindzahl(d, "Asv"),
                                             0,
                                             0,
                                             Kindzahl(d, "Betondeckung"),
                                             KindzahlOderNull(d, "AsMinBeginnProzent"),
                                             KindzahlOderNull(d, "AsMinEndeProzent")};
                    d.ResetChildPosition();
                    d.IntoElement();
                    if (d.FindElement("Koord")) {
                        e[0] = Kindzahl(d, "y");
                        e[1] = Kindzahl(d, "z");
                    }
                    if (d.FindElement("Länge")) {
                        e[4] = Kindzahl(d, "vor");
                        e[5] = Kindzahl(d, "nach");
                    }
                    d.OutOfElement();
                    s.eisen.push_back(e);
                } else if (dir == "z") {
                    s.buegel += Kindzahl(d, "Asv");
                }
            }
            d.OutOfElement();
        }
        d.OutOfElement();
        d.OutOfElement();
        std::sort(s.eisen.begin(), s.eisen.end());
    }
    return stellen;
}

// The section values of a state of the first section.
std::array<double, 3> Querschnittswerte(XMLParser& d, const char* zustand)
{
    d.ResetPosition();
    EXPECT_TRUE(d.FindElement("/mavrost/Querschnitte/Querschnitt") && d.IntoElement() &&
                d.FindElementWhere("Zustand", "Name", zustand));
    return {Kindzahl(d, "A"), Kindzahl(d, "I2"), Kindzahl(d, "I3")};
}

}  // namespace

TEST_F(KurzerAuftrag, TheCompletionsWriteWhatTheLongBeamStatesAtItsPlaces)
{
    XMLParser auftrag, lang;
    ASSERT_TRUE(auftrag.SetDocumentString(DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / "ec2-traeger.xml")));
    ASSERT_TRUE(auftrag.FindElement("/mavrost/Eingabe/mavrost"));
    ASSERT_TRUE(lang.SetDocumentString(auftrag.GetElemXml()));
    const std::string kurz = DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / "ec2-traeger-kurz.xml");
    // The short job states no position, no section value but b and h, and no bar at a place.
    for (const char* fehlt : {"<Pos ", "<A>", "<I2>", "<Bewehrungen"})
        EXPECT_EQ(kurz.find(fehlt), std::string::npos) << fehlt;

    StillerBrowser browser;
    const Rechenantwort antwort = Einzelrechnung(kurz, browser);
    ASSERT_FALSE(antwort.HatFehler);
    XMLParser ergebnis;
    ASSERT_TRUE(ergebnis.SetDocumentString(antwort.Dokument));

    for (const char* zustand : {"GZT", "GZG", "Brand"}) {
        const auto soll = Querschnittswerte(lang, zustand), ist = Querschnittswerte(ergebnis, zustand);
        for (std::size_t i = 0; i < soll.size(); ++i)
            EXPECT_NEAR(ist[i], soll[i], 1e-6 * soll[i]) << zustand << " " << i;
    }
    const std::map<double, Stelle> soll = Stellen(lang), ist = Stellen(ergebnis);
    ASSERT_EQ(soll.size(), 7u);
    for (const auto& [x, s] : soll) {
        SCOPED_TRACE("x = " + std::to_string(x));
        const auto i = ist.find(x);
        ASSERT_NE(i, ist.end());
        EXPECT_EQ(i->second.auflagerPos, s.auflagerPos);
        ASSERT_EQ(i->second.eisen.size(), s.eisen.size());
        for (std::size_t n = 0; n < s.eisen.size(); ++n)
            for (std::size_t k = 0; k < s.eisen[n].size(); ++k)
                // Areas are written to three decimals in the one, four in the other.
                EXPECT_NEAR(i->second.eisen[n][k], s.eisen[n][k], 0.001) << "bar " << n << ", value " << k;
        // Ø 8 / 15 over two legs: 2 * 0.503 / 0.15 = 6.707 cm²/m, which the long form writes as 6.70.
        EXPECT_NEAR(i->second.buegel, s.buegel, 0.01);
    }
}

namespace {

// The largest utilisation of each result table at each place of member S1 (x rounded to 0.01 cm): the evaluated
// value where the table states one, else the written one.
std::map<std::pair<double, std::string>, double> Ausnutzungen(XMLParser& d)
{
    std::map<std::pair<double, std::string>, double> werte;
    d.ResetPosition();
    EXPECT_TRUE(d.FindElement("/mavrost/Stäbe/Stab") && d.IntoElement());
    while (d.FindElement("Pos")) {
        const double x = std::round(TextToDouble(d.GetAttribute("x")) * 100) / 100;
        const std::string text = d.GetElemXml();
        for (std::size_t at = text.find("<Erg "); at != std::string::npos; at = text.find("<Erg ", at + 1)) {
            XMLParser erg;
            const std::size_t ende = text.find("</Erg>", at);
            if (ende == std::string::npos || !erg.SetDocumentString(text.substr(at, ende + 6 - at)) ||
                !erg.FindElement("/Erg") || !erg.IntoElement() || !erg.FindElement("Ausnutzung"))
                continue;
            const std::string ausgewertet = erg.GetAttribute("Auswertung");
            const double wert = TextToDouble(ausgewertet.empty() ? erg.GetElementData() : ausgewertet);
            erg.OutOfElement();
            double& w = werte.try_emplace({x, erg.GetAttribute("Name")}, wert).first->second;
            w = std::max(w, wert);
        }
    }
    return werte;
}

}  // namespace

// At the places of the long form the short job gives its utilisations, the support faces included (the bars counted
// there by their anchorage, their cover in alpha_2 of the anchorage length). The two differ only in the links' area
// (6.706 against 6.70 cm²/m) and in the places between, which the deflection integrates over.
TEST_F(KurzerAuftrag, TheShortJobGivesTheLongFormsUtilisationsAtItsPlaces)
{
    std::map<std::pair<double, std::string>, double> werte[2];
    const char* jobs[] = {"ec2-traeger.xml", "ec2-traeger-kurz.xml"};
    for (int i = 0; i < 2; ++i) {
        StillerBrowser browser;
        const Rechenantwort antwort =
            Einzelrechnung(DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / jobs[i]), browser);
        ASSERT_FALSE(antwort.HatFehler) << jobs[i];
        XMLParser ergebnis;
        ASSERT_TRUE(ergebnis.SetDocumentString(antwort.Dokument));
        werte[i] = Ausnutzungen(ergebnis);
    }
    const auto& [lang, kurz] = werte;
    ASSERT_GT(lang.size(), 30u);
    for (const auto& [stelle, wert] : lang) {
        SCOPED_TRACE("x = " + std::to_string(stelle.first) + ", " + stelle.second);
        const auto i = kurz.find(stelle);
        ASSERT_NE(i, kurz.end());
        EXPECT_NEAR(i->second, wert, 2e-4);
    }
    for (const auto& [stelle, wert] : kurz) {
        const bool stelleDerLangform = lang.count({stelle.first, "T1"}) > 0;
        EXPECT_TRUE(!stelleDerLangform || lang.count(stelle)) << stelle.first << " " << stelle.second << " " << wert;
    }
}

namespace {

// A summary row with " m links"/" m rechts" cut to " m" and each run of blanks to one (no std::regex: it draws GCC 12's
// uninitialised warnings in the sanitizer build).
std::string OhneSeiteUndLeerlauf(const std::string& zeile)
{
    std::string ohneSeite;
    for (std::size_t i = 0; i < zeile.size();) {
        bool seite = false;
        for (const char* wort : {" m links", " m rechts"})
            if (zeile.compare(i, std::strlen(wort), wort) == 0) {
                ohneSeite += " m";
                i += std::strlen(wort);
                seite = true;
                break;
            }
        if (!seite)
            ohneSeite += zeile[i++];
    }
    std::string zeileNeu;
    for (const char c : ohneSeite)
        if (c != ' ' || zeileNeu.empty() || zeileNeu.back() != ' ')
            zeileNeu += c;
    return zeileNeu;
}

// The summary's rows of a job run in process, without its warnings and with each place's side left out: a long form
// states its places with both sides, where the positions completion writes sides only where the section changes.
std::vector<std::string> Zusammenfassung(const char* datei)
{
    StillerBrowser browser;
    const Rechenantwort antwort = Einzelrechnung(DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / datei), browser);
    EXPECT_FALSE(antwort.HatFehler) << datei;
    std::vector<std::string> zeilen;
    std::istringstream in(Ergebnisuebersicht(ErgebnisLesen(antwort.Dokument)));
    for (std::string zeile; std::getline(in, zeile);)
        if (zeile.rfind("Warnung", 0) != 0)
            zeilen.push_back(OhneSeiteUndLeerlauf(zeile));
    return zeilen;
}

}  // namespace

namespace {

// The summary's rows with the place left out of the rows of the table named: a tie at several places, of which the
// summary names the first, and the long form states other places than the completion writes.
std::vector<std::string> OhneStelle(std::vector<std::string> zeilen, const char* tabelle)
{
    if (!tabelle)
        return zeilen;
    const std::string name = std::string(" ") + tabelle + " ";
    for (std::string& zeile : zeilen)
        if (const std::size_t von = zeile.find(" x = ");
            zeile.find(name) != std::string::npos && von != std::string::npos)
            zeile.erase(von, zeile.find(" m", von + 5) + 2 - von);
    return zeilen;
}

}  // namespace

// Each short example, which states no bar at a place and no section value (nor positions where the statics writes
// them from the members), gives the governing results of its long form
// to the printed digits: per member and table the utilisation, its place and combination, and the verdict.
TEST_F(KurzerAuftrag, EveryShortExampleGivesTheSummaryOfItsLongForm)
{
    const struct {
        const char* lang;
        const char* kurz;
        std::vector<const char*> fehlt;
        const char* gleichstand = nullptr;
    } paare[] = {
        // T1_01 is 0.200 at every place of the field.
        {"ec2-traeger.xml", "ec2-traeger-kurz.xml", {"<Pos ", "<A>", "<I2>", "<Bewehrungen"}, "T1_01"},
        {"ec2-zweifeldtraeger.xml", "ec2-zweifeldtraeger-kurz.xml", {"<Pos ", "<A>", "<I2>", "<Bewehrungen"}},
        {"ec2-stuetze.xml", "ec2-stuetze-kurz.xml", {"<A>", "<Bewehrungen"}},
        {"ec2-wand.xml", "ec2-wand-kurz.xml", {"<A>", "<I2>", "<Bewehrungen"}},
        {"ec2-traeger-suche.xml", "ec2-traeger-suche-kurz.xml", {"<Pos ", "<A>", "<I2>"}},
        {"durchstanzen-innenstuetze.xml", "durchstanzen-innenstuetze-kurz.xml", {"<Bewehrungen", "<Koord>"}},
    };
    for (const auto& p : paare) {
        SCOPED_TRACE(p.kurz);
        const std::string kurz = DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / p.kurz);
        for (const char* fehlt : p.fehlt)
            EXPECT_EQ(kurz.find(fehlt), std::string::npos) << fehlt;
        const std::vector<std::string> lang = OhneStelle(Zusammenfassung(p.lang), p.gleichstand);
        ASSERT_GT(lang.size(), 4u);
        EXPECT_EQ(OhneStelle(Zusammenfassung(p.kurz), p.gleichstand), lang);
    }
}

namespace {

// The job with the record of its kind (element Material under liste) replaced by satz, every use of the old name
// renamed to the record's.
std::string MitSatz(std::string job, const char* liste, const std::string& alt, XMLParser& satz)
{
    const std::size_t anfang = job.find(std::string("<").append(liste).append(">"));
    const std::size_t von = job.find(std::string("<Material Name=\"").append(alt).append("\""), anfang);
    const std::size_t bis = job.find("</Material>", von) + std::string("</Material>").size();
    EXPECT_NE(anfang, std::string::npos);
    EXPECT_NE(von, std::string::npos);
    job.replace(von, bis - von, satz.GetElemXml());
    const std::string name = satz.GetAttribute("Name");
    for (const char* zeichen : {"\"", "'"}) {
        std::string von = "Material=";
        von.append(zeichen).append(alt).append(zeichen);
        std::string zu = "Material=";
        zu.append(zeichen).append(name).append(zeichen);
        for (std::size_t at = job.find(von); at != std::string::npos; at = job.find(von, at + zu.size()))
            job.replace(at, von.size(), zu);
    }
    return job;
}

}  // namespace

namespace {

std::string KindText(XMLParser& d, const char* name)
{
    d.ResetChildPosition();
    return d.FindChildElement(name) ? d.GetChildElementData() : std::string();
}

// The texts of the result's Fehler elements (the element that gathers them has none).
std::vector<std::string> FehlerTexte(const std::string& dokument)
{
    std::vector<std::string> texte;
    XMLParser d;
    if (d.SetDocumentString(dokument))
        while (d.FindElement("//Fehler"))
            if (std::string text = d.GetAttribute("Text"); !text.empty())
                texte.push_back(std::move(text));
    return texte;
}

// The job run in process: whether it ran without a Fehler, or with none but those naming `erlaubt` (a check not
// built yet, refused with that text), and wrote the result table `tabelle`.
::testing::AssertionResult LaeuftMitTabelle(const std::string& job, const char* tabelle, const char* erlaubt = nullptr)
{
    StillerBrowser browser;
    const Rechenantwort antwort = Einzelrechnung(job, browser);
    if (antwort.HatFehler) {
        const std::vector<std::string> texte = FehlerTexte(antwort.Dokument);
        const bool nurErlaubte = erlaubt && !texte.empty() &&
            std::all_of(texte.begin(), texte.end(),
                        [&](const auto& t) { return t.find(erlaubt) != std::string::npos; });
        if (!nurErlaubte)
            return ::testing::AssertionFailure() << "Fehler: " << (texte.empty() ? "" : texte.front());
        return ::testing::AssertionSuccess();
    }
    XMLParser ergebnis;
    if (!ergebnis.SetDocumentString(antwort.Dokument) ||
        !ergebnis.FindElement((std::string("//Erg[@Name='") + tabelle + "']").c_str()))
        return ::testing::AssertionFailure() << "no " << tabelle;
    return ::testing::AssertionSuccess();
}

// Replaces the first occurrence of von in text by zu.
std::string Ersetzt(std::string text, const std::string& von, const std::string& zu)
{
    const std::size_t at = text.find(von);
    EXPECT_NE(at, std::string::npos) << von;
    return at == std::string::npos ? text : text.replace(at, von.size(), zu);
}

}  // namespace

// Each bar of the catalogue's list "Bewehrungsstäbe", as the dialog's answer gives it (name, ds, As), taken for the
// short beam's bottom bars.
TEST_F(KurzerAuftrag, EveryBarOfTheCatalogueRunsInTheShortBeam)
{
    const std::string kurz = DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / "ec2-traeger-kurz.xml");
    Katalogdokumente katalog(MAVROST_DATEN);
    XMLParser antwort;
    ASSERT_TRUE(antwort.SetDocumentString(MatGetStabMatte(katalog.Bewehrung(), {"StabDlg"}, {"Bewehrungsstäbe"})));
    ASSERT_TRUE(antwort.FindElement("/mavrost/Listen/Liste") && antwort.IntoElement());
    int staebe = 0;
    while (antwort.FindElement("Eisen")) {
        const std::string name = KindText(antwort, "Name"), ds = KindText(antwort, "ds"), as = KindText(antwort, "As");
        // pi ds^2 / 4 to the catalogue's three decimals.
        EXPECT_NEAR(TextToDouble(as), std::numbers::pi * TextToDouble(ds) * TextToDouble(ds) / 4, 5e-4) << name;
        std::string job = Ersetzt(kurz, "<Eisen Name='20' Liste='Bewehrungsstäbe'",
                                  "<Eisen Name='" + name + "' Liste='Bewehrungsstäbe'");
        job = Ersetzt(job, "<Definition Name='20'><ds>2.0</ds><As>3.1416</As></Definition>",
                      "<Definition Name='" + name + "'><ds>" + ds + "</ds><As>" + as + "</As></Definition>");
        EXPECT_TRUE(LaeuftMitTabelle(job, "T1")) << name;
        ++staebe;
    }
    EXPECT_EQ(staebe, 10);
}

// Each mesh of the catalogue's list "Matten", as the dialog's answer gives it (the areas across its sheet,
// As x Breite / 100, the sheet's length and width as the definitions' bearing lengths, as a list entry sets them),
// laid as the short wall's face layer B1 in one row at the sheet's width: the wall runs to its bending check and
// every place counts the mesh's main bars with the catalogue's area per metre.
TEST_F(KurzerAuftrag, EveryMeshOfTheCatalogueRunsInTheShortWall)
{
    const std::string wand = DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / "ec2-wand-kurz.xml");
    const std::size_t von = wand.find("<Bewehrung Name='B1'");
    ASSERT_NE(von, std::string::npos);
    const std::size_t bis = wand.find("</Bewehrung>", von) + std::string("</Bewehrung>").size();
    Katalogdokumente katalog(MAVROST_DATEN);
    XMLParser antwort;
    ASSERT_TRUE(antwort.SetDocumentString(MatGetStabMatte(katalog.Bewehrung(), {"MatteDlg"}, {"Matten"})));
    ASSERT_TRUE(antwort.FindElement("/mavrost/Listen/Liste") && antwort.IntoElement());
    const auto gerade = [](const std::string& laenge, const char* lage) {
        return "<Biegeform Typ='Gerade'><Einfügepunkt>1</Einfügepunkt><Länge Typ='Gerade' Tragend='nein'>0</Länge>"
               "<Länge Typ='Gerade' Tragend='ja' Lagewinkel='" +
            std::string(lage) + "'>" + laenge + "</Länge><Länge Typ='Gerade' Tragend='nein'>0</Länge></Biegeform>";
    };
    int matten = 0;
    while (antwort.FindElement("Eisen")) {
        const std::string name = KindText(antwort, "Name"), ds = KindText(antwort, "ds"),
                          breite = KindText(antwort, "Breite");
        SCOPED_TRACE(name);
        const std::string item =
            "<Bewehrung Name='B1' Typ='Fix' Funktion='1' Konstruktiv='nein' Rand='nein' BemForm='cm2' ZugDruck='1' "
            "Lage='1' Darstellung='unten'><Eisen Name='" +
            name + "' Liste='Matten' Typ='Matte' Material='B550B'><Stab Typ='Längs'><Definition Name='" + name +
            "'><ds>" + ds + "</ds><As>" + KindText(antwort, "As") + "</As><Lagerlänge>" +
            KindText(antwort, "Lagerlänge") + "</Lagerlänge></Definition>" + gerade("420", "0") +
            "</Stab><Stab Typ='Quer'><Definition Name='" + name + "'><ds>" + KindText(antwort, "dsy") + "</ds><As>" +
            KindText(antwort, "Asy") + "</As><Lagerlänge>" + breite + "</Lagerlänge></Definition>" +
            gerade(breite, "90") + "</Stab></Eisen><Verlegung Name='V1' Typ='Reihe'><Stab>S1</Stab><Abstand>" + breite +
            "</Abstand><Strecke><von><x>-60</x><y>-50</y><z>-6.5</z></von><bis><x>-60</x><y>50</y><z>-6.5</z>"
            "</bis></Strecke></Verlegung></Bewehrung>";
        std::string job = wand;
        job.replace(von, bis - von, item);
        ASSERT_TRUE(LaeuftMitTabelle(job, "T1"));
        StillerBrowser browser;
        XMLParser ergebnis;
        ASSERT_TRUE(ergebnis.SetDocumentString(Einzelrechnung(job, browser).Dokument));
        // The catalogue's area per metre (cm²/m) of this mesh.
        XMLParser& werte = katalog.Bewehrung();
        werte.ResetPosition();
        ASSERT_TRUE(werte.FindElement("//Sektion[@Typ='Matten']") && werte.IntoElement() &&
                    werte.FindElement("Listen") && werte.IntoElement() && werte.FindElement("Liste") &&
                    werte.IntoElement());
        double proMeter = 0;
        while (werte.FindElement("Mat"))
            if (KindText(werte, "Name") == name)
                proMeter = Kindzahl(werte, "As");
        ASSERT_GT(proMeter, 0);
        const std::map<double, Stelle> stellen = Stellen(ergebnis);
        ASSERT_EQ(stellen.size(), 3u);
        for (const auto& [x, stelle] : stellen) {
            const auto matte = std::find_if(stelle.eisen.begin(), stelle.eisen.end(),
                                            [&](const auto& e) { return e[1] == -6.5 && e[2] == TextToDouble(ds); });
            ASSERT_NE(matte, stelle.eisen.end()) << x;
            EXPECT_NEAR((*matte)[3], proMeter, 5e-4) << x;
        }
        ++matten;
    }
    EXPECT_EQ(matten, 9);
}

// Each steel section of the catalogue, as the section answer gives it (cm, the torsion constants of hollow sections
// computed), in every state of the steel beam ec3-traeger.xml: it runs and writes the shear check without a Fehler,
// in class 4 (the thin angles, (b + h) / 2t > 11.5 epsilon, EN 1993-1-1 Table 5.2) on its effective section.
TEST_F(KurzerAuftrag, EverySteelSectionOfTheCatalogueRunsInTheSteelBeam)
{
    const std::string traeger = DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / "ec3-traeger.xml");
    const std::size_t von = traeger.find("<Querschnitt Name=\"IPE 300\"");
    const std::size_t bis = traeger.find("</Querschnitt>", von) + std::string("</Querschnitt>").size();
    ASSERT_NE(von, std::string::npos);
    Katalogdokumente katalog(MAVROST_DATEN);
    XMLParser& q = katalog.Querschnitt();
    struct Eintrag {
        std::string typ, reihe, name;
    };
    std::vector<Eintrag> eintraege;
    q.ResetPosition();
    ASSERT_TRUE(q.FindElement("/mavrost/Verwaltung/Gruppe/Bereich/Querschnitte") && q.IntoElement() &&
                q.FindElementWhere("Querschnitt", "Art", "Stahl") && q.IntoElement());
    while (q.FindElement("Profile")) {
        const std::string typ = q.GetAttribute("Typ");
        q.IntoElement();
        while (q.FindElement("Profil")) {
            const std::string reihe = q.GetAttribute("Bezeichnung");
            q.IntoElement();
            while (q.FindElement("Mat"))
                eintraege.push_back({typ, reihe, KindText(q, "Name")});
            q.OutOfElement();
        }
        q.OutOfElement();
    }
    ASSERT_GT(eintraege.size(), 300u);
    for (const Eintrag& e : eintraege) {
        XMLParser antwort;
        ASSERT_TRUE(antwort.SetDocumentString(MatGetProfilBezeichnung(q, "Stahl", e.typ, e.reihe, e.name)));
        ASSERT_TRUE(antwort.FindElement("/mavrost/Querschnitt")) << e.reihe << " " << e.name;
        const std::string werte = antwort.GetContent();
        std::string job = traeger;
        job.replace(von, bis - von,
                    "<Querschnitt Name=\"IPE 300\" Typ=\"" + Kodiert(e.typ) + "\" Bezeichnung=\"" + Kodiert(e.name) +
                        "\"><Zustand Name=\"GZT\">" + werte + "</Zustand><Zustand Name=\"GZG\">" + werte +
                        "</Zustand></Querschnitt>");
        EXPECT_TRUE(LaeuftMitTabelle(job, "T4")) << e.reihe << " " << e.name;
    }
}

// The 6 m beam with 30/60 and 15 kN/m live load is the short beam changed in the lines a user changes for them: the
// span, the section's height, the loads and the deflection limits; neither job states a position, a section value or
// a bar at a place, which the completions write. The arrangement's lines differ as well (bar count, lengths with the
// span, heights with the section): no completion binds a bar to the span, so its lengths are the engineer's choice.
TEST_F(KurzerAuftrag, TheSixMetreBeamDiffersFromTheShortBeamInTheLinesAUserChanges)
{
    // The lines of a job after its opening comment.
    const auto zeilen = [](const char* datei) {
        const std::string text = DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / datei);
        for (const char* fehlt : {"<Pos ", "<A>", "<I2>", "<Bewehrungen"})
            EXPECT_EQ(text.find(fehlt), std::string::npos) << datei << " " << fehlt;
        std::vector<std::string> z;
        std::istringstream in(text);
        bool kommentar = true;
        for (std::string zeile; std::getline(in, zeile);) {
            if (!kommentar)
                z.push_back(zeile);
            kommentar = kommentar && zeile.find("-->") == std::string::npos;
        }
        return z;
    };
    const std::vector<std::string> fuenf = zeilen("ec2-traeger-kurz.xml"), sechs = zeilen("ec2-traeger-6m-kurz.xml");
    ASSERT_EQ(fuenf.size(), sechs.size());
    // What may differ, each by a text the changed line holds in the 6 m job: span, section, loads, limits, and the
    // arrangement's bars.
    const std::vector<std::string> erlaubt = {"x=\"600\"",        "<h>60</h>",        "R30/60",    "<Wert x=\"0\">0.15",
                                              "<Wert x=\"600\">", "<ZulDurchbiegung", "<Anzahl>4", "Tragend='ja'>624",
                                              "<z>-26",           "<z>25.8",          "53.2</L"};
    std::size_t geaendert = 0;
    for (std::size_t i = 0; i < fuenf.size(); ++i) {
        if (fuenf[i] == sechs[i])
            continue;
        ++geaendert;
        EXPECT_TRUE(std::any_of(erlaubt.begin(), erlaubt.end(),
                                [&](const std::string& e) { return sechs[i].find(e) != std::string::npos; }))
            << "line " << i << ": " << sechs[i];
    }
    EXPECT_GT(geaendert, 10u);
}

// Every cross-laminated build-up of the catalogue copied as it stands into the cross-laminated floor in place of its
// panel, the members renamed to it: the section completion derives its net values and the floor runs to its bending
// check (T5), the wall build-ups, whose outer layers lie across the span, too (the three-layer one, with a single
// layer along the span, gets no rolling-shear check and fails the 5 m floor by far, which is a result).
TEST_F(KurzerAuftrag, EveryCrossLaminatedBuildUpOfTheCatalogueRunsInTheFloor)
{
    const std::string decke = DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / "ec5-bsp-decke.xml");
    const std::string alt = "BSP 200 5s";
    const std::size_t von = decke.find("<Querschnitt Name=\"" + alt + "\"");
    ASSERT_NE(von, std::string::npos);
    const std::size_t bis = decke.find("</Querschnitt>", von) + std::string("</Querschnitt>").size();
    XMLParser katalog;
    ASSERT_TRUE(katalog.SetDocumentString(
        DateiLesen(std::filesystem::path(MAVROST_DATEN) / "DatenBank" / "Querschnitte BSP.xml")));
    ASSERT_TRUE(katalog.FindElement("/mavrost/Querschnitte") && katalog.IntoElement());
    int aufbauten = 0;
    while (katalog.FindElement("Querschnitt")) {
        const std::string name = katalog.GetAttribute("Name");
        std::string job = decke;
        job.replace(von, bis - von, katalog.GetElemXml());
        const std::string verweis = "Querschnitt=\"" + alt + "\"", neu = "Querschnitt=\"" + Kodiert(name) + "\"";
        for (std::size_t at = job.find(verweis); at != std::string::npos; at = job.find(verweis, at + neu.size()))
            job.replace(at, verweis.size(), neu);
        EXPECT_TRUE(LaeuftMitTabelle(job, "T5")) << name;
        ++aufbauten;
    }
    EXPECT_EQ(aufbauten, 12);
}

// Every material of the catalogues copied as it stands into a job of its standard, in place of the job's own record:
// each runs and writes its standard's table. A steel whose web then needs the shear-buckling check of EN 1993-1-5,
// which is not built yet, is refused with the Fehler that names it (the duplex 1.4462 in the IPE 300). Each timber
// record carries the kmod of the templates' combinations and their bearing state, so it runs in the glulam beam
// (ultimate, serviceability and bearing states) and in the column (its state of the permanent action alone); the
// cross-laminated record, whose design values need its layered section, runs in the cross-laminated floor.
TEST_F(KurzerAuftrag, EveryCatalogueMaterialRunsAsItStands)
{
    const struct {
        const char* katalog;
        const char* job;
        std::vector<std::pair<const char*, const char*>> saetze;  // list element, the job's record
        const char* tabelle;
        int anzahl;
        const char* erlaubt = nullptr;
        // Only the records of this Art, or with a leading '!' the others; empty: every record.
        std::string art = {};
    } faelle[] = {
        {"Materialien EC2.xml",
         "ec2-traeger-kurz.xml",
         {{"Materialien", "C30/37"}, {"BewMaterialien", "B550B"}},
         "T1",
         12},
        {"Materialien EC3.xml", "ec3-traeger.xml", {{"Materialien", "S235"}}, "T4", 22, "schubbeulgef"},
        {"Materialien EC9.xml", "ec9-rohrtraeger.xml", {{"Materialien", "EN AW-6082 T6"}}, "T12", 25},
        {"Materialien EC5.xml",
         "ec5-holztraeger.xml",
         {{"Materialien", "GL24h"}},
         "T10",
         26,
         nullptr,
         "!Brettsperrholz"},
        {"Materialien EC5.xml", "ec5-holzstuetze.xml", {{"Materialien", "C24"}}, "T7", 26, nullptr, "!Brettsperrholz"},
        {"Materialien EC5.xml", "ec5-bsp-decke.xml", {{"Materialien", "BSP C24"}}, "T22", 1, nullptr, "Brettsperrholz"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.katalog);
        const std::string job = DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / f.job);
        XMLParser katalog;
        ASSERT_TRUE(
            katalog.SetDocumentString(DateiLesen(std::filesystem::path(MAVROST_DATEN) / "DatenBank" / f.katalog)));
        int saetze = 0;
        for (const auto& [liste, alt] : f.saetze) {
            katalog.ResetPosition();
            ASSERT_TRUE(katalog.FindElement((std::string("/mavrost/") + liste).c_str()) && katalog.IntoElement());
            while (katalog.FindElement("Material")) {
                const bool ohne = !f.art.empty() && f.art.front() == '!';
                if (!f.art.empty() && (katalog.GetAttribute("Art") == f.art.substr(ohne ? 1 : 0)) == ohne)
                    continue;
                EXPECT_TRUE(LaeuftMitTabelle(MitSatz(job, liste, alt, katalog), f.tabelle, f.erlaubt))
                    << katalog.GetAttribute("Name");
                ++saetze;
            }
        }
        EXPECT_EQ(saetze, f.anzahl);
    }
}

// Every soil of the catalogue, copied below the base of the pad example with the place the component gives it
// (Ort), runs its foundation checks and writes the bearing resistance; the soft clay fails it, which is a result.
TEST_F(KurzerAuftrag, EverySoilOfTheCatalogueRunsBelowThePad)
{
    const std::string job = DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / "ec7-einzelfundament.xml");
    const std::size_t von = job.find("<Boden Ort=\"unter Fundamentsohle\">");
    ASSERT_NE(von, std::string::npos);
    const std::size_t bis = job.find("</Boden>", von) + std::string("</Boden>").size();
    XMLParser katalog;
    // The file's name on disk is UTF-8.
    ASSERT_TRUE(katalog.SetDocumentString(DateiLesen(std::filesystem::path(MAVROST_DATEN) / "DatenBank" /
                                                     "B\xC3\xB6"
                                                     "den EC7.xml")));
    ASSERT_TRUE(katalog.FindElement("/mavrost/B\xF6"
                                    "den") &&
                katalog.IntoElement());
    int boeden = 0;
    while (katalog.FindElement("Boden")) {
        std::string satz = katalog.GetElemXml();
        satz.insert(std::string("<Boden").size(), " Ort=\"unter Fundamentsohle\"");
        std::string mit = job;
        mit.replace(von, bis - von, satz);
        EXPECT_TRUE(LaeuftMitTabelle(mit, "T102")) << katalog.GetAttribute("Name");
        ++boeden;
    }
    EXPECT_EQ(boeden, 8);
}

// The slab of the template changed as a newcomer changes it from the input reference (450 x 600 cm, C25/30 copied
// from the catalogue, 5 kN/m² each of self weight and live load; a job of the tests, not an example, since its
// expected document would hold 17 MB): its centre moments are the plate's.
TEST_F(KurzerAuftrag, TheNewcomersSlabGivesTheCentreMomentsOfPlateTheory)
{
    StillerBrowser browser;
    const Rechenantwort antwort = Einzelrechnung(DateiLesen(MAVROST_NEULINGSPLATTE), browser);
    ASSERT_FALSE(antwort.HatFehler);
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(antwort.Dokument));
    const std::string mitte =
        "/mavrost/Stäbe/Stab[@Name='S1']/Pos[@Name='6/8']/Seite/Zustand[@Name='GZT']/Statik/Kombination[@Name='GZT']";
    // Navier's double series for the simply supported plate (nu = 0, 100 odd terms each way), q_d = 1.35 * 5 + 1.5 *
    // 5 = 14.25 kN/m², at x = 225, y = 300 cm, in kNcm/m; the mesh of 10 x 14 elements within 2 %.
    for (const auto& [dir, navier] : {std::pair {"x", 1788.48}, std::pair {"y", 915.91}})
        EXPECT_NEAR(Huellwert(doc, mitte, "M", dir, "Max"), navier, 0.02 * navier) << dir;
}
