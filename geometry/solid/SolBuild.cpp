// Operators addressed by ids, the translational sweep and the primitives.
#include <string>

#include "geometry/solid/SolEuler.h"
#include "geometry/solid/SolPlane.h"
#include "geometry/solid/SolReport.h"
#include "geometry/solid/SolSolid.h"
#include "geometry/solid/SolVector.h"

namespace {

// Run-log line of a failed operator.
void Log(const std::string& text)
{
    SolReport(0, text + "\n");
}

}  // namespace

// Starts a boundary: one face, one loop and one half-edge at a single vertex, with no edge
// attached here. A face passed in is linked into the solid and used in place of a new plane.
int SolSolid::mvfs(int faceId, int vertexId, const B3dPoint& position, int surfaceNo, SolFace* face)
{
    SolFace* f = face ? face : new SolPlane;
    f->id = faceId;
    f->surfaceNo = surfaceNo;
    f->solid = this;
    SolLinkHead(faces, f);
    SolLoop* l = NewLoop(f);
    auto* v = new SolVertex;
    v->id = vertexId;
    v->pos = position;
    v->solid = this;
    SolLinkHead(vertices, v);
    auto* h = new SolHalfEdge;
    h->vtx = v;
    h->loop = l;
    l->first = h;
    return 0;
}

int SolSolid::mev(int faceId, int vertexId, int newVertexId, const B3dPoint& position, SolEdge* edge)
{
    SolFace* f = FindFace(faceId);
    if (!f) {
        Log("mev: face " + std::to_string(faceId) + " not found");
        return -1;
    }
    SolHalfEdge* h = f->FindVertexHalfEdge(vertexId);
    if (!h) {
        Log("mev: vertex " + std::to_string(vertexId) + " not found in face " + std::to_string(faceId));
        return -1;
    }
    SplitVertex(h, h, newVertexId, position, edge);
    return 0;
}

int SolSolid::mef(int vertexId1, int vertexId2, int faceId, int newFaceId, int surfaceNo, SolEdge* edge)
{
    SolFace* f = FindFace(faceId);
    if (!f) {
        Log("mef: face " + std::to_string(faceId) + " not found");
        return -1;
    }
    SolHalfEdge* h1 = f->FindVertexHalfEdge(vertexId1);
    if (!h1) {
        Log("mef: vertex " + std::to_string(vertexId1) + " not found");
        return -1;
    }
    // The second vertex is searched only along the loop of h1, so two vertices in different loops
    // of the face are refused; coming back to h1 ends the search.
    SolHalfEdge* h2 = h1;
    while (h2->vtx->id != vertexId2) {
        h2 = h2->next;
        if (h2 == h1) {
            Log("mef: vertex " + std::to_string(vertexId2) + " not found");
            return -1;
        }
    }
    SplitFace(h1, h2, newFaceId, surfaceNo, edge);
    return 0;
}

int SolSolid::Sweep(int faceId, const B3dPoint& v, int surfaceNo)
{
    SolFace* f = FindFace(faceId);
    if (!f)
        return -1;
    SyncIdCounters();
    // A loop with n corners gets n struts along v and n side faces. For the block's four corners
    // this makes 8 vertices, 12 edges and 6 faces from the flat start.
    for (SolLoop* l = f->loops; l; l = l->next) {
        SolHalfEdge* first = l->first;
        SolHalfEdge* scan = first->next;
        SplitVertex(scan, scan, NextVertexId(), SolVec::Add(scan->vtx->pos, v));
        while (scan != first) {
            SplitVertex(scan->next, scan->next, NextVertexId(), SolVec::Add(scan->next->vtx->pos, v));
            SplitFace(scan->prev, scan->next->next, NextFaceId(), surfaceNo);
            // scan now lies in the side face; the mate of the strut behind it is followed by the
            // next base edge still to be lifted.
            scan = Mate(scan->next)->next;
        }
        // The last side face closes between the final strut and the first one, which had to be
        // raised before the walk began.
        SplitFace(scan->prev, scan->next->next, NextFaceId(), surfaceNo);
    }
    if (UpdatePlanes() != 0)
        return -1;
    LabelShells();
    BuildShellTree();
    return 0;
}

int SolSolid::MakeBlock(const B3dPoint& size, int bottomSurfaceNo, int topSurfaceNo, int sideSurfaceNo)
{
    Clear();
    mvfs(1, 1, {0, 0, 0}, topSurfaceNo);
    mev(1, 1, 2, {size.x, 0, 0});
    mev(1, 2, 3, {size.x, size.y, 0});
    mev(1, 3, 4, {0, size.y, 0});
    // Closing the chain 1-2-3-4 gives a two-sided sheet: face 1 is swept to the top and face 2
    // stays at z = 0.
    mef(1, 4, 1, 2, bottomSurfaceNo);
    Sweep(1, {0, 0, size.z}, sideSurfaceNo);
    return 0;
}

// Adds a single plane face without loops, edges or vertices.
int SolSolid::MakeHalfSpace(double a, double b, double c, double d, int surfaceNo)
{
    SolFace* f = new SolPlane(a, b, c, d);
    f->surfaceNo = surfaceNo;
    f->solid = this;
    SolLinkHead(faces, f);
    return 0;
}
