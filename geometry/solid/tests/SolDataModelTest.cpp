/*
 * Checks the topology and bookkeeping of SolSolid: blocks made in one call, rings and edges built
 * step by step with mvfs, mev and mef, and solids copied, merged, reverted or swept. The tests
 * change a solid and then read back its lists, ids, planes or volume. Planes satisfy ax + by + cz
 * + d = 0 with the normal pointing into the material, so a solid turned inside out has a negative
 * volume. The id counters and the last report outlive a single solid, so tests that depend on them
 * reset them first.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "geometry/solid/SolEuler.h"
#include "geometry/solid/SolLine.h"
#include "geometry/solid/SolPlane.h"
#include "geometry/solid/SolReport.h"
#include "geometry/solid/SolSolid.h"
#include "geometry/solid/tests/SolTestShapes.h"
#include "kernel/console.h"
#include "kernel/iobuf.h"
#include "kernel/text.h"

namespace {

const SolVertex* FindVertex(const SolSolid& s, int id)
{
    for (const SolVertex* v = s.vertices; v; v = v->next)
        if (v->id == id)
            return v;
    return nullptr;
}

TEST(SolBlock, HasTheCountsPlanesAndIdsOfTheBlockConstruction)
{
    SolSolid s;
    SolSolid().SyncIdCounters();  // counters back to 0, so that the block's ids are 1..8 and 1..6
    ASSERT_EQ(s.MakeBlock({2, 3, 4}, -1, -1, -1), 0);
    EXPECT_EQ(CountList(s.vertices), 8);
    EXPECT_EQ(CountList(s.edges), 12);
    EXPECT_EQ(CountList(s.faces), 6);
    EXPECT_TRUE(s.CheckStructure());
    EXPECT_TRUE(s.CheckGeometry());
    EXPECT_TRUE(s.IsPlanar());

    const auto* bottom = static_cast<const SolPlane*>(s.FindFace(2));
    const auto* top = static_cast<const SolPlane*>(s.FindFace(1));
    ASSERT_TRUE(bottom && top);
    ExpectPoint(bottom->Normal(), 0, 0, 1);
    EXPECT_NEAR(bottom->d, 0, 1e-12);
    // The normal points into the block: the top plane is -z + 4 = 0, which gives 4 at z = 0 and 0
    // at z = 4.
    ExpectPoint(top->Normal(), 0, 0, -1);
    EXPECT_NEAR(top->d, 4, 1e-12);

    // Swept vertices 5..8 and side faces 3..6 (y = 3, x = 2, y = 0, x = 0).
    const B3dPoint swept[] = {{0, 3, 4}, {2, 3, 4}, {2, 0, 4}, {0, 0, 4}};
    for (int id = 5; id <= 8; ++id) {
        const SolVertex* v = FindVertex(s, id);
        ASSERT_TRUE(v) << id;
        ExpectPoint(v->pos, swept[id - 5].x, swept[id - 5].y, swept[id - 5].z);
    }
    // Coefficients a, b, c, d of faces 3 to 6. For y = 3 the row is 0, -1, 0, 3: at y = 1, inside
    // the block, -1 + 3 = 2 is positive.
    const double sides[][4] = {{0, -1, 0, 3}, {-1, 0, 0, 2}, {0, 1, 0, 0}, {1, 0, 0, 0}};
    for (int id = 3; id <= 6; ++id) {
        const auto* f = static_cast<const SolPlane*>(s.FindFace(id));
        ASSERT_TRUE(f) << id;
        EXPECT_NEAR(f->a, sides[id - 3][0], 1e-12);
        EXPECT_NEAR(f->b, sides[id - 3][1], 1e-12);
        EXPECT_NEAR(f->c, sides[id - 3][2], 1e-12);
        EXPECT_NEAR(f->d, sides[id - 3][3], 1e-12);
    }
    ASSERT_EQ(s.shells.size(), 1u);
    EXPECT_EQ(s.shells[0].parent, -1);
}

TEST(SolEulerIds, FailuresAreLoggedAndChangeNothing)
{
    SolSolid s;
    s.mvfs(1, 1, {0, 0, 0}, -1);
    ASSERT_EQ(s.mev(1, 1, 2, {1, 0, 0}), 0);
    SolResetReports();
    // The message shows which argument was not found: mev takes the face, the start vertex and the
    // new vertex, while mef takes two vertices, the face to divide and the new face.
    EXPECT_EQ(s.mev(7, 2, 3, {1, 1, 0}), -1);
    EXPECT_EQ(SolLastReport().text, "mev: face 7 not found\n");
    EXPECT_EQ(s.mev(1, 9, 3, {1, 1, 0}), -1);
    EXPECT_EQ(SolLastReport().text, "mev: vertex 9 not found in face 1\n");
    EXPECT_EQ(s.mef(1, 2, 4, 2, -1), -1);
    EXPECT_EQ(SolLastReport().text, "mef: face 4 not found\n");
    EXPECT_EQ(s.mef(5, 2, 1, 2, -1), -1);
    EXPECT_EQ(SolLastReport().text, "mef: vertex 5 not found\n");
    EXPECT_EQ(CountList(s.vertices), 2);
    EXPECT_EQ(CountList(s.edges), 1);
    EXPECT_EQ(CountList(s.faces), 1);
}

TEST(SolEulerIds, FailedOperatorLinesReachTheRunLog)
{
    const auto path = std::filesystem::temp_directory_path() / ("sol-runlog-" + std::to_string(::getpid()) + ".xml");
    ASSERT_TRUE(clog.Open(Ttext(path.c_str()), StcFile::Write));
    SolSolid s;
    s.mvfs(1, 1, {0, 0, 0}, -1);
    EXPECT_EQ(s.mev(7, 1, 2, {1, 0, 0}), -1);
    // The log is closed before it is read, so that nothing is left in a buffer when the file is
    // compared.
    clog.Close();
    std::ifstream in(path);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    EXPECT_EQ(log, "mev: face 7 not found\n");
}

TEST(SolEulerIds, MefNeedsTheSecondVertexInTheRingOfTheFirst)
{
    SolSolid s;
    s.MakeBlock({1, 1, 1}, -1, -1, -1);
    SolFace* top = s.FindFace(1);  // ring of vertices 5..8
    SolFace* bottom = s.FindFace(2);  // ring of vertices 1..4
    // Face 1 now holds two separate rings, so vertices 5 and 1 lie in the same face but not in the
    // same ring. mef looks for the second vertex only in the ring of the first, because an edge
    // between two rings would join them instead of dividing the face.
    MoveLoop(bottom->loops, top);
    SolResetReports();
    EXPECT_EQ(s.mef(5, 1, 1, 9, -1), -1);
    EXPECT_EQ(SolLastReport().text, "mef: vertex 1 not found\n");
    EXPECT_EQ(CountList(s.faces), 6);
    MoveLoop(top->loops, bottom);
    EXPECT_TRUE(s.CheckStructure());
}

TEST(SolDataModel, AWireFromMvfsAloneFailsTheStructuralCheck)
{
    SolSolid s;
    s.mvfs(1, 1, {0, 0, 0}, -1);
    EXPECT_FALSE(s.CheckStructure());
    // mvfs leaves the vertex without a half-edge. Setting this link by hand is enough to make the
    // structure valid.
    s.vertices->he = s.faces->loops->first;
    EXPECT_TRUE(s.CheckStructure());
}

TEST(SolDataModel, CopyingTwiceRestoresListOrderIdsAndShells)
{
    SolSolid src;
    src.MakeBlock({1, 2, 3}, -1, -1, -1);
    SolSolid copy(src);
    EXPECT_TRUE(copy.CheckStructure());
    EXPECT_TRUE(copy.CheckGeometry());
    // A copy lists its vertices in reverse, so its first vertex is the last of the source. Copying
    // the copy turns the order round again, which is why back can be compared with src element by
    // element.
    EXPECT_EQ(copy.vertices->id, [&] {
        const SolVertex* v = src.vertices;
        while (v->next)
            v = v->next;
        return v->id;
    }());  // reversed order
    SolSolid back;
    copy.CopyInto(&back);
    const SolVertex* a = src.vertices;
    const SolVertex* b = back.vertices;
    for (; a && b; a = a->next, b = b->next) {
        EXPECT_EQ(a->id, b->id);
        ExpectPoint(b->pos, a->pos.x, a->pos.y, a->pos.z);
    }
    // The loop stops at the end of the shorter list, so a pointer that is not null here means that
    // the lengths differ.
    EXPECT_FALSE(a || b);
    const SolFace* f = src.faces;
    const SolFace* g = back.faces;
    for (; f && g; f = f->next, g = g->next) {
        EXPECT_EQ(f->id, g->id);
        EXPECT_EQ(f->shell, g->shell);
    }
    EXPECT_FALSE(f || g);
    ASSERT_EQ(back.shells.size(), 1u);
    EXPECT_EQ(back.shells[0].first->solid, &back);
    EXPECT_NEAR(back.Volume(), 6.0, 1e-12);
}

TEST(SolDataModel, ClearLeavesAnEmptySolidThatCanBeFilledAgain)
{
    SolSolid s;
    s.Clear();
    EXPECT_FALSE(s.faces || s.edges || s.vertices);
    s.MakeBlock({1, 1, 1}, -1, -1, -1);
    s.Clear();
    EXPECT_FALSE(s.faces || s.edges || s.vertices);
    EXPECT_TRUE(s.shells.empty());
    s.MakeBlock({1, 1, 1}, -1, -1, -1);
    EXPECT_TRUE(s.CheckStructure());
}

TEST(SolDataModel, ShiftIdsMovesIdsAboveTheCounters)
{
    SolSolid s;
    s.MakeBlock({1, 1, 1}, -1, -1, -1);  // vertex ids 1..8, face ids 1..6
    s.SyncIdCounters();
    ASSERT_EQ(SolSolid::CurrentVertexId(), 8);
    // ShiftIds adds the current counters to the ids and moves the counters on: vertices 1..8
    // become 8 + 1 = 9 to 16, and the face counter goes from 6 to 12. Without the sync before it,
    // the offset would depend on what ran earlier.
    s.ShiftIds();
    std::vector<int> ids;
    for (const SolVertex* v = s.vertices; v; v = v->next)
        ids.push_back(v->id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int> {9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(SolSolid::CurrentVertexId(), 16);
    EXPECT_EQ(SolSolid::CurrentFaceId(), 12);
}

TEST(SolDataModel, MoveFacesTakesTheWholeConnectedFaceSetOnly)
{
    SolSolid a, b;
    MakeBox(a, {0, 0, 0}, {1, 1, 1});
    MakeBox(b, {5, 0, 0}, {6, 1, 1});
    a.Absorb(b);  // two shells in one solid
    EXPECT_FALSE(b.faces || b.edges || b.vertices);
    a.LabelShells();
    ASSERT_EQ(a.shells.size(), 2u);
    SolSolid target;
    MoveFaces(&target, a.faces);
    // MoveFaces is given one face and takes the whole box it belongs to. Both solids then rebuild
    // their lists, so that edges and vertices follow their faces.
    target.RebuildLists();
    a.RebuildLists();
    EXPECT_EQ(CountList(target.faces), 6);
    EXPECT_EQ(CountList(a.faces), 6);
    EXPECT_EQ(CountList(target.edges), 12);
    EXPECT_EQ(CountList(target.vertices), 8);
    EXPECT_TRUE(target.CheckStructure());
    EXPECT_TRUE(a.CheckStructure());
    EXPECT_NEAR(target.Volume(), 1.0, 1e-12);
}

TEST(SolDataModel, RevertTurnsTheSolidInsideOutAndBackAgain)
{
    SolSolid s;
    MakeBox(s, {0, 0, 0}, {2, 3, 4});
    s.Revert();
    EXPECT_TRUE(s.CheckStructure());
    EXPECT_TRUE(s.CheckGeometry());
    // Volume is signed by the face orientation: 2 * 3 * 4 = 24 turns into -24, while both checks
    // still accept the inside-out solid.
    EXPECT_NEAR(s.Volume(), -24.0, 1e-9);
    s.Revert();
    EXPECT_NEAR(s.Volume(), 24.0, 1e-9);
    // Same planes, curves and ring order as before.
    SolSolid copy(s);
    SolSolid copy2(copy);  // list order of s
    const SolFace* f = copy2.faces;
    const SolFace* g = s.faces;
    for (; f && g; f = f->next, g = g->next) {
        const auto* p = static_cast<const SolPlane*>(f);
        const auto* q = static_cast<const SolPlane*>(g);
        // The comparison has no tolerance: two reversals must bring back the same coefficients,
        // not merely close ones.
        EXPECT_EQ(p->a, q->a);
        EXPECT_EQ(p->d, q->d);
        EXPECT_EQ(f->loops->first->vtx->id, g->loops->first->vtx->id);
        EXPECT_EQ(f->loops->first->next->vtx->id, g->loops->first->next->vtx->id);
    }
    for (const SolEdge* e = s.edges; e; e = e->next) {
        // Parameter 0 of an edge's curve lies at the vertex of he1, so reverting must keep the
        // curve and the half-edges in step.
        const B3dPoint p = e->PointAt(0);
        ExpectPoint(p, e->he1->vtx->pos.x, e->he1->vtx->pos.y, e->he1->vtx->pos.z);
    }
}

TEST(SolLowLevel, SplitEdgeOfALineFromTheOrigin)
{
    SolSolid s;
    s.mvfs(1, 1, {4, 0, 0}, -1);
    s.mev(1, 1, 2, {0, 0, 0});  // curve from the new vertex (0,0,0) to (4,0,0)
    // The parameter runs from vertex 2 at the origin to vertex 1, so 0.25 puts vertex 3 at x =
    // 0.25 * 4 = 1. SplitEdge returns the part behind the split; the part before it is its
    // predecessor in the edge list.
    SolEdge* second = SplitEdge(s.edges, 3, 0.25);
    const auto* line = static_cast<const SolLine*>(second);
    ExpectPoint(line->p0, 1, 0, 0);
    ExpectPoint(line->p1, 4, 0, 0);
    const auto* first = static_cast<const SolLine*>(second->prev);
    ExpectPoint(first->p0, 0, 0, 0);
    ExpectPoint(first->p1, 1, 0, 0);
    EXPECT_EQ(first->he2->vtx->id, 3);
    EXPECT_EQ(first->he1->vtx->id, 2);
    EXPECT_EQ(second->he2->vtx->id, 1);
}

TEST(SolLowLevel, SplitRingOfConsecutiveHalfEdgesLeavesALoneHalfEdge)
{
    SolSolid s;
    s.mvfs(1, 1, {0, 0, 0}, -1);
    s.mev(1, 1, 2, {1, 0, 0});
    SolEdge* e = s.edges;
    SolFace* f = s.faces;
    // The ring consists of these two half-edges. Cutting between them removes the edge and leaves
    // two rings, each a single half-edge that follows itself.
    SplitRing(e->he2, e->he1);
    EXPECT_EQ(CountList(s.edges), 0);
    ASSERT_EQ(f->LoopCount(), 2);
    for (SolLoop* l = f->loops; l; l = l->next) {
        EXPECT_EQ(l->first->next, l->first);
        EXPECT_EQ(l->first->edge, nullptr);
    }
}

TEST(SolSweep, OutlineOrientationDecidesTheSignOfThePrism)
{
    const std::vector<B3dPoint> square = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    SolSolid good;
    MakePrism(good, square, {0, 0, 3});
    EXPECT_TRUE(good.CheckStructure());
    EXPECT_TRUE(good.CheckGeometry());
    EXPECT_NEAR(good.Volume(), 12.0, 1e-9);
    const B3dPoint c = good.Centroid();
    ExpectPoint(c, 1, 1, 1.5);

    // The closing face 2 runs clockwise seen from +z and ends swept to the top.
    const auto* top = static_cast<const SolPlane*>(good.FindFace(2));
    ExpectPoint(top->Normal(), 0, 0, -1);
    EXPECT_NEAR(top->d, 3, 1e-12);

    SolSolid bad;
    bad.mvfs(1, 1, square[0], -1);
    // Syncing sets the vertex counter to 1, the highest id in use, so the loop hands out 2, 3 and
    // 4 and last ends at 4.
    bad.SyncIdCounters();
    int last = 1;
    for (int i = 1; i < 4; ++i) {
        bad.mev(1, last, SolSolid::NextVertexId(), square[i]);
        last = SolSolid::CurrentVertexId();
    }
    bad.mef(last, 1, 1, 2, -1);
    // This sweep gives the prism inside out, so 4 * 3 = 12 becomes -12. The centroid stays where
    // it was, because the first moments and the volume change sign together.
    ASSERT_EQ(bad.Sweep(1, {0, 0, 3}, -1), 0);
    EXPECT_TRUE(bad.CheckStructure());
    EXPECT_NEAR(bad.Volume(), -12.0, 1e-9);
    ExpectPoint(bad.Centroid(), 1, 1, 1.5);
}

TEST(SolSweep, UnknownFaceAndFaceWithTwoRingsFail)
{
    SolSolid s;
    s.MakeBlock({1, 1, 1}, -1, -1, -1);
    EXPECT_EQ(s.Sweep(99, {0, 0, 1}, -1), -1);
    SolSolid t;
    MakeBox(t, {0, 0, 0}, {1, 1, 1});
    // Put a second ring into face 2 (the ring of face 1, which is then empty).
    SolFace* f1 = t.FindFace(1);
    MoveLoop(f1->loops, t.FindFace(2));
    EXPECT_EQ(t.UpdatePlanes(), -1);
}

}  // namespace
