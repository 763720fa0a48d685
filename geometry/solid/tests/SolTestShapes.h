#pragma once
// Solids the modeller tests build.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "geometry/B3dPoint.h"
#include "geometry/solid/SolSolid.h"

// The callers' prism construction: outline drawn with mev, closed with mef,
// face 2 swept by the extrusion vector.
inline void MakePrism(SolSolid& s, const std::vector<B3dPoint>& outline, const B3dPoint& extrusion)
{
    s.Clear();
    s.mvfs(1, 1, outline[0], -1);
    s.SyncIdCounters();
    int last = 1;
    for (std::size_t i = 1; i < outline.size(); ++i) {
        s.mev(1, last, SolSolid::NextVertexId(), outline[i]);
        last = SolSolid::CurrentVertexId();
    }
    s.mef(last, 1, 1, 2, -1);
    s.Sweep(2, extrusion, -1);
}

// Axis-aligned box [lo, hi].
inline void MakeBox(SolSolid& s, const B3dPoint& lo, const B3dPoint& hi)
{
    s.MakeBlock({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z}, -1, -1, -1);
    s.Transform(lo);
}

template <class T> int CountList(const T* head)
{
    int n = 0;
    for (; head; head = head->next)
        ++n;
    return n;
}

inline void ExpectPoint(const B3dPoint& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

// Parity of the crossings of a skew ray from p: inside the solid or not.
inline bool InsideByRay(const SolSolid& s, const B3dPoint& p)
{
    std::vector<double> ts;
    s.IntersectLine(p, {0.3127, 0.7411, 0.5939}, ts);
    std::vector<double> ahead;
    for (double t : ts)
        if (t > 1e-12)
            ahead.push_back(t);
    std::sort(ahead.begin(), ahead.end());
    ahead.erase(std::unique(ahead.begin(), ahead.end(), [](double a, double b) { return b - a < 1e-9; }), ahead.end());
    return ahead.size() % 2 == 1;
}

// Every face's loops and plane normal point into the material.
inline void ExpectNormalsIntoMaterial(const SolSolid& s)
{
    for (const SolFace* f = s.faces; f; f = f->next) {
        B3dPoint newell;
        for (const SolLoop* l = f->loops; l; l = l->next) {
            const SolHalfEdge* h = l->first;
            do {
                const B3dPoint& p = h->vtx->pos;
                const B3dPoint& q = h->next->vtx->pos;
                newell =
                    newell + B3dPoint {(p.y - q.y) * (p.z + q.z), (p.z - q.z) * (p.x + q.x), (p.x - q.x) * (p.y + q.y)};
                h = h->next;
            } while (h != l->first);
        }
        const B3dPoint n = f->Normal();
        EXPECT_GT(B3dDot(newell, n), 0.0);
        B3dPoint p;
        ASSERT_EQ(f->InteriorPoint(p), 0);
        EXPECT_TRUE(InsideByRay(s, p + n * 1e-6));
        EXPECT_FALSE(InsideByRay(s, p - n * 1e-6));
    }
}
