// Base pressure of the retaining-wall statics: pressure figures per result, loads on toe and heel, load cases.
#include "calc/ec7/BerNachEC7.h"
#include "calc/ec7/tests/Mauerdokument.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(const Ttext& t)
{
    return static_cast<const char*>(t);
}

// Without the line breaks the engine puts around inserted elements.
std::string Ohne(std::string markup)
{
    std::erase(markup, '\r');
    std::erase(markup, '\n');
    return markup;
}

// The wall of kMauer prepared: base 210 cm, wall axis 75 cm from the toe edge: toe member 75 cm, heel member 135 cm.
BerNachEC7 Vorbereitet()
{
    XMLParser doc;
    EXPECT_TRUE(doc.SetDocumentString(kMauer));
    BerNachEC7 ec7;
    ec7.Daten.Typ = "Gruppe char.";
    ec7.FromXMLSTM(doc, doc);
    ec7.Vorbereitung();
    return ec7;
}

GrundbauLast Zeile(double Fz, double My)
{
    GrundbauLast l;
    l.Name = "K1-t-Max";
    l.Typ = "Ständig";
    l.Fz = Fz;
    l.My = My;
    return l;
}

std::string Last(const char* bezeichnung, const char* stab, const std::string& werte)
{
    return std::string("<Last Name='K1-t-Max' Bezeichnung='") + bezeichnung + "' Typ='Linien' Art='F' Stab='" + stab +
        "' Dir='z'><Winkel y='0'/>" + werte + "</Last>";
}

// V = 60 kN/m on b = 2.10 m: σ = V/b = 28.571 kN/m²; e = 20 cm < b/6: σ = V/b·(1 ± 6e/b) = 44.898 / 12.245;
// at the wall axis 12.245 + 32.653·75/210 = 23.907; e = 50 cm > b/6: triangle over 3·(b/2 − e) = 1.65 m,
// σ_max = 2V/(3·(b/2 − e)) = 72.727, zero 45 cm from the toe, 72.727·30/165 = 13.223 at the axis;
// pure moment 10 kNm/m with a = 0.75, c = 1.35 m: nothing under the toe, heel 3·M·c/(a³ + c³) = 14.052.
TEST(Fundamentbelastung, DruckfigurenAufSpornUndFerse)
{
    struct Fall {
        const char* name;
        double Fz, My;  // kN/m, kNcm/m
        std::string text;
    } faelle[] = {
        {"mittig", 60, 0,
         Last("Pressung Vorsprung", "S2", "<Wert x='0'>-0.2857</Wert><Wert x='75.00'>-0.2857</Wert>") +
             Last("Pressung Rücksprung", "S3", "<Wert x='0'>-0.2857</Wert><Wert x='135.00'>-0.2857</Wert>")},
        {"Trapez", 60, 1200,
         Last("Pressung Vorsprung", "S2", "<Wert x='0'>-0.1224</Wert><Wert x='75.00'>-0.2391</Wert>") +
             Last("Pressung Rücksprung", "S3", "<Wert x='0'>-0.2391</Wert><Wert x='135.00'>-0.4490</Wert>")},
        {"Dreieck", 60, 3000,
         Last("Pressung Vorsprung", "S2", "<Wert x='45.00'>0.0000</Wert><Wert x='75.00'>-0.1322</Wert>") +
             Last("Pressung Rücksprung", "S3", "<Wert x='0'>-0.1322</Wert><Wert x='135.00'>-0.7273</Wert>")},
        {"Rand", 60, 60 * 101, ""},
        {"abhebend", -60, 0, ""},
        {"Moment", 0, 1000,
         Last("Pressung Rücksprung", "S3", "<Wert x='0'>0.0000</Wert><Wert x='135.00'>-0.1405</Wert>")},
    };
    BerNachEC7 ec7 = Vorbereitet();
    XMLParser statik;
    ASSERT_TRUE(statik.SetDocumentString("<mavrost/>"));
    for (const Fall& f : faelle)
        EXPECT_EQ(Text(ec7.Ber_STM_Fundamentbelastung(statik, ec7.Modell.Wand, {Zeile(f.Fz, f.My)}, ec7.Modell)),
                  f.text)
            << f.name;
    // Rows of one name are summed at the base centre: 30 kN at x ±20 cm give 60 kN centred.
    GrundbauLast links = Zeile(30, 0), rechts = Zeile(30, 0);
    links.x = -20;
    rechts.x = 20;
    EXPECT_EQ(Text(ec7.Ber_STM_Fundamentbelastung(statik, ec7.Modell.Wand, {links, rechts}, ec7.Modell)),
              faelle[0].text);
}

const std::string kTyp = "F1(A)Max,F1(B)Max,F1(A)Min";

// The statics of a wall: K1 with a flexural check and one result of 60 kN/m with 1200 kNcm/m (e = 20 cm),
// K2 without any check.
std::string Statikdokument()
{
    std::string text = kMauer;
    text.insert(text.find("</mavrost>"),
                "<Nachweise><Zustand Name='Z1'><Nachweis Kombination='K1' Typ='BiegeSchub' MinMax='Max'/>"
                "<Nachweis Kombination='K2' Typ='Sohldruck' MinMax='Max'/></Zustand></Nachweise>"
                "<Grundbau><Zustand Name='Z1'><Statik><Kombination Name='K1'>"
                "<FaktList Typ='Gesamt'><Fakt Name='G' Stab='S1'>1</Fakt></FaktList>"
                "<FaktList Typ='" +
                    kTyp +
                    "'><Fakt Name='G' Stab='S1'>1.35</Fakt></FaktList>"
                    "<Erg Typ='F' Dir='1'><Max Typ='" +
                    kTyp +
                    "'>60</Max></Erg>"
                    "<Erg Typ='M' Dir='2'><Max Typ='" +
                    kTyp +
                    "'>1200</Max></Erg></Kombination>"
                    "<Kombination Name='K2'><FaktList Typ='" +
                    kTyp + "'/></Kombination></Statik></Zustand></Grundbau>");
    return text;
}

TEST(Bodenpressung, LastenUndLastfaelleJeErgebnis)
{
    XMLParser eingabe, statik, arbeit;
    ASSERT_TRUE(eingabe.SetDocumentString(kMauer));
    ASSERT_TRUE(statik.SetDocumentString(Statikdokument()));
    std::string text = kMauer;
    const std::string leer = "<Kombination Name='K1' Typ='Gruppe char.'/>";
    text.replace(text.find(leer), leer.size(),
                 "<Kombination Name='K1' Typ='Gruppe char.'><LF Name='B'/><LF Name='A'/><LF Name='C'/></Kombination>");
    ASSERT_TRUE(arbeit.SetDocumentString(text));
    statik.ResetPosition();
    statik.FindElement("/mavrost/Nachweise");
    BerNachEC7 ec7;
    EXPECT_EQ(Text(ec7.Ber_STM_Bodenpressung(eingabe, statik, arbeit)), "");
    EXPECT_EQ(statik.GetTagName(), "Nachweise");

    // K2 has no flexural or crack check: gone from the statics document.
    statik.ResetPosition();
    EXPECT_TRUE(statik.FindElementWhere("/mavrost/Grundbau/Zustand/Statik/Kombination", "Name", "K1"));
    statik.ResetPosition();
    EXPECT_FALSE(statik.FindElementWhere("/mavrost/Grundbau/Zustand/Statik/Kombination", "Name", "K2"));

    // The load cases A and B, once each and sorted, carry the result's factors and the two base-pressure loads.
    const std::string n = "K1-" + kTyp + "-Max";
    const std::string fakt = "<Fakt Name='G' Stab='S1'>1.35</Fakt><Fakt Name='" + n +
        "' Stab='S2'>1</Fakt><Fakt Name='" + n + "' Stab='S3'>1</Fakt>";
    arbeit.ResetPosition();
    ASSERT_TRUE(arbeit.FindElementWhere("/mavrost/Lastfälle/Kombinationen/Zustand/Kombination", "Name", "K1"));
    EXPECT_EQ(Ohne(arbeit.GetContent()), "<LF Name='A'>" + fakt + "</LF><LF Name='B'>" + fakt + "</LF>");
    arbeit.ResetPosition();
    ASSERT_TRUE(arbeit.FindElement("/mavrost/Lasten"));
    const std::string lasten = arbeit.GetContent();
    EXPECT_NE(lasten.find("Stab='S2'"), std::string::npos);
    EXPECT_NE(lasten.find("Stab='S3'"), std::string::npos);
    // The trapezoid of the first test: 12.245 kN/m² at the toe edge.
    EXPECT_NE(lasten.find("<Wert x='0'>-0.1224</Wert>"), std::string::npos) << lasten;

    // A fault already in the loads is the answer.
    XMLParser fehler;
    std::string mitFehler = text;
    mitFehler.replace(mitFehler.find("<Lasten><Eigengewicht>"), 8, "<Lasten><Fehler Text='x'/>");
    ASSERT_TRUE(fehler.SetDocumentString(mitFehler));
    XMLParser statik2;
    ASSERT_TRUE(statik2.SetDocumentString(Statikdokument()));
    EXPECT_EQ(Text(BerNachEC7().Ber_STM_Bodenpressung(eingabe, statik2, fehler)), "<Fehler Text='x'/>");
}

// Two flexural and crack entries of K1 (Max and Min) run the result twice, each with its own loads and load
// cases; K3 is checked but has no forces: it stays in the statics and keeps its load cases; a second state's K1
// is left alone.
TEST(Bodenpressung, ZweiEintraegeUndOhneKraefte)
{
    std::string statiktext = Statikdokument();
    statiktext.replace(statiktext.find("<Nachweis Kombination='K2'"), 0,
                       "<Nachweis Kombination='K1' Typ='GebtaugKurzzeit' MinMax='Min'/>"
                       "<Nachweis Kombination='K3' Typ='GebtaugLangzeit' MinMax='Max'/>");
    statiktext.replace(statiktext.find("</Erg><Erg Typ='M'"), 0, "<Min Typ='" + kTyp + "'>30</Min>");
    statiktext.replace(statiktext.find("<Kombination Name='K2'>"), 0,
                       "<Kombination Name='K3'><FaktList Typ='" + kTyp + "'/></Kombination>");
    std::string text = kMauer;
    const std::string leer = "<Kombination Name='K1' Typ='Gruppe char.'/>";
    text.replace(text.find(leer), leer.size(),
                 "<Kombination Name='K1' Typ='Gruppe char.'><LF Name='A'/></Kombination>"
                 "<Kombination Name='K3' Typ='Gruppe char.'><LF Name='A'/></Kombination></Zustand>"
                 "<Zustand Name='Z2'><Kombination Name='K1' Typ='Gruppe char.'><LF Name='A'/></Kombination>");
    XMLParser eingabe, statik, arbeit;
    ASSERT_TRUE(eingabe.SetDocumentString(kMauer));
    ASSERT_TRUE(statik.SetDocumentString(statiktext));
    ASSERT_TRUE(arbeit.SetDocumentString(text));
    BerNachEC7().Ber_STM_Bodenpressung(eingabe, statik, arbeit);
    statik.ResetPosition();
    EXPECT_TRUE(statik.FindElementWhere("/mavrost/Grundbau/Zustand/Statik/Kombination", "Name", "K3"));
    arbeit.ResetPosition();
    ASSERT_TRUE(arbeit.FindElementWhere("/mavrost/Lastfälle/Kombinationen/Zustand/Kombination", "Name", "K1"));
    const std::string k1 = Ohne(arbeit.GetContent());
    for (const char* label : {"Max", "Min"})
        EXPECT_NE(k1.find("K1-" + kTyp + "-" + label + "' Stab='S2'"), std::string::npos) << label;
    EXPECT_NE(k1.find("<LF Name='A'>", k1.find("<LF Name='A'>") + 1), std::string::npos) << "one A per run";
    arbeit.ResetPosition();
    ASSERT_TRUE(arbeit.FindElementWhere("/mavrost/Lastfälle/Kombinationen/Zustand/Kombination", "Name", "K3"));
    EXPECT_EQ(Ohne(arbeit.GetContent()), "<LF Name='A'/>");
    // Only the first combination of the name is rebuilt, whatever its state.
    arbeit.ResetPosition();
    ASSERT_TRUE(arbeit.FindElementWhere("/mavrost/Lastfälle/Kombinationen/Zustand", "Name", "Z2"));
    EXPECT_EQ(Ohne(arbeit.GetContent()), "<Kombination Name='K1' Typ='Gruppe char.'><LF Name='A'/></Kombination>");
    arbeit.ResetPosition();
    ASSERT_TRUE(arbeit.FindElement("/mavrost/Lasten"));
    EXPECT_NE(arbeit.GetContent().find("K1-" + kTyp + "-Min"), std::string::npos);
}

}  // namespace
