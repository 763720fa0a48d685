// The EC2 input readers for materials, parameter sets and sections.
#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/BemMaterial.h"
#include "calc/ec2/GetParameter.h"
#include "calc/ec2/GetQuerschnitt.h"
#include "calc/ec2/tests/Querschnittsbeispiel.h"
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
 <Material Name="B550B" Typ="Stahl" Alpha="1.0" Em="20000" Nettofläche="nein">
  <Gamma Typ="Gruppe B">1.15</Gamma><Gamma Typ="Außergewöhnlich">1</Gamma>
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
    // Runs after each test of this fixture, so each one also checks that its reader calls put the
    // cursor back where SetUp left it.
    void TearDown() override { EXPECT_EQ(doc.GetTagName(), "Parameter"); }
};

// Compares a law with twelve expected values: strength, exponent, k, yield strain, ultimate strain
// and pivot strain for compression, then the first five again for tension, and the prestrain last.
// On a mismatch the message names the law and the position counted from 1.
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
    // m refers into the result g, so g has to stay alive as long as m is used.
    const EC2Material& m = *g.Material;
    // The stored name joins the material name and the design situation, so the same concrete with
    // another gamma gets a name of its own. Bezeichnung stays as read.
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
    // The document gives strains per mille and without sign. The law holds plain strains with
    // compression negative, so 3.5 becomes -0.0035 while the tension strain 0.2 becomes 0.0002.
    LinieGleich(m.Arbeitslinien[0], {2.5, 2, 1, -0.002, -0.0035, -0.002, 0.1, 1, 0, 0.0002, 0.0003, 0}, 0);
    // Laws 1 and 2 are linear: the strength is raised to 16 * 2.5 = 40 and the yield strain set to
    // 40 / E_m, so the slope stays E_m far beyond service stresses. Law 1 keeps the tension side
    // as read, while law 2 is linear in tension as well.
    LinieGleich(m.Arbeitslinien[1], {40, 1, 1, -40 / e, -80 / e, -80 / e, 0.1, 1, 0, 0.0002, 0.0003, 0}, 1);
    LinieGleich(m.Arbeitslinien[2], {40, 1, 1, -40 / e, -80 / e, -80 / e, 40, 1, 1, 40 / e, 800 / e, 0}, 2);
    // Laws 3 and 4 repeat the compression sides of laws 0 and 1, but their tension strength is
    // fctk005 = 0.18 in place of the 0.1 read from the tension element. The exponent 2 or 1
    // follows the compression side.
    LinieGleich(m.Arbeitslinien[3], {2.5, 2, 1, -0.002, -0.0035, -0.002, 0.18, 2, 0, 0.0002, 3.5, 0}, 3);
    LinieGleich(m.Arbeitslinien[4], {40, 1, 1, -40 / e, -80 / e, -80 / e, 0.18, 1, 0, 0.0002, 3.5, 0}, 4);
}

TEST_F(Dokument, SteelGetsTwoLinearServiceLaws)
{
    // The reader's result is a temporary here, so the material is copied out rather than
    // referenced.
    const EC2Material m = *BemMaterial("BewMaterialien", "B550B", "Gruppe B", doc).Material;
    EXPECT_DOUBLE_EQ(m.Gamma, 1.15);
    ASSERT_EQ(m.Arbeitslinien.size(), 3u);
    // The strength is raised to 32 * 55 = 1760 with the yield strain at 1760 / 20000 = 0.088, so
    // the steel stays linear with E_s in service. The prestrain of 0.5 per mille is kept as
    // 0.0005.
    const double f = 32 * 55.0, e = 20000;
    for (int art : {1, 2})
        LinieGleich(m.Arbeitslinien[static_cast<size_t>(art)], {f, 1, 1, -f / e, -1, -1, f, 1, 1, f / e, 1, 0.0005},
                    art);
}

TEST_F(Dokument, SteelDesignLawKeepsEsUpToTheStatesDesignStrength)
{
    // EN 1992-1-1 3.2.7(4), Fig. 3.8: sigma = E_s eps up to f_yd = f_yk / gamma_s, then the plateau (k = 1);
    // E_s = 200 GPa, f_yd = 55 / 1.15 = 47.826 at 2.391 per mille. The document's 2.75 per mille is f_yk / E_s.
    const double fyd = 55 / 1.15, e = 20000;
    struct Fall {
        const char* typ;
        double eps;
        double sigma;
    };
    // 0.002 * 20000 = 40 lies below both design strengths, so gamma must not change it. At 0.0025
    // the linear value is 50: reached with gamma 1, but cut off at 47.826 with gamma 1.15.
    const Fall faelle[] = {
        // 55 / 1.15 * 2.0 / 2.75 = 34.78 would be the modulus E_s / gamma_s.
        {"Gruppe B", 0.002, 40.0},
        {"Gruppe B", fyd / e, fyd},
        {"Gruppe B", 0.0025, fyd},
        {"Gruppe B", 0.03, fyd},
        // gamma_s 1: the strain of the document.
        {"Außergewöhnlich", 0.002, 40.0},
        {"Außergewöhnlich", 0.0025, 50.0},
        {"Außergewöhnlich", 0.00275, 55.0},
        {"Außergewöhnlich", 0.03, 55.0},
    };
    for (const Fall& f : faelle) {
        const EC2Material m = *BemMaterial("BewMaterialien", "B550B", f.typ, doc).Material;
        ASSERT_FALSE(m.Arbeitslinien.empty());
        const Arbeitslinie& l = m.Arbeitslinien.front();
        EXPECT_NEAR(l.Zugspannung(f.eps, m.Zugbemessungswert()), f.sigma, 1e-9) << f.typ << " " << f.eps;
        // The compression side mirrors the tension side with strain and stress negative. The
        // prestrain must not enter either stress here.
        EXPECT_NEAR(l.Druckspannung(-f.eps, m.Druckbemessungswert()), -f.sigma, 1e-9) << f.typ << " " << f.eps;
    }
    // Only the yield strains move; the ultimate strains, the pivot and the prestrain stay as read.
    const EC2Material m = *BemMaterial("BewMaterialien", "B550B", "Gruppe B", doc).Material;
    // The law keeps the characteristic 55 as its strength, and the design value is handed over on
    // each stress call. The yield strain has to be stored for that design value, otherwise the
    // slope would drop to E_s / gamma_s.
    LinieGleich(m.Arbeitslinien.front(), {55, 1, 1, -fyd / e, -0.045, 0, 55, 1, 1, fyd / e, 0.045, 0.0005}, 0);
}

TEST_F(Dokument, SecondOrderCurvatureTakesTheDesignYieldStrain)
{
    // Column 30/30, C30/37 (f_cd 2.0), 4 dia 20 at (+-11, +-11) of the steel read for "Gruppe B", l_0 = 300 cm,
    // N_Ed = -1530 kN, RH 70 %, t_0 21 d: phi = 2.1083 (Annex B), phi_ef = 0.7 phi, lambda = 34.641 above
    // lambda_lim = 33.50. EN 1992-1-1 5.8.8.3: K_r = (2401.0 - 1530) / (2401.0 - 720) = 0.5181, K_phi = 1
    // + (0.35 + 0.15 - 34.641 / 150) 1.4758 = 1.3971, 1/r = K_r K_phi eps_yd / (0.45 d) with eps_yd = 47.826 / 20000
    // and d = 15 + 11 = 26 cm: e_2 = 300^2 / 10 * 1.4795e-4 = 1.3316 cm (1.5313 with 2.75 per mille).
    BemQuerschnitt q;
    q.Beton.Aendern().Teile.push_back(querschnitt::Beton(querschnitt::Rechteck(-15, -15, 15, 15), 3.0));
    // With alpha 1.0 the design strength is 3.0 / 1.5 = 2.0, the f_cd used above.
    q.Beton.Aendern().Teile.front().Material.Alpha = 1.0;
    BewGruppe stahl = querschnitt::Staebe({{-11, -11}, {11, -11}, {11, 11}, {-11, 11}}, 3.1416);
    // The helper supplies the bar positions and areas only; the steel must come from the reader,
    // because its yield strain is what this test follows into the curvature.
    stahl.Material = *BemMaterial("BewMaterialien", "B550B", "Gruppe B", doc).Material;
    q.Bewehrung.Aendern().Gruppen.push_back(stahl);
    q.l01 = q.l02 = q.lImperfektion = 300;
    q.rmx = q.rmy = 0;
    q.Luftfeuchte = 70;
    q.t0 = 21;
    q.t = 25000;
    q.N = -1530;
    // Ausmitten reads the lengths, moment ratios, creep data and axial force from the record, so
    // all of them have to be set before the call.
    q.Ausmitten();
    EXPECT_NEAR(q.phiKriechen, 2.1083, 5e-4);
    // Section, bars and buckling lengths are the same about both axes, so both must give the same
    // result. The total adds the imperfection 300 / 400 = 0.75 to e_2, since there is no
    // first-order moment.
    for (int r = 0; r < 2; ++r) {
        EXPECT_NEAR(q.Ausmitte->e2[r], 1.3316, 5e-4) << r;
        EXPECT_NEAR(q.Ausmitte->eGesamt[r], 0.75 + 1.3316, 5e-4) << r;
    }
}

TEST_F(Dokument, YieldingOfTheTensionBarsIsJudgedAtTheDesignYieldStrain)
{
    // Rectangle 30/50 of C25/30, 3 x 3.14 at d = 45, N = -300 kN, M = -150 kNm: the failure plane has eps_cu2 at the
    // top and x = 25.687, so eps_s = 3.5 * (45 - 25.687) / 25.687 = 2.63 per mille, above f_yd / E_s = 2.39 but
    // below f_yk / E_s = 2.75: the bars yield (lambda = 1.4441 as in the bending tests).
    BewGruppe stahl = querschnitt::Staebe({{-10, -20}, {0, -20}, {10, -20}}, 3.14);
    stahl.Material = *BemMaterial("BewMaterialien", "B550B", "Gruppe B", doc).Material;
    const BemQuerschnitt q = querschnitt::Bemessen(querschnitt::Rechteck(-15, -25, 15, 25), stahl, -300, -150);
    EXPECT_NEAR(q.LastfaktorWiderstand, 1.4441, 0.003);
    // When the bars yield, the resistance factor is recorded as FaktorFliessen and the factor
    // without yielding stays at its neutral 1.0. Judged at 2.75 per mille, the strain of 2.63
    // would not count as yielding.
    EXPECT_DOUBLE_EQ(q.FaktorFliessen, q.LastfaktorWiderstand);
    EXPECT_DOUBLE_EQ(q.FaktorOhneFliessen, 1.0);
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
    // The first case reads the decimal comma of "1,3". The second finds the material but no gamma
    // for its situation, which is no error: gamma stays 1.0. The last names a steel that exists
    // only in the other list, so the list takes part in the search.
    for (const Fall& f : {Fall {"Materialien", "B' or '1'='1", "Brand", 1.3, true},
                          Fall {"Materialien", "B' or '1'='1", "Gruppe B", 1.0, true},
                          Fall {"Materialien", "C30/37", "Gruppe B", 1.0, false},
                          Fall {"Materialien", "B550B", "Gruppe B", 1.0, false}}) {
        const BemMaterialGelesen g = BemMaterial(f.liste, f.name, f.typ, doc);
        EXPECT_DOUBLE_EQ(g.Material->Gamma, f.gamma) << f.name << " " << f.typ;
        // An error text is given exactly when the material was not found; values absent from a
        // material that was found are not reported.
        EXPECT_EQ(g.Fehler.empty(), f.gefunden) << g.Fehler;
        // Missing eta values stay 1, never 0.
        for (double eta : {g.Material->eta_1, g.Material->eta_2, g.Material->eta_E})
            EXPECT_EQ(eta, 1.0) << f.name;
        // Without a design law there is no law and no strength.
        EXPECT_TRUE(g.Material->Arbeitslinien.empty());
        // f_cm stays 0 without a strength, not the 0.8 that adding 8 N/mm² to nothing would give.
        EXPECT_EQ(g.Material->fcm, 0);
    }
}

TEST_F(Dokument, NetAreasOnlyWhenTheMaterialSaysJa)
{
    EXPECT_TRUE(NettoFlaechen("Materialien", "C25/30", doc));
    // An explicit "nein" and, on the next line, an absent attribute both mean gross areas.
    EXPECT_FALSE(NettoFlaechen("BewMaterialien", "B550B", doc));
    EXPECT_FALSE(NettoFlaechen("Materialien", "B' or '1'='1", doc));
    // The quotes belong to the name being searched for. No material has this name, so the "ja" of
    // C25/30 must not be found through it.
    EXPECT_FALSE(NettoFlaechen("Materialien", "C25/30' or '1'='1", doc));
}

TEST_F(Dokument, IndexAnswersAsTheDirectReaderAndReadsOnce)
{
    MaterialIndex index(doc);
    for (const char* typ : {"Gruppe B", "Außergewöhnlich", "Brand"}) {
        const BemMaterialGelesen direkt = BemMaterial("Materialien", "C25/30", typ, doc);
        const BemMaterialGelesen& gelesen = index.Material("Materialien", "C25/30", typ);
        EXPECT_EQ(std::string(gelesen.Material->Name), std::string(direkt.Material->Name));
        EXPECT_EQ(gelesen.Material->Gamma, direkt.Material->Gamma);
        // Has to stop the test on failure, because the next line indexes the third law of both.
        ASSERT_EQ(gelesen.Material->Arbeitslinien.size(), direkt.Material->Arbeitslinien.size());
        EXPECT_EQ(gelesen.Material->Arbeitslinien[2].EpsGrenzZug, direkt.Material->Arbeitslinien[2].EpsGrenzZug);
        // The same address on a second request shows that the entry is kept and not read again.
        EXPECT_EQ(&index.Material("Materialien", "C25/30", typ), &gelesen);
    }
    // List, name and situation together form the key: the same name in another list is a separate
    // entry, even though that list has no such material.
    EXPECT_NE(&index.Material("Materialien", "C25/30", "Brand"), &index.Material("BewMaterialien", "C25/30", "Brand"));
}

TEST_F(Dokument, ParameterSetFillsTheRecord)
{
    B1992::Adapter a;
    // Set beforehand to show that the reader clears the switch when the set does not mention it.
    a.Ort.Aendern().Schubschalter = true;
    GetParameter("P1", doc, a);
    EXPECT_EQ(std::string(a.Verformung.uneg), "Aus");
    EXPECT_DOUBLE_EQ(a.Ort->zulRissbreite, 0.03);
    EXPECT_FALSE(a.Ort->Schubschalter);
    EXPECT_EQ(a.Ort->LangzeitigeEinwirkung, 28);
    EXPECT_EQ(a.Ort->KurzzeitigeEinwirkung, 7);
    EXPECT_EQ(a.Ort->RelativeLuftfeuchtigkeit, 70);
    // A stored 0 counts as not given and becomes the default of 4 %, whereas the 3 of set P2 is
    // kept.
    EXPECT_EQ(a.Ort->MaxLaengsbewehrung, 4.0);
    // The smallest of the covers 3, 2.5 and 4; the lateral one is also kept on its own.
    EXPECT_EQ(a.Ort->MinBetondeckung, 2.5);
    EXPECT_EQ(a.Ort->BetondeckungSeitlich, 4);
    EXPECT_EQ(a.Reihen->Gesamt.Theta, 38);
    // The lengths are assigned by their Dir attribute, not by their order: Dir 3 comes first in
    // the document. "4,5" is read with its decimal comma.
    EXPECT_DOUBLE_EQ(a.Ort->Knicklaenge2, 4.5);
    EXPECT_EQ(a.Ort->Knicklaenge3, 250);
    EXPECT_EQ(a.Ort->rmx, 0.5);
    EXPECT_EQ(a.Ort->rmy, -0.25);
    EXPECT_FALSE(a.Ort->UseWinkelhaken);
}

TEST_F(Dokument, ParameterSetWithoutValuesLeavesOrResetsThem)
{
    B1992::Adapter a;
    // Filled beforehand because P2 has neither covers nor buckling lengths: these two must survive
    // the reading, while other absent values are reset.
    a.Ort.Aendern().MinBetondeckung = 3;
    a.Ort.Aendern().Knicklaenge2 = 7;
    GetParameter("P2", doc, a);
    EXPECT_EQ(a.Ort->MaxLaengsbewehrung, 3);
    // The general block was there without a crack width.
    EXPECT_EQ(a.Ort->zulRissbreite, 0);
    EXPECT_EQ(a.Ort->MinBetondeckung, 3);
    EXPECT_EQ(a.Ort->Knicklaenge2, 7);
    EXPECT_EQ(std::string(a.Verformung.uneg), "Ein");
    EXPECT_TRUE(a.Ort->UseWinkelhaken);
    // No moment ratio given: r_m = 1.0, C = 0.7 in (5.13N) (EN 1992-1-1 5.8.3.1(1)), not the 1.7 of r_m = 0.
    EXPECT_EQ(a.Ort->rmx, 1.0);
    EXPECT_EQ(a.Ort->rmy, 1.0);

    // A set that does not exist leaves the crack width at 1.0, unlike P2, whose general block
    // without that value sets it to 0.
    B1992::Adapter b;
    GetParameter("keiner", doc, b);
    EXPECT_EQ(b.Ort->zulRissbreite, 1.0);
    EXPECT_EQ(b.Ort->MaxLaengsbewehrung, 4.0);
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
    // The first Q1 has an unknown type and is passed over, otherwise h would read 99. The state
    // then selects the dimensions: 30 * 50 = 1500 for "Kalt", 10 * 20 = 200 for "Brand". An
    // unknown state still yields a section, but with zero dimensions, while an unknown name yields
    // none.
    for (const Fall& f : {Fall {"Q1", "Kalt", true, 50, 1500}, Fall {"Q1", "Brand", true, 20, 200},
                          Fall {"Q1", "Heiss", true, 0, 0}, Fall {"Q2", "Kalt", false, 0, 0}}) {
        const EC2QuerschnittGelesen q = GetQuerschnitt(f.name, f.zustand, doc);
        ASSERT_EQ(static_cast<bool>(q.Querschnitt), f.da) << f.name << " " << f.zustand;
        EXPECT_EQ(q.h, f.h) << f.zustand;
        // For Q2 there is no section to look into; its expected absence has already been checked
        // above.
        if (q.Querschnitt) {
            EXPECT_EQ(std::string(q.Querschnitt->Name), "Q1");
            EXPECT_DOUBLE_EQ(q.Querschnitt->A, f.A) << f.zustand;
        }
    }
}
