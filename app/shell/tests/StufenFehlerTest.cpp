// A stage that cannot compute names itself and why in its Fehler; what the earlier stages wrote stays.
#include "app/shell/Einzelrechnung.h"
#include "app/shell/KonsolenBrowser.h"
#include "app/shell/tests/EigenerZustand.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

struct StufenFehler : EigenerZustand {
    StufenFehler() : EigenerZustand("mavrost-stufenfehler-test") { }
};

}  // namespace

TEST_F(StufenFehler, TheFailingStageIsNamedAndEarlierResultsStay)
{
    struct Fall {
        const char* job;
        const char* alt;
        const char* neu;
        const char* stufe;
        const char* text;
        const char* bleibt;  // written by an earlier stage, or the input itself
    };
    const Fall faelle[] = {
        {"ec2-traeger.xml", "<Nachweise Name=\"EC2\">", "<Nachweise Name=\"EN1992\">", "Nachweis",
         "Unbekannte Nachweisnorm 'EN1992'.",
         "/mavrost/St\xE4"
         "be/Stab/Pos[@Name='250']/Seite/Zustand[@Name='GZT']/Statik/Kombination"},
        {"ec2-platte.xml", "<Nachweise Name=\"EC2\">", "<Nachweise Name=\"EN1992\">", "Nachweis",
         "Unbekannte Nachweisnorm 'EN1992'.",
         "/mavrost/St\xE4"
         "be/Stab/Pos[@Name='6/5']/Seite/Zustand[@Name='GZT']/Statik/Kombination"},
        {"ec2-traeger.xml", "<Statik Typ=\"Stab\"/>", "<Statik Typ=\"Balken\"/>", "Statik",
         "Unbekannter Statiktyp 'Balken'.",
         "/mavrost/St\xE4"
         "be/Stab/Pos[@Name='250']/Bewehrungen"},
    };
    for (const Fall& f : faelle) {
        std::string job = DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / f.job);
        const std::size_t at = job.find(f.alt);
        ASSERT_NE(at, std::string::npos) << f.job;
        job.replace(at, std::string(f.alt).size(), f.neu);
        StillerBrowser browser;
        const Rechenantwort antwort = Einzelrechnung(job, browser);
        EXPECT_TRUE(antwort.HatFehler) << f.job;
        XMLParser doc;
        ASSERT_TRUE(doc.SetDocumentString(antwort.Dokument)) << f.job;
        ASSERT_TRUE(doc.FindElement("/mavrost/Status/Fehler/Fehler")) << f.job;
        EXPECT_EQ(doc.GetAttribute("Stufe"), f.stufe) << f.job;
        EXPECT_EQ(doc.GetAttribute("Text"), f.text) << f.job;
        doc.ResetPosition();
        EXPECT_TRUE(doc.FindElement(f.bleibt)) << f.job << ": " << f.bleibt;
    }
}
