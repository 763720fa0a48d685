// The EC2 check's result names, switch words, result groups and result text.
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/BerNachEC2Koecher.h"
#include "calc/ec2/EC2Teilnachweise.h"
#include "calc/ec2/EC2Woerter.h"
#include "calc/ec2/tests/Ergebnistabellen.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

BerNachEC2 Pruefung()
{
    BerNachEC2 n;
    n.StabName = "S1";
    n.ErgName = "Max";
    n.Bemessung = ergebnis::Balken();
    return n;
}

TEST(Teilnachweise, SetAndClearReachEveryWordAndOnlyExactNames)
{
    BerNachEC2 n = Pruefung();
    n.DstZeilen.resize(2);
    *n.Bemessung2 = ergebnis::Balken();  // an instance of the older punching method has its second design
    // and the kinds' records their calculations made.
    *n.Mauer = {};
    *n.Verankerung = {};
    *n.Konsolendaten = {};
    *n.DurchstanzEN = {};
    n.SetAlleTeilnachweise(1);
    EXPECT_EQ(n.Bemessung->Schalter[EC2Bemessung::T4_01], 1);
    EXPECT_EQ(n.Bemessung->Schalter[EC2Bemessung::T42], 0);
    EXPECT_EQ(n.Bemessung2->Schalter[EC2Bemessung::T1], 1);
    EXPECT_EQ(n.Bemessung2->Schalter[EC2Bemessung::T44], 1);
    EXPECT_EQ(n.DstZeilen[1].Detailstufen[11], 1);
    EXPECT_EQ(n.DurchstanzEN->DetailstufenErgebnis[3], 1);
    EXPECT_EQ(n.Konsolendaten->T56_6, 1);
    n.ClearTeilnachweise();
    EXPECT_EQ(n.Bemessung->Schalter[EC2Bemessung::T1], 0);
    EXPECT_EQ(n.Bemessung2->Schalter[EC2Bemessung::T1], 0);
    EXPECT_EQ(n.Verankerung->T70_05, 0);

    const struct {
        const char* name;
        int* wort;
    } faelle[] = {{"T35", &n.DstZeilen[0].Detailstufen[5]},
                  {"T35", &n.DstZeilen[1].Detailstufen[5]},
                  {"T1_09", &n.Bemessung.Aendern().Schalter[EC2Bemessung::T1_09]},
                  {"T43", &n.Bemessung2->Schalter[EC2Bemessung::T43]},
                  {"T63", &n.Mauer->T63},
                  {"T57_8", &n.DurchstanzEN->DetailstufenErgebnis[2]}};
    for (const auto& f : faelle) {
        Ttext name = f.name;
        n.SetTeilnachweis(2, name);
        EXPECT_EQ(*f.wort, 2) << f.name;
    }
    n.ClearTeilnachweise();
    for (const char* fremd : {"t2", "T2 ", "T55_1", ""}) {
        Ttext name = fremd;
        n.SetTeilnachweis(2, name);
    }
    int summe = 0;
    n.SetAlleTeilnachweise(0);
    for (int s : n.Bemessung.Aendern().Schalter)
        summe += s;
    EXPECT_EQ(summe, 0);
}

// The rows are taken with every switch on; afterwards each word, of the main record and of the others, has the
// value it had, also the main record's words a writer changes on its way (serviceability clears T14 to T16).
TEST(Teilnachweise, RowsLeaveEverySwitchAsItWas)
{
    BerNachEC2 n = Pruefung();
    n.DstZeilen.resize(2);
    *n.Bemessung2 = ergebnis::Balken();
    *n.Mauer = {};
    *n.Konsolendaten = {};
    n.DurchgefuehrteNachweise["Querschnitt"] = true;
    n.DurchgefuehrteNachweise["Gebrauchstauglichkeit"] = true;
    n.Bemessung.Aendern().LambdaFtd = n.Bemessung.Aendern().LambdaM = 2;
    int wert = 0;
    n.Schalterworte([&](const char*, int& wort) { wort = wert++ % 4; });
    n.Bemessung.Aendern().Schalter[EC2Bemessung::T43] = 3;
    const auto worte = [&] {
        std::vector<int> w;
        n.Schalterworte([&](const char*, int& wort) { w.push_back(wort); });
        w.insert(w.end(), n.Bemessung.Aendern().Schalter.begin(), n.Bemessung.Aendern().Schalter.end());
        return w;
    };
    const std::vector<int> vorher = worte();
    EXPECT_FALSE(n.Ausnutzungen().empty());
    EXPECT_EQ(worte(), vorher);
}

// A visitor with a callable for runs gets the main record's words in runs, each beside its table's name, and
// the others one by one: together the words and names of a visit word by word, in their order.
TEST(Teilnachweise, RunsOfWordsAreTheWordsOneByOne)
{
    BerNachEC2 n = Pruefung();
    n.DstZeilen.resize(2);
    *n.Bemessung2 = ergebnis::Balken();
    using Besuchte = std::vector<std::pair<std::string, const int*>>;
    const auto dazu = [](Besuchte& b, const char* name, const int& wort) { b.emplace_back(name ? name : "-", &wort); };
    Besuchte einzeln;
    n.Schalterworte([&](const char* name, int& wort) { dazu(einzeln, name, wort); });
    Besuchte zusammen;
    std::size_t laeufe = 0;
    const auto wort = [&](const char* name, int& w) { dazu(zusammen, name, w); };
    const auto lauf = [&](std::span<const char* const> namen, std::span<int> worte) {
        ASSERT_EQ(namen.size(), worte.size());
        ++laeufe;
        for (std::size_t i = 0; i < worte.size(); ++i)
            dazu(zusammen, namen[i], worte[i]);
    };
    n.Schalterworte(Wortbesuch(wort, lauf));
    EXPECT_EQ(zusammen, einzeln);
    EXPECT_GT(laeufe, 0u);
    // Each run's first and last word beside its own name.
    const std::pair<const char*, EC2Bemessung::Tabelle> paare[] =
        {{"T1", EC2Bemessung::T1},       {"T13", EC2Bemessung::T13},     {"T1_01", EC2Bemessung::T1_01},
         {"T4_01", EC2Bemessung::T4_01}, {"T14", EC2Bemessung::T14},     {"T16", EC2Bemessung::T16},
         {"T18_0", EC2Bemessung::T18_0}, {"T18_7", EC2Bemessung::T18_7}, {"T17_1", EC2Bemessung::T17_1},
         {"T17_6", EC2Bemessung::T17_6}};
    for (const auto& [name, tabelle] : paare) {
        const Besuchte::value_type paar(name, &n.Bemessung->Schalter[tabelle]);
        EXPECT_NE(std::find(einzeln.begin(), einzeln.end(), paar), einzeln.end()) << name;
    }
}

// A copy that shares its model's design record reads its utilisations on a record of its own for that text
// alone: both keep sharing, and it gets the rows the model gets.
TEST(Teilnachweise, SharedRecordStaysSharedThroughTheUtilisations)
{
    BerNachEC2 n = Pruefung();
    n.DurchgefuehrteNachweise["Querschnitt"] = true;
    n.Bemessung.Aendern().LambdaFtd = n.Bemessung.Aendern().LambdaM = 2;
    BerNachEC2 kopie = n;
    kopie.ErgName = "Min";
    ASSERT_TRUE(kopie.Bemessung.Teilt(n.Bemessung));
    const std::vector<Tabellenausnutzung> zeilen = kopie.Ausnutzungen();
    EXPECT_TRUE(kopie.Bemessung.Teilt(n.Bemessung));
    BerNachEC2 eigene = n;
    eigene.ErgName = "Min";
    eigene.Bemessung.Aendern();
    const std::vector<Tabellenausnutzung> erwartet = eigene.Ausnutzungen();
    ASSERT_EQ(zeilen.size(), erwartet.size());
    ASSERT_FALSE(zeilen.empty());
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        EXPECT_EQ(std::string(zeilen[i].Tabelle), std::string(erwartet[i].Tabelle));
        EXPECT_EQ(zeilen[i].Wert, erwartet[i].Wert) << zeilen[i].Tabelle;
    }
}

// A copy that shares its model's design record switches its tables on words of its own, not on a copy of the
// record, through its utilisations too; each then writes what it has switched on, as one with a record of its
// own would.
TEST(Teilnachweise, SwitchingOnASharedRecordKeepsItSharedAndEachWritesItsOwnWords)
{
    BerNachEC2 n = Pruefung();
    n.DurchgefuehrteNachweise["Querschnitt"] = true;
    n.Bemessung.Aendern().LambdaFtd = n.Bemessung.Aendern().LambdaM = 2;
    BerNachEC2 eigene = n;
    eigene.Bemessung.Aendern();
    BerNachEC2 kopie = n;
    for (BerNachEC2* b : {&kopie, &eigene}) {
        Ttext t1 = "T1";
        b->SetTeilnachweis(2, t1);
    }
    EXPECT_TRUE(kopie.Bemessung.Teilt(n.Bemessung));
    EXPECT_EQ(kopie.Hauptschalter()[EC2Bemessung::T1], 2);
    EXPECT_EQ(n.Hauptschalter()[EC2Bemessung::T1], 0);
    const std::vector<Tabellenausnutzung> zeilen = kopie.Ausnutzungen();
    EXPECT_EQ(zeilen.size(), eigene.Ausnutzungen().size());
    EXPECT_TRUE(kopie.Bemessung.Teilt(n.Bemessung));
    EXPECT_EQ(kopie.Hauptschalter()[EC2Bemessung::T1], 2);
    const std::string text(kopie.ToXML());
    const std::string modell(n.ToXML());
    EXPECT_EQ(text, std::string(eigene.ToXML()));
    EXPECT_NE(text, modell);
    EXPECT_EQ(n.Bemessung->Schalter[EC2Bemessung::T1], 0);
}

// An instance that calculated none of the rarer kinds makes none of their records when it is evaluated and
// written: each would cost every such instance its size until the end of the walk.
TEST(Teilnachweise, RecordsOfKindsNotCalculatedStayUnmade)
{
    BerNachEC2 n = Pruefung();
    n.DurchgefuehrteNachweise["Querschnitt"] = true;
    n.Bemessung.Aendern().Schalter[EC2Bemessung::T1] = 1;
    n.Bemessung.Aendern().LambdaFtd = n.Bemessung.Aendern().LambdaM = 2;
    EXPECT_FALSE(n.Ausnutzungen().empty());
    for (const char* name : {"T1", "T55_3", "T56_1", "T57_5", "T60", "T70_02"}) {
        Ttext t = name;
        n.SetTeilnachweis(2, t);
    }
    n.SetAlleTeilnachweise(1);
    n.GueltigeErgebnisnamen();
    EXPECT_NE(std::string(n.ToXML()), "");
    EXPECT_FALSE(n.Mauer);
    EXPECT_FALSE(n.Verankerung);
    EXPECT_FALSE(n.Gurt);
    EXPECT_FALSE(n.Konsolendaten);
    EXPECT_FALSE(n.DurchstanzEN);
    // Its copies take none either.
    const BerNachEC2 kopie(n);
    EXPECT_FALSE(kopie.Gurt);
    EXPECT_FALSE(kopie.DurchstanzEN);
}

// The input check knows a TeilNachweis name exactly when a switch word of the check stands for it (or it is a
// group stem of the templates): the names live once, with the words.
TEST(Teilnachweise, TheInputCheckKnowsEveryWordsNameAndNoOther)
{
    BerNachEC2 n = Pruefung();
    n.DstZeilen.resize(1);
    *n.Bemessung2 = EC2Bemessung();  // the words of the older punching method's second design too
    *n.Mauer = {};  // and of the records the kinds' calculations make
    *n.Verankerung = {};
    *n.Konsolendaten = {};
    *n.DurchstanzEN = {};
    int namen = 0;
    JedeErgebnisgruppe([&](const EC2Teilnachweis& g) {
        g.Worte(n, [&](const char* name, int&) {
            if (!name)
                return;
            ++namen;
            EXPECT_TRUE(EC2TeilnachweisBekannt(name)) << name;
        });
    });
    // 40 of the main record, 3 + 12 of the old punching check, 8 of the new, 6 corbel, 4 wall, 4 anchorage
    EXPECT_EQ(namen, 77);
    for (const char* bekannt : {"T17", "T18", "T57_7", "T4_01"})
        EXPECT_TRUE(EC2TeilnachweisBekannt(bekannt)) << bekannt;
    for (const char* fremd : {"t2", "T2 ", "T55_1", "", "T17_7", "T1_1", "T42as"})
        EXPECT_FALSE(EC2TeilnachweisBekannt(fremd)) << fremd;
    // Every kind of the table is one the check calculates.
    for (const char* art : EC2Nachweisarten())
        EXPECT_NE(EC2TeilnachweisZu(art), nullptr) << art;
    EXPECT_EQ(EC2Nachweisarten().size(), 13u);
}

// One row per kind: a named group has its driver, writer and words, the kinds of one group share them, and the
// groups come once each in the order of the result text.
TEST(Teilnachweise, OneRowPerKindWithItsGroupsDriverAndWriter)
{
    std::vector<std::string> gruppen;
    JedeErgebnisgruppe([&](const EC2Teilnachweis& g) { gruppen.push_back(g.Name); });
    EXPECT_EQ(gruppen,
              (std::vector<std::string> {"Querschnitt", "Gebrauchstauglichkeit", "Durchstanzen", "Durchstanzen_old",
                                         "Konsole", "Schwergewichtsmauer", "Endverankerung", "Geometrie"}));
    for (const EC2Teilnachweis& a : EC2Teilnachweise()) {
        EXPECT_NE(a.Schnittgroessen, nullptr) << a.Art;
        if (!a.Name) {
            // The socket's calculation and tables are its own class's.
            EXPECT_STREQ(a.Art, "Köcherfachwerk");
            continue;
        }
        EXPECT_NE(a.Rechnen, nullptr) << a.Art;
        JedeErgebnisgruppe([&](const EC2Teilnachweis& g) {
            if (std::string(g.Name) == a.Name) {
                EXPECT_EQ(g.Schreiber, a.Schreiber) << a.Art;
                EXPECT_EQ(g.Worte, a.Worte) << a.Art;
            }
        });
    }
    const auto texte = [](const std::vector<const char*>& v) { return std::vector<std::string>(v.begin(), v.end()); };
    EXPECT_EQ(texte(EC2Definitionen(false)), (std::vector<std::string> {"Biegung", "Gebtaug"}));
    EXPECT_EQ(texte(EC2Definitionen(true)), (std::vector<std::string> {"Durchstanzen"}));
}

TEST(Ergebnisnamen, FixedNamesAndOnePerPunchingRow)
{
    BerNachEC2 n = Pruefung();
    n.DstZeilen.front().def = 18.5;
    const ErgebnisMap m = n.Ergebnisnamen();
    EXPECT_TRUE(m.at("S1T2"));
    EXPECT_FALSE(m.at("S1T4_01"));
    EXPECT_TRUE(m.at("S1T42as"));
    EXPECT_FALSE(m.at("S1T57_7"));
    EXPECT_TRUE(m.at("S1T35d18.50_im_Kopf_Nein"));
    EXPECT_FALSE(m.at("S1T36d18.50_im_Kopf_Nein"));
    n.DstZeilen.clear();
    EXPECT_EQ(n.Ergebnisnamen().size(), 17u);
}

TEST(Ergebnisnamen, ACopyGivesTheSameNamesUntilItsMemberOrRowsChange)
{
    // The evaluation skips an instance whose names are the previous one's: only what does give them may say so.
    const BerNachEC2 n = Pruefung();
    BerNachEC2 kopie = n;
    EXPECT_TRUE(kopie.GleicheErgebnisnamen(n));
    EXPECT_EQ(kopie.Ergebnisnamen(), BerNachEC2(n).Ergebnisnamen());
    kopie.DstZeilen.front().def = 18.5;
    EXPECT_FALSE(kopie.GleicheErgebnisnamen(n));
    BerNachEC2 andererStab = n;
    andererStab.StabName = "S2";
    EXPECT_FALSE(andererStab.GleicheErgebnisnamen(n));
    EXPECT_FALSE(BerNachweis().GleicheErgebnisnamen(n));
}

TEST(Ergebnisnamen, ShearWithLinksTakesTheLinkTables)
{
    BerNachEC2 n = Pruefung();
    n.NachweisArt = "BiegeSchub";
    EXPECT_TRUE(n.GueltigeErgebnisnamen().empty());
    EXPECT_EQ(std::string(n.NamensZusatz("T2")), "S1T2");
    n.Bemessung.Aendern().Querschnitt.Buegelname = "B1";
    n.Bemessung.Aendern().Querschnitt.asw1 = 3.0;
    n.Bemessung.Aendern().Querschnitt.KeineSchubbemessung = false;
    const ErgebnisMap m = n.GueltigeErgebnisnamen();
    EXPECT_FALSE(m.at("S1T2as"));
    EXPECT_TRUE(m.at("S1T4as"));
    EXPECT_TRUE(m.at("S1T4_01"));
    EXPECT_EQ(m.count("S1T42as"), 0u);
    EXPECT_EQ(std::string(n.NamensZusatz("T2")), "S1T2as");
    EXPECT_EQ(std::string(n.NamensZusatz("T44")), "S1T44as");
    EXPECT_EQ(std::string(n.NamensZusatz("T1")), "S1T1");
    // The evaluation's key takes the name behind what it holds.
    std::string schluessel = "x";
    n.NamensZusatzAnhaengen(schluessel, "T3");
    EXPECT_EQ(schluessel, "xS1T3as");
}

TEST(Ergebnisnamen, PunchingCountsTheFaceAndTheRatioWithoutLinks)
{
    // EN: the face check T57_6 counts with and without links.
    BerNachEC2 n = Pruefung();
    n.NachweisArt = "Durchstanzen";
    n.DurchstanzEN->Aktiv = true;
    EXPECT_TRUE(n.GueltigeErgebnisnamen().at("S1T57_6"));
    n.DurchstanzEN->Aktiv = false;
    EXPECT_EQ(n.GueltigeErgebnisnamen().count("S1T57_6"), 0u);

    // National: with links T36 takes over from T35; without them (T36 holds 1000) T35 stays counted.
    BerNachEC2 alt = Pruefung();
    alt.NachweisArt = "Durchstanzen_old";
    DstDaten& zeile = alt.DstZeilen.front();
    zeile.def = 20;
    zeile.aus_vRdc = 1.12;
    zeile.aus_vRdcs = 0.9;
    zeile.Asw = 4.0;
    const char* t35 = "S1T35d20.00_im_Kopf_Nein";
    EXPECT_FALSE(alt.GueltigeErgebnisnamen().at(t35));
    EXPECT_TRUE(alt.GueltigeErgebnisnamen().at("S1T36d20.00_im_Kopf_Nein"));
    zeile.aus_vRdcs = 1000;
    zeile.Asw = 0;
    EXPECT_TRUE(alt.GueltigeErgebnisnamen().at(t35));
}

TEST(Gruppennamen, ByTaskAndPlainConcrete)
{
    BerNachEC2 n = Pruefung();
    Ttext tabelle = "T1";
    EXPECT_TRUE(n.Gruppennamen(tabelle).empty());
    n.Bemessung.Aendern().Querschnitt.Unbewehrt = 1;
    EXPECT_EQ(std::string(n.Gruppennamen(tabelle).at(0)), "UnbewehrtS1");
    n.Bemessung.Aendern().Querschnitt.Aufgabe = 5;
    EXPECT_EQ(std::string(n.Gruppennamen(tabelle).at(0)), "GeometrieS1");
    n.Bemessung.Aendern().Querschnitt.Aufgabe = 4;
    EXPECT_EQ(std::string(n.Gruppennamen(tabelle).at(0)), "GebTaugS1");
}

TEST(Ergebnistext, GroupsInTheirOrderAndNothingWithoutGroups)
{
    BerNachEC2 n = Pruefung();
    XMLParser ziel;
    ASSERT_TRUE(ziel.SetDocument("<Pos><Bewehrungen/></Pos>"));
    ASSERT_TRUE(ziel.FindElement("Pos"));
    ziel.IntoElement();
    ziel.FindElement("Bewehrungen");
    n.PosAusgabe(ziel);
    EXPECT_EQ(ziel.GetDocument(), "<Pos><Bewehrungen/></Pos>");
    EXPECT_EQ(std::string(n.ToXML()), "");

    n.Bemessung.Aendern().Schalter[EC2Bemessung::T1] = 1;
    n.Bemessung.Aendern().LambdaFtd = n.Bemessung.Aendern().LambdaM = 2;
    n.Bemessung.Aendern().Schalter[EC2Bemessung::T17_1] = 1;
    n.Bemessung.Aendern().Brandauswahl.Aendern().Brandschutz = 90;
    n.DurchgefuehrteNachweise["Geometrie"] = true;
    n.DurchgefuehrteNachweise["Querschnitt"] = true;
    n.DurchgefuehrteNachweise["Konsole"] = false;
    n.DurchgefuehrteNachweise["Schwergewichtsmauer"] = true;
    n.Mauer->T60 = 1;
    n.Mauer->u60 = 0.5;
    n.Gurt->T55_3 = 2;
    const std::string t(n.ToXML());
    EXPECT_LT(t.find("<Erg Name='T1' Typ='Max'>"), t.find("<Erg Name='T55_3' Typ='Max'>")) << t;
    EXPECT_LT(t.find("<Erg Name='T55_3' Typ='Max'>"), t.find("<Erg Name='T60'")) << t;
    EXPECT_LT(t.find("<Erg Name='T60'"), t.find("<Erg Name='T17_1' Typ='Max'>"));
    EXPECT_EQ(t.find("<Erg Name='T56"), std::string::npos);
    n.PosAusgabe(ziel);
    const std::string doc = ziel.GetDocument();
    EXPECT_LT(doc.find("<Erg Name='T1'"), doc.find("<Bewehrungen/>")) << doc;
    EXPECT_EQ(ziel.GetTagName(), "Bewehrungen");
}

// The utilisations EC2 hands as its writers keep them are those a document of its tables gives, for
// every result group, the older punching group and the socket.
TEST(Ausnutzungen, EveryGroupGivesWhatItsDocumentGives)
{
    const auto gleich = [](BerNachEC2& n, const char* was) {
        const std::vector<Tabellenausnutzung> direkt = n.Ausnutzungen();
        const std::vector<Tabellenausnutzung> dokument = n.BerNachweis::Ausnutzungen();
        ASSERT_EQ(direkt.size(), dokument.size()) << was;
        EXPECT_FALSE(direkt.empty()) << was;
        for (std::size_t i = 0; i < direkt.size(); ++i) {
            EXPECT_EQ(std::string(direkt[i].Tabelle), std::string(dokument[i].Tabelle)) << was << " " << i;
            EXPECT_EQ(direkt[i].d, dokument[i].d) << was << " " << direkt[i].Tabelle;
            EXPECT_EQ(direkt[i].Wert, dokument[i].Wert) << was << " " << direkt[i].Tabelle;
            EXPECT_EQ(direkt[i].Auswertung, dokument[i].Auswertung) << was << " " << direkt[i].Tabelle;
            EXPECT_EQ(direkt[i].Virtuell, dokument[i].Virtuell) << was << " " << direkt[i].Tabelle;
        }
    };
    JedeErgebnisgruppe([&](const EC2Teilnachweis& g) {
        BerNachEC2 n = Pruefung();
        n.Typ = "S'1 <&>";
        n.Bemessung.Aendern().LambdaFtd = n.Bemessung.Aendern().LambdaM = 2;
        n.Mauer->u60 = 0.5;
        n.Bemessung.Aendern().Brandauswahl.Aendern().Brandschutz = 90;
        n.Bemessung.Aendern().Querschnitt.RissbreiteBerechnen =
            n.Bemessung.Aendern().Querschnitt.DurchbiegungBerechnen = true;
        n.DstZeilen.front().Art = "Platte";
        n.DstZeilen.front().aus_vRdc = 0.5;
        // A group that ran has the record its calculation made.
        *n.Verankerung = {};
        *n.Konsolendaten = {};
        *n.DurchstanzEN = {};
        n.DurchgefuehrteNachweise[g.Name] = true;
        gleich(n, g.Name);
    });
    BerNachEC2Koecher k;
    k.Koecher.Zug[0].Ausnutzung = 0.4;
    gleich(k, "Köcher");
}

}  // namespace

namespace {

std::string Elemente(const mavrost::xml::Markupbau& bau)
{
    std::string s;
    for (const mavrost::xml::Bauelement& e : bau.Elemente())
        s += std::to_string(e.start) + ',' + std::to_string(e.length) + ',' + std::to_string(e.parent) + ';';
    return s;
}

}  // namespace

// Every group's tables at the highest level: the elements handed with the text are those its text reads as,
// and the names of markup characters it writes come back from the document unchanged.
TEST(Ergebnistext, TheElementsHandedAreThoseOfTheText)
{
    const char* name = "S'1 <&>";
    std::size_t namen = 0;
    std::set<std::string> gebrauch;
    JedeErgebnisgruppe([&](const EC2Teilnachweis& g) {
        BerNachEC2 n = Pruefung();
        n.ErgName = name;
        n.Bemessung.Aendern().Textvorsatz = name;
        n.Bemessung.Aendern().Querschnitt.Buegelname = name;
        n.Gurt->NameQuerschnitt = name;
        n.Bemessung.Aendern().LambdaFtd = n.Bemessung.Aendern().LambdaM = 2;
        n.Bemessung.Aendern().Brandauswahl.Aendern().Brandschutz = 90;
        n.Bemessung.Aendern().Querschnitt.RissbreiteBerechnen =
            n.Bemessung.Aendern().Querschnitt.DurchbiegungBerechnen = true;
        n.DstZeilen.front().Art = "Platte";
        n.DurchgefuehrteNachweise[g.Name] = true;
        n.SetAlleTeilnachweise(3);
        const Tabellentext t = n.ToXML();
        const std::string text(t, t.Length());
        mavrost::xml::Markupbau frisch;
        frisch.Nachlesen(text);
        ASSERT_TRUE(t.Elemente().Wohlgeformt()) << g.Name << text;
        EXPECT_EQ(Elemente(t.Elemente()), Elemente(frisch)) << g.Name;
        XMLParser doc;
        ASSERT_TRUE(doc.SetDocument(("<x>" + text + "</x>").c_str())) << g.Name;
        const std::pair<const char*, const char*> pfade[] = {{"//Bewehrung[@Name]", "Name"},
                                                             {"//Erg[@Typ]", "Typ"},
                                                             {"//Add[@NameQuerschnitt]", "NameQuerschnitt"}};
        for (const auto& [pfad, attribut] : pfade)
            if (doc.FindElement(pfad)) {
                EXPECT_EQ(doc.GetAttribute(attribut), name) << g.Name << " " << pfad;
                ++namen;
            }
        // The serviceability tables, each with its name.
        for (const char* tabelle : {"T14", "T15", "T16"}) {
            doc.ResetPosition();
            if (doc.FindElementWhere("//Erg", "Name", tabelle)) {
                EXPECT_EQ(doc.GetAttribute("Typ"), name) << g.Name << " " << tabelle;
                gebrauch.insert(tabelle);
            }
        }
    });
    EXPECT_GT(namen, 1u);
    EXPECT_EQ(gebrauch.size(), 3u);
}
