/*
 * Runs setop, Unite, Subtract and SplitByPlane on solids whose results can be computed by hand,
 * and checks volumes, centroids, shells and validity. A successful operation leaves its operands
 * empty, so tests that need the inputs again work on copies. In the failures tested here the call
 * returns -1 and the solids keep their material. Two tests call setopgenerate directly to look at
 * the contacts it finds; they first raise the id counters to those of one solid and then shift the
 * ids of the other clear of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "geometry/solid/SolEuler.h"
#include "geometry/solid/SolReport.h"
#include "geometry/solid/SolSetop.h"
#include "geometry/solid/SolSolid.h"
#include "geometry/solid/SolVector.h"
#include "geometry/solid/tests/SolTestShapes.h"

namespace {

// Looks at the three list heads only; the shells are not part of the test.
bool IsEmpty(const SolSolid& s)
{
    return !s.faces && !s.edges && !s.vertices;
}

// A pair of boxes, given by their lowest and highest corners, with the expected volumes of the
// three operations. The name becomes part of the test's name, so it has to be unique and made of
// characters that GoogleTest allows there.
struct BoxCase {
    const char* name;
    B3dPoint lo1, hi1, lo2, hi2;
    double unionVolume, intersectVolume, differenceVolume;
    std::size_t unionShells;
};

class SolBoxSetop : public ::testing::TestWithParam<BoxCase> { };

TEST_P(SolBoxSetop, GivesValidResultsAndEmptiesTheOperands)
{
    const BoxCase& c = GetParam();
    // Indexed by the operation code, so the order union, intersection, difference must match the
    // values of SolUnion, SolIntersect and SolDifference.
    const double expected[] = {c.unionVolume, c.intersectVolume, c.differenceVolume};
    for (int op : {SolUnion, SolIntersect, SolDifference}) {
        SolSolid a, b, r;
        MakeBox(a, c.lo1, c.hi1);
        MakeBox(b, c.lo2, c.hi2);
        ASSERT_EQ(r.setop(a, b, op), 0) << "op " << op;
        EXPECT_TRUE(r.CheckStructure());
        EXPECT_TRUE(r.CheckGeometry());
        EXPECT_TRUE(IsEmpty(a));
        EXPECT_TRUE(IsEmpty(b));
        EXPECT_NEAR(r.Volume(), expected[op], 1e-9) << "op " << op;
        ExpectNormalsIntoMaterial(r);
        if (op == SolUnion) {
            EXPECT_EQ(r.shells.size(), c.unionShells);
        }
    }
}

// For the overlapping boxes the volumes follow from 8 + 8 - 1 = 15 and 8 - 1 = 7. Boxes that share
// a face unite into one shell, while disjoint ones keep two. An empty result, such as the
// difference of equal boxes, still counts as success.
INSTANTIATE_TEST_SUITE_P(
    Boxes, SolBoxSetop,
    ::testing::Values(BoxCase {"overlapping", {0, 0, 0}, {2, 2, 2}, {1, 1, 1}, {3, 3, 3}, 15, 1, 7, 1},
                      BoxCase {"disjoint", {0, 0, 0}, {1, 1, 1}, {5, 0, 0}, {6, 1, 1}, 2, 0, 1, 2},
                      BoxCase {"nested", {0, 0, 0}, {4, 4, 4}, {1, 1, 1}, {2, 2, 2}, 64, 1, 63, 1},
                      BoxCase {"sharingAFace", {0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {2, 1, 1}, 2, 0, 1, 1},
                      BoxCase {"sharingPartOfAFace", {0, 0, 0}, {2, 2, 2}, {2, 1, 1}, {3, 3, 3}, 12, 0, 8, 1},
                      BoxCase {"sameSideFace", {0, 0, 0}, {2, 2, 2}, {1, 0, 0}, {3, 2, 1}, 10, 2, 6, 1},
                      BoxCase {"equal", {0, 0, 0}, {1, 2, 3}, {0, 0, 0}, {1, 2, 3}, 6, 6, 0, 1},
                      BoxCase {"throughHole", {0, 0, 0}, {3, 3, 1}, {1, 1, -1}, {2, 2, 2}, 11, 1, 8, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolSetop, OverlapCentroidsAndTheIntersectionBlock)
{
    SolSolid a, b, u;
    MakeBox(a, {0, 0, 0}, {2, 2, 2});
    MakeBox(b, {1, 1, 1}, {3, 3, 3});
    SolSolid a2(a), b2(b), i;
    ASSERT_EQ(u.setop(a, b, SolUnion), 0);
    ExpectPoint(u.Centroid(), 1.5, 1.5, 1.5);
    ASSERT_EQ(i.setop(a2, b2, SolIntersect), 0);
    ExpectPoint(i.Centroid(), 1.5, 1.5, 1.5);
    EXPECT_EQ(i.shells.size(), 1u);
    for (const SolVertex* v = i.vertices; v; v = v->next) {
        EXPECT_TRUE(std::fabs(v->pos.x - 1) < 1e-12 || std::fabs(v->pos.x - 2) < 1e-12);
        EXPECT_TRUE(std::fabs(v->pos.z - 1) < 1e-12 || std::fabs(v->pos.z - 2) < 1e-12);
    }
}

TEST(SolSetop, EnclosedVoidBecomesANegativeShell)
{
    SolSolid a, b, r;
    MakeBox(a, {0, 0, 0}, {4, 4, 4});
    MakeBox(b, {1, 1, 1}, {2, 2, 2});
    ASSERT_EQ(r.setop(a, b, SolDifference), 0);
    ASSERT_EQ(r.shells.size(), 2u);
    const double v0 = r.ShellVolume(r.shells[0].number);
    const double v1 = r.ShellVolume(r.shells[1].number);
    // Either shell may come first, so the smaller and the larger volume are compared: -1 for the
    // void and 64 for the outside, together 63.
    EXPECT_NEAR(std::min(v0, v1), -1, 1e-9);
    EXPECT_NEAR(std::max(v0, v1), 64, 1e-9);
    EXPECT_NEAR(r.Volume(), 63, 1e-9);
    EXPECT_TRUE(r.OuterShellIsVoid() == (r.ShellVolume(r.shells[0].number) < 0));
    for (const SolShell& s : r.shells) {
        if (r.ShellVolume(s.number) < 0) {
            // A void has to lie in another shell, so its parent cannot be -1.
            EXPECT_NE(s.parent, -1);
        }
    }
}

TEST(SolSetop, DifferenceOfPrismsThroughATiltedBar)
{
    SolSolid slab, bar, r;
    MakeBox(slab, {0, 0, 0}, {4, 4, 1});
    // A square bar tilted in the xz-plane, crossing the slab completely.
    MakePrism(bar, {{1.5, 1.5, -1}, {2.5, 1.5, -1}, {2.5, 2.5, -1}, {1.5, 2.5, -1}}, {1, 0, 3});
    const double barVolume = bar.Volume();
    // The sweep rises 3 over a base of 1 x 1; its shift of 1 in x adds no volume.
    EXPECT_NEAR(barVolume, 3, 1e-9);
    ASSERT_EQ(r.setop(slab, bar, SolDifference), 0);
    // The bar removes a slanted square hole of cross-section 1 x 1 through a thickness of 1.
    EXPECT_NEAR(r.Volume(), 16 - 1, 1e-9);
    ExpectNormalsIntoMaterial(r);
}

TEST(SolSetop, HugeBlockCutsOffOneSideOfABody)
{
    // The foundation's cut: a copy of the body minus a block covering one side.
    SolSolid body;
    MakePrism(body, {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}}, {0, 0, 1.5});
    SolSolid block;
    block.MakeBlock({10000, 10000, 10000}, -1, -1, -1);
    block.Transform({1, -5000, -5000});  // everything with x > 1
    SolSolid copy(body), rest;
    ASSERT_EQ(rest.setop(copy, block, SolDifference), 0);
    EXPECT_NEAR(rest.Volume(), 3, 1e-9);
    ExpectPoint(rest.Centroid(), 0.5, 1, 0.75);
    // The height above the centroid from a vertical ray.
    std::vector<double> ts;
    rest.IntersectLine(rest.Centroid(), {0, 0, 1}, ts);
    ASSERT_EQ(ts.size(), 2u);
    // The order of the two hits is not assumed, so only their distance is tested, which is the
    // body's height.
    EXPECT_NEAR(std::fabs(ts[0] - ts[1]), 1.5, 1e-12);
    ExpectNormalsIntoMaterial(rest);
}

TEST(SolSetop, VertexTouchingAFaceIsOneContactWithoutSplits)
{
    SolSolid a, b;
    MakeBox(a, {0, 0, 0}, {2, 2, 2});
    // A cube standing on one corner at (1, 1, 2) on the top face of a.
    const double r3 = std::sqrt(3.0), r2 = std::sqrt(2.0), r6 = std::sqrt(6.0);
    // The vectors are orthonormal and w is u cross v, so the outline turns the right way for a
    // positive volume. Each has the z part 1 / sqrt(3), so the other corners of the cube lie above
    // z = 2.
    const B3dPoint u {std::sqrt(2.0 / 3.0), 0, 1 / r3}, v {-1 / r6, 1 / r2, 1 / r3}, w {-1 / r6, -1 / r2, 1 / r3};
    const B3dPoint o {1, 1, 2};
    MakePrism(b, {o, o + u * 0.5, o + u * 0.5 + v * 0.5, o + v * 0.5}, w * 0.5);
    ASSERT_NEAR(b.Volume(), 0.125, 1e-12);
    SolSolid a1(a), b1(b);
    a1.SyncIdCounters();
    b1.ShiftIds();
    std::vector<SolContact> contacts;
    setopgenerate(a1, b1, contacts);
    ASSERT_EQ(contacts.size(), 1u);
    // b touches with a vertex and a with the inside of a face, so the contact has vb and fa but no
    // va. No edge is met between its ends, and both solids keep their 12 edges.
    EXPECT_EQ(contacts[0].va, nullptr);
    ASSERT_TRUE(contacts[0].vb && contacts[0].fa);
    ExpectPoint(contacts[0].pos, 1, 1, 2);
    EXPECT_EQ(CountList(a1.edges), 12);
    EXPECT_EQ(CountList(b1.edges), 12);

    const double expected[] = {8.125, 0, 8};
    for (int op : {SolUnion, SolIntersect, SolDifference}) {
        SolSolid x(a), y(b), r;
        ASSERT_EQ(r.setop(x, y, op), 0) << op;
        EXPECT_NEAR(r.Volume(), expected[op], 1e-9) << op;
    }
}

TEST(SolSetop, EdgeThroughAnEdgeSplitsBothIntoAVertexPair)
{
    SolSolid a, b;
    MakeBox(a, {0, 0, 0}, {2, 2, 2});
    // A bar turned 45 degrees about x; its first edge runs from (1,-1,3) to (1,1,1)
    // through (1,0,2) on the top front edge of a.
    const double r2 = std::sqrt(2.0);
    const B3dPoint o {1, -1, 3}, u {0, 1 / r2, -1 / r2}, v {1, 0, 0};
    MakePrism(b, {o, o + u * (2 * r2), o + u * (2 * r2) + v * 0.5, o + v * 0.5}, B3dCross(u, v) * 0.5);
    ASSERT_GT(b.Volume(), 0);
    SolSolid a1(a), b1(b);
    a1.SyncIdCounters();
    b1.ShiftIds();
    std::vector<SolContact> contacts;
    setopgenerate(a1, b1, contacts);
    // At (1,0,2) both edges are met between their ends, so each is split there and the two
    // vertices are recorded as one contact. A second entry for the same crossing would fail the
    // count.
    int pairs = 0;
    for (const SolContact& c : contacts)
        if (c.va && c.vb && SolVec::Same(c.pos, {1, 0, 2}, 1e-12))
            ++pairs;
    EXPECT_EQ(pairs, 1);
    double vol[3];
    for (int op : {SolUnion, SolIntersect, SolDifference}) {
        SolSolid x(a), y(b), r;
        ASSERT_EQ(r.setop(x, y, op), 0) << op;
        vol[op] = r.Volume();
    }
    // The volumes are tied to each other rather than to fixed numbers: what the intersection holds
    // is missing from both the union's sum and the difference.
    EXPECT_NEAR(vol[SolUnion], a.Volume() + b.Volume() - vol[SolIntersect], 1e-9);
    EXPECT_NEAR(vol[SolDifference], a.Volume() - vol[SolIntersect], 1e-9);
    EXPECT_GT(vol[SolIntersect], 0);
}

TEST(SolSetop, InvalidOperandIsRefused)
{
    SolSolid wire, box, r;
    wire.mvfs(1, 1, {0, 0, 0}, -1);
    MakeBox(box, {0, 0, 0}, {1, 1, 1});
    // A bare vertex from mvfs is not a valid solid. The refusal must not cost the other operand
    // anything, so box keeps its faces and r stays empty.
    EXPECT_EQ(r.setop(wire, box, SolUnion), -1);
    EXPECT_TRUE(IsEmpty(r));
    EXPECT_EQ(CountList(box.faces), 6);
}

TEST(SolUnite, AccumulatesAndEmptiesTheOther)
{
    SolSolid total, part;
    MakeBox(total, {0, 0, 0}, {2, 2, 2});
    MakeBox(part, {1, 0, 0}, {3, 2, 2});
    ASSERT_EQ(total.Unite(part), 0);
    EXPECT_TRUE(IsEmpty(part));
    EXPECT_NEAR(total.Volume(), 12, 1e-9);
    EXPECT_TRUE(total.CheckStructure());
    SolSolid hole;
    MakeBox(hole, {0.5, 0.5, -1}, {1, 1, 3});
    // The hole runs through the full height 2 with a section of 0.5 x 0.5 and removes 0.5. The
    // centroid below follows from the first moments, in x (12 * 1.5 - 0.5 * 0.75) / 11.5.
    ASSERT_EQ(total.Subtract(hole), 0);
    EXPECT_NEAR(total.Volume(), 12 - 0.5, 1e-9);
    ExpectPoint(total.Centroid(), (12 * 1.5 - 0.5 * 0.75) / 11.5, (12 * 1 - 0.5 * 0.75) / 11.5, 1);
}

TEST(SolUnite, IntoAnEmptySolidGivesTheOther)
{
    SolSolid total, part;
    MakeBox(part, {1, 1, 1}, {2, 3, 4});
    ASSERT_EQ(total.Unite(part), 0);
    EXPECT_NEAR(total.Volume(), 6, 1e-12);
    EXPECT_TRUE(total.CheckStructure());
    EXPECT_EQ(total.shells.size(), 1u);
    EXPECT_TRUE(IsEmpty(part));
}

TEST(SolUnite, FailureKeepsTheSolidAndIsReported)
{
    // Blocks meeting along one edge only have no valid union.
    SolSolid total, part;
    MakeBox(total, {0, 0, 0}, {1, 1, 1});
    MakeBox(part, {1, 1, 0}, {2, 2, 1});
    // Clearing the reports first ensures that the code read below comes from this call.
    SolResetReports();
    EXPECT_EQ(total.Unite(part), -1);
    EXPECT_EQ(SolLastReport().code, SolSetopFailed);
    EXPECT_NEAR(total.Volume(), 1, 1e-12);
    ExpectPoint(total.Centroid(), 0.5, 0.5, 0.5);
    EXPECT_TRUE(total.CheckStructure());
    EXPECT_TRUE(total.CheckGeometry());
    EXPECT_NEAR(part.Volume(), 1, 1e-12);
}

TEST(SolSplitByPlane, CutsABlockIntoTwoValidParts)
{
    SolSolid block, pos, neg;
    MakeBox(block, {0, 0, 0}, {2, 2, 2});
    // The plane is x - 1 = 0, and pos receives the side where this expression is positive, x > 1.
    ASSERT_EQ(block.SplitByPlane(1, 0, 0, -1, pos, neg, 111), 0);
    EXPECT_TRUE(IsEmpty(block));
    ASSERT_TRUE(pos.CheckStructure() && pos.CheckGeometry());
    ASSERT_TRUE(neg.CheckStructure() && neg.CheckGeometry());
    EXPECT_NEAR(pos.Volume(), 4, 1e-9);
    EXPECT_NEAR(neg.Volume(), 4, 1e-9);
    ExpectPoint(pos.Centroid(), 1.5, 1, 1);
    ExpectPoint(neg.Centroid(), 0.5, 1, 1);
    // The cut closes pos with one new face, which carries the surface number 111 passed to
    // SplitByPlane.
    int cutFaces = 0;
    for (const SolFace* f = pos.faces; f; f = f->next)
        cutFaces += f->surfaceNo == 111;
    EXPECT_EQ(cutFaces, 1);
}

TEST(SolSplitByPlane, APlaneBesideTheSolidKeepsItWholeOnItsSide)
{
    // For d = -5 the value x + d is negative throughout the box from x = 0 to 2, and for d = 5 it
    // is positive. For d = 0 and d = -2 the plane only touches a face, and the box still goes
    // whole to the side its material lies on.
    const struct {
        double d;
        bool positive;
    } cases[] = {{-5, false}, {5, true}, {0, true}, {-2, false}};  // x + d = 0
    for (const auto& c : cases) {
        SolSolid block, pos, neg;
        MakeBox(block, {0, 0, 0}, {2, 2, 2});
        ASSERT_EQ(block.SplitByPlane(1, 0, 0, c.d, pos, neg, 111), 0) << c.d;
        const SolSolid& whole = c.positive ? pos : neg;
        const SolSolid& none = c.positive ? neg : pos;
        EXPECT_NEAR(whole.Volume(), 8, 1e-9) << c.d;
        EXPECT_TRUE(whole.CheckStructure());
        EXPECT_TRUE(IsEmpty(none));
        EXPECT_TRUE(IsEmpty(block));
        ExpectPoint(whole.Centroid(), 1, 1, 1);
    }
}

TEST(SolLoopglue, StopsAfterOneTurnWhenTheLoopsDoNotMatch)
{
    SolSolid s;
    MakeBox(s, {0, 0, 0}, {1, 1, 1});
    SolFace* top = s.FindFace(1);
    SolFace* bottom = s.FindFace(2);
    MoveLoop(bottom->loops, top);  // two loops that share no vertex position
    // With no matching position to start from, the search has to end after one turn and return
    // false rather than circle the ring for ever.
    EXPECT_FALSE(Loopglue(top));
    MoveLoop(top->loops, bottom);
    EXPECT_TRUE(s.CheckStructure());
}

TEST(SolIdCounters, EachThreadHasItsOwn)
{
    SolSolid s;
    MakeBox(s, {0, 0, 0}, {1, 1, 1});
    s.SyncIdCounters();
    int seen = -1;
    std::thread t([&seen] {
        seen = SolSolid::CurrentVertexId();
        SolSolid::NextVertexId();
    });
    t.join();
    // The new thread starts with its own counter at 0, and its increment does not reach this
    // thread, whose counter stays at 8. The join comes first, so that seen is written before it is
    // read.
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(SolSolid::CurrentVertexId(), 8);
}

}  // namespace
