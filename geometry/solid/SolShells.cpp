// Shell containment and the shell tree.
#include <functional>

#include "geometry/solid/SolShellTree.h"
#include "geometry/solid/SolSolid.h"
#include "geometry/solid/SolTolerance.h"
#include "geometry/solid/SolVector.h"

using namespace SolVec;

namespace {

// Filters the face list of the solid that owns s.first, so it also works for a record held in
// another solid's table. fn returns false to stop the walk.
template <class F> void ForEachShellFace(const SolShell& s, F&& fn)
{
    for (SolFace* f = s.first->solid->faces; f; f = f->next)
        if (f->shell == s.number && !fn(f))
            return;
}

}  // namespace

// Takes a point on a face of i, runs a ray from it through a point on a face of j and counts the
// crossings with j; an odd count means inside. From within a block the ray crosses once, 1 % 2 =
// 1; passing right through it gives 2 and the answer 0.
int SolShell::Contains(const SolShell& j, const SolShell& i)
{
    B3dPoint p;
    bool found = false;
    bool failed = false;
    ForEachShellFace(i, [&](SolFace* f) {
        B3dPoint q;
        if (f->InteriorPoint(q) != 0) {
            failed = true;
            return false;
        }
        bool passed = false;
        ForEachShellFace(j, [&](SolFace* g) {
            // A face of i lying on a surface of j gives no clear side, so the next face is tried.
            if (g->SameSurface(*f) != 0 || g->OnSurface(q, SolTol::coincide))
                passed = true;
            return !passed;
        });
        if (passed)
            return true;
        p = q;
        found = true;
        return false;
    });
    if (failed)
        return -1;
    if (!found)
        return 2;
    B3dPoint target;
    if (j.first->InteriorPoint(target) != 0)
        return -1;
    int count = 0;
    bool undecided = false;
    std::vector<double> ts;
    ForEachShellFace(j, [&](SolFace* g) {
        g->IntersectLine(p, target, ts);
        for (double t : ts) {
            // The parameter is 0 at p and 1 at target, so negative values lie behind the start of
            // the ray.
            if (t < 0)
                continue;
            const int c = g->ClassifyPoint(Lerp(p, target, t));
            if (c == -1 || c > 1) {
                undecided = true;
                return false;
            }
            if (c == 1)
                ++count;
        }
        return true;
    });
    if (undecided)
        return -1;
    return count % 2;
}

// Inserts the shells one by one into the tree of those before them. Parent links are table
// indexes, not shell numbers.
int SolBuildShellTree(std::vector<SolShell>& table, const SolContainmentRule& undecided)
{
    if (table.empty())
        return 0;
    table[0].parent = -1;
    // Does j contain i, with an answer of 2 left to the rule; -1 stops the build.
    auto contains = [&](int j, int i) {
        const int r = SolShell::Contains(table[j], table[i]);
        if (r != 2)
            return r;
        if (!undecided)
            return -2;
        return undecided(table[j], table[i]) ? 1 : 0;
    };
    for (int i = 1; i < int(table.size()); ++i) {
        int b = -1;
        // Goes down a level whenever a child of b contains shell i, and stops when none does.
        for (bool descended = true; descended;) {
            descended = false;
            for (int j = 0; j < i; ++j) {
                if (table[j].parent != b)
                    continue;
                const int r = contains(j, i);
                if (r == -2)
                    return -1;
                if (r == 1) {
                    b = j;
                    descended = true;
                    break;
                }
            }
        }
        table[i].parent = b;
        // A later shell may enclose earlier ones: with the inner shell at 0 and the outer at 1,
        // shell 1 becomes a root and shell 0 then moves under it.
        for (int k = 0; k < i; ++k) {
            if (table[k].parent != b)
                continue;
            const int r = contains(i, k);
            if (r == -2)
                return -1;
            if (r != 0)
                table[k].parent = i;
        }
    }
    return 0;
}

int SolSolid::BuildShellTree()
{
    return SolBuildShellTree(shells, nullptr);
}

double SolShellVolume(const SolShell& s)
{
    return s.first->solid->ShellVolume(s.number);
}

bool SolSolid::OuterShellIsVoid() const
{
    // The first root decides; with no tree built the parents are -2 and the answer is false.
    for (const SolShell& s : shells)
        if (s.parent == -1)
            return SolShellVolume(s) < 0;
    return false;
}
