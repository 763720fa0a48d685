// Bar layouts: the Verlegung element, the member bar it names, changing spacing and count, following the component.
#include "calc/reinforcement/Bewehrung.h"
#include "calc/reinforcement/tests/BewPruefung.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::unique_ptr<BewVerlegung> Lies(const std::string& text)
{
    CMarkupSTL doc = Element(text);
    std::unique_ptr<BewVerlegung> v = BewVerlegung::Create(doc.GetAttribute("Typ"));
    if (v)
        v->FromXML(doc);
    return v;
}

const char* const kReihe =
    "<Verlegung Name=\"V&lt;1\" Typ=\"Reihe\" WahlStrecke=\"1\" Aserf=\" 3.50\" AserfQ=\" 0.00\" "
    "Ausrichtung=\"mitteVar1\"><ErfStrecke><von><x>0.000000</x><y>0.000000</y><z>0.000000</z></von><bis>"
    "<x>250.000000</x><y>0.000000</y><z>0.000000</z></bis></ErfStrecke><Stab>S1</Stab><Abstand>15.000000</Abstand>"
    "<LetztesEisenSichtbar>nein</LetztesEisenSichtbar><Verdrehung>0.00</Verdrehung><Neigung>0.00</Neigung>"
    "<Richtung>90.00</Richtung><Strecke VerschiebungsFaktorX='0.0000' VerschiebungsFaktorY='1.0000' "
    "VerschiebungsFaktorZ='1.0000' RefPktX='0.00' RefPktY='12.50' RefPktZ='-3.00'><Variable Name='a' von='100.00' "
    "bis='200.00'/><Variable Name='b' von='1.00' bis='2.00'/><von><x>5.000000</x><y>0.000000</y><z>3.000000</z>"
    "</von><bis><x>245.000000</x><y>0.000000</y><z>3.000000</z></bis></Strecke></Verlegung>";

BewVerlegungReihe Reihe(double laenge, double abstand, int ausrichtung)
{
    BewVerlegungReihe r;
    r.Strecke.bis = {laenge, 0, 0};
    r.Abstand = abstand;
    r.Ausrichtung = ausrichtung;
    return r;
}

}  // namespace

TEST(BewVerlegungXML, EveryKindRoundTripsByteForByte)
{
    const auto reihe = Lies(kReihe);
    ASSERT_TRUE(reihe);
    EXPECT_EQ(std::string(reihe->ToXML()), kReihe);
    EXPECT_STREQ(reihe->Name, "V<1");
    EXPECT_EQ(reihe->Aserf, 3.5);
    EXPECT_TRUE(reihe->WahlStrecke);

    const std::string kinds[] = {
        "<Verlegung Typ='Einzel' Name='E'><Anzahl>3</Anzahl><ErstesEisenSichtbar>nein</ErstesEisenSichtbar>"
        "<Stab>S2</Stab><Strecke VerschiebungsFaktorZ='1'><bis><z>200</z></bis></Strecke></Verlegung>",
        "<Verlegung Typ='EinzelBogen' AserfQ='1,25'><Radius>10</Radius><WinkelDelta>360</WinkelDelta><Anzahl>8"
        "</Anzahl><LetztesEisenSichtbar>nein</LetztesEisenSichtbar><Neigung>45</Neigung></Verlegung>",
        "<Verlegung Typ='Fläche'><Überdeckung>30</Überdeckung><Stab>S1</Stab><ErfStrecke><bis><x>7</x></bis>"
        "</ErfStrecke></Verlegung>",
    };
    for (const std::string& text : kinds) {
        SCOPED_TRACE(text);
        const auto v = Lies(text);
        ASSERT_TRUE(v);
        const std::string einmal(v->ToXML());
        const auto wieder = Lies(einmal);
        EXPECT_STREQ(wieder->TypeName(), v->TypeName());
        EXPECT_EQ(std::string(wieder->ToXML()), einmal);
    }
    const auto bogen = Lies(kinds[1]);
    const auto& b = static_cast<const BewVerlegungEinzelBogen&>(*bogen);
    EXPECT_EQ(b.Anzahl, 8);
    EXPECT_EQ(b.Radius, 10);
    EXPECT_FALSE(b.LetztesEisenSichtbar);
    EXPECT_EQ(b.AserfQ, 1.25);
    EXPECT_NE(std::string(bogen->ToXML())
                  .find("<Anzahl>8</Anzahl><LetztesEisenSichtbar>nein</LetztesEisenSichtbar>"
                        "<WinkelStart>0.000000</WinkelStart>"),
              std::string::npos);
    const auto flaeche = Lies(kinds[2]);
    EXPECT_EQ(flaeche->GetAbstand(), 30);
    EXPECT_STREQ(flaeche->Achse.Stab, "S1");
    EXPECT_EQ(flaeche->ErfStrecke.bis.x, 7);

    EXPECT_FALSE(Lies("<Verlegung Typ='reihe'/>"));
    Bewehrung item;
    EXPECT_TRUE(BewVerlegungCreate(item, "EinzelBogen"));
    EXPECT_FALSE(BewVerlegungCreate(item, "Bogen"));
    ASSERT_EQ(item.Verlegungen.size(), 1u);
    EXPECT_STREQ(item.Verlegungen[0]->TypeName(), "EinzelBogen");
}

TEST(BewVerlegungXML, MissingNonPositiveOrInfiniteSpacingKeepsTheRowsSpacing)
{
    const struct {
        const char* abstand;
        double erwartet;
    } faelle[] = {{"<Abstand>20</Abstand>", 20},
                  {"<Abstand>0</Abstand>", 25},
                  {"<Abstand>-5</Abstand>", 25},
                  {"<Abstand>1e999</Abstand>", 25},
                  {"", 25}};
    for (const auto& f : faelle) {
        BewVerlegungReihe r;
        r.Abstand = 25;
        CMarkupSTL doc = Element(std::string("<Verlegung Typ='Reihe'>") + f.abstand + "</Verlegung>");
        r.FromXML(doc);
        EXPECT_EQ(r.Abstand, f.erwartet) << f.abstand;
        EXPECT_GT(r.GetAsFaktor(), 0);
    }
    // A line without shift factors moves in y and z; unknown alignments are "mittig".
    const auto v = Lies("<Verlegung Typ='Reihe' Ausrichtung='Links'><Strecke/></Verlegung>");
    EXPECT_EQ(v->Strecke.VerschiebungsFaktorX, 0);
    EXPECT_EQ(v->Strecke.VerschiebungsFaktorY, 1);
    EXPECT_EQ(v->Strecke.VerschiebungsFaktorZ, 1);
    EXPECT_EQ(static_cast<const BewVerlegungReihe&>(*v).Ausrichtung, BewVerlegungReihe::mittig);
}

TEST(BewAchse, MemberBarReadFromTheComponent)
{
    const std::string knoten = "<Knoten><Knoten Name='K0' x='0' y='0' z='0'/><Knoten Name='K2' x='400' y='0' "
                               "z='12,5'/></Knoten>";
    const struct {
        const char* staebe;
        double verdrehung;
        B3dPoint ende;
    } faelle[] = {
        {"<Stäbe Verdrehung='5'><Stab Name='S1' Verdrehung='30'><Startknoten>K0</Startknoten><Endknoten>K2"
         "</Endknoten></Stab></Stäbe>",
         30,
         {400, 0, 12.5}},
        {"<Stäbe Verdrehung='5'><Stab Name='S1'><Endknoten>K2</Endknoten></Stab></Stäbe>", 5, {400, 0, 12.5}},
        {"<Stäbe Verdrehung='5'><Stab Name='S9'/></Stäbe>", 5, {}},
        {"", 0, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.staebe);
        CMarkupSTL doc;
        ASSERT_TRUE(doc.SetDocumentString(std::string("<mavrost>") + f.staebe + knoten +
                                          "<Bewehrung><Verlegung Typ='Einzel'><Stab>S1</Stab></Verlegung>"
                                          "<Verlegung Typ='Einzel'/></Bewehrung></mavrost>"));
        ASSERT_TRUE(doc.FindElement("/mavrost/Bewehrung/Verlegung"));
        BewVerlegungEinzel v;
        v.FromXML(doc);
        EXPECT_STREQ(v.Achse.Stab, "S1");
        EXPECT_EQ(v.Achse.Verdrehung, f.verdrehung);
        ExpectPoint(v.Achse.Knoten.von, 0, 0, 0);
        ExpectPoint(v.Achse.Knoten.bis, f.ende.x, f.ende.y, f.ende.z);
        // The reader leaves the navigator on its element, so the next layout is found.
        EXPECT_TRUE(doc.FindElement("Verlegung"));
        EXPECT_FALSE(doc.FindElement("Verlegung"));
    }
}

TEST(BewVerlegung, SpacingAndCountChangesAndTheirRefusals)
{
    BewVerlegungReihe reihe = Reihe(100, 25, BewVerlegungReihe::mittig);
    reihe.SetAbstand(0);
    reihe.SetAbstand(-10);
    EXPECT_EQ(reihe.GetAbstand(), 25);
    reihe.SetAnzahl(5);
    EXPECT_EQ(reihe.GetAbstand(), 25);
    reihe.SetAnzahl(3);
    EXPECT_EQ(reihe.GetAbstand(), 50);
    reihe.SetAnzahl(1);
    EXPECT_EQ(reihe.GetAbstand(), 50);
    BewVerlegungReihe ohneLinie = Reihe(0, 25, BewVerlegungReihe::mittig);
    ohneLinie.SetAnzahl(4);
    EXPECT_EQ(ohneLinie.GetAbstand(), 25);

    const struct {
        double abstand;
        bool erstes;
        int anzahl;
    } einzelFaelle[] = {{0, true, 1},  {30, true, 4},     {25, true, 5},        {25, false, 4},
                        {-5, true, 7}, {1e-300, true, 1}, {1e-9, true, 1000001}};
    for (const auto& f : einzelFaelle) {
        BewVerlegungEinzel e;
        e.Anzahl = 7;
        e.Strecke.bis = {100, 0, 0};
        e.ErstesEisenSichtbar = f.erstes;
        e.SetAbstand(f.abstand);
        EXPECT_EQ(e.GetAnzahl(), f.anzahl) << f.abstand;
    }
    BewVerlegungEinzel einzel;
    einzel.SetAnzahl(4.9);
    EXPECT_EQ(einzel.Anzahl, 4);
    einzel.SetAnzahl(-2);
    EXPECT_EQ(einzel.Anzahl, 4);

    // An arc counts along its length: a quarter of radius 40 is 62.83 long.
    BewVerlegungEinzelBogen bogen;
    bogen.Radius = 40;
    bogen.WinkelDelta = 90;
    bogen.SetAbstand(20);
    EXPECT_EQ(bogen.GetAnzahl(), 4);
    bogen.SetRadius(10);
    EXPECT_EQ(bogen.GetRadius(), 10);
    EXPECT_EQ(reihe.GetRadius(), 0);

    BewVerlegungFlaeche flaeche;
    flaeche.Strecke.bis = {0, 300, 0};
    flaeche.SetAnzahl(4);
    EXPECT_EQ(flaeche.Ueberdeckung, 75);
    flaeche.SetAnzahl(0);
    EXPECT_EQ(flaeche.Ueberdeckung, 75);
    flaeche.SetAbstand(20);
    EXPECT_EQ(flaeche.GetAbstand(), 20);

    const struct {
        const BewVerlegung& v;
        const char* einheit;
    } einheiten[] = {{reihe, "cm²/m"}, {einzel, "cm²"}, {bogen, "cm²"}, {flaeche, "cm²/m"}};
    for (const auto& e : einheiten)
        EXPECT_STREQ(e.v.GetEinheit(), e.einheit) << e.v.TypeName();
}

TEST(BewVerlegung, RestAtTheEndsOfARow)
{
    const struct {
        double laenge;
        int ausrichtung;
        double rest;
    } faelle[] = {{110, BewVerlegungReihe::links, 10},
                  {110, BewVerlegungReihe::rechts, 10},
                  {110, BewVerlegungReihe::mittig, 5},
                  {100, BewVerlegungReihe::mitteVar1, 12.5}};
    for (const auto& f : faelle)
        EXPECT_EQ(Reihe(f.laenge, 25, f.ausrichtung).GetRestabstand(), f.rest) << f.ausrichtung;
    EXPECT_EQ(Reihe(110, 0, BewVerlegungReihe::links).GetRestabstand(), 0);
}

TEST(BewVerlegung, LinesMoveTowardTheReferencePointAlongTheirAxes)
{
    auto linie = [](BewVerlegung& v, B3dPoint faktor) {
        v.Strecke.von = {0, 20, 10};
        v.Strecke.bis = {100, 20, 10};
        v.Strecke.VerschiebungsFaktorX = faktor.x;
        v.Strecke.VerschiebungsFaktorY = faktor.y;
        v.Strecke.VerschiebungsFaktorZ = faktor.z;
    };
    BewVerlegungReihe reihe;
    linie(reihe, {1, 1, 0.5});
    reihe.Anpassen(2, 50, 0, 0, true, false);
    ExpectPoint(reihe.Strecke.von, 2, 20, 9);
    ExpectPoint(reihe.Strecke.bis, 98, 20, 9);
    reihe.Anpassen(2, 50, 0, 9, false, true);
    ExpectPoint(reihe.Strecke.von, 2, 18, 9);

    BewVerlegungEinzel einzel;
    linie(einzel, {0, 1, 1});
    einzel.Anpassen(3, 50, 50, 50, true, true);
    ExpectPoint(einzel.Strecke.von, 0, 23, 13);

    // An arc shrinks and its line keeps its length, the flags aside.
    BewVerlegungEinzelBogen bogen;
    linie(bogen, {1, 0, 1});
    bogen.Radius = 20;
    bogen.Anpassen(2, 50, 0, 0, false, false);
    EXPECT_EQ(bogen.Radius, 18);
    ExpectPoint(bogen.Strecke.von, 2, 20, 8);
    ExpectPoint(bogen.Strecke.bis, 102, 20, 8);

    BewVerlegungFlaeche flaeche;
    linie(flaeche, {1, 1, 1});
    flaeche.Anpassen(2, 50, 0, 0, true, true);
    ExpectPoint(flaeche.Strecke.von, 0, 20, 8);
}

TEST(BewVerlegung, BarsAreTurnedThenMovedToTheirPositions)
{
    BewVerlegungReihe reihe = Reihe(100, 25, BewVerlegungReihe::mittig);
    reihe.Richtung = 90;
    std::vector<B3dPoint> punkte = {{10, 0, 0}, {0, 0, 5}};
    reihe.DrehePunkte(punkte, 2);
    // Rz(-90) with the rows (cos, sin, 0), (-sin, cos, 0) turns x into y.
    ExpectPoint(punkte[0], 0, 10, 0);
    ExpectPoint(reihe.DrehePunkt({10, 0, 0}, 2), 0, 10, 0);
    reihe.VerschiebePunkte(punkte, 2);
    ExpectPoint(punkte[0], 25, 10, 0);
    ExpectPoint(punkte[1], 25, 0, 5);
    ExpectPoint(reihe.VerschiebePunkt({0, 0, 0}, 5), 100, 0, 0);
}
