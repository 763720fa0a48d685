// T-beams, upstand beams, slab steps, cross-laminated timber, free and socket sections.
#include "SectionDoc.h"
#include "calc/sections/berQuerBSP.h"
#include "calc/sections/berQuerFlansch.h"
#include "calc/sections/berQuerFrei.h"
#include "calc/sections/berQuerKoecher.h"

using namespace sections_test;

TEST(TBeam, WebCentreLandsOnTheShiftsAndFlangesAddTheirArea)
{
    auto q = Read<berQuerPlattenbalken>("Plattenbalken",
                                        "<b>30</b><h>70</h><hf1>20</hf1><hf2>20</hf2><b1>100</b1><b2>100</b2>"
                                        "<hEl>-5</hEl><VerschiebungY>10</VerschiebungY>");
    q->Compute();
    EXPECT_NEAR(q->A, 30 * 70 + 2 * 100 * 20, 1e-9);
    EXPECT_EQ(q->FlangeThickness(), 20);
    EXPECT_EQ(q->Width(true), 30);
    EXPECT_EQ(q->hEl, -5);  // not clamped
    // The web rectangle runs from -15 to 15 about the shift.
    EXPECT_NEAR(q->Min.y, -35, 1e-9);
    EXPECT_NEAR(q->Min.x, 10 - 15 - 100, 1e-9);
    EXPECT_NEAR(q->Max.x, 10 + 15 + 100, 1e-9);
}

TEST(TBeam, MissingRightFlangeGivesTheLShapeAndNegativeWidthIsZero)
{
    auto q = Read<berQuerPlattenbalken>("Plattenbalken",
                                        "<b>30</b><h>70</h><hf1>20</hf1><hf2>20</hf2><b1>-100</b1><b2>0</b2>");
    EXPECT_EQ(q->b1, 0);
    q->Compute();
    EXPECT_NEAR(q->A, 2100, 1e-9);
    auto l = Read<berQuerPlattenbalken>("Plattenbalken",
                                        "<b>30</b><h>70</h><hf1>20</hf1><hf2>20</hf2><b1>100</b1><b2>0</b2>");
    l->Compute();
    EXPECT_NEAR(l->A, 2100 + 2000, 1e-9);
}

TEST(UpstandAndSlabStep, OutlinesFromTheirCorners)
{
    auto u = Read<berQuerUeberzug>("\xdc"
                                   "berzug",
                                   "<b>30</b><h>80</h><hf1>25</hf1><hf2>15</hf2><b1>100</b1><b2>50</b2>");
    u->Compute();
    EXPECT_EQ(u->FlangeThickness(), 15);
    EXPECT_NEAR(u->A, 30 * 80 + 100 * 25 + 50 * 15, 1e-9);
    EXPECT_EQ(u->TypeName(),
              "\xdc"
              "berzug");

    auto d = Read<berQuerDeckensprung>(
        "Deckensprung", "<b>30</b><h>80</h><hf1>20</hf1><hf2>20</hf2><b1>100</b1><b2>100</b2><h1>0</h1><h2>20</h2>");
    d->Compute();
    EXPECT_NEAR(d->A, 30 * 80 + 2 * 100 * 20, 1e-9);
    // The left slab is flush with the web top, the right one 20 lower.
    EXPECT_NEAR(d->Max.y - d->Min.y, 80, 1e-9);
    EXPECT_NEAR(d->Max.y, 40, 1e-9);
}

TEST(CrossLaminatedTimber, LayersGiveTheThicknessWrittenIntoTheState)
{
    XMLParser doc;
    std::string layers;
    for (int mm : {40, 20, 40, 20, 40})
        layers += "<Schicht><H\xf6he>" + std::to_string(mm) + "</H\xf6he><Orientierung>" + (mm == 20 ? "90" : "0") +
            "</Orientierung></Schicht>";
    auto q = Read<berQuerBSPPlatte>("BSP_Platte", layers, doc);
    ASSERT_EQ(q->layers.size(), 5u);
    EXPECT_EQ(q->layers[1].Hoehe, 2);
    EXPECT_EQ(q->layers[1].Orientierung, 90);
    EXPECT_EQ(q->h, 16);
    EXPECT_NE(doc.GetDocument().find("<h>16.000000</h>"), std::string::npos);
    EXPECT_EQ(doc.GetTagName(), "Zustand");
    EXPECT_NEAR(q->outline.Area(), 1600, 1e-9);

    auto thin = Read<berQuerBSPPlatte>("BSP_Platte", "<Schicht><H\xf6he>33,3333333</H\xf6he></Schicht>");
    EXPECT_DOUBLE_EQ(thin->layers[0].Hoehe, 3.333333);
}

TEST(CrossLaminatedTimber, StatedThicknessAndEffectiveMomentsWin)
{
    XMLParser doc;
    auto q = Read<berQuerBSPBalken>("BSP_Rechteck",
                                    "<Schicht><H\xf6he>160</H\xf6he></Schicht><h>20</h><b>10</b><I_0_ef>25000</I_0_ef>",
                                    doc);
    EXPECT_EQ(q->h, 20);
    EXPECT_EQ(doc.GetDocument().find("<h>16"), std::string::npos);
    EXPECT_EQ(q->I2, 25000);
    EXPECT_EQ(q->Width(true), 10);
    EXPECT_EQ(q->GrossArea(), 200);
    q->Compute();  // I3 missing: both recomputed from the outline
    EXPECT_NEAR(q->I2, 10 * 20 * 20 * 20 / 12.0, 1e-6);

    auto noWidth = Read<berQuerBSPBalken>("BSP_Rechteck", "<h>20</h>");
    EXPECT_EQ(noWidth->outline.Count(), 0);
}

TEST(FreeSection, SolidAndVoidGroupsKeepTheirCoordinates)
{
    const std::string points =
        "<Punkte Aggregat=\"Fest\"><Punkt x=\"0\" y=\"0\"/><Punkt x=\"30\" y=\"0\"/>"
        "<Punkt x=\"30\" y=\"50\"/><Punkt x=\"0\" y=\"50\"/></Punkte>"
        "<Punkte Aggregat=\"Luft\"><Punkt x=\"5\" y=\"5\"/><Punkt x=\"15\" y=\"5\"/>"
        "<Punkt x=\"10\" y=\"15\"/></Punkte>"
        "<Punkte Aggregat=\"Luft\"><Punkt x=\"20\" y=\"20\"/><Punkt x=\"25\" y=\"20\"/></Punkte>";
    auto q = Read<berQuerFrei>("Frei", points);
    ASSERT_EQ(q->outline.Count(), 2);
    EXPECT_EQ(q->outline.contours[0].Orientation(), 1);
    EXPECT_EQ(q->outline.contours[1].Orientation(), -1);
    EXPECT_NEAR(q->outline.Area(), 1500 - 50, 1e-9);
    B2dPoint max, min;
    q->outline.BoundingBox(max, min);
    EXPECT_EQ(min.x, 0);
    EXPECT_EQ(max.y, 50);

    auto voidFirst = Read<berQuerFrei>("Frei",
                                       points.substr(points.find("<Punkte Aggregat=\"Luft\"")) +
                                           points.substr(0, points.find("<Punkte Aggregat=\"Luft\"")));
    ASSERT_EQ(voidFirst->outline.Count(), 1);  // a void before the solid group is not found
    EXPECT_NEAR(voidFirst->outline.Area(), 1500, 1e-9);
}

TEST(FreeSteel, ValuesAndBucklingCurvesFromTheDocument)
{
    auto q = Read<berQuerFreiStahl>("Sonderform",
                                    "<Punkte Aggregat=\"Fest\"><Punkt x=\"0\" y=\"0\"/><Punkt x=\"10\" y=\"0\"/>"
                                    "<Punkt x=\"10\" y=\"3\"/></Punkte>"
                                    "<A>30</A><W2>11</W2><W3>12</W3><alf>12</alf><ksl2>b</ksl2><Am>150</Am><I2>5</I2>");
    EXPECT_EQ(q->ksl2, 2);
    EXPECT_EQ(q->ksl3, 4);
    EXPECT_EQ(q->AmV, 500);
    EXPECT_EQ(q->AmVFactor, 1);
    EXPECT_EQ(q->TypeName(), "FreiStahl");
    q->Compute();
    EXPECT_EQ(q->A, 30);
    EXPECT_EQ(q->alf, 12);
    EXPECT_TRUE(q->alfGiven);
    EXPECT_EQ(q->W2, 11);
    EXPECT_EQ(q->Iy, 0);  // nothing computed from the outline
    const SectionAxis& a2 = q->axes[2];
    EXPECT_NEAR(AxisAngle(a2), 12, 1e-9);

    auto noArea = Read<berQuerFreiStahl>("Sonderform", "<Am>150</Am>");
    EXPECT_EQ(noArea->AmV, 0);
    EXPECT_TRUE(noArea->AmVAreaMissing);
}

TEST(Socket, FourWallsRoundTheHole)
{
    auto q = Read<berQuerKoecher>(
        "K\xf6"
        "cher",
        "<Wandbreite Name=\"links\">25</Wandbreite><Wandbreite Name=\"rechts\">25</Wandbreite>"
        "<Wandbreite Name=\"vorne\">25</Wandbreite><Wandbreite Name=\"hinten\">25</Wandbreite>"
        "<Loch Name=\"X\">60</Loch><Loch Name=\"Y\">80</Loch><Verschiebung Name=\"X\">0</Verschiebung>"
        "<Verschiebung Name=\"Y\">0</Verschiebung><St\xfctze Name=\"X\">40</St\xfctze>"
        "<St\xfctze Name=\"Y\">50</St\xfctze><K\xf6"
        "cherh\xf6he>90</K\xf6"
        "cherh\xf6he>"
        "<Schalung>rau</Schalung><Einbindetiefe>60</Einbindetiefe>");
    EXPECT_EQ(q->StuetzeY, 50);
    EXPECT_EQ(q->Koecherhoehe, 90);
    EXPECT_EQ(q->Einbindetiefe, 60);
    EXPECT_EQ(q->Schalung, "rau");
    q->Compute();
    EXPECT_NEAR(q->A, 110 * 130 - 60 * 80, 1e-9);
    EXPECT_NEAR(q->Min.x, -55, 1e-9);
    EXPECT_NEAR(q->Max.y, 65, 1e-9);
}
