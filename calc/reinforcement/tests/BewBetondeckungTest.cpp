// The concrete cover of layouts in members and slabs, and the least cover of the parameters.
#include "calc/reinforcement/Bewehrung.h"
#include "calc/reinforcement/tests/BewPruefung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A bar of ds 1.2 on one layout of member bar stab starting at von.
Bewehrung Item(int funktion, const char* stab, B3dPoint von, double verdrehung = 0)
{
    Bewehrung b;
    b.Funktion = funktion;
    b.SetEisenTyp("Stab");
    // The bar gets a definition of its own to carry the diameter. Half of it, 0.6, is what the
    // expected covers subtract to get from the bar's axis to its surface.
    b.Eisen->Laengs.Definition.reset(new BewDefinition);
    b.Eisen->Laengs.Definition->ds = 1.2;
    BewVerlegungReihe r;
    r.Achse.Stab = stab;
    r.Strecke.von = von;
    r.Verdrehung = verdrehung;
    b.AddVerlegung(r);
    return b;
}

// S1 names no section, so its cover of 4.4 depends on falling back to Q1 from the Stäbe element.
// The apostrophe in S'2 checks that the search by name copes with a quote character.
const char* kBalken =
    "<mavrost><Stäbe Querschnitt='Q1'><Stab Name='S1'/><Stab Name=\"S'2\" Querschnitt='Q2'/>"
    "<Stab Name='S3' Querschnitt='Q3'/></Stäbe><Querschnitte>"
    "<Querschnitt Name='Q1' Typ='Rechteck'><Zustand><b>30</b><h>50</h></Zustand></Querschnitt>"
    "<Querschnitt Name='Q2' Typ='Rund'><Zustand><d>40</d></Zustand></Querschnitt>"
    "<Querschnitt Name='Q3' Typ='Platte'><Zustand><h>20</h><b>10</b><VerschiebungZ>2</VerschiebungZ>"
    "</Zustand></Querschnitt></Querschnitte><Durchstanzen><h>30</h><hH>10</hH></Durchstanzen></mavrost>";

// The side cover is written with a decimal comma and has to be read as 3.5.
const char* kPlatte = "<mavrost><Plattensystem><h>24</h><c1>40</c1></Plattensystem><Parameter><Parameter><Allgemein>"
                      "<Betondeckung><seitlich>3,5</seitlich></Betondeckung></Allgemein></Parameter></Parameter>"
                      "</mavrost>";

}  // namespace

// Funktion decides which dimensions count: the same bar at y 10, z -15 in S1 has 4.4 in the
// rectangle, but 9.4 with Funktion 15, which takes the heights of Durchstanzen and no side face. A
// member that cannot be found gives 0.
TEST(BewBetondeckung, CoverOfALayoutInTheMemberSectionOrTheSlab)
{
    const struct {
        const char* fall;
        const char* dokument;
        Bewehrung b;
        double deckung;
    } faelle[] = {
        // h/2 - 15 - 0.6 = 9.4 above, b/2 - 10 - 0.6 = 4.4 at the side: the side governs.
        {"Rechteck", kBalken, Item(0, "S1", {0, 10, -15}), 4.4},
        // 20 - 10 / cos 45 - 0.6
        {"Rund", kBalken, Item(0, "S'2", {0, 0, 10}), 20 - 10 * std::sqrt(2.0) - 0.6},
        // 10 - |6 - 2| - 0.6; a plate has no side cover.
        {"Platte", kBalken, Item(0, "S3", {0, 100, 6}), 5.4},
        // 30/2 + 10 - 15 - 0.6
        {"Durchstanzen", kBalken, Item(15, "S1", {0, 10, -15}), 9.4},
        {"ohne Stab", kBalken, Item(0, "S9", {0, 10, -15}), 0},
        // c1/2 - 5 - 0.6, h/2 - 4 - 0.6, the side cover of the parameters.
        {"Platte c1", kPlatte, Item(0, "", {5, 0, 4}), 14.4},
        {"Platte Durchstanzen", kPlatte, Item(15, "", {5, 0, 4}), 7.4},
        {"Platte seitlich", kPlatte, Item(19, "", {5, 0, 4}), 3.5},
        // A layout turned upright is no slab layout; the document has no members.
        {"Platte aufrecht", kPlatte, Item(0, "", {5, 0, 4}, -90), 0},
    };
    for (const auto& f : faelle) {
        CMarkupSTL doc = Element(f.dokument);
        // The document is moved to a child element first, because GetBetondeckung reads sections
        // and parameters elsewhere in it and has to leave the position where the caller had it.
        doc.IntoElement();
        doc.FindElement();
        const std::string vorher = doc.GetTagName();
        EXPECT_NEAR(f.b.GetBetondeckung(doc, 0), f.deckung, kRechengenauigkeit) << f.fall;
        EXPECT_EQ(doc.GetTagName(), vorher) << f.fall;
    }
}

// The least of the covers present counts: with 3, 2.5 and 4 the result is 2.5 + 1 = 3.5, while
// with Rand set it is 2.5, without the extra. A missing entry is not taken as 0, or "nur oben"
// would give 1 instead of 2 + 1 = 3. Funktion 15 has a rule of its own: 3, not 5 + 1.
TEST(BewBetondeckung, LeastCoverOfTheParametersPlusExtra)
{
    const struct {
        const char* fall;
        const char* deckungen;
        int funktion;
        bool rand;
        double erwartet;
    } faelle[] = {
        {"alle", "<unten>3</unten><oben>2.5</oben><seitlich>4</seitlich>", 0, false, 3.5},
        {"Rand", "<unten>3</unten><oben>2.5</oben><seitlich>4</seitlich>", 0, true, 2.5},
        {"nur oben", "<oben>2</oben>", 0, false, 3},
        {"keine", "", 0, false, 1},
        {"Durchstanzen", "<unten>5</unten>", 15, false, 3},
    };
    for (const auto& f : faelle) {
        CMarkupSTL doc = Element(std::string("<mavrost><Parameter><Parameter><Allgemein><Betondeckung>") + f.deckungen +
                                 "</Betondeckung></Allgemein></Parameter></Parameter></mavrost>");
        // The item has neither bar nor layout, so the result may depend on nothing but the
        // document, Funktion, Rand and the extra.
        Bewehrung b;
        b.Funktion = f.funktion;
        b.Rand = f.rand;
        EXPECT_DOUBLE_EQ(b.GetMinBetondeckung(doc, 1), f.erwartet) << f.fall;
    }
}
