// Shells of the operands that the intersection does not touch enter the
// result or stay out of it by containment.
#include "geometry/solid/SolSetop.h"
#include "geometry/solid/SolShellTree.h"

namespace {

// Records taken over are skipped because their numbers count in the other solid, where the same
// number may name another shell.
SolShell* RecordOf(std::vector<SolShell>& table, int number)
{
    for (SolShell& s : table)
        if (s.number == number && s.first && !(s.flags & SolShellTakenOver))
            return &s;
    return nullptr;
}

void MarkTouched(SolSolid& s, const SolNullEdge* e)
{
    if (!e || !e->he1 || !e->he1->loop)
        return;
    if (SolShell* r = RecordOf(s.shells, e->he1->loop->face->shell))
        r->flags |= SolShellTouched;
}

void TakeOver(const std::vector<SolShell>& from, std::vector<SolShell>& to)
{
    const std::size_t n = from.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (from[i].flags & (SolShellTakenOver | SolShellTouched))
            continue;
        SolShell s = from[i];
        s.flags |= SolShellTakenOver;
        s.parent = -2;
        to.push_back(s);
    }
}

// Containment where shell i offers no face to test, decided by the volumes.
bool ContainedByVolume(const SolShell& j, const SolShell& i, int op, const SolSolid& a)
{
    // With two coincident blocks in a union, the shell of A counts as inside B's but not the
    // reverse, so A's copy is discarded and B's is kept.
    const bool iSolid = SolShellVolume(i) >= 0;
    const bool jVoid = SolShellVolume(j) < 0;
    const bool iOfA = i.first->solid == &a;
    switch (op) {
    case SolUnion:
        return iSolid ? (!jVoid && iOfA) : (jVoid ? iOfA : true);
    case SolIntersect:
        return iSolid ? (jVoid ? true : iOfA) : (jVoid && iOfA);
    default:
        return iOfA ? iSolid : jVoid;
    }
}

// inside tells whether the space around the shells under parent belongs to the material of the
// table's own solid. An own shell sets it anew by the sign of its volume; a taken-over shell
// passes it on unchanged.
void MarkShells(std::vector<SolShell>& table, bool inside, int op, int parent, const SolSolid& a)
{
    for (int k = 0; k < int(table.size()); ++k) {
        SolShell& s = table[k];
        if (s.parent != parent)
            continue;
        if (s.flags & SolShellTakenOver) {
            const bool ofA = s.first->solid == &a;
            bool discard = false;
            if (op == SolUnion)
                discard = inside;
            else if (op == SolIntersect)
                discard = !inside;
            else if (!ofA)
                discard = !inside;
            else
                discard = inside;
            // In a difference a block of B lying within A is kept but turned round, so that it
            // bounds a cavity.
            if (discard)
                s.flags |= SolShellDiscarded;
            else if (op == SolDifference && !ofA)
                s.first->solid->Revert(s.number);
            MarkShells(table, inside, op, k, a);
        } else {
            MarkShells(table, SolShellVolume(s) >= 0, op, k, a);
        }
    }
}

}  // namespace

void TreatUntouchedShells(SolSolid& result, SolSolid& a, SolSolid& b, int op, bool aVoid, bool bVoid,
                          const std::vector<SolNullEdgePair>& nullEdges)
{
    // The touched marks must come first, since TakeOver leaves marked shells out.
    for (const SolNullEdgePair& p : nullEdges) {
        MarkTouched(a, p.a);
        MarkTouched(b, p.b);
    }
    // The first call puts flagged records into b's table, and the flag keeps the second from
    // sending them back.
    TakeOver(a.shells, b.shells);
    TakeOver(b.shells, a.shells);
    const SolContainmentRule rule = [op, &a](const SolShell& j, const SolShell& i) {
        return ContainedByVolume(j, i, op, a);
    };
    SolBuildShellTree(a.shells, rule);
    MarkShells(a.shells, aVoid, op, -1, a);
    SolBuildShellTree(b.shells, rule);
    MarkShells(b.shells, bVoid, op, -1, a);
    // The faces move only after both tables are judged, because the containment tests walk the
    // owner's face list and tell A's shells by their solid pointer.
    for (std::vector<SolShell>* table : {&a.shells, &b.shells})
        for (const SolShell& s : *table)
            if ((s.flags & SolShellTakenOver) && !(s.flags & SolShellDiscarded) && s.first->solid != &result)
                MoveFaces(&result, s.first);
}
