#pragma once
// Phases of the set operations, shared by their files.
#include <vector>

#include "geometry/B3dPoint.h"
#include "geometry/solid/SolNullEdge.h"
#include "geometry/solid/SolSolid.h"

// A point where a vertex of A touches a vertex or face of B, or a face of A
// lies under a vertex of B.
struct SolContact {
    SolVertex* va = nullptr;
    SolVertex* vb = nullptr;
    SolFace* fa = nullptr;
    SolFace* fb = nullptr;
    B3dPoint pos;
};

struct SolNullEdgePair {
    SolNullEdge* a = nullptr;
    SolNullEdge* b = nullptr;
};

struct SolFacePair {
    SolFace* a = nullptr;
    SolFace* b = nullptr;
};

void setopgenerate(SolSolid& a, SolSolid& b, std::vector<SolContact>& contacts);
void setopclassify(int op, const std::vector<SolContact>& contacts, std::vector<SolNullEdgePair>& nullEdges);
// Answers the number of loose ends left.
int setopconnect(SolSolid& a, SolSolid& b, std::vector<SolNullEdgePair>& nullEdges,
                 std::vector<SolFacePair>& nullFaces);
bool finish(SolSolid& result, SolSolid& a, SolSolid& b, int op, std::vector<SolFacePair>& nullFaces);
// Glues the two coincident loops of a face; false when they do not match.
bool Loopglue(SolFace* face);
void TreatUntouchedShells(SolSolid& result, SolSolid& a, SolSolid& b, int op, bool aVoid, bool bVoid,
                          const std::vector<SolNullEdgePair>& nullEdges);
