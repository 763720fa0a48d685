// The factory by type text, and clones of every class.
#include "SectionDoc.h"
#include "calc/sections/berQuerCreate.h"

using namespace sections_test;

namespace {

struct Kind
{
    const char* typ;
    const char* typeName;
    const char* state; // enough to give the section an outline
};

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
    {"\xdc" "berzug", "\xdc" "berzug", "<b>30</b><h>70</h><hf1>20</hf1><hf2>15</hf2><b1>50</b1><b2>50</b2>"},
    {"Deckensprung", "Deckensprung", "<b>30</b><h>70</h><hf1>20</hf1><hf2>15</hf2><b1>50</b1><b2>50</b2>"},
    {"K\xf6" "cher", "K\xf6" "cher", "<Wandbreite Name=\"links\">25</Wandbreite><Loch Name=\"X\">60</Loch>"
                                    "<Loch Name=\"Y\">80</Loch><Wandbreite Name=\"vorne\">25</Wandbreite>"},
    {"Rund", "Kreis", "<d>20</d>"},
    {"Rundstahl", "Kreis", "<d>2</d>"},
    {"Konsole", "Konsole", "<Konsole><bw>30</bw><hc>50</hc></Konsole>"},
    {"Durchstanzen", "Durchstanzen", "<Durchstanzen><h>25</h></Durchstanzen>"},
};

} // namespace

TEST(Factory, EveryTypeTextCreatesItsClass)
{
    for (const auto& kind : kKinds)
    {
        std::unique_ptr<berQuer> q(berQuerCreate(kind.typ));
        ASSERT_NE(q, nullptr) << kind.typ;
        EXPECT_EQ(q->TypeName(), kind.typeName) << kind.typ;
        EXPECT_EQ(q->A, 0.0);
        EXPECT_EQ(q->infoAsResult, 1);
    }
}

TEST(Factory, OtherTextsGiveNothing)
{
    for (const char* typ : {"", "rechteck", "Rechteck ", " Rund", "Uberzug", "\xc3\x9c" "berzug", "BSP"})
        EXPECT_EQ(berQuerCreate(typ), nullptr) << typ;
}

TEST(Clone, CopiesEveryClassWithIndependentArrays)
{
    for (const auto& kind : kKinds)
    {
        SCOPED_TRACE(kind.typ);
        XMLParser doc;
        OpenState(doc, kind.typ, kind.state);
        std::unique_ptr<berQuer> q(berQuerCreate(kind.typ));
        q->FromXML(doc);
        q->Compute();
        B2dPolygonList::FromRegion(q->polygons, q->outline);
        std::unique_ptr<berQuer> copy(q->Clone());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->TypeName(), q->TypeName());
        EXPECT_EQ(copy->Width(false), q->Width(false));
        EXPECT_EQ(copy->Width(true), q->Width(true));
        EXPECT_EQ(copy->GrossArea(), q->GrossArea());
        EXPECT_EQ(copy->FlangeThickness(), q->FlangeThickness());
        EXPECT_EQ(copy->A, q->A);
        ASSERT_GT(q->outline.Count(), 0);
        EXPECT_NEAR(copy->outline.Area(), q->outline.Area(), 1e-12);
        ASSERT_GT(copy->polygons.Count(), 0);
        copy->polygons.polygons[0].points[0].x += 1;
        copy->outline.Clear();
        copy->axes.clear();
        EXPECT_NE(copy->polygons.polygons[0].points[0].x, q->polygons.polygons[0].points[0].x);
        EXPECT_GT(q->outline.Count(), 0);
        EXPECT_EQ(q->axes.size(), 4u);
    }
}
