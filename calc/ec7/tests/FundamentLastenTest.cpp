// Soil and surcharge loads on the toe and heel members of a retaining wall.
#include "calc/ec7/earthpressure/FundamentLasten.h"

#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Toe 60 cm, vertical faces at 60 (air) and 80 (earth), base width 200 with the heel to 200,
// toe and heel tops at y 50; air-side terrain at y 120, earth-side terrain at y 250 beyond the heel; γ 18.
StuetzmauerModell Mauer()
{
    StuetzmauerModell w;
    w.Kontur = std::vector<B2dPoint>(10);
    w.Kontur[1] = {200, 50};
    w.Kontur[2] = {80, 50};
    w.Kontur[3] = {80, 250};
    w.Kontur[4] = {80, 350};
    w.Kontur[6] = {60, 120};
    w.Kontur[7] = {60, 50};
    w.Kontur[8] = {0, 50};
    Gelaendekante luft;
    luft.x0 = -1000, luft.y0 = 120, luft.x1 = 60, luft.y1 = 120;
    Gelaendekante erd;
    erd.x0 = 80, erd.y0 = 250, erd.x1 = 1000, erd.y1 = 250;
    w.KantenLuft = {luft};
    w.KantenErd = {erd};
    w.Daten.Vorsprung = 60;
    w.Daten.Ruecksprung = 120;
    w.Daten.LaengeX = 200;
    w.Daten.c3 = -30;
    w.Daten.gamma_ueber = 18;
    w.Daten.EpAnt = 100;
    GrundbauLast vor;
    vor.Name = "EV";
    vor.Typ = "Ständig";
    vor.Art = 14;
    w.LastenInnere = {vor};
    return w;
}

StreifenLast Streifen(double x, double xEnde, double abstand, double laenge)
{
    StreifenLast q;
    q.Name = "Q";
    q.Typ = "Nutzlast";
    q.x = x;
    q.xEnde = xEnde;
    q.Abstand = abstand;
    q.Laenge = laenge;
    q.qAnfang = 5;
    q.qEnde = 7;
    return q;
}

LinienLast Linie(double abstand)
{
    LinienLast p;
    p.Name = "P";
    p.Typ = "Nutzlast";
    p.Abstand = abstand;
    p.Anfang = 15;
    return p;
}

bool Hat(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

// Soil on the toe: 18 · (120 − 50)/100 = 12.6 kN/m² over 60 cm; on the heel 18 · 2.0 = 36 kN/m² over 120 cm from
// s0 = 200/2 + 30 − (200 − 80) = 10.
TEST(FundamentLasten, ErdlastAufVorsprungUndRuecksprung)
{
    const StuetzmauerModell w = Mauer();
    EXPECT_EQ(FundamentLasten(w, 1).rfind(
                  "<Last Name='EV' Bezeichnung='Erdl. Fund.Vorsp.' Typ='Linien' Art='F' Stab='S2' Dir='z'><Winkel "
                  "y='0.0'></Winkel><Wert x='0.00'>0.1260</Wert><Wert x='60.00'>0.1260</Wert></Last>",
                  0),
              0u);  // the first load
    const std::string t = FundamentLasten(w, 0);
    // Without a row of kind 15 the heel load has no name and the designation of kind 0.
    EXPECT_TRUE(Hat(t,
                    "<Last><Feld>S3</Feld><Name></Name><Ort></Ort><Bezeichnung>Fundament</Bezeichnung>"
                    "<Art>Trapezlast</Art><Richtung>z</Richtung><Typ></Typ><Anfang>36.00</Anfang><Ende>36.00</Ende>"
                    "<Abstand>10.00</Abstand><Länge>120.00</Länge>"))
        << t;
    StuetzmauerModell ohne = w;
    ohne.Daten.EpAnt = 0;
    ohne.LastenLuft.Linie = {Linie(20)};
    EXPECT_FALSE(Hat(FundamentLasten(ohne, 0), "S2"));
}

struct Auflastfall {
    const char* name;
    std::vector<LinienLast> luftLinie;
    std::vector<StreifenLast> luftStreifen;
    std::vector<StreifenLast> erdStreifen;
    std::string erwartet;  // "" when nothing over the members
};

TEST(FundamentLasten, AuflastenUeberVorsprungUndRuecksprung)
{
    const Auflastfall faelle[] = {
        {"LinieUeberVorsprung", {Linie(20)}, {}, {}, "<Anfang>15.00</Anfang><Ende>0.00</Ende><Abstand>40.00</Abstand>"},
        {"LinieNebenDemFundament", {Linie(70)}, {}, {}, ""},
        {"StreifenBisUeberDieKante", {}, {Streifen(0, 0, 20, 100)}, {}, "<Abstand>0.00</Abstand><Länge>40.00</Länge>"},
        {"StreifenUeberRuecksprung",
         {},
         {},
         {Streifen(100, 250, 0, 150)},
         "<Anfang>5.00</Anfang><Ende>7.00</Ende><Abstand>30.00</Abstand><Länge>100.00</Länge>"},
    };
    for (const Auflastfall& f : faelle) {
        StuetzmauerModell w = Mauer();
        w.LastenLuft.Linie = f.luftLinie;
        w.LastenLuft.Streifen = f.luftStreifen;
        w.LastenErd.Streifen = f.erdStreifen;
        const std::string t = FundamentLasten(w, 0);
        if (f.erwartet.empty())
            EXPECT_FALSE(Hat(t, "<Name>P</Name>") || Hat(t, "<Name>Q</Name>")) << f.name << t;
        else
            EXPECT_TRUE(Hat(t, f.erwartet)) << f.name << t;
    }
    // The point load keeps its value in the bar-load form.
    StuetzmauerModell w = Mauer();
    w.LastenLuft.Linie = {Linie(20)};
    EXPECT_TRUE(Hat(FundamentLasten(w, 1),
                    "Typ='Punkt' Art='F' Stab='S2' Dir='z'><Winkel y='0.0'></Winkel>"
                    "<Wert x='40.00'>15.0000</Wert>"));
}

TEST(FundamentLasten, OhneVorsprungUndRuecksprungEineLeereListe)
{
    StuetzmauerModell w = Mauer();
    w.Daten.Vorsprung = w.Daten.Ruecksprung = 0;
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString("<mavrost><Lasten KombiTyp='Gruppe char.'/></mavrost>"));
    FundamentLastenToXML(doc, {"/mavrost/Lasten", "KombiTyp", "Gruppe char."}, w, 1);
    EXPECT_TRUE(Hat(doc.GetDocument(), "<Lasten Typ='Fundament'></Lasten>")) << doc.GetDocument();
}

}  // namespace
