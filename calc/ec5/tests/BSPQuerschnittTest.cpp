// Cross-laminated timber sections: build-up, net values and effective stiffness against hand calculations.
#include "calc/ec5/member/BSPQuerschnitt.h"

#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kGenau = 1e-6;
constexpr double kHandrechnung = 1e-3;  // hand values to seven figures

// Layers as "thickness mm/orientation" pairs; C24-like layers E 1100, rolling shear 5 kN/cm².
BSPQuerschnitt Platte(const std::string& schichten, const char* typ = "BSP_Platte", double lref = 500,
                      const std::string& extra = "", const char* b = "100")
{
    XMLParser doc;
    EXPECT_TRUE(doc.SetDocumentString(
        std::string("<mavrost><Materialien><Material Name='M'><Zustand Name='Z1'><E_Modul>1100</E_Modul>"
                    "<Grmean>5</Grmean></Zustand></Material></Materialien><Querschnitte><Querschnitt Name='Q1' Typ='") +
        typ + "'><Zustand Name='Z1'>" + extra + "<b>" + b + "</b>" + schichten +
        "</Zustand></Querschnitt></Querschnitte></mavrost>"));
    BSPQuerschnitt q;
    q.Set_Aufbau(doc, "Q1", "Z1");
    q.Berechnen(lref);
    return q;
}

std::string Schicht(int mm, int orientierung)
{
    return "<Schicht><Höhe>" + std::to_string(mm) + "</Höhe><Orientierung>" + std::to_string(orientierung) +
        "</Orientierung></Schicht>";
}

const std::string kFuenf = Schicht(40, 0) + Schicht(20, 90) + Schicht(40, 0) + Schicht(20, 90) + Schicht(40, 0);

// 40/20/40/20/40, b 100: net 0° area 3·4·100; I2 = 2·400·6² + 3·100·4³/12 = 30400;
// γ-method (EN 1995-1-1 Annex B) with c = π²·1100·400/500² and the 2 cm cross layer:
// γ = 1/(1 + c·2/(100·5)) = 0.935032, I_ef = γ·2·400·6² + 1600 = 28528.92 cm⁴;
// torsion constant 0.65·(1 − 0.63·0.16 + 0.052·0.16⁵)·16³·100/3 = 79801.49 cm⁴.
TEST(BSPQuerschnitt, FuenfSchichtenGegenHandrechnung)
{
    const BSPQuerschnitt q = Platte(kFuenf);
    EXPECT_EQ(q.anzahl, 5);
    EXPECT_DOUBLE_EQ(q.hNetto, 16);
    EXPECT_DOUBLE_EQ(q.dicke, 16);
    EXPECT_NEAR(q.A_0_net, 1200, kGenau);
    EXPECT_NEAR(q.A_90_net, 400, kGenau);  // the cross layers once
    EXPECT_NEAR(q.I2_0_net, 30400, kGenau);
    EXPECT_NEAR(q.W2_0_net, 30400 / 8.0, kGenau);
    EXPECT_NEAR(q.I_0_ef, 28528.924093, kHandrechnung);
    EXPECT_NEAR(q.Itclt, 79801.486566, kHandrechnung);
    EXPECT_NEAR(q.i2_0_ef, std::sqrt(28528.924093 / 1200), kHandrechnung);
    EXPECT_DOUBLE_EQ(q.maxQDicke, 2);
    EXPECT_DOUBLE_EQ(q.tMin, 2);
    EXPECT_DOUBLE_EQ(q.tMax, 4);
    EXPECT_DOUBLE_EQ(q.bErs, 100);
    EXPECT_DOUBLE_EQ(q.hErs, 16);
    EXPECT_EQ(q.belastungsart, "längs");
}

// Three layers 40/20/40, lref 400 (EN 1995-1-1 Annex B, two members joined by the cross layer):
// γ1 = 1/(1 + π²·1100·400/400²·2/500) = 0.902067, a3 = 6·γ1·400/(γ1·400 + 400) = 2.845531, a1 = 3.154469,
// I_ef = 400·a3² + γ1·400·a1² + 2·100·4³/12 = 7895.954 cm⁴.
TEST(BSPQuerschnitt, DreiSchichtenWirksameSteifigkeit)
{
    const BSPQuerschnitt q = Platte(Schicht(40, 0) + Schicht(20, 90) + Schicht(40, 0), "BSP_Rechteck", 400);
    EXPECT_NEAR(q.I_0_ef, 7895.953680, kHandrechnung);
    EXPECT_DOUBLE_EQ(q.bErs, 100);  // a beam keeps its width
    const BSPQuerschnitt schmal =
        Platte(Schicht(40, 0) + Schicht(20, 90) + Schicht(40, 0), "BSP_Rechteck", 400, "", "60");
    EXPECT_DOUBLE_EQ(schmal.bErs, 60);
    EXPECT_DOUBLE_EQ(Platte(kFuenf, "BSP_Platte", 500, "", "60").bErs, 100);
}

struct Aufbaufall {
    const char* name;
    std::string schichten;
    int anzahl;  // groups after joining
    size_t tragend;  // layers of the load-bearing build-up
    double hNetto;
    double maxDickeFv0k;
};

TEST(BSPQuerschnitt, AufbauVerbindenUndAeussereQuerlagen)
{
    const Aufbaufall faelle[] = {
        // Outer cross layers carry nothing along the span.
        {"AussenQuer", Schicht(20, 90) + Schicht(40, 0) + Schicht(20, 90) + Schicht(40, 0) + Schicht(20, 90), 5, 3, 10,
         4},
        // Two neighbouring 0° layers act as one group.
        {"Verbunden", Schicht(40, 0) + Schicht(40, 0) + Schicht(20, 90) + Schicht(40, 0), 3, 3, 14, 8},
        // A layer without thickness is no layer.
        {"OhneDicke", Schicht(40, 0) + Schicht(0, 90) + Schicht(40, 0), 1, 1, 8, 8},
    };
    for (const Aufbaufall& f : faelle) {
        const BSPQuerschnitt q = Platte(f.schichten);
        EXPECT_EQ(q.anzahl, f.anzahl) << f.name;
        EXPECT_EQ(q.schichten.size(), f.tragend) << f.name;
        EXPECT_DOUBLE_EQ(q.hNetto, f.hNetto) << f.name;
        EXPECT_DOUBLE_EQ(q.maxDickeFv0k, f.maxDickeFv0k) << f.name;
        EXPECT_TRUE(std::isfinite(q.I_0_ef) && std::isfinite(q.W2_90_net)) << f.name;
    }
}

TEST(BSPQuerschnitt, OhneSchichtenOderBreiteNichtsUnendliches)
{
    for (const BSPQuerschnitt& q : {Platte(""), Platte(kFuenf, "BSP_Rechteck", 500, "", "0")}) {
        EXPECT_FALSE(q.bErs > 0 && q.hErs > 0);
        for (const double w : {q.A_0_net, q.W2_0_net, q.W2_90_net, q.I_0_ef, q.i2_0_ef, q.Itclt, q.zs0})
            EXPECT_TRUE(std::isfinite(w));
    }
}

TEST(BSPQuerschnitt, BeflammungVorDenSchichten)
{
    const BSPQuerschnitt q =
        Platte(kFuenf, "BSP_Platte", 500, "<Beflammung><Oben>Ein</Oben><Unten>Aus</Unten></Beflammung>");
    EXPECT_TRUE(q.beflammungOben);
    EXPECT_FALSE(q.beflammungUnten);
    EXPECT_DOUBLE_EQ(q.zs0, 16 - 8);  // from the exposed top
}

// A glulam beam's material beside the panel's must not give the layers its moduli: the material is the one the
// member with this section names. The first state has the panel's E 1100 and G_R 5, the glulam E 1150 and no
// G_R; with the member naming "BSP" the 5 layers give the hand value of FuenfSchichtenGegenHandrechnung.
TEST(BSPQuerschnitt, DasMaterialDesStabesMitDiesemQuerschnitt)
{
    const auto aufbau = [](const std::string& staebe) {
        XMLParser doc;
        EXPECT_TRUE(doc.SetDocumentString(
            "<mavrost><Materialien><Material Name='BSP'><Zustand Name='Z1'><E_Modul>1100</E_Modul><Grmean>5</Grmean>"
            "</Zustand></Material><Material Name='GL24h'><Zustand Name='Z1'><E_Modul>1150</E_Modul></Zustand>"
            "</Material></Materialien><Querschnitte><Querschnitt Name='Q1' Typ='BSP_Platte'><Zustand Name='Z1'>"
            "<b>100</b>" +
            kFuenf + "</Zustand></Querschnitt></Querschnitte>" + staebe + "</mavrost>"));
        BSPQuerschnitt q;
        q.Set_Aufbau(doc, "Q1", "Z1");
        return q;
    };
    BSPQuerschnitt q = aufbau("<Stäbe Material='GL24h'><Stab Name='S1' Querschnitt='Q2'/>"
                              "<Stab Name='S2' Material='BSP'><Pos Name='P' Querschnitt='Q1'/></Stab></Stäbe>");
    EXPECT_EQ(q.Fehlt(), "");
    q.Berechnen(500);
    EXPECT_NEAR(q.I_0_ef, 28528.924093, kHandrechnung);
    // Without a member naming it, the last material that has the state, here one without G_R: named.
    EXPECT_EQ(aufbau("").Fehlt(), "das Material der Schichten hat keinen Rollschubmodul Grmean");
}

// The effective stiffness of any number of layers against an independent solution of the same layered beam:
// the simply supported beam under a load sin(πx/l) with the cross layers as shear springs k = G_R·b/t, solved
// for the axial displacements U_j of the 0° layers (slip U_(j+1) − U_j + d_j·π/l, layer equilibrium
// −(π/l)²·EA_j·U_j + shear flows = 0), EI_ef = Σ EI_j − Σ EA_j·U_j·z_j·l/π. The γ-method is exact for this load,
// so both agree to rounding; the 3- and 5-layer closed forms give the same for symmetric build-ups.
double Verschiebungsloesung(const std::vector<int>& mm, double b, double E, double Gr, double l)
{
    std::vector<double> t, z;
    double oben = 0;
    for (const int d : mm) {
        t.push_back(d / 10.0);
        z.push_back(oben + t.back() / 2);
        oben += t.back();
    }
    const size_t m = (t.size() + 1) / 2;
    const double w = 3.14159265358979323846 / l;
    // Tridiagonal rows m x (m + 1), solved by elimination.
    std::vector<std::vector<double>> a(m, std::vector<double>(m + 1, 0.0));
    for (size_t j = 0; j < m; ++j) {
        a[j][j] = -w * w * E * b * t[2 * j];
        if (j + 1 < m) {
            const double k = Gr * b / t[2 * j + 1], d = z[2 * j + 2] - z[2 * j];
            a[j][j + 1] += k;
            a[j][j] -= k;
            a[j][m] -= k * d * w;
        }
        if (j > 0) {
            const double k = Gr * b / t[2 * j - 1], d = z[2 * j] - z[2 * j - 2];
            a[j][j] -= k;
            a[j][j - 1] += k;
            a[j][m] += k * d * w;
        }
    }
    for (size_t i = 0; i < m; ++i)
        for (size_t r = i + 1; r < m; ++r) {
            const double f = a[r][i] / a[i][i];
            for (size_t c = i; c <= m; ++c)
                a[r][c] -= f * a[i][c];
        }
    std::vector<double> u(m);
    for (size_t i = m; i-- > 0;) {
        double s = a[i][m];
        for (size_t c = i + 1; c < m; ++c)
            s -= a[i][c] * u[c];
        u[i] = s / a[i][i];
    }
    double ei = 0;
    for (size_t j = 0; j < m; ++j)
        ei += E * b * std::pow(t[2 * j], 3) / 12 - E * b * t[2 * j] * u[j] * z[2 * j] / w;
    return ei / E;
}

TEST(BSPQuerschnitt, BeliebigVieleSchichtenWieDieVerschiebungsloesung)
{
    const std::vector<std::vector<int>> aufbauten = {
        {40, 20, 40},
        {40, 20, 40, 20, 40},
        {40, 20, 40, 20, 40, 20, 40},
        {30, 20, 30, 40, 30, 20, 30, 20, 30},
        {40, 20, 40, 20, 40, 20, 40, 20, 40, 20, 40},
    };
    for (const std::vector<int>& mm : aufbauten) {
        std::string schichten;
        for (size_t i = 0; i < mm.size(); ++i)
            schichten += Schicht(mm[i], i % 2 == 0 ? 0 : 90);
        const BSPQuerschnitt q = Platte(schichten, "BSP_Platte", 450);
        const double soll = Verschiebungsloesung(mm, 100, 1100, 5, 450);
        EXPECT_NEAR(q.I_0_ef, soll, 1e-7 * soll) << mm.size() << " Schichten";
        EXPECT_GT(q.i2_0_ef, 0);
    }
    // 7 layers 40/20/…/40 by the same method as before the generalisation: 64974.0086 cm⁴.
    EXPECT_NEAR(Platte(Schicht(40, 0) + Schicht(20, 90) + Schicht(40, 0) + Schicht(20, 90) + Schicht(40, 0) +
                           Schicht(20, 90) + Schicht(40, 0),
                       "BSP_Platte", 450)
                    .I_0_ef,
                64974.008632, kHandrechnung);
}

}  // namespace
