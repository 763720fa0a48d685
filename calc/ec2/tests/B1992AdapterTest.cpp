// The EC2 member record: construction defaults and copies that own their parts (the punching rows shared until
// changed).
#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/BerNachEC2.h"
#include "calc/sections/berQuerBalken.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

TEST(B1992Adapter, NewRecordHoldsItsDefaults)
{
    const B1992::Adapter a;
    struct Zahl {
        const char* feld;
        double ist;
        double soll;
    };
    const Zahl zahlen[] = {
        {"Beton.Gamma", a.Beton->Gamma, 1.0},
        {"Beton.eta_1", a.Beton->eta_1, 1.0},
        {"Beton.eta_2", a.Beton->eta_2, 1.0},
        {"Beton.eta_E", a.Beton->eta_E, 1.0},
        {"Beton.fk", a.Beton->fk, 0},
        {"zulRissbreite", a.Ort->zulRissbreite, 1.0},
        {"MaxLaengsbewehrung", a.Ort->MaxLaengsbewehrung, 4.0},
        {"AuflagerBreite", a.Ort->AuflagerBreite, 0},
        {"Gesamt.Theta", a.Reihen->Gesamt.Theta, 0},
    };
    for (const Zahl& z : zahlen)
        EXPECT_EQ(z.ist, z.soll) << z.feld;

    struct Schalter {
        const char* feld;
        bool ist;
        bool soll;
    };
    const Schalter schalter[] = {
        {"BiegungAktiv", a.BiegungAktiv, true},
        {"KragarmX", a.Ort->KragarmX, true},
        {"KragarmY", a.Ort->KragarmY, true},
        {"RandX", a.Ort->RandX, true},
        {"RandY", a.Ort->RandY, true},
        {"GestuetztAnfang", a.Ort->GestuetztAnfang, true},
        {"GestuetztEnde", a.Ort->GestuetztEnde, true},
        {"GestuetztFuss", a.Ort->GestuetztFuss, true},
        {"GestuetztKopf", a.Ort->GestuetztKopf, true},
        {"UseWinkelhaken", a.Ort->UseWinkelhaken, true},
        {"GurtNW", a.Ort->GurtNW, true},
        {"Schubschalter", a.Ort->Schubschalter, false},
        {"AuflagerSeite", a.AuflagerSeite, false},
        {"UeberhoehungEin", a.Verformung.UeberhoehungEin, false},
        {"RissbreiteRechnen", a.RissbreiteRechnen, false},
        {"DurchbiegungRechnen", a.DurchbiegungRechnen, false},
        {"Arbeitsfuge", a.Arbeitsfuge, false},
        {"Nettoflaeche", a.Nettoflaeche, false},
        {"uzGefunden", a.Verformung.uzGefunden, false},
    };
    for (const Schalter& f : schalter)
        EXPECT_EQ(f.ist, f.soll) << f.feld;

    EXPECT_EQ(std::string(a.Verformung.uneg), "Ein");
    EXPECT_EQ(std::string(a.NachweisArt), "");
    EXPECT_EQ(std::string(a.Beton->Name), "");
    EXPECT_TRUE(a.Beton->Arbeitslinien.empty());
    EXPECT_FALSE(a.Querschnitt);
    EXPECT_EQ(a.Ort->Durchstanzdaten.size(), 1u);
}

TEST(B1992Adapter, AssignmentSharesTheSectionOrLeavesNone)
{
    B1992::Adapter quelle;
    auto* balken = new berQuerBalken;
    balken->b = 25;
    balken->h = 50;
    quelle.Querschnitt.reset(balken);
    quelle.Dir = "2";
    quelle.Ort.Aendern().Resultierende[4] = 3.5;

    B1992::Adapter ziel;
    ziel.Querschnitt.reset(new berQuerBalken);
    ziel.Ort.Aendern().Durchstanzdaten.resize(4);
    ziel = quelle;
    ASSERT_TRUE(ziel.Querschnitt);
    EXPECT_EQ(ziel.Querschnitt.get(), balken);
    EXPECT_EQ(typeid(*ziel.Querschnitt.get()), typeid(berQuerBalken));
    EXPECT_EQ(ziel.Querschnitt->GrossArea(), 1250);
    EXPECT_EQ(ziel.Ort->Durchstanzdaten.size(), 1u);
    EXPECT_EQ(std::string(ziel.Dir), "2");
    EXPECT_EQ(ziel.Ort->Resultierende[4], 3.5);

    ziel = B1992::Adapter();
    EXPECT_FALSE(ziel.Querschnitt);
    EXPECT_EQ(quelle.Querschnitt.get(), balken);
}

// Records share their punching rows until one changes them; no change reaches another record or the default
// row a new record starts with.
TEST(B1992Adapter, PunchingRowsAreSharedUntilOneRecordChangesThem)
{
    B1992::Adapter quelle;
    EXPECT_TRUE(quelle.Ort->Durchstanzdaten.Vorgabe());
    B1992::Adapter kopie = quelle;
    kopie.Ort.Aendern().Durchstanzdaten.front().Art = "Platte";
    EXPECT_FALSE(kopie.Ort->Durchstanzdaten.Vorgabe());
    EXPECT_TRUE(quelle.Ort->Durchstanzdaten.Vorgabe());
    EXPECT_EQ(std::string(quelle.Ort->Durchstanzdaten.front().Art), "");

    B1992::Adapter zweite = kopie;
    zweite.Ort.Aendern().Durchstanzdaten[0].Art = "Punktfundament";
    zweite.Ort.Aendern().Durchstanzdaten.resize(3);
    EXPECT_EQ(std::string(kopie.Ort->Durchstanzdaten.front().Art), "Platte");
    EXPECT_EQ(kopie.Ort->Durchstanzdaten.size(), 1u);
    EXPECT_EQ(zweite.Ort->Durchstanzdaten.size(), 3u);
    EXPECT_EQ(std::string(B1992::Adapter().Ort->Durchstanzdaten.front().Art), "");

    // An instance that never checked punching keeps the shared row and makes no second design when its words
    // are all set.
    BerNachEC2 n;
    n.SetAlleTeilnachweise(1);
    EXPECT_TRUE(n.DstZeilen.Vorgabe());
    EXPECT_FALSE(n.Bemessung2);
}

// A copy of the record reads the names of the one it came from; a name written into either is that record's
// own, and a reader that finds nothing in the document leaves the name as the outer levels gave it.
TEST(B1992Adapter, CopiesReadTheNamesUntilOneWritesItsOwn)
{
    B1992::Adapter erster;
    erster.Zustand = "GZT";
    erster.Dir = std::string("1");
    B1992::Adapter zweiter = erster;
    zweiter.Zustand = "GZG";
    zweiter.Nachweis = "Biegung";
    EXPECT_EQ(std::string(erster.Zustand), "GZT");
    EXPECT_EQ(std::string(zweiter.Zustand), "GZG");
    EXPECT_EQ(erster.Nachweis.Length(), 0u);
    EXPECT_TRUE(zweiter.Dir == "1");
    EXPECT_TRUE(zweiter.Dir != "2");

    const auto schreibt = [](const char* wert) { return [wert](Ttext& t) { t = wert; }; };
    zweiter.Dir.Lesen([](Ttext&) {});
    EXPECT_EQ(std::string(zweiter.Dir), "1");
    zweiter.Dir.Lesen(schreibt("2"));
    EXPECT_EQ(std::string(zweiter.Dir), "2");
    EXPECT_EQ(std::string(erster.Dir), "1");
    // Passed as the Ttext the older readers take, and emptied by an empty text.
    const Ttext& text = zweiter.Dir;
    EXPECT_EQ(text.Length(), 1u);
    zweiter.Dir = "";
    EXPECT_EQ(zweiter.Dir.Length(), 0u);
    EXPECT_TRUE(zweiter.Dir == "");
}
