// The description texts: coefficient, wall, side and direction texts, exactly as the page shows them.
#include "calc/wind/WLAuswertung.h"
#include "calc/wind/tests/Seitendokument.h"

#include <gtest/gtest.h>

namespace wind {
namespace {

    using Liste = std::vector<std::string>;

    TEST(Beschreibung, LagetextNachSeitenUndRichtungen)
    {
        struct Fall {
            Liste beiwert, seite, richtungen;
            std::string text;
        };
        const Fall faelle[] = {
            {{"e10"},
             {"oben", "unten"},
             {"0", "90"},
             " Lasten der Dachoberseite und Dachunterseite überlagert; Für die Anströmrichtungen von 0°, 90°;"},
            {{"e1"}, {"außen"}, {"180"}, " Lasten der Wandaußenseite; Für die Anströmrichtung von 180°;"},
            {{"i10"},
             {"außen", "innen"},
             {"alle", "0"},
             " Lasten der Wandaußenseite und Wandinnenseite überlagert; Für alle Anströmrichtungen;"},
            // the order of the sides matters: "untenoben" matches no row
            {{"e10"}, {"unten", "oben"}, {"0"}, " Für die Anströmrichtung von 0°;"},
            // net coefficients say nothing of the side
            {{"Phi"}, {"oben"}, {"0", "90", "180"}, " Für die Anströmrichtungen von 0°, 90°, 180°;"},
            {{"Was", "e10"}, {"innen"}, {"270"}, " Für die Anströmrichtung von 270°;"},
            // no direction, no direction text
            {{"e10"}, {"unten"}, {}, " Lasten der Dachunterseite;"},
            {{}, {"innen"}, {}, " Lasten der Wandinnenseite;"},
            {{"e10"}, {"oben"}, {""}, " Lasten der Dachoberseite;"},
        };
        for (const Fall& f : faelle)
            EXPECT_EQ(WLAuswertung::Lagetext(f.beiwert, f.seite, f.richtungen), f.text) << f.text;
    }

    TEST(Beschreibung, BeiwerttextJeArt)
    {
        const std::pair<const char*, const char*> faelle[] = {
            {"e10", " mit globalen Windlasten (cpe 10)."},
            {"i10", " mit globalen Windlasten (cpe 10)."},
            {"e1", " mit lokalen Windlasten (cpe 1)."},
            {"i1", " mit lokalen Windlasten (cpe 1)."},
            {"Phi", " mit resultierenden Windlasten (cp,net)."},
            {"cf", " mit Windlasten aus Kraftbeiwerten (cf)."},
            {"as", " mit resultierenden Windlasten für die Außenschale (cp,net)."},
            {"Wis", " mit resultierenden Windlasten für die Innenschale (cp,net)."},
            {"E10", ""},
            {"", ""},
        };
        for (const auto& [beiwert, text] : faelle)
            EXPECT_EQ(WLAuswertung::Beiwerttext(beiwert), text) << beiwert;
    }

    TEST(Beschreibung, WandtextLetzterTrefferGilt)
    {
        XMLParser d =
            test::Dokument(test::Seitendokument({}, "Dach", "Flachdach",
                                                "<Wv>0</Wv><Wh>30</Wh><Wl Status=\"Aus\">50</Wl><Wr>100</Wr>"));
        struct Fall {
            const char* formName;
            const char* lage;
            const char* text;
        };
        const Fall faelle[] = {
            {"Wand vorne", "", "volle Wand "},
            {"", "H", "zu 30% offene Wand "},
            {"Wand tief", "", "zu 50% offene Wand "},
            {"Wand hoch", "V", "zu 100% offene Wand "},  // Wr is tested last
            {"Wand links", "R", "zu 100% offene Wand "},
            {"Gebäude", "D", ""},
        };
        for (const Fall& f : faelle)
            EXPECT_EQ(WLAuswertung::Wandtext(f.formName, f.lage, d), f.text) << f.formName << "/" << f.lage;
        XMLParser ohneWand = test::Dokument(test::Seitendokument({}));
        EXPECT_EQ(WLAuswertung::Wandtext("Wand vorne", "V", ohneWand), "");
    }

}  // namespace
}  // namespace wind
