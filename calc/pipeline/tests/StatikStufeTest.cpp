// The statics stage: choosing the system, the positions asked for, the state
// skeleton under the nodes, the timing lines, the failures, and plate statics into the mesh nodes.
#include "calc/checkbase/BerBuffer.h"
#include "calc/pipeline/Stufen.h"
#include "calc/statics/BerStaSK.h"
#include "calc/statics/plate/BerStaFem.h"
#include "calc/statics/plate/PlattenNetz.h"
#include "calc/statics/tests/Huellwert.h"
#include "kernel/console.h"
#include "kernel/seh.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

// A statics system that fails in its Berechnung with a kernel code.
class Abbruch : public BerStaSK {
public:
    explicit Abbruch(int code) : code_(code) { }
    void Berechnung(LFErgebnisse&) override { throw SEH_TYPE {code_}; }

private:
    int code_;
};

// The timing lines without their durations.
std::string OhneDauer(std::string text)
{
    const std::string dauer = "Dauer=\"";
    for (std::size_t at = text.find(dauer); at != std::string::npos; at = text.find(dauer, at + 1)) {
        const std::size_t von = at + dauer.size();
        text.erase(von, text.find('"', von) - von);
    }
    return text;
}

struct Stufe : ::testing::Test {
    BerBuffer log;
    XMLParser ablauf;
    XMLParser pass;

    void SetUp() override
    {
        clog.Close();
        clog.Attach(log);
    }
    void TearDown() override { clog.Close(); }

    std::string Rechne(const std::string& steuerung, const std::string& bauteil,
                       std::unique_ptr<BerStatik> statik = nullptr)
    {
        ablauf.SetDocument(("<mavrost>" + steuerung + "</mavrost>").c_str());
        pass.SetDocument(("<mavrost>" + bauteil + "</mavrost>").c_str());
        return std::string(RunStatik(ablauf, pass, "/tmp/", std::move(statik)));
    }
    std::string Log() const { return OhneDauer(std::string(log.Text())); }
    std::string Dokument() const
    {
        std::string text = pass.GetDocument();
        for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
            text.erase(at, 2);
        return text;
    }
};

const char* const kZeilen[] = {"FromXML", "Berechnung", "Optimierung", "Superposition", "MaxMin", "Filtern", "ToXML"};

}  // namespace

TEST_F(Stufe, UnknownOrMissingStatisticsTypeIsAFehler)
{
    struct Fall {
        const char* steuerung;
        const char* fehler;
    };
    const Fall faelle[] = {
        {"<Statik Typ='Balken'/>", "<Fehler Text=\"Unbekannter Statiktyp &apos;Balken&apos;.\"/>"},
        {"<Statik/>", "<Fehler Text=\"Die Statik hat keinen Typ.\"/>"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Rechne(f.steuerung, ""), f.fehler) << f.steuerung;
        EXPECT_EQ(Log(), "") << f.steuerung;
    }
}

TEST_F(Stufe, GivenForcesGoIntoTheDocumentWithTimingLines)
{
    const std::string text =
        Rechne("<Statik Typ='Schnittkraft'/>",
               "<Stäbe><Stab Name='S1'><Pos Name='0'/></Stab></Stäbe><Knoten><Knoten Name='K1'><Alt/></Knoten></Knoten>"
               "<Zustände><Zustand Name='G'/><Zustand Name='Q'/></Zustände>"
               "<Lasten><Last Name='L' Art='M' Stab='S1'><Wert Dir='2'>100</Wert></Last></Lasten>"
               "<Lastfälle><Kombinationen><Zustand Name='G'><Kombination Name='K' ZugehörigeWerte='Aus'><LF Name='L1'>"
               "<Last Name='L'><Faktor>1.5</Faktor></Last></LF></Kombination></Zustand></Kombinationen></Lastfälle>");
    EXPECT_EQ(text, "");
    std::string zeilen = "<Statik>";
    for (const char* z : kZeilen)
        zeilen += std::string("<") + z + " Dauer=\"\"/>";
    EXPECT_EQ(Log(), zeilen + "</Statik>");
    const std::string doc = Dokument();
    // Both states before the old children of every node; only G has a combination.
    EXPECT_NE(doc.find("<Knoten Name='K1'><Zustand Name=\"G\"><Statik><Kombination Name='K'><Erg Typ='M' Dir='y'>"
                       "<Max Typ='Gesamt' LF='L1' MaxMin='2'> 150</Max><Min Typ='Gesamt' LF='L1' MaxMin='1'> 150</Min>"
                       "</Erg></Kombination></Statik></Zustand><Zustand Name=\"Q\"><Statik></Statik></Zustand><Alt/>"),
              std::string::npos)
        << doc;
    EXPECT_NE(doc.find("<Pos Name='0'><Seite><Zustand Name='G'><Statik><Kombination Name='K'><Erg Typ='M' Dir='2'>"),
              std::string::npos)
        << doc;
}

// The selected name carries a quote: it is matched as data, not read as path text.
TEST_F(Stufe, OnlyTheSelectedPositionsKeepResults)
{
    Rechne("<Statik Typ='Schnittkraft'/><Auswahl><Stäbe><Stab Name='S1'><Pos Name=\"P'2\"/></Stab></Stäbe></Auswahl>",
           "<Stäbe><Stab Name='S1'><Pos Name='P1'/><Pos Name=\"P'2\"/></Stab></Stäbe>"
           "<Zustände><Zustand Name='G'/></Zustände>"
           "<Lasten><Last Name='L' Art='F' Stab='S1'><Wert Dir='1'>10</Wert></Last></Lasten>"
           "<Lastfälle><Kombinationen><Zustand Name='G'><Kombination Name='K'><LF Name='L1'>"
           "<Last Name='L'><Faktor>1</Faktor></Last></LF></Kombination></Zustand></Kombinationen></Lastfälle>");
    const std::string doc = Dokument();
    // The writer drops a position without results from the member.
    EXPECT_EQ(doc.find("<Pos Name='P1'"), std::string::npos) << doc;
    EXPECT_NE(doc.find("P'2"), std::string::npos) << doc;
    EXPECT_NE(doc.find("<Seite><Zustand Name='G'>"), std::string::npos) << doc;
}

TEST_F(Stufe, KernelFailuresEndTheStage)
{
    struct Fall {
        int code;
        const char* fehler;
    };
    const Fall faelle[] = {
        {3, "<Fehler Text=\"Schnittstellenfehler!\"/>"},
        {5, "<Fehler Text=\"Abbruch in der Statik (Code 5).\"/>"},
    };
    for (const Fall& f : faelle) {
        log.Close();
        clog.Close();
        BerBuffer neu;
        clog.Attach(neu);
        EXPECT_EQ(Rechne("<Statik Typ='Balken'/>", "", std::make_unique<Abbruch>(f.code)), f.fehler) << f.code;
        EXPECT_EQ(OhneDauer(std::string(neu.Text())), "<Statik><FromXML Dauer=\"\"/></Statik>") << f.code;
        clog.Close();
    }
}

TEST_F(Stufe, MarksOnlyWhenAskedForOrForAConnection)
{
    struct Fall {
        const char* steuerung;
        bool anschluss;
        bool marken;
    };
    const Fall faelle[] = {
        {"<Statik Typ='Schnittkraft'/>", false, false},
        {"<Statik Typ='Schnittkraft'/><Statik Typ='Kennzeichnung'/>", false, true},
        {"<Statik Typ='Balken'/>", true, true},
    };
    const std::string bauteil =
        "<Stäbe><Stab Name='S2'><Pos Name='0'/><Pos Name='100'/><Pos Name='200'/></Stab></Stäbe>"
        "<Zustände><Zustand Name='G'/></Zustände>"
        "<Lasten><Last Name='L' Art='M' Stab='S2'><Wert Dir='2'>1000</Wert></Last></Lasten>"
        "<Lastfälle><Kombinationen><Zustand Name='G'><Kombination Name='K' ZugehörigeWerte='Aus'><LF Name='L1'>"
        "<Last Name='L'><Faktor>1</Faktor></Last></LF></Kombination></Zustand></Kombinationen></Lastfälle>"
        "<Nachweise><Zustand Name='G'><Nachweis Kombination='K' MinMax='Max'/></Zustand></Nachweise>";
    for (const Fall& f : faelle) {
        std::unique_ptr<BerStatik> statik;
        if (f.anschluss)
            statik = std::make_unique<BerStaAnschluss>();
        EXPECT_EQ(Rechne(f.steuerung, bauteil, std::move(statik)), "") << f.steuerung;
        const std::string doc = Dokument();
        // Equal moments everywhere: both ends turn, the middle between them is marked X0.
        EXPECT_EQ(doc.find("KZ='Wendepunkt'") != std::string::npos, f.marken) << f.steuerung << doc;
        EXPECT_EQ(doc.find("KZ='X0'") != std::string::npos, f.marken) << f.steuerung << doc;
    }
}

namespace {

// A square slab of 400 cm, 20 cm thick, hinged on all four edges, under g and q over the whole plate,
// with the mesh's nodes and the member "S1" of its grid points as the completion step puts them in.
std::string Platte(const std::string& nachweise = "")
{
    const std::string gelenk = "<Def><Freiheit Dir='z'><u>1</u></Freiheit></Def>";
    const std::string rand = "<Knoten Name='Fuß'>" + gelenk + "</Knoten><Knoten Name='Rechts' x='400'>" + gelenk +
        "</Knoten><Knoten Name='Kopf' y='400'>" + gelenk + "</Knoten><Knoten Name='Links'>" + gelenk + "</Knoten>";
    XMLParser netzDoc;
    netzDoc.SetDocumentString("<mavrost><Knoten>" + rand + "</Knoten></mavrost>");
    const PlattenNetz netz = getPlatte(netzDoc);
    return "<Zustände><Zustand Name='GZT'/></Zustände><Knoten>" + rand + std::string(netz.KnotenToXML(false)) +
        "</Knoten><Stäbe Material='C25/30' Querschnitt='D20'><Stab Name='S1' Konstruktionsregel='KR1'>" +
        std::string(netz.KnotenToXML(true)) +
        "</Stab></Stäbe>"
        "<Querschnitte><Querschnitt Name='D20'><Zustand><h>20</h></Zustand></Querschnitt></Querschnitte>"
        "<Materialien><Material Name='C25/30'><Zustand><E_Modul>3100</E_Modul></Zustand></Material></Materialien>"
        "<Lasten><Last Name='G'><Wert x='0' y='0'>0.0005</Wert><Wert x='400' y='400'/></Last>"
        "<Last Name='Q'><Wert x='0' y='0'>0.0003</Wert><Wert x='400' y='400'/></Last></Lasten>"
        "<Lastfälle><Kombinationen><Zustand Name='GZT'><Kombination Name='K'><LF Name='Nutzlast'>"
        "<Last Name='G' Art='Block'><Faktor>1.35</Faktor><FaktorMin>1.0</FaktorMin></Last>"
        "<Last Name='Q' Art='Wechsel'><Faktor>1.5</Faktor><FaktorMin>0</FaktorMin></Last>"
        "</LF></Kombination></Zustand></Kombinationen></Lastfälle>" +
        nachweise;
}

const char* const kPlattenSteuerung =
    "<Statik Typ='Fem'/><Statik Typ='Auswertung' Name='Extremwerte'><Sk><Wert>MomentX</Wert><Wert>MomentY</Wert>"
    "<Wert>Durchbiegung</Wert><Wert>Abhebekraft</Wert><Wert>Momentetao</Wert></Sk></Statik>";

}  // namespace

namespace {

// The envelope value of a quantity under a node or a position: the first entry of its kind.
double HuellwertUnter(XMLParser& doc, const std::string& pfad, const char* typ, const char* dir, const char* maxMin)
{
    return ::Huellwert(doc, pfad + "/Zustand/Statik/Kombination", typ, dir, maxMin);
}

}  // namespace

// Plate theory, Navier series for a hinged square plate with Poisson's ratio 0 (the plate statics' value):
// centre moment 0.0479 / 1.3 q a^2 and corner force 0.065 / 0.7 q a^2 (Timoshenko's coefficients for 0.3,
// moments taken back through (1 + 0.3), the corner force through (1 - 0.3)); q = 1.35 g + 1.5 q = 0.001125 kN/cm2,
// a = 400 cm. Moments in kNcm/m. The default 10 x 10 mesh lies within 2 %.
TEST_F(Stufe, PlateResultsGoUnderTheMeshNodesAndPositions)
{
    constexpr double DefaultNetz = 0.02;
    const double qa2 = 0.001125 * 400 * 400;
    EXPECT_EQ(Rechne(kPlattenSteuerung, Platte()), "");
    std::string zeilen = "<Statik>";
    for (const char* z : kZeilen)
        zeilen += std::string("<") + z + " Dauer=\"\"/>";
    EXPECT_EQ(Log(), zeilen + "</Statik>");

    const std::string mitte = "/mavrost/Stäbe/Stab/Pos[@Name='6/6']/Seite";
    const double mx = HuellwertUnter(pass, mitte, "M", "x", "Max");
    EXPECT_NEAR(mx, 100 * 0.0479 / 1.3 * qa2, DefaultNetz * mx);
    EXPECT_DOUBLE_EQ(HuellwertUnter(pass, mitte, "M", "y", "Max"), mx);
    // The same load shape in g and q: the minimum 1.0 g is the maximum over 2.25.
    EXPECT_NEAR(HuellwertUnter(pass, mitte, "M", "x", "Min"), mx / 2.25, 0.5);
    for (const char* ecke : {"1/1", "11/1", "1/11", "11/11"}) {
        const std::string knoten = std::string("/mavrost/Knoten/Knoten[@Name='") + ecke + "']";
        const double a = HuellwertUnter(pass, knoten, "A", " ", "Max");
        EXPECT_NEAR(a, 0.065 / 0.7 * qa2, DefaultNetz * a) << ecke;
        EXPECT_NEAR(HuellwertUnter(pass, knoten, "A", " ", "Min"), a / 2.25, 1e-5) << ecke;
        EXPECT_DOUBLE_EQ(HuellwertUnter(pass, "/mavrost/Stäbe/Stab/Pos[@Name='" + std::string(ecke) + "']/Seite", "A",
                                        " ", "Max"),
                         a)
            << ecke;
    }
    const std::string doc = Dokument();
    // An edge node that is no corner gets only its empty state.
    EXPECT_NE(doc.find("<Knoten Name='2/1' x='40.00' y='0.00' RandKnotenY='Fuß'><Zustand Name=\"GZT\"><Statik></Statik>"
                       "</Zustand></Knoten>"),
              std::string::npos);
    // Plate envelopes keep the associated values of the minima apart, labelled as minima.
    EXPECT_NE(doc.find("<Min Typ='Mx(NutzlastMin),"), std::string::npos);
}

// The zero-point step marks the plate's own quantities only when the run-control asks for plate statics.
TEST_F(Stufe, PlateQuantitiesAreMarkedForPlateStatics)
{
    struct Fall {
        const char* steuerung;
        bool plattenMarken;
    };
    const std::string auswertung = "<Statik Typ='Kennzeichnung'/><Statik Typ='Auswertung' Name='Extremwerte'><Sk>"
                                   "<Wert>Momentetao</Wert><Wert>Moment2</Wert></Sk></Statik>";
    const Fall faelle[] = {
        {"<Statik Typ='Fem'/>", true},
        {"", false},
    };
    const std::string nachweis = "<Nachweise><Zustand Name='GZT'><Nachweis Kombination='K' MinMax='Max'/></Zustand>"
                                 "</Nachweise>";
    for (const Fall& f : faelle) {
        EXPECT_EQ(Rechne(f.steuerung + auswertung, Platte(nachweis), std::make_unique<BerStaFem>()), "") << f.steuerung;
        const std::string doc = Dokument();
        const auto marken = [&](const std::string& erg) {
            int n = 0;
            for (std::size_t at = doc.find(erg); at != std::string::npos; at = doc.find(erg, at + 1))
                n += doc.substr(at, doc.find("</Erg>", at) - at).find(" KZ=") != std::string::npos;
            return n;
        };
        EXPECT_EQ(marken("<Erg Typ='Mo' Dir='1'>") > 0, f.plattenMarken) << f.steuerung;
        // Moment2 is a member quantity too ("M", "2"): marked either way.
        EXPECT_GT(marken("<Erg Typ='M' Dir='2'>"), 0) << f.steuerung;
    }
}
