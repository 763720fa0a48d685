// The aluminium check's walk: names, records and weld of each level, the group switches, the
// core's input with its heat-affected rule, and the Fehler of a member that cannot be checked.
#include "calc/ec9/BerNachEC9.h"

#include "calc/checkbase/StufenRahmen.h"
#include "calc/ec9/tests/AluminiumFixture.h"
#include "xml/TextCoding.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string OhneCode(int)
{
    return {};
}

// What the operation writes to the stage's channel.
template <class F> std::string Ausgabe(F f)
{
    return static_cast<const char*>(StufeAusfuehren(OhneCode, f));
}

TEST(BerNachEC9, LiestDenWegUndSchaltetDieGruppen)
{
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(AluJob(AluStab("S1", "Querschnitt='RHS' Material='6082'"))));
    const auto n = AluWalk(doc, "S1");
    const MetallStabDatenEC9& d = n->Daten;
    EXPECT_EQ(d.Fehler(), "");
    EXPECT_EQ(d.Stab.ZustandTyp, "Normal");
    EXPECT_EQ(d.Zustand.fo, 25);
    EXPECT_EQ(d.Zustand.BC, "A");
    EXPECT_EQ(d.Stab.Querschnitt.Anzahl, 2);
    EXPECT_EQ(d.Stab.Material.Hauptebene, "3,1");
    EXPECT_EQ(n->NachweisArt, "Tragsicherheit");
    EXPECT_TRUE(n->DurchgefuehrteNachweise["Querschnitt"]);
    EXPECT_FALSE(n->DurchgefuehrteNachweise["Stabilität"]);
    // The clone shares the tables as read.
    std::unique_ptr<BerNachweis> kopie(n->Clone());
    EXPECT_EQ(static_cast<BerNachEC9&>(*kopie).Daten.Materialien.get(), d.Materialien.get());
    EXPECT_EQ(static_cast<BerNachEC9&>(*kopie).Daten.Stab.Tabellen.get(), d.Stab.Tabellen.get());
}

TEST(BerNachEC9, SchweissnahtJePositionUndWaermeeinfluss)
{
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(AluJob(AluStab(
        "S1", "Querschnitt='RHS' Material='6082'", "Z1",
        "<Pos Name='1' Nachweis='SchweißnahtQuer'/><Pos Name='2' Nachweis='SchweißnahtLängs'/><Pos Name='3'/>"))));
    const auto n = AluWalk(doc, "S1");
    doc.IntoElement();
    struct Fall {
        const char* quer;
        const char* laengs;
        bool geschweisst;
        double fy, fu;
    };
    // Welded along the member: the whole member is heat-affected (f_o,haz, f_u,haz).
    const Fall faelle[] = {{"Ein", "Aus", true, 25, 29},
                           {"Aus", "Ein", true, 12.5, 18.5},
                           {"Aus", "Aus", false, 25, 29}};
    for (const Fall& f : faelle) {
        ASSERT_TRUE(doc.FindElement("Pos"));
        n->FromXML(doc, doc);
        SCOPED_TRACE(doc.GetAttribute("Name"));
        EXPECT_EQ(n->Daten.SchweissnahtQuer, f.quer);
        EXPECT_EQ(n->Daten.SchweissnahtLaengs, f.laengs);
        EXPECT_EQ(n->Daten.Geschweisst, f.geschweisst);
        n->Daten.Stab.N = -10, n->Daten.Stab.V2 = -4, n->Daten.Stab.Fz = 6;
        n->Vorbereitung();
        // The forces shared by the section's Anzahl 2; shear as magnitude.
        EXPECT_EQ(n->Stab.Kern.N, -5);
        EXPECT_EQ(n->Stab.Kern.V2, 2);
        EXPECT_EQ(n->Stab.Kern.Fz, 3);
        EXPECT_EQ(n->Stab.Kern.fy, f.fy);
        EXPECT_EQ(n->Stab.Kern.fu, f.fu);
        EXPECT_EQ(n->Stab.fo, 25);
        EXPECT_EQ(n->Stab.Gamma_M2, 1.25);
        EXPECT_EQ(n->Stab.Knickklasse, "A");
        // The aluminium shear areas of the RHS: 2 (h − 2 s) s and 2 (b − 2 s) s.
        EXPECT_DOUBLE_EQ(n->Stab.Kern.Av3, 9.0);
        EXPECT_DOUBLE_EQ(n->Stab.Kern.Av2, 4.0);
        EXPECT_NEAR(n->Stab.Kern.G_Modul, 7000 / 2.6, 1e-9);
    }
}

TEST(BerNachEC9, EinStabDerNichtNachgewiesenWerdenKannBekommtEinenFehler)
{
    struct Fall {
        const char* attribute;
        const char* zustand;
        const char* nachweis;
        const char* fehler;
    };
    const Fall faelle[] = {
        {"Querschnitt='Null' Material='6082'", "Z1", "N1", "hat die Anzahl 0"},
        {"Querschnitt='Fehlt' Material='6082'", "Z1", "N1", "Der Querschnitt 'Fehlt' fehlt"},
        {"Querschnitt='RHS'", "Z1", "N1", "Es ist kein Material angegeben."},
        {"Querschnitt='RHS' Material='Fehlt'", "Z1", "N1", "Das Material 'Fehlt' hat im Zustand 'Z1' keine Werte"},
        {"Querschnitt='RHS' Material='6082'", "ZX", "N1", "den Typ 'Erdbeben'"},
        {"Querschnitt='RHS' Material='6082' Parameter='Fehlt'", "Z1", "N1", "Der Parametersatz 'Fehlt' fehlt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.attribute);
        XMLParser doc;
        ASSERT_TRUE(doc.SetDocumentString(AluJob(AluStab("S1", f.attribute, f.zustand))));
        const auto n = AluWalk(doc, "S1", f.nachweis);
        const std::string text = Ausgabe([&] { n->Calc(); });
        // The element's text, escaped as written: the place first, then why.
        EXPECT_EQ(text.find("<Fehler Text=\"" + Kodiert("Stab 'S1', Zustand '" + std::string(f.zustand) + "': ")), 0u)
            << text;
        EXPECT_NE(text.find(Kodiert(f.fehler)), std::string::npos) << text;
        EXPECT_FALSE(n->Erfuellt);
    }
    // The table is keyed by the check's Bezeichnung, the lookup by its Kombination: where they differ
    // the member is refused, not checked with an empty material.
    std::string job = AluJob(AluStab("S1", "Querschnitt='RHS' Material='6082'"));
    for (size_t p = job.find("Bezeichnung='GZT'"); p != std::string::npos; p = job.find("Bezeichnung='GZT'"))
        job.replace(p, 17, "Bezeichnung='G1'");
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(job));
    EXPECT_EQ(AluWalk(doc, "S1")->Daten.Fehler(),
              "Das Material '6082' hat im Zustand 'Z1' keine Werte für die Kombination 'GZT'.");
}

}  // namespace

namespace {

// The entry's kind and the document's check definitions switch the partial checks: serviceability with
// "Formänderung" writes T25 alone, a support entry with "Pressung" the bearing pressure T26
// (F_z / (b t) = 300 / (20 · 15) = 1.00 kN/cm², shown for information; here per section of Anzahl 2:
// 150 / 300 = 0.50); the evaluation reads both from the text.
TEST(BerNachEC9, FormaenderungUndPressungSchreibenIhreTabellen)
{
    struct Fall {
        const char* art;
        const char* definition;
        const char* tabelle;
        double ausnutzung;
    };
    // T25 without a deflection limit in the parameters shows no utilisation (−1).
    const Fall faelle[] = {
        {"Gebrauchstauglichkeit", "<Nachweis Typ='Formänderung'/>", "T25", -1},
        {"Gebrauchstauglichkeit", "", "", 0},
        {"Auflager", "<Nachweis Typ='Pressung'/>", "T26", 0.5},
        {"Auflager", "", "", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.art) + f.definition);
        std::string job = AluJob(AluStab("S1", "Querschnitt='RHS' Material='6082'"));
        job.replace(job.find("Typ='Tragsicherheit'"), 20, std::string("Typ='") + f.art + "'");
        job.replace(job.find("<Nachweise Name='EC9'>"), 22, std::string("<Nachweise Name='EC9'>") + f.definition);
        XMLParser doc;
        ASSERT_TRUE(doc.SetDocumentString(job));
        auto n = AluWalk(doc, "S1");
        n->Daten.Stab.M2 = 5000, n->Daten.Stab.dxz = 1.5, n->Daten.Stab.uxGefunden = true, n->Daten.Stab.Fz = 300;
        n->Daten.Stab.Material.Breite = 20, n->Daten.Stab.Material.Tiefe = 15;
        n->MinMax = "Max";
        const std::string meldungen = Ausgabe([&n] {
            n->Calc();
            n->Pressung();
        });
        EXPECT_EQ(meldungen, "");
        const std::vector<Tabellenausnutzung> tabellen = n->Ausnutzungen();
        ASSERT_EQ(tabellen.size(), f.tabelle[0] && f.ausnutzung >= 0 ? 1u : 0u);
        if (!tabellen.empty()) {
            EXPECT_EQ(std::string(tabellen[0].Tabelle), f.tabelle);
            EXPECT_NEAR(tabellen[0].Wert, f.ausnutzung, 1e-9);
            EXPECT_TRUE(tabellen[0].Virtuell);
        }
        n->SetAlleTeilnachweise(3);
        const std::string text(n->ToXML());
        EXPECT_EQ(text.find("<Erg Name='T25'") != std::string::npos, std::string(f.tabelle) == "T25");
        EXPECT_EQ(text.find("T12"), std::string::npos);
    }
}

// The levels reach T1 … T36 by name; "T37", "t1" or "T0" change nothing.
TEST(BerNachEC9, DetailstufenJeTabelle)
{
    BerNachEC9 n;
    for (const char* name : {"T37", "t1", "T0", "T", "T36x"}) {
        Ttext t(name);
        n.SetTeilnachweis(3, t);
    }
    for (std::int32_t stufe : n.Stab.Kern.Tabellen)
        EXPECT_EQ(stufe, 0);
    Ttext t1("T1"), t36("T36");
    n.SetTeilnachweis(2, t1);
    n.SetTeilnachweis(3, t36);
    EXPECT_EQ(n.Stab.Kern.Tabellen[0], 2);
    EXPECT_EQ(n.Stab.Kern.Tabellen[35], 3);
    n.SetAlleTeilnachweise(1);
    EXPECT_EQ(n.Stab.Kern.Tabellen[12], 1);
    EXPECT_EQ(n.Stab.Kern.Tabellen[36], 0);
}

}  // namespace
