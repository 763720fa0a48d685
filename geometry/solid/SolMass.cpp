// Volume and centre of gravity by the divergence theorem, motion and rays.
#include <cmath>
#include <memory>

#include "geometry/B3dMatrix.h"
#include "geometry/solid/SolPlane.h"
#include "geometry/solid/SolRing.h"
#include "geometry/solid/SolSolid.h"
#include "geometry/solid/SolTolerance.h"
#include "geometry/solid/SolVector.h"

using namespace SolVec;

namespace {

// fn(Q, a, b) for every fan triangle (q, first, second) of a plane face, with
// Q = q - ref and a, b the piece ends relative to q.
template <class F> void ForEachFanTriangle(const SolFace* f, const B3dPoint& ref, F&& fn)
{
    if (!f->loops || !f->loops->first)
        return;
    // Every ring shares the apex on the first ring, so the signed triangles of a ring wound the
    // other way subtract and cut out the hole.
    const B3dPoint q = f->loops->first->vtx->pos;
    const B3dPoint base = Sub(q, ref);
    for (const SolLoop* l = f->loops; l; l = l->next)
        ForEachPiece(l, 200, [&](const B3dPoint& p, const B3dPoint& r) { fn(base, Sub(p, q), Sub(r, q)); });
}

// Share of one coordinate in the first moment of a fan triangle.
double MomentShare(double w0, double aw, double bw)
{
    // With x = w0 + s aw + t bw this is 12 times the integral of x squared over the parameter
    // triangle; the callers' 24 also holds the half from x squared / 2.
    return 6 * w0 * w0 + 4 * w0 * (aw + bw) + aw * aw + aw * bw + bw * bw;
}

// Share of one coordinate in the integral of its square over the volume.
double SquareShare(double w0, double aw, double bw)
{
    // This is 20 times the integral of x cubed over the parameter triangle; the callers' 60 adds
    // the third from x cubed / 3.
    return 10 * w0 * w0 * w0 + 10 * w0 * w0 * (aw + bw) + 5 * w0 * (aw * aw + aw * bw + bw * bw) + aw * aw * aw +
        aw * aw * bw + aw * bw * bw + bw * bw * bw;
}

// Integral of f g h over the parameter triangle s, t >= 0, s + t <= 1 for linear
// f, g, h given by their values at the corners (0,0), (1,0), (0,1).
double TriangleIntegral(const double f[3], const double g[3], const double h[3])
{
    double sum = 0.0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) {
                // The weight depends on how many different corners i, j and k name. For f = g = h
                // = 1 the sum is 3/20 + 18/60 + 6/120 = 0.5, the area of the parameter triangle.
                const int distinct = 1 + (j != i) + (k != i && k != j);
                sum += f[i] * g[j] * h[k] * (distinct == 1 ? 1.0 / 20 : distinct == 2 ? 1.0 / 60 : 1.0 / 120);
            }
    return sum;
}

B3dPoint ReferencePoint(const SolSolid& s)
{
    B3dPoint m;
    int k = 0;
    for (const SolVertex* v = s.vertices; v; v = v->next) {
        ++k;
        // A running mean avoids a large coordinate sum: x values 0, 2, 4 give 0, 1, 2. Without
        // vertices the origin is returned.
        m = k == 1 ? v->pos : Add(m, Scale(Sub(v->pos, m), 1.0 / k));
    }
    return m;
}

bool Selected(const SolFace* f, int shell)
{
    return shell < 0 || f->shell == shell;
}

}  // namespace

double SolPlane::VolumeTerm(const B3dPoint& ref) const
{
    double term = 0.0;
    ForEachFanTriangle(this, ref, [&](const B3dPoint& q, const B3dPoint& a, const B3dPoint& b) {
        // Integrates z over the triangle's projection on the xy plane. The minus sign is needed
        // because the plane normal points into the material while the divergence theorem wants the
        // outward one. With q.z = 3, a = (1,0,0) and b = (0,1,0) the term is -9 / 6 = -1.5, area
        // 0.5 times height 3.
        term -= (a.x * b.y - a.y * b.x) * (3 * q.z + a.z + b.z) / 6.0;
    });
    return term;
}

B3dPoint SolPlane::FirstMomentTerm(const B3dPoint& ref) const
{
    B3dPoint out;
    ForEachFanTriangle(this, ref, [&](const B3dPoint& q, const B3dPoint& a, const B3dPoint& b) {
        const B3dPoint n = Cross(a, b);
        // Each coordinate uses its own normal component, as the field (x squared / 2, 0, 0) has
        // divergence x.
        out.x -= n.x * MomentShare(q.x, a.x, b.x) / 24.0;
        out.y -= n.y * MomentShare(q.y, a.y, b.y) / 24.0;
        out.z -= n.z * MomentShare(q.z, a.z, b.z) / 24.0;
    });
    return out;
}

void SolPlane::InertiaTerm(double out[3][3], const B3dPoint& ref) const
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out[i][j] = 0.0;
    ForEachFanTriangle(this, ref, [&](const B3dPoint& q, const B3dPoint& a, const B3dPoint& b) {
        const B3dPoint n = Cross(a, b);
        const double sx = -n.x * SquareShare(q.x, a.x, b.x) / 60.0;
        const double sy = -n.y * SquareShare(q.y, a.y, b.y) / 60.0;
        const double sz = -n.z * SquareShare(q.z, a.z, b.z) / 60.0;
        // sx, sy and sz are the volume integrals of x, y and z squared; the moment about an axis
        // takes the two other coordinates.
        out[0][0] += sy + sz;
        out[1][1] += sx + sz;
        out[2][2] += sx + sy;
        const double x[3] = {q.x, q.x + a.x, q.x + b.x};
        const double y[3] = {q.y, q.y + a.y, q.y + b.y};
        const double z[3] = {q.z, q.z + a.z, q.z + b.z};
        // The plus sign with the inward normal yields minus the integral of xy, which is the
        // off-diagonal entry of an inertia tensor.
        out[0][1] += n.y / 2 * TriangleIntegral(x, y, y);
        out[0][2] += n.x / 2 * TriangleIntegral(x, x, z);
        out[1][2] += n.z / 2 * TriangleIntegral(y, z, z);
    });
    if (loops) {
        out[1][0] = out[0][1];
        out[2][0] = out[0][2];
        out[2][1] = out[1][2];
    }
}

double SolSolid::ShellVolume(int shell) const
{
    // For a closed shell the result does not depend on the reference; one amid the vertices keeps
    // the terms small and limits cancellation far from the origin.
    const B3dPoint ref = ReferencePoint(*this);
    double v = 0.0;
    for (const SolFace* f = faces; f; f = f->next)
        if (Selected(f, shell))
            v += f->VolumeTerm(ref);
    return v;
}

B3dPoint SolSolid::ShellCentroid(int shell) const
{
    const double v = ShellVolume(shell);
    // A vanishing volume cannot be divided by, so the origin is returned.
    if (std::fabs(v) < SolTol::volume)
        return {};
    const B3dPoint ref = ReferencePoint(*this);
    B3dPoint m;
    for (const SolFace* f = faces; f; f = f->next)
        if (Selected(f, shell))
            m = Add(m, f->FirstMomentTerm(ref));
    // The moments were taken relative to ref, so ref is added back after the division.
    return Add(ref, Scale(m, 1.0 / v));
}

void SolSolid::Transform(const B3dPoint& v)
{
    B3dMatrix m;
    m.SetTranslation(v);
    // Vertices, edge curves and surfaces hold separate coordinates, so all three must move
    // together or CheckGeometry finds edge ends off their vertices.
    for (SolVertex* p = vertices; p; p = p->next)
        p->pos = m.Apply(p->pos);
    for (SolEdge* e = edges; e; e = e->next)
        e->Transform(m);
    for (SolFace* f = faces; f; f = f->next)
        f->Transform(m);
}

int SolSolid::IntersectLine(const B3dPoint& p, const B3dPoint& direction, std::vector<double>& out) const
{
    out.clear();
    std::unique_ptr<SolFaceIterator> it(FaceIterator(p, direction));
    if (!it)
        return -1;
    std::vector<double> ts;
    for (; it->Current(); it->Advance()) {
        const SolFace* f = it->Current();
        // The second point is p + direction, so t counts in lengths of direction and may be
        // negative. Hits are stored in face order, not sorted by t.
        f->IntersectLine(p, Add(p, direction), ts);
        if (ts.empty())
            continue;
        const double t = ts.front();
        if (f->ClassifyPoint(Add(p, Scale(direction, t))) != 0)
            out.push_back(t);
    }
    return 0;
}
