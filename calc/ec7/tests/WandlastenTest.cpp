// Load elements in both forms and the earth-pressure loads of the wall stem.
#include "calc/ec7/earthpressure/LastElemente.h"
#include "calc/ec7/earthpressure/WandErddruckLasten.h"
#include "calc/ec7/earthpressure/WandLastenZeilen.h"
#include "calc/statics/NamensListe.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A face load at 50 … 150 cm of 10 … 20 kN/m²; the earth face leans at 60°.
LastDaten Trapez(const char* art, const char* seite)
{
    return {.Stab = "S1",
            .StabWinkel = 0,
            .ErdWinkel = 60,
            .LuftWinkel = 0,
            .Name = "E1",
            .Ort = "",
            .Bezeichnung = "Ea",
            .Art = art,
            .Richtung = "x",
            .Typ = "Ständig",
            .Anfang = 10,
            .Ende = 20,
            .Abstand = 50,
            .Laenge = 100,
            .Winkel = 0,
            .Seite = seite};
}

std::string Text(const Ttext& t)
{
    return static_cast<const char*>(t);
}

TEST(LastElemente, StabformUndElementform)
{
    LastDaten flaeche = Trapez("Trapezlast", "Erdseite");
    flaeche.ErdWinkel = 0;
    EXPECT_EQ(Text(StabLastToXML(flaeche)),
              "<Last Name='E1' Bezeichnung='Ea' Typ='Linien' Art='F' Stab='S1' Dir='x'><Winkel y='0.0'></Winkel>"
              "<Wert x='50.00'>0.1000</Wert><Wert x='150.00'>0.2000</Wert></Last>");
    // Off the faces the face angles are never used; a point load has one value.
    EXPECT_NE(Text(StabLastToXML(Trapez("Gleichlast", "Mitte"))).find("<Wert x='50.00'>0.1000</Wert><Wert x='150.00'>"),
              std::string::npos);
    const std::string punkt = Text(StabLastToXML(Trapez("Einzellast", "Erdseite")));
    EXPECT_NE(punkt.find("Typ='Punkt'"), std::string::npos);
    EXPECT_EQ(punkt.find("<Wert", punkt.find("<Wert") + 1), std::string::npos) << punkt;
    // A face inclined at 60° against a vertical bar doubles the value per metre of bar.
    EXPECT_NE(Text(StabLastToXML(Trapez("Trapezlast", "Erdseite"))).find("<Wert x='50.00'>0.2000</Wert>"),
              std::string::npos);
    EXPECT_EQ(Text(LastToXML(0, flaeche)),
              "<Last><Feld>S1</Feld><Name>E1</Name><Ort></Ort><Bezeichnung>Ea</Bezeichnung><Art>Trapezlast</Art>"
              "<Richtung>x</Richtung><Typ>Ständig</Typ><Anfang>10.00</Anfang><Ende>20.00</Ende>"
              "<Abstand>50.00</Abstand><Länge>100.00</Länge><Winkel>0.0</Winkel></Last>");
}

struct Stamm {
    NamensListe namen;
    StuetzmauerDaten daten;
    std::vector<B2dPoint> kontur = std::vector<B2dPoint>(10);

    Stamm()
    {
        daten.WandH = 300;
        daten.WandUeberErd = 0;
        kontur[2] = {0, 50};  // wall base at 0.5 m
        kontur[6] = {0, 100};
        kontur[7] = {0, 50};
    }

    ErddruckOrdinate Punkt(double niveau, double e, const char* name = "Ständig")
    {
        ErddruckOrdinate o;
        o.Ids = {namen.Id(name), 0, namen.Id("Ständig")};
        o.Niveau = niveau;
        o.e = e;
        return o;
    }
};

// One soil segment from 2.0 m (2 kN/m²) to the base at 0.5 m (10 kN/m²): start −10, end −2 over 150 cm from 0.
TEST(Wandlasten, BodendruckAktivAufDemStamm)
{
    Stamm s;
    ErddruckLastbild aktiv;
    aktiv.OrdinatenBoden = {s.Punkt(2.0, 2), s.Punkt(0.5, 10), s.Punkt(0.5, 10), s.Punkt(0.2, 12)};
    const std::string t = ErddruckLasten(s.namen, "ERD", s.daten, s.kontur, {aktiv}, {}, {}, 0);
    EXPECT_EQ(t,
              "<Last><Feld>S1</Feld><Name>ERD</Name><Ort></Ort><Bezeichnung>Ea</Bezeichnung><Art>Trapezlast</Art>"
              "<Richtung>x</Richtung><Typ>Ständig</Typ><Anfang>-10.00</Anfang><Ende>-2.00</Ende>"
              "<Abstand>0.00</Abstand><Länge>150.00</Länge><Winkel>0.0</Winkel></Last>");
}

TEST(Wandlasten, AuflastUeberDerKroneUndPassiv)
{
    Stamm s;
    ErddruckLastbild aktiv;
    // A pair reaching above the crest is cut at h; one wholly above it gives nothing.
    aktiv.OrdinatenStreifen = {s.Punkt(3.5, 4, "Q1"), s.Punkt(2.0, 4, "Q1"), s.Punkt(3.6, 4, "Q2"),
                               s.Punkt(3.2, 4, "Q2")};
    ErddruckLastbild passiv;
    passiv.OrdinatenBoden = {s.Punkt(1.0, 0), s.Punkt(0.5, 9)};
    passiv.OrdinatenBoden[0].omega = 10;
    const std::string t = ErddruckLasten(s.namen, "ERD", s.daten, s.kontur, {aktiv}, {passiv}, {}, 0);
    EXPECT_NE(t.find("<Name>Q1</Name><Ort></Ort><Bezeichnung>Str.Last Ea</Bezeichnung><Art>Trapezlast</Art>"
                     "<Richtung>x</Richtung><Typ>Ständig</Typ><Anfang>-4.00</Anfang><Ende>-4.00</Ende>"
                     "<Abstand>200.00</Abstand><Länge>100.00</Länge>"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("Q2"), std::string::npos);
    EXPECT_NE(t.find("<Name>ERD-Ep</Name><Ort></Ort><Bezeichnung>Ep</Bezeichnung><Art>Trapezlast</Art>"
                     "<Richtung>x</Richtung><Typ>Ständig</Typ><Anfang>9.00</Anfang><Ende>0.00</Ende>"
                     "<Abstand>0.00</Abstand><Länge>50.00</Länge><Winkel>-10.0</Winkel>"),
              std::string::npos)
        << t;
}

// Above the crest (Δh < 0): the segment there gives nothing, the next one starts at the crest.
TEST(Wandlasten, GelaendeUeberDerKrone)
{
    Stamm s;
    s.daten.WandUeberErd = -100;  // terrain 1 m above the 3 m wall
    ErddruckLastbild aktiv;
    aktiv.OrdinatenBoden = {s.Punkt(4.5, 0), s.Punkt(3.6, 6), s.Punkt(3.6, 6), s.Punkt(0.6, 26)};
    const std::string t = ErddruckLasten(s.namen, "ERD", s.daten, s.kontur, {aktiv}, {}, {}, 0);
    // 26 − (26 − 6)/3.6 · 3.0 = 9.33 at the crest.
    EXPECT_EQ(t.find("<Abstand>360.00</Abstand>"), std::string::npos) << t;
    EXPECT_NE(t.find("<Anfang>-26.00</Anfang><Ende>-9.33</Ende><Abstand>10.00</Abstand>"), std::string::npos) << t;
}

TEST(Wandlasten, LeereListeUndOrt)
{
    Stamm s;
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString("<mavrost><Lasten KombiTyp=\"Gruppe 'A'\"/></mavrost>"));
    ErddruckLastenToXML(doc, s.namen, {"/mavrost/Lasten", "KombiTyp", "Gruppe 'A'"}, "ERD", s.daten, s.kontur, {}, {},
                        {}, "Wand", 1);
    EXPECT_NE(doc.GetDocument().find("<Lasten Typ='Wand'></Lasten>"), std::string::npos) << doc.GetDocument();
    XMLParser ohne;
    ASSERT_TRUE(ohne.SetDocumentString("<mavrost/>"));
    ErddruckLastenToXML(ohne, s.namen, {"/mavrost/Lasten", "KombiTyp", "X"}, "ERD", s.daten, s.kontur, {}, {}, {},
                        "Wand", 1);
    EXPECT_EQ(ohne.GetDocument().find("Lasten"), std::string::npos);
}

LinienLast Wandlast(const char* name, const char* typ, int32_t art)
{
    LinienLast l;
    l.Name = name;
    l.Typ = typ;
    l.Art = art;
    l.Veraenderlich = std::string(typ) != "Ständig";
    l.x = 15;
    l.y = 200;
    l.Anfang = 7;
    l.Horizontal = 3;
    l.Moment = 4;
    return l;
}

TEST(WandLastenZeilen, EineZeileJeLastInBeidenListen)
{
    Wandlasten w;
    std::vector<GrundbauLast> aussen, innen;
    WandLastenZeilen(w, aussen, innen);
    EXPECT_TRUE(aussen.empty() && innen.empty());
    w.Momente = {Wandlast("M", "Ständig", 27)};
    w.PunktZ = {Wandlast("V", "Nutzlast", 52)};
    StreifenLast q;
    static_cast<LinienLast&>(q) = Wandlast("Q", "Ständig", 31);
    w.Streifen = {q};
    WandLastenZeilen(w, aussen, innen);
    ASSERT_EQ(aussen.size(), 3u);
    ASSERT_EQ(innen.size(), 3u);
    EXPECT_EQ(aussen[0].My, 4);
    EXPECT_EQ(aussen[0].Fx + aussen[0].Fz, 0);
    EXPECT_EQ(aussen[1].Fz, 7);
    EXPECT_EQ(aussen[1].Fx + aussen[1].My, 0);
    EXPECT_EQ(aussen[1].Nummer, 1);
    EXPECT_EQ(aussen[2].Fx, 3);
    EXPECT_EQ(aussen[2].Nummer, 0);
    EXPECT_EQ(innen[2].z, 200);
    EXPECT_EQ(innen[1].Name, Ttext("V"));
}

}  // namespace
