// Cross-laminated timber sections: build-up, net values and effective stiffness against hand calculations.
#include "calc/ec5/member/BSPQuerschnitt.h"

#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

}  // namespace
