// The set operations: driver and the operations built on it.
#include <utility>

#include "geometry/solid/SolReport.h"
#include "geometry/solid/SolSetop.h"
#include "geometry/solid/SolTolerance.h"
#include "geometry/solid/SolVector.h"

int SolSolid::setop(SolSolid& a, SolSolid& b, int op)
{
    // The result is emptied before the operands are read, so it must be a different object from a
    // and b.
    Clear();
    if (!a.CheckStructure() || !b.CheckStructure())
        return -1;
    // Read now, because TreatUntouchedShells appends foreign records to the tables and rebuilds
    // their parent links.
    const bool aVoid = a.OuterShellIsVoid();
    const bool bVoid = b.OuterShellIsVoid();
    const std::vector<SolShell> aShells = a.shells;
    const std::vector<SolShell> bShells = b.shells;
    // The counters must stand at a's highest ids before b is shifted past them: with vertex ids up
    // to 8 in a, b's vertex 1 becomes 9.
    a.SyncIdCounters();
    b.ShiftIds();
    std::vector<SolContact> contacts;
    setopgenerate(a, b, contacts);
    std::vector<SolNullEdgePair> nullEdges;
    setopclassify(op, contacts, nullEdges);
    TreatUntouchedShells(*this, a, b, op, aVoid, bVoid, nullEdges);
    std::vector<SolFacePair> nullFaces;
    const bool ok = setopconnect(a, b, nullEdges, nullFaces) == 0 && finish(*this, a, b, op, nullFaces) &&
        CheckStructure() && CheckGeometry();
    if (!ok) {
        // Whatever the result holds owns its edges and vertices; the operands keep
        // shell tables of their own only.
        RebuildLists();
        a.shells = aShells;
        b.shells = bShells;
        return -1;
    }
    // LabelShells resets the parent links to -2, so the tree is built after it.
    LabelShells();
    BuildShellTree();
    a.Clear();
    b.Clear();
    return 0;
}

namespace {

// this := this op other; on failure both keep what they held before.
int Combine(SolSolid& self, SolSolid& other, int op)
{
    // setop empties its operands on success and may leave them cut up on failure, so the way back
    // is a full copy of both.
    SolSolid keepSelf(self);
    SolSolid keepOther(other);
    SolSolid result;
    if (result.setop(self, other, op) != 0) {
        self = keepSelf;
        other = keepOther;
        SolReport(SolSetopFailed);
        return -1;
    }
    // Absorb moves faces, edges and vertices but not the shell table, which is swapped over. Its
    // face pointers stay valid because the faces are relinked, not copied.
    self.Clear();
    std::swap(self.shells, result.shells);
    self.Absorb(result);
    return 0;
}

}  // namespace

int SolSolid::Unite(SolSolid& other)
{
    return Combine(*this, other, SolUnion);
}

int SolSolid::Subtract(SolSolid& other)
{
    return Combine(*this, other, SolDifference);
}

int SolSolid::SplitByPlane(double a, double b, double c, double d, SolSolid& positivePart, SolSolid& negativePart,
                           int surfaceNo)
{
    positivePart.Clear();
    negativePart.Clear();
    // A plane that does not cut the solid leaves it whole on its side.
    bool anyAbove = false, anyBelow = false;
    for (const SolVertex* v = vertices; v; v = v->next) {
        // For the plane 0, 0, 1, -5, vertices at z = 0 and z = 10 give -5 and 5, so both flags
        // rise and the solid is cut.
        const double s = a * v->pos.x + b * v->pos.y + c * v->pos.z + d;
        anyAbove |= s > SolTol::coincide;
        anyBelow |= s < -SolTol::coincide;
    }
    if (!anyAbove || !anyBelow) {
        SolSolid& side = anyBelow ? negativePart : positivePart;
        std::swap(side.shells, shells);
        side.Absorb(*this);
        shells.clear();
        return 0;
    }
    // A successful intersection empties its operands, so the first works on a copy and the second
    // may use up this solid.
    SolSolid copy(*this);
    SolSolid above, below;
    above.MakeHalfSpace(a, b, c, d, surfaceNo);
    below.MakeHalfSpace(-a, -b, -c, -d, surfaceNo);
    SolSolid keep(*this);
    if (positivePart.setop(above, copy, SolIntersect) != 0 || negativePart.setop(below, *this, SolIntersect) != 0) {
        positivePart.Clear();
        negativePart.Clear();
        *this = keep;
        SolReport(SolSetopFailed);
        return -1;
    }
    return 0;
}
