// The EC2 member reader walking the levels of a beam in a component document.
#include "calc/ec2/GetNachweisEingabe.h"
#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/EC2Verzeichnis.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr const char* traeger = R"(<mavrost>
<Konstruktionsregeln><Konstruktionsregel Name="R1" Typ="Träger"/></Konstruktionsregeln>
<Nachweise><Zustand Name="Kalt"><Nachweis Name="N1" Typ="GebtaugKurzzeit" Dir="1" MinMax="Max" Kombination="K1"/></Zustand></Nachweise>
<Lastfälle><Kombinationen><Zustand Name="Kalt"><Kombination Name="K1" Typ="Charakteristisch"/></Zustand></Kombinationen></Lastfälle>
<Materialien>
 <Material Name="C25/30" Typ="Beton" Bezeichnung="C25/30" Alpha="1" fctm="0.26" Em="3100" fctk005="0.18" Nettofläche="ja">
  <Gamma Typ="Gruppe B">1.5</Gamma><Gamma Typ="Charakteristisch">1</Gamma>
  <Tragsicherheit><Druck fk="2.5" Potenz="2" k="1" EpsFliess="2" EpsGrenz="3.5" Eps0="2"/>
   <Zug fk="0" Potenz="1" k="0" EpsFliess="0" EpsGrenz="0" Vorspannung="0"/></Tragsicherheit></Material>
</Materialien>
<BewMaterialien>
 <Material Name="B550B" Typ="Stahl" Em="20000"><Gamma Typ="Charakteristisch">1</Gamma>
  <Tragsicherheit><Druck fk="55" Potenz="1" k="1" EpsFliess="2.75" EpsGrenz="45" Eps0="0"/>
   <Zug fk="55" Potenz="1" k="1" EpsFliess="2.75" EpsGrenz="45" Vorspannung="0"/></Tragsicherheit></Material>
</BewMaterialien>
<Parameter><Parameter Name="P1">
 <Allgemein><zulRissbreite>0.03</zulRissbreite><Betondeckung><unten>3</unten><oben>2.5</oben><seitlich>4</seitlich></Betondeckung></Allgemein>
 <Zustand Name="Kalt"><ZulDurchbiegung Typ="Charakteristisch">2,4</ZulDurchbiegung>
  <ZulDurchbiegung Typ="Charakteristisch" Dir="x">3</ZulDurchbiegung><ZulDurchbiegung Typ="Charakteristisch" Dir="y">9</ZulDurchbiegung>
  <ZulDurchbiegung Typ="Zuwachs">1.5</ZulDurchbiegung></Zustand>
 <Überhöhung><Höhe>2</Höhe><berücksichtigt>Ein</berücksichtigt></Überhöhung>
</Parameter></Parameter>
<Querschnitte>
 <Querschnitt Name="Q1" Typ="Rechteck"><Zustand Name="Kalt"><b>30</b><h>50</h></Zustand></Querschnitt>
 <Querschnitt Name="Q2" Typ="Rechteck"><Zustand Name="Kalt"><b>20</b><h>20</h></Zustand></Querschnitt>
</Querschnitte>
<Knoten>
 <Knoten Name="K1" x="100" z="0"><Def><Freiheit Dir="z"><u>1</u></Freiheit><b>20</b></Def><Anschluss><Art>gelenkig</Art></Anschluss></Knoten>
 <Knoten Name="K2" x="700" z="0"><Def><Freiheit Dir="z"><u>1</u></Freiheit></Def></Knoten>
</Knoten>
<Stäbe><Stab Name="S1" Konstruktionsregel="R1" Material="C25/30" Querschnitt="Q1" Parameter="P1">
 <Startknoten>K1</Startknoten><Endknoten>K2</Endknoten>
 <Pos Name="P1" x="300" AuflagerPos="Ende">
  <Bewehrungen Name="Gesamt"><Bewehrung>
   <Eisen Name="E1" Dir="x" Material="B550B" Darstellung="oben"><Koord><y>-20</y><z>-3</z></Koord><As>3.14</As><Asv>3.14</Asv></Eisen>
   <Eisen Name="B1" Dir="z" Material="B550B"><Asv>0.5</Asv><Abstand>15</Abstand></Eisen>
  </Bewehrung></Bewehrungen>
  <Seite Auflager="Ja"><Zustand Name="Kalt"><Nachweis Name="N1"><Nachweis Name="N1" Querschnitt="Q2"/></Nachweis></Zustand></Seite>
 </Pos>
 <Pos Name="P2" x="450">
  <Bewehrungen Name="Gesamt"><Bewehrung>
   <Eisen Name="E3" Dir="x" Material="B550B" Darstellung="unten"><As>2</As><Asv>2</Asv></Eisen>
  </Bewehrung></Bewehrungen>
  <Seite><Zustand><Nachweis><Nachweis/></Nachweis></Zustand></Seite>
 </Pos>
</Stab></Stäbe>
</mavrost>)";

// The first alt in text replaced by neu.
void Ersetzen(std::string& text, const std::string& alt, const std::string& neu)
{
    const std::size_t ort = text.find(alt);
    ASSERT_NE(ort, std::string::npos) << alt;
    text.replace(ort, alt.size(), neu);
}

// The beam with a second check N2 of the state, of these attributes.
std::string MitZweitemNachweis(const std::string& attribute)
{
    std::string text = traeger;
    Ersetzen(text, R"(Kombination="K1"/></Zustand></Nachweise>)",
             R"(Kombination="K1"/><Nachweis Name="N2" )" + attribute + "/></Zustand></Nachweise>");
    return text;
}

// Walks from the member down its first position's chain, reading at every level.
B1992::Adapter Gewandert(XMLParser& doc)
{
    EC2Verzeichnis v(doc);
    B1992::Adapter a;
    doc.ResetPosition();
    EXPECT_TRUE(doc.FindElement("/mavrost/Stäbe/Stab"));
    for (const char* stufe : {"Pos", "Seite", "Zustand", "Nachweis", "Nachweis", ""}) {
        const int element = doc.GetCurrentIndex();
        GetNachweisEingabe(doc, v, a);
        EXPECT_EQ(doc.GetCurrentIndex(), element) << "before " << stufe;
        if (!*stufe)
            break;
        doc.IntoElement();
        EXPECT_TRUE(doc.FindElement(stufe)) << stufe;
    }
    return a;
}

}  // namespace

// The levels below a position, each a copy of the one above as the run makes them, share the position's record
// where they give none of its values: an entry of the second position reads its definition, material and
// deflection limits into its own fields only.
TEST(GetNachweisEingabe, LevelsBelowThePositionShareItsRecord)
{
    std::string text = traeger;
    Ersetzen(text, "<Seite><Zustand><Nachweis><Nachweis/>",
             R"(<Seite><Zustand Name="Kalt"><Nachweis Name="N1"><Nachweis Name="N1"/>)");
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocument(text.c_str())) << doc.GetError();
    EC2Verzeichnis v(doc);
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindElement("/mavrost/Stäbe/Stab"));
    std::vector<B1992::Adapter> stufen(1);
    GetNachweisEingabe(doc, v, stufen.back());
    doc.IntoElement();
    ASSERT_TRUE(doc.FindElement("Pos") && doc.FindElement("Pos"));
    for (const char* stufe : {"Pos", "Seite", "Zustand", "Nachweis", "Nachweis"}) {
        if (stufe != std::string("Pos")) {
            doc.IntoElement();
            ASSERT_TRUE(doc.FindElement(stufe)) << stufe;
        }
        stufen.push_back(stufen.back());
        GetNachweisEingabe(doc, v, stufen.back());
    }
    const B1992::Adapter& position = stufen[1];
    const B1992::Adapter& eintrag = stufen.back();
    EXPECT_FALSE(position.Ort.Teilt(stufen[0].Ort));
    EXPECT_TRUE(eintrag.Ort.Teilt(position.Ort));
    EXPECT_TRUE(eintrag.Reihen.Teilt(position.Reihen));
    EXPECT_EQ(eintrag.Ort->xLokal, 450);
    EXPECT_EQ(std::string(eintrag.NachweisArt), "GebtaugKurzzeit");
    EXPECT_EQ(eintrag.Verformung.zulDurchbiegung, 3);
    EXPECT_DOUBLE_EQ(eintrag.Beton->fk, 2.5);
}

TEST(GetNachweisEingabe, BeamPlaceReadsItsWholeRecord)
{
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocument(traeger)) << doc.GetError();
    const B1992::Adapter a = Gewandert(doc);

    const std::vector<std::pair<const GeteilterText*, const char*>> texte = {
        {&a.Ort->KonstruktionsregelTyp, "Träger"},
        {&a.Ort->StabName, "S1"},
        {&a.Zustand, "Kalt"},
        {&a.Nachweis, "N1"},
        {&a.Ort->MaterialName, "C25/30"},
        {&a.Ort->Parameter, "P1"},
        {&a.Dir, "1"},
        {&a.MinMax, "Max"},
        {&a.Kombination, "K1"},
        {&a.NachweisArt, "GebtaugKurzzeit"},
        {&a.KombinationsTyp, "Charakteristisch"},
        {&a.Ort->ErsterKnoten, "K1"},
        {&a.Ort->ZweiterKnoten, "K2"},
        {&a.Ort->AuflagerPos, "Ende"},
        {&a.Ort->AuflagerArt, "gelenkig"},
        {&a.Ort->QuerschnittName, "Q2"},
    };
    for (const auto& [ist, soll] : texte)
        EXPECT_EQ(std::string(*ist), soll);

    // The material for the combination type of the check, with net areas.
    EXPECT_DOUBLE_EQ(a.Beton->fk, 2.5);
    EXPECT_DOUBLE_EQ(a.Beton->Gamma, 1.0);
    EXPECT_EQ(a.Beton->Arbeitslinien.size(), 5u);
    EXPECT_TRUE(a.Nettoflaeche);
    // A beam's fire table holds the beam and the slab entries.
    EXPECT_EQ(a.Ort->BrandtabelleFehler, "");
    ASSERT_TRUE(a.Ort->Brandtabelle);
    EXPECT_FALSE(a.Ort->Brandtabelle->Beanspruchungen.empty());

    // The section read once the state was known stays although an inner level names another.
    ASSERT_TRUE(a.Querschnitt);
    EXPECT_EQ(std::string(a.Querschnitt->Name), "Q1");
    EXPECT_DOUBLE_EQ(a.Querschnitt->A, 1500);
    EXPECT_EQ(a.QuerschnittHoehe, 50);

    EXPECT_DOUBLE_EQ(a.Ort->L, 600);
    EXPECT_EQ(a.Ort->Winkel, 0);
    EXPECT_FALSE(a.Ort->KragarmX);
    EXPECT_TRUE(a.Ort->GestuetztAnfang);
    EXPECT_TRUE(a.Ort->GestuetztEnde);
    EXPECT_EQ(a.Ort->xLokal, 300);
    EXPECT_EQ(a.Ort->xGlobal, 400);
    EXPECT_TRUE(a.AuflagerSeite);

    EXPECT_EQ(a.Ort->MinBetondeckung, 2.5);
    EXPECT_EQ(a.Ort->BetondeckungSeitlich, 4);
    EXPECT_DOUBLE_EQ(a.Ort->zulRissbreite, 0.03);
    // The limit with Dir "x" comes after the one without and wins; "y" does not apply.
    EXPECT_EQ(a.Verformung.zulDurchbiegung, 3);
    EXPECT_EQ(a.Verformung.zulDurchbiegungZuwachs, 1.5);
    // At mid-span of a member supported at both ends the camber is its height.
    EXPECT_TRUE(a.Verformung.UeberhoehungEin);
    EXPECT_DOUBLE_EQ(a.Verformung.Ueberhoehung, 2);

    // Direction "1": the bars in x of the position; the links go into the row record.
    ASSERT_EQ(a.Bewehrung->Gruppen.size(), 1u);
    ASSERT_EQ(a.Bewehrung->Gruppen[0].Staebe.size(), 1u);
    EXPECT_EQ(std::string(a.Bewehrung->Gruppen[0].Staebe[0].Name), "E1");
    EXPECT_DOUBLE_EQ(a.Reihen->Gesamt.AsZ, 0.5);
    EXPECT_EQ(a.Reihen->Gesamt.Abstand, 15);
    EXPECT_EQ(a.Reihen->Gesamt.Winkel, 90);

    // The support at the first node: its width and the bottom bars beyond mid-span.
    EXPECT_EQ(a.Ort->AuflagerBreite, 20);
    ASSERT_EQ(a.Ort->AuflagerBewehrung->Gruppen.size(), 1u);
    EXPECT_EQ(std::string(a.Ort->AuflagerBewehrung->Gruppen[0].Staebe.at(0).Name), "E3");
}

TEST(GetNachweisEingabe, LowerLevelNamingAnotherCheckAndMaterialWinsOverTheUpperOne)
{
    // The innermost check names another definition, combination and concrete than the level above it,
    // which has already read its own: the inner ones must replace them, not the ones read first.
    std::string text = MitZweitemNachweis(R"(Typ="GebtaugLangzeit" Dir="2" MinMax="Min" Kombination="K2")");
    const auto ersetzen = [&text](const std::string& alt, const std::string& neu) { Ersetzen(text, alt, neu); };
    ersetzen(R"(Typ="Charakteristisch"/></Zustand></Kombinationen>)",
             R"(Typ="Charakteristisch"/><Kombination Name="K2" Typ="Quasi-ständig"/></Zustand></Kombinationen>)");
    const std::size_t beton = text.find("<Material Name=\"C25/30\"");
    const std::size_t betonEnde = text.find("</Material>", beton) + std::string("</Material>").size();
    std::string zweiter = text.substr(beton, betonEnde - beton);
    zweiter.replace(zweiter.find("C25/30"), 6, "C30/37");
    zweiter.replace(zweiter.find(" Nettofläche=\"ja\""), std::string(" Nettofläche=\"ja\"").size(), "");
    text.insert(betonEnde, zweiter);
    ersetzen(R"(<Nachweis Name="N1" Querschnitt="Q2"/>)", R"(<Nachweis Name="N2" Material="C30/37"/>)");

    XMLParser doc;
    ASSERT_TRUE(doc.SetDocument(text.c_str())) << doc.GetError();
    const B1992::Adapter a = Gewandert(doc);
    for (const auto& [wert, erwartet] :
         std::vector<std::pair<const GeteilterText*, const char*>> {{&a.Nachweis, "N2"},
                                                                    {&a.Ort->MaterialName, "C30/37"},
                                                                    {&a.Dir, "2"},
                                                                    {&a.MinMax, "Min"},
                                                                    {&a.Kombination, "K2"},
                                                                    {&a.NachweisArt, "GebtaugLangzeit"},
                                                                    {&a.KombinationsTyp, "Quasi-ständig"}})
        EXPECT_EQ(std::string(*wert), erwartet) << erwartet;
    EXPECT_FALSE(a.Nettoflaeche);
}

// Places that share the run's index read the deflection limit of their own check's direction.
TEST(GetNachweisEingabe, EachDirectionReadsItsOwnDeflectionLimit)
{
    std::string text = MitZweitemNachweis(R"(Typ="GebtaugKurzzeit" Dir="2" MinMax="Max" Kombination="K1")");
    Ersetzen(text, "<Seite><Zustand><Nachweis><Nachweis/></Nachweis></Zustand></Seite>",
             R"(<Seite><Zustand Name="Kalt"><Nachweis Name="N2"><Nachweis Name="N2"/></Nachweis></Zustand></Seite>)");
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocument(text.c_str())) << doc.GetError();
    EC2Verzeichnis v(doc);
    const auto zulaessig = [&](const char* pos) {
        B1992::Adapter a;
        doc.ResetPosition();
        EXPECT_TRUE(doc.FindElement("/mavrost/Stäbe/Stab"));
        GetNachweisEingabe(doc, v, a);
        doc.IntoElement();
        EXPECT_TRUE(doc.FindElementWhere("Pos", "Name", pos));
        for (const char* stufe : {"Seite", "Zustand", "Nachweis", "Nachweis", ""}) {
            GetNachweisEingabe(doc, v, a);
            if (!*stufe)
                break;
            doc.IntoElement();
            EXPECT_TRUE(doc.FindElement(stufe)) << stufe;
        }
        return a.Verformung.zulDurchbiegung;
    };
    // Direction 1 takes the limit in x, direction 2 the one in y; both after the one without a direction.
    for (int runde = 0; runde < 2; ++runde) {
        EXPECT_EQ(zulaessig("P1"), 3) << runde;
        EXPECT_EQ(zulaessig("P2"), 9) << runde;
    }
}

TEST(GetNachweisEingabe, CamberFollowsTheSupports)
{
    // Circle through (0, 0), (300, 2), (600, 0): centre (300, -22499), radius 22501.
    const double viertel = -22499 + std::sqrt(22501.0 * 22501.0 - 150.0 * 150.0);
    struct Fall {
        bool anfang, ende;
        double x, u;
    };
    for (const Fall& f : {Fall {true, true, 300, 2}, Fall {true, true, 0, 0}, Fall {true, true, 600, 0},
                          Fall {true, true, 150, viertel}, Fall {true, true, 450, viertel}, Fall {true, false, 600, 2},
                          Fall {true, false, 0, 0}, Fall {false, true, 0, 2}, Fall {false, true, 600, 0}}) {
        B1992::Adapter a;
        a.Ort.Aendern().L = 600;
        a.Ort.Aendern().GestuetztAnfang = f.anfang;
        a.Ort.Aendern().GestuetztEnde = f.ende;
        a.Ort.Aendern().xLokal = f.x;
        EXPECT_NEAR(UeberhoehungAnPosition(a, 2), f.u, 1e-9) << f.anfang << f.ende << " " << f.x;
    }
}

TEST(GetNachweisEingabe, PunchingPlaceAppendsTheGroupsOfItsFunctionsAndReadsThePerimeter)
{
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocument(R"(<mavrost>
<Parameter><Parameter Name="P1"><Allgemein>
 <Rundschnitt><Erster>2,5</Erster><Abstand>7.5</Abstand><Breite>30</Breite><Winkel>45</Winkel></Rundschnitt>
 <Betondeckung><seitlich>3.5</seitlich></Betondeckung></Allgemein></Parameter></Parameter>
<Bewehrungsanordnung><Bewehrung Name="O1" Funktion="24"/><Bewehrung Name="O2" Funktion="24"/></Bewehrungsanordnung>
<Stäbe><Stab Name="Platte"><Pos Name="P1" x="0">
 <Bewehrungen Name="Gesamt"><Bewehrung>
  <Eisen Name="O1" Dir="x"><Asv>5</Asv></Eisen><Eisen Name="O2" Dir="x"><Asv>3</Asv></Eisen><Eisen Name="U1" Dir="y"><Asv>2</Asv></Eisen>
 </Bewehrung></Bewehrungen>
 <Seite Auflager="ja"><Zustand><Nachweis><Nachweis/></Nachweis></Zustand></Seite>
</Pos></Stab></Stäbe>
</mavrost>)"))
        << doc.GetError();
    EC2Verzeichnis v(doc);
    B1992::Adapter a;
    a.Ort.Aendern().KonstruktionsregelTyp = "Durchstanzen";
    a.Dir = "alle";
    a.Bewehrung.Aendern().Gruppen.resize(1);
    ASSERT_TRUE(doc.FindElement("/mavrost/Stäbe/Stab/Pos/Seite/Zustand/Nachweis"));
    doc.IntoElement();
    ASSERT_TRUE(doc.FindElement("Nachweis"));
    GetNachweisEingabe(doc, v, a);
    // Only the top bars in x of function 24 were found: exactly one group more.
    ASSERT_EQ(a.Bewehrung->Gruppen.size(), 2u);
    EXPECT_EQ(a.Bewehrung->Gruppen[1].Staebe.size(), 2u);
    const double ist[] = {a.Ort->RundschnittErster, a.Ort->RundschnittAbstand, a.Ort->RundschnittBreite,
                          a.Ort->RundschnittWinkel, a.Ort->DstBetondeckungSeitlich};
    const double soll[] = {2.5, 7.5, 30, 45, 3.5};
    for (size_t i = 0; i < std::size(soll); ++i)
        EXPECT_EQ(ist[i], soll[i]) << "value " << i;

    // A side whose Auflager is "ja", not "Ja", is no support side.
    ASSERT_TRUE(doc.FindElement("/mavrost/Stäbe/Stab/Pos/Seite"));
    GetNachweisEingabe(doc, v, a);
    EXPECT_FALSE(a.AuflagerSeite);
}
