// Warping-torsion loads from the closed forms, and the punching spacings from d.
#include "calc/completion/ErgWoelbmoment.h"
#include "calc/completion/ErgDstAbstaende.h"
#include "calc/completion/tests/ErgDokument.h"

#include <cmath>

namespace {

// HEB 200-like values in kN and cm: E 21000, ν 0.3, I_t 59.3, I_w 171100, L 600.
constexpr double E = 21000, G = 21000 / 2.6, It = 59.3, Iw = 171100, L = 600;
// The decay rate of warping along the member, about 0.01155 per cm here, so lambda * L is about
// 6.93. The constant c further down is computed from it during start-up. Objects of one source
// file are initialised in the order they are written, so this line must stay above c.
const double lambda = std::sqrt(G * It / (E * Iw));

// One row of the table: the loads and the section position x go in, and B, T_t and T_w are the
// expected results. Rows are filled by position, so a new field or a changed order shifts the
// numbers of every row without a compile error.
struct ZuFall {
    const char* name;
    const char* fall;
    double Mt, mt, a, x;
    double B, T_t, T_w;
};

class Woelbkraft : public testing::TestWithParam<ZuFall> { };

TEST_P(Woelbkraft, GeschlosseneLoesung)
{
    const ZuFall& f = GetParam();
    // The torque position is passed as two parts that add up to L. With a = 200 the call gets 200
    // and 400.
    const Woelbkraefte w = WoelbkraftTorsion(f.fall, E, G, It, Iw, f.Mt, f.mt, L, f.a, L - f.a, f.x);
    // The tolerance is relative for large values and absolute near zero. An expected 250 allows
    // about 2.5e-7, an expected 0 allows 1e-9, so rows with vanishing moments can be checked too.
    EXPECT_NEAR(w.B, f.B, 1e-9 * (1 + std::abs(f.B)));
    EXPECT_NEAR(w.T_t, f.T_t, 1e-9 * (1 + std::abs(f.T_t)));
    EXPECT_NEAR(w.T_w, f.T_w, 1e-9 * (1 + std::abs(f.T_w)));
}

// Checks a designer makes by hand: at the free end of the cantilever B = 0 and
// T_t + T_w = Mt; at midspan of the fork-supported beam under mt both torsional
// moments vanish by symmetry; with the torque at midspan each half carries Mt/2.
const double c = std::cosh(lambda * L);
// Each pair T_t and T_w can be checked by its sum, the outer torque at x. At the support under mt
// = 2 it is 2 * 600 / 2 = 600, at the clamped end of the cantilever 2 * 600 = 1200, and for the
// torque of 100 at a = 200 the far support takes 200 / 600 * 100, about 33.3.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Woelbkraft,
    testing::Values(
        ZuFall {"KragarmEndeTyp4", "Kragarm_mWb_Mt", 250, 0, 0, L, 0, 250 * (1 - 1 / c), 250 / c},
        ZuFall {"KragarmEinspannungTyp4", "Kragarm_mWb_Mt", 250, 0, 0, 0, -250 / lambda* std::tanh(lambda* L), 0, 250},
        ZuFall {"FeldmitteTyp1", "Träger_kWb_mt", 0, 2, 0, L / 2,
                2 / (lambda * lambda) * (1 - 2 * std::sinh(lambda * L / 2) / std::sinh(lambda * L)), 0, 0},
        ZuFall {"AuflagerTyp1", "Träger_kWb_mt", 0, 2, 0, 0, 0, 2 * L / 2 - 2 / lambda* std::tanh(lambda* L / 2),
                2 / lambda* std::tanh(lambda* L / 2)},
        ZuFall {"MitteTyp2", "Träger_kWb_Mt", 100, 0, L / 2, 0, 0, 50 - 50 / std::cosh(lambda* L / 2),
                50 / std::cosh(lambda* L / 2)},
        ZuFall {"JenseitsTyp2", "Träger_kWb_Mt", 100, 0, 200, L, 0,
                200 / L * 100 - std::sinh(lambda * 200) / std::sinh(lambda* L) * 100,
                std::sinh(lambda * 200) / std::sinh(lambda* L) * 100},
        ZuFall {"KragarmEinspannungTyp3", "Kragarm_mWb_mt", 0, 2, 0, 0,
                2 / (lambda * lambda) * (1 - (1 + lambda * L * std::sinh(lambda * L)) / c), 0, 2 * L},
        // At the free end no bimoment and no resultant torque.
        ZuFall {"KragarmEndeTyp3", "Kragarm_mWb_mt", 0, 2, 0, L, 0, -2 / lambda*(lambda* L / c - std::tanh(lambda * L)),
                2 / lambda*(lambda* L / c - std::tanh(lambda * L))},
        ZuFall {"Unbekannt", "", 5, 5, 0, 1, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The ratio 0,3 is written with a decimal comma. The expected values rest on G = 21000 / 2.6,
// which is E / (2 * (1 + 0.3)), so they match only if the comma is read as a decimal point. The
// load G is there beforehand, so the tests below count it as well.
std::string Bauteil(const char* iw, const char* e)
{
    return std::string("<Querschnitte><Querschnitt><Zustand Name='Z1'><It>59.3</It><Iw>") + iw +
        "</Iw></Zustand></Querschnitt></Querschnitte><Materialien><Material><Zustand Name='Z1'><E_Modul>" + e +
        "</E_Modul><v>0,3</v></Zustand></Material></Materialien><Lasten><Last Name='G'/></Lasten>";
}

TEST(Woelbmoment, SchnittkraftLastenJeTorsionslast)
{
    ArbeitsXML arbeit = Arbeit(Bauteil("171100", "21000"));
    XMLParser ablauf =
        AblaufBei("<Ergänzung Typ='Wölbmoment' StabLänge='600' WölbTyp='Typ 4' x='600'>"
                  "<Last><Name>T1</Name><Bezeichnung>Konsole</Bezeichnung><Feld>S1</Feld><Mt>2,5</Mt></Last>"
                  "<Last><Name>T2</Name><Feld>S1</Feld><mt>4</mt></Last></Ergänzung>");
    EXPECT_EQ(ErgaenzeWoelbmoment(arbeit, ablauf), "");
    // Mt = 2.5 kNm enters as 250 kNcm; T2 has only mt, which case 4 does not read.
    auto wert = [](double v) { return erg::Festkomma(v, 2); };
    // The whole text of each element is compared, down to the blank before the closing bracket. G
    // stays first, then T1 brings one load for each of B, T_t and T_w. With c about 510 the
    // torsional moments print as 249.51 and 0.49.
    EXPECT_EQ(AlleBei(arbeit, "/mavrost/Lasten/Last", "Last"),
              (std::vector<std::string> {
                  "<Last Name='G'/>",
                  "<Last Name='T1' Bezeichnung='Konsole' Typ='Schnittkraft' Art='B' Stab='S1' ><Wert "
                  "Dir='1'>0.00</Wert></Last>",
                  "<Last Name='T1' Bezeichnung='Konsole' Typ='Schnittkraft' Art='T_t' Stab='S1' ><Wert Dir='1'>" +
                      wert(250 * (1 - 1 / c)) + "</Wert></Last>",
                  "<Last Name='T1' Bezeichnung='Konsole' Typ='Schnittkraft' Art='T_w' Stab='S1' ><Wert Dir='1'>" +
                      wert(250 / c) + "</Wert></Last>"}));
}

TEST(Woelbmoment, OhneLastenElementWirdEinesAngelegt)
{
    std::string bauteil = Bauteil("171100", "21000");
    // Erasing from this tag to the end of the string removes just the loads, because Bauteil
    // writes them last. An element added after them would vanish as well.
    bauteil.erase(bauteil.find("<Lasten>"));
    ArbeitsXML arbeit = Arbeit(bauteil);
    XMLParser ablauf =
        AblaufBei("<Ergänzung StabLänge='600' WölbTyp='Typ 1' x='300'><Last><Name>T</Name><mt>4</mt></Last>"
                  "</Ergänzung>");
    EXPECT_EQ(ErgaenzeWoelbmoment(arbeit, ablauf), "");
    // Three loads are B, T_t and T_w of the single torsion load, as G was cut out with its parent.
    EXPECT_EQ(AlleBei(arbeit, "/mavrost/Lasten/Last", "Last").size(), 3u);
}

TEST(Woelbmoment, OhneSteifigkeitEinFehlerUndKeineLasten)
{
    // E * Iw is the divisor in lambda, so either factor at zero leaves no solution. Each pair
    // zeroes one of them and keeps the other at its normal value.
    for (const auto& [iw, e] : {std::pair {"0", "21000"}, std::pair {"171100", "0"}}) {
        ArbeitsXML arbeit = Arbeit(Bauteil(iw, e));
        XMLParser ablauf = AblaufBei("<Ergänzung StabLänge='600' WölbTyp='Typ 1' x='300'><Last><Name>T</Name>"
                                     "<mt>4</mt></Last></Ergänzung>");
        const std::string text(ErgaenzeWoelbmoment(arbeit, ablauf));
        EXPECT_NE(text.find("<Fehler"), std::string::npos);
        // The one load left is G from Bauteil, so nothing was written before the error was found.
        EXPECT_EQ(AlleBei(arbeit, "/mavrost/Lasten/Last", "Last").size(), 1u);
        EXPECT_EQ(text.find("nan"), std::string::npos);
    }
}

TEST(Festkomma, NegativeNullOhneVorzeichen)
{
    // Values that round to zero must lose their sign: -0.004 would otherwise print as -0.00. At
    // -0.006 the rounded value is -0.01 and the sign stays.
    EXPECT_EQ(erg::Festkomma(-0.0, 2), "0.00");
    EXPECT_EQ(erg::Festkomma(-0.004, 2), "0.00");
    EXPECT_EQ(erg::Festkomma(-0.006, 2), "-0.01");
    EXPECT_EQ(erg::Sechsstellig(-1e-9), "0.000000");
}

// One layer of bars at constant height z, since both ends of the stretch get the same z. The tests
// vary only funktion and z.
std::string Hauptlage(int funktion, const char* z)
{
    return "<Bewehrung Name='As' Funktion='" + std::to_string(funktion) +
        "'><Verlegung Typ='Reihe' Ausrichtung='mittig'><Stab>S1</Stab><Abstand>25</Abstand><Strecke><von><x>0</x>"
        "<y>0</y><z>" +
        z + "</z></von><bis><x>100</x><y>0</y><z>" + z + "</z></bis></Strecke></Verlegung></Bewehrung>";
}

// The results are kept as text because the test compares the written digits, which also tells a
// rewritten value from one left alone.
struct DstFall {
    const char* name;
    std::string bewehrung;
    const char* sr0;
    std::string d, sr0Neu, srNeu;
};

class DstAbstaende : public testing::TestWithParam<DstFall> { };

TEST_P(DstAbstaende, AusDerStatischenHoehe)
{
    const DstFall& f = GetParam();
    // The document starts with d = 1, so a formula worked out with the old value shows up: d*0.75
    // would give 0.75 instead of 11.25.
    ArbeitsXML arbeit = Arbeit("<Bewehrungsanordnung>" + f.bewehrung +
                               "</Bewehrungsanordnung><Plattensystem><h>30</h>" + "<d>1</d><Abstand_sr0>" + f.sr0 +
                               "</Abstand_sr0><Abstand_sr>d*0.75</Abstand_sr><Abstand_t>12</Abstand_t>"
                               "</Plattensystem>");
    XMLParser ablauf = AblaufBei("<Ergänzung Typ='BerDstAbstände'/>");
    BerDstAbstaende(arbeit, ablauf);
    EXPECT_EQ(erg::DatenBei(arbeit, "/mavrost/Plattensystem/d"), f.d);
    EXPECT_EQ(erg::DatenBei(arbeit, "/mavrost/Plattensystem/Abstand_sr0"), f.sr0Neu);
    EXPECT_EQ(erg::DatenBei(arbeit, "/mavrost/Plattensystem/Abstand_sr"), f.srNeu);
    // A spacing given as a plain number keeps its text. It is not rewritten as 12.000000.
    EXPECT_EQ(erg::DatenBei(arbeit, "/mavrost/Plattensystem/Abstand_t"), "12");
}

// The expected d equals h / 2 less the mean z of the layers with Funktion 1 and 17. For z = 10 and
// 12 that is 15 - 11 = 4, and the layer with Funktion 2 at -14 has no part in it. Without bars in
// such a layer d is the full h = 30.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DstAbstaende,
    testing::Values(DstFall {"ZweiLagen", Hauptlage(1, "-12") + Hauptlage(17, "12"), "d*0.5", "15.000000", "7.500000",
                             "11.250000"},
                    DstFall {"EinseitigeLagen", Hauptlage(1, "10") + Hauptlage(17, "12") + Hauptlage(2, "-14"), "d*0.3",
                             "4.000000", "1.200000", "3.000000"},
                    DstFall {"OhneHauptlage", Hauptlage(2, "10"), "5", "30.000000", "5", "22.500000"},
                    DstFall {"LageOhneStaebe", "<Bewehrung Name='As' Funktion='1'/>", "d*0.5", "30.000000", "15.000000",
                             "22.500000"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
