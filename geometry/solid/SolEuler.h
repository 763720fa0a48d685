#pragma once
// Low-level Euler operators on half-edges and loops. They check nothing: the
// half-edges must lie in the rings and faces each operator names.
#include "geometry/B3dPoint.h"
#include "geometry/solid/SolEdge.h"
#include "geometry/solid/SolFace.h"
#include "geometry/solid/SolTopology.h"

SolHalfEdge* AddHalfEdge(SolEdge* e, SolVertex* v, SolHalfEdge* where, int sign);
SolHalfEdge* DeleteHalfEdge(SolHalfEdge* h);
// New edge and vertex; the half-edges from h1 up to h2 move to the new vertex.
SolEdge* SplitVertex(SolHalfEdge* h1, SolHalfEdge* h2, int id, const B3dPoint& position, SolEdge* e = nullptr);
SolEdge* SplitVertexNull(SolHalfEdge* h1, SolHalfEdge* h2, int id, const B3dPoint& d1, const B3dPoint& d2,
                         const B3dPoint& k1, const B3dPoint& k2);
// New edge from h1's start to h2's start and new face for the half-edges h1 .. h2.prev.
SolFace* SplitFace(SolHalfEdge* h1, SolHalfEdge* h2, int faceId, int surfaceNo, SolEdge* e = nullptr,
                   SolFace* f = nullptr);
SolFace* SplitOffRing(SolHalfEdge* h, int faceId, int surfaceNo, SolEdge* e, SolFace* f = nullptr);
void JoinRings(SolHalfEdge* h1, SolHalfEdge* h2, SolEdge* e);
void SplitRing(SolHalfEdge* h1, SolHalfEdge* h2);
void MergeFaces(SolHalfEdge* h1, SolHalfEdge* h2);
void CollapseEdge(SolHalfEdge* h1, SolHalfEdge* h2);
void RemoveLoopEdge(SolHalfEdge* h);
SolFace* MakeFaceFromRing(SolLoop* loop, int faceId);
void MergeFaceAsRing(SolFace* f1, SolFace* f2);
void MoveInnerRings(SolFace* oldFace, SolFace* newFace);
SolEdge* SplitEdge(SolEdge* edge, int id, double t);

// Loop list helpers.
SolLoop* NewLoop(SolFace* f);
void UnlinkLoop(SolLoop* l);
void MoveLoop(SolLoop* l, SolFace* to);
int RingSize(const SolLoop* l);
