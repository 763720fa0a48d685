// The factory by type text, and clones of every class.
#include "SectionDoc.h"
#include "calc/sections/berQuerCreate.h"

using namespace sections_test;

namespace {

// One row per type text, used by the factory and the clone test alike; a type added to the factory
// needs a row here to be covered by both.
struct Kind {
    const char* typ;
    // Not unique: four texts give Balken, and many of the steel profiles give an empty name. The
    // check on it cannot tell those classes apart.
    const char* typeName;
    // Compute and the polygon list must have something to work on, because the clone test insists
    // on an outline and on polygons.
    const char* state;  // enough to give the section an outline
};

// Umlauts are written as single bytes. Where a hex digit such as b or c follows, the literal is
// split so that the escape ends in time.
const Kind kKinds[] = {
    {"Frei", "Frei",
     "<Punkte Aggregat=\"Fest\"><Punkt x=\"0\" y=\"0\"/><Punkt x=\"4\" y=\"0\"/><Punkt x=\"0\" y=\"3\"/></Punkte>"},
    {"Sonderform", "FreiStahl",
     "<Punkte Aggregat=\"Fest\"><Punkt x=\"0\" y=\"0\"/><Punkt x=\"4\" y=\"0\"/><Punkt x=\"0\" y=\"3\"/></Punkte>"},
    {"Platte", "Platte", "<h>20</h>"},
    {"BSP_Platte", "BSPPlatte", "<h>20</h>"},
    {"Rechteck", "Balken", "<b>20</b><h>40</h>"},
    {"Vierkantstahl", "Balken", "<b>2</b><h>2</h>"},
    {"Flachstahl", "Balken", "<b>10</b><h>1</h>"},
    {"Balken", "Balken", "<b>20</b><h>40</h>"},
    {"BSP_Rechteck", "BSPBalken", "<b>20</b><h>40</h>"},
    {"Plattenbalken", "Plattenbalken", "<b>30</b><h>70</h><hf1>20</hf1><hf2>15</hf2><b1>50</b1><b2>50</b2>"},
    {"\xdc"
     "berzug",
     "\xdc"
     "berzug",
     "<b>30</b><h>70</h><hf1>20</hf1><hf2>15</hf2><b1>50</b1><b2>50</b2>"},
    {"Deckensprung", "Deckensprung", "<b>30</b><h>70</h><hf1>20</hf1><hf2>15</hf2><b1>50</b1><b2>50</b2>"},
    {"K\xf6"
     "cher",
     "K\xf6"
     "cher",
     "<Wandbreite Name=\"links\">25</Wandbreite><Loch Name=\"X\">60</Loch>"
     "<Loch Name=\"Y\">80</Loch><Wandbreite Name=\"vorne\">25</Wandbreite>"},
    {"Rund", "Kreis", "<d>20</d>"},
    {"Rundstahl", "Kreis", "<d>2</d>"},
    {"Konsole", "Konsole", "<Konsole><bw>30</bw><hc>50</hc></Konsole>"},
    {"Durchstanzen", "Durchstanzen", "<Durchstanzen><h>25</h></Durchstanzen>"},
    {"I-Form", "", "<h>30</h><b>15</b><tw>0,71</tw><tf>1,07</tf><r>1,5</r>"},
    {"Schmale I-Form", "", "<h>30</h><b>12,5</b><tw>1,08</tw><tf>1,62</tf><r1>0,65</r1>"},
    {"1/2-I-Form", "I_2", "<h>15</h><b>15</b><tw>0,71</tw><tf>1,07</tf><r>1,5</r>"},
    {"Schmale 1/2-I-Form", "alteI_2", "<h>15</h><b>12,5</b><tw>1,08</tw><tf>1,62</tf><r1>0,65</r1>"},
    {"T-Form", "T", "<h>10</h><b>10</b><tw>1,1</tw><tf>1,1</tf><r2>0,55</r2><r3>0,3</r3>"},
    {"Rechteck hohl", "", "<h>20</h><b>10</b><s>0,8</s><r>1,2</r>"},
    {"Quadrat hohl", "", "<b>10</b><s>0,8</s><r>1,2</r>"},
    {"Rund hohl", "", "<d>16,83</d><s>0,8</s>"},
    {"U-Form", "", "<h>20</h><b>7,5</b><tw>0,85</tw><tf>1,15</tf><r1>0,6</r1>"},
    {"U-Form kaltv.", "", "<h>12</h><b>6</b><s>0,3</s><r>0,45</r>"},
    {"C-Form kaltv.", "", "<h>12</h><h1>2</h1><b>6</b><s>0,2</s>"},
    {"L-Form gleich.", "", "<b>10</b><s>1</s><r1>1,2</r1><r2>0,6</r2>"},
    {"L-Form ungleich.", "", "<h>15</h><b>10</b><s>1</s><r1>1,2</r1><r2>0,6</r2>"},
    {"L-Form gleich. kaltv.", "", "<b>5</b><s>0,3</s><r>0,3</r>"},
    {"L-Form ungleich. kaltv.", "", "<h>8</h><b>5</b><s>0,3</s><r>0,3</r>"},
};

}  // namespace

TEST(Factory, EveryTypeTextCreatesItsClass)
{
    for (const auto& kind : kKinds) {
        std::unique_ptr<berQuer> q(berQuerCreate(kind.typ));
        // Stops the test here, since the lines below dereference the pointer; the streamed type
        // text names the failing row.
        ASSERT_NE(q, nullptr) << kind.typ;
        EXPECT_EQ(q->TypeName(), kind.typeName) << kind.typ;
        // A section straight from the factory holds no values yet; only the information flag is
        // preset.
        EXPECT_EQ(q->A, 0.0);
        EXPECT_EQ(q->infoAsResult, 1);
    }
}

TEST(Factory, OtherTextsGiveNothing)
{
    // The text must match exactly: another case, a blank before or after, a shortened name or the
    // two-byte UTF-8 form of the umlaut all give a null pointer.
    for (const char* typ : {"", "rechteck", "Rechteck ", " Rund", "Uberzug",
                            "\xc3\x9c"
                            "berzug",
                            "BSP", "i-form", "L-Form", "Rund hohl "})
        EXPECT_EQ(berQuerCreate(typ), nullptr) << typ;
}

// Brings every kind to its full state, clones it, compares the two and then changes the clone. The
// original must not notice, which fails if any of the arrays were shared between them.
TEST(Clone, CopiesEveryClassWithIndependentArrays)
{
    for (const auto& kind : kKinds) {
        // Adds the type text to every failure inside the loop.
        SCOPED_TRACE(kind.typ);
        XMLParser doc;
        auto q = CreateAndRead(kind.typ, kind.state, doc);
        ASSERT_NE(q, nullptr);
        // Fills the axes, whose number is checked at the end; the next line fills the polygons,
        // which reading alone does not guarantee.
        q->Compute();
        B2dPolygonList::FromRegion(q->polygons, q->outline);
        // Clone hands over a new object that the caller owns, so it goes straight into a
        // unique_ptr.
        std::unique_ptr<berQuer> copy(q->Clone());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->TypeName(), q->TypeName());
        // These values come from virtual methods, so agreement also covers the dimensions that
        // only the derived class holds.
        EXPECT_EQ(copy->Width(false), q->Width(false));
        EXPECT_EQ(copy->Width(true), q->Width(true));
        EXPECT_EQ(copy->GrossArea(), q->GrossArea());
        EXPECT_EQ(copy->FlangeThickness(), q->FlangeThickness());
        EXPECT_EQ(copy->A, q->A);
        // Guards the comparison below: two empty outlines would agree in area without proving
        // anything.
        ASSERT_GT(q->outline.Count(), 0);
        EXPECT_NEAR(copy->outline.Area(), q->outline.Area(), 1e-12);
        // Needed before the first polygon is indexed; a clone without polygons would otherwise be
        // read out of range.
        ASSERT_GT(copy->polygons.Count(), 0);
        // Three kinds of change, each on another array: a point is moved, the outline emptied and
        // the axes dropped.
        copy->polygons.polygons[0].points[0].x += 1;
        copy->outline.Clear();
        copy->axes.clear();
        // Both sides were equal until the copy was moved by 1, so equal values here would mean
        // common storage.
        EXPECT_NE(copy->polygons.polygons[0].points[0].x, q->polygons.polygons[0].points[0].x);
        EXPECT_GT(q->outline.Count(), 0);
        // y, z, 2 and 3 are still present in the original after the copy has lost its own.
        EXPECT_EQ(q->axes.size(), 4u);
    }
}
