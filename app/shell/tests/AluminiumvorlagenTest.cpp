// The aluminium examples' section values against their rounded outlines, the template under its run control with only
// forces filled in, and the column example in fire heated by the step method beyond the alloy's last strength and
// shown as not carried out.
#include "app/shell/Einzelrechnung.h"
#include "app/shell/Ergebnisstand.h"
#include "app/shell/Ergebnisuebersicht.h"
#include "app/shell/tests/Vorlagenauftrag.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <numbers>
#include <string>

namespace {

namespace fs = std::filesystem;

// Area and second moment (about the axis along b) of a b × h rectangle with corner radius r: each corner loses a
// spandrel of (1 − π/4) r² with its own moment r⁴/3 − π r⁴/16 about the arc's centre and its centroid r / (6 (1 − π/4))
// beyond it.
struct Flaeche {
    double A, I;
};

Flaeche GerundetesRechteck(double b, double h, double r)
{
    const double pi = std::numbers::pi, zwickel = (1 - pi / 4) * r * r;
    const double abstand = r / (6 * (1 - pi / 4)), eigen = r * r * r * r / 3 - pi * r * r * r * r / 16;
    const double y0 = h / 2 - r;
    return {b * h - 4 * zwickel, b * h * h * h / 12 - 4 * (y0 * y0 * zwickel + 2 * y0 * zwickel * abstand + eigen)};
}

// A hollow section of wall s, inner radius r − s.
Flaeche Rohr(double b, double h, double s, double r)
{
    const Flaeche aussen = GerundetesRechteck(b, h, r), innen = GerundetesRechteck(b - 2 * s, h - 2 * s, r - s);
    return {aussen.A - innen.A, aussen.I - innen.I};
}

double Wert(XMLParser& doc, const char* name)
{
    doc.ResetPosition();
    EXPECT_TRUE(
        doc.FindElement((std::string("/mavrost/Eingabe/mavrost/Querschnitte/Querschnitt/Zustand/") + name).c_str()))
        << name;
    return TextToNumber(doc.GetElementData());
}

struct Aluminiumvorlagen : EigenerZustand {
    Aluminiumvorlagen() : EigenerZustand("mavrost-aluminiumvorlagen-test") { }
};

}  // namespace

// The section values the examples give, against their rounded outlines (r = 3 s: the inner radius r − s is the
// section builder's r / 1.5): the hollow sections by the closed form above, the I with its four fillets and thin-walled
// I_t, I_w.
TEST(AluminiumBeispiele, TheSectionsCarryTheValuesOfTheirRoundedOutlines)
{
    struct Fall {
        const char* job;
        double A, I2, I3;
    };
    const Flaeche stuetze2 = Rohr(8, 12, 0.5, 1.5), stuetze3 = Rohr(12, 8, 0.5, 1.5), zug = Rohr(8, 8, 0.4, 1.2);
    // I 200 × 100 × 6 / 10, r 10 mm: the fillets as spandrels at the web-flange corners.
    const double pi = std::numbers::pi, a = 1 - pi / 4, c = 1 / (6 * (1 - pi / 4)),
                 eigen = 1.0 / 3 - pi / 16 - a * c * c;
    const double y = 10 - 1 - (1 - c), x = 0.3 + (1 - c);
    const double i2 = (10 * 8000 - 9.4 * 18 * 18 * 18) / 12 + 4 * (a * y * y + eigen);
    const double i3 = 2 * 1000.0 / 12 + 18 * 0.216 / 12 + 4 * (a * x * x + eigen);
    const Fall faelle[] = {
        {"ec9-stuetze.xml", stuetze2.A, stuetze2.I, stuetze3.I},
        {"ec9-zugstab.xml", zug.A, zug.I, zug.I},
        {"ec9-traeger.xml", 20 + 10.8 + 4 * a, i2, i3},
    };
    for (const Fall& f : faelle) {
        XMLParser doc;
        ASSERT_TRUE(doc.SetDocumentString(DateiLesen(fs::path(MAVROST_BEISPIELE) / f.job))) << f.job;
        EXPECT_NEAR(Wert(doc, "A"), f.A, 1e-4 * f.A) << f.job;
        EXPECT_NEAR(Wert(doc, "I2"), f.I2, 1e-4 * f.I2) << f.job;
        EXPECT_NEAR(Wert(doc, "I3"), f.I3, 1e-4 * f.I3) << f.job;
    }
    XMLParser traeger;
    ASSERT_TRUE(traeger.SetDocumentString(DateiLesen(fs::path(MAVROST_BEISPIELE) / "ec9-traeger.xml")));
    EXPECT_NEAR(Wert(traeger, "It"), (2 * 10 * 1 + 18 * 0.216) / 3, 1e-4);
    EXPECT_NEAR(Wert(traeger, "Iw"), i3 * 19 * 19 / 4, 1e-4 * 15094.85);
}

// The column of ec9-stuetze in the template (RHS 120 x 80 x 5, 6082 T6, l_k 400 / 200 cm), G -25 and Q -37.5 kN: (6.10)
// 90 kN: T7 90 / 407.43 = 0.22, T16 90 / 115.17 = 0.78, T15 90 / 214.49 = 0.42 (EN 1999-1-1 6.2.4, 6.3.1); the given
// forces carry no displacement, so the deflection is a Fehler, never a T25 of 0; fire R30 unprotected: beyond 550 °C
// each table group keeps one marker 1000 (T16's and T20's share the group about axis 2).
TEST_F(Aluminiumvorlagen, TheTemplateRunsWithItsForcesFilledIn)
{
    std::string job = Vorlagenauftrag(u8"Schnittkräfte EC9.xml", "Aluminiumstab.xml");
    const std::string lastfaelle = "<Lastf\xE4lle>";
    job.insert(job.find(lastfaelle),
               "<Lasten><Last Name='G' Art='F' Stab='S1'><Wert Dir='1'>-25</Wert></Last>"
               "<Last Name='Q' Art='F' Stab='S1'><Wert Dir='1'>-37.5</Wert></Last></Lasten>");
    StillerBrowser browser;
    const Rechenantwort antwort = Einzelrechnung(job, browser);
    // One Fehler, the deflection's.
    const std::size_t fehler = antwort.Dokument.find("<Fehler Stufe=");
    ASSERT_NE(fehler, std::string::npos);
    EXPECT_EQ(antwort.Dokument.find("<Fehler Stufe=", fehler + 1), std::string::npos);
    EXPECT_NE(antwort.Dokument.find("GZG", fehler), std::string::npos);
    EXPECT_NE(antwort.Dokument.find("Die Statik liefert keine Verschiebungen", fehler), std::string::npos)
        << antwort.Dokument.substr(fehler, 300);
    const std::map<std::pair<std::string, std::string>, double> soll = {
        {{"GZT", "T7"}, 0.22},      {{"GZT", "T16"}, 0.78},     {{"GZT", "T15"}, 0.42},
        {{"Brand", "T12"}, 1000.0}, {{"Brand", "T20"}, 1000.0},
    };
    EXPECT_EQ(MassgebendJeZustand(antwort.Dokument), soll);
}

// EN 1999-1-2 4.3 by hand: c_al = 0.41 θ + 903 J/(kg K), 2700 kg/m³, α_c 25, ε_m 0.7, Δt 5 s, the rounded outline's
// A_m / V = 37.4248 / 17.9270 = 208.76 1/m: θ = 836.45 °C at 30 min (the completion takes the perimeter 2 (b + h):
// 836.85 °C), so k_o,θ = 0; the summary shows the fire tables as not carried out with their marker.
TEST_F(Aluminiumvorlagen, TheColumnInFireIsShownNotCarriedOut)
{
    StillerBrowser browser;
    const std::string ergebnis =
        Einzelrechnung(DateiLesen(fs::path(MAVROST_BEISPIELE) / "ec9-stuetze.xml"), browser).Dokument;
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(ergebnis));
    ASSERT_TRUE(doc.FindElement("/mavrost/Querschnitte/Querschnitt/Zustand[@Name='Brand']/Temperatur"));
    EXPECT_NEAR(TextToNumber(doc.GetElementData()), 836.45, 0.01 * 836.45);
    const std::string uebersicht = Ergebnisuebersicht(ErgebnisLesen(ergebnis));
    for (const char* tabelle : {"T12", "T16"})
        EXPECT_NE(uebersicht.find(std::string(tabelle) +
                                  "      nicht gef\xFChrt: Stahltemperatur >= 550\xB0"
                                  "C  x = 0.00 m  Brand Min"),
                  std::string::npos)
            << uebersicht;
}
