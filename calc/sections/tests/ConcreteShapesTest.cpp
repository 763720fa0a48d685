// Rectangles, corbels, circles, slabs and punching sections as the component document gives them.
#include "SectionDoc.h"
#include "calc/sections/berQuerBalken.h"
#include "calc/sections/berQuerKreis.h"
#include "calc/sections/berQuerPlatte.h"
#include <cmath>
#include <numbers>

using namespace sections_test;

namespace {

// States all four faces explicitly; the section factor tests depend on none of them being left out
// unless a case wants that.
std::string Faces(const char* oben, const char* unten, const char* links, const char* rechts)
{
    return std::string("<Oben>") + oben + "</Oben><Unten>" + unten + "</Unten><Links>" + links + "</Links><Rechts>" +
        rechts + "</Rechts>";
}

void ExpectPart(const PlatePart& p, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(p.x1, x1, 1e-9);
    EXPECT_NEAR(p.y1, y1, 1e-9);
    EXPECT_NEAR(p.x2, x2, 1e-9);
    EXPECT_NEAR(p.y2, y2, 1e-9);
}

}  // namespace

TEST(Rectangle, FireSectionFactorFromTheExposedFaces)
{
    // b = 30, h = 60, A = 1800 stated.
    struct Case {
        const char* o;
        const char* u;
        const char* l;
        const char* r;
        double perimeter;
    };
    // The perimeter adds b = 30 for the top and bottom faces and h = 60 for the left and right
    // ones. With the top off this is 30 + 60 + 60 = 150.
    const Case cases[] = {
        {"Ein", "Ein", "Ein", "Ein", 180}, {"Aus", "Ein", "Ein", "Ein", 150}, {"Ein", "Ein", "Ein", "Aus", 120},
        {"Ein", "Ein", "Aus", "Aus", 60},  {"Aus", "Aus", "Ein", "Ein", 120}, {"Ein", "Aus", "Aus", "Ein", 90},
        {"Aus", "Ein", "Aus", "Aus", 30},  {"Aus", "Aus", "Aus", "Ein", 60},
    };
    for (const auto& c : cases) {
        auto q = Read<berQuerBalken>("Rechteck", "<b>30</b><h>60</h><A>1800</A>" + Faces(c.o, c.u, c.l, c.r));
        // For four exposed faces the expected factor is 180 * 100 / 1800 = 10.
        EXPECT_NEAR(q->AmV, c.perimeter * 100 / 1800, 1e-9) << c.o << c.u << c.l << c.r;
        EXPECT_EQ(q->AmVFactor, 1.0);
    }
    // Three ways to get no factor: no face exposed, one text in the wrong case, and three faces
    // not stated at all. The area is given in each, so none of them may be reported as a missing
    // area.
    for (const auto& faces :
         {Faces("Aus", "Aus", "Aus", "Aus"), Faces("Ein", "Ein", "Ein", "ein"), std::string("<Oben>Ein</Oben>")}) {
        auto q = Read<berQuerBalken>("Rechteck", "<b>30</b><h>60</h><A>1800</A>" + faces);
        EXPECT_EQ(q->AmV, 0.0) << faces;
        EXPECT_EQ(q->AmVFactor, 0.0);
        EXPECT_FALSE(q->AmVAreaMissing);
    }
}

TEST(Rectangle, WithoutAreaTheFireFactorReportsTheMissingArea)
{
    // The outline would yield an area of 1800, but the factor is worked out while reading and
    // relies on the stated A. Its absence is flagged, and the division by zero must not show up as
    // infinity or NaN.
    auto q = Read<berQuerBalken>("Rechteck", "<b>30</b><h>60</h>" + Faces("Ein", "Ein", "Ein", "Ein"));
    EXPECT_EQ(q->AmV, 0.0);
    EXPECT_TRUE(q->AmVAreaMissing);
    EXPECT_FALSE(std::isinf(q->AmV) || std::isnan(q->AmV));
}

TEST(Rectangle, OutlineAndPlatePartsCentredOnTheShifts)
{
    auto q = Read<berQuerBalken>("Rechteck", "<h>60</h><b>30</b><Unten>Ein</Unten>");
    // The state has no alf: the rectangle fixes its angle itself.
    EXPECT_TRUE(q->alfGiven);
    EXPECT_TRUE(q->Unten);
    ASSERT_EQ(q->outline.Count(), 1);
    EXPECT_NEAR(q->outline.Area(), 1800, 1e-9);
    ASSERT_EQ(q->partsOuter.size(), 1u);
    ASSERT_EQ(q->partsInner.size(), 1u);
    ASSERT_EQ(q->partsCentre.size(), 1u);
    // With b = 30 and h = 60 around the origin, the outer part lies on the edge y = -30, the inner
    // one on y = 30 and the centre one halfway between. All run from x = 15 to x = -15.
    ExpectPart(q->partsOuter[0], 15, -30, -15, -30);
    ExpectPart(q->partsInner[0], 15, 30, -15, 30);
    ExpectPart(q->partsCentre[0], 15, 0, -15, 0);
    for (const PlatePart* p : {&q->partsOuter[0], &q->partsInner[0], &q->partsCentre[0]}) {
        EXPECT_EQ(p->c, 30);
        // The whole height counts as the thickness, so c / t is 30 / 60 = 0.5.
        EXPECT_EQ(p->t, 60);
        EXPECT_EQ(p->ct, 0.5);
        EXPECT_EQ(p->Winkel, 0);
        EXPECT_EQ(p->Art, "einseitig");
        // The document texts use one byte for each umlaut, here \xfc.
        EXPECT_EQ(p->Lagerung1, "gest\xfctzt");
        EXPECT_EQ(p->Lagerung2, "frei");
        EXPECT_EQ(p->Symmetrie, "S");
    }
    // The rectangle gives its width b for both values of the flag; the slab further down returns
    // its thickness for true.
    EXPECT_EQ(q->Width(false), 30);
    EXPECT_EQ(q->Width(true), 30);
    EXPECT_EQ(q->GrossArea(), 1800);
}

TEST(Rectangle, MissingOrNegativeDimensionGivesNoOutlineAndNoParts)
{
    // One state leaves b out, the other gives it as negative. Both must end at 0, and without an
    // outline there is no edge to take parts from.
    for (const char* state : {"<h>60</h>", "<b>-30</b><h>60</h>"}) {
        auto q = Read<berQuerBalken>("Rechteck", state);
        EXPECT_EQ(q->b, 0.0);
        EXPECT_EQ(q->outline.Count(), 0);
        EXPECT_TRUE(q->partsOuter.empty() && q->partsInner.empty() && q->partsCentre.empty());
    }
}

TEST(Rectangle, StoredOutlineIsReadNotRebuiltAndStillGivesItsParts)
{
    XMLParser doc;
    auto first = Read<berQuerBalken>("Rechteck", "<b>30</b><h>60</h><VerschiebungY>100</VerschiebungY>", doc);
    first->Compute();
    // Compute and the polygon list come before the outline is written back, as in a full run.
    B2dPolygonList::FromRegion(first->polygons, first->outline);
    first->OutlineToXML(doc);
    // The stored outline is at y = 100; the shift is gone from the state, so a rebuilt
    // outline would lie at the origin.
    const std::string text = doc.GetDocument();
    // Cuts out the stored geometry alone, up to the end of the state. The stated shift stands
    // before it and is therefore left behind.
    const std::string state = text.substr(text.find("<Geometrie"), text.find("</Zustand>") - text.find("<Geometrie"));
    auto again = Read<berQuerBalken>("Rechteck", "<b>30</b><h>60</h>" + state);
    ASSERT_EQ(again->outline.Count(), 1);
    // Left edge of the stored outline: 100 - 15 = 85.
    EXPECT_NEAR(again->outline.contours[0][0].StartPoint().x, 85, 1e-6);
    ASSERT_EQ(again->partsOuter.size(), 1u);
    // The parts follow the stored outline as well, from 100 + 15 to 100 - 15.
    ExpectPart(again->partsOuter[0], 115, -30, 85, -30);
}

TEST(Corbel, ReadsColumnAndCorbelDimensions)
{
    auto q = Read<berQuerKonsole>("Konsole",
                                  "<St\xfctze><Breite>40</Breite></St\xfctze>"
                                  "<Konsole><b>35</b><a>20</a><ac>25</ac><hc>50</hc><bw>30</bw><aw>5</aw>"
                                  "</Konsole>");
    EXPECT_EQ(q->Breite, 40);
    // b and h of the section come from bw and hc; the child named b goes to bKonsole instead. The
    // outline is thus 30 * 50 = 1500.
    EXPECT_EQ(q->b, 30);
    EXPECT_EQ(q->h, 50);
    EXPECT_EQ(q->ac, 25);
    EXPECT_EQ(q->a, 20);
    EXPECT_EQ(q->bKonsole, 35);
    EXPECT_EQ(q->aw, 5);
    EXPECT_NEAR(q->outline.Area(), 1500, 1e-9);
    EXPECT_TRUE(q->partsOuter.empty());
    EXPECT_EQ(q->TypeName(), "Konsole");

    // hc is missing, so the height is 0 and no rectangle can be built.
    auto flat = Read<berQuerKonsole>("Konsole", "<Konsole><bw>30</bw></Konsole>");
    EXPECT_EQ(flat->outline.Count(), 0);
}

TEST(Circle, FireFactorOnlyFromTheTopAndOnePartPerArray)
{
    auto q = Read<berQuerKreis>("Rund", "<d>20</d><A>314,159</A><Oben>Ein</Oben><Unten>Aus</Unten>");
    // Circumference over stated area: 62.83 * 100 / 314.159 is 20 up to the rounding of A. The
    // bottom face is off, yet the full circumference counts.
    EXPECT_NEAR(q->AmV, std::numbers::pi * 20 * 100 / 314.159, 1e-9);
    EXPECT_NEAR(q->AmV, 20, 1e-4);
    ASSERT_EQ(q->outline.Count(), 1);
    EXPECT_NEAR(q->outline.Area(), 100 * std::numbers::pi, 1e-9);
    for (const auto* parts : {&q->partsOuter, &q->partsInner, &q->partsCentre}) {
        ASSERT_EQ(parts->size(), 1u);
        EXPECT_EQ((*parts)[0].c, 20);
        // The diameter serves as both width and thickness, hence the ratio 1.
        EXPECT_EQ((*parts)[0].ct, 1);
        EXPECT_EQ((*parts)[0].Winkel, 90);
    }
    // Top off and the other three on: only the top face decides for a circle.
    auto cold = Read<berQuerKreis>("Rund", "<d>20</d><A>314</A>" + Faces("Aus", "Ein", "Ein", "Ein"));
    EXPECT_EQ(cold->AmV, 0.0);
}

TEST(Slab, StripOneMetreWideAndNegativeThicknessClamped)
{
    auto q = Read<berQuerPlatte>("Platte", "<h>25</h>");
    q->Compute();
    // The strip is 100 wide, so h = 25 gives 2500.
    EXPECT_NEAR(q->A, 2500, 1e-9);
    EXPECT_EQ(q->GrossArea(), 2500);
    EXPECT_EQ(q->Width(true), 25);
    EXPECT_NEAR(q->Max.x - q->Min.x, 100, 1e-9);

    auto negative = Read<berQuerPlatte>("Platte", "<h>-25</h>");
    EXPECT_EQ(negative->h, 0.0);
    EXPECT_EQ(negative->outline.Count(), 0);
}

TEST(Punching, ReadsColumnEdgesAndOpenings)
{
    // The literal is split after \xfc because a hex escape takes in every hex digit that follows,
    // and the c of the next syllable is one.
    auto q = Read<berQuerDurchstanzen>(
        "Durchstanzen",
        "<Durchstanzen St\xfctzenform=\"Rechteck\"><beta>1,15</beta><ly>500</ly><lx>600</lx>"
        "<ry Rand=\"Ein\">20</ry><rx Rand=\"Aus\">30</rx><lH>15</lH><hH>10</hH><by>35</by><bx>30</bx>"
        "<h>24</h><Durchbr\xfc"
        "che><Durchbruch DBRund=\"Ein\"><bx>20</bx><ax>50</ax></Durchbruch>"
        "<Durchbruch DBRund=\"Aus\"><bx>10</bx><by>15</by><ax>-60</ax><ay>5</ay></Durchbruch>"
        "</Durchbr\xfc"
        "che></Durchstanzen>");
    EXPECT_EQ(q->Stuetzenform, "Rechteck");
    EXPECT_EQ(q->h, 24);
    EXPECT_EQ(q->bx, 30);
    EXPECT_EQ(q->by, 35);
    EXPECT_EQ(q->hH, 10);
    EXPECT_EQ(q->lH, 15);
    // The edge flag is an attribute and independent of the distance: rx is off but still reads 30.
    EXPECT_FALSE(q->rxRand);
    EXPECT_EQ(q->rx, 30);
    EXPECT_TRUE(q->ryRand);
    EXPECT_EQ(q->ry, 20);
    EXPECT_EQ(q->lx, 600);
    EXPECT_EQ(q->ly, 500);
    EXPECT_DOUBLE_EQ(q->beta, 1.15);
    ASSERT_EQ(q->Durchbrueche.size(), 2u);
    EXPECT_TRUE(q->Durchbrueche[0].DBRund);
    EXPECT_EQ(q->Durchbrueche[0].ax, 50);
    // A round opening states no by, which reads as 0. The second opening proves that each entry
    // gets its own values and that a negative ax is accepted beside them.
    EXPECT_EQ(q->Durchbrueche[0].by, 0);
    EXPECT_FALSE(q->Durchbrueche[1].DBRund);
    EXPECT_EQ(q->Durchbrueche[1].ay, 5);
    // As for the slab, the outline is a strip 100 wide: 100 * 24 = 2400. Column and openings do
    // not change it.
    EXPECT_NEAR(q->outline.Area(), 2400, 1e-9);

    // Cloned through the base pointer; the cast succeeds only when the copy still has the derived
    // class, and the checks after it show that the derived members came along.
    std::unique_ptr<berQuer> copy(q->Clone());
    auto* punching = dynamic_cast<berQuerDurchstanzen*>(copy.get());
    ASSERT_NE(punching, nullptr);
    EXPECT_EQ(punching->lH, 15);
    EXPECT_EQ(punching->Durchbrueche.size(), 2u);

    // The thickness counts only inside the Durchstanzen element. Given directly in the state it is
    // ignored, and the section stays without an outline.
    auto bare = Read<berQuerDurchstanzen>("Durchstanzen", "<h>24</h>");
    EXPECT_EQ(bare->h, 0);
    EXPECT_EQ(bare->outline.Count(), 0);
}
