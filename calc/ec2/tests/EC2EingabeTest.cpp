// The EC2 input readers for materials, parameter sets and sections.
#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/BemMaterial.h"
#include "calc/ec2/GetParameter.h"
#include "calc/ec2/GetQuerschnitt.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A concrete with f_k 2.5 and E_m 3100, a second one without eta values and
// with a gamma given with a decimal comma, a reinforcing steel, and a name
// that would break a quoted path query.
constexpr const char* dokument = R"(<mavrost>
<Materialien>
 <Material Name="C25/30" Typ="Beton" Bezeichnung="C25/30" Alpha="0.85" fctm="0.26" Em="3100" fctk005="0.18"
           eta_1="0.7" eta_2="1" eta_E="1" Nettofläche="ja">
  <Gamma Typ="Gruppe B">1.5</Gamma><Gamma Typ="Außergewöhnlich">1.2</Gamma>
  <Tragsicherheit><Druck fk="2.5" Potenz="2" k="1" EpsFliess="2" EpsGrenz="3.5" Eps0="2"/>
   <Zug fk="0.1" Potenz="1" k="0" EpsFliess="0.2" EpsGrenz="0.3" Vorspannung="0"/></Tragsicherheit>
 </Material>
 <Material Name="B' or '1'='1" Typ="Beton" Em="3000">
  <Gamma Typ="Brand">1,3</Gamma>
 </Material>
</Materialien>
<BewMaterialien>
 <Material Name="B550B" Typ="Stahl" Em="20000" Nettofläche="nein">
  <Gamma Typ="Gruppe B">1.15</Gamma>
  <Tragsicherheit><Druck fk="55" Potenz="1" k="1" EpsFliess="2.75" EpsGrenz="45" Eps0="0"/>
   <Zug fk="55" Potenz="1" k="1" EpsFliess="2.75" EpsGrenz="45" Vorspannung="0.5"/></Tragsicherheit>
 </Material>
</BewMaterialien>
<Parameter>
 <Parameter Name="P1">
  <uneg>Aus</uneg>
  <Allgemein>
   <zulRissbreite>0.03</zulRissbreite>
   <Gebrauchstauglichkeit><LangzeitigeEinwirkung>28</LangzeitigeEinwirkung>
    <KurzzeitigeEinwirkung>7</KurzzeitigeEinwirkung><RelativeLuftfeuchtigkeit>70</RelativeLuftfeuchtigkeit></Gebrauchstauglichkeit>
   <MaxLängsbewehrung>0</MaxLängsbewehrung>
   <Betondeckung><unten>3</unten><oben>2.5</oben><seitlich>4</seitlich></Betondeckung>
  </Allgemein>
  <Druckstrebe><Theta>38</Theta></Druckstrebe>
  <Längen><Knick Dir="3">250</Knick><Knick Dir="2">4,5</Knick></Längen>
  <Momentenverhältnis><rmx>0.5</rmx><rmy>-0.25</rmy></Momentenverhältnis>
  <UseWinkelhaken Status="Aus"/>
 </Parameter>
 <Parameter Name="P2"><Allgemein><MaxLängsbewehrung>3</MaxLängsbewehrung></Allgemein></Parameter>
</Parameter>
<Querschnitte>
 <Querschnitt Name="Q1" Typ="Unbekannt"><Zustand Name="Kalt"><h>99</h></Zustand></Querschnitt>
 <Querschnitt Name="Q1" Typ="Rechteck"><Zustand Name="Brand"><b>10</b><h>20</h></Zustand>
  <Zustand Name="Kalt"><b>30</b><h>50</h></Zustand></Querschnitt>
</Querschnitte>
</mavrost>)";

struct Dokument : ::testing::Test {
    XMLParser doc;
    void SetUp() override
    {
        ASSERT_TRUE(doc.SetDocument(dokument)) << doc.GetError();
        // The readers keep the caller's position.
        ASSERT_TRUE(doc.FindElement("/mavrost/Parameter"));
    }
    void TearDown() override { EXPECT_EQ(doc.GetTagName(), "Parameter"); }
};

void LinieGleich(const Arbeitslinie& ist, const std::array<double, 12>& soll, int art)
{
    const double werte[12] = {ist.fk,    ist.Potenz,    ist.k,    ist.EpsFliess,    ist.EpsGrenz,    ist.Eps0,
                              ist.fkZug, ist.PotenzZug, ist.kZug, ist.EpsFliessZug, ist.EpsGrenzZug, ist.Vorspannung};
    EXPECT_EQ(ist.Art, art);
    for (int w = 0; w < 12; ++w)
        EXPECT_DOUBLE_EQ(werte[w], soll[static_cast<size_t>(w)]) << "law " << art << " word " << w + 1;
}

}  // namespace

TEST_F(Dokument, ConcreteGetsItsValuesAndFourDerivedLaws)
{
    const BemMaterialGelesen g = BemMaterial("Materialien", "C25/30", "Außergewöhnlich", doc);
    EXPECT_EQ(g.Fehler, "");
    const EC2Material& m = g.Material;
    EXPECT_EQ(std::string(m.Name), "C25/30Außergewöhnlich");
    EXPECT_EQ(std::string(m.Bezeichnung), "C25/30");
    EXPECT_DOUBLE_EQ(m.Gamma, 1.2);
    EXPECT_DOUBLE_EQ(m.Alpha, 0.85);
    EXPECT_DOUBLE_EQ(m.fk, 2.5);
    // f_cm = f_ck + 8 N/mm².
    EXPECT_DOUBLE_EQ(m.fcm, 3.3);
    EXPECT_DOUBLE_EQ(m.eta_1, 0.7);
    ASSERT_EQ(m.Arbeitslinien.size(), 5u);
    const double e = 3100;
    LinieGleich(m.Arbeitslinien[0], {2.5, 2, 1, -0.002, -0.0035, -0.002, 0.1, 1, 0, 0.0002, 0.0003, 0}, 0);
    LinieGleich(m.Arbeitslinien[1], {40, 1, 1, -40 / e, -80 / e, -80 / e, 0.1, 1, 0, 0.0002, 0.0003, 0}, 1);
    LinieGleich(m.Arbeitslinien[2], {40, 1, 1, -40 / e, -80 / e, -80 / e, 40, 1, 1, 40 / e, 800 / e, 0}, 2);
    LinieGleich(m.Arbeitslinien[3], {2.5, 2, 1, -0.002, -0.0035, -0.002, 0.18, 2, 0, 0.0002, 3.5, 0}, 3);
    LinieGleich(m.Arbeitslinien[4], {40, 1, 1, -40 / e, -80 / e, -80 / e, 0.18, 1, 0, 0.0002, 3.5, 0}, 4);
}

TEST_F(Dokument, SteelGetsTwoLinearServiceLaws)
{
    const EC2Material m = BemMaterial("BewMaterialien", "B550B", "Gruppe B", doc).Material;
    EXPECT_DOUBLE_EQ(m.Gamma, 1.15);
    ASSERT_EQ(m.Arbeitslinien.size(), 3u);
    const double f = 32 * 55.0, e = 20000;
    for (int art : {1, 2})
        LinieGleich(m.Arbeitslinien[static_cast<size_t>(art)], {f, 1, 1, -f / e, -1, -1, f, 1, 1, f / e, 1, 0.0005},
                    art);
}

TEST_F(Dokument, MissingValuesKeepTheirDefaultsAndNamesAreData)
{
    struct Fall {
        const char* liste;
        const char* name;
        const char* typ;
        double gamma;
        bool gefunden;
    };
    for (const Fall& f : {Fall {"Materialien", "B' or '1'='1", "Brand", 1.3, true},
                          Fall {"Materialien", "B' or '1'='1", "Gruppe B", 1.0, true},
                          Fall {"Materialien", "C30/37", "Gruppe B", 1.0, false},
                          Fall {"Materialien", "B550B", "Gruppe B", 1.0, false}}) {
        const BemMaterialGelesen g = BemMaterial(f.liste, f.name, f.typ, doc);
        EXPECT_DOUBLE_EQ(g.Material.Gamma, f.gamma) << f.name << " " << f.typ;
        EXPECT_EQ(g.Fehler.empty(), f.gefunden) << g.Fehler;
        // Missing eta values stay 1, never 0.
        for (double eta : {g.Material.eta_1, g.Material.eta_2, g.Material.eta_E})
            EXPECT_EQ(eta, 1.0) << f.name;
        // Without a design law there is no law and no strength.
        EXPECT_TRUE(g.Material.Arbeitslinien.empty());
        EXPECT_EQ(g.Material.fcm, 0);
    }
}

TEST_F(Dokument, NetAreasOnlyWhenTheMaterialSaysJa)
{
    EXPECT_TRUE(NettoFlaechen("Materialien", "C25/30", doc));
    EXPECT_FALSE(NettoFlaechen("BewMaterialien", "B550B", doc));
    EXPECT_FALSE(NettoFlaechen("Materialien", "B' or '1'='1", doc));
    EXPECT_FALSE(NettoFlaechen("Materialien", "C25/30' or '1'='1", doc));
}

TEST_F(Dokument, IndexAnswersAsTheDirectReaderAndReadsOnce)
{
    MaterialIndex index(doc);
    for (const char* typ : {"Gruppe B", "Außergewöhnlich", "Brand"}) {
        const BemMaterialGelesen direkt = BemMaterial("Materialien", "C25/30", typ, doc);
        const BemMaterialGelesen& gelesen = index.Material("Materialien", "C25/30", typ);
        EXPECT_EQ(std::string(gelesen.Material.Name), std::string(direkt.Material.Name));
        EXPECT_EQ(gelesen.Material.Gamma, direkt.Material.Gamma);
        ASSERT_EQ(gelesen.Material.Arbeitslinien.size(), direkt.Material.Arbeitslinien.size());
        EXPECT_EQ(gelesen.Material.Arbeitslinien[2].EpsGrenzZug, direkt.Material.Arbeitslinien[2].EpsGrenzZug);
        EXPECT_EQ(&index.Material("Materialien", "C25/30", typ), &gelesen);
    }
    EXPECT_NE(&index.Material("Materialien", "C25/30", "Brand"), &index.Material("BewMaterialien", "C25/30", "Brand"));
}

TEST_F(Dokument, ParameterSetFillsTheRecord)
{
    B1992::Adapter a;
    a.Schubschalter = true;
    GetParameter("P1", doc, a);
    EXPECT_EQ(std::string(a.Verformung.uneg), "Aus");
    EXPECT_DOUBLE_EQ(a.zulRissbreite, 0.03);
    EXPECT_FALSE(a.Schubschalter);
    EXPECT_EQ(a.LangzeitigeEinwirkung, 28);
    EXPECT_EQ(a.KurzzeitigeEinwirkung, 7);
    EXPECT_EQ(a.RelativeLuftfeuchtigkeit, 70);
    EXPECT_EQ(a.MaxLaengsbewehrung, 4.0);
    EXPECT_EQ(a.MinBetondeckung, 2.5);
    EXPECT_EQ(a.BetondeckungSeitlich, 4);
    EXPECT_EQ(a.Gesamt.Theta, 38);
    EXPECT_DOUBLE_EQ(a.Knicklaenge2, 4.5);
    EXPECT_EQ(a.Knicklaenge3, 250);
    EXPECT_EQ(a.rmx, 0.5);
    EXPECT_EQ(a.rmy, -0.25);
    EXPECT_FALSE(a.UseWinkelhaken);
}

TEST_F(Dokument, ParameterSetWithoutValuesLeavesOrResetsThem)
{
    B1992::Adapter a;
    a.MinBetondeckung = 3;
    a.Knicklaenge2 = 7;
    GetParameter("P2", doc, a);
    EXPECT_EQ(a.MaxLaengsbewehrung, 3);
    // The general block was there without a crack width.
    EXPECT_EQ(a.zulRissbreite, 0);
    EXPECT_EQ(a.MinBetondeckung, 3);
    EXPECT_EQ(a.Knicklaenge2, 7);
    EXPECT_EQ(std::string(a.Verformung.uneg), "Ein");
    EXPECT_TRUE(a.UseWinkelhaken);

    B1992::Adapter b;
    GetParameter("keiner", doc, b);
    EXPECT_EQ(b.zulRissbreite, 1.0);
    EXPECT_EQ(b.MaxLaengsbewehrung, 4.0);
}

TEST_F(Dokument, SectionIsTheFirstOfAKnownTypeReadForTheState)
{
    struct Fall {
        const char* name;
        const char* zustand;
        bool da;
        double h;
        double A;
    };
    for (const Fall& f : {Fall {"Q1", "Kalt", true, 50, 1500}, Fall {"Q1", "Brand", true, 20, 200},
                          Fall {"Q1", "Heiss", true, 0, 0}, Fall {"Q2", "Kalt", false, 0, 0}}) {
        const EC2QuerschnittGelesen q = GetQuerschnitt(f.name, f.zustand, doc);
        ASSERT_EQ(static_cast<bool>(q.Querschnitt), f.da) << f.name << " " << f.zustand;
        EXPECT_EQ(q.h, f.h) << f.zustand;
        if (q.Querschnitt) {
            EXPECT_EQ(std::string(q.Querschnitt->Name), "Q1");
            EXPECT_DOUBLE_EQ(q.Querschnitt->A, f.A) << f.zustand;
        }
    }
}
