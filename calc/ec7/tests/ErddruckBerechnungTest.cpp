// The earth-pressure engine: sets and slices, the wedge search, external and internal stability, toe and heel loads.
#include "calc/ec7/earthpressure/ErddruckBerechnung.h"
#include "calc/ec7/earthpressure/Erddruckebenen.h"
#include "calc/ec7/earthpressure/Erddrucksaetze.h"
#include "calc/ec7/earthpressure/Fundamentauflasten.h"
#include "calc/ec7/tests/Mauerfall.h"
#include "calc/statics/NamensListe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kGenau = 1e-6;

struct Summe {
    double Fx = 0;
    double Fz = 0;
    int Zeilen = 0;
};

Summe Summiere(const std::vector<GrundbauLast>& zeilen, int art)
{
    Summe s;
    for (const GrundbauLast& l : zeilen)
        if (l.Art == art) {
            s.Fx += l.Fx;
            s.Fz += l.Fz;
            ++s.Zeilen;
        }
    return s;
}

// A wall without heel on 3.5 m of level soil, vertical back: E_h = K_h·γ·H²/2 with H = 3.5 m.
// Rankine K_a = (1 − sin φ)/(1 + sin φ) = 1/3, Jaky K_0 = 1 − sin φ = 0.5 (φ 30°, δ 0);
// Coulomb with δ = 2/3·φ = 20° (EN 1997-1 Annex C.1): K_a = 0.297314, K_a,h = K_a·cos δ.
TEST(ErddruckBerechnung, OhneFerseGeschlossen)
{
    const double d20 = 20 * M_PI / 180;
    const double s = 1 + std::sqrt(std::sin(50 * M_PI / 180) * 0.5 / std::cos(d20));
    const double coulomb = 0.75 / (std::cos(d20) * s * s);
    ASSERT_NEAR(coulomb, 0.297314, 1e-6);
    struct Fall {
        const char* name;
        double phi, delta;
        double ka, k0;
    } faelle[] = {
        {"Rankine", 30, 0, 1.0 / 3, 0.5},
        {"Coulomb", 30, 20, coulomb * std::cos(d20), 0.5 * std::cos(d20)},
    };
    for (const Fall& f : faelle) {
        Mauermasse m;
        m.ruecksprung = 0;
        m.phi = f.phi;
        m.reibung = f.delta;
        StuetzmauerModell w = Mauer(m);
        w.Daten.EpAnt = w.Daten.EpAnt_A = 0;
        NamensListe namen;
        ErddruckBerechnung(w, namen);
        const double hh = 0.5 * 18 * 3.5 * 3.5;
        for (const auto* zeilen : {&w.LastenInnere, &w.LastenAeussere}) {
            EXPECT_NEAR(Summiere(*zeilen, 2).Fx, -f.ka * hh, 1e-4) << f.name;
            EXPECT_NEAR(Summiere(*zeilen, 4).Fx, -f.k0 * hh, 1e-4) << f.name;
            // The wall friction turns the pressure: E_v = E_h·tan δ.
            EXPECT_NEAR(Summiere(*zeilen, 2).Fz, f.ka * hh * std::tan(f.delta * M_PI / 180), 1e-4) << f.name;
        }
        // Face and heel end face, internal and external alike; no wedge search.
        EXPECT_EQ(w.Lastbilder[kBilderAktivInnen].size(), 2u) << f.name;
        EXPECT_EQ(w.Lastbilder[kBilderAktivAussen].size(), 2u) << f.name;
        EXPECT_EQ(w.Standsicherheitsbilder[kSatzAktivGleit].size(), 2u) << f.name;
        EXPECT_TRUE(w.Lastbilder[kBilderAussen].empty()) << f.name;
        EXPECT_EQ(w.Daten.theta_max, 0) << f.name;
        // The stem's soil ordinates run from 0 at the terrain to K_h·γ·3 m at the foot.
        const std::vector<ErddruckOrdinate>& o = w.Lastbilder[kBilderAktivInnen].front().OrdinatenBoden;
        ASSERT_EQ(o.size(), 2u) << f.name;
        EXPECT_NEAR(o[0].e_h, 0, kGenau) << f.name;
        EXPECT_NEAR(o[1].e_h, f.ka * 18 * 3, 1e-6) << f.name;
    }
}

// An increase factor raises the horizontal pressure only; a share scales it.
TEST(ErddruckBerechnung, AnteilUndErhoehungsfaktor)
{
    Mauermasse m;
    m.ruecksprung = 0;
    StuetzmauerModell w = Mauer(m);
    w.Daten.EaAnt = 50;
    w.Daten.EoAnt = 0;
    w.Daten.ErhoehFak_I = 1.2;
    w.Daten.EpAnt = w.Daten.EpAnt_A = 0;
    NamensListe namen;
    ErddruckBerechnung(w, namen);
    const double hh = 0.5 * 18 * 3.5 * 3.5 / 3;
    EXPECT_NEAR(Summiere(w.LastenInnere, 2).Fx, -0.5 * 1.2 * hh, 1e-4);
    EXPECT_EQ(Summiere(w.LastenInnere, 4).Zeilen, 0);
    // The external view keeps its own full share.
    EXPECT_NEAR(Summiere(w.LastenAeussere, 2).Fx, -hh, 1e-4);
}

// Slices at the spacing from the plane's top; the depth runs on from plane to plane.
TEST(Erddrucksaetze, LamellenUndTiefenkette)
{
    StuetzmauerModell w = Mauer();
    NamensListe namen;
    std::vector<ErddruckLastbild> ebenen;
    std::vector<GrundbauLast> ziel;
    Erddrucksatz(w, namen, Satzdruck::Aktiv, {true, 60, 0}, ebenen, ziel);
    const std::vector<ErddruckGeometrie>& g = w.Geometrien;
    ASSERT_EQ(g.size(), 3u);
    // Face 350 → 257.85: slices at 350 … 258; sliding plane 257.85 → 50; heel end 50 → 0.
    const double x60 = 50 + 120 * std::tan(60 * 3.14159265359 / 180);
    EXPECT_EQ(g[0].Tiefenpunkte.size(), static_cast<size_t>(std::floor(350 - x60)) + 1);
    EXPECT_EQ(g[0].Tiefenpunkte.front().Diagrammhoehe, 350);
    EXPECT_EQ(g[0].Tiefenpunkte.back().Hoehe, static_cast<double>(g[0].Tiefenpunkte.size() - 1));
    EXPECT_EQ(g[1].Tiefenpunkte.front().Hoehe, g[0].Tiefenpunkte.back().Hoehe + 1);
    EXPECT_EQ(g[2].Tiefenpunkte.front().Hoehe, g[1].Tiefenpunkte.back().Hoehe);
    EXPECT_EQ(g[2].Tiefenpunkte.size(), 51u);
    // One terrain edge: every slice on the first coefficient row, the soil's unit weight.
    for (const ErddruckGeometrie& geo : g)
        for (const ErddruckTiefenpunkt& t : geo.Tiefenpunkte) {
            EXPECT_EQ(t.Zone, 1);
            EXPECT_EQ(t.Wichte, 18);
            EXPECT_EQ(t.Tiefe, t.Hoehe);
        }
    EXPECT_FALSE(ziel.empty());
    // A plane of 0.5 cm has one slice; 3 cm four.
    for (const auto& [hoehe, anzahl] : {std::pair {0.5, 1u}, std::pair {3.0, 4u}}) {
        StuetzmauerModell flach = Mauer({.wandUeberErd = 300 - hoehe});
        Erddrucksatz(flach, namen, Satzdruck::Ruhe, {false, 0, 1}, ebenen, ziel);
        ASSERT_EQ(flach.Geometrien.size(), 2u);
        EXPECT_EQ(flach.Geometrien[0].Tiefenpunkte.size(), anzahl) << hoehe;
    }
}

// Level for 50 cm from the face, then rising at 20°.
StuetzmauerModell ZweiKanten()
{
    StuetzmauerModell w = Mauer();
    Gelaendekante flach, steigend;
    flach.a = 50;
    steigend.a = 500;
    steigend.beta = 20;
    w.KantenErd = {flach, steigend};
    Gelaendekanten(w.Kontur, w.KantenErd, w.KantenLuft);
    return w;
}

// Two terrain edges: near the wall the first edge's pressure line governs, below the cut of both lines the
// second's, taken from its own surface; a sliding plane that starts beyond the first edge takes the second alone.
TEST(Erddrucksaetze, ZweiGelaendekanten)
{
    NamensListe namen;
    std::vector<ErddruckLastbild> ebenen;
    std::vector<GrundbauLast> ziel;
    StuetzmauerModell innen = ZweiKanten();
    Erddrucksatz(innen, namen, Satzdruck::Aktiv, {false, 0, 1}, ebenen, ziel);
    const ErddruckGeometrie& g = innen.Geometrien.at(0);
    const double W2 = g.SchnittpunkteKopie.at(1).y - g.SchnittpunkteKopie.at(0).y;
    int wechsel = 0;
    for (size_t j = 0; j < g.Tiefenpunkte.size(); ++j) {
        const ErddruckTiefenpunkt& t = g.Tiefenpunkte[j];
        if (j > 0 && t.Zone != g.Tiefenpunkte[j - 1].Zone)
            ++wechsel;
        EXPECT_EQ(t.Tiefe, t.Zone == 1 ? t.Hoehe : t.Hoehe + W2) << j;
        EXPECT_EQ(t.Beiwert.theta, ebenen[0].Beiwerte.at(static_cast<size_t>(t.Zone - 1)).theta) << j;
    }
    EXPECT_EQ(g.Tiefenpunkte.front().Zone, 1);
    EXPECT_EQ(g.Tiefenpunkte.back().Zone, 2);
    EXPECT_EQ(wechsel, 1);

    StuetzmauerModell aussen = ZweiKanten();
    Erddrucksatz(aussen, namen, Satzdruck::Aktiv, {true, 80, 0}, ebenen, ziel);
    ASSERT_GT(ebenen.front().a_x, aussen.KantenErd.front().x1);
    ASSERT_EQ(aussen.Geometrien.size(), ebenen.size());
    for (size_t c = 0; c < ebenen.size(); ++c) {
        EXPECT_EQ(aussen.Geometrien[c].Winkel, ebenen[c].Beiwerte.at(1).theta) << c;
        for (const ErddruckTiefenpunkt& t : aussen.Geometrien[c].Tiefenpunkte)
            EXPECT_EQ(t.Zone, 2) << c;
    }
}

// One edge, no surcharges: one soil row per plane (wall face and heel end face) goes to the target list.
TEST(Erddrucksaetze, EineZeileJeEbene)
{
    StuetzmauerModell w = Mauer();
    NamensListe namen;
    std::vector<ErddruckLastbild> ebenen;
    std::vector<GrundbauLast> ziel;
    ziel.resize(1);
    Erddrucksatz(w, namen, Satzdruck::Aktiv, {false, 0, 1}, ebenen, ziel);
    ASSERT_EQ(ziel.size(), 3u);  // appended behind what the list held
    EXPECT_EQ(ziel[1].Art, 2);
    EXPECT_EQ(ziel[2].Art, 2);
    EXPECT_EQ(ebenen.size(), 2u);
}

// The critical wedge gives the largest active thrust of all angles tried, from ceil(φ + 1) to 90.
TEST(ErddruckBerechnung, KritischerKeil)
{
    StuetzmauerModell w = Mauer();
    w.Daten.EoAnt_A = 0;
    StuetzmauerModell frisch = w;
    NamensListe namen;
    ErddruckBerechnung(w, namen);
    const double theta = w.Daten.theta_max;
    EXPECT_GE(theta, 31);
    EXPECT_LE(theta, 90);
    const double kritisch = Summiere(w.LastenAeussere, 2).Fx;
    for (int t = 31; t <= 90; ++t) {
        StuetzmauerModell v = frisch;
        std::vector<ErddruckLastbild> ebenen;
        std::vector<GrundbauLast> ziel;
        Erddrucksatz(v, namen, Satzdruck::Aktiv, {true, static_cast<double>(t), 0}, ebenen, ziel);
        EXPECT_LE(kritisch, Summiere(ziel, 2).Fx + kGenau) << t;
    }
    // The wall back shows the planes of the critical wedge; external rows: wedge, passive, toe and heel soil.
    EXPECT_EQ(w.Lastbilder[kBilderAussen].size(), 3u);
    EXPECT_EQ(w.Lastbilder[kBilderAussen][1].alpha, 89.9999 - theta);
    EXPECT_GT(Summiere(w.LastenAeussere, 3).Fx, 0);
    EXPECT_EQ(Summiere(w.LastenAeussere, 14).Zeilen, 1);
    EXPECT_EQ(Summiere(w.LastenAeussere, 15).Zeilen, 1);
    EXPECT_EQ(Summiere(w.LastenInnere, 15).Zeilen, 1);
}

TEST(ErddruckBerechnung, Winkelbereich)
{
    struct Fall {
        double phi, neigung;
        bool gesucht;
    } faelle[] = {{88.5, 0, true}, {89.5, 0, false}, {84, 5, false}, {83, 5, true}};
    for (const Fall& f : faelle) {
        StuetzmauerModell w = Mauer({.phi = f.phi, .neigungErd = f.neigung});
        w.Daten.EoAnt_A = 0;
        NamensListe namen;
        ErddruckBerechnung(w, namen);
        // One angle (90, or 84 with the face at 5°) where the range is not empty.
        EXPECT_EQ(w.Daten.theta_max, f.gesucht ? 90 - (f.neigung > 0 ? 6 : 0) : 0) << f.phi;
    }
}

// No thrust below 0 (only the passive share): the wedge angle stays as it was; the flag skips external stability.
TEST(ErddruckBerechnung, OhneAktivenKeilUndWandBisSohle)
{
    StuetzmauerModell w = Mauer();
    w.Daten.EaAnt_A = w.Daten.EoAnt_A = 0;
    w.Daten.theta_max = 12;
    NamensListe namen;
    ErddruckBerechnung(w, namen);
    EXPECT_EQ(w.Daten.theta_max, 12);
    EXPECT_EQ(Summiere(w.LastenAeussere, 2).Zeilen, 0);
    EXPECT_GT(Summiere(w.LastenAeussere, 3).Zeilen, 0);

    StuetzmauerModell bis = Mauer();
    bis.Daten.WandBisSohle = true;
    ErddruckBerechnung(bis, namen);
    EXPECT_TRUE(bis.LastenAeussere.empty());
    EXPECT_FALSE(bis.LastenInnere.empty());
}

// Without heel the external view runs though all its shares are 0: it gets the (empty) internal rows.
TEST(ErddruckBerechnung, OhneFerseOhneAeussereAnteile)
{
    Mauermasse m;
    m.ruecksprung = 0;
    StuetzmauerModell w = Mauer(m);
    w.Daten.EaAnt_A = w.Daten.EoAnt_A = w.Daten.EpAnt_A = 0;
    NamensListe namen;
    ErddruckBerechnung(w, namen);
    EXPECT_TRUE(w.LastenAeussere.empty());
    EXPECT_FALSE(w.LastenInnere.empty());
    // Toe length 0 skips the soil on the toe though the passive share is on.
    StuetzmauerModell ohneSporn = Mauer({.vorsprung = 0});
    ErddruckBerechnung(ohneSporn, namen);
    EXPECT_EQ(Summiere(ohneSporn.LastenInnere, 14).Zeilen, 0);
}

// Terrain steeper than φ_d leaves no wedge: a clear refusal instead of NaN loads; a passive-only wall does not
// look at the earth side, and the air side is tested only when a passive share is on.
TEST(ErddruckBerechnung, GelaendeSteilerAlsPhi)
{
    NamensListe namen;
    StuetzmauerModell steil = Mauer();
    steil.KantenErd[0].beta = 35;
    try {
        ErddruckBerechnung(steil, namen);
        ADD_FAILURE() << "steiler als phi";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("35.0° steiler als der Reibungswinkel des Bodens von 30.0°"),
                  std::string::npos)
            << e.what();
    }
    StuetzmauerModell nurPassiv = Mauer();
    nurPassiv.KantenErd[0].beta = 35;
    nurPassiv.Daten.EaAnt_A = nurPassiv.Daten.EoAnt_A = nurPassiv.Daten.EaAnt = nurPassiv.Daten.EoAnt = 0;
    EXPECT_NO_THROW(ErddruckBerechnung(nurPassiv, namen));
    StuetzmauerModell luft = Mauer();
    luft.KantenLuft[0].beta = -31;
    EXPECT_THROW(ErddruckBerechnung(luft, namen), std::invalid_argument);
    luft.Daten.EpAnt = luft.Daten.EpAnt_A = 0;
    EXPECT_NO_THROW(ErddruckBerechnung(luft, namen));
}

// Soil blocks by hand: heel 120 × 300 cm (internal), the wedge triangle under the sliding plane at 60°
// (external, ½·120·120·tan 60°), the trapezoid up to where the plane at 75° meets the terrain; toe 60 × 30 cm.
// Each block is self weight "EG": a row without a load name is taken by no combination.
TEST(Fundamentauflasten, ErdeAufFerseUndSporn)
{
    const StuetzmauerModell w = Mauer();
    std::vector<GrundbauLast> z;
    const auto eigengewicht = [&z] {
        ASSERT_FALSE(z.empty());
        EXPECT_EQ(z.back().Name, Ttext("EG"));
        EXPECT_EQ(z.back().Typ, Ttext("Ständig"));
    };
    ErdlastRuecksprung(w, nullptr, z);
    ASSERT_EQ(z.size(), 1u);
    eigengewicht();
    EXPECT_NEAR(z[0].Fz, 3.6 * 18, kGenau);
    EXPECT_NEAR(z[0].x, 150 - 105, kGenau);
    EXPECT_NEAR(z[0].z, 200, kGenau);
    EXPECT_EQ(z[0].Art, 15);

    const double pi = 3.14159265359;
    const double h60 = 120 * std::tan(60 * pi / 180);
    std::vector<ErddruckLastbild> ebenen;
    EbenenMitGleitflaeche(ebenen, w.KantenErd, w, 60);
    z.clear();
    ErdlastRuecksprung(w, &ebenen, z);
    eigengewicht();
    EXPECT_NEAR(z[0].Fz, 0.5 * 120 * h60 / 10000 * 18, kGenau);
    EXPECT_NEAR(z[0].x, 130 - 105, kGenau);
    EXPECT_NEAR(z[0].z, (50 + 50 + 50 + h60) / 3, kGenau);

    EbenenMitGleitflaeche(ebenen, w.KantenErd, w, 75);
    z.clear();
    ErdlastRuecksprung(w, &ebenen, z);
    const double oben = 120 - 300 / std::tan(75 * pi / 180);
    EXPECT_NEAR(z[0].Fz, (120 + oben) / 2 * 300 / 10000 * 18, kGenau);

    z.clear();
    ErdlastVorsprung(w, z);
    ASSERT_EQ(z.size(), 1u);
    eigengewicht();
    EXPECT_NEAR(z[0].Fz, 0.18 * 18, kGenau);
    EXPECT_NEAR(z[0].x, 30 - 105, kGenau);
    EXPECT_NEAR(z[0].z, 65, kGenau);
    EXPECT_EQ(z[0].Art, 14);
    const std::vector<ErddruckLastbild> keine;
    EXPECT_THROW(ErdlastRuecksprung(w, &keine, z), std::out_of_range);
}

// The reach over the heel is 120 cm (internal): a strip straddling it is cut, one beyond it and a line
// load past it give nothing, a line load exactly at it counts.
TEST(Fundamentauflasten, AuflastenUeberFerseUndSporn)
{
    StuetzmauerModell w = Mauer();
    StreifenLast geschnitten;
    geschnitten.Abstand = 100;
    geschnitten.Laenge = 50;
    geschnitten.qAnfang = 10;
    geschnitten.Name = "Q1";
    geschnitten.Veraenderlich = 1;
    StreifenLast jenseits = geschnitten;
    jenseits.Abstand = 130;
    LinienLast amRand;
    amRand.Abstand = 120;
    amRand.Anfang = 7;
    amRand.x = 210;
    LinienLast dahinter = amRand;
    dahinter.Abstand = 121;
    w.LastenErd.Streifen = {geschnitten, jenseits};
    w.LastenErd.Linie = {amRand, dahinter};
    for (StreifenLast& s : w.LastenErd.Streifen)
        s.y = 350;
    std::vector<GrundbauLast> z;
    ErdauflastRuecksprung(w, nullptr, z);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].Art, 18);
    EXPECT_NEAR(z[0].Fz, 10 * 20 / 100.0, kGenau);
    EXPECT_NEAR(z[0].x, 90 + 100 + 10 - 105, kGenau);
    EXPECT_NEAR(z[0].z, 350, kGenau);
    EXPECT_EQ(z[0].Nummer, 1);
    EXPECT_EQ(z[1].Art, 19);
    EXPECT_EQ(z[1].Fz, 7);

    // On the toe: x₆ = 60; a strip reaching past the toe end counts up to it.
    StreifenLast sporn;
    sporn.Abstand = 20;
    sporn.Laenge = 100;
    sporn.qAnfang = 5;
    sporn.x = 40;
    sporn.xEnde = -60;
    w.LastenLuft.Streifen = {sporn};
    z.clear();
    ErdauflastVorsprung(w, z);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_NEAR(z[0].Fz, 5 * 40 / 100.0, kGenau);
    EXPECT_NEAR(z[0].x, 40 - 105 - 20, kGenau);
}

}  // namespace
