// The statics-model input of a retaining wall, its preparation and the earth-pressure loads per combination type.
#include "calc/ec7/BerNachEC7.h"
#include "calc/ec7/GrundbauEingabe.h"
#include "calc/ec7/earthpressure/ErddruckBerechnung.h"
#include "calc/ec7/tests/Mauerdokument.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kGenau = 1e-6;

XMLParser Dokument(const std::string& text)
{
    XMLParser d;
    EXPECT_TRUE(d.SetDocumentString(text));
    return d;
}

double Summe(const std::vector<GrundbauLast>& zeilen, int art)
{
    double s = 0;
    for (const GrundbauLast& l : zeilen)
        if (l.Art == art)
            s += l.Fx;
    return s;
}

// Rankine K_a of the design friction angle atan(tan φ / γ_φ).
double Ka(double gammaPhi)
{
    const double phi = std::atan(std::tan(30 * std::numbers::pi / 180) / gammaPhi);
    return (1 - std::sin(phi)) / (1 + std::sin(phi));
}

std::vector<std::string> Kinder(XMLParser& doc, const char* pfad, const char* attribut)
{
    std::vector<std::string> werte;
    doc.ResetPosition();
    if (doc.FindElement(pfad) && doc.IntoElement())
        while (doc.FindElement())
            werte.push_back(doc.GetTagName() + ":" + doc.GetAttribute(attribut));
    return werte;
}

TEST(GrundbauErgaenzungLasten, StuetzmauerUndZusatzlasten)
{
    XMLParser doc = Dokument(kMauer);
    GrundbauDaten d;
    d.Typ = "Gruppe A";
    GrundbauErgaenzungLasten(doc, doc, d);
    const StuetzmauerDaten& w = d.Wand;
    EXPECT_EQ(d.Fundament.Fundamentform, 7);
    EXPECT_EQ(d.Fundament.Anschlusstyp, Ttext("Stahlbeton"));
    // Strips and walls are computed per metre run whatever the document says.
    EXPECT_EQ(d.Fundament.LaengeY, 100);
    EXPECT_EQ(w.Vorsprung, 60);
    EXPECT_EQ(w.Ruecksprung, 120);
    EXPECT_EQ(w.WandH, 300);
    EXPECT_EQ(w.WandUeberErd, 0);
    EXPECT_EQ(w.tLuftRel, 30);
    EXPECT_EQ(w.Wichte2, 25);
    EXPECT_EQ(w.c3, -30);
    EXPECT_EQ(w.phi_ueber, 30);
    EXPECT_EQ(d.Boden.gamma_unter, 18);  // the soil above stands for both
    EXPECT_EQ(d.Boden.gamma_phi, 1.25);  // a decimal comma
    EXPECT_EQ(w.EpAnt_A, 100);
    EXPECT_EQ(w.EoAnt, 0);
    EXPECT_EQ(w.Text1, Ttext("ERD"));
    ASSERT_EQ(w.LastenErdStreifen.size(), 1u);
    EXPECT_EQ(w.LastenErdStreifen[0].Art, 25);
    EXPECT_EQ(w.LastenErdStreifen[0].qAnfang, 10);
    EXPECT_EQ(w.LastenErdStreifen[0].Laenge, 1000);
    EXPECT_EQ(w.LastenErdStreifen[0].Veraenderlich, 1);
    ASSERT_EQ(w.LastenLuftLinie.size(), 1u);
    EXPECT_EQ(w.LastenLuftLinie[0].Anfang, 4);
    EXPECT_EQ(w.LastenLuftLinie[0].Veraenderlich, 0);
    EXPECT_TRUE(w.LastenErdLinie.empty());
    // Without Ort and Richtung a vertical load on the axis; x at the right face; the trapezoid's resultant.
    ASSERT_EQ(w.LastenWandZ.size(), 1u);
    EXPECT_EQ(w.LastenWandZ[0].Art, 52);
    EXPECT_EQ(w.LastenWandZ[0].Anfang, 12);
    ASSERT_EQ(w.LastenWandX.size(), 1u);
    EXPECT_EQ(w.LastenWandX[0].Art, 51);
    EXPECT_EQ(w.LastenWandX[0].Horizontal, 3);
    ASSERT_EQ(w.LastenWandStreifen.size(), 1u);
    EXPECT_EQ(w.LastenWandStreifen[0].Art, 32);
    EXPECT_EQ(w.LastenWandStreifen[0].Horizontal, 3);
    ASSERT_EQ(w.LastenWandMoment.size(), 1u);
    EXPECT_EQ(w.LastenWandMoment[0].Moment, 5);

    // No Gamma of the type: the partial factors are 1; no Erddruck entry: full shares.
    std::string ohne = kMauer;
    ohne.erase(ohne.find("<Erddruck><EaAnt_A>"), ohne.find("</Gelände>") - ohne.find("<Erddruck><EaAnt_A>"));
    XMLParser zweites = Dokument(ohne);
    GrundbauDaten e;
    e.Typ = "Gruppe B";
    GrundbauErgaenzungLasten(zweites, zweites, e);
    EXPECT_EQ(e.Boden.gamma_phi, 1.0);
    EXPECT_EQ(e.Boden.gamma_Re, 1.0);
    EXPECT_EQ(e.Wand.EoAnt, 100);
    EXPECT_EQ(e.Wand.ErhoehFak_I, 1.0);
}

// A wall known only from its frame: the stem section and the nodes give the wall, the element read gives the
// faces; atan(30/300) = 5.711° of the axis; nodes at one height give 90°, not a division by zero.
TEST(GrundbauErgaenzungLasten, WandAusDemStabwerk)
{
    struct Fall {
        const char* k2;
        double neigung, hoehe;
    } faelle[] = {{"x='30' z='300'", 5.710593, 300}, {"x='30' z='0'", 90, 0}};
    for (const Fall& f : faelle) {
        XMLParser doc =
            Dokument(std::string("<mavrost><Knoten><Knoten Name='K1' x='0' z='0'/><Knoten Name='K2' ") + f.k2 +
                     "/></Knoten><Querschnitte><Querschnitt><Zustand Name='Z1'><h>30</h></Zustand>"
                     "</Querschnitt></Querschnitte><Stab><ReiWin_ER>20</ReiWin_ER>"
                     "<Winkel_LU>3</Winkel_LU></Stab></mavrost>");
        ASSERT_TRUE(doc.FindElement("/mavrost/Stab"));
        GrundbauDaten d;
        GrundbauErgaenzungLasten(doc, doc, d);
        EXPECT_EQ(doc.GetTagName(), "Stab");
        const StuetzmauerDaten& w = d.Wand;
        EXPECT_EQ(d.Fundament.Fundamentform, 7);
        EXPECT_NEAR(w.WandAchseNeigung, f.neigung, 1e-6) << f.k2;
        EXPECT_EQ(w.WandH, f.hoehe);
        EXPECT_EQ(w.WandB, 30);
        EXPECT_EQ(d.Fundament.LaengeX, 30);
        EXPECT_EQ(w.h, 50);
        EXPECT_EQ(w.ReibungErd, 20);
        EXPECT_EQ(w.NeigungLuft, 3);
        EXPECT_EQ(w.Vorsprung, 0);
    }
}

TEST(GrundbauErgaenzungLasten, Fundamentarten)
{
    EXPECT_EQ(Fundamentart("StreifenRandfundament"), 6);
    EXPECT_EQ(Fundamentart("Stützmauer"), 7);
    EXPECT_EQ(Fundamentart("PunktKöcherfundament"), 2);
    EXPECT_EQ(Fundamentart("StreifenMauer"), 0);
}

// φ 30°, γ_φ 1.25: φ_d = atan(tan 30° / 1.25) = 24.79°; the allowed eccentricities 6 and 9 give 1/6 and 1/9.
TEST(Vorbereitung, BemessungswerteUndWand)
{
    XMLParser doc = Dokument(kMauer);
    BerNachEC7 ec7;
    ec7.Daten.Typ = "Gruppe A";
    ec7.FromXMLSTM(doc, doc);
    ec7.Daten.Parameter.e_staendig = 6;
    ec7.Daten.Parameter.e_gesamt = 9;
    ec7.Daten.LastenGesamt = {Lastzeile {3, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
    ec7.Vorbereitung();
    const GrundbauModell& m = ec7.Modell;
    EXPECT_NEAR(m.phi_d_unter, 24.7913, 1e-4);
    EXPECT_NEAR(m.Wand.Daten.phi_ueber, 24.7913, 1e-4);
    EXPECT_EQ(m.Wand.Daten.gamma_unter, 18);
    EXPECT_NEAR(m.k_G, 1.0 / 6, kGenau);
    EXPECT_NEAR(m.k_Q, 1.0 / 9, kGenau);
    ASSERT_EQ(m.LastenGesamt.size(), 1u);
    EXPECT_EQ(m.LastenGesamt[0].Nummer, 3);
    EXPECT_EQ(m.LastenGesamt[0].z, 9);
    EXPECT_EQ(m.Fundamentart, 7);
    // The outline of the wall and one edge each side; the air-side edge as long as the earth-side one.
    ASSERT_GE(m.Wand.Kontur.size(), 10u);
    EXPECT_EQ(m.Wand.Kontur[0].x, 210);
    ASSERT_EQ(m.Wand.KantenErd.size(), 1u);
    EXPECT_EQ(m.Wand.KantenLuft.at(0).a, 500);
    // The soil above the toe stands 30 cm above the toe top, 80 cm above its base.
    EXPECT_NEAR(m.t, 80, kGenau);
    EXPECT_EQ(m.Wand.LastenErd.Streifen.size(), 1u);
    EXPECT_EQ(m.Wand.LastenWand.PunktZ.size(), 1u);

    // A zero partial factor is refused, never divided by.
    BerNachEC7 null;
    null.Daten = ec7.Daten;
    null.Daten.Boden.gamma_g = 0;
    EXPECT_THROW(null.Vorbereitung(), std::invalid_argument);
}

// Two Gamma entries give two passes from the same state; "Gruppe A" has no combination of its own and is
// computed because one of type "Gruppe char." exists.
TEST(LastenErddruck, JeKombinationstypEinDurchgang)
{
    XMLParser quelle = Dokument(kMauer);
    XMLParser ziel = Dokument(kMauer);
    ziel.ResetPosition();
    ziel.FindElement("/mavrost/Lastfälle");
    BerNachEC7 ec7;
    ec7.Ber_LastenErddruck(quelle, ziel);
    EXPECT_EQ(ziel.GetTagName(), "Lastfälle");
    const std::vector<std::string> wurzel = Kinder(ziel, "/mavrost", "KombiTyp");
    EXPECT_EQ(std::vector<std::string>(wurzel.end() - 2, wurzel.end()),
              (std::vector<std::string> {"Lasten:Gruppe char.", "Lasten:Gruppe A"}));
    for (const char* typ : {"Gruppe char.", "Gruppe A"}) {
        ziel.ResetPosition();
        ASSERT_TRUE(ziel.FindElementWhere("/mavrost/Lasten", "KombiTyp", typ)) << typ;
        std::vector<std::string> gruppen;
        ziel.IntoElement();
        while (ziel.FindElement())
            gruppen.push_back(ziel.GetAttribute("Typ") + ziel.GetAttribute("Standsicherheit"));
        EXPECT_EQ(gruppen, (std::vector<std::string> {"GrundbauInnere", "GrundbauÄußere", "Wand", "Fundament"})) << typ;
        ziel.ResetPosition();
        EXPECT_TRUE(ziel.FindElementWhere("/mavrost/Erddruck/Erg", "KombiTyp", typ)) << typ;
    }
    EXPECT_EQ(Kinder(ziel, "/mavrost/Erddruck/Erg", "Typ").front(), "theta_max:");

    // The check keeps its last pass: K_a of φ_d, the strip as q·K_a over the full 3.5 m, then the
    // loads on the wall, then the self weight of foundation (0.21·0.5·25) and stem (0.3·3·25).
    const StuetzmauerModell& w = ec7.Modell.Wand;
    const double ka = Ka(1.25);
    EXPECT_NEAR(Summe(w.LastenInnere, 2), -0.5 * 18 * ka * 3.5 * 3.5, 1e-4);
    EXPECT_NEAR(Summe(w.LastenInnere, 7), -10 * ka * 3.5, 1e-3);
    ASSERT_GE(w.LastenInnere.size(), 6u);
    const GrundbauLast& fundament = w.LastenInnere[w.LastenInnere.size() - 2];
    const GrundbauLast& stiel = w.LastenInnere.back();
    EXPECT_EQ(fundament.Name, Ttext("EG"));
    EXPECT_EQ(fundament.Art, 0);
    EXPECT_NEAR(fundament.Fz, 26.25, kGenau);
    EXPECT_EQ(stiel.Art, 1);
    EXPECT_NEAR(stiel.Fz, 22.5, kGenau);
    EXPECT_EQ(w.LastenInnere[w.LastenInnere.size() - 6].Art, 27);  // the moment leads the wall loads
    // The second pass started from the check as it was: one self-weight row each of foundation and stem (kinds 0
    // and 1; the soil on heel and toe is "EG" too), not the first pass's too.
    EXPECT_EQ(std::count_if(w.LastenAeussere.begin(), w.LastenAeussere.end(),
                            [](const GrundbauLast& l) { return l.Name == "EG" && l.Art <= 1; }),
              2);
    // External stability searched the wedge from ceil(φ_d + 1).
    EXPECT_GE(w.Daten.theta_max, 26);
    EXPECT_LT(Summe(w.LastenAeussere, 2), 0);
    EXPECT_GT(Summe(w.LastenAeussere, 3), 0);
}

TEST(LastenErddruck, FehlendeZweige)
{
    // Without /mavrost/Erddruck the load lists are written, the coefficients not.
    std::string ohneErg = kMauer;
    ohneErg.erase(ohneErg.find("<Erddruck/>"), 11);
    XMLParser quelle = Dokument(ohneErg);
    XMLParser ziel = Dokument(ohneErg);
    BerNachEC7().Ber_LastenErddruck(quelle, ziel);
    ziel.ResetPosition();
    EXPECT_TRUE(ziel.FindElementWhere("/mavrost/Lasten", "KombiTyp", "Gruppe A"));
    EXPECT_EQ(ziel.GetDocument().find("<Erg KombiTyp"), std::string::npos);

    // No soils, or no combination at all: nothing is written.
    for (const char* weg : {"<Böden>", "<Lastfälle>"}) {
        std::string text = kMauer;
        const std::string ende = std::string("</") + (weg + 1);
        text.erase(text.find(weg), text.find(ende) + ende.size() - text.find(weg));
        XMLParser q = Dokument(text);
        XMLParser z = Dokument(text);
        BerNachEC7().Ber_LastenErddruck(q, z);
        EXPECT_EQ(z.GetDocument(), text) << weg;
    }
}

// Unusual walls and terrain: loads without NaN or inf, or a clear refusal (terrain steeper than φ_d, a partial
// factor 0, an edge without length, negative dimensions); a single earth-side edge shorter than the heel carries
// on as a straight line.
TEST(LastenErddruck, UngewoehnlicheEingaben)
{
    struct Fall {
        const char* von;
        const char* zu;
        bool abgelehnt;
    } faelle[] = {
        {"<h>300</h><b>30</b>", "<h>0</h><b>30</b>", false},
        {"<LängeX>210</LängeX>", "<LängeX>0</LängeX>", false},
        {"'Rücksprung'>120<", "'Rücksprung'>0<", false},
        {"<t>80</t>", "<t>0</t>", false},
        {"<t>350</t>", "<t>0</t>", false},
        {"<t>350</t>", "<t>900</t>", false},
        {"<phi>30</phi>", "<phi>0</phi>", false},
        {"<gamma>18</gamma>", "<gamma>0</gamma>", false},
        {"<Kante Seite='Erd'><Neigung>0</Neigung>", "<Kante Seite='Erd'><Neigung>-10</Neigung>", false},
        {"<a>500</a>", "<a>10</a>", false},
        {"<h>50</h>", "<h>0</h>", false},
        {"<Kanten Seite='Luft'><Kante><t>80</t><Winkel>0</Winkel>",
         "<Kanten Seite='Luft'><Kante><t>-30</t><Winkel>-20</Winkel>", false},
        {"<Kante><a>500</a><t>350</t><Winkel>0</Winkel></Kante>",
         "<Kante><a>200</a><t>350</t><Winkel>-10</Winkel></Kante><Kante><a>300</a><t>0</t><Winkel>15</Winkel></Kante>",
         false},
        {"<ErhöhFak_A>1</ErhöhFak_A>", "<ErhöhFak_A>0</ErhöhFak_A>", false},
        {"<Winkel>0</Winkel></Kante></Kanten><Kanten", "<Winkel>40</Winkel></Kante></Kanten><Kanten", true},
        {"<phi>1,25</phi>", "<phi>0</phi>", true},
        {"<a>500</a>", "<a>0</a>", true},
        {"'Rücksprung'>120<", "'Rücksprung'>-20<", true},
        {"<h>300</h><b>30</b>", "<h>-300</h><b>30</b>", true},
    };
    for (const Fall& f : faelle) {
        std::string text = kMauer;
        ASSERT_NE(text.find(f.von), std::string::npos) << f.zu;
        text.replace(text.find(f.von), std::string(f.von).size(), f.zu);
        XMLParser quelle = Dokument(text);
        XMLParser ziel = Dokument(text);
        if (f.abgelehnt) {
            EXPECT_THROW(BerNachEC7().Ber_LastenErddruck(quelle, ziel), std::invalid_argument) << f.zu;
            continue;
        }
        EXPECT_NO_THROW(BerNachEC7().Ber_LastenErddruck(quelle, ziel)) << f.zu;
        const std::string& doc = ziel.GetDocument();
        EXPECT_NE(doc.find("<Erg KombiTyp"), std::string::npos) << f.zu;
        for (const char* falsch : {"nan", "inf"})
            EXPECT_EQ(doc.find(falsch), std::string::npos) << f.zu << " " << falsch;
    }
}

}  // namespace
