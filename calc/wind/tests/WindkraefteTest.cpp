// The resultant wind forces: directions of the forces, points of application, weights and the answer.
#include "calc/wind/WLAuswertung.h"
#include "calc/wind/tests/Antwort.h"
#include "calc/wind/tests/Seitendokument.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wind {
namespace {

    using test::Kraftbereichsangabe;
    using test::Rechteck;

    test::Antwort Kraefte(const std::string& dokument, std::vector<std::string> richtungen, const std::string& formName)
    {
        XMLParser d = test::Dokument(dokument);
        Detailstufenanfrage a;
        a.Druckbeiwert = {"F", "e10"};  // the first decides
        a.Richtungen = std::move(richtungen);
        a.FormName = formName;
        WLAuswertung w;
        return test::LeseAntwort(w.addDetailstufen(d, a));
    }

    TEST(Windkraefte, PultdachKraftUndPunkt)
    {
        const Kraftbereichsangabe f {"F", {{1, 10, 0}}, {Rechteck(0, 0, 10, 10, "0", "oben", "D")}};
        const test::Antwort a =
            Kraefte(test::Kraftdokument({f}, "Dach", "Pultdach", "<AlphaL>30</AlphaL><hG>300</hG>", "Pultdach"), {"0"},
                    "Dach");
        ASSERT_EQ(a.Bereiche.size(), 1u);
        const auto& b = a.Bereiche[0].Attribute;
        EXPECT_EQ(b.at("Name"), "F1");
        EXPECT_EQ(b.at("Bezeichnung"), "Dach Lastfall 1");
        EXPECT_EQ(b.at("Lastfall"), "1");
        EXPECT_EQ(b.at("GrafikID"), "Dach0");
        // sin 30° · 10 and cos 30° · 10 to four decimals; z = tan 30° · 5 + 300 at the centroid (5, 5)
        EXPECT_EQ(b.at("Fx"), "5.000000");
        EXPECT_EQ(b.at("Fy"), "0.000000");
        EXPECT_EQ(b.at("Fz"), "8.660300");
        EXPECT_EQ(b.at("Px"), "5.000000");
        EXPECT_EQ(b.at("Py"), "5.000000");
        EXPECT_EQ(b.at("Pz"), "302.886751");
        EXPECT_EQ(a.Wurzel.at("Typ"), "Gesamtwindkraft");
        EXPECT_EQ(a.Wurzel.at("Info"), "");
        EXPECT_EQ(a.Wurzel.at("Bezeichnung"), "Dach: ");
    }

    TEST(Windkraefte, NamenLaufenUeberRichtungenUndLastfaelle)
    {
        const Kraftbereichsangabe f {"F",
                                     {{1, 2, 0}, {2, -3, 0}},
                                     {Rechteck(0, 0, 10, 10, "0", "oben", "D"),
                                      Rechteck(0, 0, 10, 10, "90", "oben", "D")}};
        const test::Antwort a =
            Kraefte(test::Kraftdokument({f}, "Dach", "Flachdach", "<hG>500</hG>", "Flachdach"), {"0", "90"}, "Dach");
        ASSERT_EQ(a.Bereiche.size(), 4u);
        const char* namen[] = {"F1", "F2", "F3", "F4"};
        const char* fz[] = {"2.000000", "-3.000000", "2.000000", "-3.000000"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(a.Bereiche[i].Attribute.at("Name"), namen[i]);
            EXPECT_EQ(a.Bereiche[i].Attribute.at("Fz"), fz[i]);
            EXPECT_EQ(a.Bereiche[i].Attribute.at("Pz"), "500.000000");
        }
        EXPECT_EQ(a.Bereiche[3].Attribute.at("Dir"), "90");
        EXPECT_EQ(a.Bereiche[3].Attribute.at("Lastfall"), "2");
    }

    TEST(Windkraefte, ReibungNurAnEinerGeschlossenenWand)
    {
        // wall L: pressure 4 (+x), friction 1 (+y at 90°)
        const Kraftbereichsangabe druck {"D", {{1, 4, 0}}, {Rechteck(0, 0, 100, 300, "90", "oben", "L")}};
        const Kraftbereichsangabe reibung {"Afr", {{1, 1, 0}}, {Rechteck(0, 0, 100, 300, "90", "oben", "L")}};
        struct Fall {
            const char* wand;
            const char* fy;
        };
        const Fall faelle[] = {
            {"", "1.000000"},
            {"<Wl>0</Wl>", "1.000000"},
            {"<Wl Status=\"Ein\">30</Wl>", "1.000000"},
            {"<Wl Status=\"Aus\">0</Wl>", "0.000000"},
            {"<Wl Status=\"Ein\">100</Wl>", "0.000000"},
        };
        for (const Fall& f : faelle) {
            const test::Antwort a =
                Kraefte(test::Kraftdokument({druck, reibung}, "Gebäude", "Flachdach", f.wand, "Flachdach"), {"90"},
                        "Gebäude");
            // friction (pass 0) comes first when it counts; the pressure always
            const auto& letzte = a.Bereiche.back().Attribute;
            EXPECT_EQ(letzte.at("Fx"), "4.000000") << f.wand;
            const std::string fy = a.Bereiche.size() == 2 ? a.Bereiche[0].Attribute.at("Fy") : "0.000000";
            EXPECT_EQ(fy, f.fy) << f.wand;
            // on wall L at 90° the point is (0, cx, cy)
            EXPECT_EQ(letzte.at("Px"), "0.000000");
            EXPECT_EQ(letzte.at("Py"), "50.000000");
            EXPECT_EQ(letzte.at("Pz"), "150.000000");
        }
    }

    TEST(Windkraefte, NullkraefteZiehenMitDoppeltemZuschlag)
    {
        const Kraftbereichsangabe f {"F", {{1, 0, 0}, {1, 10, 0}}, {Rechteck(0, 0, 10, 10, "0", "oben", "D")}};
        // both entries are followed by the area: F 0 and F 10 at the centroid (5, 5), each weighting x with
        // (Fy+e)+(Fz+e)
        const Kraftbereichsangabe g {"G", {{1, 0, 0}}, {Rechteck(20, 0, 30, 10, "0", "oben", "D")}};
        const test::Antwort a =
            Kraefte(test::Kraftdokument({f, g}, "Dach", "Flachdach", "<hG>0</hG>", "Flachdach"), {"0"}, "Dach");
        ASSERT_EQ(a.Bereiche.size(), 1u);
        const double e = 0.0001;
        const double px = (2 * e * 5 + (10 + 2 * e) * 5 + 2 * e * 25) / (2 * e + 10 + 2 * e + 2 * e);
        EXPECT_EQ(a.Bereiche[0].Attribute.at("Fz"), "10.000000");
        EXPECT_NEAR(test::Zahl(a.Bereiche[0].Attribute.at("Px")), px, 1e-6);
        EXPECT_GT(test::Zahl(a.Bereiche[0].Attribute.at("Px")), 5.00001);
    }

    TEST(Windkraefte, FreiesPultdachOhneKraftInX)
    {
        // a quarter of the whole length Dl + d + Dr from its start at −Dl
        const Kraftbereichsangabe f {"F", {{1, -6, 0}}, {Rechteck(0, 0, 400, 300, "0", "oben", "D")}};
        const test::Antwort a =
            Kraefte(test::Kraftdokument({f}, "Dach", "Flachdach", "<d>400</d><Dl>40</Dl><Dr>60</Dr><hG>250</hG>",
                                        "PultdachFrei"),
                    {"0"}, "Dach");
        ASSERT_EQ(a.Bereiche.size(), 1u);
        EXPECT_EQ(a.Bereiche[0].Attribute.at("Px"), "85.000000");  // 500 / 4 − 40
        EXPECT_EQ(a.Bereiche[0].Attribute.at("Pz"), "250.000000");
    }

    TEST(Windkraefte, KraftrichtungJeFlaecheUndForm)
    {
        Formwerte form;
        form.AlphaL = 30;
        form.AlphaR = 60;
        form.AlphaW = 45;
        struct Fall {
            const char* typ;
            const char* lage;
            const char* zone;
            const char* dir;
            Kraft k;
        };
        const double s30 = 5, c30 = 8.6603, s60 = 8.6603, c60 = 5, s45 = 7.0711;
        const Fall faelle[] = {
            {"Flachdach", "Wand", "Afr", "0", {10, 0, 0}},
            {"Flachdach", "V", "Afr", "180", {-10, 0, 0}},
            {"Flachdach", "Wand", "Afr", "90", {0, 10, 0}},
            {"Flachdach", "V", "D", "0", {0, 10, 0}},
            {"Flachdach", "H", "D", "0", {0, -10, 0}},
            {"Flachdach", "L", "Afr", "270", {0, -10, 0}},
            {"Flachdach", "R", "D", "0", {-10, 0, 0}},
            {"Flachdach", "Dl", "Afr", "90", {0, 10, 0}},
            {"Flachdach", "D", "Afr", "45", {0, 0, 0}},
            {"Walmdach", "Dh", "Afr", "270", {10, 0, 0}},
            {"Flachdach", "D", "F", "0", {0, 0, 10}},
            {"Pultdach", "D", "F", "0", {s30, 0, c30}},
            {"Satteldach", "Dr", "F", "0", {-s60, 0, c60}},
            {"Satteldach", "D", "F", "0", {0, 0, 0}},
            {"Walmdach", "Dv", "F", "0", {0, s45, s45}},
            {"Walmdach", "Dh", "F", "0", {0, -s45, s45}},
            {"Vordach", "D", "F", "0", {0, 0, 10}},
            {"Tonnendach", "D", "K", "0", {s30, 0, c30}},  // the entry's angle W = 30
            {"unbekannt", "D", "F", "0", {0, 0, 0}},
        };
        for (const Fall& f : faelle) {
            form.Typ = f.typ;
            const Kraft k = WLAuswertung::setFxFyFz(form, f.lage, f.zone, 10, 30, f.dir);
            EXPECT_NEAR(k.x, f.k.x, 1e-12) << f.typ << " " << f.lage << " " << f.zone << " " << f.dir;
            EXPECT_NEAR(k.y, f.k.y, 1e-12) << f.typ << " " << f.lage << " " << f.zone << " " << f.dir;
            EXPECT_NEAR(k.z, f.k.z, 1e-12) << f.typ << " " << f.lage << " " << f.zone << " " << f.dir;
        }
    }

    TEST(Windkraefte, HoeheAmDach)
    {
        Formwerte form;
        form.hG = 300;
        form.hD = 80;
        form.d = 1000;
        form.b = 600;
        form.AlphaL = 45;
        form.AlphaR = 45;
        form.AlphaW = 45;
        struct Fall {
            const char* typ;
            const char* lage;
            double z;
        };
        const Fall faelle[] = {
            {"Flachdach", "D", 300},  {"Pultdach", "D", 400},  {"Satteldach", "Dr", 1200}, {"Satteldach", "Dl", 400},
            {"Tonnendach", "D", 380}, {"Walmdach", "Dh", 700}, {"Walmdach", "Dv", 500},    {"Vordach", "D", 0},
        };
        for (const Fall& f : faelle) {
            form.Typ = f.typ;
            EXPECT_NEAR(WLAuswertung::getHoeheAmDach(form, f.lage, 100, 200), f.z, 1e-9) << f.typ << " " << f.lage;
        }
    }

}  // namespace
}  // namespace wind
