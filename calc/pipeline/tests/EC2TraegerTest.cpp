// The example beam run end to end with the EC2 checks: the governing bending and shear tables it writes
// at mid-span and at the support, with the member's coverage of the tension force, and its crack-width
// and deflection tables, against the hand calculation.
#include "calc/ec2/tests/Ergebnistabellen.h"
#include "calc/pipeline/Auftrag.h"
#include "calc/pipeline/BerJob.h"
#include "calc/pipeline/Berechnungsablauf.h"
#include "calc/pipeline/Stufen.h"
#include "calc/pipeline/tests/Dateitext.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Job : BerJob {
    std::string daten;
    std::string& Daten() override { return daten; }
    void SendAnswer(bool) override { }
    bool ExecuteJSArg(const char*, const char*) override { return true; }
    std::thread::id Fenster() const override { return std::this_thread::get_id(); }
};

void Ersetze(std::string& text, const std::string& alt, const std::string& neu)
{
    for (std::size_t i = text.find(alt); i != std::string::npos; i = text.find(alt, i + neu.size()))
        text.replace(i, alt.size(), neu);
}

// Without their lengths the bars count at no place.
std::string Staebe(bool mitLaenge = true)
{
    std::string s;
    for (const char* y : {"-10", "0", "10"})
        s += std::string("<Eisen Name=\"E1\" Dir=\"x\" Material=\"B550B\"><Koord><y>") + y +
            "</y><z>-25</z></Koord><As>3.1416</As><Asv>3.1416</Asv><ds>2</ds>" +
            (mitLaenge ? "<Länge><vor>300</vor><nach>300</nach></Länge>" : "") + "</Eisen>";
    return s;
}

// The example beam (30/60, C30/37, L = 6 m, 1.35 g + 1.5 q = 0.72 kN/cm: M = 324 kNm at mid-span, V = 216 kN
// at the supports) with the checks of its run-control template, its checks in direction 1 (the design
// moment M 2 and its shear), 3 bars of 3.1416 cm² at d = 55 at the support and at mid-span and links of
// 6.70 cm²/m at 15 cm at the support.
std::string Auftrag(bool mitLaenge = true)
{
    std::string job = Dateitext(std::filesystem::path(MAVROST_BEISPIELE) / "vorlage-traeger.xml");
    Ersetze(job, "<Statik Typ=\"Stab\"/>",
            "<Statik Typ=\"Stab\"/><Nachweise Name=\"EC2\"><Nachweis Typ=\"Biegung\"/><Nachweis Typ=\"Gebtaug\"/>"
            "<Nachbearbeitung/></Nachweise>");
    Ersetze(job, "Dir=\"alle\"", "Dir=\"1\"");
    const std::string buegel =
        "<Eisen Name=\"B1\" Dir=\"z\" Material=\"B550B\"><Asv>6.70</Asv><Abstand>15</Abstand></Eisen>";
    Ersetze(job, "AuflagerPos=\"Ende\">",
            "AuflagerPos=\"Ende\"><Bewehrungen Name=\"Gesamt\"><Bewehrung>" + Staebe() + buegel +
                "</Bewehrung></Bewehrungen>");
    Ersetze(job, "<Pos Name=\"300\" x=\"300\" y=\"0\" z=\"0\">",
            "<Pos Name=\"300\" x=\"300\" y=\"0\" z=\"0\"><Bewehrungen Name=\"Gesamt\"><Bewehrung>" + Staebe(mitLaenge) +
                "</Bewehrung></Bewehrungen>");
    return job;
}

// The first table of that name among the results of the check entries of that name at the position
// (one for each state that lists the check).
std::string Tabelle(const std::string& pos, const std::string& nachweis, const std::string& name)
{
    const std::string kopf = "<Nachweis Name=\"" + nachweis + "\">";
    for (std::size_t eintrag = pos.find(kopf); eintrag != std::string::npos; eintrag = pos.find(kopf, eintrag + 1)) {
        const std::size_t von = pos.find("<Erg Name='" + name + "'", eintrag);
        const std::size_t ende = pos.find("</Nachweis>", eintrag);
        if (von != std::string::npos && von < ende)
            return pos.substr(von, pos.find("</Erg>", von) + 6 - von);
    }
    return "";
}

// Runs the job; the document it leaves, with its Fehler if any.
std::string Rechne(const std::string& auftrag)
{
    const std::filesystem::path state =
        std::filesystem::temp_directory_path() / ("mavrost-ec2traeger-test-" + std::to_string(getpid()));
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    Job job;
    XMLParser eingabe, ablauf;
    SplitJobXml(auftrag.c_str(), eingabe, ablauf);
    Berechnungsablauf(ablauf, eingabe, &job);
    std::filesystem::remove_all(state);
    return eingabe.GetDocument();
}

// The position's element in the document.
std::string Position(const std::string& dokument, const char* name)
{
    XMLParser doc;
    doc.SetDocument(dokument.c_str());
    const std::string pfad = std::string("/mavrost/Stäbe/Stab/Pos[@Name='") + name + "']";
    EXPECT_TRUE(doc.FindElement(pfad.c_str())) << name;
    return doc.GetElemXml();
}

using ergebnis::Element;

}  // namespace

TEST(EC2Traeger, TheBeamWritesItsBendingAndShearTablesAsByHand)
{
    const std::string dokument = Rechne(Auftrag());
    ASSERT_EQ(dokument.find("<Fehler"), std::string::npos) << dokument;
    const auto pos = [&](const char* name) { return Position(dokument, name); };
    // Mid-span, EN 1992-1-1 parabola-rectangle: x = 450.75 / (17/21 * 30 * 2.0) = 9.28 cm, z = 51.14 cm,
    // M_Rd = 450.75 * 0.5114 = 230.51 kNm, 324 / 230.51 = 1.4056; designed for 324 kNm x = 13.508 cm,
    // z = 49.381 cm, A_s1 = 32400 / (49.381 * 47.826) = 13.72 cm² (9.4248 * 1.4056 = 13.25 would under-ask).
    const std::string mitte = pos("300");
    const std::string t1 = Tabelle(mitte, "BiegeSchub", "T1");
    EXPECT_EQ(Element(t1, "Formel"), "(324.00) / (230.51)") << mitte;
    EXPECT_NE(t1.find(">1.4056</Ausnutzung>"), std::string::npos) << t1;
    EXPECT_NE(t1.find("A<T>s1</T> = 13.72 cm<H>2</H>; "), std::string::npos) << t1;
    // The request: 13.72 / 9.4248 = 1.4556, rounded up to 1.46 of the bars.
    EXPECT_NE(t1.find("Wahl='ja'><Aserf>13.76<"), std::string::npos) << t1;
    // No links at mid-span: the minimum links of 9.2.2 (0.15 * 0.2896 / 47.826 * 30 * 100 = 2.73 cm²/m) are asked for.
    const std::size_t minimum = mitte.find("<Erg Name='T4_01'><Detailstufe>3</Detailstufe><AsMin>2.73</AsMin>");
    ASSERT_NE(minimum, std::string::npos) << mitte;
    EXPECT_EQ(Element(mitte.substr(minimum), "Ausnutzung"), "9999");

    // Support, theta = 40 of the parameters: V_Rd,s = 0.0670 * 51.14 * 47.826 * cot 40 = 195.29 kN. The links
    // carry the reduced shear (EN 1992-1-1 6.2.3(8), no support width, d = 55): the loads within 2d = 110 cm count
    // with beta = max(a_v, 27.5) / 110 and the least share 1 - 1.5 t + 0.5 t^3 (t = a_v / 600) that reaches the
    // support, 216 - 0.72 * 46.6165 = 182.44 kN (the integral by the midpoint rule): 182.44 / 195.29 = 0.93,
    // a_sw,req = 182.44 / (51.14 * 47.826 * cot 40) = 6.26 cm²/m.
    const std::string auflager = pos("0");
    // Both envelope entries carry the larger shear there; the governing table stands in one of them.
    const std::string t4 = Tabelle(auflager, "BiegeSchub", "T4") + Tabelle(auflager, "BiegeSchubMin", "T4");
    EXPECT_EQ(Element(t4, "Formel"), "182.44 / 195.29 =") << auflager;
    EXPECT_EQ(Element(t4, "Ausnutzung"), "0.93");
    EXPECT_EQ(Element(t4, "AsMin"), "2.73");
    EXPECT_NE(t4.find("A<T>sv</T> = 6.26 cm<H>2</H>/m; "), std::string::npos) << t4;
    // The member's coverage of the tension force (EN 1992-1-1 9.2.1.3(2), (6.18)): at the support
    // Delta F_td = 0.5 * 216 * cot 40 = 128.71 kN, M_DeltaFtd = 128.71 * 0.5114 = 65.82 kNm against M_Rd
    // 230.51 kNm: 0.2855, and the tension bars need 9.4248 * 0.2855 = 2.69 cm².
    const std::string deckung = Tabelle(auflager, "BiegeSchub", "T1") + Tabelle(auflager, "BiegeSchubMin", "T1");
    EXPECT_NE(deckung.find("M<SZ>Delta</SZ><T>Ftd</T> = 65.82 kNm; "), std::string::npos) << deckung;
    EXPECT_NE(deckung.find(">0.2855</Ausnutzung>"), std::string::npos) << deckung;
    EXPECT_NE(deckung.find("A<T>s1</T> = 2.69 cm<H>2</H>; "), std::string::npos) << deckung;
}

namespace {

// The beam with its permitted crack width of 0.03 cm (EN 1992-1-1 Table 7.1N, 0.3 mm), deflection limits
// l/250 and l/500 for the increment, its crack-width and deflection tables in full detail and its
// deflection tables competing per combination, so the short-term and the long-term ones both show.
std::string Gebrauchsauftrag()
{
    std::string job = Auftrag();
    // Loading duration t = t0 = 21 days: no creep, as in the hand calculation.
    Ersetze(job, "<LangzeitigeEinwirkung>25000</LangzeitigeEinwirkung>",
            "<LangzeitigeEinwirkung>21</LangzeitigeEinwirkung>");
    Ersetze(job, "</Allgemein>",
            "</Allgemein><Zustand Name=\"GZG\"><ZulDurchbiegung Typ=\"Quasi-ständig\">2.4</ZulDurchbiegung>"
            "<ZulDurchbiegung Typ=\"Zuwachs\">1.2</ZulDurchbiegung></Zustand>");
    Ersetze(job, "<Detailstufe Wert=\"3\">",
            "<Detailstufe Wert=\"3\"><Gruppe Name=\"Rissbreite\"/><Gruppe Name=\"Verformung\"/>");
    Ersetze(job, "<Kriterium Name=\"T15\"/>", "<Kriterium Name=\"Kombination\"/><Kriterium Name=\"T15\"/>");
    return job;
}

}  // namespace

// State II of the 30/60 beam (C30/37 E_cm 3300, B550B E_s 20000, 3 Ø 20 = 9.4248 cm² at d = 55; the
// loading duration t = t0 = 21 days gives phi = 0, alpha_e = 6.0606) under the quasi-permanent
// M = 130.5 kNm (g + 0.3 q) and the characteristic 225 kNm, by hand to EN 1992-1-1 7.3.4 and 7.4.3:
// rho = 0.0057120, x = 12.6927 cm, z = d - x/3 = 50.7691 cm, sigma_s = 13050 / (9.4248 * 50.7691) = 27.273;
// I_c = 540000, I_I = 574601.9 (x_I = 30.7689), I_II = 122687.8 cm^4, M_cr = 0.29 * 540000 / 30 = 52.2 kNm.
TEST(EC2Traeger, TheBeamWritesItsCrackWidthAndDeflectionTablesAsByHand)
{
    const std::string dokument = Rechne(Gebrauchsauftrag());
    ASSERT_EQ(dokument.find("<Fehler"), std::string::npos) << dokument;
    const std::string mitte = Position(dokument, "300");

    // 7.3.4 with h_c,ef from the cracked x (7.3.2(3)) = min(2.5 * 5, (60 - 12.6927) / 3) = 12.5 cm: A_c,eff =
    // 375 cm², rho_eff = 0.025133, s_r,max = 2 / (3.6 * 0.025133) = 22.105 cm, eps_sm - eps_cm = (27.273 - 0.4 *
    // 0.29 / 0.025133 * (1 + 6.0606 * 0.025133)) / 20000 = 1.09772e-3, w_k = 0.024265 cm, 0.024265 / 0.03 = 0.8088.
    const std::string t14 = Tabelle(mitte, "DurchbiegungLangzeit", "T14");
    EXPECT_EQ(Element(t14, "Formel"), "0.024 / 0.030 =") << mitte;
    EXPECT_NE(t14.find("A<T>c,eff</T>= 375.00 cm<H>2</H>; "), std::string::npos) << t14;
    EXPECT_NE(t14.find("<SZ>phi</SZ>= 0.00; "), std::string::npos) << t14;
    EXPECT_EQ(Element(t14, "Ausnutzung"), "0.8089");

    // 7.4.3 (7.18), the curvature over that of the plain uncracked section, zeta I_c / I_II + (1 - zeta)
    // I_c / I_I: short-term (beta 1) under 225 kNm zeta = 1 - (52.2 / 225)² = 0.946176, 4.2151;
    // long-term (beta 0.5) under 130.5 kNm zeta = 1 - 0.5 * 0.4² = 0.92, 4.1245, against the initial
    // 3.8476 (beta 1, zeta 0.84): the increment 0.2769.
    const std::string t15 = Tabelle(mitte, "DurchbiegungKurzzeit", "T15");
    EXPECT_EQ(Element(t15, "KrümmFaktor"), "4.215") << mitte;
    // Long-term, the frame statics' elastic deflection under 0.29 kN/cm with its shear part (G = E / 2.6,
    // shear area 5/6 A): 5 q l^4 / (384 E I) + q l² / (8 G A_v) = 0.27462 + 0.00685 = 0.28147 cm, times 4.1245 =
    // 1.1609 cm. Shrinkage at 21 days (EN 1992-1-1 3.1.4(6), Annex B, RH 70 %, h_0 200 mm, k_h 0.85, drying from
    // casting): beta_ds = 21 / (21 + 0.04 * 200^1.5) = 0.15656, eps_cd = 0.15656 * 0.85 * 3.62094e-4, beta_as =
    // 1 - exp(-0.2 sqrt 21) = 0.60008: eps_cs = 7.8189e-5; (7.21) uncracked S = 9.4248 (55 - 30.7689) = 228.37 ->
    // 1.8834e-7, cracked S = 398.74 -> 1.5401e-6 per cm, by zeta 1.43196e-6; on the simply supported span
    // 1.43196e-6 * 300 * 300 / 2 = 0.06444 cm: 1.2254 cm (l / 490) against l / 250 = 2.40 cm, the curvature factor
    // 4.1245 + 0.06444 / 0.28147 = 4.3534; it governs the group over the increment.
    const std::string t15lang = Tabelle(mitte, "DurchbiegungLangzeit", "T15");
    EXPECT_NE(t15lang.find("<Formel>(l / 490; 1.23cm) / (l / 250; 2.40cm) =</Formel>"), std::string::npos) << t15lang;
    EXPECT_NE(t15lang.find("1/r= 4.35; "), std::string::npos) << t15lang;

    // At the support no service moment acts: the section is free of stress and no crack opens.
    const std::string auflager = Position(dokument, "0");
    EXPECT_EQ(Element(Tabelle(auflager, "DurchbiegungLangzeit", "T14"), "Ausnutzung"), "0.0000") << auflager;
}

// Mid-span bars without their lengths count there no more: the bending design under 324 kNm has no
// resistance, and says so instead of leaving its table out.
TEST(EC2Traeger, ABendingDesignWithoutBarsThatCountIsNotComputable)
{
    const std::string dokument = Rechne(Auftrag(false));
    EXPECT_NE(dokument.find("Die Biegebemessung findet an dieser Stelle keinen wirksamen Bewehrungsstab; die "
                            "Ergebnisse sind nicht berechenbar."),
              std::string::npos);
    const std::string t1 = Tabelle(Position(dokument, "300"), "BiegeSchub", "T1");
    EXPECT_NE(t1.find(">9999.0000</Ausnutzung>"), std::string::npos) << t1;
    EXPECT_NE(t1.find("M<T>2,Ed</T> = 324.00 kNm; M<T>2,Rd</T> = 0.00 kNm; "), std::string::npos) << t1;
    // The support's bars carry their lengths and are designed as before (by the entry of either extreme):
    // their resistance is the mid-span one of the first test.
    const std::string stelle = Position(dokument, "0");
    const std::string auflager = Tabelle(stelle, "BiegeSchub", "T1") + Tabelle(stelle, "BiegeSchubMin", "T1");
    EXPECT_NE(auflager.find("M<T>2,Rd</T> = 230.51 kNm; "), std::string::npos) << auflager;
}
