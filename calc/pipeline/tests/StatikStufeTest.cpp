// The statics stage: choosing the system, the positions asked for, the state
// skeleton under the nodes, the timing lines and the failures.
#include "calc/checkbase/BerBuffer.h"
#include "calc/pipeline/Stufen.h"
#include "calc/statics/BerStaSK.h"
#include "kernel/console.h"
#include "kernel/seh.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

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

TEST_F(Stufe, OnlyTheSelectedPositionsKeepResults)
{
    Rechne("<Statik Typ='Schnittkraft'/><Auswahl><Stäbe><Stab Name='S1'><Pos Name='P2'/></Stab></Stäbe></Auswahl>",
           "<Stäbe><Stab Name='S1'><Pos Name='P1'/><Pos Name='P2'/></Stab></Stäbe>"
           "<Zustände><Zustand Name='G'/></Zustände>"
           "<Lasten><Last Name='L' Art='F' Stab='S1'><Wert Dir='1'>10</Wert></Last></Lasten>"
           "<Lastfälle><Kombinationen><Zustand Name='G'><Kombination Name='K'><LF Name='L1'>"
           "<Last Name='L'><Faktor>1</Faktor></Last></LF></Kombination></Zustand></Kombinationen></Lastfälle>");
    const std::string doc = Dokument();
    // The writer drops a position without results from the member.
    EXPECT_EQ(doc.find("<Pos Name='P1'"), std::string::npos) << doc;
    EXPECT_NE(doc.find("<Pos Name='P2'><Seite>"), std::string::npos) << doc;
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
