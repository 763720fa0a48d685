// The aluminium template runs under its run control with only forces filled in, and the column example in fire is
// heated by the step method beyond the alloy's last strength and shown as not carried out.
#include "app/shell/Einzelrechnung.h"
#include "app/shell/Ergebnisstand.h"
#include "app/shell/Ergebnisuebersicht.h"
#include "app/shell/tests/Vorlagenauftrag.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Aluminiumvorlagen : EigenerZustand {
    Aluminiumvorlagen() : EigenerZustand("mavrost-aluminiumvorlagen-test") { }
};

}  // namespace

// The column of ec9-stuetze in the template (RHS 120 x 80 x 5, 6082 T6, l_k 400 / 200 cm), G -25 and Q -37.5 kN: (6.10)
// 90 kN: T7 90 / 407.43 = 0.22, T16 90 / 115.17 = 0.78, T15 90 / 214.49 = 0.42 (EN 1999-1-1 6.2.4, 6.3.1); the given
// forces carry no deflection (T25 0); fire R30 unprotected: beyond 550 °C each table group keeps one marker 1000
// (T16's and T20's share the group about axis 2).
TEST_F(Aluminiumvorlagen, TheTemplateRunsWithItsForcesFilledIn)
{
    std::string job = Vorlagenauftrag(u8"Schnittkräfte EC9.xml", "Aluminiumstab.xml");
    const std::string lastfaelle = "<Lastf\xE4lle>";
    job.insert(job.find(lastfaelle),
               "<Lasten><Last Name='G' Art='F' Stab='S1'><Wert Dir='1'>-25</Wert></Last>"
               "<Last Name='Q' Art='F' Stab='S1'><Wert Dir='1'>-37.5</Wert></Last></Lasten>");
    StillerBrowser browser;
    const Rechenantwort antwort = Einzelrechnung(job, browser);
    EXPECT_EQ(antwort.Dokument.find("<Fehler"), std::string::npos);
    const std::map<std::pair<std::string, std::string>, double> soll = {
        {{"GZT", "T7"}, 0.22}, {{"GZT", "T16"}, 0.78},     {{"GZT", "T15"}, 0.42},
        {{"GZG", "T25"}, 0},   {{"Brand", "T12"}, 1000.0}, {{"Brand", "T20"}, 1000.0},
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
