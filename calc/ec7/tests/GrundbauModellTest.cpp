// The foundation model and the EC7 check that owns it: defaults and deep copies.
#include "calc/ec7/BerNachEC7.h"
#include "calc/statics/NamensListe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string S(const Ttext& t)
{
    return std::string(t);
}

TEST(GrundbauModell, DefaultsThatAreNotZero)
{
    const GrundbauModell m;
    const GrundbauDaten d;
    const ErddruckLastbild bild;
    const ErddruckGeometrie geometrie;
    const ErddruckTiefenpunkt punkt;
    struct Fall {
        const char* name;
        double ist;
        double soll;
    };
    const Fall zahlen[] = {
        {"FaktorSohldruck1", m.FaktorSohldruck1, 1.0},
        {"FaktorSohldruck2", m.FaktorSohldruck2, 1.0},
        {"gamma_Rv", m.gamma_Rv, 1.0},
        {"gamma_Rvcu", m.gamma_Rvcu, 1.0},
        {"gamma_Rh", m.gamma_Rh, 1.0},
        {"gamma_Re", m.gamma_Re, 1.0},
        {"ResStaendig.Faktor1", m.ResStaendig.Faktor1, 1.0},
        {"ResGesamt.Faktor2", m.ResGesamt.Faktor2, 1.0},
        {"Rand.ResGesamt.Faktor1", m.Rand.ResGesamt.Faktor1, 1.0},
        {"Wand.Teilresultierende[3].Faktor2", m.Wand.Teilresultierende[3].Faktor2, 1.0},
        {"Wand.Lamellenbreite", m.Wand.Lamellenbreite, 1.0},
        {"GrundbauLast.Faktor1", GrundbauLast {}.Faktor1, 1.0},
        {"GrundbauLast.Faktor2", GrundbauLast {}.Faktor2, 1.0},
        {"ErddruckTiefenpunkt.Zone", static_cast<double>(punkt.Zone), 1.0},
    };
    for (const Fall& f : zahlen)
        EXPECT_EQ(f.ist, f.soll) << f.name;

    struct Schalter {
        const char* name;
        bool ist;
    };
    const Schalter ein[] = {
        {"Wand.Staendig", m.Wand.Staendig},           {"Wand.Daten.Staendig", m.Wand.Daten.Staendig},
        {"Daten.Wand.Staendig", d.Wand.Staendig},     {"ErddruckLastbild.Aktiv", bild.Aktiv},
        {"ErddruckGeometrie.Aktiv", geometrie.Aktiv},
    };
    for (const Schalter& f : ein)
        EXPECT_TRUE(f.ist) << f.name;

    struct Text {
        const char* name;
        const Ttext& ist;
        const char* soll;
    };
    const Text texte[] = {
        {"RichtungB", m.RichtungB, "X"},
        {"Lastgruppen.OF_RichtungB", m.Lastgruppen.OF_RichtungB, "X"},
        {"SchalterGrundbruchAn", m.SchalterGrundbruchAn, "Aus"},
        {"SchalterGleitenAn", m.SchalterGleitenAn, "Aus"},
        {"SchalterGrundbruch", m.SchalterGrundbruch, "Aus"},
        {"SchalterGleiten", m.SchalterGleiten, "Aus"},
        {"SchalterSetzungStaendig", m.SchalterSetzungStaendig, "Aus"},
        {"SchalterSetzungGesamt", m.SchalterSetzungGesamt, "Aus"},
        {"Daten.Parameter.Lastgruppen.OF_RichtungB", d.Parameter.Lastgruppen.OF_RichtungB, "X"},
        {"ErddruckLastbild.Typ", bild.Typ, "Ständig"},
    };
    for (const Text& t : texte)
        EXPECT_EQ(S(t.ist), t.soll) << t.name;
}

TEST(GrundbauModell, NewModelHasNoRowsResultantsOrTablesSwitchedOn)
{
    const GrundbauModell m;
    EXPECT_TRUE(m.LastenStaendig.empty());
    EXPECT_TRUE(m.LastenGesamt.empty());
    EXPECT_TRUE(m.Gleitkreise.empty());
    for (const Lastresultierende* r : {&m.ResStaendig, &m.ResGesamt})
        EXPECT_EQ(r->H + r->Fx + r->Fy + r->Fz + r->R + r->e_b + r->e_l + r->Neigung + r->Richtung, 0);
    for (int wort : m.Teilnachweis)
        EXPECT_EQ(wort, 0);
    EXPECT_EQ(S(m.Anschlusstyp), "");
    EXPECT_EQ(S(ErddruckLastbild {}.Name), "");
}

// A model with something in every kind of list it owns.
void Fuellen(GrundbauModell& m, NamensListe& namen)
{
    GrundbauLast last;
    last.Name = "G1";
    last.Fz = 250;
    m.LastenGesamt.push_back(last);
    m.LastenStaendig.push_back(last);
    m.Bruchpunkte.push_back({10, 2, 30, 10, 1, 2});
    Setzungstabellensatz tabellen;
    tabellen[2].push_back({1, 2, 0.5});
    m.Setzungstabellen = std::make_shared<const Setzungstabellensatz>(tabellen);
    ErddruckLastbild bild(&namen);
    bild.OrdinatenBoden.push_back({{1, 2, 3}, 4.5, 4, 2, 0, 27, 0});
    bild.Name = "Ea";
    m.Wand.Lastbilder[5].push_back(bild);
    StreifenLast streifen;
    streifen.Name = "q1";
    streifen.qAnfang = 10;
    m.Wand.LastenErd.Streifen.push_back(streifen);
    m.Wand.Daten.LastenErdStreifen.push_back(streifen);
    m.Gleitkreis.mu = 0.8;
    m.Gleitkreis.lamellen.push_back({});
    m.Gleitkreis.Koerper[4].push_back({{0, 0}, {100, 0}});
    m.Gleitkreise.push_back({100, 350, 360, 0.8});
    m.DruckzoneGesamt.Add(0, 0);
    m.QuerGesamt.Name = "Druckzone";
    m.Teilnachweis[0] = 3;
    m.SchalterGleiten = "Ein";
}

TEST(BerNachEC7, CloneOwnsDeepCopiesOfModelAndInput)
{
    NamensListe namen;
    auto quelle = std::make_unique<BerNachEC7>();
    quelle->StabName = "F1";
    quelle->Daten.Typ = "TragsicherheitEC7";
    quelle->Daten.LastenGesamt.push_back({7, 0, 0, 100});
    Fuellen(quelle->Modell, namen);

    std::unique_ptr<BerNachweis> klon(quelle->Clone());
    EXPECT_EQ(S(klon->Name()), "EC7");
    auto& k = dynamic_cast<BerNachEC7&>(*klon);
    EXPECT_EQ(S(k.StabName), "F1");
    EXPECT_EQ(S(k.Daten.Typ), "TragsicherheitEC7");
    ASSERT_EQ(k.Daten.LastenGesamt.size(), 1u);
    EXPECT_EQ(k.Daten.LastenGesamt[0].Nummer, 7);
    GrundbauModell& km = k.Modell;
    ASSERT_EQ(km.LastenGesamt.size(), 1u);
    EXPECT_EQ(S(km.LastenGesamt[0].Name), "G1");
    // Read once per run: the copies share the tables.
    EXPECT_EQ(km.Setzungstabellen, quelle->Modell.Setzungstabellen);
    EXPECT_EQ((*km.Setzungstabellen)[2][0].Wert, 0.5);
    EXPECT_EQ(km.Wand.Lastbilder[5][0].OrdinatenBoden[0].e, 4.5);
    EXPECT_EQ(S(km.Wand.LastenErd.Streifen[0].Name), "q1");
    EXPECT_EQ(km.Gleitkreise[0].mu, 0.8);
    EXPECT_EQ(km.Gleitkreis.mu, 0.8);
    EXPECT_EQ(km.Teilnachweis[0], 3);
    EXPECT_EQ(S(km.SchalterGleiten), "Ein");
    EXPECT_EQ(S(km.QuerGesamt.Name), "Druckzone");
    ASSERT_EQ(km.Gleitkreis.Koerper[4].size(), 1u);
    // The name registry is the run's, not the record's: both refer to it.
    EXPECT_EQ(km.Wand.Lastbilder[5][0].Namen, &namen);

    km.LastenGesamt.push_back({});
    km.LastenGesamt[0].Fz = -1;
    km.Bruchpunkte.clear();
    km.Wand.Lastbilder[5][0].OrdinatenBoden.push_back({});
    km.Wand.Lastbilder[5][0].Name = "Ep";
    km.Wand.Daten.LastenErdStreifen[0].qAnfang = 99;
    km.Gleitkreis.Koerper[4].clear();
    km.Gleitkreis.lamellen[0].Gid = 12;
    km.DruckzoneGesamt.corners.clear();
    km.QuerGesamt.Name = "anders";
    km.SchalterGleiten = "Aus";
    k.Daten.LastenGesamt.clear();
    klon.reset();

    const GrundbauModell& qm = quelle->Modell;
    ASSERT_EQ(qm.LastenGesamt.size(), 1u);
    EXPECT_EQ(qm.LastenGesamt[0].Fz, 250);
    EXPECT_EQ(qm.Bruchpunkte.size(), 1u);
    EXPECT_EQ(qm.Wand.Lastbilder[5][0].OrdinatenBoden.size(), 1u);
    EXPECT_EQ(S(qm.Wand.Lastbilder[5][0].Name), "Ea");
    EXPECT_EQ(qm.Wand.Daten.LastenErdStreifen[0].qAnfang, 10);
    ASSERT_EQ(qm.Gleitkreis.Koerper[4].size(), 1u);
    EXPECT_EQ(qm.Gleitkreis.Koerper[4][0].b.x, 100);
    EXPECT_EQ(qm.Gleitkreis.lamellen[0].Gid, 0);
    EXPECT_EQ(qm.DruckzoneGesamt.corners.size(), 1u);
    EXPECT_EQ(S(qm.QuerGesamt.Name), "Druckzone");
    EXPECT_EQ(S(qm.SchalterGleiten), "Ein");
    EXPECT_EQ(quelle->Daten.LastenGesamt.size(), 1u);
}

TEST(GrundbauModell, AssignmentReplacesTheTargetsLists)
{
    NamensListe namen;
    GrundbauModell quelle;
    Fuellen(quelle, namen);
    GrundbauModell ziel;
    ziel.LastenGesamt.resize(3);
    ziel.Gleitkreise.resize(2);
    ziel.Wand.Lastbilder[0].resize(4);

    ziel = quelle;
    EXPECT_EQ(ziel.LastenGesamt.size(), 1u);
    EXPECT_EQ(ziel.Gleitkreise.size(), 1u);
    EXPECT_TRUE(ziel.Wand.Lastbilder[0].empty());
    EXPECT_EQ(ziel.Wand.Lastbilder[5].size(), 1u);

    const GrundbauModell& selbst = ziel;
    ziel = selbst;
    EXPECT_EQ(ziel.LastenGesamt.size(), 1u);
    EXPECT_EQ(ziel.Gleitkreis.Koerper[4].size(), 1u);
}

}  // namespace
