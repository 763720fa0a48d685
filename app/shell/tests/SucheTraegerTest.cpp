// The whole search of a concrete beam through the front end: started at its smallest bars, the
// EC2 checks, the analysis and the selection run pass by pass until every check is satisfied.
#include "app/shell/tests/Analysezeilen.h"
#include "calc/pipeline/tests/Dateitext.h"
#include "calc/reinforcement/BewAuswahl.h"
#include "calc/reinforcement/Bewehrung.h"
#include "calc/reinforcement/BewehrungXML.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <string>

namespace fs = std::filesystem;

namespace {

// Far below the run's own limit of 100 passes: each pass settles at least one item.
constexpr int kHoechstensDurchgaenge = 25;
constexpr double kSekunden = 5;

struct Suchlauf {
    int exitcode = -1;
    double sekunden = 0;
    XMLParser ergebnis;
    bool geladen = false;
};

// Runs the job text through the front end.
void Suche(const std::string& auftrag, Suchlauf& lauf)
{
    // One folder per process: other checkouts may run the same test at the same time.
    const fs::path ordner = fs::temp_directory_path() / ("mavrost-suche-traeger-" + std::to_string(getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    std::ofstream(ordner / "auftrag.xml", std::ios::binary) << auftrag;
    const std::string befehl = "XDG_STATE_HOME=" + (ordner / "state").string() + " " MAVROST_RUN " " +
        (ordner / "auftrag.xml").string() + " " + (ordner / "ergebnis.xml").string() + " 2>/dev/null";
    const auto start = std::chrono::steady_clock::now();
    const int r = std::system(befehl.c_str());
    lauf.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    lauf.exitcode = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    lauf.geladen = lauf.ergebnis.Load((ordner / "ergebnis.xml").c_str());
    fs::remove_all(ordner);
}

// The search ended well: exit 0 within a bounded number of passes, no Fehler, every utilisation within 1 and
// every layout's provided area at least its required one; the final arrangement goes to a.
void Abgeschlossen(Suchlauf& lauf, const char* name, Bewehrungsanordnung& a)
{
    const double sekunden = lauf.sekunden;
    EXPECT_EQ(lauf.exitcode, 0);
    ASSERT_TRUE(lauf.geladen);
    XMLParser& doc = lauf.ergebnis;

    const int n = static_cast<int>(Analysezeilen(doc.GetDocument()));
    std::cout << "search of " << name << ": " << n << " passes, " << (n > 0 ? sekunden / n : 0) << " s per pass\n";
    EXPECT_GE(n, 2);
    EXPECT_LE(n, kHoechstensDurchgaenge);
    EXPECT_LT(sekunden, kSekunden);
    doc.RewindToStart();
    EXPECT_FALSE(doc.FindElement("//Fehler")) << doc.GetElemXml();
    doc.RewindToStart();
    while (doc.FindElement("//Ausnutzung"))
        EXPECT_LE(TextToDouble(doc.GetElementData()), 1.0) << doc.GetElemXml();

    EXPECT_TRUE(BewehrungsanordnungFromXML(doc, a).empty());
    double groesste = 0;
    for (const Bewehrung& b : a.Bewehrungen)
        for (int i = 0; i < static_cast<int>(b.Verlegungen.size()); ++i) {
            const double erf = b.Verlegungen[i]->Aserf;
            groesste = std::max(groesste, erf);
            EXPECT_GE(b.GetAsvorhVerlegung(i), erf) << b.Name << " " << b.Verlegungen[i]->Name;
        }
    EXPECT_GT(groesste, 0);
}

// The job's own rules of an item: its diameter range, spacings up to maxs with 2 cm clear and the code's
// max(1.4 ds, 2 cm), at least 2 bars.
struct Regeln {
    double minds, maxds, maxs;
};
constexpr double kMins = 2, kMindestanzahl = 2;
// The bottom bars B1 of both beams: ds 10 to 25 mm, spacings up to 30 cm.
constexpr Regeln kUnten {1.0, 2.5, 30};

// The least area of the job's bar and spacing lists that covers aserf on the item's layout and keeps its rules.
double KleinsteZulaessigeFlaeche(const std::string& auftrag, const Bewehrung& item, double aserf,
                                 const Regeln& r = kUnten)
{
    // The run-control part of the job holds the lists; read as the selection reads them.
    const std::size_t von = auftrag.find("<Wahldaten"), bis = auftrag.find("</Wahldaten>");
    EXPECT_NE(bis, std::string::npos);
    CMarkupSTL doc;
    EXPECT_TRUE(doc.SetDocumentString("<mavrost>" + auftrag.substr(von, bis - von) + "</Wahldaten></mavrost>"));
    BewAuswahl auswahl;
    auswahl.LadeListe("Bewehrungsstäbe", "StabDlg", doc);
    EXPECT_FALSE(auswahl.Liste.Eintraege.empty());
    double kleinste = std::numeric_limits<double>::infinity();
    for (const WahlListeEintrag& e : auswahl.Liste.Eintraege) {
        if (e.ds < r.minds || e.ds > r.maxds)
            continue;
        for (double s : auswahl.Liste.Abstaende) {
            if (s < std::max(1.4 * e.ds, 2.0) + e.ds || s < kMins + e.ds || s > r.maxs)
                continue;
            Bewehrung c = item;
            c.SetEisenDefinition(e);
            c.Verlegungen[0]->SetAbstand(s);
            const double as = c.GetAsvorhVerlegung(0);
            if (c.GetAnzahl(0) >= kMindestanzahl && as >= aserf)
                kleinste = std::min(kleinste, as);
        }
    }
    return kleinste;
}

}  // namespace

TEST(SucheTraeger, TheBeamEndsWithBarsThatCoverEveryRequiredArea)
{
    Suchlauf lauf;
    Suche(Dateitext(MAVROST_SUCHE_AUFTRAG), lauf);
    Bewehrungsanordnung a;
    Abgeschlossen(lauf, "the beam", a);
    XMLParser& doc = lauf.ergebnis;

    // By hand, EN 1992-1-1 3.1.7 parabola-rectangle (alpha_R 17/21, k_a 99/238), C30/37 f_cd 2.0, B550B on the
    // design line of 3.2.7 (E_s 200 GPa up to f_yd 47.826 at 2.391 per mille): M_Ed = (1.35 * 0.2 + 1.5 * 0.3)
    // * 600^2 / 8 = 324 kNm. The final 3 bars 25 mm (14.73 cm², the least area of the list that covers) at
    // d = 60 - 3 - 0.8 - 1.25 = 54.95 with 2 bars 10 mm at d2 = 4.3 (cover 3, links 8 mm): x = 12.99 cm,
    // eps_s 11.31, eps_s2 -2.341, M_Rd = 349.78 kNm (the run's 50 strips print 349.79),
    // A_s1 = 14.73 * 324 / 349.78 = 13.64 cm².
    // Shear at the support (no support width, d = 54.95 from the bottom bars, the smaller of the two faces):
    // V_Ed,red = 216 - 0.72 * integral over 0 .. 2d of (1 - beta) (1 - 1.5 t + 0.5 t^3) = 182.46 kN
    // (EN 1992-1-1 6.2.3(8), beta = max(a_v, d/2) / 2d, t = a_v / 600; midpoint rule), theta 40,
    // z = M_Rd / (A_s f_yd) = 49.66: a_sw,req = 182.46 / (49.66 * 47.826 * cot 40) = 6.45 cm²/m, met by 8 mm at
    // 15 cm: 2 * 0.503 / 0.15 = 6.71 cm²/m, at most the 25 cm the shear tables allow.
    const std::string text = doc.GetDocument();
    const std::size_t mitte = text.find("<Pos Name=\"300\"");
    ASSERT_NE(mitte, std::string::npos);
    const std::size_t t1 = text.find("<Erg Name='T1'", mitte);
    ASSERT_NE(t1, std::string::npos);
    const std::string tabelle = text.substr(t1, text.find("</Erg>", t1) - t1);
    EXPECT_NE(tabelle.find("<Formel>(324.00) / (349.79)</Formel>"), std::string::npos) << tabelle;
    EXPECT_NE(tabelle.find("A<T>s1</T> = 13.64 cm<H>2</H>; "), std::string::npos) << tabelle;
    const int unten = a.FindIndex("B1"), buegel = a.FindIndex("B3");
    ASSERT_GE(unten, 0);
    ASSERT_GE(buegel, 0);
    EXPECT_NEAR(a.Bewehrungen[unten].GetAsvorhVerlegung(0), 14.73, 0.005);
    EXPECT_NEAR(a.Bewehrungen[buegel].Verlegungen[0]->Aserf, 6.45, 0.005);
    EXPECT_NEAR(a.Bewehrungen[buegel].GetAsvorhVerlegung(0), 6.707, 0.005);
}

// The search example, started at 2 bars 10 mm below and above and links 8 mm / 30 cm, ends with 3 bars 20 mm
// below, 9.42 cm² (A_s1 by hand in HandrechnungTest), and links 6 mm / 12.5 cm: 2 * 0.283 / 0.125 = 4.53 cm²/m.
TEST(SucheTraeger, TheSearchExampleEndsWithBarsThatCoverEveryRequiredArea)
{
    Suchlauf lauf;
    Suche(Dateitext(MAVROST_BEISPIELE "/ec2-traeger-suche.xml"), lauf);
    Bewehrungsanordnung a;
    Abgeschlossen(lauf, "the search example", a);
    const int unten = a.FindIndex("B1"), buegel = a.FindIndex("B3");
    ASSERT_GE(unten, 0);
    ASSERT_GE(buegel, 0);
    EXPECT_NEAR(a.Bewehrungen[unten].GetAsvorhVerlegung(0), 9.426, 0.005);
    EXPECT_NEAR(a.Bewehrungen[buegel].GetAsvorhVerlegung(0), 4.528, 0.005);
}

// Both beams, searched from their smallest bars: at most 3 passes (both take 2: the links' areas go with the bending
// bars' areas, their spacing limit with their areas; the 6 m beam took 4 when each waited for a pass of its own),
// and the bottom bars within a tenth of the least area of the job's lists that covers the final requirement (5 m:
// 3 bars 20 mm, 9.42 cm² for 7.60; 6 m: 3 bars 25 mm, 14.73 cm² for 13.64). The links B3 (ds 6 to 12 mm, at most
// the 25 cm the shear tables allow) are the least of the lists that covers their final requirement, although they
// are asked for 1.1 times the requirement of the pass before: 5 m 6 mm / 12.5 cm, 4.53 cm²/m for 4.05 (8 mm / 25
// gives 4.02); 6 m 8 mm / 15, 6.71 for 6.45 (10 mm / 25 gives 6.28).
TEST(SucheTraeger, BothBeamsEndNearTheLeastFeasibleAreaInThreePasses)
{
    const struct {
        const char* fall;
        std::string auftrag;
        double kleinste, buegel;
        std::size_t durchgaenge;
    } faelle[] = {
        {"5 m", Dateitext(MAVROST_BEISPIELE "/ec2-traeger-suche.xml"), 3 * 3.142, 2 * 0.283 / 0.125, 3},
        {"6 m", Dateitext(MAVROST_SUCHE_AUFTRAG), 3 * 4.909, 2 * 0.503 / 0.15, 3},
    };
    for (const auto& f : faelle) {
        Suchlauf lauf;
        Suche(f.auftrag, lauf);
        Bewehrungsanordnung a;
        Abgeschlossen(lauf, f.fall, a);
        EXPECT_LE(Analysezeilen(lauf.ergebnis.GetDocument()), f.durchgaenge) << f.fall;
        const int unten = a.FindIndex("B1");
        ASSERT_GE(unten, 0) << f.fall;
        const Bewehrung& b = a.Bewehrungen[unten];
        const double kleinste = KleinsteZulaessigeFlaeche(f.auftrag, b, b.Verlegungen[0]->Aserf);
        EXPECT_NEAR(kleinste, f.kleinste, 0.005) << f.fall;
        EXPECT_LE(b.GetAsvorhVerlegung(0), 1.1 * kleinste) << f.fall;
        const int buegel = a.FindIndex("B3");
        ASSERT_GE(buegel, 0) << f.fall;
        const Bewehrung& bue = a.Bewehrungen[buegel];
        const double wenigste = KleinsteZulaessigeFlaeche(f.auftrag, bue, bue.Verlegungen[0]->Aserf, {0.6, 1.2, 25});
        EXPECT_NEAR(wenigste, f.buegel, 0.005) << f.fall;
        EXPECT_NEAR(bue.GetAsvorhVerlegung(0), wenigste, 1e-9) << f.fall;
    }
}
